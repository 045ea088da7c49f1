#include "shell/tools.h"

#include <fmt/core.h>

#include <algorithm>

#include "shell/utils.h"

namespace tamsel {

float Ctools::traceDest(float srcPos, float destPos, int scale, float min, float max) {
    if (srcPos == destPos || scale < 2) return srcPos;
    const float share = std::abs((destPos - srcPos) / static_cast<float>(scale));
    // No clamp: the least step holds even where `max` is smaller, as it is in a paused game.
    const float step = share < min ? min : std::min(share, max);
    return destPos > srcPos ? std::min(srcPos + step, destPos) : std::max(srcPos - step, destPos);
}

std::string Ctools::getMapIdString(int id) {
    return fmt::format("data/{}/map{}", Utils::m_instance->m_curWorldId, data::getLayerStringId(id));
}

}  // namespace tamsel
