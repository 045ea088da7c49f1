/*
 * Makes the character classes known to the engine by name. The Launch constructor calls this along
 * with the other registrations, before main loads the first scene. The headers are needed because
 * each template argument must be a complete class.
 */
#include "characters/components.h"

#include "characters/chick.h"
#include "characters/companion.h"
#include "characters/duck.h"
#include "characters/fleeing_creature.h"
#include "characters/follower.h"
#include "characters/granny.h"
#include "characters/line_ups.h"
#include "characters/monkeys.h"
#include "characters/mouse.h"
#include "characters/npc.h"
#include "characters/patroller.h"
#include "characters/rabbit.h"
#include "characters/stealth_patroller.h"
#include "characters/tile_guard.h"
#include "characters/turkey.h"
#include "characters/wanderers.h"
#include "characters/wild_cat.h"

namespace tamsel {

// Each string repeats its class name, but the compiler does not compare them: a misspelt string,
// or a class left out, still builds. Renaming a class therefore does not change the name it is
// registered under. Character and Chaser are absent because they serve as bases. The list is
// alphabetical, which makes a gap easier to spot.
void registerCharacterComponents() {
    engine::registerComponent<catmonkey>("catmonkey");
    engine::registerComponent<commonEnemyLogic>("commonEnemyLogic");
    engine::registerComponent<controlMonkey>("controlMonkey");
    engine::registerComponent<duck>("duck");
    engine::registerComponent<enemy>("enemy");
    engine::registerComponent<escapeEnemy>("escapeEnemy");
    engine::registerComponent<followPlayerEnemy>("followPlayerEnemy");
    engine::registerComponent<guardEnemy>("guardEnemy");
    engine::registerComponent<gunners>("gunners");
    engine::registerComponent<laonainai>("laonainai");
    engine::registerComponent<monkey>("monkey");
    engine::registerComponent<mouse>("mouse");
    engine::registerComponent<npclogic>("npclogic");
    engine::registerComponent<qianxingEnemy>("qianxingEnemy");
    engine::registerComponent<rabbit>("rabbit");
    engine::registerComponent<samerole>("samerole");
    engine::registerComponent<shibingABCDE>("shibingABCDE");
    engine::registerComponent<singlemonkey>("singlemonkey");
    engine::registerComponent<turkey>("turkey");
    engine::registerComponent<xiaobai>("xiaobai");
    engine::registerComponent<xiaoji>("xiaoji");
    engine::registerComponent<yemao>("yemao");
}

}  // namespace tamsel
