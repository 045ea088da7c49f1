#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "shell/vocabulary.h"

namespace tamsel {

class commonJiaoHuSwitch;

namespace script {
struct Event;
struct Script;
struct Setting;
}  // namespace script

/// The overlay that plays one cut-scene: it runs a frame of the script, waits for that frame's cue, and runs the next.
class cinemaScene final : public Component, public engine::GestureReceiver {
public:
    static inline Ref<cinemaScene> m_instance;

    int m_curcinemaId = 0;
    bool m_waitMoveHandAction = false;    ///< The first hand hint waits for its drag.
    bool m_waitMoveHandAction_2 = false;  ///< The second one does.
    bool m_eatCake = false;               ///< The guard that finishes eating clears it and asks for the next frame.
    bool m_showDialog = false;            ///< A bubble is open.
    bool m_showSystemDialog = false;
    bool m_showPangbai = false;  ///< A narration is shown.

    /// Runs the first frame at once. A missing or malformed script is logged, and the level goes on.
    void initCinema(int cinemaId);
    /// The same, after the heroine has stepped back to talking distance from `targetPos`.
    void initCinema_fixHeroState(int cinemaId, Vec3 targetPos);

    /// Runs the next frame inside the call, so finish your own updates first.
    void cinemaLogic();
    void cinemaContinue(float time);
    /// Ends a frame's wait from outside, as a tap on its bubble would.
    void endWaitKey() { cinemaLogic(); }
    /// The heroine's acting clip has reached its end signal.
    void endPlayAction();
    /// Melts the first level's white covers, then runs the next frame.
    void bjaction();
    /// Walks an actor by `dist` hundredths of a unit. Its arrival runs the next frame.
    void actorMove(int m_human, int dist);
    /// Hands the level back and applies this cut-scene's aftermath.
    void endCinema();

    /// Frames started so far.
    int framesRun() const { return m_curFrame; }
    /// A tap would take the script on.
    bool awaitsTap() const {
        return ((m_showDialog || m_showSystemDialog) && !m_dialogAction) || (m_playActionAction && m_playActionWaitKey);
    }

    void fields(Fields& field) override;
    void step() override;
    void OnTap(const engine::Tap& tap) override;

private:
    using WalkStep = void (cinemaScene::*)();

    // cutscene.cpp
    bool loadCinema(int cinemaId);
    void refuse(std::string_view reason);
    void showColorBack();
    void countIdleDown();
    void finish();

    // interpreter.cpp
    void cinemaLogic(int frameId);
    void startEvent(const script::Event& event);
    void startTimedEvent(const script::Event& event);
    script::Setting setting(std::string_view actorTag = {}) const;
    bool isCue(const script::Event& event) const;
    /// Skips the action when it throws. `owesFrame` says that it was to bring the next frame.
    void attempt(bool owesFrame, const std::function<void()>& action);
    /// No button works during a cut-scene, so whatever fails, the story must go on.
    void skip(bool owesFrame, std::string_view reason);

    // dialogue.cpp
    void startDialog(int m_human, int curtext, bool istalk, int useDir);
    void showDialog(bool visible);
    void showLine(int curtext, int picture);
    /// Returns the anchor: the point at the speaker's head from which the bubble grows.
    Vec2 placeBubble(int m_human, int curtext, int useDir);
    /// These two return the seconds that the bubble's body waits for them.
    float showPointer(Vec2 anchor);
    float showThoughtDots(Vec2 anchor);
    void paopao(float time);
    void pangbai(int textid);
    void showPangbai(bool show);
    /// Hides the narration after `time` seconds.
    void delayShowPangbai(float time);
    void showSystemDialog(int textid);
    void foldSystemDialog();

    // staging.cpp
    void changeHeroDir(int humanid, bool changeleft);
    void showAmazeAction(int m_human, int imageid);
    void actorPlayAction(int m_human, int actionName, bool waitkey);
    void restLastActor();
    void setIdle(int id);
    void hideActor(int manid);
    void showSecondCinema(int humanid, bool show);
    void showBack();
    void showBackEnd() { cinemaContinue(1.5f); }
    void hideBack();
    void hideBackEnd() { cinemaContinue(0.5f); }
    void showColorBackAction(bool show);
    void fade(bool toBlack, float seconds, std::function<void()> then);
    void showDoor(bool show);
    void hideDoor(float time, const std::vector<Ref<commonJiaoHuSwitch>>& doors);
    void showHandAction();
    void showHandAction2();
    void shibingEatCake();
    void toWin();

    // walks.cpp. The steps return whether somebody has arrived at `targetMovePos`.
    void fixHeroPosState();
    void walkActor(int m_human, int dist);
    void actorMove();
    void beginWalk(WalkStep walk, float targetX);
    /// Returns whether there is one.
    bool stepScriptedWalk();
    /// Runs the next frame while the walk goes on.
    void releaseFrame();
    void endWalk();
    bool stepTo(Node& walker, float pace) const;
    bool stepGroup(std::span<const NodeRef> group, float pace, std::string_view clip = {}) const;
    bool stepWithCompanion(float pace) const;

    // soldier_walks.cpp
    void showAilisiAction();
    void ailisi();
    void foldCellDoors(float height, float delay);
    void ailisiMove2();
    void xibingMove_23_1();
    void Move_23_1();
    void xibingMove_23_2();
    void moveColl23_2();
    void xibingMove_23_2_cinemaEnd();
    void moveColl23_2_cinemaEnd();

    // duckling_walks.cpp
    void actorMove_2_1();
    void move2_1();
    void leadDuckling(int leader, WalkStep walk, float distance);
    void lierenInscene();
    void move();
    void move2();
    void laonainaiInscene();
    void moveLaonainai();
    void showBaitianer();
    void baitianer();
    void raiseSwan();
    void setOffWithSwan();
    bool stepWithSwan(float swanZ) const;

    Ref<Sprite> m_colorBack, layer_infoIcon;
    NodeRef layer_dialog, layer_info, layer_mess, layer_textPos, layer_pangBai, layer_systemDialog;

    std::shared_ptr<const script::Script> m_arr;
    int m_curFrame = 0;      ///< The next one to run.
    int m_cuesPending = 0;   ///< Events of the current frame that will ask for the next one.
    int m_advancesOwed = 0;  ///< Above 0 while a frame runs; more requests wait here until it returns.
    bool m_ended = false;

    int m_lastTalkId = -1;        ///< The open bubble's speaker.
    bool m_dialogAction = false;  ///< The bubble or the system dialog is in motion and takes no tap.
    bool m_playActionAction = false, m_playActionWaitKey = false;
    bool m_showWalkAction = false;  ///< The idle countdown runs.
    float delaytime = 0.f;          ///< Seconds left of it.
    bool m_showCinemaCanmera = false;
    int m_cameraTarHeroId = 0;

    bool m_cinemaHeroMove = false, m_actorMoveState = false;
    WalkStep m_scriptedWalk = nullptr;  ///< The step of the one that runs.
    bool m_walkOwesFrame = false;       ///< The scripted walk has yet to run the next frame.
    bool baimove = true;                ///< The swan's next event only shows it.
    int m_state = -1;                   ///< The stage of the walk-in or of the scripted walk.
    float m_talkX = 0.f;                ///< What the heroine faces after her walk-in.
    float m_curDelayTime = 0.f;
    Vec2 targetMovePos{};
    NodeRef m_moveObj, m_commonObj, m_tianer;  ///< The actor last addressed, its companion, and the swan.
    std::vector<NodeRef> m_xibingList;         ///< Those who walk as a group.
};

}  // namespace tamsel
