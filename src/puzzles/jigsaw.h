#pragma once

#include <span>
#include <vector>

#include "engine/input.h"
#include "puzzles/board_grid.h"
#include "shell/enums.h"
#include "shell/vocabulary.h"

namespace tamsel {

/// A jigsaw's tiles at the start and when solved, row by row: sprite numbers, or colour numbers.
struct JigsawLayout {
    int w, h;
    bool showImg;
    std::vector<int> start, target;
};

/// A tile of a jigsaw.
class moveRect final : public Component {
public:
    int m_id = 0;       ///< Its picture or colour.
    int m_posId = 0;    ///< The cell that it stands on.
    int m_worldId = 0;  ///< Its board.
    // A tile's record also has room for a drag of its own, which the jigsaws leave unused.
    bool m_reSet = false;
    bool m_enable = true;
    WalkDir m_moveDir = WalkDir::none;
    Vec2 m_curPos{};

    /// `mapW`: the board's width in world units.
    void initData(float mapW, int id, int posId, int worldid);
    void setEnable(bool enable) { m_enable = enable; }
    float boardWidth() const { return m_mapBjW; }

private:
    float m_mapBjW = 0.f;
};

/// One jigsaw, or two side by side. A swipe shifts a row or a column by one cell, and its last tile comes round.
/// It lives among the overlay's pieces, so a shift that is under way ends with the board.
class JigsawBoards final : public Component, public engine::GestureReceiver {
public:
    /// Lays out the next board around `holder`.
    void addBoard(Node& holder, const JigsawLayout& layout, const BoardGrid& grid);
    int boardCount() const { return static_cast<int>(m_boards.size()); }
    /// The `m_id` on each cell.
    std::vector<int> tileIds(int board) const;

    void OnSwipe(const engine::Swipe& swipe) override;

private:
    struct Board {
        NodeRef holder;
        BoardGrid grid;
        std::vector<Ref<moveRect>> tiles;  ///< By cell.
        std::vector<int> target;
    };

    static void shift(Board& board, std::span<const int> line, Vec2 step);
    void resetArrarListId(float time);
    void showSolved();

    std::vector<Board> m_boards;
    bool m_dragPintuSmallGameMap = false;  ///< A shift is under way.
};

/// A tile's look, under `parent`.
Node& placeJigsawTile(Node& parent, const JigsawLayout& layout, int id, Vec3 offset, float size);

}  // namespace tamsel
