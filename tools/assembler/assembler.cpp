/*
 * Turns the text of a cut-scene into its binary form. assemble() splits the source into lines and
 * hands them to an Assembler, which gathers events into a frame until a blank line closes it, then
 * appends the encoded frame to the records. The header goes in front at the end, when the number
 * of frames is known. Errors are thrown without a position and get their line number in
 * assemble().
 */
#include "assembler/assembler.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "assembler/phrases.h"
#include "cutscenes/script.h"
#include "engine/object.h"

namespace tamsel::script {
namespace {

/// Appends a big-endian number.
void put(std::string& bytes, std::int64_t value, int width) {
    // One byte takes 0 to 255 and two take 0 to 65535. Four bytes also take negatives, as two's
    // complement: -1 becomes FF FF FF FF.
    const bool fits = width == 4 || (value >= 0 && value < std::int64_t{1} << 8 * width);
    if (!fits) throw engine::Error(fmt::format("{} does not fit in {} bytes", value, width));
    while (width-- > 0) bytes.push_back(static_cast<char>(value >> 8 * width));
}

// A record is the frame's id, its number of events and then each event's code and arguments. The
// length in front does not count its own two bytes: a frame with one event without arguments has
// length 4 and takes 6 bytes.
std::string encode(const Frame& frame, std::int64_t id) {
    std::string record;
    put(record, id, 2);
    put(record, std::ssize(frame), 1);
    for (const Event& event : frame) {
        put(record, static_cast<int>(event.code), 1);
        const Arguments widths = widthsOf(event.code);
        // A width of 0 writes nothing, but put() then still insists that the argument is 0.
        for (std::size_t index = 0; index < widths.size(); ++index) put(record, event.arguments[index], widths[index]);
    }
    std::string length;
    put(length, std::ssize(record), 2);
    return length + record;
}

/// Takes a script line by line, and keeps to the rule that every frame has exactly one cue.
class Assembler {
public:
    Assembler(int cinemaId, const Names& names) : m_setting{.cinemaId = cinemaId}, m_names(names) {}

    void read(const Words& words) {
        // Settings are handled before any other check, so a level line opens no frame and may even
        // follow the ending.
        if (words.front() == "level" && words.size() == 3) return setLevel(words);
        if (m_ended) throw engine::Error("nothing may follow the ending");
        if (!m_frame.empty() && isTalk(m_frame.back().code)) throw engine::Error("a talk must be last in its frame");
        // Set before "await" is handled, so a frame may consist of an await alone and have no
        // events.
        m_frameOpen = true;
        if (words.front() == "await") return takeCue();

        const Event event = eventOf(words, m_names);
        if (bringsNextFrame(event)) takeCue();
        m_frame.push_back(event);
        m_ended = isEnding(event.code);
    }

    void endFrame() {
        // Several blank lines in a row, or blank lines at the top, make no empty frames.
        if (!m_frameOpen) return;
        if (!m_hasCue) throw engine::Error("no event of this frame advances; add one, or say what to \"await\"");
        m_records += encode(m_frame, m_frameCount++);
        m_frame.clear();
        m_frameOpen = m_hasCue = false;
    }

    std::string finish() {
        // The last frame needs no blank line after it.
        endFrame();
        if (!m_ended) throw engine::Error("the script has no ending");
        std::string header(3, '\0');  // No blocks, and the flag.
        put(header, m_frameCount, 2);
        return header + m_records;
    }

private:
    void setLevel(const Words& words) {
        m_setting.level = wholeNumber(words[1]);
        m_setting.subScene = wholeNumber(words[2]);
    }

    // Both ways to advance a frame, an explicit await and an event that is a cue by itself, meet
    // here, so the two together are refused as well.
    void takeCue() {
        if (m_hasCue) throw engine::Error("a second event of this frame advances; put a blank line before it");
        m_hasCue = true;
    }

    bool bringsNextFrame(const Event& event) const {
        const bool acts = event.code == Code::ACTORPLAYACTIONANME;
        // Only for this code is the first argument looked up as an actor here. An actor named
        // "duck" gives the tag "cinemaNpc_duck".
        const std::string tag =
            acts ? "cinemaNpc_" + m_names.actors.at(static_cast<std::size_t>(event.arguments[0])) : "";
        Setting setting = m_setting;
        setting.actorTag = tag;
        return isCue(event, setting);
    }

    Setting m_setting;
    // Held by reference: the names must outlive the assembler.
    const Names& m_names;
    Frame m_frame;
    std::string m_records;
    int m_frameCount = 0;
    bool m_frameOpen = false, m_hasCue = false, m_ended = false;
};

}  // namespace

std::vector<std::string> rowNames(std::string_view table) {
    constexpr bool kThrows = true, kAllowsComments = true;
    std::vector<std::string> names;
    for (const auto& row : nlohmann::json::parse(table, nullptr, kThrows, kAllowsComments))
        names.push_back(row.value("name", ""));
    return names;
}

std::string assemble(std::string_view source, int cinemaId, const Names& names) {
    Assembler assembler(cinemaId, names);
    std::istringstream lines{std::string(source)};
    int lineNumber = 0, blamedLine = 1;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++lineNumber;
            if (const Words words = wordsOf(line); !words.empty()) {
                blamedLine = lineNumber;
                assembler.read(words);
            } else if (line.find('#') == std::string::npos) {
                // A line that holds only a comment does not get here, so it can stand inside a
                // frame without splitting it.
                assembler.endFrame();
            }
        }
        return assembler.finish();
    } catch (const engine::Error& error) {
        throw engine::Error(fmt::format("{}: {}", blamedLine, error.what()));
    }
}

}  // namespace tamsel::script
