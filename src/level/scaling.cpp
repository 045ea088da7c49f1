/*
 * Makes objects grow and shrink as their strip is dragged, and lets others keep their size inside
 * a scaled parent. mapScale measures the strip's motion in each step; followDrag turns it into
 * height through grown, and rounds the height to a notch once the drag ends. The remaining classes
 * divide a wanted size by the parent's scale. Only the direct parent counts, so scaling further up
 * still shows.
 */
#include "level/scaling.h"

#include <cmath>

#include "engine/fields.h"
#include "engine/renderer.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/strips.h"

namespace tamsel {
namespace {

constexpr int kNotchCount = 9;

/// The height that a drag of one tile adds.
float growthPerTile() { return 0.5f * static_cast<float>(mapData::m_instance->m_musicCount); }

// With a notch of 0.5, a height of 1.2 settles at 1.0. Heights not within half a notch of one of
// the nine multiples, such as 0.2 or 4.8, stay as they are.
float settled(float height, float notch) {
    for (int index = 1; index <= kNotchCount; ++index)
        if (const float target = static_cast<float>(index) * notch; std::abs(height - target) < 0.5f * notch)
            return target;
    return height;
}

/// Sets `scale` so that it makes `size` with its parent's. While that is 0, as in mid-turn, it keeps its value.
void counterScale(float& scale, float size, float parentScale) {
    if (parentScale != 0.f) scale = size / parentScale;
}

// The size is measured in the space around the parent: for a height of 1 under a parent scaled to
// 2, the object gets 0.5. An axis whose flag is false is not touched.
void keepSize(Node& object, Vec2 size, bool width = true, bool height = true) {
    const Vec3 parent = object.parent()->localScale();
    Vec3 scale = object.localScale();
    if (width) counterScale(scale.x, size.x, parent.x);
    if (height) counterScale(scale.y, size.y, parent.y);
    object.setLocalScale(scale);
}

}  // namespace

void mapScale::step() {
    m_mapMoveOffset = node().x() - m_lastPosX;
    m_lastPosX = node().x();
}

void GrowingObject::fields(Fields& field) {
    field("m_minScalse", m_minScalse);
    field("m_maxScalse", m_maxScalse);
}

// Returns whether this object's strip is the one last dragged, even if the scale did not change,
// so that callers know when to correct their road or picture.
bool GrowingObject::followDrag(float gearing, float notch) {
    const game& controller = *game::m_instance;
    if (controller.m_curDragMapiD != node().layer() || !data::isStripLayer(node().layer())) return false;
    const Ref<mapScale> meter = findStrip(controller.m_curDragMapLayeriD)->get<mapScale>();
    Vec3 scale = node().localScale();
    if (controller.m_dragMap && meter && meter->m_mapMoveOffset != 0.f) {
        // Remembers that the height has moved, so that the release settles it once and not in
        // every later step.
        fixPos = true;
        scale.y = grown(scale.y, meter->m_mapMoveOffset, gearing);
    } else if (!controller.m_dragMap && fixPos) {
        fixPos = false;
        scale.y = settled(scale.y, notch);
    } else {
        return true;
    }
    // The width follows the height in the starting proportions: an object that began 1 wide and 2
    // high is 1.5 wide at a height of 3.
    counterScale(scale.x, m_startScaleData.x * scale.y, m_startScaleData.y);
    node().setLocalScale(scale);
    return true;
}

float GrowingObject::grown(float height, float stripMotion, float gearing) {
    const float width = mapData::m_instance->snapWidth();
    if (width <= 0.f) return height;
    const float rate = growthPerTile() / width;
    const float change = std::abs(stripMotion * rate) / gearing;
    // While m_stat is 0, a drag to the right grows the object; while it is 1, the same drag
    // shrinks it.
    const bool growing = (stripMotion > 0.f) == (m_stat == 0);
    height += growing ? change : -change;
    if (growing ? height < m_maxScalse : height > m_minScalse) return height;
    // On reaching a bound the direction flips, so a drag that goes on the same way leads back from
    // it. The overshoot is turned back too, times the rate: at a maximum of 2 and a rate of 0.5, a
    // height of 2.1 becomes 1.95.
    m_stat = 1 - m_stat;
    const float bound = growing ? m_maxScalse : m_minScalse;
    return bound - (height - bound) * rate;
}

void scaleData::step() {
    if (!mapData::inMode(GameMode::scaleModev2) || !followDrag(1.f, growthPerTile())) return;
    // Undoes the growth for the road's height alone; its width still follows the parent.
    if (const NodeRef road = node().find("road")) keepSize(*road, Vec2(1.f), false, true);
}

void scaleDataX::fields(Fields& field) {
    GrowingObject::fields(field);
    field("m_count", m_count);
    field("m_scaleX", m_scaleX);
}

void scaleDataX::start() {
    GrowingObject::start();
    m_startSpriteScaleData = node().get<Sprite>()->scale;
}

void scaleDataX::step() {
    // m_count is both gearing and notch: at 4, a drag adds a quarter of the height and the notches
    // lie 0.25 apart. The test for 0 must come first, as both uses divide by it.
    if (!mapData::inMode(GameMode::scaleModev2) || m_count <= 0.f || !followDrag(m_count, 1.f / m_count)) return;
    const int kept = m_scaleX ? 1 : 0;  // The axis along which the picture keeps its size.
    // The node grows on both axes, so the picture is shrunk along the kept one and visibly
    // stretches along the other only.
    counterScale(node().get<Sprite>()->scale[kept], m_startSpriteScaleData[kept], node().localScale()[kept]);
}

void localScaleData::start() {
    m_scaleData = node().localScale();
    m_parentSclaseData = node().parent()->localScale();
}

// The product of both starting scales is the size to hold, whatever the parent's scale becomes.
void localScaleData::step() { keepSize(node(), m_scaleData * m_parentSclaseData); }

void localScaleDataXY::fields(Fields& field) { field("scaleX", scaleX); }

void localScaleDataXY::start() {
    m_scaleData = node().localScale();
    m_parentSclaseData = node().parent()->localScale();
}

// With scaleX set, the height is held and the width follows the parent; without it, the other way
// round.
void localScaleDataXY::step() { keepSize(node(), m_scaleData * m_parentSclaseData, !scaleX, scaleX); }

void autoScaleV2::fields(Fields& field) {
    field("m_scaleData", m_scaleData);
    field("m_parentScaleData", m_parentScaleData);
}

void autoScaleV2::step() {
    // The size comes from the fields, not from the scales at the start, and the scale is left
    // alone while m_sysAction is set.
    if (!game::m_instance->m_sysAction) keepSize(node(), m_parentScaleData * m_scaleData);
}

}  // namespace tamsel
