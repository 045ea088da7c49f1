/*
 * Moves the platforms and blocks that switches set off. A changeState call on a movePhy records a
 * target, a signed speed and a mode, and setOff() raises m_actionState; step() then travels
 * between the bounds that stops() derives from the mode, and lowers the flag on arrival. Those
 * bounds are offsets from m_Pos. movePhyX slides to a single target in the same manner,
 * autoScaleRect leaves its motion to tweens, and addLink registers its node with a lever or gate
 * at the start.
 */
#include "mechanisms/platforms.h"

#include <algorithm>
#include <cmath>

#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "mechanisms/effects.h"
#include "mechanisms/machinery.h"
#include "mechanisms/switch.h"
#include "mechanisms/uses.h"
#include "mechanisms/world_door.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

constexpr int kPumpLoop = 53, kWaterWheelLoop = 54;
constexpr float kSquashSeconds = 0.4f;
constexpr float kBlockClearance = 0.3f, kBasedBlockClearance = -0.05f;  ///< A block rises this much more than a tile.
constexpr int kBlockBaseOpen = 129, kBlockBaseShut = 74;

bool liftsGoUnderground() { return onLevel(29); }
bool platformsHaveWaterWheels() { return inSubScene(14, 1); }
bool blocksHaveBases() { return onLevel(14); }
bool heroineRidesSlidingStrip() {
    return inSubScene(23, 3) && player::m_instance->m_standMapLayerId == data::LayerId_map4;
}

}  // namespace

void movePhy::fields(Fields& field) {
    field("m_isOpen", m_isOpen);
    field("m_id", m_id);
    field("m_elevatorLayerCount", m_elevatorLayerCount);
}

void movePhy::setOff(float speed) {
    m_moveYspeed = speed;
    m_actionState = true;
    playMachineSound();
}

void movePhy::toggle(float speed, float distance) {
    m_isOpen = !m_isOpen;
    m_tarDistance = distance;
    // With a distance of -2 the first call opens and gives a negative speed, and the next one
    // closes and gives a positive speed.
    setOff((distance > 0.f) == m_isOpen ? speed : -speed);
}

void movePhy::changeState(float moveYspeed, float tarDistance) {
    // Leaves before the toggle, or m_isOpen would flip without any movement.
    if (moveYspeed == 0.f) return;
    toggle(moveYspeed, tarDistance);
    if (platformsHaveWaterWheels()) audionlogic::m_instance->PlaySound_water(kWaterWheelLoop);
}

void movePhy::changeState(float moveYspeed, float tarDistance, WalkDir m_dir) {
    if (moveYspeed == 0.f || (tarDistance <= 0.f && !liftsGoUnderground())) return;
    const bool back = m_dir == WalkDir::down;
    // m_id is the current floor, from 0 to m_elevatorLayerCount - 1. At the last floor in the
    // direction asked for, the call does nothing.
    if (m_id == (back ? 0 : m_elevatorLayerCount - 1)) return;

    m_elevatorSwitch = true;
    // Both neighbouring floors are worked out from the old m_id, so it must change after them. On
    // floor 1 with a distance of 3.2 they lie at 6.4 and 0.
    m_tarDistance = static_cast<float>(m_id + 1) * tarDistance;
    offset = static_cast<float>(m_id - 1) * tarDistance;
    m_id += back ? -1 : 1;
    setOff(back ? -moveYspeed : moveYspeed);
    if (liftsRunOnWater()) audionlogic::m_instance->PlaySound_water(kPumpLoop);
}

void movePhy::changeState_doubleUpDown(float moveYspeed, float tarDistance, int maxCount) {
    if (moveYspeed == 0.f || tarDistance <= 0.f) return;
    m_updownupdown = true;
    // Here m_isOpen gives the direction of the next step: it turns true at maxCount and false at
    // 0. With maxCount 2, successive calls lead to steps 1, 2, 1 and 0.
    if (m_isOpen) {
        // Only the stop ahead is refreshed. The one behind may be out of date, since moveBetween()
        // tests just the bound that it heads for.
        offset = static_cast<float>(--m_id) * tarDistance;
        m_isOpen = m_id > 0;
        setOff(-moveYspeed);
    } else {
        m_tarDistance = static_cast<float>(++m_id) * tarDistance;
        m_isOpen = m_id >= maxCount;
        setOff(moveYspeed);
    }
}

void movePhy::changeState_double(float moveYspeed, float tarDistance) {
    if (moveYspeed == 0.f) return;
    resetPosY();
    doubleCtrl = true;
    toggle(moveYspeed, tarDistance);
}

void movePhy::changePos(float moveYspeed, float tarDistance) {
    float y = node().y();
    // moveYspeed is the whole step of this call, not scaled by frame time.
    moveBetween(y, moveYspeed, m_Pos.y + std::min(tarDistance, 0.f), m_Pos.y + std::max(tarDistance, 0.f));
    node().setY(y);
}

