/*
 * Steers a small patroller that walks, runs at the heroine once it spots her, and kills her on
 * touch while the strip is dragged in a pause. Each free step picks the behaviour from m_state,
 * then copies direction, state and pose to the twin, if there is one.
 */
#include "characters/mouse.h"

#include "characters/surroundings.h"
#include "engine/animation.h"
#include "engine/fields.h"

namespace tamsel {

void mouse::fields(Fields& field) {
    Chaser::fields(field);
    field("m_linkEnemy", m_linkEnemy);
}

void mouse::start() {
    if (!m_loadingShow) {
        standOn(node(), roadAmongHits(node().position()));
        show(false);
    }
    skeletonAnimation->onEvent.connect(this, &mouse::HandleEvent);
}

void mouse::step() {
    if (gamePaused()) return waitOutPause();
    if (!freeToAct(node())) return;
    if (!m_canFight)
        standAndKill(Carrier::strip);
    else if (m_state == EnemyState::walk)
        chase();
    else if (m_state == EnemyState::idle)
        setClip(idleName);
    else if (m_state == EnemyState::fight)
        setClip(fightName);
    updataLinkData();
}

void mouse::waitOutPause() {
    if (inCutscene()) setClip(idleName);
    if (!stripDragged()) return;
    m_lastDragLayerId = kDragged;
    // Only the mouse on screen writes to its twin, so the hidden one cannot overwrite the visible
    // pose.
    if (onScreen(node())) updataLinkData();
    if (touchesHeroine()) player::m_instance->setState(PlayState::died);
}

void mouse::chase() {
    constexpr float kRunFactor = 2.15f;
    // A walkSpeed of 2 gives a run of 4.3.
    const float runSpeed = walkSpeed * kRunFactor;
    const bool chasing = spotHeroine(runSpeed);
    setClip(chasing ? run : walkName);
    walkControl(chasing ? runSpeed : walkSpeed);
    pushHeroineIfCaught();
}

void mouse::walkControl(float speed) {
    if (onScreen(node())) {
        const Way way = lookAhead();
        standOn(node(), way.road);
        // The turn comes before the stride, so it moves the other way in this same frame. Off
        // screen it strides without looking ahead.
        if (!way.open) m_walkDir = opposite(m_walkDir);
    }
    stride(m_walkDir, speed);
}

void mouse::HandleEvent(const std::string& clip, const std::string& /*event*/) {
    if (clip == fightName && onScreen(node())) m_state = EnemyState::idle;
}

void mouse::updataLinkData() {
    if (!m_linkEnemy) return;
    m_linkEnemy->m_walkDir = m_walkDir;
    m_linkEnemy->m_state = m_state;
    poseTwin(*m_linkEnemy, {});
}

}  // namespace tamsel
