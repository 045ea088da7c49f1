/*
 * Small self-running effects: blinking, spinning and a pulsing bubble. The spinners differ only in
 * when and which way they call the shared turn(), and the bubble keeps going by starting its next
 * pulse from the end of the last.
 */
#include "mechanisms/effects.h"

#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "mechanisms/uses.h"

namespace tamsel {
namespace {

constexpr int kBlinkPeriod = 10, kBlinkLastDarkTick = 5, kBlinkTicks = 20;
constexpr Vec3 kBubbleFull{0.5f, 0.5f, 0.5f}, kBubbleGone{0.f, 0.f, 0.5f};

void setGear(const NodeRef& gear, float speed) {
    if (const Ref<AutoRotate> wheel = gear ? gear->get<AutoRotate>() : nullptr) wheel->direction.z = speed;
}

}  // namespace

void hideAction::start() { graphicsRoot = bodyOf(node()); }

void hideAction::step() {
    ++m_index;
    // Counted in ticks: dark for 1 to 5, lit for 6 to 9, dark for 10 to 15, lit for 16 to 19, and
    // switched off at 20.
    if (graphicsRoot) graphicsRoot->setActive(m_index % kBlinkPeriod > kBlinkLastDarkTick);
    if (m_index >= kBlinkTicks) node().setActive(false);
}

void AutoDestroyParticle::fields(Fields& field) { field("maxLifeTime", maxLifeTime); }

void Spinner::fields(Fields& field) {
    field("direction", direction);
    field("initRotation", initRotation);
}

void Spinner::wake() {
    // A wheel with no direction set would stand still, so it gets one degree a second about z.
    if (direction == Vec3{}) direction.z = 1.f;
}

void Spinner::turn(float sense) {
    initRotation += direction * (sense * engine::frameTime());
    // The angles are summed here, so a rotation set on the node from elsewhere is overwritten.
    node().setLocalRotation(initRotation);
}

void AutoRotateAction::step() {
    if (game::m_instance->m_sysAction) turn(1.f);
}

void AutoRotateFollowHero::step() {
    if (player::m_instance && player::m_instance->m_state == PlayState::walk)
        turn(player::m_instance->m_walkDir == WalkDir::left ? 1.f : -1.f);
}

void turnGears(const Node& machine, float speed) {
    setGear(machine.find("chilun0"), speed);
    setGear(machine.find("chilun1"), -speed);
}

void bubbleItem::start() {
    node().setLocalScale(kBubbleGone);
    pulse(0.f);
}

void bubbleItem::pulse(float delay) {
    tween().scale(kBubbleFull, ACTION_TIME).delay(delay);
    // From a delay of 5, it grows until 6, stays until 11 and has shrunk by 12, when the next
    // pulse begins.
    tween().scale(kBubbleGone, ACTION_TIME).delay(delay + ACTION_TIME + ACTION_DELAY_TIME).then(this, [this] {
        pulse(ACTION_DELAY_TIME);
    });
}

void jg::fields(Fields& field) { field("m_curLinkSwitch", m_curLinkSwitch); }

}  // namespace tamsel
