/*
 * Runs a guard that watches its tile, throws the heroine back when she comes near, and flees when
 * her size calls for it. step() asks outgrown() first: fleeing replaces the state machine, which
 * otherwise leads from idle through the fight and the blow to the walk home. Clip events end the
 * blow, choose the next idle clip and complete meals. Each step ends by copying the state to the
 * twin.
 */
#include "characters/tile_guard.h"

#include <algorithm>

#include "characters/roads.h"
#include "characters/surroundings.h"
#include "cutscenes/cutscene.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "mechanisms/cupboard.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

constexpr int kFirstIdle = 1, kLastIdle = 3;
constexpr float kGrownScale = 1.6f, kShrunkScale = 0.6f;

bool cakeIsServed() { return cinemaScene::m_instance && cinemaScene::m_instance->m_eatCake; }

bool openCupboardOnScreen() {
    const auto cupboards = engine::componentsByTag<cupboard>(data::tag_jianci);
    return std::any_of(cupboards.begin(), cupboards.end(),
                       [](const Ref<cupboard>& each) { return each->m_open && onScreen(each->node()); });
}

}  // namespace

void guardEnemy::fields(Fields& field) {
    Character::fields(field);
    field("idleName", idleName);
    field("walkName", walkName);
    field("walkName2", walkName2);
    field("fightName", fightName);
    field("walkSpeed", walkSpeed);
    field("m_yunTime", m_yunTime);
    field("m_eatCake", m_eatCake);
    field("m_inWall", m_inWall);
    field("m_loadingShow", m_loadingShow);
}

void guardEnemy::start() {
    standOn(node(), roadAmongHits(node().position()));
    if (!m_loadingShow) show(false);
    if (const Ref<BoxCollider> zone = node().get<BoxCollider>()) {
        // The box serves as a measure of the range and is switched off once its half width is
        // read. Without one, m_moveRange keeps its earlier value.
        m_moveRange = zone->size().x * 0.5f;
        zone->setEnabled(false);
    }
    skeletonAnimation->onEvent.connect(this, &guardEnemy::HandleEvent);
    skeletonAnimation->onEnd.connect(this, &guardEnemy::clipEnded);
}

void guardEnemy::setState(EnemyState state) {
    m_state = state;
    // A state set through here also resets the idle clip or starts the stun; code that writes
    // m_state itself skips both.
    if (state == EnemyState::idle) m_actionName = data::action_idle1;
    if (state == EnemyState::yun) stun();
}

void guardEnemy::stun() {
    m_delayTime = m_yunTime;
    if (m_linkEnemy && onScreen(node())) m_linkEnemy->m_delayTime = m_yunTime;
    const std::string& clip = currentClip();
    fallOver(m_linkEnemy, clip == faint1 || clip == faint2 || clip == faint3, faint1, faint3);
}

void guardEnemy::playAnimation(std::string_view hitAnimation, std::string_view currentAnimation) {
    skeletonAnimation->playThenLoop(hitAnimation, currentAnimation);
}

void guardEnemy::step() {
    if (gamePaused()) return waitOutPause();
    if (!freeToAct(node())) return;
    standOn(node(), roadAmongHits(node().position()));
    // While it flees, the state machine and the stun's countdown stand still.
    if (outgrown())
        escapeWalkControl();
    else
        actByState();
    updataLinkData();
}

void guardEnemy::waitOutPause() {
    // A cut-scene puts it to idle, except a cake eater while the cake is served, whose clip is
    // left alone.
    if (inCutscene() && !(m_eatCake && cakeIsServed())) setClip(idleName);
    if (leadsTwinInDrag(node())) updataLinkData();
}

bool guardEnemy::outgrown() const {
    const PlayerBodyState size = player::m_instance->m_bodyState;
    // A cake eater flees only once it has finished the drink, and then from every size but small;
    // other guards flee from big alone.
    return m_eatCake ? m_eacapeMode && size != PlayerBodyState::small : size == PlayerBodyState::big;
}

void guardEnemy::actByState() {
    switch (m_state) {
        case EnemyState::idle: keepWatch(); break;
        case EnemyState::walk: walkControl(); break;
        case EnemyState::fight: fightControl(); break;
        case EnemyState::fightAction: setClip(fightName); break;
        case EnemyState::yun:
            m_delayTime -= engine::frameTime();
            if (m_delayTime > 0.f) break;
            // clipEnded() takes it on from yunGetUp to walk when the clip is over.
            m_state = EnemyState::yunGetUp;
            playAnimation(getup, data::action_idle1);
            break;
        default: break;
    }
}

void guardEnemy::keepWatch() {
    // Faces the side on which seesDrink() looks for a drink.
    if (m_actionName == eat1Name || m_actionName == eat2Name || (!m_eatCake && m_actionName == eat3Name))
        face(WalkDir::right);
    setClip(m_actionName);
    if (m_eatCake) m_eatDelayTime = std::max(m_eatDelayTime - engine::frameTime(), 0.f);
    canFight();
}

void guardEnemy::canFight() {
    // A heroine already stunned is left alone, or the guard would go for her again at once.
    if (player::m_instance->m_state == PlayState::yun || !heroineWithin(node(), m_moveRange)) return;
    // Fixed on first notice: fightControl() throws her back to the side she came from, even if she
    // has passed the guard since.
    leftComming = heroineNode().x() < node().x();
    m_state = EnemyState::fight;
}

void guardEnemy::walkControl() {
    setClip(walkName);
    const NodeRef road = roadAt(node().position());
    if (!standOn(node(), road)) return;
    faceToward(road->x());
    if (!walkTo(node(), road->x(), walkSpeed * engine::frameTime())) return;
    setState(EnemyState::idle);
    faceToward(heroineNode().x());
}

