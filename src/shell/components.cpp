#include "shell/components.h"

namespace tamsel {

void registerShellComponents() {}

}  // namespace tamsel
