/*
 * Ties the component classes of switches, doors, locks and related objects to the names by which
 * the engine registers them, in a single function that takes no arguments and keeps no state.
 */
#include "mechanisms/clock_lock.h"
#include "mechanisms/components.h"
#include "mechanisms/cupboard.h"
#include "mechanisms/drop_box.h"
#include "mechanisms/interaction.h"
#include "mechanisms/locked_door.h"
#include "mechanisms/sliding_door.h"
#include "mechanisms/spike.h"
#include "mechanisms/switch.h"
#include "mechanisms/teleporter.h"
#include "mechanisms/world_door.h"

namespace tamsel {

// Each string repeats the spelling of its class, odd ones such as `deliverylogicNeddProp`
// included, but nothing links the two: renaming a class leaves its string as it was.
void registerSwitchComponents() {
    engine::registerComponent<switchlogic>("switchlogic");
    engine::registerComponent<commonJiaoHuSwitch>("commonJiaoHuSwitch");
    engine::registerComponent<deliverylogic>("deliverylogic");
    engine::registerComponent<deliverylogicNeddProp>("deliverylogicNeddProp");
    engine::registerComponent<door>("door");
    engine::registerComponent<doorSwitch>("doorSwitch");
    engine::registerComponent<slidingDoor>("slidingDoor");
    engine::registerComponent<bjlock>("bjlock");
    engine::registerComponent<lockLogic>("lockLogic");
    engine::registerComponent<cupboard>("cupboard");
    engine::registerComponent<dropBox>("dropBox");
    engine::registerComponent<spike>("spike");
}

}  // namespace tamsel
