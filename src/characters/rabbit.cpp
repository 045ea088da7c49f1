/*
 * Runs a guide that greets the heroine, leads her along numbered route points and leaves through
 * an exit. The appearance clip's event starts the walk to her, arrival starts a cut-scene, and
 * showTipOnComplete() sends the rabbit along each part of the route, which locks input until that
 * part ends. The copy on screen does the work in changeData() and then writes its state into its
 * twin, so that either can carry on.
 */
#include "characters/rabbit.h"

#include "characters/roads.h"
#include "characters/surroundings.h"
#include "engine/animation.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "mechanisms/effects.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr std::string_view kAppear = "enable", kHop = "tiaoyue";
constexpr std::string_view kExitTag = "door1";
constexpr std::string_view kEdgeSign = "tip";  // The child that points the way over the edge of the screen.

constexpr float kWalkStep = 2.f * data::m_deltaTime;
// Half the width of the arrival window. walkLeft() does not stop at its target, so kWalkStep must
// stay below the full 0.16, or the rabbit could stride over the window and walk on.
constexpr float kArrived = 0.08f;

// Cut-scenes.
constexpr int kGreeting = 1, kPinWanted = 2, kPinFound = 9, kCakeHint = 14;
constexpr int kLampsHint = 72, kLampsDone = 73, kGemsHint = 88, kGemsDone = 89;

bool guidesFirstLesson() { return onLevel(0); }

void stopHeroine() {
    player::m_instance->setState(PlayState::idle);
    player::m_instance->playAnimation(data::action_idle0);
}

void bobExitIcons() {
    for (const NodeRef& exit : engine::findAllByTag(kExitTag)) {
        const NodeRef icon = exit->find("icon");
        if (!icon) continue;
        icon->setActive(true);
        engine::tween(*icon).moveY(icon->y() + 0.15f, 0.5f).yoyo();
        icon->add<AutoDestroyParticle>().maxLifeTime = 2.f;
    }
}

}  // namespace

void rabbit::fields(Fields& field) {
    Character::fields(field);
    field("m_soundEff", m_soundEff);
    field("m_idelCinemaId", m_idelCinemaId);
    m_tip.fields(field);
}

void rabbit::start() { skeletonAnimation->onEvent.connect(this, &rabbit::HandleEvent); }

void rabbit::initLinkData(Ref<rabbit> link) {
    m_linkRabbit = link;
    setClip(kAppear);
}

void rabbit::HandleEvent(const std::string& clip, const std::string& /*event*/) {
    // The event's name does not matter, but the state does: a repeated event cannot restart the
    // walk once the rabbit has left state_stand.
    if (clip != kAppear || m_state != State::state_stand) return;
    m_state = State::state_moveToHero;
    game::m_instance->hideUi(true);
}

void rabbit::step() {
    if (!player::m_instance) return;
    // A pause hides the tip, but changeData() still runs below. Without a pause, locked input
    // freezes the rabbit everywhere except in level 0, where its own route holds the lock.
    if (gamePaused())
        m_tip.hide();
    else if (inputLocked() && !guidesFirstLesson())
        return;
    else
        offerTalk();
    if (onScreen(node())) changeData();
}

void rabbit::offerTalk() {
    const bool leaving = m_state == State::state_moveTodoor || m_state == State::gone;
    // The tip goes when she is beyond half of m_showHitBoxColW, while the rabbit talks, and once
    // it leaves. Under locked input a tip that already exists is left as it is.
    if (leaving || m_showPropTipAction || !heroineWithin(node(), data::m_showHitBoxColW * 0.5f))
        m_tip.hide();
    else if (!m_tip.exists() || !inputLocked())
        m_tip.show(*this, TipType::rabbit, data::Tile_W);
}

void rabbit::changeData() {
    keepToRoad();
    switch (m_state) {
        case State::state_jhIdle2: setClip(data::action_idle1); [[fallthrough]];
        case State::state_stand:
            if (heroineWithin(node(), kContactReach)) faceToward(heroineNode().x());
            break;
        case State::state_moveToHero: walkToHeroine(); break;
        case State::state_jiaohuIdle:
            // During a cut-scene the clip is left alone, so that one set through playAnimation()
            // survives.
            if (!inCutscene()) setClip(data::action_idle1);
            break;
        case State::state_moveTargetPos1: followRoute(); break;
        case State::state_moveTodoor: walkToDoor(); break;
        case State::gone: break;
    }
    changeLinkData();
}

