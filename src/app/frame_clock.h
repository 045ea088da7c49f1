#pragma once

namespace tamsel {

/// Turns the display's uneven frames into the game's 60 ticks a second.
class FrameClock {
public:
    /// How many ticks are due after `seconds` more of real time. After a stall that is a few, and the rest are dropped.
    int ticksAfter(double seconds);

private:
    double m_owed = 0.5;  ///< Ticks. Starting halfway keeps a 60 Hz display's jitter from giving none and then two.
};

}  // namespace tamsel
