// Walking: each tick she probes a little way ahead, and steps, climbs, drops or stops.

#include <cmath>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/log.h"
#include "heroine/motion.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "mechanisms/lifts.h"
#include "shell/audio.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

using data::kHalfScreenW;
using data::roadBoxColH;
using data::roadBoxColHalfH;
using data::Tile_W;

constexpr float kKneeHeight = roadBoxColHalfH + 0.1f;  ///< Above the floor's collider, where a step would be.
// Used with both signs: added to her height it looks for a slope that rises, subtracted for one
// that falls.
constexpr float kSlopeProbeHeight = roadBoxColH - 0.05f;
constexpr float kTapMeansUp = Tile_W * 0.5f + 0.2f;
// Compared in arrive(): a tap lower than this above her feet ends the walk there, without a search
// for a way up.
constexpr float kTapMeansDetour = Tile_W * 0.7f;
constexpr float kLowestFloor = -5.4f - roadBoxColH;  ///< Below the screen's bottom edge no floor catches her.

// These predicates take level and sub-scene, and each one switches a single rule further down.
bool hopsOffLedges() { return inSubScene(11, 1) || inSubScene(21, 0) || inSubScene(21, 1) || inSubScene(10, 0); }
bool heedsNoDropMarks() { return inSubScene(27, 0); }
bool neverDropsNearEdge() { return inSubScene(16, 1); }
bool neverClimbs() { return inSubScene(23, 1) || inSubScene(23, 2); }
bool neverClimbsOffLifts() { return inSubScene(2, 1) || inSubScene(10, 0); }
bool needsRoomOnStep() { return inSubScene(16, 1); }
bool tilesHaveOwnLayers() { return inSubScene(31, 1); }
bool stopsExactlyAtTap() { return onLevel(19); }

bool standRoad(Vec2 pos) { return isFloor(engine::probe(pos)); }

/// Whether a floor lies somewhere under `from`, above the screen's bottom edge, to catch her.
bool floorBelow(Vec2 from) {
    // The probes start at `from` itself and go down by roadBoxColHalfH. A coarser step could jump
    // over a floor's collider.
    for (float y = from.y; y > kLowestFloor; y -= roadBoxColHalfH)
        for (Node* hit : engine::probeAll({from.x, y}))
            if (isFloor(NodeRef(hit))) return true;
    return false;
}

/// The strip layer that `part` gives a hit which is no floor; -1 for any other hit.
int solidLayer(const Node& hit, const NodeRef& part) {
    // The caller chooses whose layer counts, the hit's own or its parent's; a null `part` gives
    // -1.
    return part && hit.name() != "road" && data::isStripLayer(part->layer()) ? part->layer() : -1;
}

bool roomOnStep(Vec2 from, float heading) {
    // Probes from 0.2 to 1.6 units ahead. Empty space and floor both count as room; only a hit
    // that is no floor refuses the step.
    for (int i = 1; i <= 8; ++i) {
        const NodeRef hit = engine::probe({from.x + heading * static_cast<float>(i) * 0.2f, from.y});
        if (hit && !isFloor(hit)) return false;
    }
    return true;
}

/// Whether `block` has a free floor on top, at most `reach` from the height `y`.
bool isStepWithin(const Node& block, float y, float reach) {
    const NodeRef road = block.find("road");
    if (block.hasTag(data::tag_ladder) || !road || std::abs(road->y() - y) > reach) return false;
    // Just above the road the probe must still find floor: nothing there, or something else
    // standing there, rules the step out.
    return standRoad({block.x(), road->y() + 0.1f});
}

}  // namespace

// Starts a walk from a tap in screen coordinates. The detour fields are cleared first, or arrive()
// would take the end of this walk for the first leg of an older detour and turn her round.
void player::toWalk(Vec2 targetpos) {
    m_lastMovePosX = 0.f;
    m_firstMoveStart = false;
    hideTip();
    // planDetour() may move targetMovePos.x later. m_taggetTPoint keeps the tap itself, from which
    // meetFloor() and meetBlock() read whether she is to go up or down.
    targetMovePos = m_taggetTPoint = game::m_instance->getMainCamera()->screenToWorld(targetpos);
    m_walkDir = targetMovePos.x > node().x() ? WalkDir::right : WalkDir::left;
    // On a slope or a ladder a new tap changes the target but leaves the state as it is.
    if (m_state != PlayState::walk_slope && m_state != PlayState::climpLadder) setState(PlayState::walk);
}

Vec2 player::ahead(float height) const { return {node().x() + heading() * lookAhead(), node().y() + height}; }

// One tick of walking: takes the first case that fits. The order matters, because the tests for an
// empty `front` and an empty `own` come before the calls that dereference them.
void player::walkControl() {
    face(m_walkDir != WalkDir::right);
    const NodeRef own = probeAbove(0.f);
    const NodeRef front = engine::probe(ahead(0.f));
    offerLadders();

    // She drowns only when off the ground with water at her feet. Further down, a floor ahead does
    // not suffice: a tag_phy collider at the height of her head stops her too.
    if (!m_isGrounded && isTagged(own, data::tag_water))
        drown();
    else if (!front)
        stepOffLedge();
    else if (isFloor(front) && isTagged(engine::probe({ahead(0.f).x, getHeadPointPos().y}), data::tag_phy))
        setState(PlayState::unknow);
    else if (!own)
        takeStep();
    else if (isFloor(front))
        meetFloor(*own, *front);
    else
        meetBlock(*own, *front);
}

