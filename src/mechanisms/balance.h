#pragma once

#include <string_view>

#include "shell/data.h"

// The balance of notes: two pans of three points each over the strips, and the lifts that the pans set. The lever
// weighs when it is pulled, and on level 30 every drag end weighs too.

namespace tamsel {

/// How many of the points `pan` + 0, 1, 2 under `balance` lie on a collider tagged "note".
int notesOnPan(const Node& balance, std::string_view pan);

/// Sends every "npc1" to its parent's height plus a storey for each note past two on the left pan, and every "npc2"
/// to its parent's height plus a storey for each past one on the right, and locks input until the "npc1" arrive.
/// Nothing moves while either pan is empty; the result says whether they moved. The lock outlives no `owner`.
bool setLiftsByPans(Component& owner, int left, int right);

}  // namespace tamsel
