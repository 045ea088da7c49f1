#pragma once

#include <fmt/core.h>

#include <vector>

#include "replay/simulation.h"
#include "shell/data.h"

namespace tamsel {

/// Every sub-scene that the running game has an asset for.
inline std::vector<Simulation::Place> shippedPlaces() {
    std::vector<Simulation::Place> places;
    for (int level = 0; level < data::m_MaxLevel_v2; ++level)
        for (int subScene = 0; engine::hasTemplate(fmt::format("newMap/map{}_{}", level, subScene)); ++subScene)
            places.push_back({level, subScene});
    return places;
}

}  // namespace tamsel
