#pragma once

#include <string>
#include <string_view>

namespace tamsel {

class Simulation;

/// What a logged warning or error does to a run.
enum class Complaints { failTheRun, areKept };

/// Plays a script; the language is in docs/playthroughs.md. `file` names it in messages and anchors its includes.
/// Throws an Error that names the line, the tick and the reason.
void runScript(Simulation& simulation, std::string_view script, const std::string& file, Complaints complaints);

}  // namespace tamsel
