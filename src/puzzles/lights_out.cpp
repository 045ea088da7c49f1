// The pictures cut into two-faced tiles, each of which turns over together with its neighbours.

#include <algorithm>
#include <string>

#include "engine/input.h"
#include "engine/renderer.h"
#include "engine/tween.h"
#include "level/controller.h"
#include "puzzles/overlay.h"
#include "puzzles/pieces.h"
#include "shell/current_level.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr int kPicture = 0, kTurned = 1;
constexpr float kHalfTurnSeconds = 0.3f, kNeighbourDelay = 0.1f;
constexpr float kCoarsePitch = 1.92f, kFinePitch = 1.52f;
// The turned faces follow the picture's own tiles, so a 4 by 4 board uses 32 to 47 and then 48 to
// 63, and a 5 by 5 board uses 64 to 88 and then 89 to 113.
constexpr int kMoonSprites = 32, kKeySprites = 64;  ///< The first of each picture.
constexpr float kRoomForHints = 0.8f;
constexpr Vec2 kGoalOffset{5.7f, 0.f};
constexpr int kPatternReward = 45;

bool hasTwoGoals() { return onLevel(21); }
bool wantsTurnedSide() { return onLevel(13); }

bool allShow(const std::vector<int>& faces, int face) {
    return std::ranges::all_of(faces, [=](int shown) { return shown == face; });
}

}  // namespace

// The sprite number alone holds a tile's face. On the 5 by 5 board cell 3 starts turned as 64 + 3
// + 25 = 92. The two pitches make boards 7.68 and 7.6 wide, which both fit the backdrop of 8.
void smallGame::loadFlipImageMode(int wh, int startFace, int startImageid) {
    m_grid = {wh, wh, wh == 5 ? kFinePitch : kCoarsePitch};
    m_pintuGameImageStartId = startImageid;
    placeBackdrop(*m_layerData, Vec2(8.f));
    for (int cell = 0; cell < m_grid.size(); ++cell) {
        Node& tile = addCell("imagebtn", cell, m_grid.offset(cell), kTileDepth, &smallGame::changeFlipImageId);
        tile.get<Button>()->size = Vec2(m_grid.pitch);
        tile.get<Sprite>()->setSpriteId(startImageid + cell + startFace * m_grid.size());
        engine::tween(tile).scaleX(1.f, kHalfTurnSeconds).ease(Ease::linear);
    }
}

void smallGame::loadOneGoalBoard() {
    loadFlipImageMode(4, kPicture, kMoonSprites);
    placePiece("day_goal", *m_layerData, kGoalOffset, kTileDepth);
}

void smallGame::loadTwoGoalBoard() {
    loadFlipImageMode(5, kTurned, kKeySprites);
    m_rightDataL.clear();
    // A row of the pattern reads picture, picture, turned, turned, turned. A list that is not
    // empty also tells reachBothGoals that there is a second goal.
    for (int cell = 0; cell < m_grid.size(); ++cell)
        m_rightDataL.push_back(m_grid.column(cell) < 2 ? kPicture : kTurned);
    node().at("tip1").setActive(true);
    node().at("tip2").setActive(true);
    m_layerData->setX(m_layerData->x() + kRoomForHints);
}

void smallGame::changeFlipImageId(Node& source) {
    if (game::m_instance->m_smallGameWin) return;
    changeFlipImageId(numberOn(source), 0.f);
    fixOtherImages(numberOn(source));
    playClick();
}

// The row and column tests keep the turn on the board. In a 4 by 4 grid cell 3 turns 2 and 7, but
// not 4, which follows it in number and lies at the far end of the next row.
void smallGame::fixOtherImages(int curid) {
    if (m_grid.row(curid) > 0) changeFlipImageId(curid - m_grid.w, kNeighbourDelay);
    if (m_grid.row(curid) < m_grid.h - 1) changeFlipImageId(curid + m_grid.w, kNeighbourDelay);
    if (m_grid.column(curid) > 0) changeFlipImageId(curid - 1, kNeighbourDelay);
    if (m_grid.column(curid) < m_grid.w - 1) changeFlipImageId(curid + 1, kNeighbourDelay);
}

// Squeezes the tile to no width and swaps the sprite at that moment, so the change is not seen. A
// neighbour waits 0.1 seconds and so swaps at 0.4.
void smallGame::changeFlipImageId(int id, float time) {
    Node& tile = m_layerData->at(std::to_string(id));
    engine::tween(tile).scaleX(0.f, kHalfTurnSeconds).delay(time);
    changeImage(time + kHalfTurnSeconds, tile);
}

void smallGame::changeImage(float delaytime, NodeRef source) {
    after(delaytime, [this, source] {
        // The tile may have gone while the timer ran.
        if (!source) return;
        Sprite& sprite = *source->get<Sprite>();
        sprite.setSpriteId(sprite.spriteId() + (faceOf(*source) == kTurned ? -m_grid.size() : m_grid.size()));
        engine::tween(*source).scaleX(1.f, kHalfTurnSeconds).then(this, &smallGame::flipImageGameActionEnd);
    });
}

// Counts whole sets of tiles from the first sprite: on the 4 by 4 board 33 gives 1 / 16 = 0, the
// picture, and 49 gives 17 / 16 = 1, the turned side.
int smallGame::faceOf(const Node& tile) const {
    return (tile.get<Sprite>()->spriteId() - m_pintuGameImageStartId) / m_grid.size() % 2;
}

// Runs when a tile has opened out again. The clicked tile gets there at 0.6 seconds, after its
// neighbours have swapped at 0.4, so the faces read here already include the whole move.
void smallGame::flipImageGameActionEnd() {
    std::vector<int> faces(m_grid.size());
    for (int cell = 0; cell < m_grid.size(); ++cell) faces[cell] = faceOf(m_layerData->at(std::to_string(cell)));

    if (hasTwoGoals()) {
        if (!reachBothGoals(faces)) return;
    } else {
        // Comparing with the first tile accepts either side as long as all agree; level 13 takes
        // the turned side alone. The side reached is then kept in m_replayGameId.
        if (!allShow(faces, wantsTurnedSide() ? kTurned : faces.front())) return;
        m_replayGameId = faces.front();
    }
    game::m_instance->showShake(0.5f);
    playFanfare();
    toExit();
}

// One board cannot show both goals at once, so each is remembered when it is reached, in either
// order. The flags also keep later calls from giving the key or the reward again.
bool smallGame::reachBothGoals(const std::vector<int>& faces) {
    if (!finistGame1 && allShow(faces, kPicture)) {
        finistGame1 = true;
        game::m_instance->addPropKey(propKeyType::yaoshi);
    }
    if (!finistGame2 && faces == m_rightDataL) {
        finistGame2 = true;
        // A reward that is already saved is not given twice, but the goal still counts.
        if (!Utils::m_instance->m_saveRewardData[kPatternReward]) game::m_instance->addReward(kPatternReward, true);
    }
    const bool hasPattern = !m_rightDataL.empty();
    return finistGame1 && (finistGame2 || !hasPattern);
}

}  // namespace tamsel
