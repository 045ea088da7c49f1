#pragma once

#include "mechanisms/switch_type.h"
#include "shell/data.h"

// Platforms and blocks that move when a switch tells them to. Speeds are in units a second.

namespace tamsel {

/// A platform that moves up and down: between two stops, from floor to floor, by steps, or as it is pushed.
class movePhy final : public Component {
public:
    bool m_isOpen = false;  ///< The next toggle takes it back; on a staircase, the next step goes down.
    int m_id = 0;           ///< The lift's floor, or the staircase's step.
    int m_elevatorLayerCount = 0;
    bool m_actionState = false;  ///< It is on its way.

    /// Where it stands now becomes its start.
    void resetPosY() { m_Pos = node().position(); }
    /// Toggles between the start and `tarDistance` above it.
    void changeState(float moveYspeed, float tarDistance);
    /// Goes one floor up or down.
    void changeState(float moveYspeed, float tarDistance, WalkDir m_dir);
    /// Climbs one step for each call and, after `maxCount` of them, descends in the same way.
    void changeState_doubleUpDown(float moveYspeed, float tarDistance, int maxCount);
    /// Goes up and down in turn, from wherever it stands.
    void changeState_double(float moveYspeed, float tarDistance);
    /// Moves by `moveYspeed` at once, and stays between the start and `tarDistance` above it.
    void changePos(float moveYspeed, float tarDistance);

    void fields(Fields& field) override;
    void start() override { resetPosY(); }
    void step() override;

private:
    /// The heights, above the start, at which it stops on the way up and on the way down.
    struct Stops {
        float upper, lower;
    };

    void toggle(float speed, float distance);
    void setOff(float speed);
    bool descendsAsElevator() const;
    Stops stops() const;
    void workWaterWheels() const;

    Vec3 m_Pos{};
    float m_tarDistance = 0.f;
    float offset = 0.f;  ///< The floor or step before the current one.
    float m_moveYspeed = 0.f;
    // The kinds of command that it has had. Each decides the stops from then on.
    bool m_elevatorSwitch = false, m_updownupdown = false, doubleCtrl = false;
};

/// A platform that moves sideways, and releases the lock when it arrives.
class movePhyX final : public Component {
public:
    bool m_isOpen = false;
    bool m_actionState = false;  ///< It is on its way.

    /// Moves by `tarDistance`, and back at the next call.
    void changeState(float moveYspeed, float tarDistance);
    /// Moves on by `tarDistance` at every call.
    void changeState_Allright(float moveYspeed, float tarDistance);

    void fields(Fields& field) override;
    void step() override;

private:
    void setOff(bool open, float speed, float distance);

    Vec3 m_Pos{};  ///< Its target.
    float m_moveYspeed = 0.f;
};

/// A block that squashes to half its height and back.
class autoScaleRect final : public Component {
public:
    bool open = false;

    /// `scaleSmall_bottom` squashes it in place; any other kind also lifts it.
    void changeState(switchType type);

    void fields(Fields& field) override;
    void start() override;

private:
    Vec3 m_curPos{}, m_curScale{1.f};
};

/// Registers its object with a switch as a target, or with a world door as one of its pieces.
class addLink final : public Component {
public:
    NodeRef m_link;

    void fields(Fields& field) override;
    void start() override;
};

}  // namespace tamsel
