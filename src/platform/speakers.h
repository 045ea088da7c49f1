#pragma once

#include <memory>

#include "engine/sound.h"

namespace platform {

/// The machine's audio output. Null when there is none, and the game then plays in silence.
std::unique_ptr<engine::AudioDevice> openSpeakers();

}  // namespace platform
