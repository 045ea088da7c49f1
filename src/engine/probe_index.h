#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/collider.h"

namespace engine {

/// Finds the colliders at a point. The world is cut into columns and rows that wrap round, each with one bit for every
/// collider that reaches into it: the candidates for a point are its column's bits AND its row's. Moving a collider
/// only marks it; the next query brings it up to date.
class ProbeIndex {
public:
    void add(Collider& collider);
    void remove(Collider& collider);
    void touch(const Collider& collider);

    Hits query(Vec2 point);

private:
    static constexpr std::size_t kBands = 64;
    static constexpr std::size_t kGroupSize = 64;

    /// One bit for each column or row.
    using Bands = std::uint64_t;

    struct Entry {
        Rect bounds;
        Collider* collider = nullptr;
        Bands columns = 0, rows = 0;
        bool fillsBounds = false;
        bool stale = false;
    };

    /// The bits of 64 entries, by column and by row.
    struct Group {
        std::array<std::uint64_t, kBands> columns{}, rows{};
    };

    void update(std::size_t index);
    void place(std::size_t index, Bands columns, Bands rows);
    static bool hit(const Entry& entry, Vec2 point);
    static void insert(Hits& hits, Node& node);

    std::vector<Entry> m_entries;
    std::vector<Group> m_groups;
    std::vector<std::size_t> m_stale, m_vacant;
};

}  // namespace engine
