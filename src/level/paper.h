#pragma once

#include "engine/renderer.h"
#include "shell/vocabulary.h"

// A tile is drawn in three passes at three depths, so that the tiles of a strip merge into one sheet of paper.

namespace tamsel {

/// One pass over a tile's paper, which hangs below the middle of its floor.
class PaperPass : public Renderer {
public:
    Vec2 size{1.28f};
    float rise = 0.f;  ///< How much higher the floor's right end is than its left.

    void fields(Fields& field) override;

protected:
    engine::Rect outline() const { return {{-0.5f * size.x, -size.y}, {0.5f * size.x, 0.f}}; }
    /// Tilts the floor and leaves the sides upright.
    engine::Affine shear() const { return {{1.f, rise / size.x}, {0.f, 1.f}, {}}; }
};

/// The soft shadow on whatever lies behind. Those of neighbouring tiles add up to that of the whole strip.
class PaperShadow final : public PaperPass {
public:
    engine::PictureRef corner, side;

    void fields(Fields& field) override;
    void draw(engine::Canvas& canvas) const override;
};

/// The paper itself, with its printed motifs and the shadow of its edge.
class PaperSheet final : public PaperPass {
public:
    engine::PictureRef motif, edgeShadow;
    Color paper;
    int seed = 0;  ///< Scatters the motifs.

    void fields(Fields& field) override;
    void draw(engine::Canvas& canvas) const override;

private:
    void drawMotifs(engine::Canvas& canvas) const;
};

/// The light scalloped edge of a floor, and the stitches that join the tile to the next.
class PaperEdge final : public PaperPass {
public:
    engine::PictureRef scallops, cap, stitches;
    Color paper, trim;
    float seamFrom = -1.f;  ///< How far below the floor the next tile joins this one; negative when none does.

    void fields(Fields& field) override;
    void draw(engine::Canvas& canvas) const override;
};

}  // namespace tamsel
