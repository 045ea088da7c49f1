#include <fmt/core.h>

#include <cmath>

#include "engine/node.h"
#include "engine/scene.h"

namespace engine {
namespace {

/// A value that is not finite would spread to everything that follows the node, so it is stopped at the door.
void requireFinite(const Node& node, Vec3 value, const char* what) {
    if (!std::isfinite(value.x + value.y + value.z))
        throw Error(fmt::format("the {} given to {} is not finite", what, node.path()));
}

/// Seen through a half turn about x or y, a turn about z runs the other way.
float rollSense(Vec3 rotation) { return direction(rotation.x).x * direction(rotation.y).x < 0.f ? -1.f : 1.f; }

Vec3 normalised(Vec3 degrees) {
    return {normalisedAngle(degrees.x), normalisedAngle(degrees.y), normalisedAngle(degrees.z)};
}

/// The local point that `frame` maps to `target`. An axis that does not move, or that the frame has squeezed flat,
/// keeps its local value, so that setting a position again and again never makes it drift.
Vec2 localPointFor(const Affine& frame, Vec2 target, Vec2 now, Vec2 local) {
    if (!frame.axisAligned()) return frame.determinant() != 0.f && target != now ? frame.undo(target) : local;
    if (target.x != now.x && frame.xAxis.x != 0.f) local.x = (target.x - frame.origin.x) / frame.xAxis.x;
    if (target.y != now.y && frame.yAxis.y != 0.f) local.y = (target.y - frame.origin.y) / frame.yAxis.y;
    return local;
}

}  // namespace

void Node::recompute() const {
    m_world = Affine::of(m_localPosition, m_localRotation, m_localScale);
    m_worldZ = m_localPosition.z;
    if (m_parent) {
        m_world = m_parent->transform() * m_world;
        m_worldZ += m_parent->m_worldZ;
    }
    m_stale = false;
}

void Node::markStale() {
    if (m_stale) return;
    m_stale = true;
    markDependentsStale();
}

void Node::markDependentsStale() {
    for (Collider* collider = m_colliders; collider; collider = collider->m_next) m_scene->probes().touch(*collider);
    for (const auto& child : m_children) child->markStale();
}

void Node::setPosition(Vec3 target) {
    const Vec3 now = position();
    if (target == now) return;
    requireFinite(*this, target, "position");
    const Affine frame = m_parent ? m_parent->transform() : Affine{};
    const float localZ = target.z == now.z ? m_localPosition.z : target.z - (m_parent ? m_parent->m_worldZ : 0.f);
    m_localPosition = {localPointFor(frame, target, now, m_localPosition), localZ};
    if (frame.determinant() == 0.f) return markStale();
    // The position reads back exactly as given, which a walker's test for arrival relies on.
    m_world.origin = target;
    m_worldZ = target.z;
    markDependentsStale();
}

void Node::setLocalPosition(Vec3 position) {
    if (position == m_localPosition) return;
    requireFinite(*this, position, "position");
    m_localPosition = position;
    markStale();
}

void Node::setLocalScale(Vec3 scale) {
    if (scale == m_localScale) return;
    requireFinite(*this, scale, "scale");
    m_localScale = scale;
    markStale();
}

Vec3 Node::worldScale() const { return m_parent ? m_parent->worldScale() * m_localScale : m_localScale; }

void Node::setLocalRotation(Vec3 degrees) {
    requireFinite(*this, degrees, "rotation");
    degrees = normalised(degrees);
    if (degrees == m_localRotation) return;
    m_localRotation = degrees;
    markStale();
}

Vec3 Node::rotation() const {
    if (!m_parent) return m_localRotation;
    const Vec3 outer = m_parent->rotation();
    return normalised(m_localRotation + Vec3(outer.x, outer.y, outer.z * rollSense(m_localRotation)));
}

void Node::setRotation(Vec3 degrees) {
    const Vec3 outer = m_parent ? m_parent->rotation() : identityRotation;
    Vec3 local{degrees.x - outer.x, degrees.y - outer.y, 0.f};
    local.z = degrees.z - outer.z * rollSense(local);
    setLocalRotation(local);
}

void Node::setAngle(float degrees) { setRotation({Vec2(rotation()), degrees}); }

Vec2 Node::toLocal(Vec2 worldPoint) const {
    return transform().determinant() != 0.f ? transform().undo(worldPoint) : Vec2{};
}

void Node::setParent(const NodeRef& parent) {
    Node& next = parent ? *parent : m_scene->root();
    if (&next == m_parent) return;
    for (const Node* above = &next; above; above = above->m_parent)
        if (above == this) throw Error(fmt::format("{} cannot go under itself", path()));

    const Vec3 oldPosition = position(), oldRotation = rotation(), oldScale = worldScale();
    const bool sameRotation = next.rotation() == m_parent->rotation();
    const Vec3 from = m_parent->worldScale(), to = next.worldScale();
    next.adopt(detach());
    markStale();
    if (!sameRotation) setRotation(oldRotation);
    for (int axis = 0; axis < 3; ++axis)
        if (to[axis] != from[axis] && to[axis] != 0.f) m_localScale[axis] = oldScale[axis] / to[axis];
    setPosition(oldPosition);
    spreadActive();
    if (next.doomed()) doom();
}

}  // namespace engine
