#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/input.h"
#include "shell/data.h"

namespace tamsel {

/// The level controller: builds the level, takes the touches and owns the gates that every object reads.
class game final : public Component, public engine::GestureReceiver {
public:
    using Callback = std::function<void()>;

    static constexpr engine::StepOrder kStepOrder = engine::StepOrder::last;
    static constexpr float kFadeSeconds = 0.8f;
    static constexpr int kStripStill = -1, kStripLeft = 0, kStripRight = 1;

    static inline Ref<game> m_instance;

    // The scene.
    NodeRef layer_map, layer_ui, layer_eff, layer_black, layer_window;
    NodeRef layer_camera, layer_cameraCinema;
    Ref<Camera> layer_uicamera, m_mainCamera;
    NodeRef m_cameraUiBack, m_btnRewardArrow;

    // Gates.
    GameState m_gamestate = GameState::game_loading;  ///< Written only by `setGameState`.
    bool m_sysAction = false;                         ///< The input lock: a scripted action runs.
    bool m_gamePause = false;                         ///< A popup or a mini-game is open.
    bool m_changeWorld = false;
    bool m_showGameResult = false;
    bool m_dragMap = false;         ///< From picking a strip until its snap ends.
    bool m_changeMapLayer = false;  ///< A book page is swapping the map's content.
    bool m_resetMap = false;

    // The strips' motion.
    dragDir m_dragState = dragDir::none;  ///< Of this tick.
    dragDir m_linkMapDragState = dragDir::none;
    /// For each strip layer, which way the heroine's walk moves it: kStripStill, kStripLeft or kStripRight.
    std::array<int, data::LayerId_tip - data::LayerId_map1> m_linkMapSingleLayeMoveState{};
    int m_curDragMapiD = 0;       ///< The layer of the strip dragged last.
    int m_curDragMapLayeriD = 0;  ///< That strip's number.
    bool fixPos = false;          ///< A move was refused, so the snap goes back towards the start.
    bool dragDelay = false;       ///< The next drag message is swallowed.
    bool m_dragRefused = false;   ///< This press has been told that nothing under it slides.
    bool m_waterToTopPoin = false;
    bool m_teach_useDragMap = false;  ///< The drag lesson is done.
    bool m_teach_canDragMap = false;

    // Props and their use.
    std::set<propKeyType> m_dict_getPropKeyList;
    propKeyType m_curUsePropType = propKeyType::none;  ///< The prop being picked up.
    NodeRef m_curTarPropObj;                           ///< What the heroine walks to for a use.
    bool m_usePropActionCallBack = false;              ///< She reaches out on arrival.
    Callback OnGetPropEventCallBack;                   ///< The pending use.

    // What the level's objects tell one another.
    bool m_showMirrPlayer = false;
    std::array<NodeRef, 2> m_mirrPlayer;
    std::vector<NodeRef> m_hitWaterDuck;  ///< The duck and its twin; empty without a duck.
    NodeRef m_hitWaterObj;                ///< The pontoon's road, while the duck stands on it.
    std::string m_curOpenDoorTagId;
    int m_targetPointLayer = 0;  ///< The layer of the teleporter exit in use.
    int m_doorCoutn = 0;         ///< Doors still closed; in a book, the page.
    bool m_openAllDoors = false;
    float m_muniteRotateData = -1.f, m_hourRotateData = -1.f;  ///< The clock lock's hands.
    bool m_finishSmallGame1 = false, m_finishSmallGame2 = false;
    bool m_dropWaterEnd = false, m_endSceneSoundPlay = false;
    bool m_playlastCinema = false, m_turkeyFightDuck = false;

    // Mini-games.
    bool m_toPlaySmallGame = false;  ///< An overlay is open.
    bool m_smallGameWin = false;     ///< It has reported its result.
    // The open jigsaw.
    bool m_dragDoublePintuGameMap = false;  ///< It has two boards.
    int m_dragPintuCurMapId = 0;            ///< The cell of the tile that the last swipe shifted.
    int m_curDragMiniWorldId = 0;           ///< The board of that tile.
    int m_smallgameResultData = -1;
    int m_curPlaySmallGameId = 0;  ///< The escape stage.

