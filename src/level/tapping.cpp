/*
 * Turns a tap into a splash, a touched tip or a walk, in that order. tapLogic first drops taps
 * while the game is busy, then probes the world under the finger. Water splashes even when she
 * cannot walk, whereas tips and walking need her on the ground or a slope.
 */
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/renderer.h"
#include "heroine/player.h"
#include "heroine/tip.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/strips.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

void splash(Vec2 point) {
    game::m_instance->addeff("watereff2", point);
    audionlogic::m_instance->PlaySceneSound("shuihua");
    const auto& surfaces = mapData::m_instance->water;
    const int world = Utils::m_instance->m_curWorldId;
    // A world without a water surface still gets the effect and the sound, but no ripple.
    if (world < std::ssize(surfaces) && surfaces[world]) surfaces[world]->ripple(point, 0.1f, 10.f);
}

/// Returns whether the hit was a tip or her edge arrow. They share a layer, so the tag is tested first.
bool touchTip(const Node& hit) {
    if (hit.hasTag(data::tag_tip))
        hit.get<tip>()->onTouch();
    else if (hit.layer() == data::LayerId_tip)
        game::m_instance->tipLogic();
    else
        return false;
    return true;
}

bool canWalkTo(const Node& hit) {
    const bool anywhere = inSubScene(31, 1);
    return anywhere || (data::isStripLayer(parentLayer(hit)) && !hit.hasTag(data::tag_water));
}

}  // namespace

void game::tapLogic(const engine::Tap& tap) {
    if (m_gamestate != GameState::game_play || m_sysAction || fixCruMpaPosAction || m_toPlaySmallGame ||
        Utils::m_instance->m_cinemaState || !player::m_instance)
        return;
    const Vec2 point = m_mainCamera->screenToWorld(tap.position);
    const NodeRef hit = engine::probe(point);
    if (mapData::m_instance && hit && hit->hasTag(data::tag_water)) splash(point);

    player& heroine = *player::m_instance;
    const bool onSlope = heroine.m_state == PlayState::walk_slope;
    if ((!heroine.m_isGrounded && !onSlope) || engine::hitInterface(tap.position)) return;
    const bool atLeisure = heroine.m_state == PlayState::idle || heroine.m_state == PlayState::walk || onSlope;
    // The mirrored heroine may be sent on from any state, but the test for ground above holds for
    // her as well.
    if (!m_showMirrPlayer && !atLeisure) return;
    // A tip takes the tap for itself, so touching it does not also start a walk.
    if (hit && touchTip(*hit)) return;

    if (m_showMirrPlayer)
        mirrPlayerToMove(tap.position);
    else if (!hit || canWalkTo(*hit))
        heroine.toWalk(tap.position);
    else
        return;
    // Reached just when the tap was accepted as a move.
    addeff("tapTip", point);
}

void game::tipLogic() {
    const Ref<player> heroine = player::m_instance;
    if (heroine && (heroine->m_tipState == PlayTipState::moveLeft || heroine->m_tipState == PlayTipState::moveRight))
        heroine->setState(PlayState::walkAction);
}

}  // namespace tamsel
