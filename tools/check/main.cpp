/*
 * Loads the built content into a simulation, applies the content rules and prints each problem to
 * stderr, then a line of totals to stdout. The result is 1 when there is any problem, so a build
 * can stop on it.
 */
#include <fmt/core.h>

#include "app/arguments.h"
#include "check/content_check.h"
#include "platform/fonts.h"
#include "replay/simulation.h"

namespace tamsel {
namespace {

constexpr std::string_view kUsage = R"(Usage: tamsel-check [--assets DIR]
Loads all of the built content, and names the file and the place of whatever is wrong.
)";

int check(Arguments& arguments) {
    Simulation simulation({arguments.assetFolder(), std::nullopt});
    arguments.rest(0);
    std::vector<std::string> problems = checkContent(simulation.world().assets(), simulation.fonts());
    // Read only after checkContent, so that complaints raised while the rules ran count too.
    for (const Simulation::Complaint& complaint : simulation.complaints) problems.push_back(complaint.message);
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    fmt::print("{} files checked, {} problems\n", simulation.world().assets().list("").size(), problems.size());
    return problems.empty() ? 0 : 1;
}

}  // namespace
}  // namespace tamsel

int main(int argc, char** argv) {
    return tamsel::runProgram("tamsel-check", tamsel::kUsage, {argc, argv}, tamsel::check);
}
