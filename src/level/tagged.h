#pragma once

#include <string_view>

// What the level does to every object with a tag.

namespace tamsel {

void deactivateTagged(std::string_view tag);

/// Shows or hides the interaction doors among them.
void showDoors(std::string_view tag, bool show);

}  // namespace tamsel
