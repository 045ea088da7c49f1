#pragma once

#include "characters/character.h"

namespace tamsel {

/// Moves only while the heroine walks, with her or against her, and kills her when she walks within its reach.
class followPlayerEnemy final : public Character {
public:
    std::string idle1 = "idle1";
    std::string walk = "walk";
    float walkSpeed = 1.5f;
    Ref<followPlayerEnemy> m_linkEnemy;
    bool m_movePlayerSameMoveDir = false;
    float m_minFightDist = 1.28f;

    followPlayerEnemy() : Character(WalkDir::left) {}

    void initLinkData(Ref<followPlayerEnemy> curLinkEnemy) { m_linkEnemy = curLinkEnemy; }

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    WalkDir heading() const;
    void walkControl();
    void mimicWalk(bool withinReach);
    void fallPast(const NodeRef& obstacle);
    void HandleEvent(const std::string& clip, const std::string& event);
    void changeLinkData();

    std::string m_actionName = "idle1";
};

}  // namespace tamsel
