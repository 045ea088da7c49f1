/*
 * Runs a patroller that walks, turns after a pause, gives an alarm before it chases, and can be
 * stunned. step() lets m_state choose between walking, which may become a chase, and the timed
 * states of actByState(). Clip events and clip ends finish a fight or a rise from a stun. At the
 * end of most steps the direction, state, timers and pose are copied to the twin, so that it can
 * carry on from the same point.
 */
#include "characters/patroller.h"

#include <algorithm>

#include "characters/surroundings.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr std::string_view qishen = "qishen";  // Getting up.
constexpr float kTurnSeconds = 1.f;
constexpr float kAlarmSeconds = 0.5f;

/// The cut-scene that would bring it on is skipped on a replay.
bool entranceSkipped() { return Utils::m_instance->m_rePlayCurLevel && inSubScene(23, 0); }

bool actsInCutscenes() { return onLevel(23); }

}  // namespace

void enemy::fields(Fields& field) {
    Chaser::fields(field);
    field("faint1", faint1);
    field("faint2", faint2);
    field("faint3", faint3);
    field("m_yunTime", m_yunTime);
    field("m_runSpeed", m_runSpeed);
}

void enemy::start() {
    if (!m_loadingShow) {
        standOn(node(), roadAmongHits(node().position()), Carrier::tileInBook);
        // On a replay it stays visible, since the cut-scene that would show it does not run.
        if (!entranceSkipped()) show(false);
    }
    skeletonAnimation->onEvent.connect(this, &enemy::HandleEvent);
    skeletonAnimation->onEnd.connect(this, &enemy::clipEnded);
}

void enemy::setState(EnemyState state) {
    if (state == EnemyState::yun && !m_canFight) return;  // Nothing would ever count the stun down.
    // Set before stun(), which copies m_state to the twin.
    m_state = state;
    if (state == EnemyState::idleWalk) m_idleWalkTime = kTurnSeconds;
    if (state == EnemyState::yunGetUp) playAnimation(qishen, idleName);
    if (state == EnemyState::yun) stun();
}

void enemy::stun() {
    if (m_linkEnemy && onScreen(node())) {
        // Written straight into the fields: setState() would start the twin's own stun as well.
        m_linkEnemy->m_state = m_state;
        m_linkEnemy->m_yunDelayTime = m_yunTime;
    }
    m_yunDelayTime = m_yunTime;
    const std::string& clip = currentClip();
    // The third argument tells whether it already lies in a faint clip when hit again. The timer
    // restarts in full in either case.
    fallOver(m_linkEnemy, clip == faint1 || clip == faint2 || clip == faint3, faint1, faint2);
}

void enemy::step() {
    if (pressedByPage(node())) return;
    if (gamePaused()) return waitOutPause();
    if (!freeToAct(node())) return;
    if (!m_canFight)
        standAndKill(Carrier::tileInBook);
    else if (m_state != EnemyState::walk)
        actByState();
    else if (!chase())
        return;
    updataLinkData();
}

void enemy::waitOutPause() {
    if (inCutscene() && !actsInCutscenes()) setClip(idleName);
    if (!stripDragged()) return;
    m_lastDragLayerId = kDragged;
    if (onScreen(node())) updataLinkData();
    // A stunned or rising enemy does not kill on touch.
    if (m_state == EnemyState::yun || m_state == EnemyState::yunGetUp || !touchesHeroine()) return;
    // The drag ends before she dies.
    game::m_instance->m_dragMap = false;
    player::m_instance->setState(PlayState::died);
}

void enemy::actByState() {
    switch (m_state) {
        case EnemyState::idle: setClip(idleName); break;
        case EnemyState::fight: setClip(fightName); break;
        case EnemyState::yun:
            m_yunDelayTime -= engine::frameTime();
            if (m_yunDelayTime <= 0.f) {
                // Looping is switched back on before the rise begins. The rise has no timer;
                // clipEnded() leads from it to walking.
                skeletonAnimation->loop = true;
                setState(EnemyState::yunGetUp);
            }
            // The road height is taken anew in each frame, so a lying enemy follows a road that
            // moves.
            standRoad();
            break;
        case EnemyState::yunGetUp: standRoad(); break;
        case EnemyState::idleWalk:
            standStill(Carrier::tileInBook);
            setClip(idleName);
            m_idleWalkTime -= engine::frameTime();
            if (m_idleWalkTime <= 0.f) m_state = EnemyState::walk;
            break;
        default: break;
    }
}

