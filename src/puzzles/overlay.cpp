/*
 * Opens, fills and closes the mini-game stage. init() remembers the board number, empties the
 * previous board and hands over to the loader for that number; cells made through addCell() get
 * their button wired on the spot. The common buttons all arrive in event_btnUi(), which tells them
 * apart by node name. A win goes through toExit(), which waits, reports, closes and pays the
 * level's prize, while the back button closes at once and pays nothing.
 */
#include "puzzles/overlay.h"

#include <string>

#include "characters/npc.h"
#include "engine/fields.h"
#include "engine/input.h"
#include "level/controller.h"
#include "puzzles/escape.h"
#include "puzzles/pieces.h"
#include "shell/audio.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float kWinCloseSeconds = 1.5f;
constexpr int kBoltBoard = 10;  ///< Of the two jigsaws of level 10, the one that gives the bolt.

// PlaySound_smallgame() does not interrupt its source, so a loop that is still running there goes
// on and the new one is dropped.
void playLoopInsteadOfMusic(std::string_view loop) {
    audionlogic::m_instance->StopMusic();
    audionlogic::m_instance->PlaySound_smallgame(loop);
}

/// Whoever offered the mini-game hands over the prize and has nothing more to say.
void handOver(propKeyType prize, std::string_view giverTag) {
    game::m_instance->addPropKey(prize);
    for (const Ref<npclogic>& giver : engine::componentsByTag<npclogic>(giverTag)) giver->setEnabled(false);
}

}  // namespace

void smallGame::fields(Fields& field) { field("m_layerData", m_layerData); }

void smallGame::start() {
    node().at("btns").setActive(false);
    initGameCommonBtn(node());
}

void smallGame::init(int gameid) {
    // grantLevelPrize() reads this after the win to tell the two jigsaws of level 10 apart.
    m_replayGameId = gameid;
    clearBoard();
    loadBoard(gameid);
}

void smallGame::clearBoard() {
    // init() can run again on an open stage through an "event_game" button, so the old pieces have
    // to go before the next loader adds its own.
    for (const char* holder : {"data", "pintu0/data", "pintu1/data"}) Utils::clear(node().at(holder));
    for (const char* part : {"Masks", "pintu0", "pintu1", "dataBack"}) node().at(part).setActive(false);
}

void smallGame::loadBoard(int gameid) {
    switch (gameid) {
        case 0: return loadMathfMode();
        case 1: return loadOneGoalBoard();
        // The first list has one count for each row, the second one for each column, and their
        // totals agree: here 2+2+1 on both sides, and 16 on both sides of the 6 by 5 board below.
        // Change them together.
        case 2: return loadMathf3x3Mode(3, 3, {2, 2, 1}, {2, 2, 1});
        case 3: playLoopInsteadOfMusic("11"); return loadTwoGoalBoard();
        case 4: return loadMathf3x3Mode(6, 5, {2, 4, 4, 4, 2}, {3, 2, 3, 5, 1, 2});
        case 6: return loadEscapeMode();
        case 7: return loadEscape2Mode();
        case 9: playLoopInsteadOfMusic("11"); return loadJigsaw(gameid);
        case kEscapeStageBoard:
            // setEscapeModeMapData() has to come before init(14); without it the stage stays
            // cleared and the music is left as it was.
            if (!m_EscapeModeMapData) return;
            playLoopInsteadOfMusic("12");
            return loadEscapeMode2(*m_EscapeModeMapData);
        case 15: return loadRotateMode("rotate");
        case 16: return loadRotateMode("rotate1");
        case 17: return loadRotateMode("rotate2");
        default: return loadJigsaw(gameid);
    }
}

Node& smallGame::addCell(std::string_view piece, int index, Vec2 offset, float depth, CellHandler handler) {
    Node& cell = placePiece(piece, *m_layerData, offset, depth);
    cell.setName(std::to_string(index));
    Button& button = *cell.get<Button>();
    // The index is both node name and button message, so a handler gets it back with numberOn():
    // cell 7 carries "7".
    button.message = cell.name();
    button.onPress.connect(this, handler);
    return cell;
}

void smallGame::initGameCommonBtn(Node& parent) {
    for (const Ref<Button>& button : parent.getAllInChildren<Button>(true))
        button->onPress.connect(this, &smallGame::event_btnUi);
}

void smallGame::event_btnUi(Node& source) {
    if (source.name() == "event_back")
        close();
    else if (source.name() == "event_test")
        logJigsawTiles();
    else if (source.name().starts_with("event_game"))
        init(numberOn(source));
}

void smallGame::close() {
    game::m_instance->m_gamePause = false;
    node().destroy();
    if (OnExit) OnExit();
}

void smallGame::toExit() {
    // A press on the back button during the wait would otherwise close the stage before the win is
    // reported.
    node().at("event_back").get<Button>()->setEnabled(false);
    DealyExitWin(kWinCloseSeconds);
}

void smallGame::DealyExitWin(float time) {
    after(time, [this] {
        game::m_instance->showSmallGameWin(m_curSmallGameid);
        // OnExit runs inside close(), so the host hears of the closing before the prize is added.
        close();
        grantLevelPrize();
    });
}

void smallGame::grantLevelPrize() const {
    if (onLevel(8))
        handOver(propKeyType::yaoshi, data::DROPBOX);
    else if (onLevel(10) && m_replayGameId == kBoltBoard)
        handOver(propKeyType::chaxiao, "npc");
    else if (onLevel(10))
        handOver(propKeyType::yiliaoxiang, "npc3");
    else if (onLevel(13))
        handOver(propKeyType::yaoshi, "npc");
}

}  // namespace tamsel
