/*
 * Four ways to turn or stay upright: a room turned in steps, an object circling a pivot, a wheel
 * driven by its strip's motion, and a node whose z angle is held at 0.
 */
#include "level/rotating.h"

#include "engine/fields.h"
#include "engine/runtime.h"
#include "level/map_data.h"
#include "shell/tools.h"

namespace tamsel {

void linkmodeRotaMap2::rotateAround(float speed) {
    // The sum is kept apart from the node's angle, so a snap by fixRotateData does not alter where
    // the next step leads.
    initRotation.z += speed;
    node().setLocalRotation(initRotation);
}

void linkmodeRotaMap2::fixRotateData() {
    constexpr float kNotch = 45.f, kSlack = 10.f;  // Within the slack past a notch, it falls back to that one.
    // At 50 degrees one notch is added and 5 remain, so it snaps to 45; at 56, 11 remain and it
    // goes on to 90. An angle of 10 or less gives 0.
    float snapped = 0.f;
    while (node().localRotation().z - snapped > kSlack) snapped += kNotch;
    node().setRotation({0.f, 0.f, snapped});
}

void linkmodeRotaMap::fields(Fields& field) { field("m_source", m_source); }

void linkmodeRotaMap::rotateAround(float speed) {
    const Vec2 pivot = m_source->position();
    const auto turn = engine::Affine::of(pivot, {0.f, 0.f, engine::frameTime() * speed}, Vec2(1.f));
    // Only the offset from the pivot is turned; the transform then adds the pivot back.
    node().setXY(turn(Vec2(node().position()) - pivot));
    node().setAngle(0.f);
}

void rotateTime::fields(Fields& field) { field("m_angleData", m_angleData); }

void rotateTime::step() {
    if (!m_link && !node().hasTag(engine::kUntagged))
        for (const auto& wheel : engine::componentsByTag<rotateTime>(node().tag()))
            if (!m_link && wheel.get() != this) m_link = wheel->node();

    const float moved = node().x() - m_lastPos.x;
    // Updated even outside the world, so that a wheel coming back does not turn for the distance
    // it covered out there.
    m_lastPos = node().position();
    if (!Ctools::inWorld(m_lastPos)) return;
    const std::vector<float>& widths = mapData::m_instance->m_tileOffsetList_W;
    const float tile = widths.empty() ? mapData::kNoSnap : widths.front();
    // Moving right by one tile takes m_angleData off the angle, 30 degrees by default. A tile
    // width of 0 would divide by zero.
    if (moved != 0.f && tile != 0.f) node().setAngle(node().angle() - moved * m_angleData / tile);
    if (m_link) m_link->setRotation(node().rotation());
}

void eulerAnglesZ::step() { node().setRotation(node().localRotation() * Vec3(1.f, 1.f, 0.f)); }

}  // namespace tamsel
