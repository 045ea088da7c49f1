#pragma once

#include "characters/character.h"
#include "characters/roads.h"

namespace tamsel {

/// What the patroller and the mouse share: they walk a road, watch along it, and kill by a push.
class Chaser : public Character {
public:
    std::string idleName = "idle";
    std::string walkName = "walk";
    std::string run = "run";
    EnemyState m_state = EnemyState::walk;
    WalkDir m_walkDir = WalkDir::left;
    float walkSpeed = 1.f;
    bool m_canFight = true;  ///< Without it, it stands still and kills on contact.
    bool m_loadingShow = true;

    void playAnimation(std::string_view hitAnimation, std::string_view currentAnimation);
    void fields(Fields& field) override;

protected:
    static constexpr std::string_view fightName = "push";

    /// What lies a body's width ahead.
    struct Way {
        bool open = false;
        NodeRef road;  ///< Empty when the way is open past something that hides the road.
    };

    Chaser() : Character(WalkDir::left) {}

    Way lookAhead();
    /// Whether an unbroken road leads to her. It then turns her way.
    bool spotHeroine(float runSpeed);
    bool touchesHeroine() const;
    void pushHeroineIfCaught();
    /// Stands on the road, a little in front of it.
    void standStill(Carrier carrier);
    void standAndKill(Carrier carrier);

    static constexpr int kNoDrag = -1, kDragged = 0;
    int m_lastDragLayerId = kNoDrag;  ///< Whether a strip has been dragged since it last found road.
};

}  // namespace tamsel
