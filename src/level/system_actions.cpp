/*
 * Runs scripted lists of actions on tagged objects, one list for each call of updateSystemAction,
 * chosen by the counter m_cruSystemActionId. A call sets m_sysAction, then runs the list at once
 * or, through runBehindBlack, when the screen has gone black. Both ways lead to systemActionEnd,
 * which clears m_sysAction again unless the list began a change of world; that change clears it
 * when it ends. After a list behind black, followUp picks a cut-scene by the level and the number
 * of tunes played. delayDropProp stands apart and makes a prop fall from the queen.
 */
#include <algorithm>

#include "characters/npc.h"
#include "characters/patroller.h"
#include "cutscenes/actor.h"
#include "cutscenes/ids.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "heroine/prop.h"
#include "heroine/tip.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "mechanisms/interaction.h"
#include "mechanisms/locked_door.h"
#include "mechanisms/teleporter.h"
#include "mechanisms/water.h"
#include "puzzles/drop_lever.h"
#include "puzzles/drop_tune.h"
#include "puzzles/labels.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/tools.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

using namespace CinemaConstant;

constexpr float kMoveSeconds = 2.f;
constexpr float kBlackSeconds = 1.1f, kReturnSeconds = 0.3f;  // After a list that ran behind black.

// The result tells whether the object carries a T, not whether it is now shown, so hiding also
// counts as handled.
template <class T>
bool showIfCarried(const Node& object, bool show) {
    const Ref<T> component = object.get<T>();
    if (component) component->show(show);
    return static_cast<bool>(component);
}

// The fold stops at the first kind found, so the order of Kinds is a ranking: an object that
// carries two of them has just the earlier one switched.
template <class... Kinds>
bool showByFirstOf(const Node& object, bool show) {
    return (showIfCarried<Kinds>(object, show) || ...);
}

void showObject(Node& object, bool show) {
    if (showByFirstOf<deliverylogic, door, waterObstaclSwitch, enemy, commonJiaoHuSwitch, cinemaNpc, npclogic>(object,
                                                                                                               show))
        return;
    // A prop's own node stays active; its component and its "data" child are switched instead. An
    // object of no known kind is switched as a whole.
    if (const Ref<prop> item = object.get<prop>()) {
        item->setEnabled(show);
        object.at("data").setActive(show);
    } else {
        object.setActive(show);
    }
}

void actOn(Node& object, ActionType action, float value) {
    if (action == ActionType::show || action == ActionType::hide) return showObject(object, action == ActionType::show);
    if (action != ActionType::moveUp && action != ActionType::moveDown) return;
    // Both moves add the value as it is, so its sign and not the action sets the direction: from y
    // 3, a value of -2 ends at 1.
    engine::tween(object).moveY(object.y() + value, kMoveSeconds).ease(Ease::linear);
    if (const Ref<noteid> label = object.get<noteid>(); label && action == ActionType::moveDown)
        label->m_playNoteId = 1;
}

/// Returns whether the list began a change of world.
bool systemActionLogic(const std::vector<ActionType>& actions, const std::vector<std::string>& tags,
                       const std::vector<float>& values) {
    bool changesWorld = false;
    // The three lists are read in step and the shortest ends the run: with 5 actions, 5 tags and 4
    // values the fifth action is dropped. A shake or a change of world therefore needs an entry in
    // all three lists too, although it ignores the tag.
    for (std::size_t index = 0; index < std::min({actions.size(), tags.size(), values.size()}); ++index) {
        const ActionType action = actions[index];
        if (action == ActionType::shake) {
            game::m_instance->showShake(values[index]);
        } else if (action >= ActionType::changeWorld0) {
            game::m_instance->changeNoteModeWroldData(static_cast<int>(action) -
                                                      static_cast<int>(ActionType::changeWorld0));
            changesWorld = true;
        } else {
            for (const NodeRef& object : engine::findAllByTag(tags[index])) actOn(*object, action, values[index]);
        }
    }
    return changesWorld;
}

