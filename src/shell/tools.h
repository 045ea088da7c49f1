#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "shell/data.h"

namespace tamsel {

/// Small tests and steps that nearly every object of a level shares.
class Ctools final {
public:
    Ctools() = delete;

    static constexpr float kSameFloorH = 0.15f;

    /// Within reach sideways and within `offsetH` in height, both inclusive.
    static bool OnColliderHit(Vec2 pos, Vec2 playerpos, float m_miniFightDistance, float offsetH = kSameFloorH) {
        return std::abs(playerpos.x - pos.x) <= m_miniFightDistance && std::abs(playerpos.y - pos.y) <= offsetH;
    }

    /// On screen. At most one of an object and its mirror twin is.
    static bool inWorld(Vec2 pos) { return std::abs(pos.x) < data::kHalfScreenW; }

    /// Covers 1/`scale` of the way left: at least `min`, else at most `max`, and never past the target.
    static float traceDest(float srcPos, float destPos, int scale, float min, float max);

    /// The path, under the level's map layer, of the strip on layer `id` in the world now shown.
    static std::string getMapIdString(int id);

    /// The two low bytes swapped, from 0 to 65535.
    static constexpr int BigtoLittle16(int value) { return (value & 0xff) << 8 | (value >> 8 & 0xff); }
    static constexpr int BigtoLittle32(int value) {
        const auto high = static_cast<std::uint32_t>(BigtoLittle16(value)) << 16;
        return static_cast<int>(high | static_cast<std::uint32_t>(BigtoLittle16(value >> 16)));
    }
};

inline constexpr float kArrivalDistance = 0.01f;

/// One tick's move towards `to`, of at most `stride`. It slows down over the last bit of the way.
inline float approach(float from, float to, float stride, float leastStride = kArrivalDistance) {
    return Ctools::traceDest(from, to, 2, leastStride, stride);
}

inline bool arrived(float at, float goal) { return std::abs(at - goal) <= kArrivalDistance; }

}  // namespace tamsel
