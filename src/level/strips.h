#pragma once

#include <vector>

#include "shell/data.h"

// The way from the level controller to the worlds and strips of the built map.

namespace tamsel {

class mapData;

/// The configuration on the built map's root, also before it has started.
Ref<mapData> builtMap();

/// Each is empty when there is no such node.
NodeRef findWorld(int number);
NodeRef currentWorld();
NodeRef findStrip(int number);

/// A world's strips "map1", "map2" and so on, up to the first that is missing.
std::vector<NodeRef> stripsOf(const Node& world);

/// The strips that take this one's x.
std::vector<NodeRef> followersOf(const Node& strip);

/// The layer of a collider's parent, which for a floor or a tile is its strip's; -1 without a parent.
int parentLayer(const Node& node);

/// Whether a nail under the node named `group` holds a strip. `reach` is where it feels for the strip, from its x.
bool nailHolds(const Node& strip, int group, float reach);

/// A copy of `original` under the same parent, at another x.
Node& copyAt(const Node& original, float x);

/// Puts `twin` one screen from `original`, under the same parent.
void pushTwin(const Node& original, Node& twin);

}  // namespace tamsel
