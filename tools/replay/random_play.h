#pragma once

namespace tamsel {

class Simulation;

/// Taps and drags at random, as the simulation's seed dictates, until the time is up or an error is logged.
/// Throws when the game stops answering.
void playAtRandom(Simulation& simulation, float seconds);

}  // namespace tamsel
