// The jigsaw boards, and how the overlay sets them out.

#include <fmt/core.h>

#include <algorithm>

#include "engine/collider.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "level/controller.h"
#include "puzzles/jigsaw.h"
#include "puzzles/overlay.h"
#include "puzzles/pieces.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr bool kPictures = true, kColours = false;
constexpr float kWidestBoard = 6.f, kLargestCell = 2.f;
constexpr float kBackdropRim = 0.1f;
constexpr float kMaskThickness = 2.f;
constexpr float kPairOffset = 3.05f;

constexpr float kGoalDepth = -3.7f;  ///< In front of the masks.

/// One layout for each board of the mini-game; none when it is no jigsaw.
std::vector<JigsawLayout> layoutsOf(int gameid) {
    // Serves two games, as the whole of game 9 and as the second board of game 12. Shifts move
    // tiles about without changing any, so a target has to hold exactly the numbers of its start.
    // On a 3 by 3 board a shift cycles three tiles, which is an even permutation, so with nine
    // different pictures the start must also be an even permutation of the target. Swapping just
    // two numbers in such a start would leave a board that cannot be solved.
    const std::vector<int> cottage{0, 1, 2, 3, 4, 5, 6, 7, 8};
    const JigsawLayout quilt{3, 3, kColours, {1, 3, 3, 3, 1, 3, 1, 1, 2}, {3, 1, 3, 1, 2, 1, 3, 1, 3}};
    switch (gameid) {
        case 5:
            return {{5,
                     5,
                     kColours,
                     // The target after four shifts: row 1 right, column 1 down, row 3 left, column 3 up.
                     {1, 2, 3, 3, 5, 1, 2, 4, 4, 2, 1, 5, 3, 1, 5, 2, 3, 2, 4, 5, 1, 4, 3, 4, 5},
                     {1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5}}};
        case 8: return {{2, 2, kPictures, {13, 12, 9, 10}, {9, 10, 12, 13}}};
        case 9: return {{3, 3, kPictures, {4, 7, 6, 3, 1, 2, 5, 8, 0}, cottage}};
        case 10: return {{3, 2, kPictures, {12, 14, 13, 10, 9, 11}, {9, 10, 11, 12, 13, 14}}};
        case 11: return {{2, 3, kPictures, {19, 17, 20, 15, 18, 16}, {15, 16, 17, 18, 19, 20}}};
        case 12:
            // Two layouts make a pair: the first goes to the left as board 0, the second to the
            // right as board 1.
            return {{3, 3, kPictures, {17, 9, 10, 13, 16, 12, 11, 15, 14}, {9, 10, 11, 12, 13, 14, 15, 16, 17}},
                    {3, 3, kPictures, {6, 4, 0, 1, 8, 5, 2, 3, 7}, cottage}};
        case 13: return {quilt, quilt};
        // An empty list is how loadJigsaw learns that the game is no jigsaw.
        default: return {};
    }
}

BoardGrid gridOf(const JigsawLayout& layout) {
    return {layout.w, layout.h, std::min(kLargestCell, kWidestBoard / static_cast<float>(layout.w))};
}

/// Keeps the board's size where the rest of the game looks for it.
void recordGeometry(const BoardGrid& grid) {
    // A pair writes these twice and the second board's numbers stay. That holds for both because
    // the boards of a pair here have the same width and height.
    Utils& state = *Utils::m_instance;
    state.m_smallMapW = grid.w;
    state.m_smallMapH = grid.h;
    state.m_smallGameMapScreenW = grid.extent().x;
    state.m_smallGameMapScreenH = grid.extent().y;
    state.m_singleRectW = grid.pitch;
}

/// A miniature of the solved board, `x` from the board's centre.
void showGoal(Node& holder, const JigsawLayout& layout, float x, float width) {
    Node& goal = placePiece("goal", holder, {x, 0.f}, kGoalDepth);
    // The cell size comes from the width alone: 2.4 over three columns makes 0.8, and the rows
    // follow from that.
    const BoardGrid grid{layout.w, layout.h, width / static_cast<float>(layout.w)};
    goal.get<Sprite>()->size = grid.extent() + kBackdropRim;
    for (int cell = 0; cell < grid.size(); ++cell) {
        // The tiles sit a hundredth off the depth of the goal's own sprite, so that the two do not
        // share a plane.
        Node& tile = placeJigsawTile(goal, layout, layout.target[cell], {grid.offset(cell), -0.01f}, grid.pitch);
        // The miniature is for looking at, so its tiles must not be hit in place of the board's.
        tile.get<BoxCollider>()->setEnabled(false);
    }
}

