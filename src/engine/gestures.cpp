/*
 * Follows one stroke from touch to release and tells the receivers about it. Delivery folds the
 * waiting touches into the current position, then either reports a drag or closes the stroke. Once
 * a stroke has counted as a drag it cannot end as a tap, even if the finger returns to its start.
 * Messages go through the scheduler's guard to a list of receivers taken beforehand.
 */
#include "engine/gestures.h"

#include <glm/geometric.hpp>
#include <utility>

#include "engine/scheduler.h"

namespace engine {
namespace {

// Design pixels from the start of the stroke.
constexpr float kDragDistance = 14.f;
constexpr float kSwipeDistance = 30.f;

/// Listed before the delivery, so that a receiver made by a gesture does not get that gesture.
std::vector<Component*> listReceivers(const Scheduler& scheduler) {
    std::vector<Component*> receivers = scheduler.all(Scheduler::Role::gestureReceiver);
    std::erase_if(receivers, [](const Component* each) { return !Scheduler::running(*each); });
    return receivers;
}

template <class Message>
void send(Scheduler& scheduler, void (GestureReceiver::*handler)(const Message&), const Message& message) {
    // Tested again just before the call, because an earlier receiver's handler may have stopped
    // this one.
    for (Component* receiver : listReceivers(scheduler))
        if (Scheduler::running(*receiver))
            scheduler.guarded(receiver->node(), [&] { (dynamic_cast<GestureReceiver&>(*receiver).*handler)(message); });
}

// A tie counts as horizontal: (-5, 5) is a swipe to the left.
SwipeDirection dominantDirection(Vec2 stroke) {
    if (std::abs(stroke.x) >= std::abs(stroke.y)) return stroke.x < 0.f ? SwipeDirection::left : SwipeDirection::right;
    return stroke.y < 0.f ? SwipeDirection::down : SwipeDirection::up;
}

Ref<Button> enabledButtonAt(Vec2 point) {
    const NodeRef hit = hitInterface(point);
    const Ref<Button> button = hit ? hit->get<Button>() : nullptr;
    return button && button->enabled() ? button : nullptr;
}

}  // namespace

bool Gestures::deliver(Scheduler& scheduler) {
    m_backPressed = std::exchange(m_backQueued, false);
    // Stops at the first lift or abandon, so that two quick strokes do not merge into one.
    for (; !m_events.empty() && m_events.front().kind == Event::touch; m_events.pop_front())
        follow(m_events.front().point);
    // A drag not yet reported goes out before the release, which stays queued. Touches at (0, 0)
    // and (20, 0) and a lift take three calls: a drag to (1, 0), a drag to (20, 0) with motion
    // (19, 0), and the finger-up.
    if (m_dragging && m_position != m_reported) {
        sendDrag(scheduler);
        return true;
    }
    if (m_events.empty()) return false;
    const bool completed = m_events.front().kind == Event::lift;
    m_events.pop_front();
    if (m_down) endStroke(scheduler, completed);
    return true;
}

void Gestures::follow(Vec2 point) {
    m_position = point;
    if (!std::exchange(m_down, true)) {
        m_start = m_reported = point;
        const Ref<Button> button = enabledButtonAt(point);
        m_heldButton = button ? &button->node() : nullptr;
    } else if (glm::distance(point, m_start) >= kDragDistance) {
        m_dragging = true;
        m_heldButton = {};
    }
}

void Gestures::sendDrag(Scheduler& scheduler) {
    // A stroke's first message is one pixel long: it points at what the finger came down on, however fast it left.
    const bool first = m_reported == m_start && glm::distance(m_position, m_start) >= kDragDistance;
    const Vec2 position = first ? m_start + glm::normalize(m_position - m_start) : m_position;
    send(scheduler, &GestureReceiver::OnDrag, Drag{m_start, position, position - std::exchange(m_reported, position)});
}

void Gestures::endStroke(Scheduler& scheduler, bool completed) {
    // The stroke's state is cleared before the first message, so that handlers find no held button
    // and the next stroke starts afresh.
    const bool tapped = !std::exchange(m_dragging, false) && completed;
    const NodeRef held = std::exchange(m_heldButton, {});
    // Looked up before the messages, whose handlers may change what lies under the point.
    const Ref<Button> button = tapped ? enabledButtonAt(m_start) : nullptr;
    m_down = false;

    if (tapped)
        send(scheduler, &GestureReceiver::OnTap, Tap{m_start});
    else if (completed && glm::distance(m_position, m_start) >= kSwipeDistance)
        send(scheduler, &GestureReceiver::OnSwipe, Swipe{m_start, m_position, dominantDirection(m_position - m_start)});
    send(scheduler, &GestureReceiver::OnFingerUp, FingerUp{m_position});
    // The button must be the one the finger came down on, not one that has since moved there, and
    // it must have outlived the handlers above.
    if (button && held == button->node() && Scheduler::present(*button)) button->onPress.emit(button->node());
}

}  // namespace engine
