/*
 * Moves the listed strips together with the heroine's walk, each in its own direction, through the
 * same cameraMove that a finger's drag uses.
 */
#include <algorithm>

#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/strips.h"
#include "shell/current_level.h"

namespace tamsel {

void mapData::linkMapMode_changeCurMapPos(Vec2 deltamove, const std::vector<NodeRef>& maplist,
                                          const std::vector<bool>& dirarray) {
    constexpr float kNailReach = 0.32f;
    if (!game::m_instance || m_curGameMode != GameMode::moveLinkMap) return;
    game& controller = *game::m_instance;
    // The shorter list sets the limit, so a strip without a direction does not move.
    for (std::size_t index = 0; index < std::min(maplist.size(), dirarray.size()); ++index) {
        const NodeRef& strip = maplist[index];
        if (!strip || !data::isStripLayer(strip->layer()) || strip->layer() == player::m_instance->m_standMapLayerId)
            continue;
        const float dx = dirarray[index] ? deltamove.x : -deltamove.x;
        // A nail ends the whole pass: strips earlier in the list have already moved, later ones
        // stay.
        if (nailHolds(*strip, currentSubScene(), dx < 0.f ? kNailReach : -kNailReach)) return;
        controller.m_linkMapDragState = dragDir::linkMapMoveR;
        controller.m_dragState = dragDir::none;
        controller.cameraMove({dx, deltamove.y}, *strip);
        // Indexed from the first strip layer, so LayerId_map1 is entry 0. No motion counts as
        // right.
        controller.m_linkMapSingleLayeMoveState.at(strip->layer() - data::LayerId_map1) =
            dx >= 0.f ? game::kStripRight : game::kStripLeft;
    }
}

}  // namespace tamsel
