// tamsel-assemble SOURCE_ASSETS BUILT_ASSETS turns each cinema/cinemaN.cut into cinema/cinemaN.bytes.

#include <fmt/core.h>

#include <filesystem>
#include <regex>

#include "assembler/assembler.h"
#include "engine/files.h"
#include "engine/object.h"

namespace {

namespace fs = std::filesystem;
using namespace tamsel::script;

std::string contentOf(const fs::path& file) {
    const auto bytes = engine::readFile(file);
    if (!bytes) throw engine::Error(fmt::format("cannot read {}", file.string()));
    return *bytes;
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view ending) {
    std::vector<fs::path> files;
    std::error_code noFolder;
    // With the error code passed in, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : fs::directory_iterator(folder, noFolder))
        if (entry.path().extension() == ending) files.push_back(entry.path());
    return files;
}

int idOf(const fs::path& script) {
    const std::string stem = script.stem();
    // Allows cinema0 to cinema999 without leading zeros: cinema7 passes and cinema07 does not, so
    // no two names share an id. The digits limit keeps stoi in range.
    if (!std::regex_match(stem, std::regex("cinema(0|[1-9][0-9]{0,2})")))
        throw engine::Error("1: the file must be named \"cinema\" and its id");
    // The "1: " in the error above stands in for a line number, as build() prints the path
    // directly before the message.
    return std::stoi(stem.substr(std::string_view("cinema").size()));
}

bool build(const fs::path& script, const fs::path& target, const Names& names) {
    try {
        const std::string bytes = assemble(contentOf(script), idOf(script), names);
        // A target that already has these bytes is left alone, so its modification time stays. A
        // target that cannot be read differs from them and is written.
        return engine::readFile(target) == bytes || engine::writeFileAtomically(target, bytes);
    } catch (const engine::Error& error) {
        // Ends this script only. Exceptions of other types pass on to main() and stop the whole
        // run.
        fmt::print(stderr, "error: {}:{}\n", script.string(), error.what());
        return false;
    }
}

bool buildAll(const fs::path& assets, const fs::path& built) {
    // Built files whose script is gone are deleted first: without cinema5.cut, cinema5.bytes must
    // not linger in the game's assets.
    for (const fs::path& old : filesIn(built / "cinema", ".bytes"))
        if (!fs::exists(assets / "cinema" / old.filename().replace_extension(".cut"))) fs::remove(old);

    const std::vector<fs::path> scripts = filesIn(assets / "cinema", ".cut");
    // Returns before the name tables are read, so a folder without scripts does not need them.
    if (scripts.empty()) return true;
    const Names names{rowNames(contentOf(assets / "ctext/cinemanpclist.json")),
                      rowNames(contentOf(assets / "ctext/cinema.json"))};
    bool allBuilt = true;
    // The &= does not short-circuit: after a failure the remaining scripts are still built and
    // report their own errors.
    for (const fs::path& script : scripts)
        allBuilt &= build(script, built / "cinema" / script.filename().replace_extension(".bytes"), names);
    return allBuilt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: tamsel-assemble SOURCE_ASSETS BUILT_ASSETS\n");
        return 2;
    }
    // Exit code 1 covers scripts that failed and errors outside them, such as a name table that is
    // not valid JSON; 2 is kept for wrong usage.
    try {
        return buildAll(argv[1], argv[2]) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
