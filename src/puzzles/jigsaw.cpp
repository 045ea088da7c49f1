/*
 * Runs boards of tiles on which a swipe shifts a whole row or column by one cell, and the tile
 * pushed out returns at the other end. OnSwipe finds the tile, locks further swipes and shifts its
 * line; a delayed check then unlocks and compares every board with its target. A board's tiles are
 * held in cell order, and each tile's m_posId and node name must agree with its place there.
 */
#include "puzzles/jigsaw.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/collider.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "puzzles/overlay.h"
#include "puzzles/pieces.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

using engine::SwipeDirection;

constexpr float ttime = 0.2f;  ///< Seconds for one shift.
// Added to the shift, so the check comes after the tiles have stopped and the pushed-out one is
// due to be gone.
constexpr float kSettleSeconds = 0.05f;
constexpr float kWrappingDepth = -2.9f;  ///< A tile beyond the edge passes behind the other board.

Vec2 unitStep(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::left: return {-1.f, 0.f};
        case SwipeDirection::right: return {1.f, 0.f};
        case SwipeDirection::down: return {0.f, -1.f};
        default: return {0.f, 1.f};
    }
}

/// The cells of the row or column through `cell`, beginning with the one whose tile is pushed over the edge.
std::vector<int> lineThrough(const BoardGrid& grid, int cell, SwipeDirection direction) {
    const bool sideways = direction == SwipeDirection::left || direction == SwipeDirection::right;
    std::vector<int> line;
    for (int other = 0; other < grid.size(); ++other)
        if (sideways ? grid.row(other) == grid.row(cell) : grid.column(other) == grid.column(cell))
            line.push_back(other);
    // Cells are gathered in rising order, which already suits left and up. On a 3 by 3 board, cell
    // 4 swiped right gives 5, 4, 3, and swiped down gives 7, 4, 1.
    if (direction == SwipeDirection::right || direction == SwipeDirection::down) std::ranges::reverse(line);
    return line;
}

Ref<moveRect> tileAt(Vec2 point) {
    // Other things under the finger are passed over; only nodes whose tag starts with the tile
    // prefix count.
    for (const Node* hit : engine::probeAll(point))
        if (hit->tag().starts_with(data::tag_pintu)) return hit->get<moveRect>();
    return {};
}

void putOnCell(moveRect& tile, int cell) {
    tile.m_posId = cell;
    tile.node().setName(std::to_string(cell));
}

}  // namespace

void moveRect::initData(float mapW, int id, int posId, int worldid) {
    m_mapBjW = mapW;
    m_id = id;
    m_worldId = worldid;
    putOnCell(*this, posId);
}

Node& placeJigsawTile(Node& parent, const JigsawLayout& layout, int id, Vec3 offset, float size) {
    Node& tile = placePiece(layout.showImg ? "pintu2" : "pintu", parent, offset, offset.z);
    tile.setLocalScale({size, size, 1.f});
    // The id picks a picture or a colour, depending on the layout.
    if (layout.showImg)
        tile.get<Sprite>()->setSpriteId(id);
    else
        tile.get<Sprite>()->color = smallGame::getColor(id);
    return tile;
}

void JigsawBoards::addBoard(Node& holder, const JigsawLayout& layout, const BoardGrid& grid) {
    Board board{holder, grid, {}, layout.target};
    // layout.start needs an id for every cell of the grid.
    for (int cell = 0; cell < grid.size(); ++cell) {
        Node& tile = placeJigsawTile(holder, layout, layout.start[cell], {grid.offset(cell), kTileDepth}, grid.pitch);
        // The board is appended only after this loop, so boardCount() is still its own index: 0
        // for the first. OnSwipe uses the same number, kept as m_worldId, to find the board again.
        tile.setTag(fmt::format("{}{}", data::tag_pintu, boardCount()));
        board.tiles.push_back(tile.get<moveRect>());
        board.tiles.back()->initData(grid.extent().x, layout.start[cell], cell, boardCount());
    }
    m_boards.push_back(std::move(board));
}

std::vector<int> JigsawBoards::tileIds(int board) const {
    std::vector<int> ids;
    for (const Ref<moveRect>& tile : m_boards.at(board).tiles) ids.push_back(tile->m_id);
    return ids;
}

void JigsawBoards::OnSwipe(const engine::Swipe& swipe) {
    // Swipes are ignored while a line is sliding, after a win and during a cut-scene.
    if (m_dragPintuSmallGameMap || game::m_instance->m_smallGameWin || Utils::m_instance->m_cinemaState) return;
    const Ref<moveRect> tile = tileAt(pointOnBoard(node(), swipe.start));
    // Leaves before the lock is taken, as only resetArrarListId releases it.
    if (!tile) return;

    m_dragPintuSmallGameMap = true;
    game::m_instance->m_dragPintuCurMapId = tile->m_posId;
    game::m_instance->m_curDragMiniWorldId = tile->m_worldId;
    Board& board = m_boards.at(tile->m_worldId);
    shift(board, lineThrough(board.grid, tile->m_posId, swipe.direction), unitStep(swipe.direction) * board.grid.pitch);
    resetArrarListId(ttime + kSettleSeconds);
}

void JigsawBoards::shift(Board& board, std::span<const int> line, Vec2 step) {
    Node& leaving = board.tiles[line.front()]->node();
    // One tile has to be seen at both ends at once, so a copy enters while the original leaves.
    // The copy gets no initData, so its id has to come with the clone.
    Node& entering = leaving.clone();
    entering.setParent(board.holder);
    // It starts one step outside the last cell of the line, while the original goes one step
    // beyond the first.
    entering.setLocalPosition({board.grid.offset(line.back()) - step, kWrappingDepth});
    engine::tween(leaving).moveLocal({board.grid.offset(line.front()) + step, kWrappingDepth}, ttime);
    leaving.destroyAfter(ttime);

    for (std::size_t place = 0; place < line.size(); ++place) {
        const int cell = line[place];
        const Ref<moveRect> tile = place + 1 < line.size() ? board.tiles[line[place + 1]] : entering.get<moveRect>();
        board.tiles[cell] = tile;
        putOnCell(*tile, cell);
        engine::tween(tile->node()).moveLocal({board.grid.offset(cell), kTileDepth}, ttime);
    }
}

void JigsawBoards::resetArrarListId(float time) {
    after(time, [this] {
        // Unlocked before the comparison, so that an unsolved board takes the next swipe.
        m_dragPintuSmallGameMap = false;
        // A single board that differs ends the check, so all must be right at the same time.
        for (int board = 0; board < boardCount(); ++board)
            if (tileIds(board) != m_boards[board].target) return;
        showSolved();
    });
}

void JigsawBoards::showSolved() {
    engine::logInfo("win.................");
    // Two solved boards slide until their parents are one board width apart, half to each side of
    // the middle. The parents move, so the tiles keep their places within the holders.
    if (boardCount() == 2) {
        const float halfBoard = m_boards[0].grid.extent().x * 0.5f;
        engine::tween(*m_boards[0].holder->parent()).moveLocalX(-halfBoard, ttime);
        engine::tween(*m_boards[1].holder->parent()).moveLocalX(halfBoard, ttime);
    }
    reportSolved();
}

}  // namespace tamsel
