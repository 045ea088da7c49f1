#pragma once

#include <string>
#include <string_view>

#include "engine/renderer.h"
#include "engine/signal.h"

namespace engine {

struct Clip;

/// A renderer that poses a rig by one clip at a time. An unknown clip is logged as a warning and ignored.
class Puppet : public Renderer {
public:
    float timeScale = 1.f;

    const RigRef& rig() const { return m_rig; }
    bool hasClip(std::string_view clip) const;
    /// The clip on the track, also when it has finished; empty when there is none.
    const std::string& clipName() const;
    /// That clip is on the track and has not finished.
    bool isPlaying(std::string_view clip) const { return !m_track.finished && clipName() == clip; }

    void fields(Fields& field) override;
    void draw(Canvas& canvas) const override;
    virtual void animate(float seconds) = 0;

protected:
    /// What is playing. A clone starts with an empty track.
    struct Track {
        Track() = default;
        Track(const Track& /*original*/) {}
        Track& operator=(const Track&) = default;
        ~Track() = default;

        const Clip* clip = nullptr;
        float time = 0.f;     ///< Within the current loop.
        float elapsed = 0.f;  ///< Since the clip started.
        std::size_t nextEvent = 0;
        bool loop = false, finished = false;
        unsigned run = 0;  ///< Counts the clips started, to notice a handler starting one.
    };

    const Clip* findClip(std::string_view name) const;
    void begin(const Clip* clip, bool loop);
    /// Moves the track on and reports the events passed. Returns whether a clip played once has just finished.
    bool advance(float seconds);
    virtual void report(const Clip& clip, std::size_t event) = 0;

    RigRef m_rig;
    std::string m_firstClip;
    Track m_track;
};

/// Skeletal animation on one track, with a queue.
class Skeleton final : public Puppet {
public:
    bool loop = true;  ///< Used by `setAnimationName` and for the clip named in content.

    Signal<const std::string& /*clip*/, const std::string& /*event*/> onEvent;
    /// Once for each clip: when one played once reaches its end, or when it is replaced or cleared first.
    Signal<const std::string& /*clip*/> onEnd;

    /// Always restarts, and drops the queue.
    void play(std::string_view clip, bool looping);
    /// Follows the clip before at its end (a looping one: the end of its loop), or `delay` seconds after its start.
    void queue(std::string_view clip, bool looping, float delay = 0.f);
    /// Plays `first` once, then loops `second`.
    void playThenLoop(std::string_view first, std::string_view second);
    void clear();

    /// The clip now playing.
    const std::string& animationName() const { return clipName(); }
    /// Does nothing when `clip` is the last name set this way; `play` does not change that name. Empty clears.
    void setAnimationName(std::string_view clip);

    void fields(Fields& field) override;
    void wake() override;
    void animate(float seconds) override;

private:
    struct Queued {
        const Clip* clip;
        bool loop;
        float delay;
    };
    void replace(const Clip* clip, bool looping);
    void report(const Clip& clip, std::size_t event) override;

    std::vector<Queued> m_queue;
    std::string m_lastNameSet;
};

/// Frame clips, drawn from a rig at one frame a tick. Whether a clip loops is part of the clip.
class FrameAnimator final : public Puppet {
public:
    struct Event {
        std::string clip;
        int frame;
        std::string text;
    };
    Signal<const Event&> onEvent;

    /// Playing the running clip does nothing; playing a finished one restarts it.
    void play(std::string_view clip);

    void wake() override;
    void animate(float seconds) override { advance(seconds); }

private:
    void report(const Clip& clip, std::size_t event) override;
};

}  // namespace engine
