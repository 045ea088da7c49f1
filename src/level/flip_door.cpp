/*
 * Runs pairs of doors in which using one folds it to no width while its partner unfolds at the
 * same x. OnHitEnter drives the exchange and calls actionOpen on the partner, whose collider stays
 * off until it has its full width. Each door may also have a twin in m_link, which gets the same
 * folding and is kept in step by updataLinkData.
 */
#include "level/flip_door.h"

#include <utility>

#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/fields.h"
#include "engine/tween.h"
#include "level/beam_lift.h"
#include "level/controller.h"
#include "level/strips.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr float kFoldSeconds = 0.4f;

/// There the doors carry the notes of a tune.
bool doorsPlayATune() { return inSubScene(24, 1); }

/// Out of its tile, so that the wrapping no longer carries it off.
void moveOntoStrip(Node& object) {
    if (const NodeRef strip = findStrip(data::getLayerStringId(object.layer()))) object.setParent(strip);
}

}  // namespace

void mapFlip::fields(Fields& field) {
    m_tip.fields(field);
    field("loadShow", loadShow);
    field("m_otherLink", m_otherLink);
}

void mapFlip::start() {
    m_tip.m_boxCollider2d = node().get<BoxCollider>()->size();
    if (inSubScene(24, 0)) m_tip.m_boxCollider2d.x *= 0.5f;
    const Vec3 scale = node().localScale();
    m_scaleDataX = scale.x;
    // Read before moveOntoStrip, which may replace the parent whose scale is wanted.
    m_parentScaleDataX = node().parent()->localScale().x;
    if (Ctools::inWorld(node().position())) moveOntoStrip(node());
    m_startPos = node().position();
    if (loadShow) return;
    // The full width is already stored above, so actionOpen can restore it after this sets it to
    // zero.
    node().setLocalScale(node().localScale() * Vec3(0.f, 1.f, 1.f));
    setUsable(false);
}

void mapFlip::step() {
    const game& controller = *game::m_instance;
    if (controller.m_sysAction) return;
    // The tip has to read m_lightMoveup before liftByBeam's call below clears it.
    m_tip.step(*this, TipType::mapFlip, {.wanted = !m_lightMoveup, .heedsEdgeArrow = true, .heedsWin = true});
    const bool paused = controller.isGamePause();
    if (Ctools::inWorld(node().position())) {
        if (!paused) moveOntoStrip(node());
        updataLinkData();
    }
    if (!paused && onLevel(25)) liftByBeam(node(), std::exchange(m_lightMoveup, false), m_startPos.y);
}

void mapFlip::updataLinkData() {
    if (m_link) pushTwin(node(), m_link->node());
}

void mapFlip::OnHitEnter() {
    if (doorsPlayATune() && game::m_instance->m_finishSmallGame2)
        for (const auto& shutter : engine::componentsByTag<Skeleton>("slidingdoor1")) shutter->play("guanbi", false);
    m_tip.hide();
    // Switched off before the fold starts, so that the door cannot be used again halfway.
    showCom(false);
    if (m_link) m_link->tween().scaleX(0.f, kFoldSeconds);
    tween().scaleX(0.f, kFoldSeconds);
    m_otherLink->get<mapFlip>()->actionOpen(node().x());
    audionlogic::m_instance->PlaySceneSound("zhuanmian");
}

void mapFlip::actionOpen(float posX) {
    node().setX(posX);
    // The twin has to follow the new x before both widen.
    updataLinkData();
    // The tile's scale is multiplied in: 0.5 on a tile scaled by 2 unfolds to 1.
    const float width = m_scaleDataX * m_parentScaleDataX;
    if (m_link) m_link->tween().scaleX(width, kFoldSeconds);
    tween().scaleX(width, kFoldSeconds).then(this, [this] { showCom(true); });
}

void mapFlip::showCom(bool show) {
    setUsable(show);
    // Only the copy that is in the world switches its twin, so the copy outside cannot overrule
    // it.
    if (m_link && Ctools::inWorld(node().position())) m_link->setUsable(show);
    if (show && doorsPlayATune()) game::m_instance->dragEnd_level_26();
}

void mapFlip::setUsable(bool usable) {
    node().get<BoxCollider>()->setEnabled(usable);
    setEnabled(usable);
}

}  // namespace tamsel
