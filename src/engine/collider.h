#pragma once

#include <array>
#include <vector>

#include "engine/node.h"

namespace engine {

/// A shape that probes can hit. It follows its node's whole transform; `setEnabled(false)` switches it off.
class Collider : public Component {
public:
    Vec2 offset() const { return m_offset; }
    void setOffset(Vec2 offset);

    void fields(Fields& field) override;
    void wake() final;
    void destroyed() final;

protected:
    Collider() = default;
    Collider(const Collider& original) : Component(original), m_offset(original.m_offset) {}

    /// The shape around the offset point, in the node's space. `slack` widens it along each axis.
    virtual Rect localBounds() const = 0;
    virtual bool covers(Vec2 point, Vec2 slack) const = 0;
    void reshaped();

private:
    friend class Node;
    friend class ProbeIndex;
    Vec2 m_offset{};
    Collider* m_next = nullptr;  ///< On the same node.
    int m_entry = -1;            ///< In the probe index.
};

class BoxCollider final : public Collider {
public:
    /// The local size, whatever the scales are.
    Vec2 size() const { return m_size; }
    void setSize(Vec2 size);
    void fields(Fields& field) override;

private:
    Rect localBounds() const override { return Rect::around({}, m_size); }
    bool covers(Vec2 point, Vec2 slack) const override;
    Vec2 m_size{1.f};
};

class CircleCollider final : public Collider {
public:
    float radius() const { return m_radius; }
    void setRadius(float radius);
    void fields(Fields& field) override;

private:
    Rect localBounds() const override { return Rect::around({}, Vec2(2.f * m_radius)); }
    bool covers(Vec2 point, Vec2 slack) const override;
    float m_radius = 0.5f;
};

class PolygonCollider final : public Collider {
public:
    const std::vector<Vec2>& points() const { return m_points; }
    void setPoints(std::vector<Vec2> points);
    void fields(Fields& field) override;

private:
    Rect localBounds() const override;
    bool covers(Vec2 point, Vec2 slack) const override;
    std::vector<Vec2> m_points;
};

/// The nodes whose colliders a probe hit, nearest first. The pointers hold until the tick ends.
class Hits {
public:
    static constexpr std::size_t kCapacity = 32;  ///< Hits beyond it, the farthest, are dropped.

    Node* const* begin() const { return m_nodes.data(); }
    Node* const* end() const { return m_nodes.data() + m_size; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

private:
    friend class ProbeIndex;
    std::array<Node*, kCapacity> m_nodes;
    std::size_t m_size = 0;
};

/// Point queries in the world. Hits are ordered by world z, then by creation. Neither allocates.
NodeRef probe(Vec2 point);
Hits probeAll(Vec2 point);

/// Falls, and collides with nothing. It moves after the steps, while enabled.
class Body final : public Component {
public:
    bool gravity = false;
    float speedY = 0.f;  ///< Units per second, upwards.

    /// Keeps the body where it is for the current tick.
    void holdThisTick() { m_held = true; }

    void fields(Fields& field) override;
    void integrate(float seconds);

private:
    bool m_held = false;
};

}  // namespace engine
