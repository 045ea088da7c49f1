/*
 * Switches between sitting and fleeing, and keeps a linked mirror in step. In play, a tick puts
 * the chick on its road, runs the control for its state and then copies the result to the mirror.
 * While the game is paused only the copying continues, and only for the one that leads in a drag.
 */
#include "characters/chick.h"

#include "characters/roads.h"
#include "characters/surroundings.h"
#include "characters/turkey.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "heroine/prop.h"

namespace tamsel {

void xiaoji::fields(Fields& field) {
    Character::fields(field);
    field("walkName", walkName);
    field("m_moveSpeed", m_moveSpeed);
    field("m_distOffset", m_distOffset);
    field("m_linkProp", m_linkProp);
}

// The turkeys are gathered once, so one created later goes unnoticed. One that has gone is skipped
// in idleControl.
void xiaoji::start() { m_linsTurkey = engine::findAllByTag(kTurkeyTag); }

void xiaoji::setState(EnemyState state) {
    m_state = state;
    if (state != EnemyState::walk) return;
    m_moveDelayTime = engine::randomReal(1.f, 2.f);
    if (const Ref<prop> uncovered = m_linkProp ? m_linkProp->get<prop>() : Ref<prop>{}) uncovered->setEnabled(true);
}

void xiaoji::step() {
    if (gamePaused()) {
        if (leadsTwinInDrag(node())) updataLinkData();
    } else if (onStage(node())) {
        standOn(node(), roadAt(node().position()));
        if (m_state == EnemyState::walk)
            walkControl();
        else
            idleControl();
        updataLinkData();
    }
}

void xiaoji::idleControl() {
    constexpr float kSameDepth = 0.5f;
    setClip("idle");
    for (const NodeRef& bully : m_linsTurkey) {
        if (!bully || !onScreen(*bully) || !onSameFloor(node(), *bully)) continue;
        if (gapX(node(), *bully) > m_distOffset || std::abs(bully->z() - node().z()) > kSameDepth) continue;
        setState(EnemyState::walk);
        // It runs from the turkey: with the turkey at x = 3 and the chick at 2, it goes left. The
        // loop does not stop at a match, so the last turkey in reach sets the direction.
        m_walkDir = opposite(sideOf(bully->x(), node().x()));
    }
}

void xiaoji::walkControl() {
    m_moveDelayTime -= engine::frameTime();
    if (m_moveDelayTime <= 0.f) return setState(EnemyState::idle);
    stroll(m_walkDir, m_moveSpeed);
    setClip(walkName);
}

void xiaoji::updataLinkData() {
    if (!m_linkMirror) return;
    m_linkMirror->m_walkDir = m_walkDir;
    // Written directly, because setState would draw another random time for the mirror and the two
    // would stop at different moments.
    m_linkMirror->m_state = m_state;
    m_linkMirror->m_moveDelayTime = m_moveDelayTime;
    poseTwin(*m_linkMirror, {.depth = true, .scale = true});
}

}  // namespace tamsel
