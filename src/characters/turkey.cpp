/*
 * Runs the turkey's state machine: it rests, strolls, runs at a duck and pecks it, and flees when
 * the heroine stands close and faces it. Each frame step() settles pauses, footing and fright
 * before actByState() hands control to the method for the present state. setState() makes the
 * changes and prepares the new state, while the ducks' shared m_canMove is frozen on entering
 * fightAction and has to be released by whichever code leaves it. The outcome is copied to the
 * linked twin at the end of the frame.
 */
#include "characters/turkey.h"

#include "characters/duck.h"
#include "characters/roads.h"
#include "characters/surroundings.h"
#include "engine/animation.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "level/controller.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float kWalkSeconds = 1.f;
constexpr float kDashRange = 4.8f;  // Farther from her than this, there is no need to dash past her.

// Skips empty entries and nodes without a duck component, so callers can use each result without a
// null check.
std::vector<Ref<duck>> allDucks() {
    std::vector<Ref<duck>> ducks;
    for (const NodeRef& each : game::m_instance->m_hitWaterDuck)
        if (const Ref<duck> found = each ? each->get<duck>() : Ref<duck>{}) ducks.push_back(found);
    return ducks;
}

std::vector<Ref<duck>> ducksOnScreen() {
    auto ducks = allDucks();
    std::erase_if(ducks, [](const Ref<duck>& each) { return !onScreen(each->node()); });
    return ducks;
}

// The product is positive when x lies on the side she looks to: at 2 and facing right, she faces 5
// because 3 * 1 > 0. An x equal to her own counts as not faced.
bool heroineFaces(float x) { return (x - heroineNode().x()) * signOf(player::m_instance->m_commDir) > 0.f; }

void remarkOnFirstPeck() {
    constexpr int kDuckIsBullied = 31;
    game& level = *game::m_instance;
    if (!inSubScene(9, 1) || level.m_turkeyFightDuck || level.m_sysAction) return;
    if (!player::m_instance || player::m_instance->m_state != PlayState::idle) return;
    // Set before the cut-scene loads, because the peck clip can send more events and each of them
    // comes through here.
    level.m_turkeyFightDuck = true;
    Utils::m_instance->loadCinema(kDuckIsBullied);
}

}  // namespace

void turkey::fields(Fields& field) {
    Character::fields(field);
    field("idle0Name", idle0Name);
    field("walkName", walkName);
    field("runName", runName);
    field("fightName", fightName);
    field("m_moveSpeed", m_moveSpeed);
    field("m_fightRunSpeed", m_fightRunSpeed);
    field("m_walkDir", m_walkDir);
    field("m_isLock", m_isLock);
    field("m_lockLayer", m_lockLayer);
    field("m_duck_X_MinDistance", m_duck_X_MinDistance);
    field("m_hero_X_MinDistance", m_hero_X_MinDistance);
}

void turkey::start() {
    skeletonAnimation->onEvent.connect(this, &turkey::HandleEvent);
    m_idleTime = randomRestSeconds();
    // Only a caged turkey that has a cage node takes over the cage's depth and strip; the others
    // stay where the level put them.
    if (!m_isLock || !m_lockLayer) return;
    node().setZ(m_lockLayer->z());
    joinStrip(node(), m_lockLayer->layer());
}

void turkey::removeLockState() {
    // Until the half second is over, step() still takes the locked branch and the turkey does not
    // act.
    after(0.5f, [this] { m_isLock = false; });
}

void turkey::setDuckFightState(bool hit) {
    // Reaches every duck in the level's list, including those off screen, so a duck that left the
    // screen while frozen is released too.
    for (const Ref<duck>& each : allDucks()) each->m_canMove = hit;
}

void turkey::setState(EnemyState state) {
    constexpr int kGobblePercent = 40;
    // Stored before the switch, because aimDash() may call setState() again and its walk state
    // must be the one that remains.
    m_state = state;
    switch (state) {
        case EnemyState::idle: m_idleTime = randomRestSeconds(); break;
        case EnemyState::walk:
            m_walkDir = randomSide();
            m_idleTime = kWalkSeconds;
            break;
        case EnemyState::fight:
            if (engine::randomInt(0, 100) < kGobblePercent) playSceneSound("huoji");
            break;
        case EnemyState::fightAction: setDuckFightState(false); break;
        case EnemyState::escapeUnHaveRoad: aimDash(); break;
        default: break;
    }
}

