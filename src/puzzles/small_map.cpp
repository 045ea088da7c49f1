/*
 * Builds the framed small map and keeps its objects inside it. loadEscape2Mode() reads the grid
 * from the placed map, publishes its size in Utils and lays four bands around it; smallDragMap
 * reads that size on each step to wrap its node.
 */
#include "puzzles/small_map.h"

#include "engine/fields.h"
#include "puzzles/overlay.h"
#include "puzzles/pieces.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

constexpr float rect_width = 0.32f;
constexpr float kBandCells = 2.f;  ///< The frame's thickness.

float wrapped(float position, int cells) {
    // 25 cells span 8 units, so the edges lie at -4 and 4, and an object at -4.1 comes back in at
    // 3.9.
    const float span = static_cast<float>(cells) * rect_width;
    if (position <= -span * 0.5f) return position + span;
    return position >= span * 0.5f ? position - span : position;
}

void addBand(Node& map, Vec2 offset, Vec2 cells) {
    placePiece("mapzhedang", map, offset, -0.5f).setLocalScale({cells, 1.f});
}

}  // namespace

void smallGame::loadEscape2Mode() {
    Node& map = placePiece("smallgame0", *m_layerData);
    map.setName("gamedata");
    const smallGameMapPhy& cells = *map.get<smallGameMapPhy>();
    m_grid = {cells.m_coutX, cells.m_coutY, rect_width};
    Utils::m_instance->m_smallMapW = m_grid.w;
    Utils::m_instance->m_smallMapH = m_grid.h;
    if (m_grid.size() <= 0) return;

    const Vec2 size(m_grid.w, m_grid.h);
    // Centre line of a band: for 25 cells (25 + 2) * 0.32 / 2 = 4.32, which puts the band's inner
    // side at 4, right on the map's edge.
    const Vec2 edge = (size + kBandCells) * rect_width * 0.5f;
    for (const float side : {-1.f, 1.f}) {
        // The upright bands are longer by one thickness at either end and so cover the corners;
        // the level ones span just the map.
        addBand(map, {side * edge.x, 0.f}, {kBandCells, size.y + 2.f * kBandCells});
        addBand(map, {0.f, -side * edge.y}, {size.x, kBandCells});
    }
}

void smallGameMapPhy::fields(Fields& field) {
    field("m_coutX", m_coutX);
    field("m_coutY", m_coutY);
    field("m_sortRectCount", m_sortRectCount);
}

void smallGameMapPhy::start() { Utils::m_instance->m_smallGameSortCount = m_sortRectCount; }

void smallDragMap::step() {
    const Utils& map = *Utils::m_instance;
    node().setXY({wrapped(node().x(), map.m_smallMapW), wrapped(node().y(), map.m_smallMapH)});
}

}  // namespace tamsel
