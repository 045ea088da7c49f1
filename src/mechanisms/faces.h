#pragma once

#include "shell/data.h"

namespace tamsel {

/// Shut eyes that open when the right pieces, on strips behind, have been dragged under both.
class SleepingEyes : public Component {
public:
    NodeRef m_childWwitchObj;  ///< Carries a switch that is off while a drag has shut the eyes.
    NodeRef m_linkObj;         ///< Its tag marks the eye pieces.
    bool m_playOnes = false;   ///< The first opening is final.
    bool showAction = false;   ///< They have opened.

    void fields(Fields& field) override;
    void start() override;

protected:
    bool openForGood() const { return showAction && m_playOnes; }
    bool isShut() const;
    /// They are open, and their own strip or that of one of those pieces is being dragged.
    bool disturbed(const NodeRef& otherPiece = {}) const;
    /// The first piece of `sample`'s tag that lies behind the test point.
    NodeRef pieceUnder(const Node& point, const Node& sample) const;
    /// Also remembers the last piece found.
    bool bothEyesFilled();
    void openLids();
    void shutLids();
    /// Gives the eye pieces last found their open or their closed look.
    void showPieces(bool open) const;
    void enableSwitch(bool enable) const;

    Ref<Skeleton> m_action;

private:
    NodeRef m_eyeL, m_eyeR, m_lastHitAction;
};

/// A face that wakes when its eyes and its mouth are in place.
class faceLogic final : public SleepingEyes {
public:
    NodeRef m_linkZui;  ///< Its tag marks the mouth piece.

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void wakeUp();
    void open();
    void enableSpeaker(bool enable) const;

    NodeRef m_zui;
};

/// A pair of eyes that frees a switch when it opens.
class eyeLogic final : public SleepingEyes {
public:
    void start() override;
    void step() override;

private:
    void wakeUp();
    void open();
    void drawBackdrop(float height) const;

    NodeRef m_scaleBack, m_zuiObj;
};

/// An eye that keeps looking at the heroine.
class eyeAction final : public Component {
public:
    bool showAction = false;  ///< Its owner's puppet runs while she walks.

    void getAngle();

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    Ref<Skeleton> skeletonAnimation;
};

}  // namespace tamsel
