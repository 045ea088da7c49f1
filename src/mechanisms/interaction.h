#pragma once

#include "heroine/tip_offer.h"
#include "shell/data.h"

namespace tamsel {

/// An exit door, the lamp lever, a lamp, the clock's handle or a rotating room, as `m_tipType` says.
class commonJiaoHuSwitch final : public Component {
public:
    static constexpr int kWinsLevel = 100;

    TipType m_tipType = TipType::switch_;
    int m_value = 0;  ///< A door's sub-scene, or kWinsLevel.
    NodeRef m_link;   ///< A door's window in the strip in front; the handle's clock.
    bool m_loadingShow = true;
    bool m_isOpen = false;
    int m_finishCurLevel = -1;  ///< Which exit a door marks as passed, if any.

    /// A call that comes before the start wins over `m_loadingShow`.
    void show(bool show);
    void OnHitEnter() { delayHit(); }
    void initLinkData(const NodeRef& link) { m_linkMirror = link; }

    void fields(Fields& field) override;
    void wake() override;
    void start() override;
    void step() override;

private:
    bool offersTip() const;
    bool isClear() const;
    bool handleIsInReach() const;
    void delayHit();
    void goThrough();
    void swapLamps();
    void swapGem();
    void turnRoom();
    void toRotate();
    void rotateActionChangeData();
    void rotateActionEnd();

    TipOffer m_tip;
    NodeRef m_linkMirror;
    bool m_showDecided = false;
    bool m_flip = false;      ///< A rotating room shows its second face.
    bool showAction = false;  ///< It is turning.
};

}  // namespace tamsel
