// What she does for others, and what befalls her: uses, teleporters, doors, knock-backs, winning and dying.

#include <cmath>

#include "cutscenes/cutscene.h"
#include "cutscenes/ids.h"
#include "engine/collider.h"
#include "engine/tween.h"
#include "heroine/mirror_heroine.h"
#include "heroine/motion.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "mechanisms/locked_door.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

using data::kHalfScreenW;

constexpr float kOutOfSightY = 6.04f;
constexpr float kResultDelay = 0.5f;  ///< Seconds.
constexpr float kDoorOpeningDelay = 0.5f;
constexpr float kTeleportSeconds = 0.5f;

// All three enums are values of the one field `m_commonState`, which each state reads in its own
// way. Their first stages share the value 0, so a stage left over from one state would be misread
// by the next.
enum ApproachStage { approaching, atObject };
enum DeliveryStage { toEntrance, atEntrance, inTransit, atExit };
enum DoorStage { atDoor, goingIn, inside };

bool stopsExactlyAtObjects() { return onLevel(19, 20, 22, 32); }
/// Linked strips can carry the object away as fast as she walks to it.
bool givesUpLongApproaches() { return inSubScene(16, 1); }
bool teleportsIntoMirror() { return onLevel(28); }

bool endsCutsceneAction(std::string_view clip) {
    return clip == data::action_cinemaLook || clip == data::action_cinemaLookback || clip == data::action_cinemaSleepUp;
}

}  // namespace

// Moves her on from one clip to the next. `text` matters for the climb and the reach, which have
// an event partway as well as one at the end; other clips are told apart by name alone.
void player::AnimationEventDelegate(std::string_view clip, std::string_view text) {
    const bool inCutscene = Utils::m_instance->m_cinemaState;
    if (isIdleClip(clip)) {
        m_curidleActionName = inCutscene ? data::action_idle0 : pickIdleClip();
    } else if (endsCutsceneAction(clip)) {
        if (inCutscene && cinemaScene::m_instance) cinemaScene::m_instance->endPlayAction();
    } else if (clip == data::action_climbup) {
        if (text == "canFight") m_climbUpCanFight = false;
        if (text == "end") finishClimbUp();
    } else if (clip == data::action_getProp) {
        // The use happens partway through the reach, at "Action"; "end" then closes the state in
        // `finishReach`.
        if (text == "Action") game::m_instance->toUseProp();
        if (text == "end") finishReach();
    } else {
        finishClip(clip);
    }
}

/// For the clips whose only event marks their end.
void player::finishClip(std::string_view clip) {
    if (clip == data::action_unknow || clip == data::action_blance) return setState(PlayState::idle);
    if (clip == data::action_tojump) return setState(PlayState::jump);
    if (clip == data::action_climbdown) return finishClimbDown();
    if (clip == data::action_toClimbLadder) return mountLadder();
    if (clip == data::action_tuidaoZEnd) return finishKnockBack();
    if (clip == data::action_kaisuo) return finishUnlock();
    if (clip == data::action_died) return finishDying();
    if (clip == data::action_putProp) return game::m_instance->delPropKeyOnComplete();
    if (clip == data::action_fallend) {
        // Lets `fallControl` leave its landing branch, which it takes in every tick until this
        // event comes.
        showFallEndAction = false;
        playAnimation(data::action_idle0);
    }
}

void player::approachControl() {
    if (m_commonState != approaching) return setState(PlayState::idle);  // The use gave her nothing else to do.

    // Read afresh every tick, because the object may be moving. Without an object the last target
    // stays.
    if (const NodeRef target = game::m_instance->m_curTarPropObj) targetMovePos = target->position();
    changeDir(targetMovePos.x);
    const float x = strideTowards(targetMovePos.x);
    // `x` is the place after this tick's step, so a target up to one stride beyond it counts as
    // reached.
    if (std::abs(x - targetMovePos.x) <= stride())
        reachObject(x);
    else
        walkCoupledTo(x);

    if (!givesUpLongApproaches() || !(m_state == PlayState::getProp || m_commonState == approaching)) return;
    // Here she gives up once she is more than 1 away from the stored x or has come to the edge of
    // the screen.
    if (std::abs(x - Utils::m_instance->m_toGetPropCurPos) > 1.f || std::abs(x) >= kHalfScreenW - offsetHeroW)
        setState(PlayState::idle);
}

/// `lastStepX` is where this tick's step leads.
void player::reachObject(float lastStepX) {
    // With a callback pending she takes the last step and plays the reach, whose event performs
    // the use. Without one the use happens at once, in this tick.
    const bool reachesOut = game::m_instance->m_usePropActionCallBack;
    // Set before `toUseProp`, so that a stage chosen by the use is not overwritten. If she is
    // still in this state in the next tick, `approachControl` sends her to idle.
    m_commonState = atObject;
    if (reachesOut) walkCoupledTo(lastStepX);
    if (stopsExactlyAtObjects()) stopExactlyAtTarget();
    if (reachesOut)
        m_state = PlayState::getProp;  // Not through setState, which would drop the pending use.
    else
        game::m_instance->toUseProp();
}

void player::finishReach() {
    constexpr int kFirstCake = CinemaConstant::CINEMA_CINEMAID_15;
    setState(PlayState::idle);
    // The cut-scene follows the use of a cake, as long as its saved flag is not set.
    if (game::m_instance->m_curUsePropType != propKeyType::cake || Utils::m_instance->m_saveCinmaState[kFirstCake])
        return;
    Utils::m_instance->loadCinema(kFirstCake);
    playAnimation(data::action_idle0);
}

