/*
 * Finds the interface node under a screen point and lays out grids. A point is mapped back through
 * the layer's view and the node's transform into the area's own space, where the rectangle is
 * upright. A grid remembers how many children it placed, and its late step places them again when
 * that number differs.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/fields.h"
#include "engine/world.h"

namespace engine {

bool HitArea::contains(Vec2 screenPoint) const {
    const Affine toScreen = viewOf(node().layer()) * node().transform();
    // A node scaled to 0 has no inverse and is not hit. The determinant is tested first because
    // undo divides by it.
    return toScreen.determinant() != 0.f && Rect::around(offset, size).contains(toScreen.undo(screenPoint));
}

void HitArea::fields(Fields& field) {
    field("size", size);
    field("offset", offset);
}

void Button::fields(Fields& field) {
    HitArea::fields(field);
    field("message", message);
}

NodeRef hitInterface(Vec2 screenPoint) {
    Node* nearest = nullptr;
    for (const Component* area : World::current().scene().scheduler().all(Scheduler::Role::hitArea)) {
        const bool blocks = Scheduler::present(*area) && (area->enabled() || dynamic_cast<const Button*>(area));
        // Of two at one depth the later is drawn on top, so it wins.
        if (blocks && (!nearest || area->node().z() <= nearest->z()) &&
            static_cast<const HitArea*>(area)->contains(screenPoint))
            nearest = &area->node();
    }
    return nearest;
}

bool backKeyPressed() { return World::current().gestures().backPressed(); }

std::vector<NodeRef> Grid::cells() const {
    std::vector<NodeRef> cells = node().children();
    std::erase_if(cells, [](const NodeRef& child) { return !child->activeSelf(); });
    return cells;
}

void Grid::reposition() {
    const std::vector<NodeRef> children = cells();
    // Noted before the early return, or an emptied grid would ask for a new layout in every late
    // step.
    m_laidOut = children.size();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const int perRow = columns > 0 ? std::min(columns, count) : count;
    const Vec2 pitch{cell.x, -cell.y};
    // Five children in 3 columns fill 2 rows. With a cell of (2, 1) the first stands at (-2, 0.5),
    // and a short last row still starts at the left.
    const Vec2 first = centred ? -0.5f * pitch * Vec2(perRow - 1, (count - 1) / perRow) : Vec2{};
    int index = 0;
    for (const NodeRef& child : children) {
        child->setLocalPosition({first + pitch * Vec2(index % perRow, index / perRow), child->localPosition().z});
        ++index;
    }
}

void Grid::fields(Fields& field) {
    field("cell", cell);
    field("columns", columns);
    field("centred", centred);
}

void Grid::lateStep() {
    if (cells().size() != m_laidOut) reposition();
}

}  // namespace engine
