/*
 * Routes button presses of the level's screens by node name. initGameCommonBtn hooks the buttons
 * under a parent to event_btnUi, which offers a press to pressPopupButton first and, if that
 * declines and no lock holds, to pressLevelButton. Each returns true once it has recognised the
 * name and acted, and that answer decides whether the button sound plays. A new button needs a
 * branch in one of the two, under the exact name of its node.
 */
#include "cutscenes/ids.h"
#include "engine/runtime.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "shell/current_level.h"
#include "shell/host_bridge.h"
#include "shell/utils.h"
#include "shell/widgets.h"

namespace tamsel {
namespace {

/// The sub-scene up to which the debug skip walks.
int lastSkippedSubScene() {
    // Caps how far debugToWin steps: on level 3 it can ask for sub-scenes 1, 2 and 3 in turn. A
    // level that isn't listed gets 0, so no stepping happens there.
    if (onLevel(3, 5)) return 3;
    if (onLevel(1, 31)) return 2;
    return onLevel(0, 2, 4, 7, 9, 11, 14, 16, 19, 23, 24, 25, 26, 28, 29, 30) ? 1 : 0;
}

bool heroineIsDead() {
    // With no heroine the answer is false, so btn_back still opens the pause popup. When she is
    // dead, that press goes unhandled and stays silent.
    const Ref<player> heroine = player::m_instance;
    return heroine && (heroine->m_state == PlayState::died || heroine->m_state == PlayState::diedEnd);
}

}  // namespace

void game::initGameCommonBtn(Node& parent) {
    for (const Ref<Button>& button : parent.getAllInChildren<Button>(true))
        button->onPress.connect(this, &game::event_btnUi);
}

void game::event_btnUi(Node& source) {
    const bool locked = m_sysAction || Utils::m_instance->m_cinemaState;
    if (pressPopupButton(source) || (!locked && pressLevelButton(source))) playButtonSound();
}

// A popup's buttons ignore the lock: time stands still under it, so nothing else could release that.
bool game::pressPopupButton(Node& source) {
    const std::string& name = source.name();
    if (name == "btn_singleReward_exit") {
        closePopup(source);
    } else if (name == "btn_pingjia_exit") {
        closePopup(source);
        Utils::m_instance->delayGAEvent("exitEvaluate");
    } else if (name == "btn_pingjia_use") {
        closePopup(source);
        Utils::m_instance->delayGAEvent("toEvaluate");
        Utils::openUrl(Iap::link(Link::review));
    } else if (name == "btn_pause_continue") {
        closePopup(source);
        Iap::onResume();
    } else if (name == "btn_pause_replay") {
        closePopup(source);
        rePlayResetCurWorld();
    } else if (name == "btn_pause_main" || name == "btn_over_back") {
        (name == "btn_pause_main" ? source.parent()->parent() : source.parent())->destroy();
        // This branch destroys the popup itself instead of calling closePopup, so it sets time
        // running at normal speed before leaving for the main scene.
        engine::setTimeScale(1.f);
        stopGameMusicEff();
        toMainScene();
    } else if (name == "btn_over_replay") {
        source.parent()->destroy();
        rePlayResetCurWorld();
    } else if (name == "btn_win_continue") {
        source.parent()->destroy();
        cinemaToWin();
    } else {
        return false;
    }
    return true;
}

bool game::pressLevelButton(Node& source) {
    // A popup would stop the fade of a level that is ending, and could lose the win.
    if (m_leaving || m_showGameResult || m_gamestate == GameState::game_win) return false;
    const std::string& name = source.name();
    if (name == "btn_back" && !heroineIsDead())
        loadLayer_pause();
    else if (name == "btn_rewardlist")
        showGetRewardAction();
    else if (name == "btn_rewardInfo")
        loadLayer_singleReward(buttonNumber(source));
    else if (name == "btn_debugToWin")
        debugToWin();
    else if (name == "btn_debugToWin2")
        cinemaToWin();
    else
        return false;
    return true;
}

void game::debugToWin() {
    // Stepping comes before the special cases. On level 23, sub-scene 0 passes this test (0 < 1)
    // and asks for sub-scene 1; there 1 < 1 fails, and the press reaches the cutscene branch
    // below.
    if (currentSubScene() < lastSkippedSubScene())
        toChangeWorld(currentSubScene() + 1);
    else if (inSubScene(17, 1))
        cinemaToWin();
    else if (onMusicLevel())
        mapData::m_instance->musicModeWin();
    else if (inSubScene(23, 1))
        Utils::m_instance->loadCinema(CinemaConstant::CINEMA_CINEMAID_64);
    else if (inSubScene(23, 2))
        Utils::m_instance->loadCinema(CinemaConstant::CINEMA_CINEMAID_66);
}

}  // namespace tamsel
