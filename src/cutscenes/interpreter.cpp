/*
 * Plays one frame of a cut-scene by starting its events in order and counting those that will ask
 * for the next frame. cinemaLogic puts the count in m_cuesPending, then runs the events through
 * attempt, which turns an exception into a call of skip. startEvent hands an event to its handler,
 * and codes without a case go on to startTimedEvent and its table. A failed event thus costs a log
 * line and perhaps a short wait, and does not leave the cut-scene stuck.
 */
#include <fmt/core.h>

#include "cutscenes/cast.h"
#include "cutscenes/cutscene.h"
#include "cutscenes/script.h"
#include "cutscenes/set_pieces.h"
#include "engine/log.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "shell/current_level.h"

namespace tamsel {
namespace {

using script::Code;

constexpr float kSkipSeconds = 0.1f, kLiftBlackSeconds = 0.3f;
constexpr int kTowardCentre = -1, kToTheLeft = 0, kToTheRight = 1;

/// An event that acts on the level alone, and the wait that follows it.
struct TimedEvent {
    Code code;
    float seconds;
    void (*act)(int argument);
};

// The waits cover the motions that the functions start: 1.35 s for the 1.3 s glide of the map
// pieces, 3.01 s for the camera's 3 s, 0.9 s for the captive's walk. Change them together. A code
// may have one row only, since startTimedEvent asks for a frame at each matching row.
constexpr TimedEvent kTimedEvents[] = {
    {Code::CHANGE_GAMEDATA, 0.1f, [](int) { changeGameData(); }},
    {Code::SYSTEM_EVENT, 0.1f, [](int) { mapData::m_instance->updateSystemAction(false); }},
    {Code::MAPMOVEACTION, 1.35f, [](int) { showMapAction(); }},
    {Code::MAINCAMERMOVE, 3.01f, mainCameraMove},
    {Code::CHAPTER1END_REWARD_OPENDOOR, 0.2f, [](int) { showChapte1EndAction(); }},
    {Code::EVENT_PLAYSOUND, 0.5f, playSound},
    {Code::EVENT_NPC_PLAYSOUND, 1.f, playSound_npc},
    {Code::EVENT_ADDREWARD, 0.5f, [](int reward) { game::m_instance->addReward(reward, false); }},
    {Code::ACTION_SHOW_AILISE, 0.9f, [](int) { showCinemaAilis(); }},
};

}  // namespace

void cinemaScene::cinemaLogic(int frameId) {
    showPangbai(false);
    layer_systemDialog->setActive(false);
    m_showPangbai = m_playActionAction = m_playActionWaitKey = false;
    m_waitMoveHandAction = m_waitMoveHandAction_2 = false;

    const script::Frame& frame = m_arr->frames.at(static_cast<std::size_t>(frameId));
    m_cuesPending = 0;
    // The count has to be complete before any event starts. If the first of two cues fails, it
    // drops from 2 to 1 and the second still brings the frame; counted along the way, it would
    // reach 0 and skip would move on too early.
    for (const script::Event& event : frame) m_cuesPending += isCue(event) ? 1 : 0;
    for (const script::Event& event : frame) {
        if (!script::isTalk(event.code)) {
            m_lastTalkId = -1;
            showDialog(false);
        }
        attempt(isCue(event), [&] { startEvent(event); });
    }
}

script::Setting cinemaScene::setting(std::string_view actorTag) const {
    return {m_curcinemaId, currentLevel(), currentSubScene(), actorTag};
}

bool cinemaScene::isCue(const script::Event& event) const {
    try {
        const bool acts = event.code == Code::ACTORPLAYACTIONANME;
        return script::isCue(event, setting(acts ? cast::tagOf(event.arguments[0]) : ""));
    } catch (const std::exception&) {
        // False also keeps skip from subtracting a cue that was never counted.
        return false;  // The event itself reports that there is no such actor.
    }
}

void cinemaScene::attempt(bool owesFrame, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        skip(owesFrame, error.what());
    }
}

