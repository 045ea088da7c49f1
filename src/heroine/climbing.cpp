// Steps up and down, hops, falls and ladders. A climbing clip shows the move; she is shifted when it ends.

#include "engine/collider.h"
#include "engine/renderer.h"
#include "heroine/motion.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

using data::roadBoxColHalfH;
using data::Tile_W;

constexpr float kClimbStrides = 9.f;         ///< How far past her body's width a climb carries her,
constexpr float kLinkedClimbStrides = 11.f;  ///< and linked strips.
constexpr float kHopLeastRise = 0.08f;       ///< Per tick.
constexpr float kLadderReach = 5.4f;

bool waterIsShallow() { return inSubScene(10, 0); }
bool laddersAreLonger() { return onLevel(29); }

/// A lower step than this is hopped.
float lowestClimb(PlayerBodyState size) { return (size == PlayerBodyState::big ? 2.f : 1.f) * Tile_W - 0.08f; }

}  // namespace

void player::enterClimbUp() {
    // A high step gets the climbing clip, which ends in `finishClimbUp`; a low one gets the
    // take-off clip, whose end puts her in the jump state. Here the field still holds the height
    // of the step.
    const bool climbs = m_nextJumpMapOffsetH >= lowestClimb(m_bodyState);
    playAnimation(climbs ? data::action_climbup : data::action_tojump);
    if (climbs) m_climbUpCanFight = true;
    // At normal size the sideways way is noted for linked strips, which take it over bit by bit in
    // `otherStateFixLinkMapModePos`. A hop notes 0, because `jumpControl` moves the strips itself.
    if (m_bodyState == PlayerBodyState::normal)
        linkAutoMoveDist = climbs ? heading() * (m_bodyW + stride() * kLinkedClimbStrides) : 0.f;
    audionlogic::m_instance->PlaySound(heroine_sound::kHop);
}

void player::finishClimbUp() {
    // She is moved first, because the probe in `climpActionEnd` must start from the top of the
    // step.
    shift({heading() * (m_bodyW + stride() * kClimbStrides), climbupScaleOffsetH});
    climpActionEnd();
    resumeWalk();
    playAnimation(data::action_idle0);
}

void player::climpActionEnd() {
    // Without a floor there the old layer is kept.
    if (const NodeRef floor = probeAbove(0.f); isFloor(floor)) m_standMapLayerId = floor->layer();
}

void player::resumeWalk() {
    // Positive once she is beyond the target in her walking direction. Heading 1, at 3 with target
    // 2, gives 1 and she stops; with target 5 it gives -2 and she walks on.
    const bool passedTarget = (node().x() - targetMovePos.x) * heading() > 0.f;
    setState(passedTarget ? PlayState::idle : PlayState::walk);
}

void player::enterClimbDown() {
    playAnimation(data::action_climbdown);
    face(m_walkDir == WalkDir::right);
    linkAutoMoveDist = heading() * m_bodyW;
}

void player::finishClimbDown() {
    setState(PlayState::fall);
    // Half a tile of the descent is done here; falling does the rest.
    shift({heading() * m_bodyW, -Tile_W * 0.5f});
}

void player::enterJump(float rise) {
    // A sideways speed, which `jumpControl` multiplies by the time of the tick.
    m_nextJumpMapOffsetX = Tile_W * 0.5f / (stride() * 4.f);
    // From here the field is the height in the world at which the hop ends, no longer the height
    // of a step.
    m_nextJumpMapOffsetH = node().y() + rise + roadBoxColHalfH;
    playAnimation(data::action_jump);
}

void player::jumpControl() {
    const Vec2 next{node().x() + heading() * m_nextJumpMapOffsetX * getdeltaTime(),
                    approach(node().y(), m_nextJumpMapOffsetH, stride() * 6.f, kHopLeastRise)};
    // Must come before she is moved, since the strips' share is measured from her present x.
    linkStepTo(next.x);
    if (arrived(next.y, m_nextJumpMapOffsetH)) setState(PlayState::fall);
    node().setXY(next);
}

void player::fallControl() {
    // Water is tested first, so she drowns even where the ground check also holds. Shallow water
    // is also looked for 0.35 higher up.
    if (isTagged(probeAbove(0.f), data::tag_water) ||
        (waterIsShallow() && isTagged(probeAbove(0.35f), data::tag_water))) {
        drown();
    } else if (!m_isGrounded) {
        // Marks that she was in the air. On landing the flag keeps her in the branch below until
        // the clip's event clears it, and then she walks on.
        showFallEndAction = true;
    } else if (showFallEndAction) {
        playAnimation(data::action_fallend);
        audionlogic::m_instance->PlaySound_walk(heroine_sound::kHop);
    } else {
        resumeWalk();
    }
}

void player::drown() {
    game::m_instance->addeff("watereff2", node().position());
    const auto& surfaces = mapData::m_instance->water;
    const auto world = static_cast<std::size_t>(Utils::m_instance->m_curWorldId);
    // A world without a surface gets no ripple. A negative id becomes a huge index and fails the
    // same test.
    if (world < surfaces.size() && surfaces[world]) surfaces[world]->ripple(node().position(), 0.2f, 10.f);
    setState(PlayState::died);
}

void player::toClimbLadder(TipType value, float targetPosX) {
    hideTip();
    const float reach = kLadderReach + (laddersAreLonger() ? Tile_W : 0.f);
    m_climbLadderPos.x = targetPosX;
    // The goal lies a fixed reach from where she stands now, up or down, and one tile further on
    // the level with longer ladders.
    m_taggetTPoint.y = node().y() + (value == TipType::climbLadderUp ? reach : -reach);
    setState(PlayState::walkActionToLadder);
}

void player::walkToLadder() {
    m_rigidbody->gravity = false;
    if (walkStraightTo(m_climbLadderPos.x)) setState(PlayState::toClimpLadder);
}

void player::mountLadder() {
    const float upwards = node().y() > m_taggetTPoint.y ? -1.f : 1.f;
    // Takes her clear of the floor she leaves, because a floor found by the probe in
    // `ladderControl` ends the climb.
    shift({0.f, upwards * (roadBoxColHalfH + 0.1f)});
    setState(PlayState::climpLadder);
}

void player::ladderControl() {
    m_rigidbody->gravity = false;
    const float goal = m_taggetTPoint.y;
    const float upwards = goal < node().y() ? -1.f : 1.f;
    const float rung = stride() * 0.5f;
    const NodeRef hit = probeAbove(upwards * rung);
    // Nothing ahead means the ladder has ended and she falls; on the way down an untagged hit
    // counts as nothing.
    if (!hit || (upwards < 0.f && hit->hasTag(engine::kUntagged))) return setState(PlayState::fall);
    if (isFloor(hit)) {
        m_rigidbody->gravity = true;
        shift({0.f, upwards * 0.1f});
        return setState(PlayState::idle);
    }
    m_hitLayerId = m_standMapLayerId = hit->layer();
    node().setPosition({node().x(), approach(node().y(), goal, rung), hit->z() - 0.1f});
    // Reaching the goal does not end the state: she hangs there in the idle clip until the probe
    // finds a floor or nothing.
    playAnimation(arrived(node().y(), goal) ? data::action_climbLadderIdle : data::action_climbLadder);
    audionlogic::m_instance->PlaySound_walk(heroine_sound::kFootstep);
}

}  // namespace tamsel
