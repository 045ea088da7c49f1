// What moves with her steps: linked strips, note platforms and rotating rooms.

#include <algorithm>
#include <cmath>

#include "heroine/player.h"
#include "level/map_data.h"
#include "level/rotating.h"
#include "mechanisms/lifts.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

constexpr float kHundredths = 100.f;
constexpr float kLongestTakeover = 2.f;
constexpr float kRoomTurnRate = 1.801f;

bool linksByWholeTiles() { return inSubScene(23, 3); }
bool stepsMoveNotePlatforms() { return onLevel(20, 22, 32); }

void moveLinkedStrips(mapData& map, float value) {
    // Tested first, because this sub-scene has no list of its own below: it moves the first list,
    // and by tile widths. Sub-scenes other than the first three otherwise move no strips.
    if (linksByWholeTiles())
        map.linkMapMode_changeCurMapPos({map.m_TileOffset_W * value, 0.f}, map.mode_linkMapS, map.linkMapModeSameDir);
    else if (currentSubScene() == 0)
        map.linkMapMode_changeCurMapPos({value, 0.f}, map.mode_linkMapS, map.linkMapModeSameDir);
    else if (currentSubScene() == 1)
        map.linkMapMode_changeCurMapPos({value, 0.f}, map.mode_linkMapS_world2, map.linkMapModeSameDir_world2);
    else if (currentSubScene() == 2)
        map.linkMapMode_changeCurMapPos({value, 0.f}, map.mode_linkMapS_world3, map.linkMapModeSameDir_world3);
}

void linkMoveNote(float value) {
    // The sign is dropped, so steps to either side drive the platforms alike; the rooms below keep
    // it and turn both ways.
    for (const auto& platform : engine::componentsByTag<followPlayMovePhy>(data::MOVENOTE))
        platform->toMove(std::abs(value) * 0.5f * data::m_deltaTime);
}

void turnLinkedRooms(float value) {
    for (const auto& room : engine::componentsByTag<linkmodeRotaMap2>("slidingdoor7"))
        room->rotateAround(value * data::kHalfScreenW * data::m_deltaTime * kRoomTurnRate);
}

}  // namespace

void player::linkMap(float value) {
    if (mapData::m_instance) moveLinkedStrips(*mapData::m_instance, value);
    if (stepsMoveNotePlatforms()) linkMoveNote(value);
    if (mapData::inMode(GameMode::moveLinkMap)) turnLinkedRooms(value);
}

// The value is the step in hundredths with its sign reversed: from 1.00 to 1.05 it is -5. It must
// be called before she is moved, or the difference would be 0.
void player::linkStepTo(float x) { linkMap((node().x() - x) * kHundredths); }

void player::walkCoupledTo(float x) {
    linkStepTo(x);
    playAnimation(data::action_walk);
    node().setX(x);
}

void player::stopExactlyAtTarget() {
    node().setX(targetMovePos.x);
    // The correction to the exact spot is not passed on: the strips get 0 for it.
    linkMap(0.f);
}

/// A climb moves her only when it ends, so linked strips take its sideways part ahead of time, `sppp` a tick.
void player::otherStateFixLinkMapModePos(float sppp) {
    if (!mapData::inMode(GameMode::moveLinkMap)) return;
    const float before = linkAutoMoveDist;
    // Brings the remaining way towards 0 from either side; the clamp keeps the last step from
    // overshooting, after which the change is 0. Going left with -0.5 left and 0.1 a tick, -0.4
    // remains and the strips get 10, positive as for a step to the left in `linkStepTo`.
    linkAutoMoveDist = m_walkDir == WalkDir::left ? std::clamp(before + sppp, -kLongestTakeover, 0.f)
                                                  : std::clamp(before - sppp, 0.f, kLongestTakeover);
    linkMap((linkAutoMoveDist - before) * kHundredths);
}

}  // namespace tamsel
