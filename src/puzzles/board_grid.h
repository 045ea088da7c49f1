#pragma once

#include "engine/geometry.h"

namespace tamsel {

/// Square cells around a centre, numbered row by row from the top left.
struct BoardGrid {
    int w = 0, h = 0;
    float pitch = 1.f;  ///< From one cell's centre to the next.

    constexpr int size() const { return w * h; }
    constexpr int row(int cell) const { return cell / w; }
    constexpr int column(int cell) const { return cell % w; }
    engine::Vec2 extent() const { return engine::Vec2(w, h) * pitch; }
    /// Of the cell's centre from the grid's.
    engine::Vec2 offset(int cell) const {
        return (engine::Vec2(column(cell), -row(cell)) - engine::Vec2(w - 1, 1 - h) * 0.5f) * pitch;
    }
};

}  // namespace tamsel
