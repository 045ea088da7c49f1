#include "characters/components.h"

namespace tamsel {

void registerCharacterComponents() {}

}  // namespace tamsel
