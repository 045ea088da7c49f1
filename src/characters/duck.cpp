/*
 * Runs a character that follows the heroine on land and in water, one tick at a time. step() picks
 * the mode: waiting for help, playing, or riding along while a strip is dragged. In play() a probe
 * at the node's own position comes first, so that land() or swim() can settle height and footing
 * before walk() or idle() acts on m_state. m_isGrounded is cleared in each played tick and set
 * again by land(), so code that reads it must run after the probe. The linked twin receives the
 * result.
 */
#include "characters/duck.h"

#include "characters/roads.h"
#include "characters/surroundings.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "mechanisms/interaction.h"
#include "mechanisms/water.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr std::string_view kSwim = "youyong", kCower = data::action_idle2;
constexpr float m_heroYMinDistance = data::TileOffset_W + 0.2f;
// A fixed step for each tick, built on the constant m_deltaTime, while walking is scaled by
// engine::frameTime().
constexpr float kFallStep = 4.f * data::m_deltaTime;

bool opensExitWithHeroine() { return onLevel(14); }

/// In the granny's yard, moving blocks lie in front of the floor that holds it.
bool isBlockBeforeFloor(const Node& hit) {
    return inSubScene(14, 1) &&
           (hit.hasTag("sysaction_movephy1") || hit.hasTag("sysaction_movephy2") || hit.hasTag("sysaction_movephy3"));
}

}  // namespace

void duck::fields(Fields& field) {
    Character::fields(field);
    field("m_moveSpeed", m_moveSpeed);
    field("m_heroXMinDistance", m_heroXMinDistance);
    field("m_heroXFollowDistance", m_heroXFollowDistance);
    field("m_linkDuck", m_linkDuck);
    field("m_canMove", m_canMove);
    field("m_needSwitch", m_needSwitch);
    m_tip.fields(field);
}

void duck::start() { skeletonAnimation->onEvent.connect(this, &duck::HandleEvent); }

// The draw only stores a name. The clip itself changes when idle() next runs with ground
// underfoot.
void duck::HandleEvent(const std::string& clip, const std::string& /*event*/) {
    if (isIdleClip(clip, 0, 1)) m_curidleActionName = randomIdleClip(0, 1);
}

void duck::step() {
    if (!player::m_instance) return;
    // Tested before the input lock and the pause, so a waiting duck keeps its pose and its tip up
    // to date during both and reaches neither play() nor rideDrag().
    if (m_needSwitch) return waitForHelp();
    if (inputLocked()) return;
    if (!gamePaused())
        play();
    else if (stripDragged())
        rideDrag();
}

void duck::waitForHelp() {
    setClip(kCower);
    standOn(node(), roadAt(node().position()));
    const player& heroine = *player::m_instance;
    const bool wanted = !heroine.m_showWalkAction && heroine.m_state != PlayState::win && !isCovered(node()) &&
                        heroineWithin(node(), data::m_showHitBoxColW * 0.5f) && !inCutscene();
    m_tip.showIf(wanted, *this, TipType::duckTalk, data::Tile_W);
}

void duck::OnHitEnter() {
    constexpr int kStillHurt = 32, kBandaged = 78;
    player::m_instance->changeDir(node().x());
    // Without the prop only the scene is loaded and nothing changes, so she can come back later.
    // With it the prop is used up, and step() goes on to normal play from the next tick.
    if (!game::m_instance->carries(propKeyType::yiliaoxiang)) return Utils::m_instance->loadCinema(kStillHurt);
    game::m_instance->delPropKey(propKeyType::yiliaoxiang);
    m_needSwitch = false;
    // Has to happen here: once m_needSwitch is clear, waitForHelp() no longer runs to take the tip
    // down.
    m_tip.hide();
    Utils::m_instance->loadCinema(kBandaged);
}

bool duck::hiddenByStripInFront() const { return onLevel(9) && isCovered(node(), data::roadBoxColHalfH + 0.1f); }