void finishTunes(int cutscene, std::string_view music) {
    Utils::m_instance->loadCinema(cutscene);
    audionlogic::m_instance->PlaySceneMusic(music);
    audionlogic::m_instance->StopSound_smallgame();
    for (const auto& lever : engine::componentsByTag<dropWaterModeSwitchLogic>("dropwatermodeswitch")) {
        lever->setEnabled(false);
        if (const Ref<tip> offered = lever->node().getInChildren<tip>()) offered->node().setActive(false);
    }
}

/// What comes after a list that ran behind black, once `tunesPlayed` tunes are done.
void followUp(int tunesPlayed) {
    game& controller = *game::m_instance;
    Utils& state = *Utils::m_instance;
    if (!controller.m_sysAction) controller.layer_black->setActive(false);  // A change of world still needs it.
    // The larger counts are tested first. On level 17, one tune leads to cut-scene 94, two to 95,
    // and three or more to 44 with the new music; on level 18, one leads to 96 and two or more to
    // 103. With no tune played, both levels fall through to the tests below.
    if (onLevel(17) && tunesPlayed >= 3)
        finishTunes(CINEMA_CINEMAID_44, "LittleStarNew");
    else if (onLevel(17) && tunesPlayed >= 1)
        state.loadCinema(tunesPlayed == 1 ? CINEMA_CINEMAID_94 : CINEMA_CINEMAID_95);
    else if (onLevel(18) && tunesPlayed >= 2)
        finishTunes(CINEMA_CINEMAID_103, "OdetoJoyNew");
    else if (onLevel(18) && tunesPlayed == 1)
        state.loadCinema(CINEMA_CINEMAID_96);
    else if (inSubScene(22, 2))
        state.loadCinema(CINEMA_CINEMAID_61);
    else if (controller.m_dropWaterEnd)
        controller.hideUi(false);  // The tune hid it, and no cut-scene follows to bring it back.
}

/// The prop bounces off the queen's seat and falls to her right.
void dropPropFrom(Node& queen, propKeyType kind) {
    // Read once, so the whole flight keeps to the place where the queen sat at the start.
    const Vec3 seat = queen.position();
    Node& item =
        engine::instantiate(Utils::m_instance->load(data::getPropKeyPath(kind)), seat + Vec3(0.f, 1.f, 0.f), queen);
    item.setName(engine::enumName(kind));
    item.setTag(engine::kUntagged);
    // The delays chain the legs. The prop lands on the seat after 0.3 s and drifts 2.4 to the
    // right until 1.3 s. Then the last two tweens run together until 2.5 s and end 3 to the right
    // and 4.7 below the seat.
    const engine::TweenMaker flight(item);
    flight.moveY(seat.y, 0.3f).ease(Ease::linear);
    flight.moveY(seat.y + 0.4f, 0.3f).delay(0.3f).yoyo(2).ease(Ease::linear);
    flight.moveX(seat.x + 2.4f, 1.f).delay(0.3f).ease(Ease::linear);
    flight.moveX(seat.x + 3.f, 1.2f).delay(1.3f).ease(Ease::linear);
    flight.moveY(seat.y - 4.7f, 1.2f).delay(1.3f).ease(Ease::linear);
}

}  // namespace

// The first group has no number in its names, so the m_system_2 lists run when m_cruSystemActionId
// is 1, and the m_system_4 lists when it is 3.
void mapData::systemActionFields(Fields& field) {
    field("m_cruSystemActionId", m_cruSystemActionId);
    field("m_systemAction_hideDoors", m_systemAction_hideDoors);
    field("m_systemActionList", m_systemActionList);
    field("m_systemActionTag", m_systemActionTag);
    field("m_systemActionValue", m_systemActionValue);
    field("m_system_2_ActionList", m_system_2_ActionList);
    field("m_system_2_ActionTag", m_system_2_ActionTag);
    field("m_system_2_ActionValue", m_system_2_ActionValue);
    field("m_system_3_ActionList", m_system_3_ActionList);
    field("m_system_3_ActionTag", m_system_3_ActionTag);
    field("m_system_3_ActionValue", m_system_3_ActionValue);
    field("m_system_4_ActionList", m_system_4_ActionList);
    field("m_system_4_ActionTag", m_system_4_ActionTag);
    field("m_system_4_ActionValue", m_system_4_ActionValue);
}

