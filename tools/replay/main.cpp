/*
 * Plays a script, or draws templates or a rig's clips into pictures, all inside one simulation
 * built from the command line. The flags choose the branch and how many file names it needs.
 * Errors leave as exceptions; complaints that the simulation gathered are printed at the end and
 * do not change the result.
 */
#include <fmt/core.h>

#include <charconv>

#include "app/arguments.h"
#include "engine/files.h"
#include "replay/previews.h"
#include "replay/script.h"
#include "replay/simulation.h"

namespace tamsel {
namespace {

constexpr std::string_view kUsage = R"(Usage: tamsel-replay [--assets DIR] [--data-dir DIR] [--seed N] FILE.play
       tamsel-replay --show TEMPLATE... OUT.png
       tamsel-replay --frames RIG OUT.png
Plays a script of touches through the real game, with no window and as fast as it can;
or draws templates, or every clip of a rig. See docs/playthroughs.md.
)";

std::uint32_t seedFrom(const std::string& text) {
    std::uint32_t seed = 0;
    // from_chars takes no sign and no leading blank, so "-1" and " 7" are refused. "7x" stops
    // before the end and is refused by the second test, and 4294967296 is out of range for 32
    // bits.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc{} || end != text.data() + text.size())
        throw engine::Error("--seed needs a whole number, not " + text);
    return seed;
}

int replay(Arguments& arguments) {
    const bool show = arguments.flag("--show"), frames = arguments.flag("--frames");
    Simulation::Options options{arguments.assetFolder(), arguments.value("--data-dir"),
                                seedFrom(arguments.value("--seed").value_or("1"))};
    const std::vector<std::string> files = arguments.rest(show ? 100 : frames ? 2 : 1);
    // Both kinds of picture need at least two names, a source and the output file; a script needs
    // one.
    if (files.size() < (show || frames ? 2U : 1U)) throw engine::Error("a file is missing (try --help)");

    Simulation simulation(std::move(options));
    if (show) {
        // The last name is the output, all before it are templates.
        showTemplates(simulation, {files.begin(), files.end() - 1}, files.back());
    } else if (frames) {
        showFrames(simulation, files.front(), files.back());
    } else {
        const std::optional<std::string> script = engine::readFile(files.front());
        if (!script) throw engine::Error("cannot read " + files.front());
        runScript(simulation, *script, files.front(), Complaints::failTheRun);
        fmt::print("{} ticks\n", simulation.ticksRun());
    }
    for (const Simulation::Complaint& complaint : simulation.complaints) fmt::print(stderr, "{}\n", complaint.message);
    return 0;
}

}  // namespace
}  // namespace tamsel

int main(int argc, char** argv) {
    return tamsel::runProgram("tamsel-replay", tamsel::kUsage, {argc, argv}, tamsel::replay);
}
