#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include "platform/fonts.h"
#include "platform/system.h"
#include "platform/window.h"
#include "replay/simulation.h"
#include "shipped_levels.h"

// These measure the whole process, so run each alone.

namespace tamsel {
namespace {

constexpr double kMegabyte = 1e6;

void present(Simulation& simulation) { simulation.window().present(simulation.world().draw(simulation.fonts())); }

/// From nothing to the splash screen, with the fonts and the graphics driver loaded on the way.
void first_picture(benchmark::State& state) {
    for ([[maybe_unused]] auto pass : state) {
        Simulation simulation({platform::defaultAssetFolder(), std::nullopt});
        simulation.startApp();
        present(simulation);
    }
}
BENCHMARK(first_picture)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Goes round the sub-scenes, drawing each, and compares the heap at the same point of two rounds.
void memory(benchmark::State& state) {
    constexpr std::size_t kChanges = 200;
    Simulation simulation({platform::defaultAssetFolder(), std::nullopt});
    const std::vector<Simulation::Place> places = shippedPlaces();
    const auto heapAfter = [&](std::size_t changes) {
        for (std::size_t change = 0; change < changes || change % places.size() != 0; ++change) {
            const Simulation::Place place = places[change % places.size()];
            simulation.startLevel(place.level, place.subScene);
            simulation.wait(1.f);
            present(simulation);
        }
        const struct mallinfo2 heap = ::mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    for ([[maybe_unused]] auto pass : state) {
        const double before = heapAfter(2 * places.size());
        state.counters["growth_MB"] = (heapAfter(kChanges) - before) / kMegabyte;
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) * 1024.0 / kMegabyte;
}
BENCHMARK(memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tamsel
