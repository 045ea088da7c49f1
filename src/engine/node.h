#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

class Collider;
class Scene;

inline constexpr std::string_view kUntagged = "Untagged";

/// An object of the scene: a place, a name, a tag, a layer, components and children.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& name() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }
    const std::string& tag() const { return m_tag; }
    bool hasTag(std::string_view tag) const { return m_tag == tag; }
    void setTag(std::string_view tag);
    int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer; }
    /// The names from the top of the scene down to this node, for messages.
    std::string path() const;

    /// The node's own switch, and whether it and all its ancestors are on.
    bool activeSelf() const { return m_activeSelf; }
    bool active() const { return m_active; }
    void setActive(bool active);

    // Place. Positions and rotations are in the world unless called local. Lower z is nearer; z only adds up
    // from parent to child, whatever the scales and rotations are.

    Vec3 position() const {
        refresh();
        return {m_world.origin, m_worldZ};
    }
    float x() const { return position().x; }
    float y() const { return position().y; }
    float z() const { return position().z; }
    void setPosition(Vec3 position);
    void setXY(Vec2 point) { setPosition({point, z()}); }
    void setX(float x) { setPosition({x, y(), z()}); }
    void setY(float y) { setPosition({x(), y, z()}); }
    void setZ(float z) { setPosition({x(), y(), z}); }
    Vec3 localPosition() const { return m_localPosition; }
    void setLocalPosition(Vec3 position);

    Vec3 localScale() const { return m_localScale; }
    void setLocalScale(Vec3 scale);
    Vec3 worldScale() const;

    /// Euler angles in degrees, each read back in [0, 360).
    Vec3 localRotation() const { return m_localRotation; }
    void setLocalRotation(Vec3 degrees);
    Vec3 rotation() const;
    void setRotation(Vec3 degrees);
    /// The world rotation about z, counter-clockwise.
    float angle() const { return rotation().z; }
    void setAngle(float degrees);
    void rotate(float degrees) { setLocalRotation(m_localRotation + Vec3(0.f, 0.f, degrees)); }
    /// Whether the local rotation is `flippedRotation`. Clearing it sets the identity.
    bool flipped() const { return m_localRotation == flippedRotation; }
    void setFlipped(bool flipped) { setLocalRotation(flipped ? flippedRotation : identityRotation); }

    /// From this node's space to the world.
    const Affine& transform() const {
        refresh();
        return m_world;
    }
    Vec2 toLocal(Vec2 worldPoint) const;

    // Family. Nodes whose destruction was asked for are left out of every look-up.

    /// Empty at the top of the scene.
    NodeRef parent() const;
    /// Keeps the world position, rotation and scale; the node goes last. An empty parent is the top of the scene.
    void setParent(const NodeRef& parent);
    /// A snapshot, so the family may change while it is walked.
    std::vector<NodeRef> children() const;
    int childCount() const;
    /// Follows names separated by "/" through active and inactive children. Empty when there is none.
    NodeRef find(std::string_view path) const;
    /// As `find`, for a node that must exist: throws an error that names the path.
    Node& at(std::string_view path) const;

    // Components. Disabled ones are found too.

    template <class T>
    Ref<T> get() const {
        for (const auto& component : m_components)
            if (T* match = as<T>(*component)) return match;
        return {};
    }
    /// Depth first from this node; inactive nodes only when asked for.
    template <class T>
    std::vector<Ref<T>> getAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        visit(includeInactive, [&](const Node& node) {
            for (const auto& component : node.m_components)
                if (T* match = as<T>(*component)) found.emplace_back(match);
        });
        return found;
    }
    template <class T>
    Ref<T> getInChildren(bool includeInactive = false) const {
        const auto all = getAllInChildren<T>(includeInactive);
        return all.empty() ? Ref<T>{} : all.front();
    }
    /// The new component has woken when this returns.
    template <class T>
    T& add() {
        return static_cast<T&>(add(kComponentType<T>));
    }
    Component& add(const ComponentType& type);
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Life.

    /// A deep copy with the current values, at the top of the scene and with this node's local transform.
    Node& clone() const;
    /// Deletes the subtree when the tick ends. Its waits and tweens stop now.
    void destroy();
    void destroyAfter(float seconds);
    /// Moves the node to the top of the scene, where it outlives every change of scene.
    void surviveSceneChanges();

    /// Calls `action` on this node and its descendants, depth first. The action must not change the family.
    template <class Action>
    void visit(bool includeInactive, Action&& action) const {
        if (doomed() || (!includeInactive && !m_activeSelf)) return;
        action(const_cast<Node&>(*this));
        for (const auto& child : m_children) child->visit(includeInactive, action);
    }

private:
    friend class Scene;
    friend class Collider;
    friend class TreeBuilder;

    Node() = default;
    Node(const Node& original);

    template <class T>
    static T* as(Component& component) {
        if constexpr (std::is_final_v<T>)
            return &component.type() == &kComponentType<T> ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }

    void refresh() const {
        if (m_stale) recompute();
    }
    void recompute() const;
    void markStale();
    void markDependentsStale();
    void spreadActive();
    void doom();
    Component& attach(std::unique_ptr<Component> component, const ComponentType& type);
    Node& adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    std::unique_ptr<Node> copyTree() const;

    mutable Affine m_world;
    mutable float m_worldZ = 0.f;
    mutable bool m_stale = true;  ///< Then every descendant is stale too.
    bool m_activeSelf = true;
    bool m_active = true;
    bool m_survives = false;
    Node* m_parent = nullptr;
    Scene* m_scene = nullptr;         ///< Null in a template's dormant tree.
    Collider* m_colliders = nullptr;  ///< Head of this node's list of them.
    Vec3 m_localPosition{};
    std::vector<std::unique_ptr<Node>> m_children;
    Vec3 m_localRotation{};
    Vec3 m_localScale{1.f};
    int m_layer = 0;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_name;
    std::string m_tag{kUntagged};
};

/// An empty node at the top of the scene, or at the origin of `parent`.
Node& makeNode(std::string_view name, const NodeRef& parent = {});

/// Look-ups over the whole scene. They find active nodes only, in creation order.
NodeRef findByName(std::string_view name);
NodeRef findByTag(std::string_view tag);
std::vector<NodeRef> findAllByTag(std::string_view tag);

/// The T of every active node with the tag. Nodes without one are passed over.
template <class T>
std::vector<Ref<T>> componentsByTag(std::string_view tag) {
    std::vector<Ref<T>> found;
    for (const NodeRef& node : findAllByTag(tag))
        if (const Ref<T> component = node->get<T>()) found.push_back(component);
    return found;
}

}  // namespace engine
