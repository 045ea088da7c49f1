#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/tween.h"

namespace engine {

class Scheduler;

/// A sum of ticks counts as having reached a duration when it is this near, whatever the rounding.
inline constexpr float kTimeSlack = 1e-3f;

/// The actions that are waiting for game time to pass.
class Waits {
public:
    /// A component's wait needs an active node; a node's own does not.
    void add(Component& owner, float seconds, std::function<void()> action);
    void add(Node& owner, float seconds, std::function<void()> action);
    void cancel(const Component& owner);
    void update(float seconds, Scheduler& scheduler);

private:
    struct Wait {
        Ref<Object> owner;  ///< Emptied when the wait is over.
        NodeRef node;
        float left;
        std::uint64_t bornTick;
        std::function<void()> action;
    };
    std::vector<Wait> m_waits;
};

struct TweenState {
    /// How `to` follows from the goal, once the start value is known.
    enum class Aim { absolute, relative, shorterTurn };

    Ref<Object> target;  ///< Emptied when the tween is over.
    NodeRef node;
    std::function<glm::vec4()> get;
    std::function<void(glm::vec4)> set;
    glm::vec4 goal{};
    float duration = 0.f;
    Aim aim = Aim::absolute;

    float delay = 0.f;
    Ease ease = Ease::outQuad;
    int legs = 1;
    Ref<Component> callbackOwner;
    std::function<void()> callback;

    float elapsed = 0.f;
    bool begun = false;
    glm::vec4 from{}, to{};
};

/// The running tweens, in creation order.
class Tweens {
public:
    TweenState& add() { return *m_tweens.emplace_back(std::make_unique<TweenState>()); }
    void kill(const Object& target, Kill how);
    bool any(const Object& target) const;
    void update(float seconds, Scheduler& scheduler);

private:
    std::vector<std::unique_ptr<TweenState>> m_tweens;
};

}  // namespace engine
