/*
 * Tags the spikes, then kills the heroine once her feet are close and a probe there finds spikes.
 */
#include "mechanisms/spike.h"

#include "engine/collider.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "mechanisms/uses.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

constexpr float kSetBack = 0.1f;
constexpr float kHalfWidth = 0.25f;

}  // namespace

void spike::start() {
    node().setTag(data::tag_jianci);
    node().setZ(node().z() + kSetBack);
}

void spike::step() {
    const game& level = *game::m_instance;
    const bool ended = level.m_gamestate == GameState::game_win || level.m_gamestate == GameState::game_over;
    if (level.m_gamePause || ended || !heroineIsAfoot()) return;

    const Vec3 feet = player::m_instance->node().position();
    if (!Ctools::OnColliderHit(node().position(), feet, kHalfWidth, data::roadBoxColHalfH)) return;
    // Being close is not enough: if the probe just above her feet finds something else first, such
    // as a road over the spikes, she lives.
    const NodeRef nearest = engine::probe({feet.x, feet.y + data::roadBoxColHalfH});
    if (nearest && nearest->hasTag(data::tag_jianci)) player::m_instance->setState(PlayState::died);
}

}  // namespace tamsel
