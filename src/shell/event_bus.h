#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace tamsel {

namespace EventsDefine {

inline constexpr std::string_view REFRESH_INFO = "REFRESH_INFO";

// Reserved for analytics.
inline constexpr std::string_view AF_LEVEL_ID = "af_level_id";
inline constexpr std::string_view AF_LEVEL_TIME = "af_level_time";
inline constexpr std::string_view AF_LEVEL_POS = "af_level_pos";
inline constexpr std::string_view AF_START_COUNT = "af_start_count";
inline constexpr std::string_view AF_PLAY_CINEMAID = "af_play_cinemaid";

}  // namespace EventsDefine

/// Something that happened, by name.
struct HEvent {
    explicit HEvent(std::string_view name) : Name(name) {}
    virtual ~HEvent() = default;

    std::string Name;
};

/// An event that carries values.
struct HEventWithParams final : HEvent {
    HEventWithParams(std::string_view name, std::vector<std::any> values) : HEvent(name), paras(std::move(values)) {}

    std::vector<std::any> paras;
};

/// A listener: one method of one object, which must outlive its place in the list.
class ObjectDelegate {
public:
    ObjectDelegate() = default;
    template <class T>
    ObjectDelegate(T* object, void (T::*method)(const HEvent&))
        : m_object(object),
          m_method(method),
          m_typeName(typeid(T).name()),
          m_call([object, method](const HEvent& event) { (object->*method)(event); }),
          m_isMethod([method](const std::any& other) {
              const auto* same = std::any_cast<decltype(method)>(&other);
              return same && *same == method;
          }) {}

    explicit operator bool() const { return m_object != nullptr; }
    void operator()(const HEvent& event) const { m_call(event); }
    bool operator==(const ObjectDelegate& other) const {
        return m_object == other.m_object && (!m_object || m_isMethod(other.m_method));
    }
    std::string_view typeName() const { return m_typeName; }

private:
    const void* m_object = nullptr;
    std::any m_method;
    std::string_view m_typeName;
    std::function<void(const HEvent&)> m_call;
    std::function<bool(const std::any&)> m_isMethod;
};

/// Passes events to those who listen for their name, in the order they were added.
class EventDispatcher {
public:
    /// Each returns whether the list changed, and logs why not.
    bool addEventListener(std::string_view eventName, const ObjectDelegate& listener);
    bool removeEventListener(std::string_view eventName, const ObjectDelegate& listener);
    bool bindEventListener(bool bAdd, std::string_view eventName, const ObjectDelegate& listener);

    /// Stays true when the last listener has left.
    bool hasEventListener(std::string_view eventName) const { return m_listenerTable.contains(eventName); }

    /// Returns `hasEventListener`. What the listeners add or remove counts from the next event.
    bool dispatchEvent(const HEvent& evt) const;
    bool dispatchEvent(std::string_view eventName) const { return dispatchEvent(HEvent(eventName)); }
    bool dispatchEvent(std::string_view eventName, std::vector<std::any> args) const {
        return dispatchEvent(HEventWithParams(eventName, std::move(args)));
    }

private:
    std::map<std::string, std::vector<ObjectDelegate>, std::less<>> m_listenerTable;
};

/// The bus of the whole run.
struct GlobalEvents {
    static GlobalEvents& It();

    EventDispatcher events;
};

}  // namespace tamsel
