/*
 * Moves platforms a little on each step, by speed times frame time. The lift alternates between
 * waiting and travelling, and setHitState() lays a judder over that cycle without losing its
 * place. The swinging and the following platform work out their bounds from authored offsets in
 * start(), which therefore has to come before the first step. Their moves go through
 * moveBetween(), which clamps at a bound and reports arrival, and arrival is what turns them
 * round. The boss's strip has no bounds and acts on passing two world positions.
 */
#include "mechanisms/lifts.h"

#include <algorithm>

#include "cutscenes/ids.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "mechanisms/effects.h"
#include "mechanisms/machinery.h"
#include "mechanisms/uses.h"
#include "shell/current_level.h"
#include "shell/tools.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

// Under the big heroine the lift creeps on, drops back and rests.
constexpr int kCreepTicks = 15;
constexpr float kCreepShare = 0.35f;
constexpr float kRestSeconds = 1.f;

bool liftsHaveGears() { return inSubScene(2, 1); }
bool liftsWaitForBoarding() { return inSubScene(2, 1) || inSubScene(10, 0); }
bool heroineDrivesNotePlatforms() { return onLevel(20, 22, 32); }
bool followerBoundsIncludeOwnHeight() { return inSubScene(23, 3); }

}  // namespace

void updownSwitch::fields(Fields& field) {
    field("m_moveObj", m_moveObj);
    field("m_targeDist", m_targeDist);
    field("m_moveYspeed", m_moveYspeed);
    field("m_delayTime", m_delayTime);
}

void updownSwitch::start() {
    m_Pos = m_moveObj->position();
    // Flips m_isOpen from false to true, so the first trip, after a first wait, is to the far
    // stop.
    stopAndTurn();
}

void updownSwitch::stopAndTurn() {
    m_state = State::waiting;
    m_time = m_delayTime;
    m_isOpen = !m_isOpen;
    // The sign follows from the side of the far stop and the heading. With m_targeDist at -3.2 and
    // m_isOpen true the two sides differ, so the speed is negative and the car sinks.
    m_speed = (m_targeDist > 0.f) == m_isOpen ? m_moveYspeed : -m_moveYspeed;
}

void updownSwitch::setHitState() {
    // Repeated calls are ignored, or m_tempPos would take on a height from the middle of the
    // creep.
    if (hit) return;
    hit = true;
    count = 0;
    m_showTime = kRestSeconds;
    m_tempPos = m_moveObj->position();
}

void updownSwitch::step() {
    if (game::m_instance->isGamePause() || !Ctools::inWorld(node().position())) return;
    // The judder comes first and leaves m_state and m_time alone, so the lift resumes its wait or
    // trip once the hit is cleared.
    if (hit)
        judder();
    else if (m_state == State::waiting)
        wait();
    else if (!waitsForHeroine())
        travel();
}

void updownSwitch::judder() {
    // Counts 0 to 14 creep at 0.35 of the speed; from 15 on the car is held at the boarding height
    // for a second. The reset to 0 is followed by the increment below, so later cycles begin at 1.
    if (count < kCreepTicks) {
        m_moveObj->setY(m_moveObj->y() + m_speed * engine::frameTime() * kCreepShare);
    } else {
        m_moveObj->setY(m_tempPos.y);
        m_showTime -= engine::frameTime();
        if (m_showTime <= 0.f) {
            m_showTime = kRestSeconds;
            count = 0;
        }
    }
    ++count;
}

void updownSwitch::wait() {
    m_time -= engine::frameTime();
    if (m_time <= 0.f) {
        m_state = State::moving;
        playMachineSound();
    }
    if (liftsHaveGears()) turnGears(*m_moveObj, 0.f);
}

bool updownSwitch::waitsForHeroine() const {
    return liftsWaitForBoarding() && player::m_instance->m_state == PlayState::climbdown &&
           player::m_instance->m_hitMoveRoad == node().find("data/road");
}

void updownSwitch::travel() {
    if (liftsHaveGears()) turnGears(*m_moveObj, -kGearSpeed);
    // Puts the two stops in order whichever side the target is on: from 5 with a distance of -3.2
    // the car runs between 1.8 and 5.
    const float bottom = m_Pos.y + std::min(m_targeDist, 0.f), top = m_Pos.y + std::max(m_targeDist, 0.f);
    float y = m_moveObj->y();
    // y is already clamped to the stop here, so small errors do not add up over many trips.
    if (moveBetween(y, m_speed * engine::frameTime(), bottom, top)) stopAndTurn();
    m_moveObj->setY(y);
}

