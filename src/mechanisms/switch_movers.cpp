/*
 * Sets platforms, lifts, ladders, blocks and water in motion. A handler looks up the mover
 * components on its targets and passes them the switch's speed and distance; the movers then carry
 * out the travel themselves, except among the mirror heroines, where the tween is made here. Lifts
 * and ladders that are still busy are left out, so a use during their run does not disturb it.
 * Where a part may be missing, `passGate` comes before anything moves.
 */
#include "characters/monkeys.h"
#include "engine/tween.h"
#include "heroine/ladder.h"
#include "level/controller.h"
#include "level/scaling.h"
#include "mechanisms/cupboard.h"
#include "mechanisms/groups.h"
#include "mechanisms/lifts.h"
#include "mechanisms/machinery.h"
#include "mechanisms/platforms.h"
#include "mechanisms/switch.h"
#include "mechanisms/uses.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

/// The sprites of a lift's call button.
struct LiftButton {
    int idle, lit;
};
constexpr LiftButton kUpButton{49, 48}, kDownButton{36, 38};
constexpr LiftButton kWaterLiftUpButton{30, 31}, kWaterLiftDownButton{28, 29};

std::vector<Ref<movePhy>> idleLifts(const std::vector<NodeRef>& nodes) {
    std::vector<Ref<movePhy>> lifts = componentsOf<movePhy>(nodes);
    std::erase_if(lifts, [](const Ref<movePhy>& lift) { return lift->m_actionState; });
    return lifts;
}

/// How far a platform travels among the mirror heroines, where it may ride a block that grows. 0 for no platform.
float mirrorTravel(const Node& target, float distance) {
    // On a growing block the distance holds for full size and shrinks with the current scale: with
    // distance 4, scale 1 and maximum 2, the platform travels 1 * 4 / 2 = 2. A maximum of 0 gives
    // 0 instead of a division by zero.
    const NodeRef parent = target.parent();
    if (const Ref<scaleData> block = parent ? parent->get<scaleData>() : Ref<scaleData>{})
        return block->m_maxScalse == 0.f ? 0.f : parent->localScale().y * distance / block->m_maxScalse;
    return target.get<movePhy>() ? distance : 0.f;
}

/// Locks input if a platform sets off, since its arrival releases it.
void slide(const std::vector<NodeRef>& nodes, float speed, float distance) {
    for (const auto& platform : componentsOf<movePhyX>(nodes)) {
        platform->changeState(speed, distance);
        // A platform that stayed put or is inactive has no arrival to wait for, so locking for it
        // would leave input locked.
        if (platform->m_actionState && platform->node().active()) lockInput();
    }
}

}  // namespace

void switchlogic::turnValve() {
    const auto valves = group();
    for (const auto& valve : valves) {
        // Filling and draining valves can share a tag. Only those of the same sort as the one used
        // change state, but each of them keeps the whole group, the other sort included.
        if (valve->m_openWaterSwitch != m_openWaterSwitch) continue;
        valve->m_linkSwitch = valves;
        valve->changeState();
    }
}

void switchlogic::movePlatforms() {
    if (!passGate()) return;
    if (game::m_instance->m_showMirrPlayer)
        movePlatformsAmongMirrors();
    else
        for (const auto& platform : componentsOf<movePhy>(targets()))
            platform->changeState(m_moveSpeed, m_moveDistance);
    // The icons flip after the move, because `movePlatformsAmongMirrors` picks its direction from
    // the old `m_isOpen`.
    flipGroupIcons();
    if (inSubScene(23, 3)) moveFollowerLimits();
}

void switchlogic::movePlatformsAmongMirrors() {
    for (const NodeRef& target : targets()) {
        const float travel = mirrorTravel(*target, m_moveDistance);
        // Skipped before the lock, since no tween would be there to release it.
        if (travel == 0.f) continue;
        lockInput();
        engine::tween(*target)
            .moveY(target->y() + (m_isOpen ? -travel : travel), m_moveSpeed)
            .ease(Ease::linear)
            .then(this, unlockInput);
    }
}

