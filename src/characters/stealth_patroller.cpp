/*
 * Walks a patroller to the end of its road, lets it wait there and folds it round to walk back, in
 * the cycle walk, idle, rotate. Each step first checks for reasons to hold still, then stands it
 * on the road, acts by its state and copies the result to its twin. show(true) enters the cycle at
 * rotate.
 */
#include "characters/stealth_patroller.h"

#include <algorithm>

#include "characters/roads.h"
#include "characters/surroundings.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "level/map_data.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float kWalkStep = data::m_deltaTime;        // Units a tick.
constexpr float kTurnStep = 4.f * data::m_deltaTime;  // Of the x scale, a tick.

/// The cut-scene that would bring it on is skipped on a replay.
bool entranceSkipped() { return Utils::m_instance->m_rePlayCurLevel && (inSubScene(12, 0) || inSubScene(14, 0)); }

bool heldByPageEdge(const Node& body) {
    // In the page maze a first hit other than a road holds it; an empty probe does not.
    const NodeRef hit = inPageMaze() ? engine::probe(body.position()) : NodeRef{};
    return hit && hit->name() != data::tag_road;
}

}  // namespace

void qianxingEnemy::fields(Fields& field) {
    Character::fields(field);
    field("idleName", idleName);
    field("walkName", walkName);
    field("m_walkDir", m_walkDir);
    field("m_idleDelayTime", m_idleDelayTime);
    field("m_loadingShow", m_loadingShow);
}

void qianxingEnemy::start() {
    standOn(node(), roadAmongHits(node().position()), Carrier::pageInBook);
    if (!m_loadingShow && !entranceSkipped()) show(false);
    if (const Ref<BoxCollider> box = node().get<BoxCollider>()) box->setEnabled(false);
    m_delayTime = m_idleDelayTime;
    m_state = EnemyState::walk;
    // Taken before a later show(true) sets the x scale to 0, or turn() would aim for a width of 0
    // in the book.
    m_startLocalScaleData = node().localScale();
}

void qianxingEnemy::show(bool show) {
    if (show) {
        // From 0 the turn has only half its way to go, and it still flips m_walkDir at the end:
        // shown with left, it sets off to the right.
        node().setLocalScale({0.f, 1.f, 1.f});
        m_state = EnemyState::rotate;
    }
    setPresent(show);
}

void qianxingEnemy::step() {
    if (pressedByPage(node())) return;
    if (gamePaused()) {
        if (player::m_instance && player::m_instance->m_state == PlayState::died) setClip(idleName);
        if (leadsTwinInDrag(node())) updataLinkData();
        return;
    }
    if (!freeToAct(node()) || heldByPageEdge(node())) return;
    standOn(node(), roadAmongHits(node().position()), Carrier::pageInBook);
    if (m_state == EnemyState::idle)
        wait();
    else if (m_state == EnemyState::walk)
        walk();
    else if (m_state == EnemyState::rotate)
        turn();
    updataLinkData();
}

void qianxingEnemy::wait() {
    setClip(idleName);
    m_delayTime -= data::m_deltaTime;
    if (m_delayTime <= 0.f) m_state = EnemyState::rotate;
}

void qianxingEnemy::walk() {
    setClip(walkName);
    if (findWayAhead()) return node().setX(beside(node(), m_walkDir, kWalkStep).x);
    m_delayTime = m_idleDelayTime;
    m_state = EnemyState::idle;
}

bool qianxingEnemy::findWayAhead() {
    const Vec2 edge = beside(node(), m_walkDir, data::roadBoxColHalfH);
    // No hit one step ahead ends the road. A hit that is no road may cover one, so all hits at the
    // edge are searched. On open road the edge must be road too, which stops the walk before the
    // body hangs over. Success also stands it on the road found.
    const NodeRef next = engine::probe(beside(node(), m_walkDir, kWalkStep));
    if (!next) return false;
    if (!next->hasTag(data::tag_road)) return standOn(node(), roadAmongHits(edge), Carrier::pageInBook);
    return roadAt(edge) && standOn(node(), next, Carrier::pageInBook);
}

bool qianxingEnemy::onMirroredPage() const {
    const NodeRef page = node().parent() ? node().parent()->parent() : NodeRef{};
    return page && page->localScale().x <= 0.f;
}

void qianxingEnemy::turn() {
    const bool inBook = mapData::inMode(GameMode::flipBook);
    // The turn folds towards the side it leaves only for that side's direction; a mirrored page swaps the sides.
    const WalkDir shrinksFor = inBook && onMirroredPage() ? WalkDir::right : WalkDir::left;
    // Outside the book, left takes x from 1 down to -1 and right takes it back up. The product
    // tested below is the progress: -1 * -1 reaches the width of 1.
    const float sense = m_walkDir == shrinksFor ? -1.f : 1.f;
    const float width = inBook ? std::abs(m_startLocalScaleData.x) : 1.f;
    // A patroller wider than 1 would never reach its width under the usual bound of 1.
    Vec3 scale = node().localScale();
    scale.x = std::clamp(scale.x + sense * kTurnStep, -width, std::max(width, 1.f));
    node().setLocalScale(scale);
    if (scale.x * sense < width) return;
    m_state = EnemyState::walk;
    m_walkDir = opposite(m_walkDir);
}

void qianxingEnemy::updataLinkData() {
    if (!m_linkEnemy) return;
    m_linkEnemy->m_walkDir = m_walkDir;
    m_linkEnemy->m_state = m_state;
    poseTwin(*m_linkEnemy, {.depth = true, .scale = true});
}

}  // namespace tamsel
