/*
 * Real time accumulates as a debt of ticks; whole ticks are paid out and the fraction waits for
 * the next frame.
 */
#include "app/frame_clock.h"

#include "engine/runtime.h"

namespace tamsel {

int FrameClock::ticksAfter(double seconds) {
    constexpr int kMostTicksInAFrame = 5;
    m_owed += seconds * engine::kTicksPerSecond;
    // A debt of 9.2 becomes 5.5, which pays 5 ticks and keeps 0.5.
    if (m_owed >= kMostTicksInAFrame + 1) m_owed = kMostTicksInAFrame + 0.5;
    const int ticks = static_cast<int>(m_owed);
    m_owed -= ticks;
    return ticks;
}

}  // namespace tamsel
