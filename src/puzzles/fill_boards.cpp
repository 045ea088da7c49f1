// The boards whose cells are filled by taps: the nonogram and the count puzzles.

#include <algorithm>
#include <array>
#include <string>

#include "engine/label.h"
#include "level/controller.h"
#include "puzzles/overlay.h"
#include "puzzles/pieces.h"

namespace tamsel {
namespace {

// The same values serve as sprite ids, as entries of m_curData and as entries of rightData, which
// lets the player's grid be compared directly with the solution.
constexpr int kBlank = 0, kInked = 1;
constexpr int kEmptyBed = 22, kPlantedBed = 23;

constexpr BoardGrid kNonogram{8, 5, 1.35f};
constexpr Vec2 kNonogramCentre{0.45f, -0.6f};  ///< Leaves room for the clues.
constexpr std::array<int, kNonogram.size()> rightData{
    0, 0, 1, 1, 1, 1, 1, 1,  //
    1, 1, 0, 0, 0, 1, 1, 0,  //
    0, 1, 0, 0, 0, 0, 1, 0,  //
    0, 1, 1, 1, 1, 1, 1, 1,  //
    0, 0, 1, 1, 0, 1, 1, 0,
};
// The clues are written by hand and must follow rightData. Row 1 holds 1 1 0 0 0 1 1 0, hence "2
// 2"; column 2 reads 1 0 0 1 1 from the top, hence "1\n2".
constexpr std::array m_tipL{"6", "2 2", "1 1", "7", "2 2"};
constexpr std::array m_tipT{"1", "3", "1\n2", "1\n2", "1\n1", "2\n2", "5", "1\n1"};

constexpr float kCountPitch = 1.45f;
constexpr float kTrayRim = 0.2f;

/// Writes `rowClue(r)` left of every row and `columnClue(c)` above every column, `gap` away from the cells.
void addClues(Node& board, const BoardGrid& grid, Vec2 centre, float gap, auto rowClue, auto columnClue) {
    // Counted from the middle of the outermost cell: half a cell, then the gap. For the nonogram
    // that is 0.675 + 0.1 = 0.775.
    const float reach = grid.pitch * 0.5f + gap;
    const auto write = [&](std::string_view piece, Vec2 offset, std::string text) {
        placePiece(piece, board, centre + offset, kTileDepth).get<Label>()->text = std::move(text);
    };
    // The first cell of each row anchors its clue, and the cells of row 0 anchor those of the
    // columns.
    for (int row = 0; row < grid.h; ++row) write("dataL", grid.offset(row * grid.w) - Vec2(reach, 0.f), rowClue(row));
    for (int column = 0; column < grid.w; ++column)
        write("dataT", grid.offset(column) + Vec2(0.f, reach), columnClue(column));
}

}  // namespace

void smallGame::toggleCell(Node& cell, int empty, int filled) {
    Sprite& sprite = *cell.get<Sprite>();
    // The sprite itself holds the cell's state, and m_curData copies it under the cell's number.
    // Whatever is not `empty` turns empty.
    sprite.setSpriteId(sprite.spriteId() == empty ? filled : empty);
    m_curData.at(numberOn(cell)) = sprite.spriteId();
}

void smallGame::loadMathfMode() {
    m_grid = kNonogram;
    m_curData.assign(m_grid.size(), kBlank);
    for (int cell = 0; cell < m_grid.size(); ++cell)
        addCell("btn", cell, kNonogramCentre + m_grid.offset(cell), kTileDepth, &smallGame::changeId);
    const auto rowClue = [](int row) { return m_tipL[row]; };
    const auto columnClue = [](int column) { return m_tipT[column]; };
    addClues(*m_layerData, m_grid, kNonogramCentre, 0.1f, rowClue, columnClue);
}

void smallGame::changeId(Node& source) {
    toggleCell(source, kBlank, kInked);
    // Checked after every tap. A cell inked too many spoils the match just as a missing one does.
    if (std::ranges::equal(m_curData, rightData)) game::m_instance->showSmallGameWin(0);
}

// Ldata needs exactly `th` counts and Tdata exactly `tw`: the clues index them without a check,
// and countsMatch compares whole vectors, so a surplus entry would keep the board from ever
// matching.
void smallGame::loadMathf3x3Mode(int tw, int th, std::vector<int> Ldata, std::vector<int> Tdata) {
    m_grid = {tw, th, kCountPitch};
    m_curData.assign(m_grid.size(), kEmptyBed);
    m_rightDataL = std::move(Ldata);
    m_rightDataT = std::move(Tdata);

    // The tray shows a rim of 0.2 on every side, hence twice that in each dimension. The clues
    // start beyond it.
    placePiece("smallgameback2", *m_layerData).get<Sprite>()->size = m_grid.extent() + 2.f * kTrayRim;
    for (int cell = 0; cell < m_grid.size(); ++cell) {
        Node& bed = addCell("btn", cell, m_grid.offset(cell), kTileDepth, &smallGame::changeMathf3x3Id);
        bed.get<Sprite>()->setSpriteId(kEmptyBed);
    }
    // Reads the members, since the parameters have been moved from by now.
    const auto rowClue = [this](int row) { return std::to_string(m_rightDataL[row]); };
    const auto columnClue = [this](int column) { return std::to_string(m_rightDataT[column]); };
    addClues(*m_layerData, m_grid, {}, kTrayRim + 0.1f, rowClue, columnClue);
}

void smallGame::changeMathf3x3Id(Node& source) {
    playClick();
    toggleCell(source, kEmptyBed, kPlantedBed);
    // This board closes itself once solved, whereas the nonogram reports through showSmallGameWin.
    if (!countsMatch()) return;
    game::m_instance->showShake(0.3f);
    toExit();
    playFanfare();
}

// Accepts any planting with the right counts, not one stored solution. On a 2 by 2 board with
// every count 1, either diagonal wins.
bool smallGame::countsMatch() const {
    // Both vectors start at zero, so a row or column without a planted bed matches a count of 0.
    std::vector<int> rows(m_grid.h), columns(m_grid.w);
    for (int cell = 0; cell < m_grid.size(); ++cell) {
        if (m_curData[cell] != kPlantedBed) continue;
        ++rows[m_grid.row(cell)];
        ++columns[m_grid.column(cell)];
    }
    return rows == m_rightDataL && columns == m_rightDataT;
}

}  // namespace tamsel
