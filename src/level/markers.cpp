/*
 * Logs a node's height, plain and with half a screen added.
 */
#include "level/markers.h"

#include <fmt/core.h>

#include "engine/log.h"

namespace tamsel {

void logPos::step() { engine::logInfo(fmt::format("{}  {}", node().y(), node().y() + 0.5f * engine::kScreenUnits.y)); }

}  // namespace tamsel
