/*
 * Turns action codes and prop kinds into clip names and template paths; unknown values get a
 * default, not an error.
 */
#include "shell/data.h"

#include "engine/enum_names.h"

namespace tamsel::data {

// The views point at string literals, so callers may keep them. Codes outside 1 to 5, such as 0,
// give "idle0".
std::string_view getCineNpcActionName(int actionid) {
    switch (actionid) {
        case 1: return action_cinemaLook;
        case 2: return action_cinemaLookback;
        case 3: return action_cinemaSleep;
        case 4: return action_cinemaSleepUp;
        case 5: return action_died;
        default: return action_idle0;
    }
}

std::string getPropKeyPath(propKeyType keytype) {
    if (keytype == propKeyType::waterObstacl) return "switch/waterObstaclSwitch";
    // Relies on prop1 to prop7 standing together in `propKeyType`.
    if (keytype >= propKeyType::prop1 && keytype <= propKeyType::prop7)
        return "switch/" + std::string(engine::enumName(keytype));
    return "escapeEnemy";
}

std::string getPinTuRigPath(std::string_view keytype) { return "pintuRig/" + std::string(keytype); }

}  // namespace tamsel::data
