#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/object.h"

namespace engine {

class Fields;
class TweenMaker;
class Component;

/// Steps run in this order, and within it in creation order. A class picks one by redeclaring `kStepOrder`.
enum class StepOrder { first, early, normal, tiles, last };

/// What the engine needs to know of a component class.
struct ComponentType {
    std::unique_ptr<Component> (*make)();
    std::unique_ptr<Component> (*copy)(const Component&);
    StepOrder order;
    bool steps, lateSteps;
};

/// A behaviour on a node. Derived classes are default-constructible and copyable: a clone is made by copying.
class Component : public Object {
public:
    static constexpr StepOrder kStepOrder = StepOrder::normal;

    /// Names the members that content may set. See fields.h.
    virtual void fields(Fields& /*field*/) {}

    /// Runs inside instantiation, once the whole new subtree exists.
    virtual void wake() {}
    /// Runs once, later, before the first step, and only while enabled on an active node.
    virtual void start() {}
    virtual void step() {}
    virtual void lateStep() {}
    /// Runs when `setEnabled` changes the flag.
    virtual void enabledChanged() {}
    /// Runs just before the component is deleted, also when its scene is left.
    virtual void destroyed() {}
    /// An answer of the host, addressed to this node. Returns whether this component has that method.
    virtual bool receive(std::string_view /*method*/, const std::string& /*text*/) { return false; }

    Node& node() const { return *m_node; }
    const ComponentType& type() const { return *m_type; }

    /// A disabled component loses its start, step and gestures only. A disabled collider is not hit.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool started() const { return m_started; }

    /// Runs `action` after `seconds` of game time (0: in the next tick), unless this component is destroyed or its
    /// node deactivated first. The action may therefore capture `this`; it captures all else as a Ref.
    void after(float seconds, std::function<void()> action);
    void cancelWaits();

    /// Tweens of this component's node. See tween.h.
    TweenMaker tween() const;

protected:
    Component() = default;
    Component(const Component& original) : Object(original), m_enabled(original.m_enabled) {}

private:
    friend class Node;
    friend class Scheduler;
    friend class TreeBuilder;
    Node* m_node = nullptr;
    const ComponentType* m_type = nullptr;
    bool m_enabled = true;
    bool m_started = false;
};

template <class T>
inline constexpr ComponentType kComponentType{
    []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
    [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
    },
    T::kStepOrder,
    !std::is_same_v<decltype(&T::step), void (Component::*)()>,
    !std::is_same_v<decltype(&T::lateStep), void (Component::*)()>,
};

void registerComponentType(std::string_view name, const ComponentType& type);
const ComponentType* findComponentType(std::string_view name);

/// Lets content name the class.
template <class T>
void registerComponent(std::string_view name) {
    registerComponentType(name, kComponentType<T>);
}

}  // namespace engine
