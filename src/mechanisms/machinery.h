#pragma once

#include "shell/audio.h"
#include "shell/current_level.h"

// What the platforms, the lifts and their switches share.

namespace tamsel {

inline constexpr float kGearSpeed = 80.f;  ///< Degrees a second.

inline bool liftsRunOnWater() { return onLevel(11); }

/// The clank with which a platform sets off.
inline void playMachineSound() {
    constexpr int kClank = 7;
    audionlogic::m_instance->PlaySound(kClank);
}

/// Moves `value` by `step`, but not past the bound that it heads for. Returns whether it has reached that bound.
constexpr bool moveBetween(float& value, float step, float lower, float upper) {
    value += step;
    const bool arrived = step > 0.f ? value >= upper : step < 0.f && value <= lower;
    if (arrived) value = step > 0.f ? upper : lower;
    return arrived;
}

}  // namespace tamsel