void autoMoveRect::fields(Fields& field) {
    field("m_moveUp", m_moveUp);
    field("m_offset_topPoint", m_offset_topPoint);
    field("m_offset_bottomPoint", m_offset_bottomPoint);
    field("m_delayTime", m_delayTime);
    field("m_moveYspeed", m_moveYspeed);
    field("showAction", showAction);
}

void autoMoveRect::start() {
    m_TopPosY = node().y() + m_offset_topPoint;
    m_BottomPosY = node().y() + m_offset_bottomPoint;
    // m_delayTime is itself the countdown, so the authored pause is kept here for later rests.
    maxDelayTime = m_delayTime;
}

void autoMoveRect::step() {
    if (!showAction || game::m_instance->isGamePause() || game::m_instance->m_sysAction) return;
    // Runs on below zero during the trip and is refilled at an end, which starts the next rest.
    m_delayTime -= engine::frameTime();
    if (m_delayTime > 0.f) return;

    float y = node().y();
    if (moveBetween(y, (m_moveUp ? m_moveYspeed : -m_moveYspeed) * engine::frameTime(), m_BottomPosY, m_TopPosY)) {
        m_delayTime = maxDelayTime;
        m_moveUp = !m_moveUp;
    }
    node().setY(y);
}

void followPlayMovePhy::fields(Fields& field) {
    field("m_moveSpeed", m_moveSpeed);
    field("m_maxY", m_maxY);
    field("m_minY", m_minY);
    field("m_sameMoveDir", m_sameMoveDir);
}

void followPlayMovePhy::start() {
    m_lastPlayerPosX = player::m_instance->node().x();
    const float base = node().parent()->y() + (followerBoundsIncludeOwnHeight() ? node().y() : 0.f);
    // Adding the base twice would shift the bounds, so this must run once. With a base of 3.2 the
    // defaults 0 and 6.4 become 3.2 and 9.6.
    m_minY += base;
    m_maxY += base;
}

void followPlayMovePhy::step() {
    if (heroineDrivesNotePlatforms()) return;
    const float heroineX = player::m_instance->node().x();
    // Any change in her x counts as walking; how far she went does not matter.
    if (heroineX != m_lastPlayerPosX) advance(m_moveSpeed * engine::frameTime(), 0.f);
    m_lastPlayerPosX = heroineX;
}

void followPlayMovePhy::toMove(float offset) { advance(offset, 1.f); }

void followPlayMovePhy::advance(float distance, float bounce) {
    const bool rises = m_sameMoveDir == (player::m_instance->m_walkDir != WalkDir::left);
    const float step = rises ? distance : -distance;
    const float unbounded = node().y() + step;
    float y = node().y();
    if (moveBetween(y, step, m_minY, m_maxY)) changeDir();
    // Takes back a share of the overshoot. From 6.3 with a step of 0.3 and a top of 6.4, unbounded
    // is 6.6: a bounce of 1 ends at 6.2, and 0 at 6.4. Short of a bound the difference is zero.
    node().setY(y - bounce * (unbounded - y));
}

void bossMapMove::fields(Fields& field) {
    field("m_moveSpeed", m_moveSpeed);
    field("m_moveMaxDist", m_moveMaxDist);
    field("m_playCinemaMinDist", m_playCinemaMinDist);
}

void bossMapMove::step() {
    if (game::m_instance->isGamePause()) return;
    node().setX(node().x() + m_moveSpeed * engine::frameTime());

    player& heroine = *player::m_instance;
    // If she is not afoot as the line is passed, the scene waits for a later step. showCinema
    // keeps it from starting again.
    if (!showCinema && heroineIsAfoot() && node().x() >= m_playCinemaMinDist) {
        showCinema = true;
        heroine.setState(PlayState::idle);
        Utils::m_instance->loadCinema(CinemaConstant::CINEMA_CINEMAID_69);
    }
    if (node().x() >= m_moveMaxDist) heroine.setState(PlayState::died);
}

}  // namespace tamsel
