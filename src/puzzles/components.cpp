#include "puzzles/components.h"

namespace tamsel {

void registerPuzzleComponents() {}

}  // namespace tamsel
