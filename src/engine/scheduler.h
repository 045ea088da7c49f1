#pragma once

#include <array>
#include <exception>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/node.h"

namespace engine {

/// Calls the components of the scene, each kind at its moment of the tick.
class Scheduler {
public:
    /// The kinds of component that the engine goes through.
    enum class Role { body, puppet, camera, hitArea, gestureReceiver, count };

    void enter(Component& component);
    void wake(Component& component);
    void forgetDoomed();

    void runStarts();
    void runSteps();
    void moveBodies(float seconds);
    void animate(float seconds);
    void runLateSteps();

    /// In creation order, whether running or not.
    const std::vector<Component*>& all(Role role) const { return m_byRole[static_cast<std::size_t>(role)]; }

    static bool present(const Component& component) { return component.node().active() && !component.doomed(); }
    static bool running(const Component& component) {
        return component.started() && component.enabled() && present(component);
    }

    /// Runs `action`. An exception ends only the action, and is logged once with `culprit`'s path.
    template <class Action>
    void guarded(const Node& culprit, Action&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            report(culprit, error);
        }
    }
    void forgetReports() { m_reported.clear(); }

private:
    using List = std::vector<Component*>;

    bool startWithAncestors(Component& component);
    template <class Action>
    void forEachRunning(const List& list, Action action);
    void report(const Node& culprit, const std::exception& error);

    List m_unstarted;
    std::array<List, static_cast<std::size_t>(StepOrder::last) + 1> m_steps;
    List m_lateSteps;
    std::array<List, static_cast<std::size_t>(Role::count)> m_byRole;
    std::unordered_map<const ComponentType*, std::vector<Role>> m_rolesOfType;
    std::set<std::string> m_reported;
};

}  // namespace engine
