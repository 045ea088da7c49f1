/*
 * Loads a cut-scene script, steps through its frames and hands the level back at the end. A tap, a
 * timer, the idle countdown or the end of an acting clip leads to cinemaLogic(), which runs the
 * next frame or, past the last one, finish(). step() does the waiting that needs a check per tick,
 * and m_ended stops further frames once endCinema() or refuse() has run. loadCinema() has to
 * succeed first, since the frames are read from m_arr.
 */
#include "cutscenes/cutscene.h"

#include <fmt/core.h>

#include "cutscenes/aftermath.h"
#include "cutscenes/cast.h"
#include "cutscenes/ids.h"
#include "cutscenes/script.h"
#include "cutscenes/set_pieces.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/runtime.h"
#include "engine/tween.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

using namespace CinemaConstant;

constexpr float kTintAlpha = 0.4f, kTintSeconds = 0.4f;
constexpr float kTalkDistance = data::m_showTipOffsetDic + 0.03f;

bool opensInCloseUp(int id) { return id == CINEMA_CINEMAID_0 || id == CINEMA_CINEMAID_16; }

bool opensFacingLeft(int id) {
    return id == CINEMA_CINEMAID_61 || id == CINEMA_CINEMAID_68 || id == CINEMA_CINEMAID_97;
}

// An id outside the table is logged, not stored: with 100 entries, 99 is marked while -1 and 100
// are refused.
void markSeen(int id) {
    auto& seen = Utils::m_instance->m_saveCinmaState;
    if (id >= 0 && id < std::ssize(seen))
        seen[static_cast<std::size_t>(id)] = true;
    else
        engine::logError(fmt::format("cut-scene id {} is out of range", id));
}

}  // namespace

void cinemaScene::fields(Fields& field) {
    field("m_colorBack", m_colorBack);
    field("layer_dialog", layer_dialog);
    field("layer_info", layer_info);
    field("layer_infoIcon", layer_infoIcon);
    field("layer_mess", layer_mess);
    field("layer_textPos", layer_textPos);
    field("layer_pangBai", layer_pangBai);
    field("layer_systemDialog", layer_systemDialog);
}

void cinemaScene::initCinema(int cinemaId) {
    if (!loadCinema(cinemaId)) return;
    if (opensInCloseUp(cinemaId)) {
        aimCloseUp(cast::heroine());
        game::m_instance->showColorBack(false, {}, 0.f);
    } else {
        showColorBack();
    }
    cinemaLogic();
    if (cinemaId == CINEMA_CINEMAID_85) meltCovers([] { Utils::m_instance->m_sceneActorSTimePause = false; });
}

// Runs no frame itself: it sets the goal, and step() calls fixHeroPosState() for as long as
// m_cinemaHeroMove is set. For a targetPos.x of 5 the goal is 5 - kTalkDistance when she walks
// left, otherwise 5 + kTalkDistance.
void cinemaScene::initCinema_fixHeroState(int cinemaId, Vec3 targetPos) {
    if (!loadCinema(cinemaId)) return;
    showColorBack();
    m_talkX = targetPos.x;
    m_cinemaHeroMove = true;
    m_state = 0;
    targetMovePos.x = m_talkX + (player::m_instance->m_walkDir == WalkDir::left ? -kTalkDistance : kTalkDistance);
}

bool cinemaScene::loadCinema(int cinemaId) {
    m_curcinemaId = cinemaId;
    try {
        const auto bytes = engine::loadFile(fmt::format("cinema/cinema{}.bytes", cinemaId));
        if (!bytes) throw engine::Error("is missing");
        m_arr = std::make_shared<script::Script>(script::parse(*bytes));
    } catch (const engine::Error& error) {
        refuse(error.what());
        return false;
    }
    // Set only once the script has parsed, so that refuse() still finds the earlier scene here and
    // can tell whether it is running.
    m_instance = this;
    Utils::m_instance->m_cinemaState = true;
    showDialog(false);
    if (opensFacingLeft(cinemaId)) {
        m_moveObj = cast::heroine();
        player::m_instance->setIdleDir(WalkDir::left);
    }
    return true;
}

void cinemaScene::refuse(std::string_view reason) {
    engine::logError(fmt::format("the script \"cinema/cinema{}\" {}", m_curcinemaId, reason));
    m_ended = true;
    node().destroy();
    const bool anotherRuns = m_instance && !m_instance->m_ended;
    if (anotherRuns) return;
    Utils::m_instance->m_cinemaState = false;
    game::m_instance->hideUi(false);
}

void cinemaScene::showColorBack() {
    m_colorBack->color = engine::kWhite.withAlpha(0.f);
    engine::tweenAlpha(*m_colorBack, kTintAlpha, kTintSeconds);
}

// Requests made while a frame runs are counted and served by the outermost call, so frames do not
// nest. If frame 0 asks twice, the count goes 1, 2, 3, drops to 2 when that frame returns, and the
// loop goes on to frames 1 and 2.
void cinemaScene::cinemaLogic() {
    const bool insideFrame = m_advancesOwed++ > 0;
    if (insideFrame) return;
    for (; m_advancesOwed > 0 && !m_ended; --m_advancesOwed) {
        if (m_curFrame < std::ssize(m_arr->frames))
            cinemaLogic(m_curFrame++);
        else
            finish();
    }
}

void cinemaScene::cinemaContinue(float time) {
    after(time, [this] { cinemaLogic(); });
}

void cinemaScene::endPlayAction() {
    if (m_playActionAction && !m_playActionWaitKey) cinemaLogic();
}

void cinemaScene::bjaction() {
    meltCovers();
    cinemaLogic();
}

void cinemaScene::step() {
    if (m_cinemaHeroMove) fixHeroPosState();
    if (m_showDialog || m_ended) return;
    if (m_actorMoveState) return actorMove();
    // m_showCinemaCanmera is tested first, so while it is set the scripted walk takes no step;
    // m_showPangbai holds back only the idle countdown.
    if (m_showCinemaCanmera || stepScriptedWalk() || m_showPangbai) return;
    if (m_showWalkAction) countIdleDown();
}

void cinemaScene::countIdleDown() {
    delaytime -= engine::frameTime();
    if (m_moveObj && m_moveObj->get<player>()) cast::rest(*m_moveObj);
    if (delaytime > 0.f) return;
    // Cleared before the next frame runs, because that frame may start a new countdown, which
    // clearing afterwards would cancel.
    m_showWalkAction = false;
    cinemaLogic();
}

void cinemaScene::OnTap(const engine::Tap& /*tap*/) {
    if ((m_showDialog && !m_dialogAction) || (m_playActionAction && m_playActionWaitKey))
        cinemaLogic();
    else if (m_showSystemDialog && !m_dialogAction)
        foldSystemDialog();
}

void cinemaScene::finish() {
    // The buttons come back before the aftermath runs, so that one which hides them again, as the last page's does,
    // has the last word.
    game::m_instance->hideUi(false);
    endCinema();
}

void cinemaScene::endCinema() {
    // A second call must not apply the aftermath and report the end again.
    if (m_ended) return;
    m_ended = true;
    engine::setTimeScale(1.f);
    markSeen(m_curcinemaId);
    node().destroy();
    Utils::m_instance->m_cinemaState = false;
    applyAftermath(m_curcinemaId);
    Utils::m_instance->AFevent_evaluate("finishCinema", m_curcinemaId);
}

}  // namespace tamsel
