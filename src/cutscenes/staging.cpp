/*
 * Carries out single steps of a cut-scene script, such as turning and posing actors, close-ups,
 * doors and the way out to the win screen. A step starts its effect and then hands control on with
 * cinemaContinue after a delay, with cinemaLogic from a callback, or by setting a member flag and
 * returning. A close-up runs from showSecondCinema through two fades, with m_cameraTarHeroId
 * carrying its target between them. m_moveObj keeps the actor that a step chose for later ones
 * such as restLastActor.
 */
#include <fmt/core.h>

#include "characters/duck.h"
#include "characters/npc.h"
#include "characters/patroller.h"
#include "characters/rabbit.h"
#include "characters/tile_guard.h"
#include "cutscenes/actor.h"
#include "cutscenes/cast.h"
#include "cutscenes/cutscene.h"
#include "cutscenes/events.h"
#include "cutscenes/ids.h"
#include "cutscenes/set_pieces.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "mechanisms/interaction.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float kBeatSeconds = 0.1f;
constexpr float kCutOutSeconds = 0.5f, kCutInSeconds = 0.3f;  ///< The black around a close-up.
constexpr float kDoorSeconds = 3.1f;
constexpr int kSweatDrop = 4;  ///< The one emotion that lies to a side of the head.

void flitAway(Node& captive) {
    engine::tween(captive).scaleX(0.f, 0.6f);
    engine::tween(captive).move(captive.position() + Vec3(0.5f, 0.64f, 0.f), 0.4f);
}

}  // namespace

// The kind of actor decides how it turns. A cinemaNpc ignores changeleft and looks toward
// targetMovePos.x; guards and enemies take the flip the other way round from the heroine's group.
// A node of no listed kind is mirrored through its x scale, and only when changeleft is false.
void cinemaScene::changeHeroDir(int humanid, bool changeleft) {
    Node& actor = cast::require(humanid);
    m_moveObj = actor;
    if (actor.get<cinemaNpc>())
        cast::faceToward(actor, targetMovePos.x);
    else if (actor.get<player>() || actor.get<duck>() || actor.get<rabbit>() || actor.get<npclogic>())
        cast::artOf(actor)->setFlipped(changeleft);
    else if (actor.get<guardEnemy>() || actor.get<enemy>())
        cast::artOf(actor)->setFlipped(!changeleft);
    else if (!changeleft)
        actor.setLocalScale(actor.localScale() * Vec3(-1.f, 1.f, 1.f));
    cinemaContinue(kBeatSeconds);
}

void cinemaScene::showAmazeAction(int m_human, int imageid) {
    const Node& actor = cast::require(m_human);
    const Template emotion = Utils::m_instance->load(fmt::format("cinema/biaoqing/{}", imageid));
    const NodeRef icon = engine::instantiate(emotion, {actor.x(), actor.y() + cast::bodyH, node().z()}, node());
    const bool mirrored = imageid == kSweatDrop && cast::heroine().x() < 0.f;
    icon->setLocalScale({0.f, 0.f, 1.f});
    engine::tween(*icon).scale({mirrored ? -1.f : 1.f, 1.f, 1.f}, 0.3f).ease(Ease::outBack);
    // Both tweens start at once, so this one waits out its 1.3 seconds, shrinks for 0.3, and the
    // script goes on about 1.6 seconds after the call.
    engine::tween(*icon).scale(Vec3(0.f), 0.3f).delay(1.3f).then(this, [this, icon] {
        icon->destroy();
        cinemaLogic();
    });
}

// Has three ways out. The mole plays its clip with a sound and goes on after 0.5 seconds, an actor
// whose tag is timed goes on after 0.2, and otherwise the two flags are set and the step returns
// without handing on.
void cinemaScene::actorPlayAction(int m_human, int actionName, bool waitkey) {
    Utils::m_instance->m_showSleepAction = false;
    Node& actor = cast::require(m_human);
    m_moveObj = actor;
    const std::string_view clip = data::getCineNpcActionName(actionName);
    if (actor.hasTag(script::kMoleTag)) {
        cast::playClip(actor, clip, false);
        audionlogic::m_instance->PlaySceneSound("daodi");
        return cinemaContinue(0.5f);
    }
    if (actor.get<player>()) cast::setClip(actor, clip);
    if (script::actionIsTimed(setting(actor.tag()))) return cinemaContinue(0.2f);
    m_playActionAction = true;
    m_playActionWaitKey = waitkey;
}

void cinemaScene::restLastActor() {
    if (m_moveObj) cast::rest(*m_moveObj);
    cinemaContinue(kBeatSeconds);
}

