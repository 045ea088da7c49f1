/*
 * Registers the heroine's component types with the engine, each under its own class name, so that
 * they can be created by name.
 */
#include "heroine/components.h"

#include "heroine/follow_camera.h"
#include "heroine/hint_marker.h"
#include "heroine/ladder.h"
#include "heroine/mirror_heroine.h"
#include "heroine/player.h"
#include "heroine/prop.h"
#include "heroine/prop_icons.h"
#include "heroine/reward.h"
#include "heroine/tip.h"

namespace tamsel {

// A new component type here needs its header above and a line below. Name and type are paired by
// hand, and the compiler does not notice a name that differs from its type.
void registerHeroineComponents() {
    engine::registerComponent<player>("player");
    engine::registerComponent<playerMirr>("playerMirr");
    engine::registerComponent<ConCamera>("ConCamera");
    engine::registerComponent<tip>("tip");
    engine::registerComponent<taptip>("taptip");
    engine::registerComponent<ladder>("ladder");
    engine::registerComponent<moveLadder>("moveLadder");
    engine::registerComponent<prop>("prop");
    engine::registerComponent<propTip>("propTip");
    engine::registerComponent<propTipUi>("propTipUi");
    engine::registerComponent<reward>("reward");
    engine::registerComponent<uiPoint>("uiPoint");
}

}  // namespace tamsel
