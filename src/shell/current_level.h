#pragma once

#include <concepts>
#include <string>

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

/// The levels on which the player makes the music.
inline bool onMusicLevel() { return onLevel(17, 18, 20, 22); }

/// The asset of a sub-scene.
std::string subScenePath(int level, int subScene);

}  // namespace tamsel
