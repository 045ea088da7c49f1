/*
 * Opens doors, cages, boxes and lids, in many cases at the price of a prop. The usual order is to
 * ask for the prop and leave at once without it, then open the whole group, disable its switches
 * and wake what was shut in. Doors keep their switches enabled, because a sub-scene door is used
 * again to pass through. Leaving goes through `changeWorld` for a sub-scene or `delayHitWin` for
 * the end of the level.
 */
#include "characters/duck.h"
#include "characters/rabbit.h"
#include "characters/turkey.h"
#include "cutscenes/ids.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/tween.h"
#include "heroine/ladder.h"
#include "heroine/prop.h"
#include "level/controller.h"
#include "mechanisms/cupboard.h"
#include "mechanisms/drop_box.h"
#include "mechanisms/groups.h"
#include "mechanisms/interaction.h"
#include "mechanisms/switch.h"
#include "mechanisms/uses.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/tools.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr std::string_view kUnlockSound = "kaisuo";
/// Doors, cages and boxes all open by the clip of this name.
constexpr std::string_view kOpeningClip = "close";

constexpr float kKeyDoorSeconds = 0.4f;  ///< From turning the key to stepping through.
constexpr float kLastDoorSeconds = 0.5f;
constexpr float kDuckDoorSeconds = 0.3f;
constexpr float kDuckLeavesAfter = 0.5f, kDuckLeavingSeconds = 0.4f;
constexpr float kCupboardLockSeconds = 0.5f;
constexpr float kLidSeconds = 0.5f;
constexpr Vec3 kOpenLidAngles{1.f, 1.f, -180.f};

void playSceneSound(std::string_view name) { audionlogic::m_instance->PlaySceneSound(name); }

void liftManholeLid(const Node& shaft) {
    Node& steps = shaft.at("ladderhide");
    // A ladder that was inactive until now only starts after this.
    steps.get<ladder>()->m_uncovered = true;
    steps.setActive(true);
    // The collider and the ladder component have enabled flags of their own, which activating the
    // node does not set.
    steps.get<BoxCollider>()->setEnabled(true);
    steps.get<ladder>()->setEnabled(true);
    engine::tween(shaft.at("gaiziback")).rotateTo(kOpenLidAngles, kLidSeconds);
}

}  // namespace

void switchlogic::useKeyDoor() {
    // An open sub-scene door lets her through at once and asks for no key. Since `openKeyDoor`
    // marks the whole group, this holds for each door of the tag once one has been unlocked.
    if (m_keyDoorChangeWorld && m_keyDoorIsOpen) {
        changeWorld();
        playSceneSound("kaimen");
        return;
    }
    if (!takeProp(m_needPropKeyType)) return;
    for (const auto& member : group()) member->openKeyDoor();
    playSceneSound(kUnlockSound);
    // The last door wins the level 0.5 seconds after the key turns; a sub-scene door takes her
    // through after 0.4.
    if (!m_keyDoorChangeWorld) return delayHitWin(kLastDoorSeconds);
    delayChangeWorld(kKeyDoorSeconds);
}

void switchlogic::openKeyDoor() {
    m_keyDoorIsOpen = true;
    if (const Ref<Skeleton> leaf = puppetAt(node(), "data/action")) leaf->setAnimationName(kOpeningClip);
}

void switchlogic::useDuckDoor() {
    // `m_needPropEnable` serves as the lock here. The first use spends the prop and only opens the
    // door; `openKeyDoor_duck` clears the flag, so the next use comes in here and leaves.
    if (!m_needPropEnable) {
        // Companions in the current world narrow to nothing: they wait 0.5 seconds and shrink for
        // 0.4, so they are gone after 0.9.
        for (const NodeRef& companion : game::m_instance->m_hitWaterDuck)
            if (companion && Ctools::inWorld(companion->position()))
                engine::tween(*companion).scaleX(0.f, kDuckLeavingSeconds).delay(kDuckLeavesAfter);
        return m_keyDoorChangeWorld ? changeWorld() : delayHitWin(kLastDoorSeconds);
    }
    if (!takeProp(m_needPropKeyType)) return;
    for (const auto& member : group()) member->openKeyDoor_duck();
    playSceneSound(kUnlockSound);
    const bool isFirstDuckDoor = inSubScene(9, 0);
    if (isFirstDuckDoor) {
        stillHeroine();
        Utils::m_instance->loadCinema(CinemaConstant::CINEMA_CINEMAID_136);
    }
}

void switchlogic::openKeyDoor_duck() {
    m_keyDoorIsOpen = true;
    m_needPropEnable = false;
    m_tip.changeIcon(SwitchTipIcon::toDoor);
    if (const NodeRef leaf = node().find("data/doorback1")) engine::tween(*leaf).scaleY(0.f, kDuckDoorSeconds);
}

void switchlogic::changeWorld() {
    enterSubScene(m_targetWorldValue);
    m_tip.hide();
}

void switchlogic::delayChangeWorld(float time) {
    lockInput();
    // The world changes only when the wait is over, and the lock keeps her from starting another
    // use until then.
    after(time, [this] { changeWorld(); });
}

