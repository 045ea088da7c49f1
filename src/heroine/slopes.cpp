// Slopes. A slope is a tilted node whose children are its floor and its ends, "pos0" and "pos1".

#include <fmt/core.h>

#include <cmath>

#include "engine/collider.h"
#include "engine/log.h"
#include "heroine/motion.h"
#include "heroine/player.h"

namespace tamsel {
namespace {

constexpr float kStopsWithin = 0.04f;

/// From one end to the other; 0 for a slope that lacks an end.
Vec2 spanOf(const Node& slope) {
    const NodeRef from = slope.find("pos0");
    const NodeRef to = slope.find("pos1");
    return from && to ? Vec2(to->position() - from->position()) : Vec2{};
}

// Angles above 180 are clockwise tilts: 350 is the same as -10, which puts the right end lower.
bool fallsToTheRight(const Node& slope) { return slope.localRotation().z > 180.f; }

bool isLevel(const NodeRef& node) { return node && node->localRotation().z == 0.f; }

}  // namespace

void player::enterSlope(const Node& floor) {
    m_rigidbody->gravity = false;
    setState(PlayState::walk_slope);
    resetSlopePos(floor);
}

// Puts her on the line through the floor's position with the slope's gradient. With a span of (4,
// 2), a floor at (1, 3) and her x at 2, y is 0.5 * 1 + 3 = 3.5. The floor must have a parent, and
// a span without width leaves her height as it was, which avoids a division by zero.
void player::resetSlopePos(const Node& curSlope) {
    engine::logInfo(fmt::format("{}   {}", curSlope.name(), curSlope.tag()));
    const Vec2 span = spanOf(*curSlope.parent());
    if (span.x != 0.f) node().setY(span.y / span.x * (node().x() - curSlope.x()) + curSlope.y());
}

void player::slopeControl() {
    m_rigidbody->gravity = false;
    const NodeRef hit = probeAbove(m_taggetTPoint.y >= node().y() ? data::roadBoxColHalfH : 0.f);
    if (hit && isTagged(hit->parent(), data::tag_slope)) return strideAlong(*hit->parent());

    playAnimation(data::action_walk);
    // Walking resumes only on something level. Until then she stays in this state with gravity
    // off, even if the probe hits nothing.
    if (isLevel(hit) || (isFloor(hit) && isLevel(hit->parent()))) {
        m_rigidbody->gravity = true;
        setState(PlayState::walk);
    }
}

void player::strideAlong(const Node& slope) {
    const bool tapIsRight = node().x() < m_taggetTPoint.x;
    face(!tapIsRight);
    const Vec2 span = spanOf(slope);
    const float length = std::hypot(span.x, span.y);
    if (length == 0.f || std::abs(node().x() - m_taggetTPoint.x) <= kStopsWithin)
        return playAnimation(data::action_idle0);

    // She goes down when she heads for the side to which the slope falls, and up otherwise.
    const float upwards = fallsToTheRight(slope) == tapIsRight ? -1.f : 1.f;
    const Vec2 along{heading() * std::abs(span.x), upwards * std::abs(span.y)};
    // Dividing by the length makes the step one stride along the slope, not along x: a span of (4,
    // 3) and a stride of 0.1 move her 0.08 across and 0.06 up or down.
    shift(along * (stride() / length));
    playAnimation(data::action_walk);
}

}  // namespace tamsel
