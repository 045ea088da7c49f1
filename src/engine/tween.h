#pragma once

#include <functional>

#include "engine/node.h"

namespace engine {

class Renderer;
struct TweenState;

enum class Ease { outQuad, linear, inQuad, inBack, outBack, outCirc };

float eased(Ease ease, float progress);

/// The settings of a tween just made. Chain them at once; do not keep it.
class Tween {
public:
    static constexpr int kForever = -1;

    explicit Tween(TweenState& state) : m_state(&state) {}

    /// The start value is read when the delay ends.
    Tween delay(float seconds) const;
    Tween ease(Ease ease) const;
    /// Plays `legs` times in all, every second one backwards.
    Tween yoyo(int legs = kForever) const;
    /// Runs after the end value is written, unless the target or `owner` is gone by then.
    Tween then(Component* owner, std::function<void()> action) const;
    template <class T>
    Tween then(T* owner, void (T::*method)()) const {
        return then(owner, [owner, method] { (owner->*method)(); });
    }

private:
    TweenState* m_state;
};

/// Starts tweens of one node: `tween(door).moveY(2.f, 0.5f).ease(Ease::linear).then(this, &Door::opened)`.
/// Tweens never replace one another, go on while the node is inactive and end with it.
class TweenMaker {
public:
    explicit TweenMaker(Node& target) : m_target(&target) {}

    Tween move(Vec3 to, float seconds) const;
    Tween moveX(float to, float seconds) const;
    Tween moveY(float to, float seconds) const;
    Tween moveLocal(Vec3 to, float seconds) const;
    Tween moveLocalX(float to, float seconds) const;
    Tween moveLocalY(float to, float seconds) const;
    Tween scale(Vec3 to, float seconds) const;
    Tween scaleX(float to, float seconds) const;
    Tween scaleY(float to, float seconds) const;
    /// Each angle takes the shorter way round.
    Tween rotateTo(Vec3 degrees, float seconds) const;
    Tween rotateLocalTo(Vec3 degrees, float seconds) const;
    /// Adds to the local angles, whole turns included.
    Tween rotateBy(Vec3 degrees, float seconds) const;

private:
    Node* m_target;
};

inline TweenMaker tween(Node& target) { return TweenMaker(target); }

Tween tweenColor(Renderer& target, Color to, float seconds);
Tween tweenAlpha(Renderer& target, float to, float seconds);
/// Calls `apply` with each value on the way, for as long as `target` lives.
Tween tweenValue(Component& target, float from, float to, float seconds, std::function<void(float)> apply);

enum class Kill { inPlace, completing };

/// Ends the tweens of one node or one component. Completing them writes their end values and runs their callbacks.
void killTweens(const Object& target, Kill how = Kill::inPlace);
bool isTweening(const Object& target);

}  // namespace engine
