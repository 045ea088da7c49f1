/*
 * Moves properties from a start to a goal over game time. The makers at the end add a TweenState
 * to the world's Tweens, with functions that read and write the property as a vec4, and return a
 * Tween whose methods adjust that state. Tweens::update then advances each state through advance,
 * begin and finish. An empty or doomed target marks a tween as over, and only update erases it,
 * after which its Tween must not be used.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/renderer.h"
#include "engine/timers.h"
#include "engine/world.h"

namespace engine {
namespace {

using glm::vec4;
using Aim = TweenState::Aim;

bool over(const TweenState& tween) { return !tween.target || tween.target->doomed(); }

void begin(TweenState& tween) {
    // The start is read once, when the delay has passed rather than at creation, so a tween can
    // follow on from what moved the property before.
    if (std::exchange(tween.begun, true)) return;
    tween.from = tween.get();
    tween.to = tween.aim == Aim::relative ? tween.from + tween.goal : tween.goal;
    // Shifts the start by whole turns, so the goal is reached as written. From 350 to 10 the turn
    // is -340, so the start becomes -10 and the way is 20 degrees.
    if (tween.aim != Aim::shorterTurn) return;
    // A half turn is as short either way, and goes the way it was written.
    for (int axis = 0; axis < 3; ++axis)
        if (const float turn = tween.to[axis] - tween.from[axis]; std::abs(turn) > 180.f)
            tween.from[axis] += 360.f * std::round(turn / 360.f);
}

void finish(TweenState& tween) {
    // A tween that ends in its first step, or is completed by kill, still needs its start and end
    // values.
    begin(tween);
    // Emptied before the callback, which then finds this tween no longer running. It also stays
    // over if the setter or the callback throws.
    tween.target = {};
    // An even number of legs ends back at the start.
    tween.set(tween.legs % 2 == 0 ? tween.from : tween.to);
    if (tween.callbackOwner && !tween.callbackOwner->doomed() && tween.callback) tween.callback();
}

void advance(TweenState& tween, float seconds) {
    tween.elapsed += seconds;
    const float time = tween.elapsed - tween.delay;
    if (time < -kTimeSlack) return;
    const bool endless = tween.legs == Tween::kForever;
    // A duration of zero finishes even an endless tween, and so never reaches the division below.
    if (tween.duration <= 0.f || (!endless && time + kTimeSlack >= tween.duration * static_cast<float>(tween.legs)))
        return finish(tween);

    begin(tween);
    // Drops a full round trip, which leaves the phase as it is and keeps the sum small enough for
    // float to stay exact.
    if (time >= 2.f * tween.duration && endless) tween.elapsed -= 2.f * tween.duration;
    // The phase runs from 0 to 2, out and back. With a duration of 1 and a time of 1.25, the
    // progress is 0.75 on the way back.
    const float phase = std::fmod(std::max(time, 0.f) / tween.duration, 2.f);
    tween.set(tween.from + (tween.to - tween.from) * eased(tween.ease, phase <= 1.f ? phase : 2.f - phase));
}

// The target decides how long the tween lives and what kill matches; the node gives the path for
// error reports. Killing by node therefore leaves a renderer's color tween running.
TweenState& newTween(Object& target, Node& node, vec4 goal, float seconds) {
    TweenState& tween = World::current().tweens().add();
    tween.target = target;
    tween.node = node;
    tween.goal = goal;
    tween.duration = seconds;
    return tween;
}

/// A vector of a node that can be read and written.
struct Property {
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);
};
constexpr Property kPosition{&Node::position, &Node::setPosition};
constexpr Property kLocalPosition{&Node::localPosition, &Node::setLocalPosition};
constexpr Property kScale{&Node::localScale, &Node::setLocalScale};
constexpr Property kRotation{&Node::rotation, &Node::setRotation};
constexpr Property kLocalRotation{&Node::localRotation, &Node::setLocalRotation};

Tween whole(Node* node, Property property, Vec3 goal, float seconds, Aim aim = Aim::absolute) {
    TweenState& tween = newTween(*node, *node, {goal, 0.f}, seconds);
    tween.aim = aim;
    // Holds a bare pointer, so update and kill check that the target is alive before they use it.
    tween.get = [=] { return vec4((node->*property.get)(), 0.f); };
    tween.set = [=](vec4 value) { (node->*property.set)(value); };
    return Tween(tween);
}

Tween oneAxis(Node* node, Property property, int axis, float goal, float seconds) {
    TweenState& tween = newTween(*node, *node, vec4(goal), seconds);
    tween.get = [=] { return vec4((node->*property.get)()[axis]); };
    tween.set = [=](vec4 value) {
        // Reads the vector afresh and changes one axis, so tweens of x and y can run side by side.
        Vec3 all = (node->*property.get)();
        all[axis] = value.x;
        (node->*property.set)(all);
    };
    return Tween(tween);
}

}  // namespace

float eased(Ease ease, float progress) {
    constexpr float kOvershoot = 1.70158f;
    const float t = progress, rest = 1.f - progress;
    switch (ease) {
        case Ease::outQuad: return 1.f - rest * rest;
        case Ease::linear: return t;
        case Ease::inQuad: return t * t;
        // Dips below 0 first: at 0.5 it is about -0.088. outBack mirrors this and passes 1 before
        // it settles.
        case Ease::inBack: return t * t * ((kOvershoot + 1.f) * t - kOvershoot);
        case Ease::outBack: return 1.f - eased(Ease::inBack, rest);
        case Ease::outCirc: return std::sqrt(1.f - rest * rest);
    }
    return t;
}

void Tweens::update(float seconds, Scheduler& scheduler) {
    // By index, because callbacks add tweens. Those wait for the next tick.
    for (std::size_t index = 0, count = m_tweens.size(); seconds > 0.f && index < count; ++index) {
        // The reference survives a callback that adds tweens, because the list holds pointers to
        // the states.
        TweenState& tween = *m_tweens[index];
        // If a step throws before finish has emptied the target, the tween stays and tries again
        // next tick.
        if (!over(tween)) scheduler.guarded(*tween.node, [&] { advance(tween, seconds); });
    }
    // Erased only here, so indices hold while callbacks run.
    std::erase_if(m_tweens, [](const auto& tween) { return over(*tween); });
}

void Tweens::kill(const Object& target, Kill how) {
    // The count is fixed first, so tweens added by a callback are spared.
    for (std::size_t index = 0, count = m_tweens.size(); index < count; ++index) {
        TweenState& tween = *m_tweens[index];
        if (over(tween) || tween.target.get() != &target) continue;
        // An endless tween has no final value, so it stops where it is.
        if (how == Kill::completing && tween.legs != Tween::kForever) finish(tween);
        tween.target = {};
    }
}

// A tween still in its delay counts too.
bool Tweens::any(const Object& target) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(),
                       [&](const auto& tween) { return !over(*tween) && tween->target.get() == &target; });
}

Tween Tween::delay(float seconds) const {
    m_state->delay = seconds;
    return *this;
}

Tween Tween::ease(Ease ease) const {
    m_state->ease = ease;
    return *this;
}

Tween Tween::yoyo(int legs) const {
    m_state->legs = legs;
    return *this;
}

// There is one callback, and a second call replaces it. It needs an owner that is still alive, and
// is not run by a kill that does not complete.
Tween Tween::then(Component* owner, std::function<void()> action) const {
    m_state->callbackOwner = owner;
    m_state->callback = std::move(action);
    return *this;
}

Tween TweenMaker::move(Vec3 to, float seconds) const { return whole(m_target, kPosition, to, seconds); }
Tween TweenMaker::moveX(float to, float seconds) const { return oneAxis(m_target, kPosition, 0, to, seconds); }
Tween TweenMaker::moveY(float to, float seconds) const { return oneAxis(m_target, kPosition, 1, to, seconds); }
Tween TweenMaker::moveLocal(Vec3 to, float seconds) const { return whole(m_target, kLocalPosition, to, seconds); }
Tween TweenMaker::moveLocalX(float to, float seconds) const {
    return oneAxis(m_target, kLocalPosition, 0, to, seconds);
}
Tween TweenMaker::moveLocalY(float to, float seconds) const {
    return oneAxis(m_target, kLocalPosition, 1, to, seconds);
}
Tween TweenMaker::scale(Vec3 to, float seconds) const { return whole(m_target, kScale, to, seconds); }
Tween TweenMaker::scaleX(float to, float seconds) const { return oneAxis(m_target, kScale, 0, to, seconds); }
Tween TweenMaker::scaleY(float to, float seconds) const { return oneAxis(m_target, kScale, 1, to, seconds); }
Tween TweenMaker::rotateTo(Vec3 degrees, float seconds) const {
    return whole(m_target, kRotation, degrees, seconds, Aim::shorterTurn);
}
Tween TweenMaker::rotateLocalTo(Vec3 degrees, float seconds) const {
    return whole(m_target, kLocalRotation, degrees, seconds, Aim::shorterTurn);
}
// Relative, so turns beyond 180 degrees are made in full.
Tween TweenMaker::rotateBy(Vec3 degrees, float seconds) const {
    return whole(m_target, kLocalRotation, degrees, seconds, Aim::relative);
}

Tween tweenColor(Renderer& target, Color to, float seconds) {
    // Writes alpha as well, so it competes with a tweenAlpha on the same renderer; the one created
    // later has the last word in each tick.
    TweenState& tween = newTween(target, target.node(), {to.r, to.g, to.b, to.a}, seconds);
    tween.get = [&color = target.color] { return vec4(color.r, color.g, color.b, color.a); };
    tween.set = [&color = target.color](vec4 value) { color = {value.r, value.g, value.b, value.a}; };
    return Tween(tween);
}

Tween tweenAlpha(Renderer& target, float to, float seconds) {
    TweenState& tween = newTween(target, target.node(), vec4(to), seconds);
    tween.get = [&alpha = target.color.a] { return vec4(alpha); };
    tween.set = [&alpha = target.color.a](vec4 value) { alpha = value.x; };
    return Tween(tween);
}

Tween tweenValue(Component& target, float from, float to, float seconds, std::function<void(float)> apply) {
    TweenState& tween = newTween(target, target.node(), vec4(to), seconds);
    // The start is given, not read, and `apply` is first called once the delay is over.
    tween.get = [from] { return vec4(from); };
    tween.set = [apply = std::move(apply)](vec4 value) { apply(value.x); };
    return Tween(tween);
}

void killTweens(const Object& target, Kill how) { World::current().tweens().kill(target, how); }
bool isTweening(const Object& target) { return World::current().tweens().any(target); }

}  // namespace engine
