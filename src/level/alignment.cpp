/*
 * Tests whether the pieces of a puzzle now line up, and brings about what follows. Two rabbit
 * halves are replaced by whole rabbits, a row of notes opens or shuts doors, and the notes on a
 * balance set lifts. Results pass through flags of `game`: the tune check rewrites both finish
 * flags on each call, while the balance check does nothing until the first of them is set.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "characters/rabbit.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/pairing.h"
#include "level/strips.h"
#include "level/tagged.h"
#include "level/twins.h"
#include "mechanisms/balance.h"
#include "puzzles/labels.h"
#include "shell/tools.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr int kMarkerCount = 10;
constexpr std::size_t kShortestTune = 8;

/// The notes under the markers, up to the first gap after one.
std::vector<int> readTune() {
    std::vector<int> notes;
    for (int index = 0; index < kMarkerCount; ++index) {
        const NodeRef marker = currentWorld()->find("note/" + std::to_string(index));
        if (!marker) continue;
        const NodeRef hit = engine::probe(marker->position());
        // Gaps before the first note are skipped, a later one ends the tune: empty, 3, 5, empty, 2
        // reads as 3, 5. A hit without a noteid adds nothing but does not end it.
        if (!hit && !notes.empty()) break;
        if (const Ref<noteid> label = hit ? hit->get<noteid>() : Ref<noteid>{}) notes.push_back(label->m_playNoteId);
    }
    return notes;
}

// `notes` must be the beginning of `tune`, so a tune shorter than the notes never matches.
bool beginsWith(const std::vector<int>& tune, const std::vector<int>& notes) {
    return tune.size() >= notes.size() && std::equal(notes.begin(), notes.end(), tune.begin());
}

void openTuneDoors(std::string_view tag, bool thenIdle) {
    for (const auto& shutter : engine::componentsByTag<Skeleton>(tag)) {
        // A door in the middle of opening is left alone, or a second call would start its clip
        // afresh.
        if (shutter->animationName() == "open") continue;
        shutter->play("open", false);
        if (thenIdle) shutter->queue("openidle", true);
    }
}

void shutTuneDoors(std::string_view tag) {
    for (const auto& shutter : engine::componentsByTag<Skeleton>(tag))
        if (shutter->animationName() != "guanbi" && shutter->animationName() != "guanbiidle")
            shutter->play("guanbi", false);
}

}  // namespace

void game::pairRabbitHalves() {
    constexpr std::string_view kTag = engine::enumName(pinTuType::rabbit);
    if (std::ranges::count(mapData::m_instance->m_pintuTagName, kTag) == 0) return;
    std::vector<NodeRef> halves = engine::findAllByTag(kTag);
    if (halves.size() > 4) engine::logError("pintu tag error...");
    // Leaves out halves off the screen or within half a tile of its edge, so that only those well
    // in view are compared.
    std::erase_if(halves,
                  [](const NodeRef& half) { return std::abs(half->x()) >= data::kHalfScreenW - data::Tile_W * 0.5f; });
    // Compares the first two that remain, by x alone; they may be up to a third of a tile apart.
    if (halves.size() < 2 || std::abs(halves[0]->x() - halves[1]->x()) > data::Tile_W / 3.f) return;

    const Template whole = Utils::m_instance->load(data::getPinTuRigPath(kTag));
    const Vec3 at{halves[0]->x(), halves[0]->y(), layer_map->at("data").z() - 1.f};
    const Node& first = engine::instantiate(whole, at, currentWorld());
    // The second rabbit goes to the twin position of the first, and the two are linked.
    pairIfCarried<rabbit>(first, engine::instantiate(whole, {newTwinX(at.x), at.y, at.z}, currentWorld()));
    deactivateTagged(kTag);
    m_sysAction = true;
}

void game::dragEnd_level_26() {
    mapData& map = *mapData::m_instance;
    std::vector<int> notes = readTune();
    const bool longEnough = notes.size() >= kShortestTune;
    // Comes after the length test, so that the filler does not count towards the eight notes.
    // Eight notes against an m_musicData_4 of ten gain two -1, and a tune then matches only if it
    // has -1 there too.
    if (notes.size() < map.m_musicData_4.size()) notes.resize(map.m_musicData_4.size(), -1);
    m_finishSmallGame1 = longEnough && beginsWith(map.m_musicData_1, notes);
    m_finishSmallGame2 = longEnough && beginsWith(map.m_musicData_2, notes);
    if (m_finishSmallGame1) openTuneDoors("slidingdoor2", false);
    if (m_finishSmallGame2) openTuneDoors("slidingdoor1", true);
    // A wrong tune of sufficient length leaves the doors as they are; only a row that is too short
    // shuts them.
    if (longEnough) return;
    shutTuneDoors("slidingdoor1");
    shutTuneDoors("slidingdoor2");
}

void game::dragEnd_level_30() {
    if (!m_finishSmallGame1) return;
    for (const NodeRef& balance : engine::findAllByTag("switch2")) {
        if (!Ctools::inWorld(balance->position())) continue;
        const NodeRef pans = balance->find("switch");
        // A balance without a "switch" child counts as empty on both sides.
        const int left = pans ? notesOnPan(*pans, "pointL") : 0, right = pans ? notesOnPan(*pans, "pointR") : 0;
        engine::logInfo(fmt::format("Lcount {}   {}", left, right));
        // The first balance in view that sets the lifts ends the search; otherwise the next one is
        // tried.
        if (setLiftsByPans(*this, left, right)) return;
    }
}

}  // namespace tamsel
