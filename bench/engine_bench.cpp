/*
 * Times the engine on three synthetic scenes: whole ticks with moving nodes and point queries,
 * point queries alone among still boxes, and the cloning of a large tree. Each benchmark creates a
 * World before anything else, since the free functions that make and probe nodes take no world as
 * an argument. Scene building stays outside the timed loops. Replacing the global operator new
 * affects the whole program and feeds the one counter that point_query reads.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "engine/collider.h"
#include "engine/world.h"

namespace {

// A plain integer without atomics, so the count is exact only while a single thread allocates.
std::size_t allocations = 0;

}  // namespace

// Counted, so that `point_query` can report that it makes none.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so both forms of delete must hand it
// back to free.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace engine {
namespace {

/// 4,000 by 2,000 design pixels.
constexpr Vec2 kField{40.f, 20.f};

class Drifter final : public Component {
public:
    void step() override {
        if (std::abs(node().x()) > kField.x / 2.f) m_speed = -m_speed;
        node().setX(node().x() + m_speed * frameTime());
    }

private:
    float m_speed = 1.f;
};

// Gives x from -20 to 20 and y from -10 to 10. Braces evaluate left to right, so x takes the first
// random number and y the second with any compiler.
Vec2 anywhere() { return Vec2{randomReal(-0.5f, 0.5f), randomReal(-0.5f, 0.5f)} * kField; }

Node& nodeAnywhere() {
    Node& node = makeNode("thing");
    node.setPosition({anywhere(), randomReal(0.f, 8.f)});
    return node;
}

void scatterBoxes(int moving) {
    for (int box = 0; box < 400; ++box) {
        Node& node = nodeAnywhere();
        node.add<BoxCollider>().setSize({randomReal(0.32f, 1.6f), randomReal(0.32f, 1.6f)});
        // Only the first boxes drift: with 30, boxes 0 to 29 move and the other 370 stay still.
        if (box < moving) node.add<Drifter>();
    }
}

/// Enough of them that the processor cannot learn the answers.
std::vector<Vec2> scatterPoints() {
    std::vector<Vec2> points(1 << 16);
    for (Vec2& point : points) point = anywhere();
    return points;
}

void crowded_tick(benchmark::State& state) {
    World world("", "", 1, {});
    for (int count = 0; count < 2000; ++count) nodeAnywhere().add<Drifter>();
    scatterBoxes(30);
    const std::vector<Vec2> points = scatterPoints();
    std::size_t next = 0;
    for ([[maybe_unused]] auto pass : state) {
        world.tick();
        for (int query = 0; query < 200; ++query)
            benchmark::DoNotOptimize(probeAll(points[next++ % points.size()]).size());
    }
}
BENCHMARK(crowded_tick)->Unit(benchmark::kMicrosecond);

void point_query(benchmark::State& state) {
    World world("", "", 1, {});
    scatterBoxes(0);
    const std::vector<Vec2> points = scatterPoints();
    std::size_t next = 0;
    // Read after the scene and the points exist, so their allocations are left out. The reported
    // figure is the total for the loop, not a mean per query.
    const std::size_t before = allocations;
    for ([[maybe_unused]] auto pass : state) benchmark::DoNotOptimize(probeAll(points[next++ % points.size()]).size());
    const std::size_t made = allocations - before;
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(point_query)->Unit(benchmark::kMicrosecond);

void clone_1000(benchmark::State& state) {
    World world("", "", 1, {});
    std::vector<NodeRef> nodes;
    for (std::size_t index = 0; index < 1000; ++index) {
        // Builds a tree with up to four children per node: nodes 1 to 4 hang from 0, nodes 5 to 8
        // from 1, and node 999 from (999 - 1) / 4 = 249. A parent is always made before its
        // children.
        nodes.emplace_back(makeNode("part", index == 0 ? nullptr : nodes[(index - 1) / 4]));
        nodes.back()->add<Drifter>();
    }
    for ([[maybe_unused]] auto pass : state) {
        Node& copy = nodes.front()->clone();
        // Removal and the tick after it are not timed. Without the removal, every pass would leave
        // another copy of the tree in the world.
        state.PauseTiming();
        copy.destroy();
        world.tick();
        state.ResumeTiming();
    }
}
BENCHMARK(clone_1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
