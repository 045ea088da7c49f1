/*
 * Parses a command line by using it up: flag and value erase the words they match, and rest judges
 * what remains. A program must therefore ask for every option it knows before it calls rest.
 * Errors travel as exceptions up to runProgram, which calls the body inside its try block.
 */
#include "app/arguments.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/object.h"
#include "platform/system.h"

namespace tamsel {

bool Arguments::flag(std::string_view name) { return std::erase(m_words, name) > 0; }

std::optional<std::string> Arguments::value(std::string_view name) {
    const auto option = std::find(m_words.begin(), m_words.end(), name);
    if (option == m_words.end()) return std::nullopt;
    // The test for the end comes first, because option[1] would otherwise read past the list. An
    // empty word counts as a missing value.
    if (option + 1 == m_words.end() || option[1].empty()) throw engine::Error(fmt::format("{} needs a value", name));
    std::string value = option[1];
    m_words.erase(option, option + 2);
    return value;
}

std::string Arguments::assetFolder() {
    std::string folder = value("--assets").value_or(platform::defaultAssetFolder());
    std::error_code error;
    if (!std::filesystem::exists(folder + "/media.index", error))
        throw engine::Error(fmt::format("{} holds no built content: it has no media.index", folder));
    return folder;
}

std::vector<std::string> Arguments::rest(std::size_t most) const {
    for (const std::string& word : m_words)
        if (word.starts_with('-')) throw engine::Error(fmt::format("unknown option {} (try --help)", word));
    // Indices start at 0, so m_words[most] is the first word too many.
    if (m_words.size() > most) throw engine::Error(fmt::format("unexpected argument {} (try --help)", m_words[most]));
    return m_words;
}

int runProgram(std::string_view name, std::string_view usage, Arguments arguments, int (*body)(Arguments&)) {
    try {
        if (!arguments.flag("--help")) return body(arguments);
        fmt::print("{}", usage);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return 1;
    }
}

}  // namespace tamsel
