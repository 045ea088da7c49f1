#pragma once

#include "heroine/tip_offer.h"

namespace tamsel {

/// An item that lies in the level: something to carry, a morsel that changes her size, or a book on its shelf.
class prop final : public Component {
public:
    propKeyType m_propId = propKeyType::none;
    TipOffer m_tip;

    void OnHitEnter();

    void fields(Fields& field) override;
    void start() override { m_tip.measure(node()); }
    void step() override;

private:
    bool isFree() const;
    void pickUp();
    void useBookSlot();
    void swapBookFor(propKeyType carried);
};

}  // namespace tamsel
