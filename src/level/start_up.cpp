/*
 * Brings a level from a black screen to its first playable or scripted moment. The start method
 * sets the cameras, builds the map, lets initData hand over control or load the opening cut-scene,
 * and then starts the sound and the last touches of loadEnd. What differs between levels is chosen
 * by level and sub-scene checks, and what outlasts a level, such as opened doors, lamp colours and
 * cut-scenes seen, is read from Utils. The flag m_sysAction is held throughout the loading, and
 * the steps depend on their order.
 */
#include "cutscenes/ids.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/tween.h"
#include "heroine/follow_camera.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/panel.h"
#include "level/strips.h"
#include "level/tagged.h"
#include "mechanisms/interaction.h"
#include "mechanisms/lights.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/host_bridge.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr Vec2 kOpeningCloseUp{-3.5f, -2.f};
constexpr Vec2 kTowerTop{0.f, 8.f};  // Where the camera begins on level 6.

struct LevelTag {
    int level;
    std::string_view tag;
};

/// The actors of the opening cut-scenes, which a restart skips.
constexpr LevelTag kOpeningActors[] = {
    {1, "cinemaNpc_tuzi"},     {4, data::CINEMA_NPC_SHIBINGK}, {6, data::CINEMA_NPC_SHIBINGK},
    {12, "cinemaNpc_yanze"},   {12, "cinemaNpc_chouxiaoya"},   {12, "cinemaNpc_lieren1"},
    {14, data::LAONAINAI},     {14, "cinemaNpc_chouxiaoya"},   {14, "cinemaNpc_lieren1"},
    {23, data::SHUWANG},       {23, "cinemaNpc_xibing1"},      {23, "cinemaNpc_xibing2"},
    {23, "cinemaNpc_xibing3"}, {27, "cinemaNpc_zhizhe"},       {30, "cinemaNpc_zhizhe"},
};

/// The doors that `Utils::m_openDoors` stands for.
constexpr std::array<std::string_view, 2> kSideDoors{"door1", "door2"};

/// The loop that is the sound of the place, if the level has one.
std::string_view ambience() {
    // The first match wins, so a music level gets its own loop whatever its number.
    if (onMusicLevel()) return "background4";
    if (inSubScene(5, 1)) return "bilu";
    if (onLevel(10)) return "shuimian";
    return onLevel(12, 13) ? "wanfeng" : "";
}

void startSound() {
    audionlogic& audio = *audionlogic::m_instance;
    if (onMusicLevel()) {
        // Music is stopped on entering the first sub-scene; the later ones leave it as it is.
        if (currentSubScene() == 0) audio.StopMusic();
    } else {
        audio.PlaySceneMusic();
    }
    game::playAmbience();
}

void restoreLampColours() {
    for (const auto& lamp : engine::componentsByTag<changeModeLight>(data::tag_changeLight)) {
        const auto& colours = Utils::m_instance->m_colorId;
        // A lamp's id is its index in the saved colours. With two colours saved, a lamp with id 2
        // or -1 keeps the colour it was built with.
        if (lamp->m_id < 0 || lamp->m_id >= std::ssize(colours)) continue;
        const int colour = lamp->m_colorId = colours[lamp->m_id];
        // Colour 0 leads to door1, 1 to door3 and any other to door2, so the numbers of colours
        // and doors don't run in parallel.
        lamp->changeData(colour, colour == 0 ? "door1" : colour == 1 ? "door3" : "door2");
    }
}

/// The cut-scenes of a puzzle play again whenever the puzzle starts afresh.
void forgetPuzzleCutscenes() {
    const auto forget = [](std::initializer_list<int> ids) {
        for (const int id : ids) Utils::m_instance->m_saveCinmaState.at(id) = false;
    };
    if (inSubScene(24, 1)) forget({106, 107, 108, 109, 110});
    if (onLevel(29)) forget({122, 126});
    if (onLevel(26)) forget({116});
}

void turnPanels(std::string_view tag, float delay) {
    for (const auto& panel : engine::componentsByTag<changeMap>(tag)) {
        // Set inside the loop, so that a tag without panels doesn't hold up the game.
        game::m_instance->m_sysAction = true;
        panel->toRotateDelayTime(delay);
    }
}

/// Leaves the level as its opening cut-scene would have.
void skipOpening() {
    // The loop runs through the whole table because a level can have several rows: level 12 has
    // three actors to remove.
    for (const LevelTag& actor : kOpeningActors)
        if (onLevel(actor.level)) deactivateTagged(actor.tag);
    if (onLevel(28)) {
        turnPanels("bjlock", 0.f);
        turnPanels("lock", 0.8f);
    }
}

}  // namespace

// The instance and the world number come first, because helpers such as builtMap and currentWorld
// look things up through them. The black layer is up before the map is built and stays up until
// initData fades it.
void game::start() {
    m_instance = this;
    Utils::m_instance->m_curWorldId = 0;
    m_mainCamera = layer_camera->get<Camera>();
    m_rewardListHomeX = m_btnRewardArrow->parent()->localPosition().x;
    m_linkMapSingleLayeMoveState.fill(kStripStill);
    m_sysAction = true;
    layer_black->setActive(true);
    fadeSprite().color = engine::kBlack;

    setUpCameras();
    try {
        initMap();
    } catch (const engine::Error& error) {
        // Returns at once, so that none of the steps below meets a half-built map.
        return abandonLevel(error.what());
    }
    initData();
    startSound();
    loadEnd();
    Utils::m_instance->m_cinemaMoveMap_level1_2 = false;
    if (onLevel(6)) m_cameraUiBack->setActive(false);
}

