#pragma once

#include "characters/character.h"
#include "characters/flight.h"

namespace tamsel {

/// Keeps one tile, and knocks the heroine back out of its zone. It flees from a heroine who has outgrown it.
class guardEnemy final : public Character {
public:
    std::string idleName = "idle";
    std::string walkName = "walk";
    std::string walkName2 = "run2";
    std::string fightName = "push";
    std::string getup = "getup";
    std::string faint1 = "faint1";
    std::string faint2 = "faint2";
    std::string faint3 = "faint3";
    std::string eat1Name = "eat";
    std::string eat3Name = "eat1";
    std::string eat2Name = "heshui";
    EnemyState m_state = EnemyState::walk;
    float walkSpeed = 2.f;
    Ref<guardEnemy> m_linkEnemy;
    float m_yunTime = 7.f;      ///< Seconds that a stun lasts.
    bool m_eatCake = false;     ///< It grows on cake and shrinks on the drink.
    bool m_eacapeMode = false;  ///< It has drunk.
    bool m_inWall = true;       ///< In flight it finds a road behind other things too.
    bool m_loadingShow = true;

    guardEnemy() : Character(WalkDir::left) {}

    void initLinkData(Ref<guardEnemy> curLinkEnemy) { m_linkEnemy = curLinkEnemy; }
    void setState(EnemyState state);
    void playAnimation(std::string_view hitAnimation, std::string_view currentAnimation);
    void show(bool show) { setPresent(show); }

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    static constexpr float kSecondsBetweenMeals = 2.5f;

    void waitOutPause();
    bool outgrown() const;
    void actByState();
    void keepWatch();
    void canFight();
    void walkControl();
    void fightControl();
    void escapeWalkControl();
    void stun();

    void HandleEvent(const std::string& clip, const std::string& event);
    void clipEnded(const std::string& clip);
    bool seesDrink() const;
    void finishMeal();
    void finishCake();
    void finishDrink();
    void resizeBoth(float scale);
    void updataLinkData();

    float m_delayTime = 0.f;  ///< Left of the stun.
    float m_moveRange = 0.f;  ///< Half the width of its zone.
    std::string m_actionName = "idle1";
    float m_eatDelayTime = kSecondsBetweenMeals;
    bool leftComming = false;  ///< She entered the zone from the left.
    Flight m_flight;
};

}  // namespace tamsel