void cinemaScene::setIdle(int id) {
    m_moveObj = cast::getWorldNpc(id);
    delaytime = 0.2f;
    m_showWalkAction = true;
}

void cinemaScene::hideActor(int manid) {
    const bool flits = m_curcinemaId == CinemaConstant::CINEMA_CINEMAID_0 && manid == cast::kCaptive;
    // Several nodes may share the tag and all of them leave; when none is found the loop simply
    // does nothing.
    for (const NodeRef& actor : engine::findAllByTag(cast::tagOf(manid))) {
        flits ? flitAway(*actor) : cast::foldAway(*actor);
        if (const auto member = actor->get<cinemaNpc>()) member->setEnabled(false);  // Or its tip would stay.
    }
    if (script::hidingIsCue(setting())) cinemaContinue(0.2f);
}

// The target is stored before the fade because showBack reads it only once the screen is black.
// Cut-scene 16 skips that first fade when showing, so it takes 0.3 seconds instead of 0.5 + 0.3.
void cinemaScene::showSecondCinema(int humanid, bool show) {
    m_cameraTarHeroId = humanid;
    const bool alreadyClose = show && m_curcinemaId == CinemaConstant::CINEMA_CINEMAID_16;
    if (alreadyClose) return showBack();
    fade(true, kCutOutSeconds, [this, show] { attempt(true, [&] { show ? showBack() : hideBack(); }); });
}

void cinemaScene::showBack() {
    aimCloseUp(cast::require(m_cameraTarHeroId));
    m_showCinemaCanmera = true;
    fade(false, kCutInSeconds, [this] { showBackEnd(); });
}

void cinemaScene::hideBack() {
    m_showCinemaCanmera = false;
    Node& camera = *game::m_instance->layer_cameraCinema;
    camera.setActive(false);
    camera.setXY({});
    fade(false, kCutInSeconds, [this] { hideBackEnd(); });
}

void cinemaScene::showColorBackAction(bool show) {
    fade(show, 0.4f, [this] { cinemaLogic(); });
}

void cinemaScene::fade(bool toBlack, float seconds, std::function<void()> then) {
    // The black belongs to the level, and so outlives this overlay.
    const auto ifStillRunning = [overlay = Ref<cinemaScene>(this), then = std::move(then)] {
        // Callers capture a bare this, so the callback must be dropped both when the overlay is
        // gone and when it still exists but has ended.
        if (overlay && !overlay->m_ended) then();
    };
    game::m_instance->showColorBack(toBlack, ifStillRunning, 0.f, seconds);
}

void cinemaScene::showDoor(bool show) {
    audionlogic::m_instance->PlaySceneSound("menzhuankai");
    const auto doors = engine::componentsByTag<commonJiaoHuSwitch>("cinemaDoor");
    if (doors.empty()) cast::missing("cinemaDoor");
    for (const auto& door : doors) {
        turnDoor(*this, door->node(), show);
        if (show) door->show(true);
    }
    // Opening goes on after 3.1 seconds; closing hides the parts after 3.1 and goes on 0.1 later.
    show ? cinemaContinue(kDoorSeconds) : hideDoor(kDoorSeconds, doors);
}

void cinemaScene::hideDoor(float time, const std::vector<Ref<commonJiaoHuSwitch>>& doors) {
    // The list is captured by value to live through the wait, and its doors are tested again since
    // one may be destroyed meanwhile.
    after(time, [this, doors] {
        for (const auto& door : doors)
            if (door) door->show(false);
        cinemaContinue(kBeatSeconds);
    });
}

void cinemaScene::showHandAction() {
    m_waitMoveHandAction = true;
    showHands("door6", "dianji");
}

void cinemaScene::showHandAction2() {
    m_waitMoveHandAction_2 = true;
    showHands("door5", "daiji2");
}

void cinemaScene::shibingEatCake() {
    for (const NodeRef& soldier : cast::onScreen(data::CINEMA_NPC_SHIBINGK)) {
        const auto guard = soldier->get<guardEnemy>();
        if (!guard) continue;
        guard->graphicsRoot->setFlipped(true);
        cast::setClip(*soldier, "eat1");
        m_eatCake = true;
    }
    if (!m_eatCake) cast::missing(data::CINEMA_NPC_SHIBINGK);
}

void cinemaScene::toWin() {
    endCinema();
    game& controller = *game::m_instance;
    controller.m_gamePause = true;
    const bool endsFirstEdition = inSubScene(23, 3);
    endsFirstEdition ? controller.toMainScene() : controller.cinemaToWin();
}

}  // namespace tamsel
