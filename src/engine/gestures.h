#pragma once

#include <deque>

#include "engine/input.h"

namespace engine {

class Scheduler;

/// Turns the one finger's raw movements into gestures and presses of buttons. Points are screen points.
class Gestures {
public:
    /// The finger comes down at a point, or moves to it.
    void touch(Vec2 point) { m_events.push_back({Event::touch, point}); }
    void lift() { m_events.push_back({Event::lift, {}}); }
    /// Lifts the finger without a tap or a swipe, as when the window loses focus.
    void abandon() { m_events.push_back({Event::abandon, {}}); }
    void pressBack() { m_backQueued = true; }

    /// Sends this tick's messages: at most one drag, or the end of one stroke. Returns whether there were any.
    bool deliver(Scheduler& scheduler);

    bool idle() const { return m_events.empty() && !m_down; }
    bool backPressed() const { return m_backPressed; }
    /// The button under a finger that has not begun to drag.
    const NodeRef& heldButton() const { return m_heldButton; }

private:
    struct Event {
        enum Kind { touch, lift, abandon } kind;
        Vec2 point;
    };

    void follow(Vec2 point);
    void sendDrag(Scheduler& scheduler);
    void endStroke(Scheduler& scheduler, bool completed);

    std::deque<Event> m_events;
    bool m_down = false, m_dragging = false;
    Vec2 m_start{}, m_position{}, m_reported{};
    NodeRef m_heldButton;
    bool m_backQueued = false, m_backPressed = false;
};

}  // namespace engine