/// The floor goes on, but the tap may ask her to leave it.
void player::meetFloor(const Node& own, const Node& front) {
    const float y = node().y();
    // On one strip a tap means down from roadBoxColHalfH below her feet. If the floor ahead lies
    // on another strip, the tap must be half a tile lower still.
    const bool sameStrip = own.layer() == front.layer();
    if (m_taggetTPoint.y > y + kTapMeansUp) {
        // A slope is tried before a step, so where both are in reach she walks up instead of
        // climbing.
        if (const NodeRef slope = engine::probe(ahead(kSlopeProbeHeight)); isSlopeFloor(slope))
            return enterSlope(*slope);
        if (tryClimbUp(own, engine::probe(ahead(kKneeHeight)))) return;
    } else if (m_taggetTPoint.y < y - roadBoxColHalfH - (sameStrip ? 0.f : Tile_W * 0.5f)) {
        if (const NodeRef slope = engine::probe(ahead(-kSlopeProbeHeight)); isSlopeFloor(slope)) {
            node().setY(lastPos.y);
            return enterSlope(*slope);
        }
        // A strip behind goes on level with her floor: she climbs down in front of it only onto a floor below.
        if (front.layer() > own.layer() && canClimpDown(own, engine::probeAll(ahead(-roadBoxColH))) &&
            floorBelow(ahead(-roadBoxColH)))
            return climbDown();
    }
    // Also reached when the tap asked for up or down but no slope, step or drop was found: she
    // then follows the floor.
    takeStep();
}

void player::meetBlock(const Node& own, Node& block) {
    // With a block in the way a tap at any height above her feet means up, without the margin of
    // kTapMeansUp. A tap level with her feet does not.
    const bool wantsUp = m_taggetTPoint.y > node().y();
    // A block on a strip behind hers: she goes down in front of it, but only where a floor below will catch her.
    if (!wantsUp && block.layer() > own.layer() && floorBelow(ahead(-roadBoxColH)))
        stepOffLedge();
    else if (!wantsUp || !tryClimbUp(own, block))
        setState(PlayState::unknow);
}

bool player::tryClimbUp(const Node& own, const NodeRef& block) {
    // Only a block with a child "road" can be climbed; the height of that child is where she will
    // stand.
    const NodeRef road = block ? block->find("road") : NodeRef{};
    if (!road || !canClimpUp(own, *block, engine::probeAll({node().x(), node().y() + roadBoxColH}))) return false;
    // The rise is measured from the collider at her feet to the new road, and both fields are set
    // before the state changes.
    climbupScaleOffsetH = m_nextJumpMapOffsetH = std::abs(road->y() - own.y());
    setState(PlayState::climbup);
    return true;
}

// Whether she may climb from `curhit` onto `lasthit`. The block must have a "road", which
// tryClimbUp() has checked; `curhitsTopPoint` holds what was hit above her.
bool player::canClimpUp(const Node& curhit, const Node& lasthit, const engine::Hits& curhitsTopPoint) const {
    if (neverClimbs() || (neverClimbsOffLifts() && carrierOf<updownSwitch>(m_hitRoad))) return false;

    const Node& road = lasthit.at("road");
    // Something from another strip at the edge of the step bars the climb; an empty spot does not.
    const NodeRef top = engine::probe({ahead(0.f).x, road.y()});
    if (top && top->layer() != road.layer()) return false;
    if (needsRoomOnStep() && !roomOnStep({node().x(), road.y()}, heading())) return false;
    // No climbing within a quarter of a tile of the screen's edge.
    if (std::abs(node().x()) >= kHalfScreenW - Tile_W / 4.f) return false;
    if (std::abs(road.y() - curhit.y()) > highestStep()) return false;

    for (Node* hit : curhitsTopPoint) {
        const int layer = solidLayer(*hit, tilesHaveOwnLayers() ? NodeRef(hit) : hit->parent());
        // Layers grow towards the back, so a solid thing above her is in the way when it is on the
        // block's strip or in front of it. One further back is not.
        if (layer != -1 && layer <= lasthit.layer()) return false;
    }
    return true;
}

// Solid things on her own strip bar the way down. So does an empty probe, since there would be
// nothing to climb down along.
bool player::canClimpDown(const Node& curhit, const engine::Hits& curhitsTopPoint) {
    for (const Node* hit : curhitsTopPoint)
        if (solidLayer(*hit, hit->parent()) == curhit.layer()) return false;
    return !curhitsTopPoint.empty();
}

