#pragma once

#include <cstdint>

#include "engine/assets.h"
#include "engine/component.h"

namespace engine {

/// Makes sound. The platform implements it. A voice plays one clip at a time.
class AudioDevice {
public:
    struct Playback {
        SoundClip clip;
        float volume;
        bool loop, stream;
    };

    virtual ~AudioDevice() = default;
    virtual void play(std::uint64_t voice, const Playback& playback) = 0;
    virtual void stop(std::uint64_t voice) = 0;
};

/// Plays one clip at a time. It keeps time in ticks, so logic runs the same with and without an audio device.
class SoundSource final : public Component {
public:
    SoundClip clip;
    float volume = 1.f;
    bool loop = false;    ///< Read by `play`, like the volume.
    bool stream = false;  ///< Decode while playing. For the one source that plays long music.

    /// Starts the clip from its beginning. Without a clip it only stops.
    void play();
    /// Rewinds, and keeps the clip.
    void stop();
    /// Starts a playing clip over.
    void rewind();
    bool isPlaying() const;

    void fields(Fields& field) override;
    void wake() override { m_endTick = 0; }
    void destroyed() override { stop(); }

private:
    std::uint64_t m_endTick = 0;
};

}  // namespace engine
