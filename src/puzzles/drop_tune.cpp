/*
 * Plays a tune by dropping water on floor tiles, and judges the notes they give. A play has two
 * passes: measuring drops fall from all slots together to find the floor under each, then the
 * visible drops fall one by one, each landing releasing the next. The heights and tiles found in
 * the first pass are kept by slot number and steer the second. A level without a tune to match
 * just plays its slots through and hands the controls back.
 */
#include "puzzles/drop_tune.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "characters/roads.h"
#include "engine/collider.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/strip_tile.h"
#include "level/strips.h"
#include "mechanisms/water.h"
#include "puzzles/labels.h"
#include "puzzles/pieces.h"
#include "shell/audio.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

constexpr float kMeasuringSpeed = 10.f;  ///< Units per second.
constexpr float kLostBelowY = -engine::kScreenUnits.y;
constexpr float kFreePlayOffsetY = -0.2f;
constexpr int kLowNotes = 7;

/// Seconds that a drop falls, and that the drop of each of the first slots waits before it does.
struct Rhythm {
    float fall;
    std::array<float, 7> rests;
    float laterRests = 0.f;

    // Slots from the eighth on wait laterRests. A shorter list is filled up with zeros: sub-scene
    // 1 of level 20 names six rests, so its seventh drop would fall without a wait.
    float restBefore(std::size_t slot) const { return slot < rests.size() ? rests[slot] : laterRests; }
};

Rhythm rhythm() {
    // These sub-scenes belong to level 22, so they must be tested before the whole level is.
    if (inSubScene(22, 0) || inSubScene(22, 1)) return {0.5f, {0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, 0.4f};
    if (onLevel(22)) return {0.4f, {1.2f, 0.f, 0.8f, 0.f, 0.8f, 0.f, 0.4f}};
    if (inSubScene(20, 1)) return {0.3f, {0.f, 0.f, 0.3f, 1.2f, 0.f, 0.3f}};
    if (inSubScene(20, 2)) return {0.3f, {0.f, 0.3f, 0.f, 1.8f, 0.3f, 0.3f}};
    return {0.5f, {}};
}

// Notes count from 1 and sounds from 0, so note 7 plays sound 6. On levels 20 and 22 the notes
// above 7 keep their number: note 8 plays sound 8, and sound 7 is left out.
int soundOfNote(int note) { return note > kLowNotes && onLevel(20, 22) ? note : note - 1; }

/// Bands are half a tile high. The lowest, from -5.09, is twice that, because both divisions round towards zero.
int bandOf(float y) { return static_cast<int>((y + 5.4f) * 100.f - 95.f) / 64; }

const mapnoteData::Bands* pitchTable(const Ref<mapnoteData>& tables) {
    if (!tables || currentSubScene() > 2) return nullptr;
    return std::array{&tables->world1Data, &tables->world2Data, &tables->world3Data}.at(currentSubScene());
}

/// The obstacles that stand in their slots are floors to the measuring drops, and to nothing else.
void setObstaclesSolid(bool solid) {
    for (const auto& obstacle : engine::componentsByTag<waterObstaclSwitch>(data::tag_waterObstacl))
        if (obstacle->enabledState && obstacle->m_open) obstacle->m_roadBoxCollider->setEnabled(solid);
}

}  // namespace

bool heightIsPitch() { return onLevel(20, 22, 32); }

// Zero and an empty result differ: zero is a tile without a label, which stays silent, while empty
// means that the tile's height has no note in the table.
std::optional<int> noteOfTile(const Node& tile) {
    const Ref<noteid> label = tile.get<noteid>();
    if (!label) return 0;
    if (!heightIsPitch()) return label->m_playNoteId;
    const mapnoteData::Bands* curNoteData =
        mapData::m_instance ? pitchTable(mapData::m_instance->node().get<mapnoteData>()) : nullptr;
    const NodeRef road = tile.find("road");
    // A road at height 0 gives 445 / 64, which is band 6. A tile without a road gets -1 and so has
    // no note.
    const int band = road ? bandOf(road->y()) : -1;
    if (!curNoteData || band < 0 || band >= std::ssize(*curNoteData)) return std::nullopt;
    return (*curNoteData)[band];
}