void switchlogic::moveFollowerLimits() {
    if (!otherLinkEff || !otherLinkEff->hasTag("sysaction_movephy2")) return;
    const bool raise = isOpen;
    // The movers below get the old value, false on the first use, while the whole group stores its
    // opposite. The next pull therefore goes the other way, whichever switch of the group is used.
    for (const auto& member : group()) member->isOpen = !raise;
    for (const auto& follower : groupOf<followPlayMovePhy>(otherLinkEff)) follower->changeTarPos(raise, m_moveDistance);
}

void switchlogic::callLifts(WalkDir dir) {
    const auto lifts = idleLifts(targets());
    for (const auto& lift : lifts) lift->changeState(m_moveSpeed, m_moveDistance, dir);
    // The button lights only if a lift really set off; a call while every lift is busy changes
    // nothing.
    if (!lifts.empty()) lightLiftButton(true);
}

void switchlogic::lightLiftButton(bool lit) {
    const bool buttonsHaveNoLamp = onLevel(29);
    if (buttonsHaveNoLamp) return;
    const bool up = m_type == switchType::elevatorUp;
    // These sprites are fixed and bypass `m_imaId`. An up button on a water lift, for example, is
    // 30 when idle and 31 when lit.
    const LiftButton button =
        liftsRunOnWater() ? (up ? kWaterLiftUpButton : kWaterLiftDownButton) : (up ? kUpButton : kDownButton);
    showIcon(lit ? button.lit : button.idle);
}

void switchlogic::moveTwoStopLifts() {
    for (const auto& lift : idleLifts(targets())) lift->changeState_double(m_moveSpeed, m_moveDistance);
    const bool switchIsLever = inSubScene(11, 0);
    // The lever flips even if no lift was idle, so its icon counts uses and not journeys.
    if (switchIsLever) toggleGroup();
}

void switchlogic::stepStaircase() {
    for (const auto& lift : idleLifts(targets()))
        lift->changeState_doubleUpDown(m_moveSpeed, m_moveDistance, m_moveCount);
    const bool switchIsLever = inSubScene(9, 1);
    if (switchIsLever) toggleGroup();
}

void switchlogic::moveLadders(WalkDir dir) {
    for (const auto& telescope : componentsOf<moveLadder>(targets()))
        if (!telescope->m_actionState) telescope->changeState(m_moveSpeed, m_moveDistance, dir);
}

void switchlogic::toggleOscillators() {
    for (const auto& platform : componentsOf<autoMoveRect>(targets())) platform->changeState();
    flipGroupIcons();
}

void switchlogic::squashBlocks() {
    // The kind is passed along because it tells the block whether the top or the bottom switch was
    // used.
    for (const auto& block : componentsOf<autoScaleRect>(targets())) block->changeState(m_type);
    flipGroupIcons();
}

void switchlogic::slidePlatforms() {
    if (!passGate()) return;
    slide(targets(), m_moveSpeed, m_moveDistance);
    // The second set of platforms goes in the same use, with a speed and a distance of its own.
    slide(groupOf(otherLinkEff_2), m_moveSpeed_2, m_moveDistance_2);
    flipGroupIcons();
}

void switchlogic::shovePlatforms() {
    // Without `m_needPropEnable` this kind is just the handle of a cupboard on the same node, and
    // no platform moves.
    if (!m_needPropEnable) return node().get<cupboard>()->OnHitEnter();
    if (!passGate()) return;
    for (const auto& platform : componentsOf<movePhyX>(targets()))
        platform->changeState_Allright(m_moveSpeed, m_moveDistance);
    for (const auto& monkey : engine::componentsByTag<singlemonkey>(data::tag_jianci)) monkey->init();
    flipGroupIcons();
}

}  // namespace tamsel