void cinemaScene::skip(bool owesFrame, std::string_view reason) {
    engine::logError(fmt::format("cut-scene {}, frame {}: {}", m_curcinemaId, m_curFrame - 1, reason));
    if (owesFrame) --m_cuesPending;
    if (m_ended) return;
    // The black is lifted even while other cues are pending, because the failed event may have
    // been the one that was to lift it.
    game::m_instance->showColorBack(false, {}, 0.f, kLiftBlackSeconds);
    if (m_cuesPending > 0) return;
    // No other cue is left to bring the frame, so skip stands in as the one pending cue. This also
    // happens when a plain event fails in a frame that has no cue.
    m_cuesPending = 1;
    cinemaContinue(kSkipSeconds);
}

void cinemaScene::startEvent(const script::Event& event) {
    const auto [first, second, third, fourth, fifth] = event.arguments;
    switch (event.code) {
        case Code::EVENT_TALK: return startDialog(first, second, false, kTowardCentre);
        case Code::TALK: return startDialog(first, second, third != 0, kTowardCentre);
        case Code::EVENT_TALKLR: return startDialog(first, second, third != 0, fifth != 0 ? kToTheLeft : kToTheRight);
        case Code::SYSTEM_DIALOG: return showSystemDialog(first);
        case Code::ACTION_SHOW_PANGBAI: return pangbai(first);
        case Code::WAITTIME: return cinemaContinue(static_cast<float>(first) * 0.5f);
        case Code::EVENT_END_CINEMA: return finish();
        case Code::TOWIN: return toWin();

        case Code::AMAZE: return showAmazeAction(first, second);
        case Code::ACTORMOVE: return walkActor(first, second);
        case Code::ACTORPLAYACTIONANME: return actorPlayAction(first, second, third != 0);
        case Code::CHANGEHERO_DIR: return changeHeroDir(first, second != 0);
        case Code::HERO_ACTION_IDLE: return restLastActor();
        case Code::SETHEROIDLE: return setIdle(first);
        case Code::EVENT_HIDEACTOR: return hideActor(first);

        case Code::SHOW_SECOND_CINEMA: return showSecondCinema(first, second != 0);
        case Code::SHOW_COLORBACK: return showColorBackAction(first != 0);
        case Code::SHOW_DOOR: return showDoor(first != 0);
        case Code::SHOWHAND: return showHandAction();
        case Code::SHOWHAND2: return showHandAction2();
        case Code::EATCAKE: return shibingEatCake();
        case Code::RABBITMOVE_level_1_2: return sendRabbitOn();
        case Code::SHOW_XIAOBAI_2_8: return showXiaoBai2_8();

        case Code::BANGJIAAILISI: return showAilisiAction();
        case Code::EVENT_LIERENINSCENE: return lierenInscene();
        case Code::EVENT_LAONAINAI_INSCENE: return laonainaiInscene();
        case Code::EVENT_NPC_23_1_MOVEACTION: return xibingMove_23_1();
        case Code::EVENT_NPC_23_2MOVEACTION: return xibingMove_23_2();
        case Code::EVENT_NPC_23_2_WIN: return xibingMove_23_2_cinemaEnd();
        case Code::SHOWBAITIANER: return showBaitianer();
        case Code::ACTORMOVE_2_1: return actorMove_2_1();
        // Reserved and unknown codes come here too, match no row and do nothing.
        default: return startTimedEvent(event);
    }
}

void cinemaScene::startTimedEvent(const script::Event& event) {
    for (const TimedEvent& timed : kTimedEvents) {
        if (timed.code != event.code) continue;
        timed.act(event.arguments[0]);
        // Not reached when act throws; skip then settles the event's cue, so the frame is not
        // asked for twice.
        cinemaContinue(timed.seconds);
    }
}

}  // namespace tamsel
