/*
 * Starts modes and set pieces: note balls, arrows, mini-games, mirror heroines, the balance and
 * the books. These handlers prepare the switch and the heroine, then hand over to the level's
 * controllers. `sendStripToBack` does its own work: the names `map2`, `map3` and so on are the
 * order of the strips, so it renames them first and then has `relayerStrips` derive layers and
 * depths from the names.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/collider.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "heroine/mirror_heroine.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/strips.h"
#include "mechanisms/balance.h"
#include "mechanisms/books.h"
#include "mechanisms/groups.h"
#include "mechanisms/switch.h"
#include "mechanisms/uses.h"
#include "shell/audio.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

constexpr int kArrowProgramSound = 60;

constexpr int kFirstMovableStrip = 2;
constexpr float kSinkSeconds = 1.f, kRiseAfter = 1.1f;

std::string stripName(int number) { return fmt::format("map{}", number); }

/// Gives the strips up to `last` the layers and depths that their names call for.
void relayerStrips(const Node& world, int last) {
    for (int number = kFirstMovableStrip; number <= last; ++number) {
        const NodeRef strip = world.find(stripName(number));
        if (!strip) continue;
        // Strip 3 gets layer `LayerId_map1` + 2 and lies 2 behind `layer_map` in z. Colliders
        // below the strip must change layer with it, except those tagged as tips.
        const int layer = data::LayerId_map1 + number - 1;
        strip->setLayer(layer);
        strip->setZ(game::m_instance->layer_map->z() + static_cast<float>(number - 1));
        for (const auto& box : strip->getAllInChildren<BoxCollider>(true))
            if (!box->node().hasTag(data::tag_tip)) box->node().setLayer(layer);
    }
}

}  // namespace

void switchlogic::startNoteBalls() {
    if (game::m_instance->m_sysAction) return;
    audionlogic::m_instance->StopSound_smallgame();
    game::m_instance->hideUi(true);
    mapData::m_instance->initMode_noteBall();
    flipGroupIcons();
}

void switchlogic::startArrowProgram() {
    mapData::m_instance->initMode_arrow();
    audionlogic::m_instance->PlaySound(kArrowProgramSound);
}

void switchlogic::openMiniGame() {
    // The prop is asked for once: the flag is cleared on the whole group. Unlike `passGate`, this
    // goes on to open the game in the same use.
    if (m_needPropEnable) {
        if (!takeProp(m_needPropKeyType)) return;
        for (const auto& member : group()) {
            member->m_needPropEnable = false;
            member->m_tip.changeIcon(SwitchTipIcon::none);
        }
    }
    m_tip.hide();
    game::m_instance->toPlayGame(m_targetWorldValue, node());
    stillHeroine();
    const bool switchIsLever = onLevel(25);
    if (switchIsLever) flipGroupIcons();
}

void switchlogic::summonMirrorHeroines() {
    // This kind needs `otherLinkEff` to be set, since the figures fall to that floor's height.
    Node& floor = *otherLinkEff;
    m_tip.hide();
    game::m_instance->initMirrPlayer();
    // `initMirrPlayer` has to come first, as the entry placed here at the heroine's position is
    // read right after it.
    game::m_instance->m_mirrPlayer[0]->setPosition(player::m_instance->node().position());
    for (const auto& figure : engine::componentsByTag<playerMirr>(data::DROPBOX)) {
        lockInput();
        figure->dropDown(floor.y(), floor);
    }
}

void switchlogic::weighNotes() {
    flipGroupIcons();
    // Both pans are counted afresh on each use, so the lifts follow the notes that lie there now.
    const int left = notesOnPan(node(), "pointL"), right = notesOnPan(node(), "pointR");
    engine::logInfo(fmt::format("Lcount {}   {}", left, right));
    setLiftsByPans(*this, left, right);
}

/// The frontmost movable strip sinks out of sight and comes up again behind the others.
void switchlogic::sendStripToBack() {
    const int last = mapData::m_instance->m_musicCount;
    const NodeRef world = findWorld(0);
    flipGroupIcons();
    // With no movable strip, or none under the last name, the use only flips the icons.
    if (last < kFirstMovableStrip || !world->find(stripName(last))) return;

    stillHeroine();
    player::m_instance->node().setZ(0.f);
    // The front strip is parked under a spare name so that no two strips share one. With `last` =
    // 4, `map2` becomes `map5`, then 3, 4 and 5 each move down by one, and the old front strip
    // ends as `map4`. Every number from 2 to `last` must exist.
    world->at(stripName(kFirstMovableStrip)).setName(stripName(last + 1));
    for (int number = kFirstMovableStrip + 1; number <= last + 1; ++number)
        world->at(stripName(number)).setName(stripName(number - 1));

    lockInput();
    game::m_instance->m_changeMapLayer = true;
    Node& strip = world->at(stripName(last));
    const float restY = strip.y();
    // The new layers are set at 1.0 seconds, when the strip has sunk a full screen height, and the
    // rise starts at 1.1. The change of order is thus never seen on the moving strip. Input is
    // released at 2.1 seconds.
    engine::tween(strip).moveY(restY - engine::kScreenUnits.y, kSinkSeconds).then(this, [world, last] {
        relayerStrips(*world, last);
    });
    engine::tween(strip).moveY(restY, kSinkSeconds).delay(kRiseAfter).then(this, [] {
        unlockInput();
        game::m_instance->m_changeMapLayer = false;
    });
}

void switchlogic::turnPages(bool left) {
    for (const auto& book : groupOf<flipBook>(otherLinkEff)) book->toFlip(left);
    // The small books are found by a fixed tag, so they turn whatever `otherLinkEff` points to.
    for (const auto& book : engine::componentsByTag<flipMiniBook>("bjlock")) book->toFlip(left);
}

}  // namespace tamsel
