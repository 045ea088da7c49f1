/*
 * Plays the game's sounds through SDL_mixer. A streamed clip takes the single music slot, and any
 * other clip is loaded whole and mixed on one of a fixed set of channels. The caller's voice
 * number is kept beside the slot or channel that took the sound, which is how a later stop finds
 * it. A clip that cannot be played is logged and skipped.
 */
#include "platform/speakers.h"

#include <SDL_mixer.h>
#include <fmt/core.h>

#include <array>
#include <map>

#include "engine/log.h"
#include "platform/sdl.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;

class Speakers final : public engine::AudioDevice {
public:
    Speakers() { Mix_AllocateChannels(kChannels); }
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

    ~Speakers() override {
        // Music and chunks are freed by hand here because SDL_mixer must still be open when they
        // go. Left to the members' own destruction they would outlive Mix_CloseAudio.
        m_music.reset();
        m_chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(std::uint64_t voice, const Playback& playback) override {
        const int volume = static_cast<int>(playback.volume * MIX_MAX_VOLUME);
        const bool started = playback.stream ? stream(voice, playback, volume) : mix(voice, playback, volume);
        if (!started) engine::logWarning(fmt::format("cannot play {}: {}", playback.clip->path, SDL_GetError()));
    }

    void stop(std::uint64_t voice) override {
        if (voice == m_musicVoice) m_music.reset();
        for (std::size_t channel = 0; channel < m_channels.size(); ++channel)
            if (m_channels[channel].voice == voice) {
                Mix_HaltChannel(static_cast<int>(channel));
                m_channels[channel] = {};
            }
    }

private:
    struct Channel {
        std::uint64_t voice = 0;
        engine::SoundClip clip;  ///< Keeps its chunk alive.
    };
    struct Chunk {
        std::weak_ptr<const engine::Sound> clip;
        Owned<Mix_Chunk, Mix_FreeChunk> samples;
    };

    bool stream(std::uint64_t voice, const Playback& playback, int volume) {
        m_musicVoice = voice;
        m_music.reset(Mix_LoadMUS(playback.clip->file.c_str()));
        Mix_VolumeMusic(volume);
        return m_music && Mix_PlayMusic(m_music.get(), playback.loop ? -1 : 1) == 0;
    }

    bool mix(std::uint64_t voice, const Playback& playback, int volume) {
        // Entries are keyed by a clip's address, so those of dead clips go before the lookup.
        // Otherwise a new clip at a reused address would play the old samples.
        std::erase_if(m_chunks, [](const auto& entry) { return entry.second.clip.expired(); });
        Chunk& chunk = m_chunks[playback.clip.get()];
        chunk.clip = playback.clip;
        if (!chunk.samples) chunk.samples.reset(Mix_LoadWAV(playback.clip->file.c_str()));
        // Gives -1 when every channel is busy, and the new sound is then dropped rather than
        // cutting off another.
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk.samples || channel < 0) return false;
        m_channels[static_cast<std::size_t>(channel)] = {voice, playback.clip};
        Mix_Volume(channel, volume);
        // Here the last argument counts repeats, so 0 plays once, while Mix_PlayMusic above takes
        // 1 for a single play.
        return Mix_PlayChannel(channel, chunk.samples.get(), playback.loop ? -1 : 0) >= 0;
    }

    std::array<Channel, kChannels> m_channels;
    std::map<const engine::Sound*, Chunk> m_chunks;
    Owned<Mix_Music, Mix_FreeMusic> m_music;
    std::uint64_t m_musicVoice = 0;
};

}  // namespace

std::unique_ptr<engine::AudioDevice> openSpeakers() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0)
        return std::make_unique<Speakers>();
    engine::logWarning(fmt::format("there is no sound: {}", SDL_GetError()));
    return nullptr;
}

}  // namespace platform
