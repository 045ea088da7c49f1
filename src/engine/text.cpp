/*
 * Converts text between UTF-8 and code points, and breaks it into lines that fit a width.
 * breakLines asks endOfLine for each end, which adds up advances and remembers the last place
 * where mayBreakBefore allows a break. Indices count code points, not bytes.
 */
#include <bit>

#include "engine/label.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr std::u32string_view kClosingMarks = U"，。、；：？！）》」』】”’…—～,.;:?!)»%";
constexpr std::u32string_view kOpeningMarks = U"（《「『【“‘(«";

bool among(char32_t character, std::u32string_view marks) { return marks.find(character) != std::u32string_view::npos; }
bool isWide(char32_t character) { return character >= 0x2e80; }

/// Whether a line may begin with the character at `index`.
bool mayBreakBefore(std::u32string_view text, std::size_t index) {
    const char32_t next = text[index];
    // Looks back past spaces, so an opening mark holds on to what follows even with spaces
    // between. The index must be at least 1.
    const std::size_t last = text.find_last_not_of(U' ', index - 1);
    if (next == U' ' || among(next, kClosingMarks) || last == std::u32string_view::npos ||
        among(text[last], kOpeningMarks))
        return false;
    const char32_t before = text[index - 1];
    return before == U' ' || before == U'-' || isWide(before) || isWide(next);
}

/// Where the line that begins at `first` ends. A word wider than the line stays whole.
std::size_t endOfLine(std::u32string_view text, std::size_t first, Font font, float width, FontMetrics& metrics) {
    std::size_t lastBreak = first;
    float x = 0.f;
    for (std::size_t index = first; index < text.size(); ++index) {
        if (text[index] == U'\n') return index;
        if (index > first && mayBreakBefore(text, index)) lastBreak = index;
        x += metrics.advance(text[index], font);
        // Spaces may hang over the edge. Without a break after `first` the loop goes on, since
        // returning `first` would leave breakLines on the same spot for good. A width of 0 sets no
        // limit.
        if (width > 0.f && x > width && text[index] != U' ' && lastBreak > first) return lastBreak;
    }
    return text.size();
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t index = 0; index < text.size();) {
        const auto lead = static_cast<unsigned char>(text[index++]);
        // The leading ones give the length of the sequence: 0 for ASCII, 1 for a stray
        // continuation byte. For C3 A9 it is 2, the lead leaves 3, and 3 << 6 | 0x29 is U+00E9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7fU >> length);
        int missing = length == 0 ? 0 : length - 1;
        for (; missing > 0 && index < text.size() && (text[index] & 0xc0) == 0x80; --missing)
            character = character << 6 | (static_cast<unsigned char>(text[index++]) & 0x3fU);
        // A sequence cut short becomes one replacement character, and decoding resumes at the byte
        // that did not fit.
        const bool sound = missing == 0 && length != 1 && length <= 4 && character <= 0x10ffff;
        characters.push_back(sound ? character : kReplacement);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int tail = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The cast keeps the low byte of the shifted mask: C0, E0 or F0 for a tail of 1, 2 or 3.
        // U+20AC becomes E2 82 AC.
        bytes.push_back(static_cast<char>(tail == 0 ? character : (0xff80U >> tail) | character >> 6 * tail));
        for (int part = tail - 1; part >= 0; --part)
            bytes.push_back(static_cast<char>(0x80U | (character >> 6 * part & 0x3fU)));
    }
    return bytes;
}

std::vector<TextLine> breakLines(std::u32string_view text, Font font, float width, FontMetrics& metrics) {
    std::vector<TextLine> lines;
    for (std::size_t first = 0; first < text.size();) {
        const std::size_t end = endOfLine(text, first, font, width, metrics);
        TextLine line{std::u32string(text.substr(first, end - first)), first};
        while (line.text.ends_with(U' ')) line.text.pop_back();
        for (const char32_t character : line.text) line.width += metrics.advance(character, font);
        lines.push_back(std::move(line));
        // Skips the newline itself, so "a\n" gives one line and "a\n\nb" gives three.
        first = end < text.size() && text[end] == U'\n' ? end + 1 : end;
    }
    return lines;
}

}  // namespace engine
