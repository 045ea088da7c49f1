#pragma once

#include "level/twins.h"

namespace tamsel {

/// Pairs two copies of an object through its T. False when it has none.
template <class T>
bool pairIfCarried(const Node& one, const Node& other) {
    if (!one.get<T>()) return false;
    pairTwins<T>(one, other);
    return true;
}

}  // namespace tamsel
