#pragma once

#include <string_view>

#include "shell/data.h"

// Steps that switches, doors and the other mechanisms have in common.

namespace tamsel {

/// The input lock. Whoever sets it must have started something that releases it.
void lockInput();
void unlockInput();

void puzzleHeroine();
/// Ends her approach at once, as before a cut-scene or a mini-game.
void stillHeroine();
/// She stands or walks, and is in the middle of nothing else.
bool heroineIsAfoot();
/// Turns a hand or an eye until its up direction points at her, unless that takes less than `leastDegrees`.
void pointAtHeroine(Node& pointer, float leastDegrees = 0.f);

/// Whether she carries the prop. Without it she is puzzled.
bool askForProp(propKeyType kind);
/// The same, and spends it. Spending releases the input lock, so lock afterwards.
bool takeProp(propKeyType kind);

/// Sends her through a door. A number that is no sub-scene is logged and refused.
bool enterSubScene(int subScene);
void winLevel();

/// The visible part of an object: its child "data", or else "Graphics". Empty when it has neither.
NodeRef bodyOf(const Node& object);
/// Does nothing when the node is gone or has no sprite.
void showSprite(const NodeRef& picture, int id);
/// The skeleton of a child, by its path. Empty when either is missing.
Ref<Skeleton> puppetAt(const Node& parent, std::string_view path);
/// Plays a clip of that skeleton once, if there is one.
void playOnce(const Node& parent, std::string_view path, std::string_view clip);

/// Nothing but `window`'s strip covers `owner`, and an object of `window`'s group is within `slack` of its x.
bool showsThrough(const Node& owner, const NodeRef& window, float slack);

/// The point above a usable object at which a strip in front counts as covering it.
inline Vec2 coverPoint(const Node& owner, float dx = 0.f) { return {owner.x() + dx, owner.y() + data::Tile_W * 0.5f}; }

inline constexpr int kClickSound = 12;

}  // namespace tamsel
