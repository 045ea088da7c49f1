#pragma once

#include "heroine/tip_offer.h"

namespace tamsel {

/// The lever that plays the level's tune: with falling drops, or as a melody line.
class dropWaterModeSwitchLogic final : public Component {
public:
    void OnHitEnter();

    void fields(Fields& field) override { m_tip.fields(field); }
    void start() override { m_tip.measure(node()); }
    void step() override;

private:
    void delayAction();

    TipOffer m_tip;
    bool m_isOpen = false;
};

}  // namespace tamsel
