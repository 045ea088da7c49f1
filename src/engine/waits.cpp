/*
 * Keeps delayed actions in one list and runs each through the scheduler when its time is up.
 * Adding appends, cancelling merely empties the owner, and update erases ended entries after its
 * loop, so actions may add or cancel waits meanwhile.
 */
#include <utility>

#include "engine/runtime.h"
#include "engine/scheduler.h"
#include "engine/timers.h"

namespace engine {

void Waits::add(Component& owner, float seconds, std::function<void()> action) {
    // A wait asked for by a component of an inactive node is dropped silently; the Node overload
    // has no such condition.
    if (owner.node().active()) m_waits.push_back({owner, owner.node(), seconds, tickCount(), std::move(action)});
}

void Waits::add(Node& owner, float seconds, std::function<void()> action) {
    m_waits.push_back({owner, owner, seconds, tickCount(), std::move(action)});
}

void Waits::cancel(const Component& owner) {
    for (Wait& wait : m_waits)
        if (wait.owner.get() == &owner) wait.owner = {};
}

void Waits::update(float seconds, Scheduler& scheduler) {
    const auto over = [](const Wait& wait) { return !wait.owner || wait.owner->doomed(); };
    // The count is fixed beforehand, so waits added by an action are first looked at in the next
    // update. At zero `seconds` nothing counts down.
    for (std::size_t index = 0, count = m_waits.size(); seconds > 0.f && index < count; ++index) {
        Wait& wait = m_waits[index];
        // A wait made earlier in this tick is not charged for it.
        if (over(wait) || wait.bornTick == tickCount()) continue;
        wait.left -= seconds;
        if (wait.left > kTimeSlack) continue;
        wait.owner = {};
        // Taken out first, because the action may add waits and so move this one.
        const std::function<void()> action = std::exchange(wait.action, {});
        scheduler.guarded(*wait.node, action);
    }
    std::erase_if(m_waits, over);
}

}  // namespace engine
