#pragma once

#include "shell/vocabulary.h"

namespace tamsel {

/// The grid of the small map that one board shows in a frame. That board is only looked at.
class smallGameMapPhy final : public Component {
public:
    int m_coutX = 25, m_coutY = 15;  ///< Cells across and down.
    int m_sortRectCount = 3;         ///< The map's snap step, in cells.

    void fields(Fields& field) override;
    void start() override;
};

/// An object of the small map that comes back in at the opposite edge.
class smallDragMap final : public Component {
public:
    void step() override;
};

}  // namespace tamsel
