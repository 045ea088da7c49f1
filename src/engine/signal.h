#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <vector>

#include "engine/component.h"

namespace engine {

/// Runs `action`. An exception ends only the action, and is logged once with the path of `culprit`'s node.
void guarded(const Component& culprit, const std::function<void()>& action);

/// A list of handlers. Each belongs to a component and is skipped once that is gone. A clone starts with none.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal& /*original*/) {}
    Signal& operator=(const Signal&) = delete;
    ~Signal() = default;

    void connect(Component* owner, std::function<void(Args...)> action) {
        m_handlers.push_back({owner, {}, std::move(action)});
    }

    /// Connecting the same method of the same object again changes nothing.
    template <class T, class... Params>
    void connect(T* owner, void (T::*method)(Params...)) {
        const bool known = std::any_of(m_handlers.begin(), m_handlers.end(), [&](const Handler& handler) {
            const auto* other = std::any_cast<decltype(method)>(&handler.method);
            return handler.owner.get() == owner && other && *other == method;
        });
        if (!known) m_handlers.push_back({owner, method, [owner, method](Args... args) { (owner->*method)(args...); }});
    }

    void clear() { m_handlers.clear(); }

    void emit(Args... args) const {
        const std::vector<Handler> listed = m_handlers;
        for (const Handler& handler : listed)
            if (handler.owner) guarded(*handler.owner, [&] { handler.action(args...); });
    }

private:
    struct Handler {
        Ref<Component> owner;
        std::any method;
        std::function<void(Args...)> action;
    };
    std::vector<Handler> m_handlers;
};

}  // namespace engine
