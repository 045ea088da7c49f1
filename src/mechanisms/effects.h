#pragma once

#include "shell/data.h"

namespace tamsel {

/// Blinks its object for a moment, then switches it off.
class hideAction final : public Component {
public:
    void start() override;
    void step() override;

private:
    NodeRef graphicsRoot;
    int m_index = 0;
};

/// Removes its object some seconds after it starts.
class AutoDestroyParticle final : public Component {
public:
    float maxLifeTime = 0.3f;

    void fields(Fields& field) override;
    void start() override { node().destroyAfter(maxLifeTime); }
};

/// What the turning wheels have in common.
class Spinner : public Component {
public:
    Vec3 direction{};     ///< Degrees a second.
    Vec3 initRotation{};  ///< The angles reached.

    void fields(Fields& field) override;
    void wake() override;

protected:
    void turn(float sense);
};

/// Turns steadily.
class AutoRotate final : public Spinner {
public:
    void step() override { turn(1.f); }
};

/// Turns while a scripted action runs.
class AutoRotateAction final : public Spinner {
public:
    void step() override;
};

/// Turns with the heroine's walk.
class AutoRotateFollowHero final : public Spinner {
public:
    void step() override;
};

/// Sets the gear "chilun0" under `machine` turning at that many degrees a second, and "chilun1" against it.
void turnGears(const Node& machine, float speed);

/// A speech bubble that grows, stays, shrinks and stays away, without end.
class bubbleItem final : public Component {
public:
    static constexpr float ACTION_TIME = 1.f, ACTION_DELAY_TIME = 5.f;

    void start() override;

private:
    void pulse(float delay);
};

/// Marks a part of a machine.
class jg final : public Component {
public:
    NodeRef m_curLinkSwitch;

    void fields(Fields& field) override;
};

/// Marks something that can be used.
class interactive final : public Component {};

}  // namespace tamsel
