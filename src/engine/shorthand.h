#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace engine {

/// Rewrites the description of a node into plain keys, and erases the keys it understood. It sees the node with its
/// template merged in and its own variables replaced; the children it adds are expanded like any others.
/// It throws an Error with the reason alone: the loader adds the file and the place.
using Shorthand = std::function<void(nlohmann::ordered_json& node)>;

/// Runs `expand` on every node of a content file that has `key`.
void registerShorthand(std::string_view key, Shorthand expand);

}  // namespace engine