// Picks a point just past the heroine for a turkey with no road left behind it. With the default
// distance of 1.5 the point lies 1.5 * 0.5 + 0.1 = 0.85 beyond her: from 3, with her at 4, it
// dashes right to 4.85. If she is on another floor or more than 4.8 away, it strolls instead.
void turkey::aimDash() {
    const Node& heroine = heroineNode();
    if (!onSameFloor(node(), heroine) || gapX(node(), heroine) > kDashRange) return setState(EnemyState::walk);
    const WalkDir beyond = opposite(sideOf(node().x(), heroine.x()));
    m_dashTargetX = beside(heroine, beyond, m_hero_X_MinDistance * 0.5f + 0.1f).x;
    m_walkDir = opposite(sideOf(node().x(), m_dashTargetX));
}

void turkey::step() {
    if (m_isLock || gamePaused()) {
        if (!m_isLock && inCutscene()) setClip(idle0Name);
        // A caged turkey keeps its twin up to date while on screen; a paused one does so only when
        // it leads the pair in a drag.
        if (m_isLock ? onScreen(node()) : leadsTwinInDrag(node())) updataLinkData();
        return;
    }
    if (!freeToAct(node()) || !standOn(node(), roadAt(node().position()))) return;
    if (scaredByHeroine()) {
        // The old state must be read before escape replaces it, or the ducks would stay frozen
        // after the turkey has run off.
        if (m_state == EnemyState::fightAction) setDuckFightState(true);
        setState(EnemyState::escape);
    }
    actByState();
    updataLinkData();
}

void turkey::actByState() {
    switch (m_state) {
        case EnemyState::idle:
        case EnemyState::walk:
            if (m_state == EnemyState::idle)
                idleControl();
            else
                walkControl();
            // Tested after the rest or stroll has run, so a duck within reach overrides whatever
            // state the timer has just chosen.
            if (canFight()) setState(EnemyState::fight);
            break;
        case EnemyState::fight: runConrtol(); break;
        case EnemyState::fightAction: fightControl(); break;
        case EnemyState::escape: escapeControl(); break;
        case EnemyState::escapeUnHaveRoad: escapeActionControl(); break;
        default: break;
    }
}

bool turkey::heroineTooClose() const {
    return onSameFloor(node(), heroineNode()) && gapX(node(), heroineNode()) < m_hero_X_MinDistance;
}

// Reaches 0.2 farther than heroineTooClose(). With the default distance, a heroine at 1.6 does not
// scare the turkey, yet she keeps it from strolling off when its rest ends.
bool turkey::heroineLingers() const {
    return onSameFloor(node(), heroineNode()) && gapX(node(), heroineNode()) <= m_hero_X_MinDistance + 0.2f;
}

bool turkey::scaredByHeroine() const {
    // A turkey already fleeing is not scared anew, since going back to escape each frame would
    // break off a dash past her.
    const bool fleeing = m_state == EnemyState::escape || m_state == EnemyState::escapeUnHaveRoad;
    return !fleeing && heroineTooClose() && heroineFaces(node().x());
}

bool turkey::canFight() const {
    for (const Ref<duck>& victim : ducksOnScreen()) {
        if (!victim->m_isGrounded || !onSameFloor(node(), victim->node())) continue;
        const float duckX = victim->node().x();
        // The first grounded duck on this floor decides alone; later ducks are not tried if this
        // one is guarded or out of reach.
        return roadLeadsTo(node().position(), duckX, runStep()) && !heroineGuards(duckX);
    }
    return false;
}

// She guards a duck by standing between it and the turkey, or by lingering near the turkey while
// facing the duck. With the turkey at 0, her at 2 and the duck at 5, 2 * 3 > 0 puts her between;
// at 6 the product is 6 * -1. Either way a road must lead to her.
bool turkey::heroineGuards(float duckX) const {
    const Node& heroine = heroineNode();
    if (!onSameFloor(node(), heroine)) return false;
    const bool between = (heroine.x() - node().x()) * (duckX - heroine.x()) > 0.f;
    return (between || (heroineLingers() && heroineFaces(duckX))) &&
           roadLeadsTo(node().position(), heroine.x(), runStep());
}

// The distance run in one frame, so speed does not depend on the frame rate: 2 units a second at
// 60 frames is about 0.033.
float turkey::runStep() const { return m_fightRunSpeed * engine::frameTime(); }

bool turkey::roadAhead(float runSteps) const {
    return static_cast<bool>(roadAt(beside(node(), m_walkDir, runStep() * runSteps)));
}

