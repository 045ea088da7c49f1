/*
 * Makes an enemy copy the heroine's steps, mirrored or in the same direction, and kills her if she
 * walks too close. Each active tick probes for ground first; the result decides between standing,
 * falling and stopping, and only then may the enemy walk. Its direction is read anew from the
 * heroine and not stored. The twin receives the pose afterwards.
 */
#include "characters/follower.h"

#include "characters/roads.h"
#include "characters/surroundings.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

constexpr int kFirstIdle = 1, kLastIdle = 3;
constexpr float kFallFactor = 4.f;  // Times its walking speed.

bool heroineWalks() {
    return player::m_instance->m_state == PlayState::walk || player::m_instance->m_state == PlayState::walkAction;
}

/// On this level tips hang low enough to hide the floor.
bool isTipOverFloor(const Node& hit) {
    return inSubScene(19, 1) && (hit.layer() == data::LayerId_tip || hit.hasTag(data::tag_tip));
}

}  // namespace

void followPlayerEnemy::fields(Fields& field) {
    Character::fields(field);
    field("idle1", idle1);
    field("walk", walk);
    field("walkSpeed", walkSpeed);
    field("m_movePlayerSameMoveDir", m_movePlayerSameMoveDir);
    field("m_minFightDist", m_minFightDist);
}

void followPlayerEnemy::start() {
    standOn(node(), roadAmongHits(node().position()), Carrier::tileInBook);
    skeletonAnimation->onEvent.connect(this, &followPlayerEnemy::HandleEvent);
}

void followPlayerEnemy::step() {
    if (pressedByPage(node())) return;
    if (gamePaused()) {
        if (leadsTwinInDrag(node())) changeLinkData();
    } else if (freeToAct(node())) {
        walkControl();
        changeLinkData();
    }
}

WalkDir followPlayerEnemy::heading() const {
    // With m_movePlayerSameMoveDir off, a heroine facing left gives right, and one facing right
    // gives left.
    const WalkDir sendsItLeft = m_movePlayerSameMoveDir ? WalkDir::left : WalkDir::right;
    return player::m_instance->m_walkDir == sendsItLeft ? WalkDir::left : WalkDir::right;
}

void followPlayerEnemy::walkControl() {
    // A look-ahead of 0 probes the enemy's own position. In the maze it looks four strides ahead,
    // but only while she walks.
    const float lookAhead = inPageMaze() && heroineWalks() ? 4.f * engine::frameTime() * walkSpeed : 0.f;
    const NodeRef hit = engine::probe(beside(node(), heading(), lookAhead));
    const bool withinReach = heroineWithin(node(), m_minFightDist);
    // A tip over the floor passes both tests: the enemy is not placed anew, but it does not fall
    // either and can still walk.
    if (hit && hit->hasTag(data::tag_road))
        standOn(node(), hit, Carrier::tileInBook);
    else if (!hit || !isTipOverFloor(*hit))
        return fallPast(hit);
    if (heroineWalks())
        mimicWalk(withinReach);
    else
        setClip(m_actionName);
}

void followPlayerEnemy::mimicWalk(bool withinReach) {
    if (withinReach) return player::m_instance->setState(PlayState::died);
    stride(heading(), player::m_instance->m_state == PlayState::walkAction ? walkSpeed * 0.5f : walkSpeed);
    setClip(walk);
}

void followPlayerEnemy::fallPast(const NodeRef& obstacle) {
    constexpr float kSamePageDepth = 1.3f;
    if (obstacle && inPageMaze()) {
        // In the maze an obstacle lets it fall only if it has the right name and lies within 1.3
        // in depth: a difference of 1 passes, 2 does not. Where the probe hits nothing, it falls
        // whether she walks or not.
        const bool isHole = obstacle->name() == data::tag_phy && std::abs(obstacle->z() - node().z()) <= kSamePageDepth;
        if (!isHole || !heroineWalks()) return setClip(idle1);
    }
    node().setY(node().y() - kFallFactor * walkSpeed * engine::frameTime());
}

void followPlayerEnemy::HandleEvent(const std::string& clip, const std::string& /*event*/) {
    if (isIdleClip(clip, kFirstIdle, kLastIdle)) m_actionName = randomIdleClip(kFirstIdle, kLastIdle);
}

void followPlayerEnemy::changeLinkData() {
    if (m_linkEnemy) poseTwin(*m_linkEnemy, {.depth = true});
}

}  // namespace tamsel
