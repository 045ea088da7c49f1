/*
 * Recognises idle clips and draws the next: a roll below 90 gives action_idle0, 90 to 94
 * action_idle1, the rest action_idle2.
 */
#include "heroine/motion.h"

#include "engine/runtime.h"

namespace tamsel {

bool isIdleClip(std::string_view clip) {
    return clip == data::action_idle0 || clip == data::action_idle1 || clip == data::action_idle2 ||
           clip == data::action_idle3;
}

std::string_view pickIdleClip() {
    const int roll = engine::randomInt(1, 100);
    if (roll < 90) return data::action_idle0;
    return roll < 95 ? data::action_idle1 : data::action_idle2;
}

}  // namespace tamsel
