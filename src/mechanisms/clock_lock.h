#pragma once

#include "shell/vocabulary.h"

namespace tamsel {

/// The clock whose minute hand follows the heroine. Two clockwise turns reveal the exit.
class bjlock final : public Component {
public:
    bool m_showTip = false;  ///< Its handle can be used.
    SoundClip m_chilunSound;
    Ref<Skeleton> m_skeletonAnimation;  ///< The clockwork. The creature sits at its child "pos".

    void OnHitEnter();

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void showRotateAction();
    void seatCreature();
    void getAngle();
    void runClockwork(float turned);
    void strikeTwelve();
    void publishHands() const;

    NodeRef m_munite, m_hour;
    int m_curIndex = 0;  ///< One more than the turns made.
    float m_lastAngle = 0.f;
    bool open = false;       ///< It is running.
    bool winaction = false;  ///< It is solved.
};

/// A second clock face, which shows the time of the first.
class lockLogic final : public Component {
public:
    void step() override;
};

}  // namespace tamsel
