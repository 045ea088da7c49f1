#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/vocabulary.h"

// What a script can see of the game. Nothing here changes it. Points are in screen units.

namespace tamsel {

class Simulation;
class Words;

using Condition = std::function<bool()>;

/// Reads a condition such as "carries doorkey" from the line.
Condition readCondition(Words& words, Simulation& simulation);

/// Where the active node with that name, or path from any ancestor, is seen. A button that can be pressed goes first.
std::optional<Vec2> placeOf(const std::string& nameOrPath);
/// Where the tip nearest the heroine is seen.
std::optional<Vec2> placeOfTip();
/// Where each button that a tap would press is seen.
std::vector<Vec2> placesOfButtons();

/// The heroine stands still and the level takes touches.
bool playerIsFree();
bool cutsceneRuns();
bool cutsceneAwaitsTap();

/// One line on the state of the game, for failures.
std::string describeGame();

}  // namespace tamsel
