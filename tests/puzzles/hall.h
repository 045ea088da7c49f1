#pragma once

#include <string>

#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "support/stage.h"

namespace tamsel {

/// The parts of a small level, as JSON. Strip 1 is a low floor, and the heroine stands in the middle of it.
struct HallPlan {
    int level = 9, subScene = 0;
    std::string map{};                                   ///< Fields of `mapData`.
    std::string beside{};                                ///< What stands on her tile.
    std::string strip2 = R"("row": "222222222222222")";  ///< Keys of strip 2.
    std::string world{};                                 ///< Further children of the world.
    std::string root{};                                  ///< Further keys of the root.
};

/// A level to try the puzzles in. Every cut-scene that they start is a short wait.
class Hall : public Stage {
public:
    explicit Hall(const HallPlan& plan = {});

    game& level() const { return *game::m_instance; }
    mapData& map() const { return *mapData::m_instance; }
    /// Input is unlocked and the interface is in view.
    bool hasControls() const;
    /// Taps the tip beside the heroine, and waits until what it starts has locked input.
    void useTip();
    /// How often the sound with that id has started.
    int timesSounded(int id) const;

    void open(int board);
    bool isOpen() const { return level().m_toPlaySmallGame; }
    /// A node of the overlay.
    Node& piece(const std::string& path) const;
    void tapPiece(const std::string& path);
    /// Taps the cells of an escape board, and lets everybody come to rest after each.
    void walkEscape(const std::vector<int>& cells);
};

}  // namespace tamsel
