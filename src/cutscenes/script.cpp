/*
 * Turns a script's bytes into frames of events with a Reader that cuts pieces off its front. parse
 * cuts out each frame by its stored length, readFrame works on that piece alone, and readEvent
 * takes the arguments by the widths from widthsOf. A piece remembers its offset in the whole
 * input, so errors point there.
 */
#include "cutscenes/script.h"

#include <fmt/core.h>

#include "engine/object.h"

namespace tamsel::script {
namespace {

/// A stretch of a script's bytes that is used up from the front.
class Reader {
public:
    explicit Reader(std::string_view bytes, std::size_t offset = 0) : m_bytes(bytes), m_offset(offset) {}

    Reader take(int count) {
        const auto size = static_cast<std::size_t>(count);
        if (size > m_bytes.size()) fail(fmt::format("{} bytes are needed and {} are left", size, m_bytes.size()));
        const Reader taken(m_bytes.substr(0, size), m_offset);
        m_bytes.remove_prefix(size);
        m_offset += size;
        return taken;
    }

    int number(int width) {
        std::uint32_t value = 0;
        // The byte FF alone gives 255, while FF FF FF FE gives -2. A width of 0 takes nothing and
        // gives 0, which fills the unused arguments.
        for (const char byte : take(width).m_bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
        return static_cast<std::int32_t>(value);
    }

    [[noreturn]] void fail(std::string_view reason) const {
        throw engine::Error(fmt::format("at offset {}: {}", m_offset, reason));
    }

private:
    std::string_view m_bytes;
    std::size_t m_offset;
};

Event readEvent(Reader& record) {
    Event event{static_cast<Code>(record.number(1))};
    const Arguments widths = widthsOf(event.code);
    for (std::size_t index = 0; index < widths.size(); ++index) event.arguments[index] = record.number(widths[index]);
    return event;
}

Frame readFrame(Reader record) {
    record.take(2);
    Frame frame;
    for (int left = record.number(1); left > 0; --left) {
        frame.push_back(readEvent(record));
        // Whatever follows the ending in this frame is dropped. The next frame still starts in the
        // right place, as parse has already moved past this one's full length.
        if (frame.back().code == Code::EVENT_END_CINEMA) break;
    }
    return frame;
}

}  // namespace

Script parse(std::string_view bytes) {
    Reader file(bytes);
    file.take(4 * file.number(2) + 1);
    const int frameCount = file.number(2);
    if (frameCount == 0) file.fail("there is no frame");

    Script script;
    for (int index = 0; index < frameCount; ++index) script.frames.push_back(readFrame(file.take(file.number(2))));
    return script;
}

}  // namespace tamsel::script
