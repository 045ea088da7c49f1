/*
 * Registers the component classes of this folder under text names, so that content can ask for
 * them by name. The single public function calls four local ones, which split the list into groups
 * for reading only: no group hands anything to the next. The classes come from the included
 * headers, and nothing here creates a component.
 */
#include "mechanisms/components.h"

#include "mechanisms/books.h"
#include "mechanisms/bystanders.h"
#include "mechanisms/clock_lock.h"
#include "mechanisms/cupboard.h"
#include "mechanisms/drop_box.h"
#include "mechanisms/effects.h"
#include "mechanisms/faces.h"
#include "mechanisms/interaction.h"
#include "mechanisms/lifts.h"
#include "mechanisms/lights.h"
#include "mechanisms/line_lock.h"
#include "mechanisms/locked_door.h"
#include "mechanisms/platforms.h"
#include "mechanisms/rock.h"
#include "mechanisms/sliding_door.h"
#include "mechanisms/spike.h"
#include "mechanisms/split_objects.h"
#include "mechanisms/switch.h"
#include "mechanisms/teleporter.h"
#include "mechanisms/thrower.h"
#include "mechanisms/water.h"
#include "mechanisms/world_door.h"

namespace tamsel {
namespace {

using engine::registerComponent;

// Each line gives a class twice, as a type and as text. The compiler checks only the type, so a
// slip in the text still builds. The text matches the class name throughout, odd spellings
// included, and content depends on it: if a class is renamed, its old text has to stay or the
// content must change too.
void registerSwitchesAndDoors() {
    registerComponent<switchlogic>("switchlogic");
    registerComponent<commonJiaoHuSwitch>("commonJiaoHuSwitch");
    registerComponent<deliverylogic>("deliverylogic");
    registerComponent<deliverylogicNeddProp>("deliverylogicNeddProp");
    registerComponent<door>("door");
    registerComponent<doorSwitch>("doorSwitch");
    registerComponent<slidingDoor>("slidingDoor");
    registerComponent<bjlock>("bjlock");
    registerComponent<lockLogic>("lockLogic");
    registerComponent<cupboard>("cupboard");
    registerComponent<dropBox>("dropBox");
    registerComponent<spike>("spike");
}

void registerMovers() {
    registerComponent<waterlogic>("waterlogic");
    registerComponent<pontoonBridge>("pontoonBridge");
    registerComponent<waterObstaclSwitch>("waterObstaclSwitch");
    registerComponent<movePhy>("movePhy");
    registerComponent<movePhyX>("movePhyX");
    registerComponent<autoScaleRect>("autoScaleRect");
    registerComponent<addLink>("addLink");
    registerComponent<updownSwitch>("updownSwitch");
    registerComponent<autoMoveRect>("autoMoveRect");
    registerComponent<followPlayMovePhy>("followPlayMovePhy");
    registerComponent<bossMapMove>("bossMapMove");
}

// The two books are listed but their base, Book, is not, because it has pure virtual methods and
// cannot be created. SleepingEyes, which faceLogic and eyeLogic share, is likewise left out as a
// mere base.
void registerContraptions() {
    registerComponent<faceLogic>("faceLogic");
    registerComponent<eyeLogic>("eyeLogic");
    registerComponent<eyeAction>("eyeAction");
    registerComponent<linelink>("linelink");
    registerComponent<flipBook>("flipBook");
    registerComponent<flipMiniBook>("flipMiniBook");
    registerComponent<changeModeLight>("changeModeLight");
    registerComponent<scaleLight>("scaleLight");
    registerComponent<lightstate>("lightstate");
    registerComponent<lightEffRoad>("lightEffRoad");
    registerComponent<rock>("rock");
    registerComponent<rockManager>("rockManager");
    registerComponent<pintuLogic>("pintuLogic");
    registerComponent<pintuRock>("pintuRock");
    registerComponent<pintu>("pintu");
}

// zhizhe and interactive have no behaviour of their own, and jg only carries a field. They are
// listed all the same, since content needs the name to put such a mark on an object.
void registerSceneEffects() {
    registerComponent<sceneActorAction>("sceneActorAction");
    registerComponent<actionTimeScale>("actionTimeScale");
    registerComponent<qingwa>("qingwa");
    registerComponent<nvwang>("nvwang");
    registerComponent<zhizhe>("zhizhe");
    registerComponent<hideAction>("hideAction");
    registerComponent<AutoDestroyParticle>("AutoDestroyParticle");
    registerComponent<AutoRotate>("AutoRotate");
    registerComponent<AutoRotateAction>("AutoRotateAction");
    registerComponent<AutoRotateFollowHero>("AutoRotateFollowHero");
    registerComponent<bubbleItem>("bubbleItem");
    registerComponent<jg>("jg");
    registerComponent<interactive>("interactive");
}

}  // namespace

void registerMechanismComponents() {
    registerSwitchesAndDoors();
    registerMovers();
    registerContraptions();
    registerSceneEffects();
}

}  // namespace tamsel
