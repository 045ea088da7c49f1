/*
 * Plays music and effects through separate sound sources: a pool for general effects and single
 * sources for the rest. Numbered clips come from the list in Utils, named ones are loaded from a
 * folder. New music replaces what is running, whereas an effect needs an idle source and is
 * dropped without one. The sound and music switches in Utils are read when a clip is about to
 * start, so turning one off does not silence what already plays.
 */
#include "shell/audio.h"

#include <fmt/core.h>

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/sound.h"
#include "shell/current_level.h"
#include "shell/texts.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr int kKeyPressSound = 19;
constexpr int kKeepMusic = -1;
constexpr float kMusicVolume = 0.5f, kFootstepVolume = 0.5f, kDragVolume = 0.7f;

bool soundOn() { return Utils::m_instance->m_soundEnabled; }

const SoundClip& numbered(int id) { return Utils::m_instance->m_musicClip.at(id); }

SoundClip named(std::string_view folder, std::string_view name) {
    const std::string path = fmt::format("{}/{}", folder, name);
    SoundClip clip = Utils::m_instance->loadObject(path);
    // The empty clip is still returned, and it is up to the caller to test it.
    if (!clip) engine::logWarning(fmt::format("the sound \"{}\" is missing", path));
    return clip;
}

/// Returns whether the source was free.
bool playIfIdle(SoundSource& source, const SoundClip& clip) {
    if (source.isPlaying()) return false;
    // With the sound off an idle source still counts as free, so a search through the pool ends
    // there.
    if (soundOn()) {
        source.clip = clip;
        source.play();
    }
    return true;
}

void stopIfPlaying(const Ref<SoundSource>& source) {
    if (source && source->isPlaying()) source->stop();
}

}  // namespace

void audionlogic::fields(Fields& field) {
    field("m_audio_music", m_audio_music);
    field("m_audio_sound", m_audio_sound);
    field("m_audio_sound_walk", m_audio_sound_walk);
    field("m_audio_water", m_audio_water);
    field("m_audio_tamselMove", m_audio_tamselMove);
    field("m_audio_chilun", m_audio_chilun);
    field("m_audio_smallgame", m_audio_smallgame);
    field("m_audio_npcSound", m_audio_npcSound);
}

void audionlogic::wake() {
    // Other code reaches the sources through this pointer, so it must not play anything before
    // wake() has run.
    m_instance = this;
    node().surviveSceneChanges();
    m_audio_music->volume = kMusicVolume;
    m_audio_sound_walk->volume = kFootstepVolume;
    m_audio_tamselMove->volume = kDragVolume;
}

void audionlogic::setMusic(SoundClip clip) {
    // Has to come first, as reSetMusic() does nothing while the source is playing.
    StopMusic();
    // The clip is set even when music is switched off, so a later reSetMusic() can start it.
    m_audio_music->clip = std::move(clip);
    reSetMusic();
}

void audionlogic::PlayMusic(int id) { setMusic(numbered(id)); }

void audionlogic::PlaySceneMusic() {
    PlaySceneMusic(cText::m_instance->m_musicListData.at(currentLevel()).m_list.at(currentSubScene()));
}

void audionlogic::PlaySceneMusic(int id) {
    // -1 leaves the present music running. Other ids become a file name, 12 loading "music/12",
    // and are not positions in the numbered list that PlayMusic() uses.
    if (id != kKeepMusic) PlaySceneMusic(std::to_string(id));
}

void audionlogic::PlaySceneMusic(std::string_view name) { setMusic(named("music", name)); }

void audionlogic::StopMusic() { stopIfPlaying(m_audio_music); }

void audionlogic::reSetMusic() {
    if (!m_audio_music->isPlaying() && Utils::m_instance->m_musicEnabled) m_audio_music->play();
}

void audionlogic::PlaySound(int id) { PlaySound(numbered(id)); }

void audionlogic::PlaySound(const SoundClip& clipsound) {
    // The first idle source takes the clip; when all are busy the sound is dropped and none is cut
    // off.
    for (const Ref<SoundSource>& source : m_audio_sound)
        if (playIfIdle(*source, clipsound)) return;
}

void audionlogic::PlaySceneSound(std::string_view name) {
    // A missing file has already been logged by named(); the test keeps an empty clip from
    // reaching a source.
    if (const SoundClip clip = named("sceneSoundEff", name)) PlaySound(clip);
}

void audionlogic::PlaySoundKeyPress() { PlaySound(kKeyPressSound); }

void audionlogic::delaySound(int id, float time) {
    // The sound switch and the free source are looked up when the delay ends, not when it begins.
    after(time, [this, id] { PlaySound(id); });
}

void audionlogic::StopSound() {
    for (const Ref<SoundSource>& source : m_audio_sound) stopIfPlaying(source);
}

void audionlogic::PlaySound_walk(int id) { playIfIdle(*m_audio_sound_walk, numbered(id)); }

void audionlogic::StopSound_walk() { stopIfPlaying(m_audio_sound_walk); }

void audionlogic::PlaySound_water(int id) { playIfIdle(*m_audio_water, numbered(id)); }

void audionlogic::StopSound_water() { stopIfPlaying(m_audio_water); }

// May be called on every drag message: a clip that is still playing is not restarted.
void audionlogic::PlaySound_tamselMove(int id) { playIfIdle(*m_audio_tamselMove, numbered(id)); }

void audionlogic::StopSound_tamselMove() { stopIfPlaying(m_audio_tamselMove); }

void audionlogic::PlaySound_chilun(const SoundClip& clipsound) { playIfIdle(*m_audio_chilun, clipsound); }

void audionlogic::StopSound_chilun() { stopIfPlaying(m_audio_chilun); }

// Although the clip comes from the music folder, it obeys the sound switch and not the music
// switch. To change loops, call StopSound_smallgame() first.
void audionlogic::PlaySound_smallgame(std::string_view name) { playIfIdle(*m_audio_smallgame, named("music", name)); }

void audionlogic::StopSound_smallgame() { stopIfPlaying(m_audio_smallgame); }

}  // namespace tamsel
