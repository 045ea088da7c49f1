#pragma once

#include <string>
#include <string_view>

#include "heroine/play_state.h"
#include "shell/data.h"

namespace tamsel {

/// The rolling figure that stands in for the heroine inside a mirror. There are two, one screen apart.
class playerMirr final : public Component {
public:
    static constexpr engine::StepOrder kStepOrder = engine::StepOrder::first;
    static constexpr Vec3 kOutOfSight{-20.f, -20.f, 0.f};  ///< Where whoever is not in play waits.

    NodeRef graphicsRoot;
    Ref<FrameAnimator> m_animator;   ///< Its node spins as the figure rolls.
    Vec3 direction{0.f, 0.f, -1.f};  ///< The axis of that spin.
    float walkSpeed = 2.f;

    PlayState m_state = PlayState::idle;
    Vec3 m_targetPos{};
    Vec2 targetCommonPos{};  ///< Where the heroine comes back.

    void initLinkData(playerMirr& link) { m_link = link; }
    /// Settles on the mirror floor at its position.
    void init();
    /// `targetpos` is a screen point.
    void toWalk(Vec2 targetpos);
    /// Falls to the height `dist`, settles on `road` and releases the input lock.
    void dropDown(float dist, Node& road);
    /// `walkAction` hands back to the heroine.
    void setState(PlayState state);
    void playAnimation(std::string_view animation);
    static bool canMoveMap(std::string_view tag);

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    float stride() const { return walkSpeed * data::m_deltaTime; }
    void settleOn(const Node& floor, const NodeRef& tile);
    void walkControl();
    bool rollToTarget(float closeEnough);
    void spin(float heading);
    void updataLinkData();
    void clearState();

    Ref<playerMirr> m_link;
    std::string m_curidleActionName{data::action_idle0};
    WalkDir m_walkDir = WalkDir::left;
    int m_lastLayer = 0;       ///< Of the floor that it stands on.
    bool m_useDrag = false;    ///< A strip was dragged since it last finished a walk.
    bool m_walkBegun = false;  ///< The walk has taken its first step: from there on it may cross onto other strips.
};

}  // namespace tamsel
