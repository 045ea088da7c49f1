#include "heroine/components.h"

namespace tamsel {

void registerHeroineComponents() {}

}  // namespace tamsel
