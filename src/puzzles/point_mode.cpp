// The tunes that are laid out as note blocks on numbered points.

#include <algorithm>
#include <array>
#include <cmath>

#include "characters/npc.h"
#include "cutscenes/ids.h"
#include "engine/collider.h"
#include "engine/renderer.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/rotating.h"
#include "level/strips.h"
#include "mechanisms/switch.h"
#include "puzzles/labels.h"
#include "puzzles/pieces.h"
#include "shell/current_level.h"
#include "shell/tools.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr int kLastTune = 2;
constexpr int kBlockStrip = 4;
constexpr float kSnapBackReach = 0.3f;

/// The point that each tune must begin with, and the picture of the block on it.
struct Opening {
    int point, sprite;
};
// Indexed by tune number, so its length has to stay kLastTune + 1.
constexpr std::array<Opening, 3> kOpenings{{{6, 2}, {12, 2}, {12, 16}}};

/// Away from the centre, unless the strip is only just past a step.
void snapOutwards(Node& strip, float width) {
    // Also keeps the division below away from a zero width.
    if (width <= 0.f) return;
    // With a width of 2, x = 4.5 gives ceil(2.1) = 3 steps and lands on 6, while x = 4.2 gives
    // ceil(1.95) = 2 and goes back to 4. Within 0.3 of the centre the quotient is not positive,
    // and the strip returns to 0.
    const float steps = std::max(0.f, std::ceil((std::abs(strip.x()) - kSnapBackReach) / width));
    strip.setX(std::copysign(steps * width, strip.x()));
}

std::vector<NodeRef> blocksOn(const pointPosI& point) {
    // Probed afresh on each call, so the answer depends on where the blocks lie at that moment.
    std::vector<NodeRef> blocks;
    for (Node* hit : engine::probeAll(point.node().position()))
        if (hit->hasTag(data::MOVENOTE)) blocks.emplace_back(hit);
    return blocks;
}

bool opensTune(const pointPosI& point, int tuneNumber) {
    // Guards the table index; a tune outside 0 to 2 has no required opening and passes.
    if (tuneNumber < 0 || tuneNumber > kLastTune) return true;
    const Opening opening = kOpenings[tuneNumber];
    const auto fits = [&](const NodeRef& block) { return block->get<Sprite>()->spriteId() == opening.sprite; };
    // all_of holds for an empty list, so a point without blocks is judged by its number alone. For
    // tune 1 the point must be number 12 and each block on it must show sprite 2.
    return point.m_posId == opening.point && std::ranges::all_of(blocksOn(point), fits);
}

bool isLaidOut(const mapData& map, const std::vector<Ref<pointPosI>>& points) {
    const int number = map.m_curMusicId;
    // Any number other than 0 and 1 reads the third list.
    const std::vector<int>& tune = number == 0   ? map.m_musicData_1
                                   : number == 1 ? map.m_musicData_2
                                                 : map.m_musicData_3;
    Ref<pointPosI> leftmost;
    for (const int wanted : tune) {
        for (const Ref<pointPosI>& point : points) {
            // Several points may share a number; each one that lies in the world needs a block,
            // and those outside it are ignored.
            if (point->m_posId != wanted || !Ctools::inWorld(point->node().position())) continue;
            if (blocksOn(*point).empty()) return false;
            // At equal x the point examined later wins.
            if (!leftmost || point->node().x() <= leftmost->node().x()) leftmost = point;
        }
    }
    // The fallback needs a non-empty list, which initPointMode() has checked.
    return opensTune(leftmost ? *leftmost : *points.front(), number);
}

void showLines(const std::vector<float>& numbers) {
    // The configured numbers are floats, so the id is converted for the comparison; small whole
    // numbers convert exactly.
    for (const Ref<lineid>& line : engine::componentsByTag<lineid>("cinemaNpc_muji"))
        if (std::ranges::count(numbers, static_cast<float>(line->m_id)) > 0) line->showLine();
}

void finishPointMode() {
    for (const auto& sage : engine::componentsByTag<npclogic>("cinemaNpc_zhizhe")) sage->show(true);
    for (const auto& lever : engine::componentsByTag<switchlogic>("switch1")) lever->setEnabled(false);
    player::m_instance->setState(PlayState::idle);
    Utils::m_instance->loadCinema(CinemaConstant::CINEMA_CINEMAID_97);
}

}  // namespace

void mapData::initPointMode() {
    if (!onLevel(19)) return;
    // Rooms and strip are settled before the layout is read, because blocksOn() probes world
    // positions and would otherwise see blocks between two points.
    for (const auto& room : engine::componentsByTag<linkmodeRotaMap2>("slidingdoor7")) room->fixRotateData();
    if (const NodeRef strip = findStrip(kBlockStrip); strip && !m_tileOffsetList_W.empty())
        snapOutwards(*strip, m_tileOffsetList_W.front());

    const std::vector<Ref<pointPosI>> points = engine::componentsByTag<pointPosI>(data::DROPBOX);
    // abandonAttempt() releases m_sysAction itself, which is why this return may come before the
    // line that clears it.
    if (points.empty()) return abandonAttempt("the point mode has no point tagged \"dropbox\"");
    game::m_instance->m_sysAction = false;
    if (!isLaidOut(*this, points)) {
        player::m_instance->setState(PlayState::unknow);
    } else if (m_curMusicId == kLastTune) {
        showLines(m_system_4_ActionValue);
        finishPointMode();
    } else {
        // The value lists run one ahead of the usual count: tune 0 shows the lines of list 2, tune
        // 1 those of list 3 and tune 2 those of list 4.
        showLines(m_curMusicId == 0 ? m_system_2_ActionValue : m_system_3_ActionValue);
        game::m_instance->changePointModeWroldData();
    }
}

}  // namespace tamsel
