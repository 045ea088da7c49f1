/*
 * Times the loading of a level and a tick of walking, with one search for the worst case shared by
 * both. measureSlowest takes a function that returns seconds for a place, runs it over the places
 * on a single Simulation, and then feeds the results for the chosen place to the library as manual
 * time. Both of those functions begin with a relaunch, because they inherit the simulation from
 * the place before.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>

#include "heroine/player.h"
#include "platform/fonts.h"
#include "platform/system.h"
#include "platform/window.h"
#include "replay/observer.h"
#include "replay/simulation.h"
#include "shipped_levels.h"

// Each benchmark first tries every shipped sub-scene, and then measures the one that took longest.

namespace tamsel {
namespace {

using Place = Simulation::Place;

template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class Measure>
void measureSlowest(benchmark::State& state, Measure measure) {
    Simulation simulation({platform::defaultAssetFolder(), std::nullopt});
    Place slowest;
    double longest = 0.0;
    for (const Place place : shippedPlaces()) {
        // The smaller of two runs counts, so a single hiccup of the machine cannot make a place
        // look slow.
        const double seconds = std::min(measure(simulation, place), measure(simulation, place));
        // The comparison is strict and starts from 0, so a place that measures 0, where she cannot
        // walk, is never chosen.
        if (seconds > longest) slowest = place;
        longest = std::max(longest, seconds);
    }
    // Relies on a default Place having a negative level. It is also reached when every place
    // measured 0.
    if (slowest.level < 0) return state.SkipWithError("there are no levels");
    state.SetLabel(fmt::format("level {} {}", slowest.level, slowest.subScene));
    for ([[maybe_unused]] auto pass : state) state.SetIterationTime(measure(simulation, slowest));
}

/// From the request to the first tick, with nothing cached, and every picture on screen decoded and uploaded.
double loadSeconds(Simulation& simulation, Place place) {
    simulation.relaunch();
    simulation.startServices();
    platform::Window& window = simulation.window();
    return secondsOf([&] {
        simulation.startLevel(place.level, place.subScene);
        window.preload(simulation.world().draw(simulation.fonts()));
    });
}

/// The mean of the ticks in which she walks, after any opening cut-scene. 0 when she cannot.
double walkingTickSeconds(Simulation& simulation, Place place) {
    simulation.relaunch();
    simulation.startLevel(place.level, place.subScene);
    simulation.wait(1.f);
    // Gives up after 200 tries, so a cut-scene that never frees her cannot hang the run. The test
    // inside the next loop then leaves the ticks at 0.
    for (int patience = 200; patience > 0 && !simulation.until(playerIsFree, 0.5f); --patience)
        if (cutsceneAwaitsTap()) simulation.tap({0.f, 4.6f});
    double seconds = 0.0;
    int ticks = 0;
    for (const float way : {1.f, -1.f}) {
        if (!playerIsFree()) break;
        simulation.tap(Vec2(player::m_instance->node().position()) + Vec2(way, 0.3f));
        // The limit of 600 spans both ways: if walking right uses it up, walking left adds
        // nothing. If she is stopped early on the right, the left supplies more ticks.
        for (; ticks < 600 && player::m_instance->m_state == PlayState::walk; ++ticks)
            seconds += secondsOf([&] { simulation.tick(); });
    }
    return ticks > 0 ? seconds / ticks : 0.0;
}

void level_load(benchmark::State& state) { measureSlowest(state, loadSeconds); }
// The count is fixed because each pass also does work outside the manual time, which the library
// would not see when choosing a count.
BENCHMARK(level_load)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void level_tick(benchmark::State& state) { measureSlowest(state, walkingTickSeconds); }
BENCHMARK(level_tick)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tamsel
