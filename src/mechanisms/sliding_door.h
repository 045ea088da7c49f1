#pragma once

#include "heroine/tip_offer.h"
#include "shell/data.h"

namespace tamsel {

/// A panel that slides aside with the others of its tag. Its parent's collider bars the way while it is shut.
class slidingDoor final : public Component {
public:
    bool m_OpenState = false;
    float m_tarDistance = 0.f;  ///< A quarter of the slide.
    WalkDir m_dir = WalkDir::left;

    void OnHitEnter();

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void showAction();
    void actionEnd();

    TipOffer m_tip;
};

}  // namespace tamsel
