/*
 * Turns panels over by squeezing their width to zero, swapping the face and widening them again.
 * toRotate schedules both halves at once; changeData runs between them, and finishTurn unlocks
 * input at the end.
 */
#include "level/panel.h"

#include "engine/fields.h"
#include "engine/renderer.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "level/scaling.h"
#include "mechanisms/teleporter.h"
#include "shell/current_level.h"
#include "shell/tools.h"
#include "shell/widgets.h"

namespace tamsel {
namespace {

constexpr float kHalfTurn = 0.4f;                             // Seconds.
constexpr int kFaceOpenSprite = 181, kFaceClosedSprite = 43;  // Of the stone face's panels.

/// From now on the teleporter exits keep their size, whatever the panels they stand on do.
void steadyTeleporterExits() {
    // Ends with m_into set are passed over, and an exit that has the component does not get a
    // second one.
    for (const auto& end : engine::componentsByTag<deliverylogic>("sysaction_movephy1"))
        if (!end->m_into && !end->node().get<localScaleData>()) end->node().add<localScaleData>();
}

}  // namespace

void changeMap::fields(Fields& field) { field("hildList", hildList); }

void changeMap::start() {
    if (const NodeRef face = node().find("changeBack")) m_imgObj = face->get<Sprite>();
    if (m_imgObj) imageId = m_imgObj->spriteId();
    for (const NodeRef& object : hildList)
        if (object) object->setActive(false);
}

void changeMap::delayOpen(float time) {
    after(time, [this] { toRotate(true); });
}

void changeMap::toRotate(bool open) {
    m_open = open;
    // Only the first of overlapping turns stores the scale. A turn begun at half width would
    // otherwise leave the panel half as wide for good.
    if (m_turns++ == 0) m_curScaleData = node().localScale();  // Mid-turn the width is squeezed.
    tween().scaleX(0.f, kHalfTurn).then(this, &changeMap::changeData);
    // The delay equals the first half, so widening starts when the width reaches zero, and a turn
    // takes 0.8 seconds.
    tween().scaleX(m_curScaleData.x, kHalfTurn).delay(kHalfTurn).then(this, &changeMap::finishTurn);
}

void changeMap::changeData() {
    const NodeRef stoneFace = onLevel(26) ? node().find("Sprite") : NodeRef{};
    if (stoneFace)
        setSprite(*stoneFace, m_open ? kFaceOpenSprite : kFaceClosedSprite);
    else if (m_imgObj)
        m_imgObj->setSpriteId(m_open ? imageId + 1 : imageId);
    // Swapped while the panel has no width, so the change is not seen.
    for (const NodeRef& object : hildList)
        if (object) object->setActive(m_open);
}

void changeMap::finishTurn() {
    --m_turns;
    game::m_instance->m_sysAction = false;
    if (inSubScene(28, 0) && Ctools::inWorld(node().position()) && node().layer() == data::LayerId_map4)
        steadyTeleporterExits();
}

}  // namespace tamsel
