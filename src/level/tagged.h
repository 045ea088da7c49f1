#pragma once

#include <string_view>

#include "shell/vocabulary.h"

// How the level tells objects by their tags, and what it does to all that share one.

namespace tamsel {

/// The tag is `stem` and one digit from `first` to `last`.
bool hasNumberedTag(const Node& node, std::string_view stem, int first, int last);

void deactivateTagged(std::string_view tag);

/// Shows or hides the interaction doors among them.
void showDoors(std::string_view tag, bool show);

}  // namespace tamsel
