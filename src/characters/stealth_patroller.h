#pragma once

#include "characters/character.h"

namespace tamsel {

/// Walks its road with a line of sight, a child tagged "enemy", in which the heroine must not stand.
/// It faces by the sign of its x scale, so that the sight turns with it.
class qianxingEnemy final : public Character {
public:
    std::string idleName = "idle";
    std::string walkName = "walk";
    EnemyState m_state = EnemyState::walk;
    WalkDir m_walkDir = WalkDir::left;
    Ref<qianxingEnemy> m_linkEnemy;
    float m_idleDelayTime = 1.f;  ///< Seconds that it waits where the road ends.
    bool m_loadingShow = true;

    qianxingEnemy() : Character(WalkDir::left) {}

    void initLinkData(Ref<qianxingEnemy> curLinkEnemy) { m_linkEnemy = curLinkEnemy; }
    /// Shown, it unfolds from no width before it walks.
    void show(bool show);

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    void wait();
    void walk();
    bool findWayAhead();
    void turn();
    bool onMirroredPage() const;
    void updataLinkData();

    float m_delayTime = 0.f;  ///< Left of the wait.
    Vec3 m_startLocalScaleData{1.f};
};

}  // namespace tamsel
