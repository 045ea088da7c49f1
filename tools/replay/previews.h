#pragma once

#include <string>
#include <vector>

// Pictures of content outside any level, for whoever is drawing it.

namespace tamsel {

class Simulation;

/// Draws the templates side by side, with their behaviours switched off. A single one stands at the origin.
void showTemplates(Simulation& simulation, const std::vector<std::string>& paths, const std::string& file);

/// Draws a strip of frames for each clip of a rig. Further pages go to files numbered from 2.
void showFrames(Simulation& simulation, const std::string& rigPath, const std::string& file);

}  // namespace tamsel
