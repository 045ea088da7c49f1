/*
 * Sends a sleeper out to the left, lets her stand there for a while and brings her back to where
 * she started. toOtherRoom() begins the round; after that step() drives it through m_state, and
 * m_walkDir tells the way out from the way home. On arrival she shuts the cages, and while awake
 * she kills a heroine within reach. The twin gets the state, the timer and a shifted target.
 */
#include "characters/granny.h"

#include "characters/duck.h"
#include "characters/roads.h"
#include "characters/surroundings.h"
#include "engine/animation.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "mechanisms/switch.h"
#include "mechanisms/uses.h"

namespace tamsel {
namespace {

constexpr float m_actionTime = 6.f;
constexpr float kLingerSeconds = 0.5f * m_actionTime;
constexpr float kToNextRoom = 3.f, kToCage = 4.5f;
constexpr float kCatchReach = 1.92f;

std::vector<Ref<switchlogic>> openCages() {
    auto cages = engine::componentsByTag<switchlogic>("commonJhswitch2");
    // Keeps only switches that are enabled, so the length of her walk and the shutting depend on
    // the same choice.
    std::erase_if(cages, [](const Ref<switchlogic>& cage) { return !cage->m_enableState; });
    return cages;
}

}  // namespace

void laonainai::fields(Fields& field) {
    Character::fields(field);
    field("idleName", idleName);
    field("walkName", walkName);
    field("sleepName", sleepName);
    field("m_moveSpeed", m_moveSpeed);
}

void laonainai::start() { startPos = node().position(); }

void laonainai::setState(EnemyState state) {
    m_state = state;
    if (const NodeRef alertMark = graphicsRoot->find("icon")) alertMark->setActive(state != EnemyState::idle);
}

void laonainai::toOtherRoom() {
    // From x 5 she goes to 0.5 when a cage is open and to 2 when none is. A call during a round is
    // ignored, so it cannot move her target.
    if (m_state == EnemyState::idle) setOut(WalkDir::left, startPos.x - (openCages().empty() ? kToNextRoom : kToCage));
}

void laonainai::setOut(WalkDir side, float targetX) {
    setState(EnemyState::walk);
    m_walkDir = side;
    targetMovePos.x = targetX;
}

void laonainai::step() {
    if (gamePaused()) {
        if (leadsTwinInDrag(node())) updataLinkData();
        return;
    }
    if (!onStage(node())) return;
    standOn(node(), roadAt(node().position()));
    if (m_state == EnemyState::idle) {
        setClip(sleepName);
    } else {
        if (m_state == EnemyState::walk)
            walk();
        else
            linger();
        // Follows the move so that its clip and facing replace those set by walk().
        catchHeroine();
    }
    updataLinkData();
}

void laonainai::walk() {
    face(m_walkDir);
    setClip(walkName);
    if (!walkTo(node(), targetMovePos.x, m_moveSpeed * engine::frameTime())) return;
    // Walking right means she is home, so the round ends here without a pause or another look at
    // the cages.
    if (m_walkDir == WalkDir::right) return setState(EnemyState::idle);
    setState(EnemyState::fightAction);
    m_idleTime = kLingerSeconds;
    shutCages();
}

void laonainai::shutCages() {
    constexpr float kBehindBars = 0.2f;
    const auto cages = openCages();
    if (cages.empty()) return;
    // Her own position serves if no cage is on screen. With several on screen the last one in the
    // list counts.
    Vec3 inside = node().position();
    for (const Ref<switchlogic>& cage : cages) {
        cage->setEnabled(true);
        cage->changeOpenState();
        playOnce(cage->node(), "Graphics/action", "open");
        if (onScreen(cage->node())) inside = cage->node().position();
    }
    for (const Ref<duck>& duckling : engine::componentsByTag<duck>(kDucklingTag)) {
        if (!onScreen(duckling->node()) || !onSameFloor(duckling->node(), node())) continue;
        // Switched off so that its own following and falling do not carry it out of the cage
        // again.
        duckling->setEnabled(false);
        duckling->node().setPosition(inside + Vec3(0.f, 0.f, kBehindBars));
    }
}

void laonainai::linger() {
    setClip(idleName);
    m_idleTime -= engine::frameTime();
    if (m_idleTime <= 0.f) setOut(WalkDir::right, startPos.x);
}

void laonainai::catchHeroine() {
    if (!heroineWithin(node(), kCatchReach)) return;
    setClip(idleName);
    faceToward(heroineNode().x());
    player::m_instance->setState(PlayState::died);
}

void laonainai::updataLinkData() {
    if (!m_linkMirror) return;
    m_linkMirror->m_walkDir = m_walkDir;
    m_linkMirror->m_state = m_state;
    m_linkMirror->m_idleTime = m_idleTime;
    // Done before the target is shifted, because the shift is the distance between the two nodes:
    // a twin 12 to the right turns a target of 2 into 14.
    poseTwin(*m_linkMirror, {.depth = true, .scale = true});
    // The twin finishes a walk that leads over the edge.
    m_linkMirror->targetMovePos.x = targetMovePos.x + m_linkMirror->node().x() - node().x();
}

}  // namespace tamsel
