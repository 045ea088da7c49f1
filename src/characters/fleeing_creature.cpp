/*
 * Moves a creature that runs from the heroine and faints when she comes down on it. walkControl()
 * asks for footing, threat and stomp in that order and leaves the choice of direction to m_flight.
 * A twin mirrors the flight, state and pose after each active tick. Once fainted, the creature
 * only offers its tip until OnHitEnter() turns it into a prop.
 */
#include "characters/fleeing_creature.h"

#include "characters/roads.h"
#include "characters/surroundings.h"
#include "engine/fields.h"
#include "level/controller.h"
#include "mechanisms/clock_lock.h"

namespace tamsel {

void escapeEnemy::fields(Fields& field) {
    Character::fields(field);
    field("idle1", idle1);
    field("faint", faint);
    field("walk", walk);
    field("walkSpeed", walkSpeed);
    field("m_linkPropKeyId", m_linkPropKeyId);
    field("m_linkPropObj", m_linkPropObj);
    field("m_eyes", m_eyes);
    m_tip.fields(field);
}

void escapeEnemy::start() { standOn(node(), roadAmongHits(node().position())); }

void escapeEnemy::setState(EnemyState state) {
    m_state = state;
    if (state == EnemyState::died && m_eyes) m_eyes->setActive(false);
}

void escapeEnemy::step() {
    if (gamePaused()) {
        if (leadsTwinInDrag(node())) changeLinkData();
        return;
    }
    if (!player::m_instance || inputLocked()) return;
    // Fainting stops the copying to the twin as well, so walkControl() has to pass that state on
    // itself.
    if (m_state == EnemyState::died) return lieFainted();
    if (!onStage(node())) return;
    walkControl(walkSpeed);
    changeLinkData();
}

void escapeEnemy::lieFainted() {
    setClip(faint);
    m_tip.showIf(heroineWithin(node(), Flight::kBodyW), *this, TipType::enemydideKey, 3.f * Flight::kBodyW);
}

// Measures only the sideways gap; the height is already bounded by threatened(), which
// walkControl() asks first.
bool escapeEnemy::stomped() const {
    return !player::m_instance->m_isGrounded && gapX(node(), heroineNode()) <= data::Tile_W * 0.5f;
}

void escapeEnemy::walkControl(float speed) {
    constexpr float kDashFactor = 2.f;
    const bool hasFooting = roadWithin(node(), Flight::kBodyW);
    // Places the creature on the road found ahead, and the answer tells whether it may run on.
    const bool wayOpen = hasFooting && standOn(node(), roadAmongHits(m_flight.pointAhead(node(), speed)));
    if (!hasFooting || !Flight::threatened(node())) {
        m_flight.endDash();
        return setClip(idle1);
    }
    if (stomped()) {
        playSceneSound("xuanyun");
        // Goes through setState() because the plain copy in changeLinkData() would leave the
        // twin's eyes showing.
        if (m_linkEnemy) m_linkEnemy->setState(EnemyState::died);
        return setState(EnemyState::died);
    }
    // Starting a dash uses up the tick; the run itself begins with the next one.
    if (m_flight.dashIfCornered(node())) return;
    if (wayOpen)
        m_flight.run(node(), speed, kDashFactor);
    else
        m_flight.endDash();
    setClip(walk);
}

void escapeEnemy::OnHitEnter() {
    node().setActive(false);
    if (m_linkEnemy) m_linkEnemy->node().setActive(false);
    oncomplete();
}

void escapeEnemy::oncomplete() {
    game& level = *game::m_instance;
    node().setParent(level.layer_ui->find("TL/data"));
    level.addPropKey(m_linkPropKeyId);
    if (const Ref<bjlock> lock = m_linkPropObj ? m_linkPropObj->get<bjlock>() : Ref<bjlock>{}) lock->m_showTip = true;
}

void escapeEnemy::changeLinkData() {
    if (!m_linkEnemy) return;
    escapeEnemy& twin = *m_linkEnemy;
    twin.m_flight = m_flight;
    twin.m_state = m_state;
    if (m_eyes && twin.m_eyes) twin.m_eyes->setAngle(m_eyes->angle());
    poseTwin(twin, {.depth = true});
}

}  // namespace tamsel
