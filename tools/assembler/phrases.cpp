/*
 * Translates one line of a cut-scene into an event. wordsOf() splits both the line and the
 * patterns of a phrase table, and eventOf() looks for the first pattern that fits word by word.
 * The slots of that pattern are then turned into numbers, by a place in a list or by scaling, and
 * fill the open arguments of the phrase in order. Anything that does not fit is thrown as an
 * engine::Error without a line number, which the caller adds.
 */
#include "assembler/phrases.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/object.h"
#include "shell/data.h"

namespace tamsel::script {
namespace {

// No phrase may use -1 as a fixed argument, as it would be taken for an open one.
constexpr int kSaid = -1;  ///< An argument that the phrase's next <slot> supplies.

struct Phrase {
    std::string_view pattern;
    Code code;
    Arguments arguments{};
};

// A phrase needs one kSaid for each slot, in the order in which the slots are spoken; the other
// numbers are fixed by the wording. "until tapped", for instance, differs from the plain "acts"
// only in its last 1. Arguments not listed are 0.
constexpr Phrase kPhrases[] = {
    {"<actor> says <text>", Code::TALK, {kSaid, kSaid, 1}},
    {"<actor> says <text> to the <side>", Code::EVENT_TALKLR, {kSaid, kSaid, 1, 0, kSaid}},
    {"<actor> thinks <text>", Code::EVENT_TALK, {kSaid, kSaid}},
    {"<actor> thinks <text> to the <side>", Code::EVENT_TALKLR, {kSaid, kSaid, 0, 0, kSaid}},
    {"narrate <text>", Code::ACTION_SHOW_PANGBAI, {kSaid}},
    {"announce <text>", Code::SYSTEM_DIALOG, {kSaid}},

    {"<actor> feels <feeling>", Code::AMAZE, {kSaid, kSaid}},
    {"<actor> walks <distance>", Code::ACTORMOVE, {kSaid, kSaid}},
    {"<actor> turns <side>", Code::CHANGEHERO_DIR, {kSaid, kSaid}},
    {"<actor> acts <action>", Code::ACTORPLAYACTIONANME, {kSaid, kSaid, 0}},
    {"<actor> acts <action> until tapped", Code::ACTORPLAYACTIONANME, {kSaid, kSaid, 1}},
    {"<actor> stands", Code::SETHEROIDLE, {kSaid}},
    {"<actor> sings", Code::EVENT_NPC_PLAYSOUND, {kSaid}},
    {"<actor> vanishes", Code::EVENT_HIDEACTOR, {kSaid}},
    {"at ease", Code::HERO_ACTION_IDLE},

    {"wait <seconds>", Code::WAITTIME, {kSaid}},
    {"close-up on <actor>", Code::SHOW_SECOND_CINEMA, {kSaid, 1}},
    {"close-up ends", Code::SHOW_SECOND_CINEMA, {0, 0}},
    {"fade out", Code::SHOW_COLORBACK, {1}},
    {"fade in", Code::SHOW_COLORBACK, {0}},
    {"camera to <number>", Code::MAINCAMERMOVE, {kSaid}},
    {"door appears", Code::SHOW_DOOR, {1}},
    {"door disappears", Code::SHOW_DOOR, {0}},
    {"map acts", Code::SYSTEM_EVENT},
    {"map rises", Code::MAPMOVEACTION},
    {"reward <reward>", Code::EVENT_ADDREWARD, {kSaid}},
    {"a shot rings out", Code::EVENT_PLAYSOUND, {0}},
    {"end", Code::EVENT_END_CINEMA},
    {"win", Code::TOWIN},

    {"hint drag left", Code::SHOWHAND},
    {"hint drag right", Code::SHOWHAND2},
    {"the rabbit hops on", Code::RABBITMOVE_level_1_2},
    {"the guards eat the cake", Code::EATCAKE},
    {"the guards march off", Code::BANGJIAAILISI},
    {"the captive steps out", Code::ACTION_SHOW_AILISE},
    {"the captive gives her reward", Code::CHAPTER1END_REWARD_OPENDOOR},
    {"the farmyard gathers", Code::CHANGE_GAMEDATA},
    {"the farmyard leaves", Code::ACTORMOVE_2_1},
    {"the hunter takes the duckling", Code::EVENT_LIERENINSCENE},
    {"the granny takes the duckling", Code::EVENT_LAONAINAI_INSCENE},
    {"the swan comes", Code::SHOWBAITIANER},
    {"the companion greets her", Code::SHOW_XIAOBAI_2_8},
    {"the soldiers file out", Code::EVENT_NPC_23_1_MOVEACTION},
    {"the soldiers break the ice", Code::EVENT_NPC_23_2MOVEACTION},
    {"the soldiers chase on", Code::EVENT_NPC_23_2_WIN},
};

// Each word stands for its place in its list.
constexpr std::string_view kSides[] = {"right", "left"};
// The place is what ends up in the built bytes: "look-back" is 2. A word put in anywhere but at
// the end would renumber those behind it.
constexpr std::string_view kActions[] = {"idle", "look", "look-back", "sleep", "wake", "fall"};
constexpr std::string_view kFeelings[] = {"alarmed", "puzzled", "angry", "fond",  "worried",
                                          "sad",     "clever",  "merry", "sleepy"};

int inRange(const std::string& word, std::size_t count, std::string_view what) {
    const int number = wholeNumber(word);
    // The sign is tested first, because a negative number cast to an unsigned type would become
    // huge. The count itself is already out of range.
    if (number < 0 || static_cast<std::size_t>(number) >= count)
        throw engine::Error(fmt::format("{} {} is out of range", what, number));
    return number;
}

/// A row is given by its name or its number.
int placeIn(const auto& names, const std::string& word, std::string_view what) {
    // Names are tried before numbers, so a row that is called "7" is found by that name even if it
    // is not row 7.
    const auto found = std::find(std::begin(names), std::end(names), word);
    if (found != std::end(names)) return static_cast<int>(found - std::begin(names));
    // Only words made of digits and minus signs are read as numbers. "-1" is then out of range,
    // while "1.5" counts as an unknown name.
    if (word.find_first_not_of("-0123456789") == std::string::npos) return inRange(word, std::size(names), what);
    throw engine::Error(fmt::format("unknown {} \"{}\"", what, word));
}

int slotValue(std::string_view slot, const std::string& word, const Names& names) {
    if (slot == "<actor>") return placeIn(names.actors, word, "actor");
    if (slot == "<text>") return placeIn(names.texts, word, "text");
    if (slot == "<side>") return placeIn(kSides, word, "side");
    if (slot == "<action>") return placeIn(kActions, word, "action");
    if (slot == "<feeling>") return placeIn(kFeelings, word, "feeling");
    if (slot == "<reward>") return inRange(word, data::maxRewardCount, "reward");
    // Distances are stored in hundredths: "1.5" becomes 150.
    if (slot == "<distance>") return wholeNumber(word, 100);
    // Times are stored in half seconds: "2.5" becomes 5, and "0.3" is refused.
    if (slot == "<seconds>") return wholeNumber(word, 2);
    return wholeNumber(word);
}

// The word must not be empty; wordsOf() yields no empty ones.
bool isSlot(const std::string& word) { return word.front() == '<'; }

bool fits(const Words& pattern, const Words& words) {
    // Given both ends, std::equal also compares the lengths, so "<actor> says <text>" does not
    // match a line that goes on with "to the left".
    return std::equal(
        pattern.begin(), pattern.end(), words.begin(), words.end(),
        [](const std::string& wanted, const std::string& word) { return isSlot(wanted) || wanted == word; });
}

}  // namespace

Words wordsOf(std::string_view line) {
    // Without a '#' find() gives npos, and substr() then keeps the whole line. A '#' in the middle
    // of a word starts a comment too.
    std::istringstream stream{std::string(line.substr(0, line.find('#')))};
    Words words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

int wholeNumber(const std::string& word, int scale) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end) * scale;
    // The tolerance is needed because decimal fractions are inexact: 0.29 times 100 comes out just
    // below 29 and must still count as 29. The limit of 1e9 keeps the result within an int and
    // shuts out infinity; a NaN fails both comparisons.
    const bool whole = std::abs(value) < 1e9 && std::abs(value - std::round(value)) < 1e-6;
    // Characters left after the number, as in "3m", are refused. The message names the smallest
    // step, 0.5 for a scale of 2.
    if (*end != '\0' || !whole) throw engine::Error(fmt::format("\"{}\" is no multiple of {}", word, 1.0 / scale));
    return static_cast<int>(std::lround(value));
}

Event eventOf(const Words& words, const Names& names) {
    for (const Phrase& phrase : kPhrases) {
        const Words pattern = wordsOf(phrase.pattern);
        if (!fits(pattern, words)) continue;
        // Works on a copy of the phrase's arguments, so the table keeps its open places.
        Event event{phrase.code, phrase.arguments};
        auto open = event.arguments.begin();
        for (std::size_t index = 0; index < pattern.size(); ++index) {
            if (!isSlot(pattern[index])) continue;
            // Searches from behind the last filled argument. For "<actor> says <text> to the
            // <side>" the actor goes to place 0 and the text to 1; the search then passes the
            // fixed 1 and 0 and puts the side in place 4. As filled places are not visited again,
            // a value that happens to be -1, such as a walk of -0.01, is not overwritten.
            open = std::find(open, event.arguments.end(), kSaid);
            *open++ = slotValue(pattern[index], words[index], names);
        }
        return event;
    }
    // Reached only if no pattern fits. A line of the right form with an unknown actor fails
    // earlier, in slotValue(), with a message that names the word.
    throw engine::Error("this is no event");
}

}  // namespace tamsel::script
