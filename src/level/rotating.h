#pragma once

#include "shell/data.h"

namespace tamsel {

/// A room that turns while the heroine walks.
class linkmodeRotaMap2 final : public Component {
public:
    /// Adds `speed` degrees.
    void rotateAround(float speed);
    /// Snaps to an eighth of a turn, until the next step.
    void fixRotateData();

private:
    Vec3 initRotation{};  ///< All the steps so far.
};

/// An object that circles a pivot and stays upright.
class linkmodeRotaMap final : public Component {
public:
    NodeRef m_source;

    /// One tick at `speed` degrees a second.
    void rotateAround(float speed);

    void fields(Fields& field) override;
};

/// A wheel or clock hand that turns as its strip is dragged. It shares its tag with its twin.
class rotateTime final : public Component {
public:
    float m_angleData = 30.f;  ///< Degrees for each tile.

    void fields(Fields& field) override;
    void start() override { m_lastPos = node().position(); }
    void step() override;

private:
    Vec3 m_lastPos{};
    NodeRef m_link;
};

/// Keeps an object upright inside a turning parent.
class eulerAnglesZ final : public Component {
public:
    void step() override;
};

}  // namespace tamsel
