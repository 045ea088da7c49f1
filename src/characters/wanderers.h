#pragma once

#include "characters/character.h"

namespace tamsel {

/// A passer-by that stands a while, strolls a second and stands again. It takes no notice of the heroine.
class Wanderer : public Character {
public:
    std::string walkName = "walk";
    float m_moveSpeed = 1.f;
    EnemyState m_state = EnemyState::idle;
    WalkDir m_walkDir = WalkDir::left;
    Ref<Wanderer> m_linkMirror;

    void initLinkData(Ref<Wanderer> link) { m_linkMirror = link; }

    void fields(Fields& field) override;
    void start() override;
    void step() override;

protected:
    /// It idles with the clips "idle0" to "idle" + `lastIdle`.
    explicit Wanderer(int lastIdle) : Character(WalkDir::left), m_lastIdle(lastIdle) {}

private:
    void idleControl();
    void walkControl();
    void HandleEvent(const std::string& clip, const std::string& event);
    void updataLinkData();

    int m_lastIdle;
    std::string m_curActionName = "idle0";
    float m_idleTime = 0.f;  ///< Left of the present rest or walk.
};

/// A strolling soldier, and the only wanderer that the level pairs with a twin.
class gunners final : public Wanderer {
public:
    gunners() : Wanderer(1) {}
};

/// A stroller with three ways to idle.
class commonEnemyLogic final : public Wanderer {
public:
    commonEnemyLogic() : Wanderer(2) {}
};

/// A strolling playing card with one way to idle.
class shibingABCDE final : public Wanderer {
public:
    shibingABCDE() : Wanderer(0) {}
};

}  // namespace tamsel
