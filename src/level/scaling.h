#pragma once

#include "shell/data.h"

namespace tamsel {

/// On a strip: measures how far it moved in this tick.
class mapScale final : public Component {
public:
    static constexpr engine::StepOrder kStepOrder = engine::StepOrder::early;

    float m_mapMoveOffset = 0.f;

    void start() override { m_lastPosX = node().x(); }
    void step() override;

private:
    float m_lastPosX = 0.f;
};

/// An object whose size bounces between two bounds as its strip is dragged, and settles on a step at the release.
class GrowingObject : public Component {
public:
    float m_minScalse = 1.f, m_maxScalse = 3.f;

    void fields(Fields& field) override;
    void start() override { m_startScaleData = node().localScale(); }

protected:
    /// Growth is slowed by `gearing` and settles on multiples of `notch`. Returns whether its strip is the dragged one.
    bool followDrag(float gearing, float notch);

private:
    float grown(float height, float stripMotion, float gearing);

    Vec3 m_startScaleData{1.f};
    int m_stat = 0;       ///< 0: a drag to the right grows it; 1: one to the left.
    bool fixPos = false;  ///< It has yet to settle.
};

/// A growing block, whose floor keeps its thickness.
class scaleData final : public GrowingObject {
public:
    void step() override;
};

/// A growing object with finer steps, whose picture stretches along one axis only.
class scaleDataX final : public GrowingObject {
public:
    float m_count = 3.f;   ///< Steps in one unit of scale.
    bool m_scaleX = true;  ///< It visibly widens; otherwise it heightens.

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    Vec3 m_startSpriteScaleData{1.f};
};

/// Keeps an object's size while its parent scales.
class localScaleData final : public Component {
public:
    void start() override;
    void step() override;

private:
    Vec3 m_scaleData{1.f}, m_parentSclaseData{1.f};  ///< Its own scale and its parent's, at the start.
};

/// Keeps an object's size along one axis while its parent scales.
class localScaleDataXY final : public Component {
public:
    bool scaleX = true;  ///< It widens with its parent and keeps its height; otherwise the reverse.

    void fields(Fields& field) override;
    void start() override;
    void step() override;

private:
    Vec3 m_scaleData{1.f}, m_parentSclaseData{1.f};
};

/// Keeps an object at an authored size while its parent scales, except during scripted actions.
class autoScaleV2 final : public Component {
public:
    Vec3 m_scaleData{1.f}, m_parentScaleData{1.f};

    void fields(Fields& field) override;
    void step() override;
};

}  // namespace tamsel
