#include "mechanisms/components.h"

namespace tamsel {

void registerMechanismComponents() { registerSwitchComponents(); }

}  // namespace tamsel
