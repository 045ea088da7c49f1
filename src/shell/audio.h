#pragma once

#include <string_view>
#include <vector>

#include "shell/vocabulary.h"

namespace tamsel {

/// The sound manager: the music, a pool for effects, and a source of its own for each sound that runs on.
/// A number is an index into `Utils::m_musicClip`. Nothing starts while its switch is off.
class audionlogic final : public Component {
public:
    static inline Ref<audionlogic> m_instance;

    Ref<SoundSource> m_audio_music;
    std::vector<Ref<SoundSource>> m_audio_sound;
    Ref<SoundSource> m_audio_sound_walk, m_audio_water, m_audio_tamselMove, m_audio_chilun;
    Ref<SoundSource> m_audio_smallgame;  ///< Ambience.
    Ref<SoundSource> m_audio_npcSound;   ///< The characters play their songs on it themselves.

    void PlayMusic(int id);
    /// The current sub-scene's.
    void PlaySceneMusic();
    /// "music/<id>"; -1 keeps what plays.
    void PlaySceneMusic(int id);
    void PlaySceneMusic(std::string_view name);
    void StopMusic();
    /// Starts the music last set, unless it is playing.
    void reSetMusic();

    /// An effect is dropped when the whole pool is busy.
    void PlaySound(int id);
    void PlaySound(const SoundClip& clipsound);
    /// "sceneSoundEff/<name>".
    void PlaySceneSound(std::string_view name);
    void PlaySoundKeyPress();
    /// The wait runs on this object, so it outlives the caller.
    void delaySound(int id, float time);
    void StopSound();

    // These never restart or replace what their source is playing.
    void PlaySound_walk(int id);
    void StopSound_walk();
    void PlaySound_water(int id);
    void StopSound_water();
    void PlaySound_tamselMove(int id);
    void StopSound_tamselMove();
    void PlaySound_chilun(const SoundClip& clipsound);
    void StopSound_chilun();
    /// "music/<name>".
    void PlaySound_smallgame(std::string_view name);
    void StopSound_smallgame();

    void fields(Fields& field) override;
    void wake() override;

private:
    void setMusic(SoundClip clip);
};

}  // namespace tamsel
