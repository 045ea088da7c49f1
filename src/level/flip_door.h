#pragma once

#include "heroine/tip_offer.h"
#include "shell/data.h"

namespace tamsel {

/// A door that folds away when used, and unfolds its partner in its place.
class mapFlip final : public Component {
public:
    bool loadShow = true;        ///< False: it starts folded.
    NodeRef m_otherLink;         ///< The partner.
    bool m_lightMoveup = false;  ///< A light beam rests on the door in this tick.

    void initLinkData(Ref<mapFlip> source) { m_link = source; }
    void OnHitEnter();
    void actionOpen(float posX);
    void showCom(bool show);

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void updataLinkData();
    void setUsable(bool usable);

    TipOffer m_tip;
    Ref<mapFlip> m_link;
    float m_scaleDataX = 1.f, m_parentScaleDataX = 1.f;
    Vec3 m_startPos{};
};

}  // namespace tamsel
