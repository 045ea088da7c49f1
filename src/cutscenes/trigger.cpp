/*
 * Starts a cut-scene once the player stands close enough to the node while the game is in play,
 * then switches off the triggers grouped with it so that the next frame does not start it again.
 * On a replayed level the triggers listed in kSkippedOnReplay are switched off at the start
 * instead.
 */
#include "cutscenes/trigger.h"

#include <algorithm>
#include <cmath>

#include "engine/fields.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "mechanisms/groups.h"
#include "shell/audio.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

// Half extents, checked per axis with the border included: 0.1 in x gives a strip 0.2 wide.
constexpr Vec3 kReach{0.1f, data::Tile_W * 0.5f, 0.4f};
constexpr std::array kSkippedOnReplay{4, 24, 33, 34, 62, 71, 84, 112, 113, 115, 119, 120, 125, 129};
constexpr std::array kPlayedInSilence{59, 99, 100, 102};

bool isAmong(const auto& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

void cinemaLogic::fields(Fields& field) { field("m_cinemaId", m_cinemaId); }

void cinemaLogic::start() {
    if (Utils::m_instance->m_rePlayCurLevel && isAmong(kSkippedOnReplay, m_cinemaId)) node().setActive(false);
}

void cinemaLogic::step() {
    if (game::m_instance->m_gamestate != GameState::game_play) return;
    const Vec3 gap = player::m_instance->node().position() - node().position();
    if (std::abs(gap.x) > kReach.x || std::abs(gap.y) > kReach.y || std::abs(gap.z) > kReach.z) return;

    if (isAmong(kPlayedInSilence, m_cinemaId)) audionlogic::m_instance->StopMusic();
    Utils::m_instance->loadCinema(m_cinemaId);
    player::m_instance->setState(PlayState::idle);
    for (const auto& trigger : groupOf<cinemaLogic>(node())) trigger->node().setActive(false);
}

}  // namespace tamsel
