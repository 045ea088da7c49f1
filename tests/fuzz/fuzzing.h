#pragma once

#include <cstdint>
#include <string>

#include "platform/system.h"
#include "replay/simulation.h"

namespace tamsel {

inline std::string asText(const std::uint8_t* data, std::size_t size) { return {data, data + size}; }

/// One game serves all inputs. What it logs about them is no failure.
inline Simulation& sharedGame() {
    static Simulation simulation({platform::defaultAssetFolder(), std::nullopt});
    simulation.complaints.clear();
    return simulation;
}

}  // namespace tamsel
