#pragma once

#include "shell/data.h"

// Whatever rides a wrapping strip exists twice, one screen apart. The two rules differ only at x = 0.

namespace tamsel {

/// Where a twin is made.
constexpr float newTwinX(float x) { return x <= 0.f ? x + data::kScreenW : x - data::kScreenW; }

/// Where the copy on screen pushes its twin.
constexpr float pushedTwinX(float x) { return x < 0.f ? x + data::kScreenW : x - data::kScreenW; }

/// Introduces the T of each copy to the other's.
template <class T>
void pairTwins(const Node& one, const Node& other) {
    one.get<T>()->initLinkData(other.get<T>());
    other.get<T>()->initLinkData(one.get<T>());
}

}  // namespace tamsel
