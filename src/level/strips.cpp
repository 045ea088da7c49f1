/*
 * Finds worlds, strips and the strips tied to them by the names and layers of their nodes, and
 * places copies and twins. The lookups start from the map layer of the running game, so
 * game::m_instance must be set before they are used. A world or strip that isn't there comes back
 * as an empty reference for the caller to check.
 */
#include "level/strips.h"

#include <algorithm>

#include "engine/collider.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/strip_tile.h"
#include "level/twins.h"
#include "shell/utils.h"

namespace tamsel {

Ref<mapData> builtMap() { return game::m_instance->layer_map->at("data").get<mapData>(); }

NodeRef findWorld(int number) { return game::m_instance->layer_map->find("data/" + std::to_string(number)); }

NodeRef currentWorld() { return findWorld(Utils::m_instance->m_curWorldId); }

// Any number may be asked for: -1, which m_moveMapid holds after a drag, finds no strip unless one
// is named "map-1".
NodeRef findStrip(int number) {
    const NodeRef world = currentWorld();
    return world ? world->find("map" + std::to_string(number)) : NodeRef{};
}

std::vector<NodeRef> stripsOf(const Node& world) {
    std::vector<NodeRef> strips;
    for (int number = 1; number < data::mapMaxCount; ++number) {
        const NodeRef strip = world.find("map" + std::to_string(number));
        // Strips are numbered without gaps: with map1, map2 and map4, just the first two are
        // returned.
        if (!strip) break;
        strips.push_back(strip);
    }
    return strips;
}

std::vector<NodeRef> followersOf(const Node& strip) {
    const Ref<dragLinkMaps> links = strip.get<dragLinkMaps>();
    std::vector<NodeRef> followers = links ? links->m_linkMapList : std::vector<NodeRef>{};
    // Clears empty entries from a copy, so the component's own list stays as it was.
    std::erase_if(followers, [](const NodeRef& follower) { return !follower; });
    return followers;
}

int parentLayer(const Node& node) {
    const NodeRef parent = node.parent();
    return parent ? parent->layer() : -1;
}

bool nailHolds(const Node& strip, int group, float reach) {
    return std::ranges::any_of(mapData::m_instance->m_nailList, [&](const NodeRef& pin) {
        // A pin's group is the name of its parent, so pins without a parent count for none.
        if (!pin || !pin->parent() || pin->parent()->name() != std::to_string(group)) return false;
        return std::ranges::any_of(engine::probeAll({pin->x() + reach, pin->y()}),
                                   [&](const Node* hit) { return parentLayer(*hit) == strip.layer(); });
    });
}

Node& copyAt(const Node& original, float x) {
    Node& copy = original.clone();
    copy.setParent(original.parent());
    // Local rotation and scale are relative to the parent, so they are copied once the parent is
    // the same.
    copy.setLocalRotation(original.localRotation());
    copy.setLocalScale(original.localScale());
    copy.setPosition({x, original.y(), original.z()});
    return copy;
}

void pushTwin(const Node& original, Node& twin) {
    // The height and the parent are copied as they are, so the twin follows the original onto
    // another strip; x alone is shifted.
    twin.setXY({pushedTwinX(original.x()), original.y()});
    twin.setParent(original.parent());
}

}  // namespace tamsel
