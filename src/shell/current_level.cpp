/*
 * Reads the numbers from the one `Utils` instance, which must exist before either getter runs.
 */
#include "shell/current_level.h"

#include <fmt/core.h>

#include "shell/utils.h"

namespace tamsel {

int currentLevel() { return Utils::m_instance->m_cruPlayLevel; }

int currentSubScene() { return Utils::m_instance->m_mapId; }

// Level 3, sub-scene 2 gives "newMap/map3_2".
std::string subScenePath(int level, int subScene) { return fmt::format("newMap/map{}_{}", level, subScene); }

}  // namespace tamsel
