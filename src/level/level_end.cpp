/*
 * Takes the game out of a level, either onwards after a win or back through the "level" scene. A
 * win goes from cinemaToWin through loadgamePlayEnd, which waits for the fade, to advanceLevel,
 * which chooses what follows and saves the progress. m_advancing stops a second win, and m_leaving
 * keeps the "over" popup from opening once the level is being left.
 */
#include <algorithm>

#include "engine/renderer.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "mechanisms/books.h"
#include "mechanisms/switch.h"
#include "shell/current_level.h"
#include "shell/texts.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

void loadLevel() {
    Utils::m_instance->m_rePlayCurLevel = false;
    Utils::m_instance->LoadLevelAsync("level");
}

void loadgame() { Utils::m_instance->LoadLevelAsync("winaction"); }

/// The second edition ends inside its last level, as the book turns its last page.
void loadGameEnd() {
    for (const auto& book : engine::componentsByTag<flipBook>(data::tag_note)) book->actionFlip();
    for (const char* tag : {"commonJhswitch", "commonJhswitch3"})
        for (const auto& lever : engine::componentsByTag<switchlogic>(tag)) lever->setEnabled(false);
}

}  // namespace

void game::cinemaToWin() {
    if (m_advancing) return;
    Utils::m_instance->m_rePlayCurLevel = false;
    m_sysAction = true;
    // Here the ending plays inside the level, so picture, music and interface stay; the wait
    // before advanceLevel is the same.
    const bool endsInPlace = inSubScene(31, 1);
    if (!endsInPlace) {
        stopGameMusicEff();
        hideUi(true);
        if (onLevel(15))
            fadeToLevelColour();
        else
            showColorBack(true, {}, 0.f);
    }
    loadgamePlayEnd(kFadeSeconds);
}

void game::fadeToLevelColour() {
    const Color colour = onLevel(15) ? engine::kWhite : engine::kBlack;
    // Starts as the target colour with no opacity, so that only the opacity changes during the
    // fade.
    fadeSprite().color = colour.withAlpha(0.f);
    engine::tweenColor(fadeSprite(), colour, kFadeSeconds);
}

void game::loadgamePlayEnd(float time) {
    m_advancing = m_leaving = true;
    after(time, [this] { advanceLevel(); });
}

void game::advanceLevel() {
    Utils& state = *Utils::m_instance;
    const int next = state.m_cruPlayLevel + 1;
    const int levelCount = cText::m_instance->levelCount();
    // Only the last level gives next == levelCount; there the version decides between the "level"
    // scene and the ending in place.
    if (next != levelCount)
        loadgame();
    else if (cText::m_instance->m_curVersion == tamselVersion::version_1)
        loadLevel();
    else
        engine::tweenColor(*player::m_instance->m_heroSprite, engine::kWhite.withAlpha(0.f), 0.5f)
            .ease(Ease::linear)
            .then(this, loadGameEnd);

    // Replaying an earlier level leaves the furthest progress alone.
    if (next > state.m_saveMaxLevel) {
        state.m_saveMaxLevel = next;
        state.m_saveLastSceneID = 0;
    }
    // With 32 levels, finishing number 31 makes next 32: m_saveMaxLevel may become 32, but the
    // current level stays at 31, the last valid index.
    state.m_cruPlayLevel = std::min(next, levelCount - 1);
    state.m_mapId = 0;
    state.m_curPlayLevelPage = state.m_cruPlayLevel / data::kLevelsPerChapter;
    state.saveData();
}

void game::loadOver() {
    // A popup that is already open is not stacked with another.
    if (m_leaving || layer_window->find("over")) return;
    Node& popup = Utils::m_instance->loadLayer("over");
    popup.setParent(layer_window);
    initGameCommonBtn(popup);
}

void game::toMainScene() {
    m_leaving = true;
    showColorBack(true, loadLevel, 0.f);
    for (const auto& picture : engine::componentsByTag<Sprite>("Finish"))
        engine::tweenColor(*picture, engine::kBlack, kFadeSeconds);
    hideUi(true);
}

void game::delayLoadLevel(float time) {
    // m_leaving rises only when the time is up, so until then loadOver can still open its popup.
    after(time, [this] { toMainScene(); });
}

}  // namespace tamsel
