#pragma once

#include "shell/vocabulary.h"

namespace tamsel {

/// Makes the icon of something just found in the middle of the screen. It swells to `scale`, fades and goes.
Node& flyIn(std::string_view path, float scale);

}  // namespace tamsel
