#pragma once

#include "heroine/tip_offer.h"

namespace tamsel {

/// Water held between two strip pieces. Its area is constant, so it rises as they are dragged together.
class waterlogic final : public Component {
public:
    NodeRef m_linL, m_linR;                              ///< The pieces on its left and right.
    float m_realyW = 1.f;                                ///< The body's width at scale 1.
    float m_linkMapW_L = 1.92f, m_linkMapW_R = 1.92f;    ///< The pieces' widths, for the water's edges.
    float m_maxWaterHeight = 3.84f;                      ///< The y scale from which a squeeze no longer raises it.
    float m_minDestance = 2.56f, m_maxDestance = 9.24f;  ///< The gaps at which a drag is stopped.

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    float spacing() const;
    /// Stops a drag that goes too far. Returns whether the water can rise no more.
    bool resistDrag() const;

    NodeRef m_layerData;
    float m_lastOffW = 0.f;                ///< The pieces' spacing in the last tick.
    float m_phyW_L = 0.f, m_phyW_R = 0.f;  ///< Half their solid widths.
};

/// A raft that floats on the water below it, or falls, and carries whoever stands on it.
class pontoonBridge final : public Component {
public:
    /// The height at which things float on that water collider.
    static float getTopWaterHeight(const Node& curwater);

    void start() override;
    void step() override;

private:
    void carryRiders(Vec2 motion) const;

    NodeRef m_linkRoad;
    Vec2 lastPos{};
};

/// A slot for the obstacle that stops falling drops. The heroine carries the obstacle from slot to slot.
class waterObstaclSwitch final : public Component {
public:
    NodeRef m_data;  ///< The slot's body, whose name is the slot's. Slot "0" starts filled.
    Ref<BoxCollider> m_roadBoxCollider;
    bool m_open = false;        ///< The slot is shown.
    bool enabledState = false;  ///< It holds the obstacle.

    /// A call before the start wins over the start's hiding.
    void show(bool show);
    void enableLine(bool toenable);
    void OnHitEnter();

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    bool usable() const;

    TipOffer m_tip;
};

}  // namespace tamsel
