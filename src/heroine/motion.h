#pragma once

#include <string_view>

#include "shell/data.h"
#include "shell/tools.h"

// What the heroine and her mirror image have in common when they move and idle.

namespace tamsel {

inline bool isTagged(const NodeRef& node, std::string_view tag) { return node && node->hasTag(tag); }
inline bool isFloor(const NodeRef& node) { return isTagged(node, data::tag_road); }
inline bool isSlopeFloor(const NodeRef& node) { return isFloor(node) && isTagged(node->parent(), data::tag_slope); }

/// The T of whatever carries the tile that `floor` belongs to, such as a lift. Empty when there is none.
template <class T>
Ref<T> carrierOf(const NodeRef& floor) {
    const NodeRef tile = floor ? floor->parent() : NodeRef{};
    const NodeRef carrier = tile ? tile->parent() : NodeRef{};
    return carrier ? carrier->get<T>() : Ref<T>{};
}

bool isIdleClip(std::string_view clip);
/// Mostly the plain one, now and then a fidget.
std::string_view pickIdleClip();

/// The heroine's sounds, by their ids.
namespace heroine_sound {
inline constexpr int kFootstep = 9;
inline constexpr int kHop = 11;
inline constexpr int kThud = 14;
inline constexpr int kPuzzled = 42;
inline constexpr int kDeath = 43;
inline constexpr int kWobble = 44;
inline constexpr int kKnockedDown = 45;
}  // namespace heroine_sound

}  // namespace tamsel
