#pragma once

#include "shell/enums.h"
#include "shell/vocabulary.h"

namespace tamsel {

/// The tappable icon over something usable. Owners keep theirs through a `TipOffer`.
/// While the owner is disabled, its tip hides itself and does nothing.
class tip final : public Component {
public:
    Ref<Component> m_jhObj;  ///< The owner.

    void init(Component& owner, TipType tipType);
    /// A tip that is shrinking finishes that before it shows again.
    void show(bool show);
    bool shown() const { return m_phase == Phase::shown; }
    /// Brings the heroine to the owner, or uses it at once.
    void onTouch();
    /// Uses the owner now.
    void delayHit() const;
    void showCur() { node().setActive(true); }
    void hideCur() { node().setActive(false); }

    void start() override;
    void step() override;

private:
    enum class Phase { hidden, shown, hiding };

    bool ownerEnabled() const { return m_jhObj && m_jhObj->enabled(); }
    void pulse();

    TipType m_tipType = TipType::switch_;
    NodeRef m_icon;
    Phase m_phase = Phase::hidden;
};

/// The ring that marks where a tap sent the heroine.
class taptip final : public Component {
public:
    NodeRef m_cir, m_point;

    void fields(Fields& field) override;
    void start() override { init(); }

private:
    void init();
    void onComplete() { node().destroy(); }
};

}  // namespace tamsel
