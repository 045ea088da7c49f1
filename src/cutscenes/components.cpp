#include "cutscenes/components.h"

namespace tamsel {

void registerCutsceneComponents() {}

}  // namespace tamsel
