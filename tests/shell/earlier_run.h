#pragma once

#include <fmt/core.h>

#include "app/launch.h"
#include "engine/files.h"
#include "engine/label.h"
#include "shell/utils.h"
#include "support/stage.h"

namespace tamsel {

inline void writeDataFile(const Stage& stage, std::string_view file, std::string_view text) {
    ASSERT_TRUE(engine::writeFileAtomically(stage.dataDir() + std::string(file), text));
}

/// Leaves the store as an earlier run would have. `members` are those of its JSON object.
inline void leaveSave(Stage& stage, std::string_view members) {
    writeDataFile(stage, kStoreFile, fmt::format("{{{}}}", members));
    stage.restart();
}

/// Launches the game, in English, as a player who has reached that level and collected rewards 0 and 2.
inline void launchToMenu(Stage& stage, int furthestLevel, int subScene = 0) {
    leaveSave(stage,
              fmt::format(R"("m_saveRewardData": "True|False|True", "m_saveMaxLevel": {}, "m_saveLastSceneID": {})",
                          furthestLevel, subScene));
    stage.play("start app\n until scene level\n wait 0.5");
}

inline void chooseFirstEdition(Stage& stage) {
    std::string services = engine::loadFile("boot/services.json").value();
    stage.define("boot/services.json", services.replace(services.find("version_2"), 9, "version_1"));
}

inline Utils& utils() { return *Utils::m_instance; }
inline Node& named(std::string_view name) { return *engine::findByName(name); }
inline int spriteOf(Node& node) { return node.get<Sprite>()->spriteId(); }
inline const std::string& textOf(Node& node) { return node.get<Label>()->text; }

}  // namespace tamsel