void guardEnemy::fightControl() {
    constexpr float kKnockBackMargin = 0.05f;
    player& heroine = *player::m_instance;
    setClip(walkName2);
    faceToward(heroine.node().x());
    const NodeRef road = roadAt(node().position());
    // Her distance counts from the middle of the tile it stands on, not from the guard itself.
    if (!standOn(node(), road) || gapX(*road, heroine.node()) >= m_moveRange) {
        m_state = EnemyState::walk;
    } else if (heroineWithin(node(), kContactReach)) {
        const WalkDir side = leftComming ? WalkDir::left : WalkDir::right;
        // She is sent just outside the range. With the tile at x = 3, a range of 1 and a body
        // width of 0.2, coming from the left puts her at 3 - 1.25 = 1.75.
        heroine.setActionPos({beside(*road, side, m_moveRange + kKnockBackMargin + heroine.m_bodyW).x, 0.f});
        heroine.setState(PlayState::yun);
        m_state = EnemyState::fightAction;
    } else {
        walkTo(node(), heroine.node().x(), walkSpeed * engine::frameTime());
    }
}

void guardEnemy::escapeWalkControl() {
    constexpr float kDashFactor = 4.f;
    faceToward(heroineNode().x());
    const bool hasFooting = roadWithin(node(), Flight::kBodyW);
    const Vec2 ahead = m_flight.pointAhead(node(), walkSpeed);
    // standOn() also moves the guard to the height of the road ahead, so it must not run without
    // footing. With m_inWall the road may lie behind other things.
    const bool wayOpen = hasFooting && standOn(node(), m_inWall ? roadAmongHits(ahead) : roadAt(ahead));
    if (!hasFooting || !Flight::threatened(node())) {
        m_flight.endDash();
        return setClip(idleName);
    }
    const bool sharesFloor = heroineWithin(node(), data::kScreenW);
    // The dash has taken over this step, so neither run() nor the walk clip may follow.
    if (sharesFloor && m_flight.dashIfCornered(node())) return;
    if (wayOpen)
        m_flight.run(node(), walkSpeed, kDashFactor);
    else
        m_flight.endDash();
    setClip(walkName);
}

void guardEnemy::HandleEvent(const std::string& clip, const std::string& /*event*/) {
    if (clip == fightName) {
        if (onScreen(node())) m_state = EnemyState::walk;
    } else if (isIdleClip(clip, kFirstIdle, kLastIdle)) {
        m_actionName = seesDrink() ? eat2Name : randomIdleClip(kFirstIdle, kLastIdle);
    } else if (clip == eat1Name || clip == eat3Name) {
        finishCake();
    } else if (clip == eat2Name) {
        finishDrink();
    }
}

void guardEnemy::clipEnded(const std::string& clip) {
    // A new stun during getup has already changed the state, and the old clip's end must not cut
    // it short.
    if (clip == getup && m_state == EnemyState::yunGetUp) m_state = EnemyState::walk;
}

bool guardEnemy::seesDrink() const {
    constexpr float kNearest = 1.4f, kFarthest = 2.8f;
    if (m_eatDelayTime > 0.f || m_eacapeMode || stripDragged() || !openCupboardOnScreen()) return false;
    const auto drinks = engine::findAllByTag("prop1");
    return std::any_of(drinks.begin(), drinks.end(), [this](const NodeRef& drink) {
        const float distance = drink->x() - node().x();
        // The distance is signed: from x = 0 a drink at 2 counts, but one at -2 or 3 does not.
        return onScreen(*drink) && distance > kNearest && distance < kFarthest;
    });
}

void guardEnemy::finishMeal() {
    m_eatDelayTime = kSecondsBetweenMeals;
    m_actionName = randomIdleClip(kFirstIdle, kLastIdle);
}

void guardEnemy::finishCake() {
    finishMeal();
    if (!onLevel(2) || !inCutscene()) return;
    resizeBoth(kGrownScale);
    playSceneSound("guaiwubianda");
    // Cleared before the scene resumes, since that goes on at once.
    if (cinemaScene::m_instance) cinemaScene::m_instance->m_eatCake = false;
    resumeCutscene();
}

void guardEnemy::finishDrink() {
    finishMeal();
    setClip(m_actionName);
    if (m_eacapeMode) return;  // The twin mimes the drink, and its event may have come first.
    // Set on both copies, so that the event that comes second stops at the check above, and the
    // shrinking and its sound happen once.
    m_eacapeMode = true;
    if (m_linkEnemy) m_linkEnemy->m_eacapeMode = true;
    resizeBoth(kShrunkScale);
    playSceneSound("bianxiao");
    game::m_instance->m_sysAction = false;
}

void guardEnemy::resizeBoth(float scale) {
    constexpr float kSeconds = 1.f;
    tween().scale({scale, scale, 1.f}, kSeconds);
    if (m_linkEnemy) m_linkEnemy->tween().scale({scale, scale, 1.f}, kSeconds);
}

void guardEnemy::updataLinkData() {
    if (!m_linkEnemy) return;
    guardEnemy& twin = *m_linkEnemy;
    twin.m_state = m_state;
    twin.m_delayTime = m_delayTime;
    twin.m_flight = m_flight;
    twin.m_eacapeMode = m_eacapeMode;
    // In yun the clip is left out, because stun() has already handed the twin to fallOver().
    poseTwin(twin, {.clip = m_state != EnemyState::yun});
}

}  // namespace tamsel
