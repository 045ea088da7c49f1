#include "level/components.h"

namespace tamsel {

void registerLevelComponents() {}

}  // namespace tamsel
