/*
 * Replaces the heroine with two linked mirror figures, made where she stood, and passes walking
 * orders on to them.
 */
#include "heroine/mirror_heroine.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "shell/tools.h"
#include "shell/utils.h"

namespace tamsel {

void game::initMirrPlayer() {
    player& heroine = *player::m_instance;
    // No strip has layer -1, so continueDrag no longer takes any strip for the one she stands on.
    heroine.m_standMapLayerId = -1;
    heroine.m_state = PlayState::idle;
    heroine.node().setActive(false);
    m_showMirrPlayer = true;
    loadMirrPlayer();
}

void game::loadMirrPlayer() {
    // The figures are made together, so a filled first slot means that both exist.
    if (m_mirrPlayer[0]) return;
    const Node& heroine = player::m_instance->node();
    const Template figure = Utils::m_instance->load("PlayerMirr");
    for (NodeRef& made : m_mirrPlayer) made = engine::instantiate(figure, heroine.position(), heroine.parent());
    m_mirrPlayer[0]->setName("PlayerMirr");
    m_mirrPlayer[1]->setName("PlayerMirr2");
    playerMirr& first = *m_mirrPlayer[0]->get<playerMirr>();
    playerMirr& second = *m_mirrPlayer[1]->get<playerMirr>();
    first.initLinkData(second);
    second.initLinkData(first);
}

Vec3 game::mirrPlayerPos() const {
    // The first figure inside the world gives the position; with none there, the result is the
    // zero vector.
    for (const NodeRef& figure : m_mirrPlayer)
        if (figure && Ctools::inWorld(figure->position())) return figure->position();
    return {};
}

void game::mirrPlayerToMove(Vec2 screenPoint) {
    for (const auto& figure : engine::componentsByTag<playerMirr>(data::DROPBOX)) figure->toWalk(screenPoint);
}

}  // namespace tamsel