    void fields(Fields& field) override;
    void start() override;
    void step() override;
    void OnTap(const engine::Tap& tap) override { tapLogic(tap); }
    void OnDrag(const engine::Drag& drag) override;
    void OnFingerUp(const engine::FingerUp& up) override;
    /// The strip of this layer is held, or snapping after it was let go.
    bool holdsStrip(int layer) const { return m_dragMap && m_curDragMapiD == layer; }

    // Gates, fades and effects: controller.cpp.
    bool isGamePause() const;
    void setGameState(GameState state, float delayeTime);
    Ref<Camera> getMainCamera() const { return m_mainCamera; }
    void hideUi(bool hide);
    /// The full-screen sprite that the fades tint.
    Sprite& fadeSprite() const;
    /// Fades to black, or back. The callback may be empty.
    void showColorBack(bool show, Callback callback, float delaytime, float playtime = kFadeSeconds);
    void stopSceneSounds();
    void stopGameMusicEff();
    /// A burst of stars and a flourish as she goes through the door that wins the level.
    void celebrateWin(Vec2 heroineFeet);
    void addeff(std::string_view effname, Vec2 pos);
    void showCameraAction(const Node& moveTarget);
    void showShake(float offsettime);
    void showDelaytShake(float delaytime, float actionTime);
    /// Releases the lock after `time`.
    void resetSystemAction(float time);

    // Sub-scenes and worlds: world_change.cpp.
    void toChangeWorld(int worldId);
    void delayChangeWorld(float time, int id) { toChangeWorldDelayerTime(time, id); }
    void changeData();
    void rePlayResetCurWorld();
    void setTargeWorld(int worldid, std::string_view targetTag);
    void changeWorld_start();
    void changeNoteModeWroldData(int tarworldid);
    void changePointModeWroldData();
    void clearCurWorldRocks();
    /// Puts every strip back where it began, behind a fade.
    void rePlay();
    void debugTest();

    // Mirror heroines: mirror_mode.cpp.
    void initMirrPlayer();
    Vec3 mirrPlayerPos() const;
    void mirrPlayerToMove(Vec2 screenPoint);

    // The level's end: level_end.cpp.
    void cinemaToWin();
    void toMainScene();
    void huhulastLevel(float time) { delayLoadLevel(time); }
    void showChapterAction();

    // Tips and bubbles: bubbles.cpp. The callbacks may be empty.
    Node& addTip(Node& source, float offsetH, SwitchTipIcon typeicon);
    Node& addEnemyFightTip(Node& source, float offsetH);
    void addPropTip(Node& source, Callback action, propKeyType propid);
    void addBiaoqing(Node& source, Callback action, int id);
    void showTeachTip();
    void addPoints();

    // Taps and drags: tapping.cpp, dragging.cpp, snapping.cpp, alignment.cpp.
    void tipLogic();
    /// Moves a strip and its followers by `deltamove.x` pixels, within the level's limit.
    void cameraMove(Vec2 deltamove, Node& movemap);
    void dragEndOnComplete();
    /// Reads the notes under the markers as a tune, and opens or shuts the doors.
    void dragEnd_level_26();

    // Props: prop_bar.cpp.
    bool carries(propKeyType kind) const { return m_dict_getPropKeyList.contains(kind); }
    void toGetProp(Node& source, Callback callback, bool showGetPropAction);
    /// Fires the pending use, once.
    void toUseProp();
    void addPropKey(propKeyType kind);
    /// Also releases the lock, whoever set it.
    void delPropKey(propKeyType kind);
    void delPropKeyOnComplete();

    // Rewards, popups and buttons: popups.cpp, buttons.cpp.
    void addReward(int rewardId, bool showAction);
    void loadLayerPingjia();
    void initGameCommonBtn(Node& parent);
    void debugToWin();

    /// Starts the loop that is the sound of the place, if the level has one (start_up.cpp).
    static void playAmbience();

