#pragma once

#include <string>

#include "shell/vocabulary.h"

// Sounds that belong to a piece of scenery. Of two twins, only the one on screen is heard.

namespace tamsel {

/// Plays a named effect at every event of a looping animation.
class actionEndPlaySound final : public Component {
public:
    Ref<Skeleton> skeletonAnimation;
    std::string idleName = "idle";
    std::string s_soundName = "null";

    void fields(Fields& field) override;
    void start() override;
};

/// Plays a clip every `m_delayTime` seconds.
class autoPlaySound final : public Component {
public:
    SoundClip m_clip;
    float m_delayTime = 2.f;

    void fields(Fields& field) override;
    void start() override;
};

/// Plays a clip after `m_delayTime` seconds, and from then on every `m_offsetTime`.
class autoPlaySoundStartTime final : public Component {
public:
    SoundClip m_clip;
    float m_delayTime = 2.f;
    float m_offsetTime = 10.f;

    void fields(Fields& field) override;
    void start() override;
};

}  // namespace tamsel
