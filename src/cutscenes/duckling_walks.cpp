/*
 * Moves actors one frame's step at a time. A start function looks up the actors, stores them in
 * members and gives beginWalk a step function with a goal x. That step function reads m_state to
 * know its stage and raises it on arrival, and a stage may set a new targetMovePos.x for the next
 * one. The walks behind the hunter and the granny close with endWalk, while the walk with the swan
 * calls releaseFrame midway and goes on.
 */
#include <fmt/core.h>

#include <utility>

#include "characters/turkey.h"
#include "cutscenes/cast.h"
#include "cutscenes/cutscene.h"
#include "engine/animation.h"
#include "engine/runtime.h"
#include "shell/audio.h"
#include "shell/current_level.h"

// The walks of the duckling's story: its family leaves, the hunter and the granny take it along, the swan comes.

namespace tamsel {
namespace {

constexpr float kBriskPace = 1.5f;
constexpr float kSwanSize = 0.8f;

/// `distance` beyond the swan, seen from its follower.
float pastSwan(const Node& swan, const Node& follower, float distance) {
    // With the swan at 5 and its follower at 3.57, a distance of 3 gives 8; with the swan at 2 and
    // the follower at 3.43 it gives -1. Equal positions count as the swan being on the left.
    return swan.x() + (swan.x() > follower.x() ? distance : -distance);
}

}  // namespace

void cinemaScene::actorMove_2_1() {
    constexpr std::size_t kDucklingsAndTurkeys = 5;
    m_xibingList.clear();
    for (int number = 1; number <= 3; ++number)
        m_xibingList.emplace_back(cast::require(fmt::format("cinemaNpc_xiaoya{}", number)));
    for (const NodeRef& bird : cast::onScreen(kTurkeyTag)) {
        if (!bird->get<turkey>()) continue;
        cast::artOf(*bird)->setFlipped(true);
        m_xibingList.push_back(bird);
    }
    if (m_xibingList.size() < kDucklingsAndTurkeys) cast::missing(kTurkeyTag);
    // Three ducklings and the first two turkeys stay: with four turkeys on screen the list shrinks
    // from seven to five. The goal is measured from the second turkey, so it is taken before the
    // mother duck joins the list.
    m_xibingList.resize(kDucklingsAndTurkeys);
    const float targetX = m_xibingList.back()->x() + 3.f;
    m_xibingList.emplace_back(cast::require(cast::kMotherDuck));
    beginWalk(&cinemaScene::move2_1, targetX);
}

void cinemaScene::move2_1() {
    enum { walking, leaving };
    if (m_state == walking) {
        if (stepGroup(m_xibingList, kBriskPace, data::action_walk)) ++m_state;
    } else if (m_state == leaving) {
        for (const NodeRef& bird : m_xibingList) cast::foldAway(*bird);
        ++m_state;
    } else {
        hideActor(cast::kFirstSoldier);
        endWalk();
    }
}

void cinemaScene::leadDuckling(int leader, WalkStep walk, float distance) {
    m_moveObj = cast::require(leader);
    // May be null, which move and move2 test before they touch the duckling directly.
    m_commonObj = cast::getWorldNpc(cast::kDuckling);
    beginWalk(walk, m_moveObj->x() + distance);
}

void cinemaScene::lierenInscene() {
    if (onLevel(12)) return leadDuckling(cast::kHunter, &cinemaScene::move, -4.f);
    if (onLevel(14)) return leadDuckling(cast::kHunter, &cinemaScene::move2, 1.5f);
    throw engine::Error("the hunter has no walk on this level");
}

/// The hunter comes for the duckling, turns, and leads it back.
void cinemaScene::move() {
    Node& hunter = *m_moveObj;
    if (m_state == 0) {
        cast::setClip(hunter, data::action_walk);
        if (stepTo(hunter, 1.f)) ++m_state;
        return;
    }
    cast::setClip(hunter, data::action_idle0);
    hunter.setLocalScale({-1.f, 1.f, 1.f});
    if (const NodeRef art = m_commonObj ? cast::artOf(*m_commonObj) : nullptr) art->setFlipped(false);
    // move2 has to start at m_state 0 again, or it would end the walk at once. A hunter who began
    // at x 3 has come to -1 by now and leads the duckling to 1.
    beginWalk(&cinemaScene::move2, hunter.x() + 2.f);
}

void cinemaScene::move2() {
    if (m_state == 0) {
        if (stepWithCompanion(1.f)) ++m_state;
        return;
    }
    if (m_commonObj) cast::setClip(*m_commonObj, data::action_idle0);
    cast::setClip(*m_moveObj, data::action_idle0);
    endWalk();
}

void cinemaScene::laonainaiInscene() { leadDuckling(cast::kGranny, &cinemaScene::moveLaonainai, 0.5f); }

void cinemaScene::moveLaonainai() {
    if (m_state > 0) return endWalk();
    if (stepWithCompanion(0.5f)) ++m_state;
}

void cinemaScene::showBaitianer() {
    constexpr float kBesideSwan = 1.43f;
    // std::exchange hands back the old value, so the calls alternate: a false baimove starts the
    // walk, and the next call finds true and only shows the swan.
    const bool onlyAppears = std::exchange(baimove, !baimove);
    Node& swan = cast::require(cast::kSwan);
    Node& follower = cast::require(cast::kDuckling);
    m_tianer = swan;
    m_moveObj = follower;

    const bool swanIsLeft = swan.x() < follower.x();
    if (!swanIsLeft) swan.setLocalScale(swan.localScale() * Vec3(-1.f, 1.f, 1.f));
    // The duckling stops on its own side of the swan: from 2, with the swan at 5, it goes to 3.57.
    targetMovePos.x = swan.x() + (swanIsLeft ? kBesideSwan : -kBesideSwan);
    swan.at("Graphics").setActive(true);
    cast::faceToward(cast::heroine(), swan.x());
    cast::faceToward(follower, swan.x());

    if (!onlyAppears) return beginWalk(&cinemaScene::baitianer, targetMovePos.x);
    audionlogic::m_instance->PlaySound_smallgame("tianehuanjing");
    cinemaContinue(0.1f);
}

void cinemaScene::baitianer() {
    enum { approaching, greeting, swanRises, turning, settingOff, leaving };
    Node& follower = *m_moveObj;
    // A break moves on to the next stage, and a return stays in this one for another frame.
    // setOffWithSwan raises m_state itself, so its case returns.
    switch (m_state) {
        case approaching:
            cast::setClip(follower, data::action_walk);
            if (!stepTo(follower, kBriskPace)) return;
            break;
        case greeting: raiseSwan(); break;
        case swanRises:
            if ((m_curDelayTime -= engine::frameTime()) > 0.f) return;
            m_curDelayTime = 1.f;
            break;
        case turning:
            cast::artOf(follower)->setFlipped(false);
            if ((m_curDelayTime -= engine::frameTime()) > 0.f) return;
            break;
        case settingOff: return setOffWithSwan();
        case leaving:
            if (!stepWithSwan(cast::heroine().z())) return;
            break;
        default: return;
    }
    ++m_state;
}

void cinemaScene::raiseSwan() {
    cast::setClip(*m_moveObj, data::action_idle0);
    Skeleton& swan = *m_tianer->at("Graphics/action").get<Skeleton>();
    swan.play("qishen", false);
    swan.queue(data::action_walk, true, 1.6f);
    m_curDelayTime = 0.6f;
    targetMovePos.x = pastSwan(*m_tianer, *m_moveObj, 3.f);
}

/// The story goes on while the two walk out of it.
void cinemaScene::setOffWithSwan() {
    Node& swan = *m_tianer;
    const bool isThere = stepWithSwan(m_moveObj->z());
    // The new goal has to be set before the two lines below, which turn the pair towards it.
    if (isThere) targetMovePos.x = pastSwan(swan, *m_moveObj, 2.f);
    cast::faceToward(*m_moveObj, targetMovePos.x);
    const Vec3 scale = swan.localScale();
    swan.setLocalScale({swan.x() < targetMovePos.x ? kSwanSize : -kSwanSize, scale.y, scale.z});
    if (!isThere) return;
    ++m_state;
    releaseFrame();
}

bool cinemaScene::stepWithSwan(float swanZ) const {
    // The duckling's own arrival is ignored; the swan's alone ends the stage.
    stepTo(*m_moveObj, kBriskPace);
    cast::setClip(*m_moveObj, data::action_walk);
    m_tianer->setZ(swanZ);
    return stepTo(*m_tianer, kBriskPace);
}

}  // namespace tamsel