void player::finishUnlock() {
    game& level = *game::m_instance;
    for (const auto& opened : engine::componentsByTag<door>(level.m_curOpenDoorTagId))
        opened->showOpenLoceAction(kDoorOpeningDelay);
    // With doors left to open she goes back to idle. At zero the level is won, and the result
    // follows after half a second, the same time as the door's opening delay.
    if (level.m_doorCoutn > 0) return setState(PlayState::idle);
    level.m_showGameResult = true;
    setState(PlayState::win);
    level.setGameState(GameState::game_win, kResultDelay);
}

void player::deathControl() {
    // On the ground, or on a replay, she is held at `lastPos` while the clip plays, and its end
    // leads to `finishDying`. In the air she falls on until she is out of sight above or below,
    // and the game is over without a delay.
    if (m_isGrounded || Utils::m_instance->m_rePlayGame) {
        holdStill();
        playAnimation(data::action_died);
        node().setPosition(lastPos);
    } else if (std::abs(node().y()) > kOutOfSightY) {
        m_state = PlayState::diedEnd;
        game::m_instance->setGameState(GameState::game_over, 0.f);
    }
}

void player::finishDying() {
    if (m_state != PlayState::died) return;  // She only acted it, in a cut-scene that has ended since.
    if (game::m_instance->m_gamestate == GameState::game_over || Utils::m_instance->m_cinemaState) return;
    // Makes a repeated end event fail the first check, so the result is asked for once.
    m_state = PlayState::diedEnd;
    game::m_instance->setGameState(GameState::game_over, kResultDelay);
}

void player::setActionPos(Vec2 pos) {
    targetMovePos = pos;
    // Remembers the side of the target for `enterKnockBack` and `finishKnockBack`, so the target
    // has to be set before the knock-back begins.
    tuidaoDirL = pos.x < node().x();
}

void player::enterKnockBack() {
    hideTip();
    audionlogic::m_instance->PlaySound(heroine_sound::kKnockedDown);
    face(!tuidaoDirL);
    playAnimation(data::action_tuidaoZ);
}

void player::knockBackControl() {
    // She slides at twice her stride. Reaching the target is not enough: the thud waits until she
    // is also on the ground.
    float x = approach(node().x(), targetMovePos.x, stride() * 2.f);
    if (arrived(x, targetMovePos.x) && m_isGrounded) {
        audionlogic::m_instance->PlaySound(heroine_sound::kThud);
        playAnimation(data::action_tuidaoZEnd);
        setState(PlayState::tuidaoEnd);
    }
    // A target beyond the edge carries her round to the other side: it is shifted by one screen
    // width and she reappears one stride inside the opposite edge. The shift keeps the slide in
    // its old direction.
    if (std::abs(targetMovePos.x) > kHalfScreenW) {
        const float side = std::copysign(1.f, targetMovePos.x);
        targetMovePos.x -= side * data::kScreenW;
        x = -side * (kHalfScreenW - stride());
    }
    node().setX(x);
}

/// The clip gets her up behind the spot where she fell.
void player::finishKnockBack() {
    // With a body width of 0.4 and a stride of 0.1 this is 0.7 when small and 1.4 otherwise.
    const float distance = (m_bodyState == PlayerBodyState::small ? 1.f : 2.f) * (m_bodyW + 3.f * stride());
    shift({tuidaoDirL ? -distance : distance, 0.f});
    playAnimation(data::action_idle0);
    showFallEndAction = false;
    setState(PlayState::idle);
}

// She walks to the entrance, shrinks to no width, is moved, widens again and goes idle. The
// walking stages advance here, the transit through the callbacks of the tweens.
void player::deliveryControl() {
    switch (m_commonState) {
        case toEntrance:
            if (walkStraightTo(targetMovePos.x)) m_commonState = atEntrance;
            break;
        case atEntrance:
            playAnimation(data::action_idle0);
            tween().scaleX(0.f, kTeleportSeconds).then(this, &player::deliveryActionCloseEnd);
            // Leaves `atEntrance` at once, since tweens do not replace one another and each
            // further tick would start another.
            m_commonState = inTransit;
            break;
        case atExit:
            if (walkStraightTo(targetMovePos.x)) setState(PlayState::idle);
            break;
        default: break;
    }
}

void player::deliveryActionCloseEnd() {
    // Done at zero width, so the jump is not seen.
    node().setPosition({targetCommonPos, 0.f});
    if (!teleportsIntoMirror()) {
        tween().scaleX(1.f, kTeleportSeconds).then(this, &player::deliveryActionOpenEnd);
        return;
    }
    playAnimation(data::action_idle0);
    // On this level she does not widen again: the mirror heroine takes her place at the exit, and
    // she herself is put out of sight, still in transit.
    game::m_instance->initMirrPlayer();
    Node& mirror = *game::m_instance->m_mirrPlayer[0];
    mirror.setPosition({targetCommonPos, 0.f});
    mirror.get<playerMirr>()->init();
    node().setPosition(playerMirr::kOutOfSight);
}

void player::deliveryActionOpenEnd() {
    // The target still holds the entrance; without this she would walk back to it.
    targetMovePos.x = node().x();
    m_commonState = atExit;
}

void player::doorControl() {
    // One tick passes before the clip starts. `inside` matches neither branch, so the change of
    // world is started once.
    if (m_commonState == atDoor) {
        m_commonState = goingIn;
    } else if (m_commonState == goingIn) {
        playAnimation(data::action_inDoor);
        game::m_instance->changeWorld_start();
        m_commonState = inside;
    }
}

}  // namespace tamsel
