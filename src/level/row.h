#pragma once

#include <nlohmann/json_fwd.hpp>

namespace tamsel {

/// The layout tool: turns the keys "row", "legend", "on" and "shade" of a strip into its tiles. See docs/levels.md.
void expandRow(nlohmann::ordered_json& strip);

}  // namespace tamsel