void rabbit::keepToRoad() {
    const NodeRef road = roadAt(node().position());
    if (!road) return;
    const bool waiting =
        m_state == State::state_stand || m_state == State::state_moveToHero || m_state == State::state_jhIdle2;
    if (waiting || !inputLocked()) node().setY(road->y());  // On its route the hops set the height.
    rideOn(node(), *road);
}

void rabbit::walkToHeroine() {
    constexpr float kSpeed = 2.f;
    setClip(data::action_walk);
    // The target is one tile to her left and is read anew each step, so it follows her.
    if (!walkTo(node(), heroineNode().x() - data::Tile_W, kSpeed * engine::frameTime())) return;
    m_state = State::state_jiaohuIdle;
    game::m_instance->m_sysAction = false;
    setClip(data::action_idle1);
    player::m_instance->setState(PlayState::idle);
    startGreeting();
}

void rabbit::startGreeting() {
    m_showPropTipAction = true;
    Utils::m_instance->m_cinemaMoveMap_level1_2 = true;
    audionlogic::m_instance->PlaySound(m_soundEff);
    Utils::m_instance->loadCinema(kGreeting);
}

void rabbit::OnHitEnter() {
    player::m_instance->changeDir(node().x());
    if (m_state == State::state_jiaohuIdle) {
        stopHeroine();
        return startGreeting();
    }
    // At the route's end the pin decides: 9 when she carries it, otherwise 2. Elsewhere
    // standingCutscene() chooses, and on -1 she has been turned to the rabbit but nothing starts.
    const bool atRouteEnd = m_state == State::state_jhIdle2;
    const int pinTalk = game::m_instance->carries(propKeyType::chaxiao) ? kPinFound : kPinWanted;
    const int cutscene = atRouteEnd ? pinTalk : standingCutscene();
    if (cutscene == -1) return;
    stopHeroine();
    Utils::m_instance->loadCinema_fixHeroState(cutscene, node().position());
    if (!atRouteEnd) return;
    audionlogic::m_instance->PlaySound(m_soundEff);
    faceToward(heroineNode().x());
}

// An m_idelCinemaId of -1 gives 14 on level 2 and nothing elsewhere. Another value is used as it
// is, except in sub-scenes (5, 0) and (5, 3), where progress replaces it: in (5, 0) the answer is
// 73 or 72 by m_openDoors[1], whatever the id says.
int rabbit::standingCutscene() const {
    if (m_idelCinemaId == -1) return onLevel(2) ? kCakeHint : -1;
    const bool inLampHall = inSubScene(5, 0) || inSubScene(5, 3);
    if (!inLampHall) return m_idelCinemaId;
    const Utils& progress = *Utils::m_instance;
    const bool sideRoomsPassed = progress.m_finishCurLevel[1] != -1 && progress.m_finishCurLevel[2] != -1;
    if (inSubScene(5, 3) && sideRoomsPassed) return game::m_instance->m_openAllDoors ? kGemsDone : kGemsHint;
    return progress.m_openDoors[1] ? kLampsDone : kLampsHint;
}

void rabbit::showTipOnComplete() {
    m_showPropTipAction = false;
    if (m_state != State::state_jiaohuIdle) return;
    m_state = State::state_moveTargetPos1;
    game::m_instance->m_sysAction = true;
    // The first part left m_movePosId at 3 without visiting pos2, so the second part goes back to
    // it.
    if (!firstMove) m_movePosId = 2;
    face(WalkDir::left);
    changePos();
}

// The route: it hops to the odd points, walks back to the right to point 6, and otherwise walks left.
void rabbit::followRoute() {
    constexpr int kLastHop = 8;
    // m_movePosId is one ahead of the target, since changePos() raises it after reading a point:
    // at 4 the rabbit is on its way to pos3. Even values up to 8 are therefore hops, and the first
    // part has just the one at 2.
    const int next = m_movePosId;
    const bool hopping = firstMove ? next == 2 : next % 2 == 0 && next >= 2 && next <= kLastHop;
    if (hopping || !firstMove) m_delayTime += data::m_deltaTime;
    if (hopping) return hop();
    node().setY(targetMovePos.y);
    setClip(data::action_walk);
    if (firstMove && next == 3)
        walkLastOfFirstPart();
    else if (!firstMove && next == 7)
        walkBack();
    else
        walkLeft();
}

bool rabbit::stepToTarget(float maxStep) {
    walkTo(node(), targetMovePos.x, maxStep);
    return std::abs(node().x() - targetMovePos.x) <= kArrived;
}

