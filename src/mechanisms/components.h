#pragma once

namespace tamsel {

/// Lets content name the components of this folder.
void registerMechanismComponents();

}  // namespace tamsel
