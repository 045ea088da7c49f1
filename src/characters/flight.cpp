/*
 * Chooses which way a body flees and how far it goes in a tick. With m_moveAction at none it heads
 * away from the heroine; a dash fixes the direction towards her, so that the body runs past, until
 * the caller invokes endDash().
 */
#include "characters/flight.h"

#include "characters/roads.h"
#include "characters/surroundings.h"
#include "engine/runtime.h"

namespace tamsel {
namespace {

constexpr float m_miniMoveDistance = 2.56f;  // What it keeps from her.
constexpr float m_moveSwitchOffsetH = 1.5f;  // Beyond this height difference she is no threat.
constexpr float kCorneredDistance = 3.f * Flight::kBodyW;
constexpr float kCorneredEdgeX = data::kHalfScreenW - 0.5f * data::Tile_W;

WalkDir towardHeroine(const Node& body) { return sideOf(heroineNode().x(), body.x()); }

}  // namespace

WalkDir Flight::heading(const Node& body) const {
    return m_moveAction == WalkDir::none ? opposite(towardHeroine(body)) : m_moveAction;
}

Vec2 Flight::pointAhead(const Node& body, float speed) const {
    // Looks two strides ahead: at speed 3 and a frame of 0.02 seconds that is 0.12.
    return beside(body, heading(body), 2.f * speed * engine::frameTime());
}

bool Flight::threatened(const Node& body) {
    return gapX(body, heroineNode()) < m_miniMoveDistance && gapY(body, heroineNode()) <= m_moveSwitchOffsetH;
}

bool Flight::dashIfCornered(const Node& body) {
    if (m_moveAction != WalkDir::none || !player::m_instance->m_isGrounded) return false;
    // The limit is 1.2, so in mid-screen a gap of 1.5 starts no dash and a gap of 1 does. Near the
    // screen's edge the gap no longer matters.
    if (gapX(body, heroineNode()) > kCorneredDistance && std::abs(body.x()) <= kCorneredEdgeX) return false;
    m_moveAction = towardHeroine(body);
    return true;
}

void Flight::run(Node& body, float speed, float dashFactor) const {
    const float stride = speed * engine::frameTime();
    if (m_moveAction == WalkDir::none)
        walkTo(body, beside(heroineNode(), heading(body), m_miniMoveDistance).x, stride);
    else
        walkTo(body, beside(body, m_moveAction, dashFactor * stride).x, dashFactor * stride);
}

}  // namespace tamsel
