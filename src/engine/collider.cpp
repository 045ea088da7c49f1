/*
 * Implements the shapes that probes test against and a simple falling body. A collider joins its
 * node's list and the scene's probe index when it wakes, and leaves the index when destroyed; in
 * between, each setter reports its change through reshaped so that the index can follow. The
 * covers tests take a point relative to the offset, in the node's space.
 */
#include "engine/collider.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/fields.h"
#include "engine/scene.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

float distanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float squared = glm::dot(along, along);
    // Clamping keeps the nearest point between a and b. When the two coincide the share is 0 and
    // the distance is to a.
    const float share = squared > 0.f ? std::clamp(glm::dot(point - a, along) / squared, 0.f, 1.f) : 0.f;
    return glm::distance(point, a + along * share);
}

}  // namespace

void Collider::setOffset(Vec2 offset) {
    m_offset = offset;
    reshaped();
}

void Collider::fields(Fields& field) { field("offset", m_offset); }

void Collider::wake() {
    m_next = std::exchange(node().m_colliders, this);
    node().m_scene->probes().add(*this);
}

void Collider::destroyed() { node().m_scene->probes().remove(*this); }

void Collider::reshaped() {
    if (node().m_scene) node().m_scene->probes().touch(*this);
}

void BoxCollider::setSize(Vec2 size) {
    m_size = size;
    reshaped();
}

void BoxCollider::fields(Fields& field) {
    Collider::fields(field);
    field("size", m_size);
}

bool BoxCollider::covers(Vec2 point, Vec2 slack) const {
    return Rect::around({}, m_size + 2.f * slack).contains(point);
}

void CircleCollider::setRadius(float radius) {
    m_radius = radius;
    reshaped();
}

void CircleCollider::fields(Fields& field) {
    Collider::fields(field);
    field("radius", m_radius);
}

bool CircleCollider::covers(Vec2 point, Vec2 slack) const { return glm::length(point / (m_radius + slack)) <= 1.f; }

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    m_points = std::move(points);
    reshaped();
}

void PolygonCollider::fields(Fields& field) {
    Collider::fields(field);
    field("points", m_points);
}

Rect PolygonCollider::localBounds() const {
    if (m_points.size() < 3) return {};
    Rect bounds{m_points.front(), m_points.front()};
    for (const Vec2 point : m_points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

bool PolygonCollider::covers(Vec2 point, Vec2 slack) const {
    bool inside = false;
    Vec2 a = m_points.back();
    for (const Vec2 b : m_points) {
        if (distanceToSegment(point, a, b) <= std::min(slack.x, slack.y)) return true;
        // An edge counts only when its ends lie on different sides of the point's height, which
        // also rules out a zero divisor below.
        const bool crosses = (a.y > point.y) != (b.y > point.y);
        if (crosses && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
        a = b;
    }
    return inside;
}

void Body::fields(Fields& field) { field("gravity", gravity); }

void Body::integrate(float seconds) {
    // Reading the flag clears it, so a hold skips one call and leaves the speed as it was.
    if (std::exchange(m_held, false)) return;
    // The speed changes before the move: after one call of 0.1 s from rest it is -0.981, and the
    // body has dropped 0.0981 units.
    if (gravity) speedY -= kGravity * seconds;
    node().setY(node().y() + speedY * seconds);
}

}  // namespace engine