float player::highestStep() const {
    if (m_bodyState == PlayerBodyState::big) return Tile_W + 0.1f;
    // The slack shrinks with her: small she manages Tile_W / 2 + 0.025, at normal size Tile_W +
    // 0.05.
    return (Tile_W + 0.05f) * (m_bodyState == PlayerBodyState::small ? 0.5f : 1.f);
}

void player::stepOffLedge() {
    // At the screen's edge the missing floor is no ledge, so she walks on instead of dropping.
    if (std::abs(ahead(0.f).x) >= kHalfScreenW)
        takeStep();
    else if (hopsOffLedges())
        setState(PlayState::jumpDown);
    else
        climbDown();
}

void player::climbDown() {
    // May be null, as on a bare edge; the mark "unjumpDown" can then not refuse the drop. A
    // refusal stops her instead.
    const NodeRef own = probeAbove(0.f);
    const bool refuses = (heedsNoDropMarks() && own && own->name() == "unjumpDown") ||
                         (neverDropsNearEdge() && std::abs(node().x()) > kHalfScreenW - offsetHeroW);
    setState(refuses ? PlayState::unknow : PlayState::climbdown);
}

void player::takeStep() {
    // In the air she makes no headway. The flag outlasts the fall, so once grounded she plays the
    // landing clip and still does not move until the flag is cleared.
    if (!m_isGrounded || showFallEndAction) {
        showFallEndAction = true;
        playAnimation(m_isGrounded ? data::action_fallend : data::action_fall);
        audionlogic::m_instance->StopSound_walk();
        return;
    }
    audionlogic::m_instance->PlaySound_walk(heroine_sound::kFootstep);
    // With nothing at her feet the last known layer stays.
    if (const NodeRef own = probeAbove(0.f)) m_hitLayerId = own->layer();

    const float x = strideTowards(targetMovePos.x);
    if (arrived(x, targetMovePos.x))
        arrive();
    else
        walkCoupledTo(x);
}

void player::arrive() {
    // Probed before stopExactlyAtTarget() runs, so that it tells what stood ahead of her where the
    // walk ended.
    const NodeRef wall = engine::probe(ahead(kKneeHeight));
    if (stopsExactlyAtTap()) stopExactlyAtTarget();
    if (mapData::inMode(GameMode::moveLinkMap)) return stopWalking();

    // Set means that she has just finished the first leg of a detour, past the step. She turns
    // round and heads for the x that was tapped, now from the side where the step can be climbed.
    if (m_firstMoveStart) {
        m_firstMoveStart = false;
        targetMovePos.x = m_lastMovePosX;
        m_walkDir = m_walkDir == WalkDir::left ? WalkDir::right : WalkDir::left;
    } else if (!wall || targetMovePos.y - node().y() < kTapMeansDetour || !planDetour(*wall)) {
        stopWalking();
    }
}

void player::stopWalking() {
    setState(PlayState::idle);
    showTip();
}

/// The tap was high up on `wall`: looks along her floor for the wall's end, and aims past it if it is a step.
bool player::planDetour(const Node& wall) {
    const Vec2 feet = node().position();
    const float spacing = stride() * 2.f;
    // The number of probes, which may be fractional: a distance of 6 gives 6 * 100 / 6 = 100.
    const float probes = mapData::m_instance->m_playerAutoMoveDist * 100.f / 6.f;
    for (int i = 0; static_cast<float>(i) < probes; ++i) {
        // `near` and `far` are neighbouring points, and the `far` of one round is the `near` of
        // the next. The wall ends between them.
        const float nearX = feet.x + heading() * (static_cast<float>(i) * spacing);
        const float farDistance = static_cast<float>(i + 1) * spacing;
        const float farX = feet.x + heading() * farDistance;
        if (std::abs(nearX) >= kHalfScreenW - offsetHeroW - 0.1f) {
            engine::logInfo("road side................");
            return false;
        }
        // Her floor must go on without a gap up to the point looked at, or she could not walk
        // there.
        if (!standRoad({nearX, feet.y})) return false;

        const NodeRef near = engine::probe({nearX, feet.y + kKneeHeight});
        const NodeRef far = engine::probe({farX, feet.y + kKneeHeight});
        // Nothing ahead is the end of the wall only if `near` still hits something and the floor
        // goes on at `far`. Otherwise the search is given up.
        if (!far && !(near && standRoad({farX, feet.y}))) return false;
        if (far &&
            (!near || far->hasTag(data::tag_ladder) || far->layer() <= wall.layer() || far->layer() == near->layer()))
            continue;
        // `near` cannot be null here, as the two tests above have left the round in that case. A
        // block that is too high or has no free top is passed over, and the search goes on.
        if (!isStepWithin(*near, feet.y, highestStep())) continue;

        // The tapped x is kept for the way back. With her at x 0, heading right, a spacing of 0.5
        // and the end found at i = 2, `farDistance` is 1.5 and the first leg goes to 1.6.
        m_lastMovePosX = targetMovePos.x;
        targetMovePos.x = feet.x + heading() * (farDistance + 0.1f);
        m_firstMoveStart = true;
        return true;
    }
    return false;
}

}  // namespace tamsel