void duck::rideDrag() {
    // A drag ends a walk or a fall. Afterwards idle() decides afresh whether she is near enough to
    // follow.
    m_state = duckState::idle;
    if (!onScreen(node())) return;
    // Stands before the exit below so that the twin is kept in step even when a strip hides this
    // duck. A height set further down reaches the twin with the next call.
    updataLinkData();
    if (hiddenByStripInFront()) return;
    if (const NodeRef hit = engine::probe(node().position()); hit && hit->hasTag(data::tag_water)) {
        yieldToBank();
        node().setY(getTopWaterHeight(*hit));
        setClip(kSwim);
    }
    lastPos = node().position();
}

// Keeps the duck from being overrun by a bank that moves with the strip. Dragged to the right, it
// probes its left side; a bank found there puts it just beyond the bank's right edge. Open water
// or nothing on that side leaves it where it is.
void duck::yieldToBank() {
    const dragDir motion = game::m_instance->m_dragState;
    if (motion != dragDir::left && motion != dragDir::right) return;
    const WalkDir pushed = motion == dragDir::right ? WalkDir::right : WalkDir::left;
    const NodeRef bank = engine::probe(beside(node(), opposite(pushed), data::roadBoxColHalfH));
    if (!bank || bank->hasTag(data::tag_water)) return;
    // A road takes its width from the tile above it in the tree, other banks from their own scale.
    // At a scale of 2 the offset is one whole Tile_W plus roadBoxColHalfH.
    const NodeRef tile = bank->hasTag(data::tag_road) && bank->parent() ? bank->parent() : bank;
    node().setX(beside(*bank, pushed, tile->localScale().x * data::Tile_W * 0.5f + data::roadBoxColHalfH).x);
}

float duck::getTopWaterHeight(const Node& curwater) {
    // The draught is taken off the surface height, so the negative value lifts the duck above the
    // surface. Water at y 2 with a box 1.5 high, a parent scale of 2 and a draught of 0.15 gives 2
    // + 1.5 - 0.15 = 3.35.
    const float draught = inSubScene(11, 0) ? -0.7f : onLevel(11) ? 0.1f : 0.15f;
    const Ref<BoxCollider> box = curwater.get<BoxCollider>();
    const float stretch = curwater.parent() ? curwater.parent()->localScale().y : 1.f;
    return curwater.y() + (box ? box->size().y : 0.f) * stretch * 0.5f - draught;
}

void duck::play() {
    if (!onStage(node())) return;
    m_isGrounded = false;
    if (hiddenByStripInFront()) return;
    // Cleared here and set again by land(), so that its entry lasts no longer than the duck stands
    // on the bridge.
    game::m_instance->m_hitWaterObj = {};
    if (const NodeRef hit = engine::probe(node().position())) {
        // The probe met the tip and not what lies behind it. Going on would count as having no
        // ground and make the duck sink.
        if (hit->hasTag(data::tag_tip)) return;
        if (hit->hasTag(data::tag_road))
            land(hit);
        else if (hit->hasTag(data::tag_water))
            swim(*hit);
        else if (isBlockBeforeFloor(*hit))
            standOn(node(), roadAmongHits(node().position()));
    }
    // Applies to swimming too, but does not add up there, because swim() sets the height anew in
    // each tick before this step is taken off.
    if (!m_isGrounded) node().setY(node().y() - kFallStep);
    // Checked after the probe, so a duck that may not move still falls, lands and floats.
    if (!m_canMove) {
        setClip(kCower);
        return updataLinkData();
    }
    // The drop state matches neither branch; it lasts until land() finds a road or a drag resets
    // it.
    if (m_state == duckState::walk)
        walk();
    else if (m_state == duckState::idle)
        idle();
    updataLinkData();
    lastPos = node().position();
}

