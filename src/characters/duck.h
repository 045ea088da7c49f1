#pragma once

#include "characters/character.h"
#include "heroine/tip_offer.h"

namespace tamsel {

/// The tag of the ducklings that a level places itself.
inline constexpr std::string_view kDucklingTag = "cinemaNpc_xiaoya1";

/// The duck that walks and swims after the heroine, or sits hurt until she brings help.
class duck final : public Character {
public:
    enum class duckState { idle, walk, drop };

    duckState m_state = duckState::drop;
    float m_moveSpeed = 1.f;
    float m_heroXMinDistance = 1.f;
    float m_heroXFollowDistance = 2.5f;
    Vec3 lastPos{};  ///< Where its last whole step left it.
    Ref<duck> m_linkDuck;
    bool m_canMove = true;  ///< A pecking turkey clears it.
    TipOffer m_tip;
    bool m_needSwitch = false;  ///< It waits for help.
    bool m_isGrounded = false;

    duck() : Character(WalkDir::right) {}

    void initLinkData(Ref<duck> curlink) { m_linkDuck = curlink; }
    void playAnimation(std::string_view animation) { setClip(animation); }
    void OnHitEnter();
    /// The height at which it floats on that water.
    static float getTopWaterHeight(const Node& curwater);

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void waitForHelp();
    bool hiddenByStripInFront() const;
    void rideDrag();
    void yieldToBank();
    void play();
    void land(const NodeRef& road);
    void swim(const Node& water);
    bool heroineInRange() const;
    void idle();
    bool blockedToward(WalkDir side) const;
    void walk();
    void HandleEvent(const std::string& clip, const std::string& event);
    void updataLinkData();

    std::string m_curidleActionName = "idle0";
};

}  // namespace tamsel