    // Mini-games: src/puzzles/.
    void toPlayGame(int gameId, Node& source);
    void toPlayEscapeGame(int gameId, Node& source);
    /// Also starts the level's ambience again, which the board's loop had taken the place of.
    void exitSmallGame();
    void showSmallGameWin(int smallgameId);
    void showDoorAction_levelMap21(bool show);

private:
    // start_up.cpp
    void setUpCameras();
    void initData();
    void arriveInSubScene();
    void arriveInLampHall();
    void loadEnd();
    void awaitDragLesson();
    static bool sideExitsPassed();

    // building.cpp
    void initMap();
    void abandonLevel(std::string_view reason);
    void spawnDucks(Vec2 marker);
    void hideOtherWorld();

    // controller.cpp
    void fadeToBlack(float delay, void (game::*behindIt)());
    void loadLocalLayer(float time);
    void shakeCameras();
    void clearDragState();

    // world_change.cpp
    void toChangeWorldDelayerTime(float time, int id);
    void resetCurWorldData();
    void changeWroldData();
    void changeWorldEnd();
    /// Back in the lamp hall from both side rooms: the queen gives up her jewel, once.
    void test();
    void changePlayerPos();
    void openArrivalDoors();
    void returnFromBlack();
    void fixData();
    void fixData_pointMode();
    void reSetData();
    void sysActionEnd(float time);

    // mirror_mode.cpp
    void loadMirrPlayer();

    // level_end.cpp, chapter_cards.cpp
    void loadWin() { cinemaToWin(); }
    void delayLoadLevel(float time);
    void loadgamePlayEnd(float time);
    void advanceLevel();
    void fadeToLevelColour();
    void loadOver();
    void loadChapterLayer();
    void changeColorA(float newValue);
    void event_chaptionContinue();

    // tapping.cpp, dragging.cpp, snapping.cpp, alignment.cpp
    void tapLogic(const engine::Tap& tap);
    bool dragLessonPending() const;
    NodeRef partnerStrip() const;
    bool acceptsDrags(float dx);
    void pickStrip(Vec2 finger);
    /// False when the strip is held fast: she stands on it, or a nail holds it.
    bool continueDrag(Vec2 motion);
    /// Shows once a press that nothing under it slides.
    void refuseDrag(Vec2 finger);
    bool wouldHitHeroine(const Node& strip, float dx) const;
    void snapStrip(Node& strip, float width);
    void pairRabbitHalves();
    void dragEnd_level_30();

    // prop_bar.cpp, popups.cpp, buttons.cpp
    void addPropSlot(propKeyType kind);
    Node& openPopup(std::string_view layer);
    void closePopup(Node& button);
    void loadLayerReward(int id);
    void loadLayer_singleReward(int id);
    void loadLayer_pause();
    void showGetRewardAction();
    void event_btnUi(Node& source);
    bool pressPopupButton(Node& source);
    bool pressLevelButton(Node& source);

    bool isShake = false;
    float ShakeTime = 1.f;
    bool showCameraDistAction = false;

    std::string m_targetWroldDoorTag;  ///< Of the door at which the heroine arrives.
    Vec3 m_changeWorldTargetPos{};
    bool m_reloadPending = false;
    bool m_leaving = false;    ///< The scene is fading out for good.
    bool m_advancing = false;  ///< The win has been counted.
    NodeRef commonLayer;       ///< The chapter card.

    int m_moveMapid = -1;                       ///< The number of the strip being dragged.
    int m_cruPlayerLayerMapid = 0;              ///< Strips in front of this layer can run into the heroine.
    Vec3 m_lastMapPos{}, m_lastDoubleMapPos{};  ///< Where the strip and its partner were when the drag began.
    bool fixCruMpaPosAction = false;            ///< The snap has begun.
    bool teachTip = false;                      ///< This drag has already started the hint about her own strip.

    bool showRewardListInfo = false;
    float m_rewardListHomeX = 0.f;
};

}  // namespace tamsel
