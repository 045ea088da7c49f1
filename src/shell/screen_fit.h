#pragma once

#include "shell/vocabulary.h"

// Fitting what was designed for 16:9 to a screen of another shape. A letterboxed screen leaves it as authored.

namespace tamsel {

namespace MultiResolution {

inline constexpr float standardWidth = 1920.f, standardHeight = 1080.f, gameHeight = 1080.f;  ///< Pixels.
inline constexpr float screeW = 19.2f, screeH = 10.8f;                                        ///< Units.

/// 1 at 16:9, more on a narrower screen and less on a wider one.
constexpr float heightRatio(Vec2 screenPixels) {
    return screenPixels.y / (screenPixels.x * (standardHeight / standardWidth));
}

}  // namespace MultiResolution

/// Stretches a half-size backdrop to the screen's height.
class AdjustSizeForGame final : public Component {
public:
    void wake() override {
        node().setLocalScale({2.f, 2.f * MultiResolution::heightRatio(engine::kScreenPixels), 1.f});
    }
};

/// Keeps an element of the interface at the same share of the screen's height.
class AdjustSizeForUI final : public Component {
public:
    void wake() override { node().setY(node().y() * MultiResolution::heightRatio(engine::kScreenPixels)); }
};

}  // namespace tamsel
