/*
 * Offers a tip while the heroine is in reach; using it toggles each panel of the group at once and
 * locks the input meanwhile.
 */
#include "mechanisms/sliding_door.h"

#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "mechanisms/groups.h"
#include "mechanisms/uses.h"

namespace tamsel {
namespace {

constexpr float kSlideSeconds = 0.8f;
// Slightly longer than the slide, so the panels have stopped when the lock runs out.
constexpr float kLockSeconds = 0.81f;
constexpr float kReachBelow = 0.4f;  ///< Added to the height of the panel's box.

}  // namespace

void slidingDoor::fields(Fields& field) {
    field("m_OpenState", m_OpenState);
    field("m_tarDistance", m_tarDistance);
    field("m_dir", m_dir);
    m_tip.fields(field);
}

void slidingDoor::start() { m_tip.m_boxCollider2d = node().get<BoxCollider>()->size(); }

void slidingDoor::step() {
    if (m_tip.paused(TipPause::keep)) return;
    m_tip.showIf(m_tip.inReach(node(), m_tip.m_boxCollider2d.y + kReachBelow), *this, TipType::sildingDoor, 0.f);
}

void slidingDoor::OnHitEnter() {
    for (const auto& panel : groupOf<slidingDoor>(node())) panel->showAction();
    lockInput();
    game::m_instance->resetSystemAction(kLockSeconds);
}

void slidingDoor::showAction() {
    m_OpenState = !m_OpenState;
    // The target is measured from the parent, so repeated use cannot drift: a distance of 0.5 to
    // the left opens at -2 and shuts at 0.
    const float slide = (m_dir == WalkDir::left ? -4.f : 4.f) * m_tarDistance;
    tween()
        .moveX(node().parent()->x() + (m_OpenState ? slide : 0.f), kSlideSeconds)
        .then(this, &slidingDoor::actionEnd);
}

// Runs when the slide ends, so an opening panel bars the way until it is fully open.
void slidingDoor::actionEnd() { node().parent()->get<BoxCollider>()->setEnabled(!m_OpenState); }

}  // namespace tamsel