void switchlogic::delayHitWin(float time) {
    // The flag goes up at once, while the win itself follows `time` seconds later.
    game::m_instance->m_showGameResult = true;
    after(time, winLevel);
}

void switchlogic::revealDoors() {
    // The nodes themselves go inactive, icons included, so this switch works once.
    for (const NodeRef& member : groupOf(node())) member->setActive(false);
    for (const auto& exit : componentsOf<commonJiaoHuSwitch>(targets())) exit->show(true);
}

void switchlogic::useCupboard() {
    if (m_needPropEnable && !enableCurSwitch) {
        if (!takeProp(m_needPropKeyType)) return game::m_instance->addPropTip(node(), {}, propKeyType::none);
        for (const auto& member : group()) member->enableCurSwitch = true;
        // The rerun finds `enableCurSwitch` set, skips the lock and goes on to open the cupboard.
        return toDelayhit(kCupboardLockSeconds);
    }
    const Ref<cupboard> furniture = node().get<cupboard>();
    // `m_needPropEnable` stays true after unlocking, so it still tells the two sorts apart. A
    // cupboard that had a lock retires only its own switch, and the others of the group can then
    // be opened without a prop. One without a lock retires the group.
    if (m_needPropEnable)
        setEnabled(false);
    else
        disableGroup();
    // A linked cupboard counts as used along with this one, so its switch is disabled too.
    if (furniture->m_linkAction)
        if (const auto twin = furniture->m_linkAction->node().get<switchlogic>()) twin->setEnabled(false);
    furniture->OnHitEnter();
}

// The path of the puppet is a parameter because the cages are built differently: `data/icon` for
// the turkeys, `Graphics/action` for the rabbit and the duckling.
void switchlogic::openCage(std::string_view puppet) {
    for (const NodeRef& cage : groupOf(node())) playOnce(*cage, puppet, kOpeningClip);
    disableGroup();
    playSceneSound(kUnlockSound);
}

void switchlogic::freeTurkeys() {
    if (!takeProp(m_needPropKeyType)) return;
    openCage("data/icon");
    // The birds are found by tag and not by cage, so one key frees those of every cage.
    for (const auto& bird : engine::componentsByTag<turkey>("enemy_turkey")) bird->removeLockState();
}

void switchlogic::freeRabbit() {
    if (!takeProp(m_needPropKeyType)) return;
    openCage("Graphics/action");
    for (const auto& captive : engine::componentsByTag<rabbit>("cinemaNpc_tuzi")) captive->setEnabled(true);
    Utils::m_instance->loadCinema(CinemaConstant::CINEMA_CINEMAID_12);
    stillHeroine();
}

/// She keeps the key, because the granny shuts this cage again.
void switchlogic::freeDuckling() {
    if (!askForProp(m_needPropKeyType)) return;
    // `openCage` disables the switches but leaves `m_enableState` alone, so the flag goes on
    // recording that this cage was opened.
    for (const auto& member : group()) member->changeOpenState();
    openCage("Graphics/action");
    for (const auto& captive : engine::componentsByTag<duck>("cinemaNpc_xiaoya1")) captive->setEnabled(true);
}

void switchlogic::cutJarsDown() {
    if (!takeProp(m_needPropKeyType)) return;
    playSceneSound("jiandao");
    disableGroup();
    for (const auto& jar : engine::componentsByTag<dropBox>(data::DROPBOX)) {
        // The puppet hangs from the jar's parent, so each jar must have one. `Sprite0` belongs to
        // the jar itself and is shown before the fall starts.
        playOnce(*jar->node().parent(), "zhizhuwang", "3");
        jar->node().at("Sprite0").setActive(true);
        jar->drop();
    }
    playSceneSound("jiandao");
}

void switchlogic::openManhole() {
    if (!takeProp(m_needPropKeyType)) return;
    playSceneSound("kaijinggai");
    for (const auto& member : group()) {
        member->setEnabled(false);
        member->node().setActive(false);
        // Ladder and lid hang from the parent, so they keep working although the switch's own node
        // has just gone inactive.
        liftManholeLid(*member->node().parent());
    }
    playSceneSound("jingai");
}

void switchlogic::openKeyBox() {
    for (const auto& member : group()) playOnce(member->node(), "action", kOpeningClip);
    disableGroup();
    playSceneSound("kaigaizi");
    hitDelayPig(kLidSeconds);
}

/// The key can be taken once the lid is up.
void switchlogic::hitDelayPig(float time) {
    // Input stays locked for the 0.5 seconds in which the lid opens, and the keys are enabled as
    // it is released.
    lockInput();
    after(time, [this] {
        unlockInput();
        for (const NodeRef& box : groupOf(node()))
            for (const auto& key : componentsOf<prop>({box->find("yaoshi")})) key->setEnabled(true);
    });
}

void switchlogic::plantFlower() {
    // The tip goes before the prop is checked, so it disappears even if she has nothing to plant.
    m_tip.hide();
    if (!takeProp(m_needPropKeyType)) return;
    for (const auto& member : group()) member->node().at("point").setActive(true);
    disableGroup();
}

}  // namespace tamsel
