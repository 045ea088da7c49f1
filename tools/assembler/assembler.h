#pragma once

#include <string>
#include <string_view>
#include <vector>

// Turns the text of a cut-scene (docs/cutscenes.md) into the bytes that the game reads.

namespace tamsel::script {

/// The names of the rows that scripts refer to.
struct Names {
    std::vector<std::string> actors, texts;
};

/// The "name" of each row of a text table, given as JSON.
std::vector<std::string> rowNames(std::string_view table);

/// Throws an engine::Error that begins with the line's number when the script is wrong or could stall.
std::string assemble(std::string_view source, int cinemaId, const Names& names);

}  // namespace tamsel::script
