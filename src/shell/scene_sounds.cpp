/*
 * Ties sounds to scenery, either to the events of an animation or to a timer that renews itself.
 * Both ask audible just before playing, so a piece that leaves the screen falls silent and is
 * heard again on its return.
 */
#include "shell/scene_sounds.h"

#include "engine/animation.h"
#include "engine/fields.h"
#include "shell/audio.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

bool audible(const Component& source) { return Ctools::inWorld(source.node().position()); }

// Books one sound and then itself again, with period in place of wait: 2 and 10 play at 2, 12 and
// 22 s. A turn that stays silent still renews the timer.
void repeatSound(Component& source, const SoundClip& clip, float wait, float period) {
    source.after(wait, [&source, clip, period] {
        if (clip && audible(source)) audionlogic::m_instance->PlaySound(clip);
        repeatSound(source, clip, period, period);
    });
}

}  // namespace

void actionEndPlaySound::fields(Fields& field) {
    field("skeletonAnimation", skeletonAnimation);
    field("idleName", idleName);
    field("s_soundName", s_soundName);
}

void actionEndPlaySound::start() {
    if (!skeletonAnimation) return;
    skeletonAnimation->setAnimationName(idleName);
    skeletonAnimation->onEvent.connect(this, [this](const std::string& /*clip*/, const std::string& /*event*/) {
        if (s_soundName != "null" && audible(*this)) audionlogic::m_instance->PlaySceneSound(s_soundName);
    });
}

void autoPlaySound::fields(Fields& field) {
    field("m_clip", m_clip);
    field("m_delayTime", m_delayTime);
}

void autoPlaySound::start() { repeatSound(*this, m_clip, m_delayTime, m_delayTime); }

void autoPlaySoundStartTime::fields(Fields& field) {
    field("m_clip", m_clip);
    field("m_delayTime", m_delayTime);
    field("m_offsetTime", m_offsetTime);
}

void autoPlaySoundStartTime::start() { repeatSound(*this, m_clip, m_delayTime, m_offsetTime); }

}  // namespace tamsel