bool tuneAwaitsFollowUp() {
    const Ref<DropTune> tune = mapData::m_instance ? mapData::m_instance->node().get<DropTune>() : Ref<DropTune>{};
    return tune && tune->awaitsFollowUp();
}

DropTune& DropTune::of(mapData& map) {
    const Ref<DropTune> tune = map.node().get<DropTune>();
    return tune ? *tune : map.node().add<DropTune>();
}

void DropTune::initMode_note() {
    chooseTune();
    m_index = 0;
    m_errorNote = false;
    m_slots = currentWorld()->find("note");
    m_maxDropNoteCount = m_slots ? static_cast<int>(m_slots->childCount()) : 0;
    m_noteOffsetHPos.assign(m_maxDropNoteCount, std::nullopt);
    m_noteHitObj.assign(m_maxDropNoteCount, {});

    // Slots must be named 0, 1, 2 and so on, enough for the tune and for the slots themselves. A
    // tune of six notes over four slots is given up here. Later steps rely on this when they index
    // the measured lists by m_index.
    const int needed = std::max({static_cast<int>(m_musicData.size()), m_maxDropNoteCount, 1});
    for (int number = 0; number < needed; ++number)
        if (!m_slots || !m_slots->find(std::to_string(number)))
            return abandonAttempt(fmt::format("the tune needs a drop slot \"note/{}\"", number));
    updateMode_note();
}

bool DropTune::allMeasured() const {
    return std::ranges::all_of(m_noteOffsetHPos, [](const auto& height) { return height.has_value(); });
}

// Runs twice in a play. The first time no height is known and the measuring drops go out; the
// second time, called from measured, all are known and the tune begins.
void DropTune::updateMode_note() { allMeasured() ? addDropWater() : releaseMeasuringDrops(); }

void DropTune::chooseTune() {
    const mapData& map = *mapData::m_instance;
    const std::array tunes{&map.m_musicData_1, &map.m_musicData_2, &map.m_musicData_3, &map.m_musicData_4};
    // Where height is pitch, the sub-scene picks one of the first three tunes. Elsewhere the map's
    // own music number picks among four.
    const int number = heightIsPitch() ? currentSubScene() : map.m_curMusicId;
    if (number >= 0 && number < (heightIsPitch() ? 3 : 4)) m_musicData = *tunes[number];
}

Node& DropTune::slot(int number) const { return m_slots->at(std::to_string(number)); }

Node& DropTune::makeDrop(std::string_view path, int number) const {
    return spawnAt(path, {Vec2(slot(number).position()), m_slots->z() - 0.1f}, *m_slots);
}

void DropTune::releaseMeasuringDrops() {
    // Has to come before the drops, which would otherwise fall through the obstacles. endMeasuring
    // takes it back.
    setObstaclesSolid(true);
    for (int number = 0; number < m_maxDropNoteCount; ++number)
        makeDrop("prefab/nullWater", number).get<dropwater>()->init(*this, number);
}

void DropTune::endMeasuring() {
    for (const Ref<dropwater>& drop : m_slots->getAllInChildren<dropwater>()) drop->node().destroy();
    setObstaclesSolid(false);
}

// Drops may land in any order, so each reports its slot, and the last to land moves the play on.
// The road's parent is kept because it is the tile that carries the label.
void DropTune::measured(int slot, float height, const Node& road) {
    m_noteOffsetHPos.at(slot) = height;
    m_noteHitObj.at(slot) = road.parent();
    if (!allMeasured()) return;
    endMeasuring();
    if (resetNodeId())
        updateMode_note();
    else
        abandonAttempt("a floor under the drops lies outside the bands of \"mapnoteData\"");
}

