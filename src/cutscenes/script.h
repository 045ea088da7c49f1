#pragma once

#include <string_view>
#include <vector>

#include "cutscenes/events.h"

namespace tamsel::script {

/// Events that start together.
using Frame = std::vector<Event>;

struct Script {
    std::vector<Frame> frames;
};

/// Reads the stored form, in which every number is big-endian:
///
///     u16 n, n blocks of 4 bytes and a flag (all skipped), u16 frame count, and for each frame
///     u16 length of the rest, u16 id (skipped), u8 event count, and for each event u8 code and its arguments.
///
/// Throws an engine::Error that names the offset when the bytes are malformed.
Script parse(std::string_view bytes);

}  // namespace tamsel::script
