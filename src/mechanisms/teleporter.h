#pragma once

#include <vector>

#include "heroine/tip_offer.h"
#include "shell/data.h"

namespace tamsel {

/// What both kinds of teleporter have at each end.
class TeleporterEnd : public Component {
public:
    bool m_loadingShow = true;

    /// A call that comes before the start wins over `m_loadingShow`.
    void show(bool show);

    void fields(Fields& field) override;
    void wake() override { m_tip.measure(node()); }
    void start() override;

protected:
    /// All of the tip rule but the cover, which the two kinds test differently.
    bool travellerIsAtIt() const;

    TipOffer m_tip;

private:
    bool m_showDecided = false;
};

/// One end of a teleporter. The other end has the same tag and the opposite `m_into`.
class deliverylogic final : public TeleporterEnd {
public:
    bool m_into = false;

    void OnHitEnter();
    void playInAnimation();
    void playOutAnimation();

    void fields(Fields& field) override;
    void step() override;

private:
    std::vector<NodeRef> otherEnds() const;
    void sendMirrorHeroines();
};

/// One end of a teleporter that stays barred until a prop or an alignment puzzle opens it.
class deliverylogicNeddProp final : public TeleporterEnd {
public:
    NodeRef m_linObj;  ///< The other end.
    propKeyType m_needPropKeyType = propKeyType::none;
    bool m_isOpen = false;

    void OnHitEnter();
    void toOpen();

    void fields(Fields& field) override;
    void step() override;

private:
    void unlock();
    void toDelayhit(float time);
    void voCs() const;
};

}  // namespace tamsel
