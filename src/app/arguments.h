#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

/// A program's command line. Options are taken out by name; asking for the rest reports any that is left.
class Arguments {
public:
    Arguments(int argc, const char* const* argv) : m_words(argv + 1, argv + argc) {}

    bool flag(std::string_view name);
    std::optional<std::string> value(std::string_view name);
    /// The folder given by --assets, or the one beside the program. Throws when it holds no built content.
    std::string assetFolder();

    /// The words that are no options. Throws for an unknown option, or for more than `most` words.
    std::vector<std::string> rest(std::size_t most) const;

private:
    std::vector<std::string> m_words;
};

/// Runs a program's body: prints `usage` for --help, and turns an exception into one line and the exit code 1.
int runProgram(std::string_view name, std::string_view usage, Arguments arguments, int (*body)(Arguments&));

}  // namespace tamsel
