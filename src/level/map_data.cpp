/*
 * Loads a sub-scene's settings, publishes them through m_instance and gives each listed character
 * a mirror twin. start also replaces the snap widths on three levels, and snapWidth then answers
 * from that list for the current sub-scene.
 */
#include "level/map_data.h"

#include "characters/chick.h"
#include "characters/fleeing_creature.h"
#include "characters/follower.h"
#include "characters/granny.h"
#include "characters/patroller.h"
#include "characters/stealth_patroller.h"
#include "characters/tile_guard.h"
#include "characters/turkey.h"
#include "characters/wanderers.h"
#include "characters/wild_cat.h"
#include "engine/fields.h"
#include "engine/renderer.h"
#include "level/pairing.h"
#include "level/strips.h"
#include "level/twins.h"
#include "mechanisms/rock.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

// The fold stops at the first kind that the object carries, so the order of the kinds decides
// which one pairs the twins.
template <class... Kinds>
void pairByFirstOf(const Node& one, const Node& other) {
    (pairIfCarried<Kinds>(one, other) || ...);
}

}  // namespace

void mapData::fields(Fields& field) {
    field("m_curGameMode", m_curGameMode);
    field("m_playerAutoMoveDist", m_playerAutoMoveDist);
    field("m_TileOffset_W", m_TileOffset_W);
    field("m_tileOffsetList_W", m_tileOffsetList_W);
    field("m_enemyList", m_enemyList);
    field("m_nailList", m_nailList);
    field("m_nailLockLayerMapList", m_nailLockLayerMapList);
    field("m_pintuTagName", m_pintuTagName);
    field("water", water);
    field("mode_linkMapS", mode_linkMapS);
    field("mode_linkMapS_world2", mode_linkMapS_world2);
    field("mode_linkMapS_world3", mode_linkMapS_world3);
    field("linkMapModeSameDir", linkMapModeSameDir);
    field("linkMapModeSameDir_world2", linkMapModeSameDir_world2);
    field("linkMapModeSameDir_world3", linkMapModeSameDir_world3);
    field("m_musicData_1", m_musicData_1);
    field("m_musicData_2", m_musicData_2);
    field("m_musicData_3", m_musicData_3);
    field("m_musicData_4", m_musicData_4);
    field("m_musicCount", m_musicCount);
    field("m_curMusicId", m_curMusicId);
    systemActionFields(field);
}

void mapData::start() {
    m_instance = this;
    // No twins are made in this sub-scene.
    if (!inSubScene(31, 1)) initData();
    // These replace whatever the list held, with one width for each of sub-scenes 0 to 3.
    if (onLevel(23)) m_tileOffsetList_W = {1.92f, 1.92f, 1.92f, 1.92f};
    if (onLevel(3)) m_tileOffsetList_W = {1.28f, 1.92f, 1.92f, 1.28f};
    if (onLevel(5)) m_tileOffsetList_W = {3.84f, 1.28f, 1.28f, 3.84f};
}

void mapData::initData() {
    for (const NodeRef& character : m_enemyList) {
        if (!character) continue;
        Node& twin = copyAt(*character, newTwinX(character->x()));
        twin.setName("enemy_copy");
        // A character with none of these kinds still gets its copy, but the two stay unpaired.
        pairByFirstOf<enemy, rock, escapeEnemy, guardEnemy, followPlayerEnemy, qianxingEnemy, turkey, gunners, xiaoji,
                      laonainai, yemao>(*character, twin);
    }
}

float mapData::snapWidth() const {
    const auto subScene = static_cast<std::size_t>(currentSubScene());
    // On level 5, sub-scene 1 gives 1.28. The default list has three entries, so sub-scene 3 would
    // give kNoSnap; a negative number turns huge in the cast and does the same.
    return subScene < m_tileOffsetList_W.size() ? m_tileOffsetList_W[subScene] : kNoSnap;
}

}  // namespace tamsel
