/*
 * Moves passers-by between resting and one-second strolls in a random direction. Both states share
 * the timer m_idleTime, which step() counts down before it calls the method for the present state.
 * The twin receives state, direction and timer after each active frame.
 */
#include "characters/wanderers.h"

#include "characters/roads.h"
#include "characters/surroundings.h"
#include "engine/animation.h"
#include "engine/fields.h"
#include "engine/runtime.h"

namespace tamsel {

void Wanderer::fields(Fields& field) {
    Character::fields(field);
    field("walkName", walkName);
    field("m_moveSpeed", m_moveSpeed);
    field("m_walkDir", m_walkDir);
}

void Wanderer::start() {
    skeletonAnimation->onEvent.connect(this, &Wanderer::HandleEvent);
    m_idleTime = randomRestSeconds();
}

void Wanderer::step() {
    if (gamePaused()) {
        // During a pause nothing moves by itself, so the twin needs an update only when this one
        // leads a drag.
        if (leadsTwinInDrag(node())) updataLinkData();
    } else if (onStage(node())) {
        standOn(node(), roadAt(node().position()));
        m_idleTime -= engine::frameTime();
        if (m_state == EnemyState::walk)
            walkControl();
        else
            idleControl();
        updataLinkData();
    }
}

void Wanderer::idleControl() {
    constexpr float kWalkSeconds = 1.f;
    setClip(m_curActionName);
    if (m_idleTime > 0.f) return;
    m_state = EnemyState::walk;
    m_walkDir = randomSide();
    m_idleTime = kWalkSeconds;
}

void Wanderer::walkControl() {
    stroll(m_walkDir, m_moveSpeed);
    setClip(walkName);
    // Tested after the stroll, so the frame that ends the walk still takes its step and the idle
    // clip follows in the next one.
    if (m_idleTime > 0.f) return;
    m_state = EnemyState::idle;
    m_idleTime = randomRestSeconds();
}

void Wanderer::HandleEvent(const std::string& clip, const std::string& /*event*/) {
    // With m_lastIdle at 0 the range holds just "idle0".
    if (isIdleClip(clip, 0, m_lastIdle)) m_curActionName = randomIdleClip(0, m_lastIdle);
}

void Wanderer::updataLinkData() {
    if (!m_linkMirror) return;
    Wanderer& twin = *m_linkMirror;
    twin.m_walkDir = m_walkDir;
    twin.m_state = m_state;
    twin.m_idleTime = m_idleTime;
    poseTwin(twin, {.depth = true, .scale = true});
}

}  // namespace tamsel
