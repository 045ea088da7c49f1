// How the overlay sets out the two kinds of escape board.

#include <array>

#include "engine/animation.h"
#include "engine/input.h"
#include "engine/label.h"
#include "puzzles/escape.h"
#include "puzzles/overlay.h"
#include "puzzles/pieces.h"

namespace tamsel {
namespace {

constexpr float kPitch = 1.35f;
constexpr int kDarkCell = 1, kStartPad = 8;
constexpr float kKeyDepth = -0.02f, kDoorDepth = -0.2f, kChaserDepth = -0.5f, kStageTokenDepth = -0.8f;
constexpr float kBackdropScale = 1.1f;  ///< For each cell.
constexpr Color kShade{0.5f, 0.5f, 0.5f, 1.f};

}  // namespace

Node& smallGame::addEscapeCell(int index) {
    Node& cell = addCell("btn", index, m_grid.offset(index), 0.f, &smallGame::move);
    // The prefix makes the name that smallrole::cell looks up, such as "map7" for cell 7.
    cell.setName("map" + cell.name());
    return cell;
}

smallrole& smallGame::addToken(Vec2 offset, float depth, int keyId) {
    Node& figure = placePiece("role", *m_layerData, offset, depth);
    // The tap handler finds the token by this name.
    figure.setName("role");
    // The door stands on the last cell, the one where smallrole::arrive tests for the win.
    Node& door = placePiece("men", *m_layerData, m_grid.offset(m_grid.size() - 1), kDoorDepth);
    door.setName("door");

    smallrole& token = *figure.get<smallrole>();
    token.initData(*this, m_grid, keyId);
    token.m_door_skeletonAnimation = door.getInChildren<Skeleton>();
    return token;
}

void smallGame::addChasers(std::span<const int> cells, smallrole& token) {
    for (const int cell : cells) {
        // A stage may list cells that its board lacks; they are skipped. On a 5 by 3 board the
        // cells run from 0 to 14, so 15 gets no chaser.
        if (cell < 0 || cell >= m_grid.size()) continue;
        Node& chaser = placePiece("smallenemy", *m_layerData, m_grid.offset(cell), kChaserDepth);
        chaser.setName("enemy");
        chaser.get<smallenemy>()->initData(cell, token);
    }
}

void smallGame::loadEscapeMode() {
    m_grid = {5, 5, kPitch};
    for (int index = 0; index < m_grid.size(); ++index) {
        Sprite& sprite = *addEscapeCell(index).get<Sprite>();
        // The start and the exit keep the look of their piece and stay unshaded.
        if (index == 0 || index == m_grid.size() - 1) continue;
        sprite.setSpriteId(kDarkCell);
        sprite.color = kShade;
    }
    // The key's cell is 0, where the token enters, so it has the key from its first arrival and no
    // key piece is placed.
    addChasers(std::array{14, 17, 18}, addToken(m_grid.offset(0), kChaserDepth, 0));
}

void smallGame::loadEscapeMode2(const EscapeModeMapData& stage) {
    m_grid = {stage.m_mapWCountW, stage.m_mapWCountH, kPitch};
    m_curSmallGameid = stage.m_curSceneGameid;
    Node& backdrop = node().at("dataBack");
    backdrop.setActive(true);
    backdrop.setLocalScale({Vec2(m_grid.w, m_grid.h) * kBackdropScale, 1.f});
    // Without cells there is no first or last one to set the pad, token and door on.
    if (m_grid.w < 1 || m_grid.h < 1) return;

    for (int index = 0; index < m_grid.size(); ++index) {
        Node& cell = addEscapeCell(index);
        // Gives a chequered board: cell 1 (row 0, column 1) is dark, while cell 6 of a board 5
        // wide (row 1, column 1) is not.
        if ((m_grid.row(index) + m_grid.column(index)) % 2 == 1) cell.get<Sprite>()->setSpriteId(kDarkCell);
        cell.at("data").setActive(stage.m_showDebug);
        cell.at("data").get<Label>()->text = std::to_string(index);
        // smallrole::takeKey looks the piece up by this name to hide it.
        if (index == stage.m_keiPosId) placePiece("key", *m_layerData, m_grid.offset(index), kKeyDepth).setName("key");
    }

    // One cell to the left of cell 0. The token waits here until the first tap, on a pad whose
    // button is off because it is no cell of the board.
    const Vec2 outside = m_grid.offset(0) - Vec2(kPitch, 0.f);
    Node& pad = placePiece("btn", *m_layerData, outside, kDoorDepth);
    pad.get<Button>()->setEnabled(false);
    pad.get<Sprite>()->setSpriteId(kStartPad);
    addChasers(stage.m_enemyPosId, addToken(outside, kStageTokenDepth, stage.m_keiPosId));
}

void smallGame::move(Node& source) { m_layerData->at("role").get<smallrole>()->changeTargetMap(numberOn(source)); }

}  // namespace tamsel
