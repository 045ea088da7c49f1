/*
 * Takes a use of a switch, gives it a click where the kind has no sound of its own, and sends it
 * by `m_type` to one handler. Handlers act on two sets: the group, which shares this switch's tag
 * and its state, and the targets, which are gathered on first request and then kept. A switch that
 * lacks a part goes through `passGate`, which fits the part and has `toDelayhit` run the same
 * handler again. That second run enters at `hitLogic`, so it makes no second click.
 */
#include "mechanisms/switch.h"

#include "characters/rabbit.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "heroine/reward.h"
#include "mechanisms/groups.h"
#include "mechanisms/uses.h"
#include "shell/audio.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

constexpr float kFittingSeconds = 0.2f;  ///< From fitting a missing part to the lever's first pull.

/// These have a sound of their own.
bool isSilent(switchType kind) {
    using enum switchType;
    // The handlers of these kinds play their sound only after the prop check passes, so a use
    // without the prop gets no click from here. Other kinds may add a sound on top of the click,
    // as `needKeyOpenDoor` does.
    return kind == longzi || kind == longziTuzi || kind == longziYazi || kind == dropBox || kind == openJinGai;
}

}  // namespace

void switchlogic::fields(Fields& field) {
    field("m_type", m_type);
    field("m_isOpen", m_isOpen);
    field("m_enableState", m_enableState);
    field("m_imaId", m_imaId);
    field("otherLinkEff", otherLinkEff);
    field("otherLinkEff_2", otherLinkEff_2);
    field("m_moveDistance", m_moveDistance);
    field("m_moveDistance_2", m_moveDistance_2);
    field("m_moveSpeed", m_moveSpeed);
    field("m_moveSpeed_2", m_moveSpeed_2);
    field("m_moveCount", m_moveCount);
    field("m_openWaterSwitch", m_openWaterSwitch);
    field("m_needPropKeyType", m_needPropKeyType);
    field("m_needPropEnable", m_needPropEnable);
    field("m_keyDoorChangeWorld", m_keyDoorChangeWorld);
    field("m_keyDoorIsOpen", m_keyDoorIsOpen);
    field("m_targetWorldValue", m_targetWorldValue);
    field("m_bottomPointHit", m_bottomPointHit);
    // `m_dict_linkJgObj`, `m_linkSwitch`, `enableCurSwitch` and `isOpen` are left out, being state
    // that builds up during play.
    m_tip.fields(field);
}

void switchlogic::OnHitEnter() {
    if (!isSilent(m_type)) audionlogic::m_instance->PlaySound(kClickSound);
    hitLogic();
}

void switchlogic::hitLogic() {
    // There is no default case, so a new kind has to be added by hand. `none` and
    // `needStandSwitch` do nothing when hit.
    switch (m_type) {
        case switchType::water: return turnValve();
        case switchType::door: return swingDoors();
        case switchType::updown: return movePlatforms();
        case switchType::changeMapMoveDir: return reverseStrip();
        case switchType::elevatorUp: return callLifts(WalkDir::up);
        case switchType::elevatorDown: return callLifts(WalkDir::down);
        case switchType::ladderMoveUp: return moveLadders(WalkDir::up);
        case switchType::ladderMoveDown: return moveLadders(WalkDir::down);
        case switchType::enableAction: return toggleOscillators();
        case switchType::scaleSmall_top:
        case switchType::scaleSmall_bottom: return squashBlocks();
        case switchType::needKeyOpenDoor: return useKeyDoor();
        case switchType::openChangeWorldDoor: return revealDoors();
        case switchType::left_rightMove: return slidePlatforms();
        case switchType::upupupdowndowndown: return stepStaircase();
        case switchType::guizi: return useCupboard();
        case switchType::reward: return node().get<reward>()->OnHitEnter();
        case switchType::playMusic: return startNoteBalls();
        case switchType::doubleRoom: return flipGroupIcons();
        case switchType::longzi: return freeTurkeys();
        case switchType::longziTuzi: return freeRabbit();
        case switchType::longziYazi: return freeDuckling();
        case switchType::dropBox: return cutJarsDown();
        case switchType::playArrorMode: return startArrowProgram();
        case switchType::openJinGai: return openManhole();
        case switchType::updown_elevatorUp: return moveTwoStopLifts();
        case switchType::mapRightMove: return shovePlatforms();
        case switchType::zhu_key: return openKeyBox();
        case switchType::needKeyOpenDoor_withDuck: return useDuckDoor();
        case switchType::toPlayGame: return openMiniGame();
        case switchType::eye: return blinkEyes();
        case switchType::heroMirr: return summonMirrorHeroines();
        case switchType::rotaRoad: return turnRoads();
        case switchType::changeMap_rotate: return turnPanels();
        case switchType::chuanglian: return drawCurtains();
        case switchType::kongdong: return weighNotes();
        case switchType::changeMapLayerId: return sendStripToBack();
        case switchType::flower: return plantFlower();
        case switchType::flipBookL: return turnPages(true);
        case switchType::flipBookR: return turnPages(false);
        case switchType::none:
        case switchType::needStandSwitch: return;
    }
}

