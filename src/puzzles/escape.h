#pragma once

#include <optional>
#include <vector>

#include "puzzles/board_grid.h"
#include "shell/data.h"

namespace tamsel {

class smallGame;

/// One stage of the escape game, as a level describes it. Cells are numbered row by row from the top left.
class EscapeModeMapData final : public Component {
public:
    int m_mapWCountW = 5, m_mapWCountH = 3;
    bool m_showDebug = false;  ///< Writes each cell's number on it.
    int m_keiPosId = 5;
    std::vector<int> m_enemyPosId;
    int m_curSceneGameid = 0;  ///< The result that a win reports.

    void fields(Fields& field) override;
};

/// The heroine's token. It walks along a row or a column to the tapped cell, and needs the key to leave by the last.
class smallrole final : public Component {
public:
    static constexpr int kOffBoard = -1;

    Ref<Skeleton> skeletonAnimation, m_door_skeletonAnimation;
    float walkSpeed = 2.f;  ///< Units per second.
    int m_cruMapId = kOffBoard;
    int m_lastPosId = 0;  ///< The cell that it is heading to, or stands on.
    bool m_win = false;
    bool m_isFind = false;  ///< A chaser has hunted it since its last step.

    void initData(smallGame& overlay, const BoardGrid& grid, int key);
    void changeTargetMap(int tarid);
    /// The game is decided, and every token stands still.
    bool isOver() const;
    /// Shakes the screen and starts the board over.
    void getCaught();

    const BoardGrid& grid() const { return m_grid; }
    Node& cell(int id) const;

    void fields(Fields& field) override;
    void step() override;

private:
    bool move(int curid);
    void arrive();
    void walkOn();
    void takeKey();

    Ref<smallGame> m_overlay;
    BoardGrid m_grid;
    int keyPosId = 0;
    int m_targetMapId = kOffBoard;
    WalkDir m_dir = WalkDir::left;
    bool m_haveKey = false;
};

/// A chaser. It steps towards the heroine's token for as long as that is in its row or its column.
class smallenemy final : public Component {
public:
    Ref<Skeleton> skeletonAnimation;
    float walkSpeed = 2.f;  ///< Units per second.

    void initData(int mapid, smallrole& hero);

    void fields(Fields& field) override;
    void step() override;

private:
    void toMove();

    Ref<smallrole> m_hero;
    int m_curMapId = 0;
    std::optional<int> m_targetMapId;
};

}  // namespace tamsel
