#include "shell/current_level.h"

#include "shell/utils.h"

namespace tamsel {

int currentLevel() { return Utils::m_instance->m_cruPlayLevel; }

int currentSubScene() { return Utils::m_instance->m_mapId; }

}  // namespace tamsel
