#pragma once

#include <vector>

#include "heroine/tip_offer.h"
#include "mechanisms/roller.h"

namespace tamsel {

/// How the two halves of a split object meet.
enum class pintuPoint { leftRight, updown, leftRightUp, leftRightDown, all };

/// One half of an object that is split across two strips. It can be used while both halves stand at one point.
class pintuLogic final : public Component {
public:
    pintuPoint m_point = pintuPoint::leftRight;
    pinTuType m_type = pinTuType::rabbit;
    Ref<pintuLogic> m_linkOther;  ///< The other half.
    Ref<pintuLogic> m_linkMine;   ///< This half's twin.
    bool m_enabled = false;       ///< It offers a tip.
    bool m_open = false;          ///< The cabinet is open.

    void initLinkData(Ref<pintuLogic> link) { m_linkMine = link; }
    void OnHitEnter();
    void showProp(bool show) const;

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    bool together() const;
    /// The child of that name of this half and of its twin.
    std::vector<NodeRef> partOfBothCopies(std::string_view name) const;
    /// Disables every copy of both halves, and returns them.
    std::vector<Ref<pintuLogic>> retireHalves();
    void slamCabinet();
    void turnCabinet();
    void openGuiziOnComplete();
    void closeBed();
    void addChild();

    TipOffer m_tip;
    bool showAction = false;  ///< The cabinet's doors are turning.
};

/// The ball that two halves become. It rolls to the right until it cracks a jar.
class pintuRock final : public Roller {
public:
    float moveSpeed_Y = 6.f;  ///< Of its fall, in units a second.
    Ref<pintuRock> m_linkRock;

    void initLinkData(Ref<pintuRock> curlink) { m_linkRock = curlink; }
    /// Collects the jars.
    void getWorldDeliverier();
    void clear() { node().destroy(); }

    void step() override;

private:
    bool hitJar() const;
    void vanish() const;
    void updataLinkData() const;

    std::vector<NodeRef> m_dropBox;
};

/// Marks a part of a split object with its kind.
class pintu final : public Component {
public:
    pinTuType m_type = pinTuType::rabbit;

    void fields(Fields& field) override;
};

}  // namespace tamsel
