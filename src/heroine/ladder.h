#pragma once

#include "heroine/tip_offer.h"

namespace tamsel {

/// A ladder between two floors. It offers a climb when the heroine's probes find it.
class ladder final : public Component {
public:
    /// `tiptype` is `climbLadderUp` or `climbLadderDown`.
    void showLadderSwitch(TipType tiptype);

    void start() override;
    void step() override;

    bool m_uncovered = false;  ///< A manhole's lid has been lifted off it, so it is not hidden at its start.

private:
    bool heroineNear() const;
    bool leadsUpToFloor() const;
    bool flankedByStripInFront() const;
    bool shaftBlocked() const;
    void placeTip(TipType type);

    TipOffer m_tip;
    bool showTip = false;
};

/// A telescopic ladder, which a switch extends or retracts by one segment.
class moveLadder final : public Component {
public:
    int m_ladderCount = 0;
    bool m_actionState = false;  ///< Its segments are moving.

    /// `m_dir` is `up` or `down`. It holds the input lock while it moves.
    void changeState(float moveYspeed, float tarDistance, WalkDir m_dir);

    void fields(Fields& field) override;

private:
    void actionEnd();

    int m_id = 0;  ///< The highest extended segment.
    float m_tarDistance = 0.f;
};

}  // namespace tamsel
