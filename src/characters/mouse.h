#pragma once

#include "characters/chaser.h"

namespace tamsel {

/// A small patroller that gives no warning, turns without a pause and cannot be stunned.
class mouse final : public Chaser {
public:
    Ref<mouse> m_linkEnemy;  ///< The level pairs no mice: content names the twin.

    void initLinkData(Ref<mouse> curLinkEnemy) { m_linkEnemy = curLinkEnemy; }
    void setState(EnemyState state) { m_state = state; }
    void show(bool show) { setPresent(show); }

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void waitOutPause();
    void chase();
    void walkControl(float speed);
    void HandleEvent(const std::string& clip, const std::string& event);
    void updataLinkData();
};

}  // namespace tamsel
