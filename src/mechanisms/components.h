#pragma once

namespace tamsel {

/// Lets content name the components of this folder.
void registerMechanismComponents();
/// The switches, doors and locks among them.
void registerSwitchComponents();

}  // namespace tamsel
