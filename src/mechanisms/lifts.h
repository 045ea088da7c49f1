#pragma once

#include "shell/data.h"

// Platforms that move by themselves. Speeds are in units a second.

namespace tamsel {

/// A lift that shuttles between two stops. It cannot carry the big heroine, and judders under her.
class updownSwitch final : public Component {
public:
    NodeRef m_moveObj;         ///< The car, with the floor "data/road".
    float m_targeDist = 3.2f;  ///< From the start to the other stop; below it when negative.
    float m_moveYspeed = 1.f;
    float m_delayTime = 1.f;  ///< Seconds at each stop.

    void setHitState();
    void clearHitState() { hit = false; }

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    enum class State { waiting, moving };

    void stopAndTurn();
    void judder();
    void wait();
    void travel();
    bool waitsForHeroine() const;

    Vec3 m_Pos{};
    State m_state = State::waiting;
    bool m_isOpen = false;  ///< It is bound for the other stop.
    float m_speed = 0.f;
    float m_time = 0.f;  ///< Left of the wait.

    bool hit = false;        ///< The big heroine stands on it.
    Vec3 m_tempPos{};        ///< Where she boarded.
    int count = 0;           ///< Ticks into the judder's cycle.
    float m_showTime = 0.f;  ///< Left of the judder's rest.
};

/// A platform that swings between two heights and rests at each. A switch can halt it.
class autoMoveRect final : public Component {
public:
    bool m_moveUp = true;
    float m_offset_topPoint = 0.f, m_offset_bottomPoint = 0.f;  ///< From where it starts.
    float m_delayTime = 0.5f;                                   ///< Seconds at each end; then counts down.
    float m_moveYspeed = 2.f;
    bool showAction = true;  ///< It is running.

    void changeState() { showAction = !showAction; }

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    float m_TopPosY = 0.f, m_BottomPosY = 0.f;
    float maxDelayTime = 0.f;
};

/// A platform that rises and sinks as the heroine walks, and turns round at its bounds.
class followPlayMovePhy final : public Component {
public:
    float m_moveSpeed = 2.f;
    float m_maxY = 6.4f, m_minY = 0.f;  ///< Authored above the parent; world heights once it has started.
    bool m_sameMoveDir = true;          ///< It rises while she walks to the right.

    void changeDir() { m_sameMoveDir = !m_sameMoveDir; }
    void changeTarPos(bool moveUp, float valude) { m_maxY += moveUp ? -valude : valude; }
    /// One step, which bounces off a bound.
    void toMove(float offset);

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    /// `bounce` is the share of an overshoot that it travels back.
    void advance(float distance, float bounce);

    float m_lastPlayerPosX = 0.f;
};

/// Pushes its strip to the right. On the way a cut-scene warns the heroine, and at the end she dies.
class bossMapMove final : public Component {
public:
    float m_moveSpeed = 2.f;
    float m_moveMaxDist = 6.24f, m_playCinemaMinDist = 1.28f;  ///< World x.

    void fields(Fields& field) override;
    void step() override;

private:
    bool showCinema = false;
};

}  // namespace tamsel
