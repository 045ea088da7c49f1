#include "mechanisms/components.h"

namespace tamsel {

void registerMechanismComponents() {}

}  // namespace tamsel
