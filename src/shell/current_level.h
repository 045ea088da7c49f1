#pragma once

#include <concepts>

// Which level is being played, for the rules that hold on some levels only.

namespace tamsel {

/// `Utils::m_cruPlayLevel` and `Utils::m_mapId`.
int currentLevel();
int currentSubScene();

template <std::same_as<int>... Levels>
bool onLevel(Levels... levels) {
    return ((currentLevel() == levels) || ...);
}

inline bool inSubScene(int level, int subScene) { return currentLevel() == level && currentSubScene() == subScene; }

}  // namespace tamsel
