#pragma once

#include <fmt/core.h>

#include <string>

#include "assembler/assembler.h"
#include "engine/collider.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/strips.h"
#include "shell/utils.h"
#include "support/stage.h"

namespace tamsel {

/// A small level. The heroine starts at x = -6.4 on `ground`, whose floor at height 2 lies at y = -3.2.
struct Meadow {
    std::string world{};  ///< The children of world 0 besides the marker and strip 1.
    std::string config{};
    std::string ground = R"("row": "222222222222222")";
    std::string root{};  ///< More keys of the root, each followed by a comma.
    std::string otherWorlds{};

    std::string json() const {
        return fmt::format(
            R"({{ "use": "palette/meadow", {} "mapData": {{ {} }}, "children": [ {{ "name": "0", "children": [
            {{ "name": "heroPos", "at": [-6.4, -3.2] }}, {{ "name": "map1", {} }} {} {} ] }} {} {} ] }})",
            root, config, ground, world.empty() ? "" : ",", world, otherWorlds.empty() ? "" : ",", otherWorlds);
    }
};

inline constexpr const char* kWall = R"({ "name": "map2", "row": "444444444444444" })";
inline constexpr float kNear = 0.002f;

/// Starts the level and lets her find her feet.
inline void enter(Stage& stage, const Meadow& meadow, int level = 1, int subScene = 0) {
    stage.startLevel(level, subScene, meadow.json());
    stage.tick(2);
}

inline void defineBriefCutscene(Stage& stage, int id) {
    stage.define(fmt::format("cinema/cinema{}.bytes", id), script::assemble("wait 0.5\n\nend", id, {}));
}

inline game& controller() { return *game::m_instance; }
inline player& heroine() { return *player::m_instance; }
inline Utils& progress() { return *Utils::m_instance; }
inline float stripX(int number) { return findStrip(number)->x(); }

/// The object with that tag that is on the screen.
inline Node& inView(std::string_view tag) {
    for (const NodeRef& node : engine::findAllByTag(tag))
        if (std::abs(node->x()) < data::kHalfScreenW) return *node;
    throw engine::Error("nothing in view is tagged " + std::string(tag));
}

}  // namespace tamsel
