/*
 * Holds the controller's per-tick work and the shared services for game state, fades, sounds,
 * effects and camera. Each tick, step shakes and zooms the cameras as the flags set by showShake
 * and showCameraAction demand, then clears the drag state. setGameState records the state and
 * brings up the layer that belongs to it. The fades all tint the one sprite under layer_black, so
 * they share its colour.
 */
#include "level/controller.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/fields.h"
#include "engine/renderer.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "heroine/follow_camera.h"
#include "heroine/player.h"
#include "level/map_data.h"
#include "shell/audio.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float kUiFadeSeconds = 0.5f;
constexpr float kShakeAmplitude = 0.05f;
constexpr float kShakeTailSeconds = 0.2f;
constexpr float kZoomPerSecond = 1.f;
constexpr float kGreatestZoom = 2.f;

Vec2 jitter() { return kShakeAmplitude * Vec2{engine::randomReal(-1.f, 1.f), engine::randomReal(-1.f, 1.f)}; }

}  // namespace

// m_mainCamera isn't bound here, so it must be set elsewhere before a shake or zoom begins.
void game::fields(Fields& field) {
    field("layer_map", layer_map);
    field("layer_ui", layer_ui);
    field("layer_eff", layer_eff);
    field("layer_black", layer_black);
    field("layer_window", layer_window);
    field("layer_camera", layer_camera);
    field("layer_cameraCinema", layer_cameraCinema);
    field("layer_uicamera", layer_uicamera);
    field("m_cameraUiBack", m_cameraUiBack);
    field("m_btnRewardArrow", m_btnRewardArrow);
}

void game::step() {
    if (isShake && ShakeTime > 0.f) shakeCameras();
    if (showCameraDistAction)
        m_mainCamera->zoom = std::clamp(m_mainCamera->zoom + kZoomPerSecond * engine::frameTime(), 1.f, kGreatestZoom);
    // Comes at the end of a step that itself runs last, so other objects can still read this
    // tick's drag before it is wiped.
    clearDragState();
}

void game::shakeCameras() {
    ShakeTime -= engine::frameTime();
    // On the tick when the time runs out this turns false, and the line below then puts both
    // cameras back at 0, 0 instead of leaving them at the last offset.
    isShake = ShakeTime > 0.f;
    for (const Ref<Camera>& camera : {m_mainCamera, layer_uicamera}) camera->node().setXY(isShake ? jitter() : Vec2{});
}

void game::clearDragState() {
    if (mapData::inMode(GameMode::moveLinkMap)) {
        // While she walks, all the drag fields are kept, so the linked strips go on moving with
        // her.
        if (player::m_instance && player::m_instance->m_state == PlayState::walk) return;
        m_linkMapDragState = dragDir::none;
    }
    m_dragState = dragDir::none;
    m_linkMapSingleLayeMoveState.fill(kStripStill);
}

// m_sysAction isn't among the terms: locking the input doesn't by itself count as a pause.
bool game::isGamePause() const {
    if (const player* heroine = player::m_instance.get())
        if (heroine->m_state == PlayState::died || heroine->m_state == PlayState::squat) return true;
    return m_gamePause || m_gamestate == GameState::game_win || m_gamestate == GameState::game_over || m_dragMap ||
           Utils::m_instance->m_cinemaState || m_changeWorld || m_showGameResult;
}

// The delay applies to winning and losing only; the chapter card is loaded at once.
void game::setGameState(GameState state, float delayeTime) {
    m_gamestate = state;
    if (state == GameState::game_chapter) loadChapterLayer();
    if (state == GameState::game_win || state == GameState::game_over) loadLocalLayer(delayeTime);
}

void game::loadLocalLayer(float time) {
    after(time, [this] {
        // The state is read when the delay is over, not when it was requested. If it has gone back
        // to game_play by then, neither layer loads.
        if (m_gamestate == GameState::game_over) loadOver();
        if (m_gamestate == GameState::game_win) loadWin();
    });
}

void game::hideUi(bool hide) {
    for (const Ref<Sprite>& sprite : layer_ui->getAllInChildren<Sprite>())
        engine::tweenColor(*sprite, engine::kWhite.withAlpha(hide ? 0.f : 1.f), kUiFadeSeconds);
}

Sprite& game::fadeSprite() const { return *layer_black->getInChildren<Sprite>(true); }

void game::showColorBack(bool show, Callback callback, float delaytime, float playtime) {
    if (show) {
        // Starts clear and active even while the delay runs. With a delay of 1 s and the usual 0.8
        // s fade, the callback comes after 1.8 s.
        fadeSprite().color = engine::kBlack.withAlpha(0.f);
        layer_black->setActive(true);
    }
    const engine::Tween fade =
        engine::tweenColor(fadeSprite(), engine::kBlack.withAlpha(show ? 1.f : 0.f), playtime).delay(delaytime);
    if (callback) fade.then(this, std::move(callback));
}

void game::fadeToBlack(float delay, void (game::*behindIt)()) {
    showColorBack(true, std::bind_front(behindIt, this), delay);
}

void game::stopSceneSounds() {
    audionlogic& audio = *audionlogic::m_instance;
    audio.StopSound_walk();
    audio.StopSound_tamselMove();
    audio.StopSound();
    audio.StopSound_water();
    audio.StopSound_chilun();
    audio.StopSound_smallgame();
}

void game::stopGameMusicEff() {
    audionlogic::m_instance->StopMusic();
    stopSceneSounds();
}

void game::celebrateWin(Vec2 heroineFeet) {
    constexpr float kAboveFeet = 1.f;
    addeff("win_burst", heroineFeet + Vec2(0.f, kAboveFeet));
    audionlogic::m_instance->PlaySceneSound("curtain_call");
}

void game::addeff(std::string_view effname, Vec2 pos) {
    const Template effect = Utils::m_instance->load("eff/" + std::string(effname));
    engine::instantiate(effect, {pos, layer_eff->z()}, layer_eff).setName(effname);
}

void game::showCameraAction(const Node& moveTarget) {
    constexpr float kReach = 2.f * data::Tile_W;
    layer_ui->setActive(false);
    showCameraDistAction = true;
    const Vec3 from = layer_camera->position();
    // Follows the target fully in x but at most two tiles up or down: a target five tiles higher
    // moves the camera two.
    const Vec3 to{moveTarget.x(), std::clamp(moveTarget.y(), from.y - kReach, from.y + kReach), from.z};
    engine::tween(*layer_camera).move(to, 1.f).ease(Ease::linear);
    // The following camera is switched off so that it doesn't pull against this move.
    layer_camera->get<ConCamera>()->setEnabled(false);
}

void game::showShake(float offsettime) {
    isShake = true;
    // Replaces the time left rather than adding to it: showShake(0.5) shakes for 0.7 s from now.
    ShakeTime = offsettime + kShakeTailSeconds;
}

void game::showDelaytShake(float delaytime, float actionTime) {
    after(delaytime, [this, actionTime] { showShake(actionTime); });
}

void game::resetSystemAction(float time) {
    // Clears the lock whoever holds it by then, including an action that took it during the wait.
    after(time, [this] { m_sysAction = false; });
}

}  // namespace tamsel
