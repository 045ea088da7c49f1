/*
 * Glides a node towards its target's position plus an offset, kept within limits, after the steps
 * of the tick have moved the target.
 */
#include "heroine/follow_camera.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/fields.h"
#include "engine/runtime.h"

namespace tamsel {

void ConCamera::fields(Fields& field) {
    field("target", target);
    field("offset", offset);
    field("min", min);
    field("max", max);
    field("smoothing", smoothing);
}

void ConCamera::initData(const NodeRef& tar, float offsetY) {
    target = tar;
    // Both limits are 0 sideways, which pins x. `offsetY` must not be negative, or the lower limit
    // would exceed the upper.
    min = {};
    max = {0.f, offsetY, 0.f};
}

void ConCamera::lateStep() {
    if (!target) return;
    const Vec2 at = node().position();
    const Vec2 desired = glm::clamp(target->position() + offset, min, max);
    // With smoothing 5 and a frame time of 0.02 it covers a tenth of the way; the cap at 1
    // prevents overshooting.
    node().setXY(at + (desired - at) * std::min(smoothing * engine::frameTime(), 1.f));
}

}  // namespace tamsel
