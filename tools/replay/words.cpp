/*
 * Cuts a line into words up front, each marked as quoted or not, then hands them out through one
 * cursor. The typed readers all go through word() and check afterwards, while take() moves on only
 * when the keyword matches.
 */
#include "replay/words.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/object.h"

namespace tamsel {
namespace {

// The "\r" lets scripts with Windows line ends work, as getline removes just the "\n".
constexpr std::string_view kBlanks = " \t\r";
// Also keeps the cast in integer() well within an int.
constexpr float kLargestNumber = 100'000.f;

std::optional<float> asNumber(const std::string& text) {
    float number = 0.f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "12px" fails. The negated comparison turns away NaN,
    // which from_chars accepts and which compares false with everything.
    if (error != std::errc{} || end != text.data() + text.size() || !(std::abs(number) <= kLargestNumber))
        return std::nullopt;
    return number;
}

}  // namespace

Words::Words(std::string_view line) {
    // A "#" counts only where a word would begin: "a#b" is one word.
    for (std::size_t first = line.find_first_not_of(kBlanks); first < line.size() && line[first] != '#';) {
        const bool quoted = line[first] == '"';
        // An unquoted last word has no end (npos), and substr then stops at the end of the line.
        const std::size_t end = quoted ? line.find('"', ++first) : line.find_first_of(kBlanks, first);
        if (quoted && end == std::string_view::npos) throw engine::Error("the quote is not closed");
        m_words.push_back({std::string(line.substr(first, end - first)), quoted});
        first = line.find_first_not_of(kBlanks, quoted ? end + 1 : end);
    }
}

bool Words::nextIsNumber() const { return !done() && !nextIsQuoted() && asNumber(m_words[m_next].text); }

bool Words::take(std::string_view keyword) {
    // A quoted word is never a keyword, so a node named "tip" can still be reached by its name.
    if (done() || nextIsQuoted() || m_words[m_next].text != keyword) return false;
    ++m_next;
    return true;
}

std::string Words::word(std::string_view what) {
    if (done()) throw engine::Error(fmt::format("expected {}", what));
    return m_words[m_next++].text;
}

float Words::number() {
    const std::string text = word("a number");
    if (const std::optional<float> number = asNumber(text)) return *number;
    throw engine::Error(fmt::format("expected a finite number, not \"{}\"", text));
}

int Words::integer() {
    const float value = number();
    if (value != std::floor(value)) throw engine::Error(fmt::format("expected a whole number, not {}", value));
    return static_cast<int>(value);
}

float Words::seconds() {
    const float value = number();
    if (value < 0.f) throw engine::Error("a time cannot be negative");
    return value;
}

engine::Vec2 Words::point() {
    const float x = number();
    return {x, number()};
}

void Words::finish() const {
    if (!done()) throw engine::Error(fmt::format("unexpected \"{}\"", m_words[m_next].text));
}

}  // namespace tamsel
