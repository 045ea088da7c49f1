/*
 * Keeps the table from content names to component types, and forwards a component's waits to the
 * world that is current at the time of the call.
 */
#include "engine/component.h"

#include <map>

#include "engine/tween.h"
#include "engine/world.h"

namespace engine {
namespace {

auto& componentTypes() {
    // Being local, the map exists by the first registration, even one made while globals are still
    // being set up.
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

}  // namespace

void registerComponentType(std::string_view name, const ComponentType& type) {
    // The table keeps the pointer, so the type must outlive it. A repeated name replaces the
    // earlier entry.
    componentTypes()[std::string(name)] = &type;
}

const ComponentType* findComponentType(std::string_view name) {
    const auto found = componentTypes().find(name);
    return found == componentTypes().end() ? nullptr : found->second;
}

void Component::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    enabledChanged();
}

void Component::after(float seconds, std::function<void()> action) {
    World::current().waits().add(*this, seconds, std::move(action));
}

void Component::cancelWaits() { World::current().waits().cancel(*this); }

TweenMaker Component::tween() const { return TweenMaker(node()); }

}  // namespace engine