/// Runs the use again after a wait, and keeps the player from getting another use in between.
void switchlogic::toDelayhit(float time, bool releasesLock) {
    lockInput();
    after(time, [this, releasesLock] {
        // The release comes before the handler runs, so a lock that the handler takes for its own
        // movement stays in force.
        if (releasesLock) unlockInput();
        hitLogic();
    });
}

/// Whether the lever works. One that lacks a part takes it from her if it can, and is pulled a moment later.
bool switchlogic::passGate() {
    if (!m_needPropEnable || enableCurSwitch) return true;
    if (!takeProp(m_needPropKeyType)) return false;
    // The whole group is marked, so one part mends every switch of the tag. Pair 0 becomes their
    // icon: sprite 0 now, sprite 1 after the next flip.
    for (const auto& member : group()) {
        member->enableCurSwitch = true;
        member->m_imaId = 0;
        member->changeSprite(false);
        member->m_tip.changeIcon(SwitchTipIcon::none);
    }
    const bool rabbitReleasesLock = sendRabbitToDoor();
    toDelayhit(kFittingSeconds, !rabbitReleasesLock);
    // False even though the part now fits: this use ends here and the rerun does the pull.
    // Returning true as well would move the targets twice.
    return false;
}

/// In the first lesson the mended lever is the rabbit's cue. Returns whether one set off.
bool switchlogic::sendRabbitToDoor() const {
    if (m_type != switchType::updown || !inSubScene(0, 1)) return false;
    const auto rabbits = engine::componentsByTag<rabbit>("cinemaNpc_tuzi");
    for (const auto& guide : rabbits) guide->movtToDoor();
    // With no rabbit to set off, the caller must release the lock itself, or input would stay
    // locked after the wait.
    return !rabbits.empty();
}

// A target added before the first call of `targets` replaces the lookup by tag, which runs only
// while the list is empty.
void switchlogic::addLinkJg(const NodeRef& other) { m_dict_linkJgObj.push_back(other); }

const std::vector<NodeRef>& switchlogic::targets() {
    if (m_dict_linkJgObj.empty()) {
        if (!otherLinkEff) engine::logWarning("tag name is null;");
        m_dict_linkJgObj = groupOf(otherLinkEff);
    }
    // Null handles go on every call, so callers can dereference the entries without a check. They
    // get the member list itself, so nothing called inside a loop over it may add a target.
    std::erase(m_dict_linkJgObj, NodeRef{});
    return m_dict_linkJgObj;
}

void switchlogic::showIcon(int id) { showSprite(node().at("data/icon"), id); }

// Pair 3, for example, shows sprite 6 when closed and 7 when open.
void switchlogic::changeSprite(bool open) { showIcon(m_imaId * 2 + (open ? 1 : 0)); }

// `m_isOpen` changes before the icon is drawn. A handler that flips first therefore reads the new
// state, and one that flips last reads the old.
void switchlogic::changeSprite() {
    m_isOpen = !m_isOpen;
    changeSprite(m_isOpen);
}

void switchlogic::changeState() {
    changeOpenState();
    changeSprite();
}

void switchlogic::dragHideTip() { m_tip.dropInScaleMode(); }

std::vector<Ref<switchlogic>> switchlogic::group() const { return groupOf<switchlogic>(node()); }

// Each member flips its own state, so two switches that start in opposite halves stay opposite.
void switchlogic::flipGroupIcons() {
    for (const auto& member : group()) member->changeSprite();
}

// Unlike `flipGroupIcons`, this also inverts `m_enableState` on each member.
void switchlogic::toggleGroup() {
    for (const auto& member : group()) member->changeState();
}

void switchlogic::disableGroup() {
    for (const auto& member : group()) member->setEnabled(false);
    m_tip.hide();
}

}  // namespace tamsel
