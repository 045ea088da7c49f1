/*
 * Registers the level's component classes with the engine under text names, and adds the shorthand
 * "row". The headers are included for the class definitions that the template calls name.
 */
#include "level/components.h"

#include "engine/shorthand.h"
#include "level/arrow_program.h"
#include "level/controller.h"
#include "level/flip_door.h"
#include "level/map_data.h"
#include "level/markers.h"
#include "level/panel.h"
#include "level/paper.h"
#include "level/refusal.h"
#include "level/reward_list.h"
#include "level/rotating.h"
#include "level/row.h"
#include "level/scaling.h"
#include "level/sliding_door.h"
#include "level/star_burst.h"
#include "level/strip_tile.h"

namespace tamsel {

// Each string repeats its class name letter for letter, without the namespace. The compiler checks
// the class in the angle brackets but not the string, so a misspelt string still builds, and
// renaming a class leaves its string as it was. Component types from other directories, such as
// changeModeLight from mechanisms/lights.h, are not in this list.
void registerLevelComponents() {
    engine::registerComponent<game>("game");
    engine::registerComponent<mapData>("mapData");
    engine::registerComponent<RefusalMark>("RefusalMark");
    engine::registerComponent<StarBurst>("StarBurst");
    engine::registerComponent<dragLinkMaps>("dragLinkMaps");
    engine::registerComponent<mapFlip>("mapFlip");
    engine::registerComponent<mapMove>("mapMove");
    engine::registerComponent<changeMap>("changeMap");
    engine::registerComponent<arrorListData>("arrorListData");
    engine::registerComponent<arrotTag>("arrotTag");
    engine::registerComponent<arrowPhyMove>("arrowPhyMove");
    engine::registerComponent<linkmodeRotaMap>("linkmodeRotaMap");
    engine::registerComponent<linkmodeRotaMap2>("linkmodeRotaMap2");
    engine::registerComponent<rotateTime>("rotateTime");
    engine::registerComponent<eulerAnglesZ>("eulerAnglesZ");
    engine::registerComponent<mapScale>("mapScale");
    engine::registerComponent<scaleData>("scaleData");
    engine::registerComponent<scaleDataX>("scaleDataX");
    engine::registerComponent<localScaleData>("localScaleData");
    engine::registerComponent<localScaleDataXY>("localScaleDataXY");
    engine::registerComponent<autoScaleV2>("autoScaleV2");
    engine::registerComponent<nail>("nail");
    engine::registerComponent<slope>("slope");
    engine::registerComponent<phy>("phy");
    engine::registerComponent<logPos>("logPos");
    engine::registerComponent<RewardList>("RewardList");
    engine::registerComponent<PaperShadow>("PaperShadow");
    engine::registerComponent<PaperSheet>("PaperSheet");
    engine::registerComponent<PaperEdge>("PaperEdge");
    // A shorthand is no component class, so it takes a different call: expandRow is handed over as
    // a function and isn't run at this point.
    engine::registerShorthand("row", expandRow);
}

}  // namespace tamsel
