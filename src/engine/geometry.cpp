/*
 * Builds flat transforms from positions, Euler angles and scales, and maps points and rectangles
 * through them.
 */
#include "engine/geometry.h"

#include <cmath>
#include <glm/common.hpp>

namespace engine {

float normalisedAngle(float degrees) {
    if (degrees > 0.f && degrees < 360.f) return degrees;
    float angle = std::fmod(degrees, 360.f);
    if (angle < 0.f) angle += 360.f;
    // A tiny negative angle such as -1e-9 rounds to 360 when 360 is added, and this test turns it
    // into 0.
    return angle > 0.f && angle < 360.f ? angle : 0.f;
}

Vec2 direction(float degrees) {
    if (degrees == 0.f) return {1.f, 0.f};
    const float angle = normalisedAngle(degrees);
    if (angle == 90.f) return {0.f, 1.f};
    if (angle == 180.f) return {-1.f, 0.f};
    if (angle == 270.f) return {0.f, -1.f};
    return {std::cos(angle / kDegreesPerRadian), std::sin(angle / kDegreesPerRadian)};
}

Affine Affine::of(Vec2 position, Vec3 rotation, Vec2 scale) {
    if (rotation == identityRotation) return {{scale.x, 0.f}, {0.f, scale.y}, position};
    const Vec2 pitch = direction(rotation.x), yaw = direction(rotation.y), roll = direction(rotation.z);
    // A half turn about y gives yaw (-1, 0), so the x axis becomes (-1, 0) and the y axis stays
    // (0, 1): a mirror image.
    const Affine tilt{{yaw.x, 0.f}, {yaw.y * pitch.y, pitch.x}, position};
    return tilt * Affine{roll * scale.x, Vec2(-roll.y, roll.x) * scale.y, {}};
}

Vec2 Affine::undo(Vec2 point) const {
    const Vec2 d = point - origin;
    return Vec2(d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y) / determinant();
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 half = rect.size() * 0.5f;
    const Vec2 centre = (*this)((rect.min + rect.max) * 0.5f);
    // A half size of (1, 1) turned by 45 degrees reaches 0.71 + 0.71, about 1.41, each way.
    const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
    return {centre - reach, centre + reach};
}

}  // namespace engine
