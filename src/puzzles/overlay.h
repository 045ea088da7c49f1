#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "puzzles/board_grid.h"
#include "shell/data.h"

namespace tamsel {

class EscapeModeMapData;
class JigsawBoards;
class smallrole;
struct JigsawLayout;

/// The little stage that opens over the paused level, builds one of the eighteen boards and closes again.
class smallGame final : public Component {
public:
    static constexpr int kEscapeStageBoard = 14;

    std::function<void()> OnExit;
    NodeRef m_layerData;     ///< The board is built under it.
    int m_replayGameId = 0;  ///< The board built last; after a lights-out board, the face that it was won with.

    void init(int gameid);
    void setEscapeModeMapData(Ref<EscapeModeMapData> tdata) { m_EscapeModeMapData = tdata; }
    /// Takes the close button away, and closes as won a moment later.
    void toExit();
    /// The tint of a colour jigsaw's tile.
    static Color getColor(int id);

    void fields(Fields& field) override;
    void start() override;

private:
    using CellHandler = void (smallGame::*)(Node&);

    // overlay.cpp
    void clearBoard();
    void loadBoard(int gameid);
    void initGameCommonBtn(Node& parent);
    void event_btnUi(Node& source);
    void close();
    void DealyExitWin(float time);
    void grantLevelPrize() const;
    Node& addCell(std::string_view piece, int index, Vec2 offset, float depth, CellHandler handler);

    // fill_boards.cpp
    void loadMathfMode();
    void changeId(Node& source);
    void loadMathf3x3Mode(int tw, int th, std::vector<int> Ldata, std::vector<int> Tdata);
    void changeMathf3x3Id(Node& source);
    void toggleCell(Node& cell, int empty, int filled);
    bool countsMatch() const;

    // lights_out.cpp
    void loadFlipImageMode(int wh, int startFace, int startImageid);
    void loadOneGoalBoard();
    void loadTwoGoalBoard();
    void changeFlipImageId(Node& source);
    void changeFlipImageId(int id, float time);
    void fixOtherImages(int curid);
    void changeImage(float delaytime, NodeRef source);
    void flipImageGameActionEnd();
    bool reachBothGoals(const std::vector<int>& faces);
    int faceOf(const Node& tile) const;

    // jigsaw_layouts.cpp
    void loadJigsaw(int gameid);
    void loadPinTuMode(JigsawBoards& boards, const JigsawLayout& layout);
    void loadPinTuMode_Double(JigsawBoards& boards, const JigsawLayout& layout, int worldid);
    void logJigsawTiles() const;

    // rings.cpp
    void loadRotateMode(std::string_view mapid);

    // escape_boards.cpp
    void loadEscapeMode();
    void loadEscapeMode2(const EscapeModeMapData& stage);
    Node& addEscapeCell(int index);
    smallrole& addToken(Vec2 offset, float depth, int keyId);
    void addChasers(std::span<const int> cells, smallrole& token);
    void move(Node& source);

    // small_map.cpp
    void loadEscape2Mode();

    BoardGrid m_grid;
    int m_curSmallGameid = 0;  ///< The result to report.
    Ref<EscapeModeMapData> m_EscapeModeMapData;
    std::vector<int> m_curData;                     ///< Each cell's sprite number.
    std::vector<int> m_rightDataL, m_rightDataT;    ///< Wanted of the rows and of the columns; or each tile's face.
    int m_pintuGameImageStartId = 0;                ///< The first sprite of the lights-out picture.
    bool finistGame1 = false, finistGame2 = false;  ///< Its two goals.
};

}  // namespace tamsel