void placeMasks(Node& masks, Vec2 boardSize) {
    // The sums take each mask as two units thick and placed by its lower or left edge. For a board
    // six units wide, far is 3 and near is -5, so the left mask covers -5 to -3 and the right one
    // starts at 3.
    const Vec2 far = boardSize * 0.5f, near = -far - kMaskThickness;
    masks.setActive(true);
    masks.at("top").setLocalPosition({0.f, far.y, 0.f});
    masks.at("bottom").setLocalPosition({0.f, near.y, 0.f});
    masks.at("right").setLocalPosition({far.x, 0.f, 0.f});
    masks.at("left").setLocalPosition({near.x, 0.f, 0.f});
}

constexpr Color rgb(float red, float green, float blue) { return {red / 255.f, green / 255.f, blue / 255.f, 1.f}; }

}  // namespace

// The colour layouts above use 1 to 5. Numbers 9 to 11 repeat 1 to 3, and a number without a case
// gets the default colour, so a wrong one shows up on the board and not as an error.
Color smallGame::getColor(int id) {
    switch (id) {
        case 1:
        case 9: return rgb(171, 161, 75);
        case 2:
        case 10: return rgb(107, 153, 122);
        case 3:
        case 11: return rgb(163, 75, 75);
        case 4: return rgb(0, 255, 0);
        case 5: return {0.5f, 0.5f, 0.5f, 1.f};
        case 6: return engine::kBlack;
        case 7: return rgb(255, 0, 0);
        default: return rgb(66, 150, 150);
    }
}

void smallGame::loadJigsaw(int gameid) {
    const std::vector<JigsawLayout> layouts = layoutsOf(gameid);
    // Leaves before anything is moved or created, so a game that is no jigsaw finds the overlay
    // unchanged.
    if (layouts.empty()) return;
    m_layerData->setX(node().x());
    Node& receiver = engine::makeNode("jigsaw", m_layerData);
    receiver.setLayer(node().layer());
    JigsawBoards& boards = receiver.add<JigsawBoards>();
    if (layouts.size() == 1) return loadPinTuMode(boards, layouts[0]);
    // The boards are added in this order so that an index in JigsawBoards agrees with the worldid
    // that picks the frame.
    loadPinTuMode_Double(boards, layouts[0], 0);
    loadPinTuMode_Double(boards, layouts[1], 1);
}

void smallGame::loadPinTuMode(JigsawBoards& boards, const JigsawLayout& layout) {
    const BoardGrid grid = gridOf(layout);
    recordGeometry(grid);
    game::m_instance->m_dragDoublePintuGameMap = false;
    placeMasks(node().at("Masks"), grid.extent());
    // The rim counts twice because it shows on both sides: a board six wide gets a backdrop of
    // 6.2.
    placeBackdrop(*m_layerData, grid.extent() + 2.f * kBackdropRim);
    boards.addBoard(*m_layerData, layout, grid);
    showGoal(*m_layerData, layout, 5.3f, 2.4f);
    node().at("tip").setActive(true);
}

void smallGame::loadPinTuMode_Double(JigsawBoards& boards, const JigsawLayout& layout, int worldid) {
    const BoardGrid grid = gridOf(layout);
    recordGeometry(grid);
    game::m_instance->m_dragDoublePintuGameMap = true;
    const float side = worldid == 0 ? -1.f : 1.f;
    Node& frame = node().at(fmt::format("pintu{}", worldid));
    frame.setActive(true);
    // Both pairs have boards six wide, so centres 3.05 to either side leave a gap of 0.1 between
    // them, which the rims of the two backdrops cover.
    frame.setX(node().x() + side * kPairOffset);

    Node& holder = frame.at("data");
    placeBackdrop(holder, grid.extent() + 2.f * kBackdropRim).get<Sprite>()->color = engine::kBlack;
    boards.addBoard(holder, layout, grid);
    // Multiplying by side puts the miniature on the outer side of its board, away from the other
    // one.
    showGoal(holder, layout, side * 4.1f, 1.5f);
}

void smallGame::logJigsawTiles() const {
    const Ref<JigsawBoards> boards = m_layerData->getInChildren<JigsawBoards>();
    // Without a jigsaw the reference is empty, and testing it first ends the loop before the count
    // is read. Tiles 13, 12, 9 and 10 are logged as "13,12,9,10," with the last comma kept.
    for (int board = 0; boards && board < boards->boardCount(); ++board) {
        if (boards->boardCount() > 1) engine::logInfo(fmt::format("--------------------------world ==  {}", board));
        std::string list;
        for (const int id : boards->tileIds(board)) list += fmt::format("{},", id);
        engine::logInfo(list);
    }
}

}  // namespace tamsel