// One drop that finds no floor spoils the whole attempt. The others are removed in mid-fall and no
// visible drop is released.
void DropTune::missed() {
    endMeasuring();
    m_errorNote = true;
    judge();
}

bool DropTune::resetNodeId() {
    if (!heightIsPitch()) return true;
    for (const NodeRef& tile : m_noteHitObj) {
        const Ref<noteid> label = tile->get<noteid>();
        if (!label) continue;
        const std::optional<int> note = noteOfTile(*tile);
        if (!note) return false;
        // Writing the pitch into the label lets soundTile read the note in the same way on every
        // level.
        label->m_playNoteId = *note;
    }
    return true;
}

void DropTune::addDropWater() {
    const bool freePlay = m_musicData.empty();
    // Free play ends after the last slot, a tune after its last note, so slots beyond the tune's
    // length are measured but get no visible drop.
    if (freePlay && m_index >= m_maxDropNoteCount) return giveControlsBack();
    if (!freePlay && m_index >= std::ssize(m_musicData)) return judge();

    Node& drop = makeDrop("prefab/dropWater", m_index);
    drop.setName(fmt::format("water{}", m_index));
    if (freePlay) drop.setY(drop.y() + kFreePlayOffsetY);
    engine::tween(drop)
        .moveY(*m_noteOffsetHPos[m_index], rhythm().fall)
        .ease(Ease::linear)
        .delay(rhythm().restBefore(m_index))
        .then(this, &DropTune::waterDropEnd);
}

void DropTune::waterDropEnd() {
    m_slots->at(fmt::format("water{}", m_index)).destroy();
    game::m_instance->addeff("watereff2", {slot(m_index).x(), *m_noteOffsetHPos[m_index]});
    soundTile(*m_noteHitObj[m_index]);
    // Must follow the lines above, which still use m_index to find the drop, its slot and its
    // tile. The call after it releases the next drop or ends the play.
    ++m_index;
    addDropWater();
}

void DropTune::soundTile(const Node& tile) {
    const Ref<noteid> label = tile.get<noteid>();
    // A silent tile returns before the comparison, so it is not marked as a mistake.
    if (!label || label->m_playNoteId == 0) return;
    audionlogic::m_instance->PlaySound(soundOfNote(label->m_playNoteId));
    if (m_musicData.empty()) return;
    const Ref<linkMap> floor = tile.get<linkMap>();
    if (label->m_playNoteId != m_musicData[m_index]) {
        engine::logInfo(fmt::format("error note id ..............{}", m_index));
        // A wrong note does not stop the tune. The remaining drops still fall, and judge looks at
        // the flag at the end.
        m_errorNote = true;
        if (floor) floor->showWrongNote();
    } else if (floor) {
        floor->showRoadEff();
    }
}

void DropTune::judge() {
    resumeAmbience();
    if (m_errorNote) return giveControlsBack();
    engine::logInfo("successed.................");
    // On these levels a list behind black and a cut-scene follow, and the lock is off while the black lasts.
    m_awaitsFollowUp = !heightIsPitch();
    mapData::m_instance->musicModeWin();
}

void dropwater::init(DropTune& tune, int slot) {
    m_tune = tune;
    m_slot = slot;
    node().setName(std::to_string(slot));
}

void dropwater::step() {
    const Vec2 position = node().position();
    // The floor is looked for before the drop moves, so the height reported is where the drop
    // stands now. At 60 frames a second it moves about 0.17 units a step, and the measured height
    // can lie that far below the floor's edge.
    if (const NodeRef road = roadAt(position)) {
        node().destroy();
        m_tune->measured(m_slot, position.y, *road);
    } else if (position.y < kLostBelowY) {
        m_tune->missed();
    } else {
        node().setY(position.y - kMeasuringSpeed * engine::frameTime());
    }
}

}  // namespace tamsel
