/*
 * Keeps a sound's state as the tick at which it ends, with 0 for stopped, and passes starts and
 * stops on to the audio device if there is one. The component's serial is its voice.
 */
#include "engine/sound.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/fields.h"
#include "engine/world.h"

namespace engine {

void SoundSource::play() {
    stop();
    if (!clip) return;
    // A loop never reaches its end tick, and a part of a tick counts as a whole one.
    m_endTick = loop ? std::numeric_limits<std::uint64_t>::max()
                     : tickCount() + static_cast<std::uint64_t>(std::ceil(clip->seconds * kTicksPerSecond));
    if (AudioDevice* device = World::current().audio()) device->play(serial(), {clip, volume, loop, stream});
}

void SoundSource::stop() {
    if (std::exchange(m_endTick, 0) == 0) return;
    if (AudioDevice* device = World::current().audio()) device->stop(serial());
}

void SoundSource::rewind() {
    if (isPlaying()) play();
}

bool SoundSource::isPlaying() const { return tickCount() < m_endTick; }

void SoundSource::fields(Fields& field) {
    field("clip", clip);
    field("volume", volume);
    field("loop", loop);
    field("stream", stream);
}

}  // namespace engine
