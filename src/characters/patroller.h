#pragma once

#include "characters/chaser.h"

namespace tamsel {

/// Patrols its road, and after a moment's alarm runs down the heroine when it sees her. A rolling stone stuns it.
class enemy final : public Chaser {
public:
    std::string faint1 = "faint1";
    std::string faint2 = "daodi2";
    std::string faint3 = "faint3";
    float m_yunTime = 7.f;  ///< Seconds that a stun lasts.
    float m_runSpeed = 2.15f;
    Ref<enemy> m_linkEnemy;

    void initLinkData(Ref<enemy> curLinkEnemy) { m_linkEnemy = curLinkEnemy; }
    void setState(EnemyState state);
    void show(bool show) { setPresent(show); }

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void waitOutPause();
    void actByState();
    /// False while it stands in alarm.
    bool chase();
    void walkControl(float speed);
    void takeRoadAhead(Node& road);
    void raiseAlert();
    void dropAlert();
    void standRoad();
    void stun();
    void HandleEvent(const std::string& clip, const std::string& event);
    void clipEnded(const std::string& clip);
    void updataLinkData();

    float m_yunDelayTime = 0.f;
    float m_idleWalkTime = 0.f;    ///< Left of the pause after a turn.
    float m_fightDelayTime = 0.f;  ///< Left of the alarm.
    NodeRef m_tip;                 ///< The alert bubble.
    bool m_showFightTip = false;
};

}  // namespace tamsel
