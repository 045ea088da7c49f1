/*
 * Keeps a list of listeners for an event name and calls them in turn when that event is
 * dispatched. Listeners run synchronously, inside the call to `dispatchEvent`, and `GlobalEvents`
 * offers one shared dispatcher.
 */
#include "shell/event_bus.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/runtime.h"

namespace tamsel {

bool EventDispatcher::addEventListener(std::string_view eventName, const ObjectDelegate& listener) {
    if (eventName.empty() || !listener) {
        engine::logError("Event Manager: AddListener failed due to no listener or event name specified.");
        return false;
    }
    std::vector<ObjectDelegate>& listeners = m_listenerTable[std::string(eventName)];
    // Equal means the same object and the same method, so one object may listen with two different
    // methods.
    if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) {
        engine::logInfo(fmt::format("Event Manager: Listener: {} is already in list for event: {}", listener.typeName(),
                                    eventName));
        return false;
    }
    listeners.push_back(listener);
    return true;
}

bool EventDispatcher::removeEventListener(std::string_view eventName, const ObjectDelegate& listener) {
    // The map's `std::less<>` lets a `string_view` be looked up without building a string.
    const auto entry = m_listenerTable.find(eventName);
    if (entry == m_listenerTable.end()) {
        engine::logWarning(fmt::format("remove event listener fail. because event is not exist: {}", eventName));
        return false;
    }
    // The name stays in the table even when its list becomes empty, so a later dispatch still
    // returns true.
    if (std::erase(entry->second, listener) > 0) return true;
    engine::logWarning(
        fmt::format("remove event listener fail. because listener is not exist: {}", listener.typeName()));
    return false;
}

bool EventDispatcher::bindEventListener(bool bAdd, std::string_view eventName, const ObjectDelegate& listener) {
    return bAdd ? addEventListener(eventName, listener) : removeEventListener(eventName, listener);
}

bool EventDispatcher::dispatchEvent(const HEvent& evt) const {
    const auto entry = m_listenerTable.find(evt.Name);
    if (entry == m_listenerTable.end()) return false;
    // The copy keeps the loop valid when a listener adds or removes entries. One removed during
    // the loop is still called this time, so its object must live until the dispatch ends.
    const std::vector<ObjectDelegate> listeners = entry->second;
    for (const ObjectDelegate& listener : listeners) listener(evt);
    return true;
}

GlobalEvents& GlobalEvents::It() { return engine::service<GlobalEvents>(); }

}  // namespace tamsel
