#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;  ///< Converts to Vec2 by dropping z.

inline constexpr float kPixelsPerUnit = 100.f;
inline constexpr Vec2 kScreenPixels{1920.f, 1080.f};
inline constexpr Vec2 kScreenUnits{19.2f, 10.8f};
inline constexpr float kDegreesPerRadian = 57.29578f;

/// Rotations are Euler angles in degrees. The half turn about y mirrors a node and all below it.
inline constexpr Vec3 identityRotation{0.f, 0.f, 0.f};
inline constexpr Vec3 flippedRotation{0.f, 180.f, 0.f};

/// The same angle in [0, 360).
float normalisedAngle(float degrees);

/// (cos, sin), exact at the quarter turns.
Vec2 direction(float degrees);

struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
inline constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};

struct Rect {
    Vec2 min{}, max{};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    Vec2 size() const { return max - min; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// A flat transform: where the unit axes and the origin end up.
struct Affine {
    Vec2 xAxis{1.f, 0.f}, yAxis{0.f, 1.f}, origin{};

    /// Scales, then rotates in three dimensions and flattens the result, then moves.
    static Affine of(Vec2 position, Vec3 rotation, Vec2 scale);

    Vec2 turn(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 operator()(Vec2 point) const { return origin + turn(point); }
    Affine operator*(const Affine& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
    }

    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    bool axisAligned() const { return xAxis.y == 0.f && yAxis.x == 0.f; }

    /// The point that maps to `point`. The determinant must not be 0.
    Vec2 undo(Vec2 point) const;

    /// The smallest upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;
};

}  // namespace engine
