/*
 * Tests on each step whether two groups of line pieces lie on the lock at its two angles, and
 * opens the teleporters when they do. piecesFit() judges one group against one angle, step() tries
 * both pairings, and closeTip() then disables the whole group of locks, which ends the checking.
 */
#include "mechanisms/line_lock.h"

#include <algorithm>
#include <cmath>

#include "engine/fields.h"
#include "level/controller.h"
#include "mechanisms/groups.h"
#include "mechanisms/teleporter.h"
#include "shell/audio.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr float kPlaceSlack = 0.15f;
constexpr float kAngleSlack = 10.f;  ///< Degrees, which do not wrap: 355 is far from 0.
constexpr std::string_view kTeleporterTag = "prop2";

/// Whether every piece of the group that is on screen lies on `point` at that angle.
bool piecesFit(const NodeRef& sample, Vec2 point, float angle) {
    const std::vector<NodeRef> pieces = groupOf(sample);
    return std::all_of(pieces.begin(), pieces.end(), [&](const NodeRef& piece) {
        // A piece off screen passes untested, so it cannot hold back those that can be seen.
        if (!Ctools::inWorld(piece->position())) return true;
        return Ctools::OnColliderHit(point, piece->position(), kPlaceSlack, kPlaceSlack) &&
               std::abs(piece->angle() - angle) <= kAngleSlack;
    });
}

}  // namespace

void linelink::fields(Fields& field) {
    field("m_lineObj", m_lineObj);
    field("m_angleValue", m_angleValue);
}

void linelink::step() {
    if (!m_lineObj[0] || !m_lineObj[1] || game::m_instance->isGamePause()) return;
    // The angles are not tied to a group: with 0 and 90, either group may lie at 0 as long as the
    // other lies at 90.
    const auto fit = [this](const NodeRef& first, const NodeRef& second) {
        return piecesFit(first, node().position(), m_angleValue[0]) &&
               piecesFit(second, node().position(), m_angleValue[1]);
    };
    if (!fit(m_lineObj[0], m_lineObj[1]) && !fit(m_lineObj[1], m_lineObj[0])) return;

    for (const auto& teleporter : engine::componentsByTag<deliverylogicNeddProp>(kTeleporterTag)) teleporter->toOpen();
    audionlogic::m_instance->PlaySoundKeyPress();
    closeTip();
}

void linelink::closeTip() {
    for (const auto& lock : groupOf<linelink>(node())) lock->setEnabled(false);
}

}  // namespace tamsel