void rabbit::hop() {
    constexpr float jumpDelayTime = 0.2f;  // Its crouch.
    if (m_delayTime < jumpDelayTime) return setClip(kHop);
    // Height may change five times as fast as x. Once it is reached the walk clip returns, and x
    // alone finishes the hop.
    float y = approach(node().y(), targetMovePos.y, 5.f * data::m_deltaTime);
    if (std::abs(y - targetMovePos.y) <= kArrived) {
        y = targetMovePos.y;
        setClip(data::action_walk);
    }
    node().setY(y);
    if (!stepToTarget(data::m_deltaTime)) return;
    if (m_movePosId == 6) face(WalkDir::right);
    changePos();
}

void rabbit::walkLastOfFirstPart() {
    if (!stepToTarget(kWalkStep)) return;
    setClip(data::action_idle1);
    m_state = State::state_jiaohuIdle;
    // changeLinkData() does not copy firstMove, so the twin is told here. It has to be false
    // before resumeCutscene(), which may go straight on to the second part.
    firstMove = false;
    if (m_linkRabbit) m_linkRabbit->firstMove = false;
    game::m_instance->m_sysAction = false;
    resumeCutscene();
}

void rabbit::walkBack() {
    if (!stepToTarget(kWalkStep)) return;
    face(WalkDir::left);
    changePos();
}

void rabbit::walkLeft() {
    constexpr float kNearLeftEdge = 0.5f * data::Tile_W + 0.2f - data::kHalfScreenW;
    node().setX(node().x() - kWalkStep);
    if (std::abs(node().x() - targetMovePos.x) <= kArrived) changePos();
    // At 3 in the second part it is heading for pos2. The sign appears once less than half a tile
    // plus 0.2 remains to the left edge.
    if (!firstMove && m_movePosId == 3 && node().x() < kNearLeftEdge) showEdgeSign(true);
}

void rabbit::showEdgeSign(bool shown) {
    if (const NodeRef sign = node().find(kEdgeSign)) sign->setActive(shown);
}

void rabbit::changePos() {
    if (!onScreen(node())) return;
    m_delayTime = 0.f;
    game& level = *game::m_instance;
    const NodeRef route =
        level.layer_map->find("data/" + std::to_string(Utils::m_instance->m_curWorldId) + "/rabbitActionPos");
    if (!route) return;
    const NodeRef point = route->find("pos" + std::to_string(m_movePosId));
    // A missing number ends the route. Resuming the cut-scene comes last, because the scene goes
    // on at once and must find the state and the input lock already settled.
    if (!point) {
        level.m_teach_canDragMap = true;
        level.m_sysAction = false;
        m_state = State::state_jhIdle2;
        return resumeCutscene();
    }
    // pos2 has to exist here although its position goes unused, or the check above would end the
    // route. With pos1 at x = 5 and a Tile_W of 2, the target becomes 3 at pos1's height.
    if (firstMove && m_movePosId == 2)
        targetMovePos.x -= data::Tile_W;  // The first part ends a tile beyond its hop.
    else
        targetMovePos = point->position();
    ++m_movePosId;
    if (m_movePosId % 2 == 0 && m_movePosId <= 8) playSceneSound(kHop);
}

void rabbit::movtToDoor() {
    m_state = State::state_moveTodoor;
    // The last exit found on screen wins.
    for (const NodeRef& exit : engine::findAllByTag(kExitTag))
        if (onScreen(*exit)) targetMovePos = exit->position();
}

void rabbit::walkToDoor() {
    constexpr float kShrinkSeconds = 0.4f;
    setClip(data::action_walk);
    if (!stepToTarget(kWalkStep)) return;
    // Set before the tween, so that the next step does not start a second one. The twin receives
    // this state too.
    m_state = State::gone;
    tween().scaleX(0.f, kShrinkSeconds).then(this, &rabbit::vanish);
}

void rabbit::vanish() {
    node().setActive(false);
    if (m_linkRabbit) m_linkRabbit->node().setActive(false);
    game::m_instance->m_sysAction = false;
    if (onScreen(node())) bobExitIcons();
}

void rabbit::changeLinkData() {
    if (!m_linkRabbit) return;
    rabbit& twin = *m_linkRabbit;
    twin.targetMovePos = targetMovePos;
    twin.m_state = m_state;
    twin.m_movePosId = m_movePosId;
    twin.m_delayTime = m_delayTime;
    twin.showEdgeSign(false);  // Or a later drag would bring it back into view.
    poseTwin(twin, {.depth = true});
}

}  // namespace tamsel
