/*
 * Runs group walks in stages, with m_state as the stage and targetMovePos.x as the goal. The
 * guards are looked up by tag on each step, while the soldiers are gathered once in m_xibingList,
 * ordered so that the front runner is last. Some stages are moved on by the end of a tween, and
 * until then the step function does nothing.
 */
#include <fmt/core.h>

#include "cutscenes/cast.h"
#include "cutscenes/cutscene.h"
#include "engine/animation.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/tools.h"

// The card guards who lead the captive away (levels 4 to 6), and the tin soldiers of level 23.

namespace tamsel {
namespace {

constexpr float kRunPace = 2.f;
constexpr float kFileGap = 1.92f;

// Unlike guardsOnScreen, this does not ask for guards in view, which a walk over the screen's edge
// needs.
std::vector<NodeRef> guards() {
    std::vector<NodeRef> found = engine::findAllByTag(data::CINEMA_NPC_SHIBINGK);
    if (found.empty()) cast::missing(data::CINEMA_NPC_SHIBINGK);
    return found;
}

std::vector<NodeRef> guardsOnScreen() { return cast::requireAll(data::CINEMA_NPC_SHIBINGK); }

void hideGuards() {
    for (const NodeRef& guard : guards()) guard->setActive(false);
}

// Number 1 comes first in the list and the highest number last. The walks rely on this when they
// take their goal from back() and remove members there.
std::vector<NodeRef> soldiers(int count) {
    std::vector<NodeRef> file;
    for (int number = 1; number <= count; ++number)
        file.push_back(cast::requireAll(fmt::format("{}{}", data::CINEMA_NPC_xibing, number)).back());
    return file;
}

std::vector<NodeRef> soldiersAndLeader(int count, bool leaderFlipped) {
    std::vector<NodeRef> file = soldiers(count);
    file.emplace_back(cast::require(data::SHUWANG));
    cast::artOf(*file.back())->setFlipped(leaderFlipped);
    return file;
}

void breakTheIce() {
    game::m_instance->showShake(0.5f);
    for (const NodeRef& ice : engine::findAllByTag("npc1")) {
        ice->setActive(false);
        if (!Ctools::inWorld(ice->position())) continue;
        game::m_instance->addeff("ice", ice->position());
        audionlogic::m_instance->PlaySceneSound("shuaisi");
    }
}

}  // namespace

void cinemaScene::showAilisiAction() {
    constexpr float kHalfTile = data::Tile_W * 0.5f;
    if (!onLevel(4, 5, 6)) throw engine::Error("the guards have no walk on this level");
    // Level 6 is given half a tile as well, but ailisiMove2 replaces the goal in its first stage.
    beginWalk(onLevel(6) ? &cinemaScene::ailisiMove2 : &cinemaScene::ailisi,
              onLevel(4) ? data::kHalfScreenW - kHalfTile : kHalfTile);
}

void cinemaScene::ailisi() {
    enum { marching, halting, opening, doorsOpen, entering, closing, doorsClose, done };
    switch (m_state) {
        case marching:
            for (const NodeRef& guard : guardsOnScreen()) cast::setClip(*guard, data::action_walk);
            if (!stepGroup(guardsOnScreen(), 1.f)) return;
            break;
        case halting:
            for (const NodeRef& guard : guardsOnScreen()) cast::playClip(*guard, data::action_idle1, true);
            break;
        case opening: return foldCellDoors(0.f, 0.f);
        case entering: hideGuards(); break;
        case closing: return foldCellDoors(1.25f, 0.3f);
        case done: return endWalk();
        default: return;
    }
    ++m_state;
}

void cinemaScene::foldCellDoors(float height, float delay) {
    const bool hasCell = onLevel(5);
    // With a cell, opening (2) goes to doorsOpen (3), and the end of the tween brings entering
    // (4). Without one there is nothing to wait for, so 2 becomes 4 at once, and closing (5)
    // becomes done (7).
    m_state += hasCell ? 1 : 2;
    if (!hasCell) return;
    const std::vector<NodeRef> doors = engine::findAllByTag(data::SWITCH_DOOR3);
    if (doors.empty()) cast::missing(data::SWITCH_DOOR3);
    const auto fold = [&](Node& leaf) {
        return engine::tween(leaf).scaleY(height, 0.8f).ease(Ease::linear).delay(delay);
    };
    for (const NodeRef& door : doors) {
        fold(door->at("Graphics/bottom"));
        const engine::Tween top = fold(door->at("Graphics/top"));
        // One tween alone reports back. With a callback for each door, m_state would rise several
        // times and skip stages.
        if (door == doors.front()) top.then(this, [this] { ++m_state; });
    }
}

void cinemaScene::ailisiMove2() {
    enum { settingOut, toTheEdge, offStage, gone };
    constexpr float kPace = 1.5f;
    switch (m_state) {
        case settingOut:
            for (const NodeRef& guard : cast::onScreen(data::CINEMA_NPC_SHIBINGK))
                cast::playClip(*guard, data::action_walk, true);
            targetMovePos.x = data::kHalfScreenW - data::Tile_W - 0.2f;
            break;
        case toTheEdge:
            if (!stepGroup(guards(), kPace)) return;
            m_state = offStage;
            targetMovePos.x = data::kHalfScreenW + 2.f * data::Tile_W;
            return releaseFrame();
        case offStage:
            if (!stepGroup(guards(), kPace)) return;
            break;
        // The frame was already released at the edge, so the walk is just taken off here, without
        // endWalk.
        default: hideGuards(); m_scriptedWalk = nullptr;
    }
    ++m_state;
}

void cinemaScene::xibingMove_23_1() {
    m_xibingList = soldiersAndLeader(3, false);
    beginWalk(&cinemaScene::Move_23_1, m_xibingList.back()->x() + kFileGap);
}

/// The file runs in the even stages. In the odd ones its front member leaves.
void cinemaScene::Move_23_1() {
    if (m_state % 2 == 0) {
        if (stepGroup(m_xibingList, kRunPace, data::action_run)) ++m_state;
        return;
    }
    m_xibingList.pop_back();
    // The list's size after the removal gives the actor's number: the leader leaves at 3, then the
    // soldiers at 2, 1 and 0. The ids from kFirstSoldier on have to keep this order.
    hideActor(cast::kFirstSoldier + static_cast<int>(m_xibingList.size()));
    if (m_xibingList.empty()) return endWalk();
    // In a file spaced 1.92 apart, all vanish at one spot: a leader from 5.76 leaves at 7.68, and
    // the soldier behind, by then at 5.76, is sent to 7.68 too.
    targetMovePos.x = m_xibingList.back()->x() + kFileGap;
    ++m_state;
}

void cinemaScene::xibingMove_23_2() {
    m_xibingList = soldiers(3);
    beginWalk(&cinemaScene::moveColl23_2, m_xibingList.back()->x() + 3.6f);
}

void cinemaScene::moveColl23_2() {
    enum { running, breakingThrough };
    if (m_state == running) {
        if (stepGroup(m_xibingList, kRunPace, data::action_run)) ++m_state;
    } else if (m_state == breakingThrough) {
        for (const NodeRef& onlooker : std::span(m_xibingList).first(2)) cast::setClip(*onlooker, "idle");
        breakTheIce();
        Node& faller = *m_xibingList.back();
        engine::tween(faller).moveY(faller.y() - 2.56f, 0.5f).ease(Ease::inQuad).then(this, &cinemaScene::endWalk);
        // State 2 matches no branch, so the ice is not broken again while the fall lasts; the end
        // of the tween calls endWalk.
        ++m_state;
    }
}

void cinemaScene::xibingMove_23_2_cinemaEnd() {
    m_xibingList = soldiersAndLeader(2, true);
    beginWalk(&cinemaScene::moveColl23_2_cinemaEnd, m_xibingList.back()->x() + kFileGap);
}

/// The change of sub-scene ends the cut-scene.
void cinemaScene::moveColl23_2_cinemaEnd() {
    enum { chasing, leaderEscapes, runningOn };
    if (m_state != leaderEscapes) {
        // stepGroup stands first in the condition because it has to run in runningOn too, where
        // its result no longer counts.
        if (stepGroup(m_xibingList, kRunPace, data::action_run) && m_state == chasing) ++m_state;
        return;
    }
    m_state = runningOn;
    // front() is the rearmost soldier, so the goal is counted from the end of the file.
    targetMovePos.x = m_xibingList.front()->x() + 8.f;
    cast::foldAway(*m_xibingList.back());
    m_xibingList.pop_back();
    for (const NodeRef& door : cast::onScreen("door6"))
        if (const auto leaves = door->get<Skeleton>()) leaves->play("close", false);
    game::m_instance->toChangeWorld(currentSubScene() + 1);
}

}  // namespace tamsel