void game::playAmbience() {
    if (!ambience().empty()) audionlogic::m_instance->PlaySound_smallgame(ambience());
}

// Takes the player out of a level whose map can't be built: it logs the reason, shows a tip,
// empties the map layer and loads the "level" scene. Both replay flags are dropped first, so that
// the next start isn't taken for a restart.
void game::abandonLevel(std::string_view reason) {
    engine::logError(reason);
    Iap::showNamedTip("level_missing");
    Utils& state = *Utils::m_instance;
    Utils::clear(*layer_map);
    state.m_rePlayGame = state.m_rePlayCurLevel = false;
    state.LoadLevelAsync("level");
}

void game::setUpCameras() {
    const bool opensInCloseUp = onLevel(0, 8) || inSubScene(2, 1);
    if (opensInCloseUp) {
        hideUi(true);
        layer_cameraCinema->setXY(kOpeningCloseUp);
        if (onLevel(8)) layer_cameraCinema->setActive(true);
    }
    if (onLevel(6)) {
        const bool replaying = Utils::m_instance->m_rePlayCurLevel;
        // On a first visit the follow camera is off, so that the view can begin at the top of the
        // tower; on a replay it follows from the outset.
        layer_camera->get<ConCamera>()->setEnabled(replaying);
        if (!replaying) layer_camera->setXY(kTowerTop);
    }
}

void game::initData() {
    showColorBack(false, {}, 0.f, kFadeInSeconds);
    initGameCommonBtn(*layer_ui);
    Utils::m_instance->m_rePlayGame = false;
    if (inSubScene(0, 0)) {
        // Here m_sysAction stays set from start, so the cut-scene opens with the game still held.
        Utils::m_instance->loadCinema(CinemaConstant::CINEMA_CINEMAID_0);
    } else {
        setGameState(GameState::game_play, 0.f);
        m_sysAction = false;
    }
    // This has to follow the release of m_sysAction above, since awaitDragLesson may set it again
    // for sub-scene (0, 1).
    arriveInSubScene();
}

void game::arriveInSubScene() {
    awaitDragLesson();
    const bool startsSmall = inSubScene(2, 1);
    if (startsSmall && player::m_instance) {
        player::m_instance->m_bodyState = PlayerBodyState::small;
        engine::tween(*player::m_instance->graphicsRoot).scale({0.5f, 0.5f, 1.f}, 0.01f);
    }
    const bool clockIsSet = inSubScene(3, 3);
    if (clockIsSet) {
        builtMap()->updateSystemAction(false);
        m_muniteRotateData = m_hourRotateData = 0.f;
    }
    // The hall's first sub-scene wipes the record of finished levels and opened doors, which
    // arriveInLampHall goes by in sub-scene (5, 3).
    if (inSubScene(5, 0)) {
        Utils::m_instance->m_finishCurLevel.fill(-1);
        Utils::m_instance->m_openDoors.fill(false);
    }
    if (inSubScene(5, 3)) arriveInLampHall();
}

void game::awaitDragLesson() {
    // Once a drag has ended with the lesson pending, dragEndOnComplete sets m_teach_useDragMap,
    // and the game is no longer held here.
    if (!inSubScene(0, 1) || m_teach_useDragMap) return;
    m_sysAction = true;
    if (player::m_instance) player::m_instance->setIdleDir(WalkDir::left);
}

// Rebuilds the hall from the saved progress. Doors already opened are shown open, and once both
// side exits are passed they are also switched off, the player is sent to door4, and the prop and
// the steps come down.
void game::arriveInLampHall() {
    const Utils& state = *Utils::m_instance;
    const bool finished = sideExitsPassed();
    for (std::size_t side = 0; side < kSideDoors.size(); ++side) {
        if (!state.m_openDoors[side]) continue;
        for (const auto& sideDoor : engine::componentsByTag<commonJiaoHuSwitch>(kSideDoors[side])) {
            sideDoor->show(true);
            if (finished) sideDoor->setEnabled(false);
        }
    }
    if (finished)
        m_targetWroldDoorTag = "door4";
    else if (state.m_lastWorldId == 1 || state.m_lastWorldId == 2)
        m_targetWroldDoorTag = kSideDoors.at(state.m_lastWorldId - 1);
    // Comes after the choice of door, so that the player is placed with the new target tag in
    // force.
    changePlayerPos();
    if (finished) {
        builtMap()->updateSystemAction(false);
        builtMap()->npcDropProp();
        for (const NodeRef& step : engine::findAllByTag("sysaction_movephy2"))
            engine::tween(*step).moveY(step->y() - 0.5f * data::Tile_W, 1.f).ease(Ease::linear);
    }
    restoreLampColours();
}

void game::loadEnd() {
    Utils& state = *Utils::m_instance;
    if (inSubScene(2, 1))
        for (const NodeRef& stone : engine::findAllByTag(data::tag_rock))
            engine::tween(*stone).scaleX(0.f, 0.8f).delay(0.3f);
    const bool bringsBook = inSubScene(29, 1);
    if (bringsBook) {
        m_dict_getPropKeyList.insert(propKeyType::book3);
        addPropSlot(propKeyType::book3);
    }
    const bool startsAsleep = inSubScene(0, 0) || inSubScene(8, 0);
    // Assigned on each load and not just set, so that a level which doesn't begin asleep clears
    // what an earlier one left behind.
    state.m_showSleepAction = state.m_sceneActorSTimePause = startsAsleep;
    forgetPuzzleCutscenes();
    // The opening belongs to sub-scene 0, so a replay that starts further on has nothing to skip.
    if (state.m_rePlayCurLevel && currentSubScene() == 0) skipOpening();
}

}  // namespace tamsel
