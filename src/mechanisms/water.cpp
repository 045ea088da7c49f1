/*
 * Handles water that stretches between two neighbours, a pontoon that floats on it, and slots that
 * hold a water obstacle. The water piece fits itself to the gap each frame and tells the game when
 * a drag goes too far. The pontoon probes for water, follows its surface or falls, and can take
 * the heroine and ducks along. A slot swaps its obstacle with the prop she carries, together with
 * the slots that mirror it.
 */
#include "mechanisms/water.h"

#include <cmath>

#include "characters/duck.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "mechanisms/groups.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr float kDraught = 0.15f;    ///< How far below the surface things float.
constexpr float kKeelDepth = 0.1f;   ///< The pontoon feels for water this far below its origin.
constexpr float kPontoonFall = 4.f;  ///< Units a second.
constexpr std::string_view kFilledSlot = "0";

float halfTileWidth(const Node& piece) { return piece.localScale().x * data::Tile_W / 2.f; }

}  // namespace

void waterlogic::fields(Fields& field) {
    field("m_linL", m_linL);
    field("m_linR", m_linR);
    field("m_realyW", m_realyW);
    field("m_linkMapW_L", m_linkMapW_L);
    field("m_linkMapW_R", m_linkMapW_R);
    field("m_maxWaterHeight", m_maxWaterHeight);
    field("m_minDestance", m_minDestance);
    field("m_maxDestance", m_maxDestance);
}

void waterlogic::start() {
    m_layerData = node().at("data");
    if (!m_linL || !m_linR) return;
    // Starting from the real spacing keeps the first step from looking like a squeeze.
    m_lastOffW = spacing();
    m_phyW_L = halfTileWidth(*m_linL);
    m_phyW_R = halfTileWidth(*m_linR);
}

void waterlogic::step() {
    if (!m_linL || !m_linR) return;
    // The piece is centred between the inner edges of its neighbours. With 2-wide neighbours at x
    // -2 and 3, the edges are -1 and 2, the width is 3 and the centre is 0.5.
    const float leftEdge = m_linL->x() + m_linkMapW_L / 2.f;
    const float width = std::abs(leftEdge - (m_linR->x() - m_linkMapW_R / 2.f));
    node().setX(leftEdge + width / 2.f);

    // A refused drag keeps the old scale and the old m_lastOffW, so the next step still compares
    // with the last spacing that was accepted.
    if (game::m_instance->m_dragMap && resistDrag()) return;
    // Keeps the area of the water constant: at half its real width it is scaled by 0.5 across and
    // 2 upwards. Both tests guard a division by zero.
    if (width > 0.f && m_realyW > 0.f) m_layerData->setLocalScale({width / m_realyW, m_realyW / width, 1.f});
    m_lastOffW = spacing();
}

float waterlogic::spacing() const { return std::abs(m_linL->x() - m_linR->x()); }

bool waterlogic::resistDrag() const {
    const float gap = std::abs((m_linL->x() + m_phyW_L) - (m_linR->x() - m_phyW_R));
    // Squeezing needs both a spacing smaller than the last accepted one and a gap at or below the
    // minimum, so pulling the neighbours apart again is not refused.
    const bool squeezed = spacing() < m_lastOffW && gap <= m_minDestance;
    if (squeezed || gap >= m_maxDestance) {
        game::m_instance->m_waterToTopPoin = true;
        game::m_instance->fixPos = true;
    }
    // Both limits raise the flags for the game, but only a squeeze at full height stops the
    // scaling. Water that is stretched too far is still resized.
    return squeezed && m_layerData->localScale().y >= m_maxWaterHeight;
}

float pontoonBridge::getTopWaterHeight(const Node& curwater) {
    // The collider sits on the water node but the stretch is on its parent, so the two are
    // multiplied. At y 0, a size of 2 and a scale of 1.5 give a depth of 3 and a floating height
    // of 1.35.
    const float depth = curwater.get<BoxCollider>()->size().y * curwater.parent()->localScale().y;
    return curwater.y() + depth / 2.f - kDraught;
}

void pontoonBridge::start() {
    m_linkRoad = node().at("road");
    lastPos = node().position();
}

void pontoonBridge::step() {
    if (game::m_instance->m_gamePause) return;
    Vec2 next = node().position();
    const NodeRef below = engine::probe({next.x, next.y - kKeelDepth});
    // On water the pontoon also takes the x of the water's parent, so it drifts along when the
    // water shifts sideways.
    if (below && below->hasTag(data::tag_water))
        next = {below->parent()->x(), getTopWaterHeight(*below)};
    else
        next.y -= kPontoonFall * engine::frameTime();

    // The motion runs from the end of the last step, so it includes shifts made to the pontoon in
    // between. Riders must be moved before lastPos is overwritten.
    if (mapData::inMode(GameMode::moveUpWater)) carryRiders(next - lastPos);
    node().setXY(next);
    lastPos = next;
}

void pontoonBridge::carryRiders(Vec2 motion) const {
    // The heroine follows in both directions, while ducks below follow only in height. Each has
    // its own record of the road touched, one in the player and one in the game.
    if (player::m_instance && player::m_instance->m_hitWaterObj == m_linkRoad) {
        Node& heroine = player::m_instance->node();
        heroine.setXY(Vec2(heroine.position()) + motion);
    }
    if (game::m_instance->m_hitWaterObj != m_linkRoad) return;
    for (const auto& rider : componentsOf<duck>(game::m_instance->m_hitWaterDuck)) {
        Node& body = rider->node();
        if (!Ctools::inWorld(body.position())) continue;
        body.setY(body.y() + motion.y);
        // The duck's own record is moved too, so the lift does not look like a movement of its
        // own.
        rider->lastPos = body.position();
    }
}

void waterObstaclSwitch::fields(Fields& field) {
    field("m_data", m_data);
    m_tip.fields(field);
}

void waterObstaclSwitch::start() {
    m_tip.measure(node());
    m_roadBoxCollider = m_data->at("icon").get<BoxCollider>();
    m_roadBoxCollider->setEnabled(false);
    show(m_open);
    // Slots whose m_data is named 0 start filled, all others empty.
    enableLine(m_data->name() == kFilledSlot);
}

void waterObstaclSwitch::show(bool show) {
    m_data->setActive(show);
    m_open = show;
}

void waterObstaclSwitch::enableLine(bool toenable) {
    m_data->at("icon").setActive(toenable);
    enabledState = toenable;
}

bool waterObstaclSwitch::usable() const {
    // Usable when exactly one of the two holds: a filled slot with her hands free, or an empty
    // slot while she carries the obstacle.
    return m_open && enabledState != game::m_instance->carries(propKeyType::waterObstacl);
}

void waterObstaclSwitch::step() {
    if (game::m_instance->isGamePause()) return;
    m_tip.showIf(usable() && m_tip.inReach(node()), *this, TipType::waterObstacl);
}

void waterObstaclSwitch::OnHitEnter() {
    if (!usable()) return;
    // Taken before the loop, because enableLine() changes enabledState on this slot as well.
    const bool fill = !enabledState;
    // Slots of the group with the same m_data name change together, but the prop is added or
    // removed only once, after the loop.
    for (const auto& slot : groupOf<waterObstaclSwitch>(node()))
        if (slot->m_data->name() == m_data->name()) slot->enableLine(fill);

    if (fill)
        game::m_instance->delPropKey(propKeyType::waterObstacl);
    else
        game::m_instance->addPropKey(propKeyType::waterObstacl);
}

}  // namespace tamsel
