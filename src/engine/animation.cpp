/*
 * Advances clips over time and reports the events they pass. Each animate call feeds advance,
 * which moves the single track on and calls report; Skeleton adds end signals and a queue, while
 * FrameAnimator takes looping from the clip. Signal handlers may start another clip in the middle
 * of this, so the track's run number is compared afterwards to leave such a new clip alone.
 */
#include "engine/animation.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/rig.h"
#include "engine/runtime.h"
#include "engine/timers.h"

namespace engine {
namespace {

constexpr float kLongestAdvance = 1.f;  ///< Seconds in one tick, whatever the time scales are.
constexpr int kMostHandlerRestarts = 8;

}  // namespace

bool Puppet::hasClip(std::string_view clip) const { return m_rig && m_rig->clips.contains(clip); }

const std::string& Puppet::clipName() const {
    static const std::string kNone;
    return m_track.clip ? m_track.clip->name : kNone;
}

const Clip* Puppet::findClip(std::string_view name) const {
    if (hasClip(name)) return &m_rig->clips.find(name)->second;
    logWarning(fmt::format("{}: the rig {} has no clip \"{}\"", node().path(), m_rig ? m_rig->path : "(none)", name));
    return nullptr;
}

void Puppet::fields(Fields& field) {
    Renderer::fields(field);
    // Must be read before the clip, whose name is checked against this rig.
    field("rig", m_rig);
    field("timeScale", timeScale);
    if (const std::optional<Value> clip = field.take("clip"); clip && !clip->isNull()) {
        m_firstClip = clip->text();
        if (!m_firstClip.empty() && !hasClip(m_firstClip))
            clip->fail(fmt::format("the rig has no clip \"{}\"", m_firstClip));
    }
}

void Puppet::draw(Canvas& canvas) const {
    if (m_rig) drawRig(*m_rig, m_track.clip, m_track.time, canvas);
}

void Puppet::begin(const Clip* clip, bool loop) {
    // Carried over because the reset would return it to zero, and a clip started by a handler
    // could then pass unnoticed.
    const unsigned run = m_track.run + 1;
    m_track = Track();
    m_track.clip = clip;
    m_track.loop = loop;
    m_track.run = run;
}

bool Puppet::advance(float seconds) {
    seconds = std::min(seconds * timeScale, kLongestAdvance);
    if (!m_track.clip || seconds <= 0.f) return false;
    // Counts on after the clip has finished, since a queued delay is measured from the start of
    // the clip.
    m_track.elapsed += seconds;
    if (m_track.finished) return false;

    const Clip& clip = *m_track.clip;
    const unsigned run = m_track.run;
    // A looping clip of 0.5 seconds at 0.45 that gains 0.2 first reports the events up to its end,
    // wraps to 0.15 and then reports those from the start up to 0.15.
    for (m_track.time += seconds;; m_track.nextEvent = 0) {
        const float reached = m_track.time + kTimeSlack;
        while (m_track.nextEvent < clip.events.size() && clip.events[m_track.nextEvent].seconds <= reached) {
            report(clip, m_track.nextEvent++);
            if (m_track.run != run) return false;
        }
        if (reached < clip.length) return false;
        if (!m_track.loop) break;
        // The slack can end a lap slightly early, which would make the difference negative.
        m_track.time = std::max(m_track.time - clip.length, 0.f);
    }
    m_track.time = clip.length;
    m_track.finished = true;
    return true;
}

void Skeleton::replace(const Clip* clip, bool looping) {
    // The old clip's end is told first, so the clip asked for wins over any that a handler starts.
    for (int round = 0; m_track.clip && !m_track.finished && round < kMostHandlerRestarts; ++round) {
        m_track.finished = true;
        onEnd.emit(m_track.clip->name);
    }
    begin(clip, looping);
}

void Skeleton::play(std::string_view clip, bool looping) {
    const Clip* found = findClip(clip);
    if (!found) return;
    replace(found, looping);
    // Cleared last, so that clips queued by the end handlers are dropped too.
    m_queue.clear();
}

void Skeleton::queue(std::string_view clip, bool looping, float delay) {
    if (!m_track.clip) return play(clip, looping);
    if (const Clip* found = findClip(clip)) m_queue.push_back({found, looping, delay});
}

void Skeleton::playThenLoop(std::string_view first, std::string_view second) {
    play(first, false);
    queue(second, true);
}

void Skeleton::clear() {
    replace(nullptr, false);
    m_queue.clear();
}

void Skeleton::setAnimationName(std::string_view clip) {
    if (clip == m_lastNameSet) return;
    // Kept even for an unknown clip, so setting the same name every frame warns once.
    m_lastNameSet = clip;
    if (clip.empty())
        clear();
    else
        play(clip, loop);
}

void Skeleton::fields(Fields& field) {
    Puppet::fields(field);
    field("loop", loop);
}

void Skeleton::wake() {
    if (m_track.clip) return;
    m_queue.clear();
    m_lastNameSet.clear();
    setAnimationName(m_firstClip);
}

void Skeleton::animate(float seconds) {
    const unsigned run = m_track.run;
    const float before = m_track.time;
    if (advance(seconds)) onEnd.emit(m_track.clip->name);
    if (m_track.run != run || m_queue.empty() || seconds * timeScale <= 0.f) return;

    const Queued next = m_queue.front();
    // Time moves only forward within a lap, so a value not above the old one means that the loop
    // has wrapped.
    const bool atEnd = m_track.finished || m_track.time <= before;
    if (next.delay > 0.f ? m_track.elapsed + kTimeSlack < next.delay : !atEnd) return;
    // Taken out before replace, whose end handlers may change the queue.
    m_queue.erase(m_queue.begin());
    replace(next.clip, next.loop);
}

void Skeleton::report(const Clip& clip, std::size_t event) { onEvent.emit(clip.name, clip.events[event].text); }

void FrameAnimator::play(std::string_view clip) {
    if (isPlaying(clip)) return;
    if (const Clip* found = findClip(clip)) begin(found, found->loop);
}

void FrameAnimator::wake() {
    if (!m_track.clip && !m_firstClip.empty()) play(m_firstClip);
}

void FrameAnimator::report(const Clip& clip, std::size_t event) {
    const Clip::Event& passed = clip.events[event];
    // Turns the event's seconds back into a whole frame number, rounding so that float error
    // cannot lose a frame.
    onEvent.emit({clip.name, static_cast<int>(std::lround(passed.seconds * kTicksPerSecond)), passed.text});
}

}  // namespace engine
