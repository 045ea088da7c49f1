// The level controller's side of the mini-games: opening the overlay, and what its closing does to the level.

#include <fmt/core.h>

#include "cutscenes/ids.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "mechanisms/lights.h"
#include "mechanisms/switch.h"
#include "puzzles/escape.h"
#include "puzzles/overlay.h"
#include "puzzles/pieces.h"
#include "puzzles/tower.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

// Marks that no win is waiting to be used up by exitSmallGame.
constexpr int kNoResult = -1;
constexpr float kOverlayDepth = -2.f;
constexpr float kDoorTravel = 0.92f, kDoorSeconds = 0.6f;

bool winClosesOverlay() { return onLevel(10, 15, 25, 29); }

/// The board that the overlay opened last. The reading room's lamp and the riddle shelf's rings are the only boards
/// that those levels answer; the other boards there are pastimes, which change nothing when closed.
int openedBoard = -1;
constexpr int kLampBoard = 15, kFirstRingBoard = 16, kLastRingBoard = 17;

void openOverlay(game& host, int gameId, Ref<EscapeModeMapData> stage) {
    const Vec3 place(Vec2(host.layer_eff->position()), host.layer_window->z() + kOverlayDepth);
    Node& root = spawnAt("layer/smallgame", place, *host.layer_window);
    // showSmallGameWin finds the overlay under layer_window by this name.
    root.setName("smallgame");
    openedBoard = gameId;
    host.m_toPlaySmallGame = host.m_gamePause = host.m_sysAction = true;
    // Cleared before the board is set up, because the escape tokens stand still while it is set
    // and applyOutcome reads it on closing.
    host.m_smallGameWin = false;

    smallGame& overlay = *root.get<smallGame>();
    overlay.OnExit = [] { game::m_instance->exitSmallGame(); };
    // The stage goes in before init, which is told only the board's number.
    overlay.setEscapeModeMapData(stage);
    overlay.init(gameId);
}

void lightTheBeams() {
    // The levers are switched off before the beams are shown, so they take no further part.
    for (const auto& lever : engine::componentsByTag<switchlogic>("commonJhswitch")) lever->setEnabled(false);
    for (const auto& beam : engine::componentsByTag<scaleLight>("slidingdoor1")) beam->showLight();
}

int sceneAfterRings(bool won) {
    using namespace CinemaConstant;
    // Unlike the other levels, this one plays a scene for a loss too; the sub-scene picks the
    // pair.
    if (currentSubScene() == 0) return won ? CINEMA_CINEMAID_123 : CINEMA_CINEMAID_124;
    return won ? CINEMA_CINEMAID_128 : CINEMA_CINEMAID_127;
}

void applyOutcome(bool won) {
    // On level 15 any won board counts, on level 25 only the lamp, and on level 29 either ring
    // board, won or lost. Every other closing leaves the level as it was.
    if (onLevel(15) && won)
        Utils::m_instance->loadCinema(CinemaConstant::CINEMA_CINEMAID_26);
    else if (onLevel(25) && won && openedBoard == kLampBoard)
        lightTheBeams();
    else if (onLevel(29) && openedBoard >= kFirstRingBoard && openedBoard <= kLastRingBoard)
        Utils::m_instance->loadCinema(sceneAfterRings(won));
}

void slideBy(Node& half, float dx) { engine::tween(half).moveX(half.x() + dx, kDoorSeconds); }

}  // namespace

void game::toPlayGame(int gameId, Node& source) { openOverlay(*this, gameId, source.get<EscapeModeMapData>()); }

void game::toPlayEscapeGame(int gameId, Node& source) {
    // The stages are children named by number, "point0", "point1" and so on; exitSmallGame moves
    // the number on.
    const NodeRef point = source.find(fmt::format("point{}", m_curPlaySmallGameId));
    const Ref<EscapeModeMapData> stage = point ? point->get<EscapeModeMapData>() : nullptr;
    // Given up before openOverlay, so the pause and input flags are not touched.
    if (!stage) return abandonAttempt(fmt::format("{} has no escape stage {}", source.path(), m_curPlaySmallGameId));
    openOverlay(*this, gameId, stage);
}

void game::showSmallGameWin(int smallgameId) {
    m_smallGameWin = true;
    m_smallgameResultData = smallgameId;
    // The win and its result are stored first, because closing the overlay leads to exitSmallGame,
    // which reads both. On other levels the overlay stays open at this point.
    if (winClosesOverlay()) layer_window->at("smallgame").get<smallGame>()->toExit();
}

void game::exitSmallGame() {
    m_gamePause = m_sysAction = m_toPlaySmallGame = false;
    const bool hasStages = mapData::inMode(GameMode::escapeModeSmallGame) && mapData::m_instance->m_musicCount != 0;
    if (hasStages && m_smallgameResultData != kNoResult) {
        // Using up the result makes one win count once; closing the next board without a win then
        // changes no stage.
        m_smallgameResultData = kNoResult;
        // The next stage comes up only if a row of the tower really toppled.
        if (toppleTowerRow(m_curPlaySmallGameId)) ++m_curPlaySmallGameId;
    }
    applyOutcome(m_smallGameWin);
    showDoorAction_levelMap21(false);
    audionlogic::m_instance->StopSound_smallgame();
    audionlogic::m_instance->reSetMusic();
    playAmbience();
}

void game::showDoorAction_levelMap21(bool show) {
    if (!onLevel(21)) return;
    // The slides are relative to where the halves stand, so one closing undoes one opening.
    // Opening moves "tip0" by -0.92 and "tip1" by +0.92.
    const float outwards = show ? kDoorTravel : -kDoorTravel;
    for (const NodeRef& door : engine::findAllByTag("slidingdoor7")) {
        slideBy(door->at("tip0"), -outwards);
        slideBy(door->at("tip1"), outwards);
    }
}

}  // namespace tamsel
