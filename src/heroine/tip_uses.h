#pragma once

#include "shell/enums.h"
#include "shell/vocabulary.h"

namespace tamsel {

/// What the heroine does between the tap on a tip and its use.
enum class TipApproach { walkAndReach, walk, atOnce, climb };

TipApproach approachFor(const Node& owner, TipType type);

/// Calls `OnHitEnter` of the component that the type names. Throws when `owner` lacks it.
void useTipOwner(const Node& owner, TipType type);

}  // namespace tamsel
