#pragma once

#include "characters/character.h"

namespace tamsel {

inline constexpr std::string_view kTurkeyTag = "enemy_turkey";

/// The turkey. It bullies the ducks, and runs when the heroine faces it.
class turkey final : public Character {
public:
    std::string idle0Name = "idle0";
    std::string walkName = "walk";
    std::string runName = "run";
    std::string fightName = "gongji";
    float m_moveSpeed = 1.f;
    float m_fightRunSpeed = 2.f;
    EnemyState m_state = EnemyState::idle;  ///< `fight` runs at a duck, `fightAction` pecks it.
    WalkDir m_walkDir = WalkDir::left;
    Ref<turkey> m_linkMirror;
    bool m_isLock = false;  ///< Caged.
    NodeRef m_lockLayer;    ///< The cage, whose depth and strip it takes.
    float m_duck_X_MinDistance = 1.f;
    float m_hero_X_MinDistance = 1.5f;

    turkey() : Character(WalkDir::left) {}

    void initLinkData(Ref<turkey> link) { m_linkMirror = link; }
    void removeLockState();
    void setState(EnemyState state);
    /// True frees the ducks, false freezes them.
    static void setDuckFightState(bool hit);
    bool canFight() const;

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    bool scaredByHeroine() const;
    bool heroineGuards(float duckX) const;
    bool heroineTooClose() const;
    bool heroineLingers() const;
    void actByState();
    void idleControl();
    void walkControl();
    void runConrtol();
    void fightControl();
    void escapeControl();
    void escapeActionControl();
    void aimDash();
    void turnTo(const Node& victim);
    float runStep() const;
    bool roadAhead(float runSteps) const;
    void HandleEvent(const std::string& clip, const std::string& event);
    void updataLinkData();

    std::string m_curActionName = "idle0";
    float m_idleTime = 0.f;  ///< Left of the present rest or walk.
    float m_dashTargetX = 0.f;
};

}  // namespace tamsel
