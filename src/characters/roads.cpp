/*
 * Finds the floor by probing points in the level and fastens characters to it. roadAt() and the
 * questions built on it change nothing, while standOn() and rideOn() move the body and hang it
 * under the node that carries it. Where no road or carrier is found, the body keeps its parent.
 */
#include "characters/roads.h"

#include <cmath>

#include "engine/collider.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

NodeRef stripOn(int layer) { return game::m_instance->layer_map->find(Ctools::getMapIdString(layer)); }

/// The node that carries whoever stands on `hit`.
NodeRef getParentLayer(const Node& hit, Carrier carrier) {
    // In book mode tileInBook gives the hit's parent and pageInBook its grandparent. A hit without
    // a parent gives nothing.
    if (carrier == Carrier::strip || !mapData::inMode(GameMode::flipBook)) return stripOn(hit.layer());
    const NodeRef tile = hit.parent();
    return tile && carrier == Carrier::pageInBook ? tile->parent() : tile;
}

}  // namespace

Vec2 beside(const Node& body, WalkDir side, float distance) { return {body.x() + signOf(side) * distance, body.y()}; }

NodeRef roadAt(Vec2 point) {
    const NodeRef hit = engine::probe(point);
    return hit && hit->hasTag(data::tag_road) ? hit : NodeRef{};
}

NodeRef roadAmongHits(Vec2 point) {
    // Goes by the name of every hit, where roadAt() goes by the tag of the first one alone.
    for (Node* hit : engine::probeAll(point))
        if (hit->name() == data::tag_road) return hit;
    return {};
}

bool roadWithin(const Node& body, float reach) {
    return roadAt(body.position()) || roadAt(beside(body, WalkDir::right, reach)) ||
           roadAt(beside(body, WalkDir::left, reach));
}

bool roadLeadsTo(Vec2 from, float toX, float stride) {
    // A stride lost in rounding would never arrive.
    constexpr float kLeastStride = 1e-4f;
    if (stride < kLeastStride) return false;
    const float step = signOf(sideOf(toX, from.x)) * stride;
    // From 0 to 1 with a stride of 0.4 this probes 0.4 and 0.8; neither the start nor the end
    // itself is tested.
    while (std::abs(toX - from.x) > stride) {
        from.x += step;
        if (!roadAt(from)) return false;
    }
    return true;
}

void joinStrip(Node& body, int layer) {
    if (const NodeRef strip = stripOn(layer)) body.setParent(strip);
}

void rideOn(Node& body, const Node& ground, Carrier carrier) {
    body.setZ(ground.z());
    body.setLayer(ground.layer());
    if (const NodeRef holder = getParentLayer(ground, carrier)) body.setParent(holder);
}

bool standOn(Node& body, const NodeRef& road, Carrier carrier) {
    if (!road) return false;
    body.setY(road->y());
    rideOn(body, *road, carrier);
    return true;
}

bool walkTo(Node& body, float target, float maxStep) {
    const float x = approach(body.x(), target, maxStep);
    body.setX(x);
    return arrived(x, target);
}

}  // namespace tamsel