void duck::land(const NodeRef& road) {
    m_isGrounded = standOn(node(), road);
    if (m_state == duckState::drop) m_state = duckState::idle;
    const NodeRef tile = road->parent();
    if (!tile) return;
    if (tile->name() == "pontoonBridge" && mapData::inMode(GameMode::moveUpWater))
        game::m_instance->m_hitWaterObj = road;
    const player& heroine = *player::m_instance;
    // Both must stand on the very same road node. The switch is only turned on here, so stepping
    // apart again does not undo it.
    if (opensExitWithHeroine() && heroine.m_standMapLayerId != -1 && heroine.m_hitRoad == road)
        if (const auto exit = tile->getInChildren<commonJiaoHuSwitch>()) exit->setEnabled(true);
}

void duck::swim(const Node& water) {
    node().setY(getTopWaterHeight(water));
    const NodeRef basin = water.parent() ? water.parent()->parent() : NodeRef{};
    if (basin && !basin->get<waterlogic>()) {
        node().setZ(water.z());
        node().setLayer(water.layer());
        joinStrip(node(), basin->layer());
    }
    if (heroineInRange()) {
        const Node& heroine = heroineNode();
        const WalkDir toward = sideOf(heroine.x(), node().x());
        // With a minimum distance of 1, a gap of 0.6 is under the 0.65 limit and the duck swims to
        // her own x; at a gap of 0.9 it aims for a point 1 away from her.
        const float keptDistance = gapX(heroine, node()) <= m_heroXMinDistance * 0.65f ? 0.f : m_heroXMinDistance;
        face(toward);
        walkTo(node(), beside(heroine, opposite(toward), keptDistance).x, m_moveSpeed * engine::frameTime());
    }
    setClip(kSwim);
}

bool duck::heroineInRange() const {
    return Ctools::OnColliderHit(node().position(), heroineNode().position(), m_heroXFollowDistance,
                                 m_heroYMinDistance);
}

void duck::idle() {
    const float gap = gapX(heroineNode(), node());
    // With the default distances a gap of 1.8 starts a walk, while 0.8 and 2.6 do not. walk()
    // carries on below the lower limit, which keeps the duck from starting and stopping at its
    // edge.
    if (gap > m_heroXMinDistance && gap < m_heroXFollowDistance && gapY(heroineNode(), node()) < m_heroYMinDistance)
        m_state = duckState::walk;
    setClip(m_isGrounded ? m_curidleActionName : kSwim);
}

bool duck::blockedToward(WalkDir side) const {
    const NodeRef ahead = engine::probe(beside(node(), side, 4.f * m_moveSpeed * engine::frameTime()));
    if (!ahead || ahead->hasTag(data::tag_road)) return false;
    const NodeRef here = engine::probe(node().position());
    // Empty space and road never block. Anything else does unless its layer is higher than the one
    // here: 3 ahead of 3 blocks, 4 ahead of 3 does not.
    return ahead->layer() <= (here ? here->layer() : node().layer());
}

void duck::walk() {
    const Node& heroine = heroineNode();
    const WalkDir toward = sideOf(heroine.x(), node().x());
    if (!heroineInRange() || blockedToward(toward)) {
        m_state = duckState::idle;
        return;
    }
    // While she stands still the duck halts half the minimum distance short of her, on the side it
    // comes from. While she moves it aims at her own x.
    const bool stopsShort = m_isGrounded && player::m_instance->m_state == PlayState::idle;
    const float target = beside(heroine, opposite(toward), stopsShort ? 0.5f * m_heroXMinDistance : 0.f).x;
    faceToward(target);
    if (walkTo(node(), target, m_moveSpeed * engine::frameTime())) m_state = duckState::idle;
    setClip(data::action_walk);
}

void duck::updataLinkData() {
    if (!m_linkDuck) return;
    m_linkDuck->lastPos = lastPos;
    m_linkDuck->m_state = m_state;
    poseTwin(*m_linkDuck, {});
}

}  // namespace tamsel
