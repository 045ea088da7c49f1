#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/fields.h"

namespace engine {

/// Reads JSON with comments. Throws an Error that names `file` and the place.
Json parseJson(std::string_view text, std::string_view file);

}  // namespace engine