void turkey::turnTo(const Node& victim) {
    m_walkDir = opposite(sideOf(node().x(), victim.x()));
    face(m_walkDir);
}

void turkey::idleControl() {
    setClip(m_curActionName);
    m_idleTime -= engine::frameTime();
    // Choosing idle again refills the timer, so the turkey keeps resting for as long as she
    // lingers.
    if (m_idleTime <= 0.f) setState(heroineLingers() ? EnemyState::idle : EnemyState::walk);
}

void turkey::walkControl() {
    m_idleTime -= engine::frameTime();
    if (m_idleTime <= 0.f) setState(EnemyState::idle);
    stroll(m_walkDir, m_moveSpeed);
    setClip(walkName);
}

void turkey::runConrtol() {
    if (!canFight()) return setState(EnemyState::idle);
    // At the end of the road it runs on the spot and keeps the fight state.
    if (!roadAhead(1.f)) return setClip(runName);
    for (const Ref<duck>& victim : ducksOnScreen()) {
        if (gapX(node(), victim->node()) <= m_duck_X_MinDistance) return setState(EnemyState::fightAction);
        turnTo(victim->node());
        // It stops short of the duck on the side it comes from: from 2 towards a duck at 5, with
        // the default distance of 1, the target is 4. Pecking starts once the next step would end
        // within one step of that point.
        const float target = beside(victim->node(), opposite(m_walkDir), m_duck_X_MinDistance).x;
        const float x = approach(node().x(), target, runStep());
        if (std::abs(x - target) <= runStep() + 0.01f) return setState(EnemyState::fightAction);
        node().setX(x);
    }
    setClip(runName);
}

void turkey::fightControl() {
    if (!canFight()) {
        setState(EnemyState::walk);
        return setDuckFightState(true);
    }
    setClip(fightName);
    if (!roadAhead(1.f)) return;
    for (const Ref<duck>& victim : ducksOnScreen()) {
        // Both gaps must have opened: a duck that is farther off but still level with the turkey
        // has not got away, and the turkey merely turns to it.
        const bool gotAway =
            gapX(node(), victim->node()) > m_duck_X_MinDistance + 0.5f && gapY(node(), victim->node()) >= 0.15f;
        if (gotAway) {
            setDuckFightState(true);
            setState(EnemyState::idle);
        } else {
            turnTo(victim->node());
        }
    }
}

void turkey::escapeControl() {
    if (!heroineTooClose()) return setState(EnemyState::idle);
    // Set before the road check, which looks along m_walkDir and must test the way leading from
    // her.
    m_walkDir = opposite(sideOf(heroineNode().x(), node().x()));
    if (!roadAhead(3.f)) return setState(EnemyState::escapeUnHaveRoad);
    walkTo(node(), beside(node(), m_walkDir, m_hero_X_MinDistance).x, runStep());
    face(m_walkDir);
    setClip(runName);
}

void turkey::escapeActionControl() {
    constexpr float kDashFactor = 1.3f;
    // Entering the same state again runs aimDash(), which picks a new target from where she stands
    // now, or gives the dash up for a stroll.
    if (!roadAhead(3.f)) return setState(EnemyState::escapeUnHaveRoad);
    if (std::abs(node().x() - m_dashTargetX) <= 0.01f || gapX(node(), heroineNode()) > kDashRange)
        setState(EnemyState::idle);
    walkTo(node(), m_dashTargetX, runStep() * kDashFactor);
    face(m_walkDir);
    setClip(runName);
}

void turkey::HandleEvent(const std::string& clip, const std::string& /*event*/) {
    // Picks the clip for the next round; idleControl() puts it on while the turkey rests.
    if (isIdleClip(clip, 0, 2)) m_curActionName = randomIdleClip(0, 2);
    if (clip == fightName) remarkOnFirstPeck();
}

void turkey::updataLinkData() {
    if (!m_linkMirror) return;
    turkey& twin = *m_linkMirror;
    twin.m_state = m_state;
    twin.m_walkDir = m_walkDir;
    twin.m_idleTime = m_idleTime;
    poseTwin(twin, {.depth = true, .scale = true});
    // The target is moved by the distance between the two nodes. For a turkey at 9 heading for 11,
    // a twin at -11 gets -11 + 11 - 9 = -9, also 2 ahead.
    twin.m_dashTargetX = m_dashTargetX + twin.node().x() - node().x();  // A dash may cross the edge of the screen.
}

}  // namespace tamsel
