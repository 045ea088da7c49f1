// The arrow by which she walks off one edge of the screen and comes in at the other.

#include <cmath>

#include "engine/collider.h"
#include "engine/tween.h"
#include "heroine/motion.h"
#include "heroine/player.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

using data::kHalfScreenW;

constexpr float kArrowScale = 0.8f;
constexpr float kArrowSeconds = 0.4f;
constexpr float kFloorCheckStart = 9.8f;
constexpr int kFloorChecks = 20;

enum EdgeWalkStage { leaving, entering };

bool edgesAreClosed() { return onLevel(20, 22, 32) || inSubScene(19, 0) || inSubScene(16, 0) || inSubScene(3, 2); }
bool edgesAreClosedOnLayer(int layer) { return inSubScene(7, 1) && layer == data::LayerId_map7; }

}  // namespace

// Offers the arrow only if she is at the edge, no other tip state is active and the floor
// continues off the screen. The cheap tests come first, so the floor is probed only when they
// pass.
void player::showTip() {
    if (edgesAreClosed()) return;
    m_showWalkAction = std::abs(node().x()) >= kHalfScreenW - offsetHeroW && m_tipState == PlayTipState::none &&
                       floorRunsOffScreen() && !edgesAreClosedOnLayer(m_standMapLayerId);
    if (!m_showWalkAction) return;

    const bool left = node().x() < 0.f;
    m_tipState = left ? PlayTipState::moveLeft : PlayTipState::moveRight;
    Node& arrow = node().at("tip");
    arrow.setActive(true);
    arrow.setLocalScale(Vec3(0.f));
    // One sprite serves both edges: a negative x scale mirrors it for the right one.
    engine::tween(arrow)
        .scale({left ? kArrowScale : -kArrowScale, kArrowScale, kArrowScale}, kArrowSeconds)
        .ease(Ease::outBack);
}

// Probes at her height from 9.8 on her side of the screen inwards, one stride apart, and fails at
// the first gap. It stops once a probe has reached her own x, or after kFloorChecks probes.
bool player::floorRunsOffScreen() const {
    const float side = node().x() < 0.f ? -1.f : 1.f;
    for (int i = 0; i < kFloorChecks; ++i) {
        const float distance = kFloorCheckStart - static_cast<float>(i) * stride();
        if (!isFloor(engine::probe({side * distance, node().y()}))) return false;
        if (std::abs(node().x()) >= distance) break;
    }
    return true;
}

// The flag is cleared in any case, but a tip state other than the two arrow states is left alone.
void player::hideTip() {
    m_showWalkAction = false;
    if (m_tipState != PlayTipState::moveLeft && m_tipState != PlayTipState::moveRight) return;
    m_tipState = PlayTipState::none;
    shrinkArrow();
}

void player::shrinkArrow() { engine::tween(node().at("tip")).scale(Vec3(0.f), kArrowSeconds).ease(Ease::inBack); }

void player::enterEdgeWalk() {
    m_commonState = leaving;
    m_rigidbody->gravity = false;
    shrinkArrow();
    // Her distance from the edge, used again on the far side so that she ends as far inside as she
    // began.
    m_commonOffsetPosX = std::abs(kHalfScreenW - std::abs(node().x()));
    // Fixed now, because a drag on the way withdraws the arrow.
    m_walkDir = m_tipState == PlayTipState::moveLeft ? WalkDir::left : WalkDir::right;
}

void player::edgeWalkControl() {
    // With gravity off, she is kept on the floor by hand: no vertical speed, and her height is
    // taken from the floor under her.
    m_rigidbody->speedY = 0.f;
    if (const NodeRef floor = probeAbove(0.f); isFloor(floor)) node().setY(floor->y());
    face(m_walkDir == WalkDir::left);

    const float beyond = heading() * (kHalfScreenW + offsetHeroW);
    targetMovePos.x = m_commonState == leaving ? beyond : -heading() * (kHalfScreenW - m_commonOffsetPosX);
    const float x = strideTowards(targetMovePos.x);
    walkCoupledTo(x);
    if (!arrived(x, targetMovePos.x)) return;

    if (m_commonState == leaving) {
        // Jumps from one outer side to the other and keeps the overshoot: with beyond = 10, x =
        // 10.02 becomes -9.98.
        node().setX(x - 2.f * beyond);
        m_commonState = entering;
    } else {
        m_tipState = PlayTipState::none;
        stopWalking();
    }
}

}  // namespace tamsel