// The frame that spots her still moves and then raises the alarm. With frames of 0.125 seconds it
// next stands for three frames, and on the fourth the timer reaches 0 and it may run. The alert
// flag stays set while it sees her, so the alarm is not repeated until she is lost from sight.
bool enemy::chase() {
    if (m_showFightTip) {
        m_fightDelayTime = std::max(m_fightDelayTime - data::m_deltaTime, 0.f);
        if (m_fightDelayTime > 0.f) {
            setClip(idleName);
            return false;
        }
    }
    const bool chasing = spotHeroine(m_runSpeed);
    setClip(chasing ? run : walkName);
    walkControl(chasing ? m_runSpeed : walkSpeed);
    if (!chasing)
        dropAlert();
    else if (!m_showFightTip)
        raiseAlert();
    pushHeroineIfCaught();
    return true;
}

void enemy::walkControl(float speed) {
    // The old side is kept for this frame's stride; the turn shows only after the one-second pause
    // that idleWalk starts.
    const WalkDir side = m_walkDir;
    if (onScreen(node())) {
        const Way way = lookAhead();
        if (way.road) takeRoadAhead(*way.road);
        if (!way.open) {
            m_walkDir = opposite(side);
            setState(EnemyState::idleWalk);
        }
    }
    stride(side, speed);
}

void enemy::takeRoadAhead(Node& road) {
    // The probe must come before setY(), as it looks for the ground at the present position. In a
    // page maze that ground carries the enemy, while the road ahead gives only the height.
    const NodeRef ground = inPageMaze() ? engine::probe(node().position()) : NodeRef(road);
    node().setY(road.y());
    if (ground) rideOn(node(), *ground, Carrier::tileInBook);
}

void enemy::raiseAlert() {
    m_fightDelayTime = kAlarmSeconds;
    m_showFightTip = true;
    // The tip is made at the first alarm and reused, so its scale is set back to zero each time.
    if (!m_tip) m_tip = game::m_instance->addEnemyFightTip(node(), data::Tile_W);
    m_tip->setLocalScale({0.f, 0.f, 1.f});
    m_tip->setActive(true);
    engine::tween(*m_tip).scale({0.5f, 0.5f, 1.f}, 0.4f).ease(Ease::outBack).yoyo(2).then(this, [this] {
        m_tip->setActive(false);
    });
}

void enemy::dropAlert() {
    // Runs in each walking frame without a chase, possibly before any tip was made.
    if (m_tip) m_tip->setActive(false);
    m_showFightTip = false;
}

void enemy::standRoad() {
    // Without a road underneath, the height stays as it is.
    if (const NodeRef road = roadAt(node().position())) node().setY(road->y());
}

void enemy::HandleEvent(const std::string& clip, const std::string& /*event*/) {
    if (clip != fightName) return;
    setClip(idleName);
    m_state = EnemyState::idle;
}

void enemy::clipEnded(const std::string& clip) {
    // A new stun during the rise changes the state, so the end of the old clip must not set it
    // walking.
    if (clip != qishen || m_state != EnemyState::yunGetUp) return;
    m_state = EnemyState::walk;
    skeletonAnimation->play(walkName, true);
}

void enemy::updataLinkData() {
    if (!m_linkEnemy) return;
    enemy& twin = *m_linkEnemy;
    twin.m_walkDir = m_walkDir;
    twin.m_state = m_state;
    twin.m_yunDelayTime = m_yunDelayTime;
    twin.m_idleWalkTime = m_idleWalkTime;
    // During a stun the twin's clip is left alone, as stun() already handed the twin to
    // fallOver().
    poseTwin(twin, {.clip = m_state != EnemyState::yun});
}

}  // namespace tamsel
