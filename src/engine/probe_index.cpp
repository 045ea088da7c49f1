/*
 * Answers which nodes have a collider under a point, nearest first. Adding or moving a collider
 * only queues its entry; query first brings the queued entries up to date, then intersects the
 * point's column and row bits and tests each candidate in hit. The bits change only in place,
 * which keeps them equal to the columns and rows noted in the entry, and so remove can clear them
 * without knowing the old bounds.
 */
#include "engine/probe_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/scheduler.h"
#include "engine/world.h"

namespace engine {
namespace {

/// Edges are inclusive by this much, so that two floors side by side leave no crack.
constexpr float kTolerance = 1e-4f;
// With 64 bands the pattern repeats every 40.96 units.
constexpr float kBandWidth = 0.64f;

/// Never decreases as the coordinate rises, and is never negative.
unsigned bandNumber(float coordinate) {
    // Being a multiple of 64, the shift leaves coordinate 0 at bit 0, and it makes the cast round
    // down for negative coordinates too: -0.1 gives about 65535.84, so band 65535 and bit 63.
    constexpr float kReach = 65536.f;
    const float band = coordinate * (1.f / kBandWidth) + kReach;
    return band > 0.f ? static_cast<unsigned>(std::min(band, 2.f * kReach)) : 0U;
}

std::uint64_t bandsBetween(float low, float high) {
    const unsigned first = bandNumber(low), count = bandNumber(high) - first + 1;
    // Shifting by 64 is undefined, hence the separate case. Four bands from bit 62 wrap round to
    // bits 62, 63, 0 and 1.
    return count >= 64 ? ~0ULL : std::rotl((1ULL << count) - 1, static_cast<int>(first % 64));
}

template <class Action>
void forEachBit(std::uint64_t bits, Action action) {
    for (; bits != 0; bits &= bits - 1) action(static_cast<std::size_t>(std::countr_zero(bits)));
}

float length(Vec2 vector) { return std::hypot(vector.x, vector.y); }

bool nearer(const Node& a, const Node& b) { return a.z() != b.z() ? a.z() < b.z() : a.serial() < b.serial(); }

}  // namespace

void ProbeIndex::add(Collider& collider) {
    if (m_vacant.empty()) {
        m_vacant.push_back(m_entries.size());
        m_entries.emplace_back();
        m_groups.resize((m_entries.size() + kGroupSize - 1) / kGroupSize);
    }
    collider.m_entry = static_cast<int>(m_vacant.back());
    m_entries[m_vacant.back()].collider = &collider;
    m_vacant.pop_back();
    touch(collider);
}

void ProbeIndex::remove(Collider& collider) {
    if (collider.m_entry < 0) return;
    const auto index = static_cast<std::size_t>(std::exchange(collider.m_entry, -1));
    place(index, 0, 0);
    m_entries[index].collider = nullptr;
    m_vacant.push_back(index);
}

void ProbeIndex::touch(const Collider& collider) {
    if (collider.m_entry < 0) return;
    const auto index = static_cast<std::size_t>(collider.m_entry);
    // The flag keeps an index in the queue once, however often its collider moves before the next
    // query.
    if (!std::exchange(m_entries[index].stale, true)) m_stale.push_back(index);
}

void ProbeIndex::place(std::size_t index, Bands columns, Bands rows) {
    Entry& entry = m_entries[index];
    Group& group = m_groups[index / kGroupSize];
    const std::uint64_t bit = 1ULL << index % kGroupSize;
    // Only bits that differ are flipped: going from bands 1 and 2 to bands 2 and 3 touches 1 and
    // 3.
    forEachBit(std::exchange(entry.columns, columns) ^ columns, [&](std::size_t band) { group.columns[band] ^= bit; });
    forEachBit(std::exchange(entry.rows, rows) ^ rows, [&](std::size_t band) { group.rows[band] ^= bit; });
}

void ProbeIndex::update(std::size_t index) {
    Entry& entry = m_entries[index];
    entry.stale = false;
    // The collider was removed after its entry was queued.
    if (!entry.collider) return;
    const Collider& collider = *entry.collider;
    // Reading the transform also refreshes the node. This matters because markStale returns early
    // on a stale node and would not reach touch at the next move.
    const Affine& transform = collider.node().transform();
    const Rect local = collider.localBounds();
    if (transform.determinant() == 0.f || local.size().x <= 0.f || local.size().y <= 0.f) return place(index, 0, 0);

    const Rect exact = transform.bounds({local.min + collider.offset(), local.max + collider.offset()});
    entry.bounds = {exact.min - kTolerance, exact.max + kTolerance};
    entry.fillsBounds = transform.axisAligned() && &collider.type() == &kComponentType<BoxCollider>;
    place(index, bandsBetween(entry.bounds.min.x, entry.bounds.max.x),
          bandsBetween(entry.bounds.min.y, entry.bounds.max.y));
}

bool ProbeIndex::hit(const Entry& entry, Vec2 point) {
    // Bands wrap round, so a candidate may lie far away.
    if (!entry.bounds.contains(point)) return false;
    const Collider& collider = *entry.collider;
    if (!collider.enabled() || !Scheduler::present(collider)) return false;
    if (entry.fillsBounds) return true;
    const Affine& transform = collider.node().transform();
    // The tolerance in local units: an axis of length 2 halves it.
    const Vec2 slack = kTolerance / Vec2(length(transform.xAxis), length(transform.yAxis));
    return collider.covers(transform.undo(point) - collider.offset(), slack);
}

void ProbeIndex::insert(Hits& hits, Node& node) {
    if (hits.m_size == Hits::kCapacity) {
        // When full, the farthest node makes room, or the newcomer is dropped if it is not nearer.
        if (!nearer(node, *hits.m_nodes.back())) return;
        --hits.m_size;
    }
    std::size_t place = hits.m_size++;
    for (; place > 0 && nearer(node, *hits.m_nodes[place - 1]); --place) hits.m_nodes[place] = hits.m_nodes[place - 1];
    hits.m_nodes[place] = &node;
}

Hits ProbeIndex::query(Vec2 point) {
    for (const std::size_t index : m_stale) update(index);
    m_stale.clear();

    Hits hits;
    const std::size_t column = bandNumber(point.x) % kBands, row = bandNumber(point.y) % kBands;
    for (std::size_t group = 0; group < m_groups.size(); ++group)
        forEachBit(m_groups[group].columns[column] & m_groups[group].rows[row], [&](std::size_t member) {
            const Entry& entry = m_entries[group * kGroupSize + member];
            if (hit(entry, point)) insert(hits, entry.collider->node());
        });
    return hits;
}

Hits probeAll(Vec2 point) { return World::current().scene().probes().query(point); }

NodeRef probe(Vec2 point) {
    const Hits hits = probeAll(point);
    return hits.empty() ? nullptr : *hits.begin();
}

}  // namespace engine
