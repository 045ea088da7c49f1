#pragma once

#include <string>

#include "assembler/assembler.h"
#include "cutscenes/events.h"

namespace tamsel::script {

using Words = std::vector<std::string>;

/// Split at blanks, without the comment that a "#" starts.
Words wordsOf(std::string_view line);

/// Throws when the word is no number that `scale` makes whole.
int wholeNumber(const std::string& word, int scale = 1);

/// The event that a line's words describe. Throws when there is none.
Event eventOf(const Words& words, const Names& names);

}  // namespace tamsel::script
