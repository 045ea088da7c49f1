/*
 * Keeps lists of the components in the scene and calls their handlers phase by phase. `enter`
 * files a component under each list that concerns it, the phases walk those lists, and
 * `forgetDoomed` must clear them before components are deleted, since they own nothing. A
 * component takes part in steps, movement and animation only after its start. Handlers run through
 * `guarded`, with the component's node named as the culprit.
 */
#include "engine/scheduler.h"

#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/world.h"

namespace engine {
namespace {

// One component may have several roles. The phases cast with `static_cast` on the strength of
// these tests.
std::vector<Scheduler::Role> rolesOf(Component* component) {
    using Role = Scheduler::Role;
    std::vector<Role> roles;
    if (dynamic_cast<Body*>(component)) roles.push_back(Role::body);
    if (dynamic_cast<Puppet*>(component)) roles.push_back(Role::puppet);
    if (dynamic_cast<Camera*>(component)) roles.push_back(Role::camera);
    if (dynamic_cast<HitArea*>(component)) roles.push_back(Role::hitArea);
    if (dynamic_cast<GestureReceiver*>(component)) roles.push_back(Role::gestureReceiver);
    return roles;
}

bool readyToStart(const Component& component) {
    return !component.started() && component.enabled() && Scheduler::present(component);
}

}  // namespace

void guarded(const Component& culprit, const std::function<void()>& action) {
    World::current().scene().scheduler().guarded(culprit.node(), action);
}

void Scheduler::report(const Node& culprit, const std::exception& error) {
    // The path and the message together form the key, so a step that fails in the same way on
    // every tick is logged once, while the same error at another path is logged too.
    const auto [message, isNew] = m_reported.insert(culprit.path() + ": " + error.what());
    if (isNew) logError(*message);
}

void Scheduler::enter(Component& component) {
    const ComponentType& type = component.type();
    m_unstarted.push_back(&component);
    if (type.steps) m_steps[static_cast<std::size_t>(type.order)].push_back(&component);
    if (type.lateSteps) m_lateSteps.push_back(&component);
    // The casts are made for the first component of a type and the answer is kept, so everything
    // that shares a ComponentType must have the same roles.
    const auto [roles, isNew] = m_rolesOfType.try_emplace(&type);
    if (isNew) roles->second = rolesOf(&component);
    for (const Role role : roles->second) m_byRole[static_cast<std::size_t>(role)].push_back(&component);
}

void Scheduler::wake(Component& component) {
    guarded(component.node(), [&] { component.wake(); });
}

// Covers every list that `enter` fills. A list added there has to be pruned here as well, or it
// would keep pointers to deleted components.
void Scheduler::forgetDoomed() {
    const auto prune = [](List& list) { std::erase_if(list, [](const Component* each) { return each->doomed(); }); };
    prune(m_unstarted);
    prune(m_lateSteps);
    for (List& list : m_steps) prune(list);
    for (List& list : m_byRole) prune(list);
}

// Starts the components of the topmost ancestor first and works down to this one. Ancestors that
// are not ready are passed over and hold nothing back. The result is true whenever the component
// was ready on entry, even if an ancestor's start then prevented its own.
bool Scheduler::startWithAncestors(Component& component) {
    if (!readyToStart(component)) return false;
    for (NodeRef above = component.node().parent(); above; above = above->parent())
        for (std::size_t index = 0; index < above->components().size(); ++index)
            startWithAncestors(*above->components()[index]);
    // Asked again, because the starts above may have disabled this component or already started
    // it.
    if (readyToStart(component)) {
        // Set before the call, so that a start that throws is not tried again and one that leads
        // back here does not run twice.
        component.m_started = true;
        guarded(component.node(), [&] { component.start(); });
    }
    return true;
}

void Scheduler::runStarts() {
    // A start may make or enable more components, earlier in the list as well as later.
    for (bool progress = true; progress;) {
        progress = false;
        for (std::size_t index = 0; index < m_unstarted.size(); ++index)  // By index: it grows.
            progress |= startWithAncestors(*m_unstarted[index]);
        // Erased only between rounds, because the loop above goes by index. Components that are
        // not ready stay listed and are tried again in later calls.
        if (progress) std::erase_if(m_unstarted, [](const Component* each) { return each->started(); });
    }
}

template <class Action>
void Scheduler::forEachRunning(const List& list, Action action) {
    // By index, because the list may grow. The newcomers have not started.
    for (std::size_t index = 0, count = list.size(); index < count; ++index) {
        Component& component = *list[index];
        // Tested just before each call, so that a component stopped by an earlier one in the same
        // pass is skipped.
        if (running(component)) guarded(component.node(), [&] { action(component); });
    }
}

void Scheduler::runSteps() {
    // The lists go by the order given in the component's type; within one list, components step in
    // the order they entered.
    for (const List& list : m_steps) forEachRunning(list, [](Component& component) { component.step(); });
}

void Scheduler::moveBodies(float seconds) {
    forEachRunning(all(Role::body), [seconds](Component& body) { static_cast<Body&>(body).integrate(seconds); });
}

void Scheduler::animate(float seconds) {
    forEachRunning(all(Role::puppet), [seconds](Component& puppet) { static_cast<Puppet&>(puppet).animate(seconds); });
}

void Scheduler::runLateSteps() {
    forEachRunning(m_lateSteps, [](Component& component) { component.lateStep(); });
}

}  // namespace engine