bool movePhy::descendsAsElevator() const { return m_elevatorSwitch && m_tarDistance <= 0.f; }

movePhy::Stops movePhy::stops() const {
    // Must come before the next test, which would also match. On floor 1 with a distance of -3.2
    // the target is -6.4 and the offset 0, so the two trade places as upper and lower bound.
    if (descendsAsElevator()) return {offset, m_tarDistance};
    if (m_elevatorSwitch || m_updownupdown) return {m_tarDistance, offset};
    // The stops lie at equal distances on both sides of m_Pos, and the sign of the speed picks
    // one.
    if (doubleCtrl) return {std::abs(m_tarDistance), -std::abs(m_tarDistance)};
    // A distance of 2 gives the range 0 to 2, and -2 gives -2 to 0.
    return {std::max(m_tarDistance, 0.f), std::min(m_tarDistance, 0.f)};
}

void movePhy::step() {
    if (!m_actionState || game::m_instance->isGamePause()) return;
    // Where the floors go down, a higher floor number lies lower, so the speed is reversed.
    const float speed = descendsAsElevator() ? -m_moveYspeed : m_moveYspeed;
    const Stops ends = stops();
    float y = node().y();
    m_actionState = !moveBetween(y, speed * engine::frameTime(), m_Pos.y + ends.lower, m_Pos.y + ends.upper);
    node().setY(y);

    if (m_elevatorSwitch) {
        if (!m_actionState && liftsRunOnWater()) audionlogic::m_instance->StopSound_water();
    } else if (!m_updownupdown && !doubleCtrl && platformsHaveWaterWheels()) {
        workWaterWheels();
    }
}

void movePhy::workWaterWheels() const {
    if (m_actionState) {
        turnGears(node(), m_tarDistance > 0.f ? -kGearSpeed : kGearSpeed);
    } else {
        // Reached once a trip, in the step of arrival, because step() returns early after that.
        turnGears(node(), 0.f);
        audionlogic::m_instance->StopSound_water();
    }
}

void movePhyX::fields(Fields& field) { field("m_isOpen", m_isOpen); }

void movePhyX::changeState(float moveYspeed, float tarDistance) { setOff(!m_isOpen, moveYspeed, tarDistance); }

// Counts as opening each time, so repeated calls go on in the same direction instead of back.
void movePhyX::changeState_Allright(float moveYspeed, float tarDistance) { setOff(true, moveYspeed, tarDistance); }

void movePhyX::setOff(bool open, float speed, float distance) {
    if (speed == 0.f) return;
    m_isOpen = open;
    m_actionState = true;
    // Measured from where the platform is now, even in the middle of a slide.
    m_Pos.x = node().x() + (open ? distance : -distance);
    m_moveYspeed = (distance > 0.f) == open ? speed : -speed;
    playMachineSound();
}

void movePhyX::step() {
    if (!m_actionState || game::m_instance->isGamePause()) return;
    const float from = node().x();
    float x = from;
    // One target serves as both bounds, so the slide can come from either side.
    if (moveBetween(x, m_moveYspeed * engine::frameTime(), m_Pos.x, m_Pos.x)) {
        m_actionState = false;
        unlockInput();
    }
    node().setX(x);

    if (heroineRidesSlidingStrip()) {
        Node& heroine = player::m_instance->node();
        // She moves by the clamped distance, so she keeps her place on the strip in the last step
        // too.
        heroine.setX(heroine.x() + (x - from));
    }
}

void autoScaleRect::fields(Fields& field) { field("open", open); }

void autoScaleRect::start() {
    // The tweens aim at values based on this resting state, so repeated switching does not make
    // the block drift.
    m_curPos = node().position();
    m_curScale = node().localScale();
}

void autoScaleRect::changeState(switchType type) {
    open = !open;
    const bool rises = type != switchType::scaleSmall_bottom;
    // For scaleSmall_bottom, open means full height and the block stays in place. For the other
    // types, open means half height and raised.
    const bool squashed = rises ? open : !open;
    tween().scaleY(squashed ? m_curScale.y / 2.f : m_curScale.y, kSquashSeconds);
    if (!rises) return;

    const float lift = data::Tile_W + (blocksHaveBases() ? kBasedBlockClearance : kBlockClearance);
    tween().moveY(open ? m_curPos.y + lift : m_curPos.y, kSquashSeconds);
    if (blocksHaveBases()) showSprite(node().parent()->find("bottom"), open ? kBlockBaseOpen : kBlockBaseShut);
}

void addLink::fields(Fields& field) { field("m_link", m_link); }

void addLink::start() {
    if (!m_link) return;
    // A lever on the linked node takes precedence; the gate is asked only when there is none.
    if (const auto lever = m_link->get<switchlogic>())
        lever->addLinkJg(node());
    else if (const auto gate = m_link->get<doorSwitch>())
        gate->addLink(node());
}

}  // namespace tamsel