void mapData::updateSystemAction(bool showColorBack) {
    game& controller = *game::m_instance;
    // Set before anything runs, because tapLogic ignores taps while it is true.
    controller.m_sysAction = true;
    if (showColorBack) {
        const auto behindBlack = [self = Ref<mapData>(this)] { self->runBehindBlack(); };
        controller.showColorBack(true, behindBlack, 0.f);
        // The list has not run yet at this point; runBehindBlack will run it and see to everything
        // that follows.
        return;
    }
    systemActionEnd();
    if (inSubScene(20, 2)) controller.hideUi(false);
}

void mapData::runBehindBlack() {
    systemActionEnd();
    game& controller = *game::m_instance;
    const auto finish = [self = Ref<mapData>(this)] {
        // m_curMusicId is read when the picture is back, not when the list ran, so a tune counted
        // in between is included.
        followUp(self->m_curMusicId);
        if (const Ref<DropTune> tune = self->node().get<DropTune>()) tune->followedUp();
    };
    // This must come after systemActionEnd, which leaves the flag set just when the list began a
    // change of world.
    const bool changesWorld = controller.m_sysAction;  // Then the picture returns with the new world.
    // Without a fade of its own to wait for, the follow-up is timed by hand: 1.1 + 0.3 = 1.4
    // seconds.
    if (changesWorld)
        after(kBlackSeconds + kReturnSeconds, finish);
    else
        controller.showColorBack(false, finish, kBlackSeconds, kReturnSeconds);
}

// Runs the list that the counter points at, then moves the counter on, so that the next call takes
// the next list.
void mapData::systemActionEnd() {
    const std::array actions{&m_systemActionList, &m_system_2_ActionList, &m_system_3_ActionList,
                             &m_system_4_ActionList};
    const std::array tags{&m_systemActionTag, &m_system_2_ActionTag, &m_system_3_ActionTag, &m_system_4_ActionTag};
    const std::array values{&m_systemActionValue, &m_system_2_ActionValue, &m_system_3_ActionValue,
                            &m_system_4_ActionValue};
    bool changesWorld = false;
    // The cast turns a negative id into a huge number, so this one test rejects ids below 0 as
    // well as those from 4 up.
    if (const auto list = static_cast<std::size_t>(m_cruSystemActionId); list < actions.size()) {
        changesWorld = systemActionLogic(*actions[list], *tags[list], *values[list]);
        ++m_cruSystemActionId;
    } else {
        engine::logWarning("not systemaction...");
    }
    // Also reached when there was no list to run, so that a call too many does not leave the
    // controls locked.
    if (!changesWorld) game::m_instance->m_sysAction = false;
}

void mapData::delayDropProp(propKeyType propType) {
    audionlogic::m_instance->PlaySceneSound("baoshidiaoluo");
    // Queens outside the view play the animation too, until the first one in view is met; she
    // alone drops the prop. The cut-scene is loaded even if no queen is in view.
    for (const NodeRef& queen : engine::findAllByTag("cinemaNpc_nvwang")) {
        if (const Ref<npclogic> npc = queen->get<npclogic>()) npc->playAnimation("yun");
        if (!Ctools::inWorld(queen->position())) continue;
        dropPropFrom(*queen, propType);
        break;
    }
    Utils::m_instance->loadCinema(CINEMA_CINEMAID_90);
}

}  // namespace tamsel
