/*
 * Lets the cat pace its floor, turn where the road ends, and raise the alarm when it sees the
 * heroine or a duckling ahead of it. step() runs the walk or the rest, then looks around. The
 * alarm is a longer rest in the fight state, after which the cat turns round and walks on.
 */
#include "characters/wild_cat.h"

#include <algorithm>

#include "characters/duck.h"
#include "characters/granny.h"
#include "characters/roads.h"
#include "characters/surroundings.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "level/controller.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

/// The granny's house has no duck of the level's making, only ducklings of its own.
const std::vector<NodeRef>& watchedDucks() {
    // A reference to the level's own list, so ducklings found here stay in it for later calls and
    // for its other users. While none are found, the search is repeated.
    std::vector<NodeRef>& ducks = game::m_instance->m_hitWaterDuck;
    if (onLevel(14) && ducks.empty()) ducks = engine::findAllByTag(kDucklingTag);
    return ducks;
}

}  // namespace

void yemao::fields(Fields& field) {
    Character::fields(field);
    field("idleName", idleName);
    field("walkName", walkName);
    field("m_moveSpeed", m_moveSpeed);
    field("m_walkDir", m_walkDir);
}

void yemao::setState(EnemyState state) {
    constexpr int kAlarmEmote = 2;
    m_state = state;
    if (state == EnemyState::idle) m_idleTime = maxIdelTime;
    if (state != EnemyState::fight) return;
    // The alarm lasts two seconds, twice an ordinary rest.
    m_idleTime = 2.f * maxIdelTime;
    playSceneSound("mao");
    for (const Ref<laonainai>& granny : engine::componentsByTag<laonainai>(data::LAONAINAI)) granny->toOtherRoom();
    game::m_instance->addBiaoqing(node(), {}, kAlarmEmote);
}

void yemao::step() {
    if (gamePaused()) {
        if (inCutscene()) setClip(idleName);
        if (leadsTwinInDrag(node())) updataLinkData();
        return;
    }
    if (!onStage(node())) return;
    standOn(node(), roadAt(node().position()));
    // Taken before rest() can end the alarm, so the cat does not raise a new one in the very frame
    // in which it turns away.
    const bool watchful = m_state != EnemyState::fight;
    if (m_state == EnemyState::walk)
        walk();
    else
        rest();
    if (watchful && canFight()) setState(EnemyState::fight);
    updataLinkData();
}

void yemao::rest() {
    setClip(idleName);
    m_idleTime -= engine::frameTime();
    if (m_idleTime > 0.f) return;
    if (m_state == EnemyState::fight) m_walkDir = opposite(m_walkDir);
    m_state = EnemyState::walk;
}

void yemao::walk() {
    constexpr float m_bodyW = 0.64f;
    if (!roadAt(beside(node(), m_walkDir, m_bodyW))) {
        // The rest begins and the cat turns at once, so the stride below already leads away from
        // the edge.
        setState(EnemyState::idle);
        m_walkDir = opposite(m_walkDir);
    }
    stride(m_walkDir, m_moveSpeed);
    setClip(walkName);
}

bool yemao::canFight() const {
    // The player is checked first because heroineNode() is of use only once she exists.
    if (player::m_instance && sees(heroineNode())) return true;
    const std::vector<NodeRef>& ducks = watchedDucks();
    return std::any_of(ducks.begin(), ducks.end(), [this](const NodeRef& each) {
        const Ref<duck> duckling = each ? each->get<duck>() : Ref<duck>{};
        return duckling && duckling->enabled() && onScreen(*each) && sees(*each);
    });
}

bool yemao::sees(const Node& other) const {
    // Only what lies in its walking direction counts: facing left at 4, it can see 1, as -3 * -1 >
    // 0, but not 6.
    const bool ahead = (other.x() - node().x()) * signOf(m_walkDir) > 0.f;
    return ahead && onSameFloor(node(), other) &&
           roadLeadsTo(node().position(), other.x(), m_moveSpeed * engine::frameTime());
}

void yemao::updataLinkData() {
    if (!m_linkMirror) return;
    m_linkMirror->m_walkDir = m_walkDir;
    m_linkMirror->m_state = m_state;
    m_linkMirror->m_idleTime = m_idleTime;
    poseTwin(*m_linkMirror, {.depth = true, .scale = true});
}

}  // namespace tamsel
