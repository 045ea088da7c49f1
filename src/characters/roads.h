#pragma once

#include "shell/data.h"
#include "shell/tools.h"

// How characters find the floor and keep to it.

namespace tamsel {

/// Which node carries a character that stands on a road. Outside the book mode it is always the road's strip.
enum class Carrier { strip, tileInBook, pageInBook };

constexpr float signOf(WalkDir side) { return side == WalkDir::right ? 1.f : -1.f; }
constexpr WalkDir opposite(WalkDir side) { return side == WalkDir::left ? WalkDir::right : WalkDir::left; }
/// The side on which `x` lies, seen from `from`; left when they are equal.
constexpr WalkDir sideOf(float x, float from) { return x > from ? WalkDir::right : WalkDir::left; }

/// The point `distance` to that side of a node.
Vec2 beside(const Node& body, WalkDir side, float distance);

/// The first hit at a point, when that is a road.
NodeRef roadAt(Vec2 point);
/// The nearest road at a point, also behind other things.
NodeRef roadAmongHits(Vec2 point);
/// Whether the first hit is a road under the body, or `reach` to either side.
bool roadWithin(const Node& body, float reach);
/// Whether every point on the way from `from` to `toX`, `stride` apart, is on a road. A stride of 0 sees nothing.
bool roadLeadsTo(Vec2 from, float toX, float stride);

/// Moves the body under the strip on that layer. Without such a strip it stays where it is.
void joinStrip(Node& body, int layer);
/// Takes the depth and layer of `ground`, and rides along with it.
void rideOn(Node& body, const Node& ground, Carrier carrier = Carrier::strip);
/// Takes the road's height as well. Does nothing, and returns false, without a road.
bool standOn(Node& body, const NodeRef& road, Carrier carrier = Carrier::strip);

/// Moves the body at most `maxStep` towards `target`, and says whether it has arrived.
bool walkTo(Node& body, float target, float maxStep);

}  // namespace tamsel
