#pragma once

#include "shell/vocabulary.h"

namespace tamsel {

/// One tick of level 25's sleepers, which wake and rise by a tile while a light beam rests on them.
void liftByBeam(Node& sleeper, bool lit, float restingY);

}  // namespace tamsel
