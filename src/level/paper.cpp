#include "level/paper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/canvas.h"
#include "engine/fields.h"
#include "level/controller.h"

namespace tamsel {
namespace {

using engine::Affine;
using engine::Canvas;
using engine::PictureRef;
using engine::Rect;

constexpr float kOverlap = 0.01f;  // Each sheet laps over its neighbours, so that rounding opens no crack.
constexpr Vec2 kShadowShift{0.05f, 0.03f};
constexpr float kShadowBlur = 0.2f;  // To either side of the outline.
constexpr Vec2 kLiftedShift{0.16f, 0.1f};
constexpr float kLiftedBlur = 0.3f;
constexpr float kEdgeHeight = 0.44f;
constexpr float kMotifCell = 1.28f;
constexpr float kMotifShare = 0.45f;  // Of the cells.

/// A well-mixed number in [0, 1) for each key.
float scatter(int key) {
    auto bits = static_cast<std::uint32_t>(key) * 0x9e3779b1U;
    bits = (bits ^ (bits >> 15U)) * 0x85ebca6bU;
    bits = (bits ^ (bits >> 13U)) * 0xc2b2ae35U;
    return static_cast<float>(bits >> 8U) / 16777216.f;
}

/// A print that just shows on the paper: lighter on a dark one, darker on a light one.
Color inkFor(Color paper) {
    const float shade = paper.r + paper.g + paper.b < 0.9f ? 1.2f : 0.9f;
    return {paper.r * shade, paper.g * shade, paper.b * shade, 1.f};
}

/// Repeats a picture along the floor, stretched a little so that a whole number of them fit.
void drawAlongFloor(Canvas& canvas, const PictureRef& picture, float width, const Affine& place, Color color) {
    const int count = std::max(1, static_cast<int>(std::lround(width / picture->rect.size().x)));
    const auto end = [&](int index) { return width * (static_cast<float>(index) / static_cast<float>(count) - 0.5f); };
    for (int index = 0; index < count; ++index)
        canvas.rect(picture, {{end(index), picture->rect.min.y}, {end(index + 1), picture->rect.max.y}}, place, color);
}

}  // namespace

void PaperPass::fields(Fields& field) {
    Renderer::fields(field);
    field("size", size);
    field("rise", rise);
}

void PaperShadow::fields(Fields& field) {
    PaperPass::fields(field);
    field("corner", corner);
    field("side", side);
}

void PaperShadow::draw(Canvas& canvas) const {
    // A strip in the finger's hold is lifted off the one behind it, so its shadow falls further and softer.
    const bool lifted = game::m_instance && game::m_instance->holdsStrip(node().layer());
    const float blur = lifted ? kLiftedBlur : kShadowBlur;
    const Rect paper = outline();
    const Vec2 centre = (paper.min + paper.max) * 0.5f + (lifted ? kLiftedShift : kShadowShift);
    const Vec2 inner = size * 0.5f - blur, outer = size * 0.5f + blur;
    const int layers = lifted ? 2 : 1;  // and deeper
    for (int layer = 0; layer < layers; ++layer) {
        for (const float across : {-1.f, 1.f}) {
            // The pictures fade upwards, and the corner to the right as well. The others are their mirror images.
            const Affine upright = shear() * Affine{{1.f, 0.f}, {0.f, across}, centre};
            const Affine sideways = shear() * Affine{{0.f, 1.f}, {across, 0.f}, centre};
            canvas.rect(side, {{-inner.x, inner.y}, {inner.x, outer.y}}, upright);
            canvas.rect(side, {{-inner.y, inner.x}, {inner.y, outer.x}}, sideways);
            canvas.rect(corner, {inner, outer}, upright);
            canvas.rect(corner, {inner, outer}, upright * Affine{{-1.f, 0.f}, {0.f, 1.f}, {}});
        }
    }
}

void PaperSheet::fields(Fields& field) {
    PaperPass::fields(field);
    field("motif", motif);
    field("edgeShadow", edgeShadow);
    field("paper", paper);
    field("seed", seed);
}

void PaperSheet::draw(Canvas& canvas) const {
    const Vec2 lap{kOverlap, 0.f};
    canvas.rect(nullptr, {outline().min - lap, outline().max + lap}, shear(), paper);
    drawMotifs(canvas);
    drawAlongFloor(canvas, edgeShadow, size.x + 2.f * kOverlap, shear(), engine::kWhite);
}

void PaperSheet::drawMotifs(Canvas& canvas) const {
    const auto cells = static_cast<int>((size.y - kEdgeHeight) / kMotifCell);
    for (int cell = 0; cell < cells; ++cell) {
        const int key = (seed * 64 + cell) * 4;
        if (scatter(key) > kMotifShare) continue;
        const Vec2 spot{(scatter(key + 1) - 0.5f) * (size.x - 0.7f),
                        -kEdgeHeight - kMotifCell * (static_cast<float>(cell) + 0.25f + 0.5f * scatter(key + 2))};
        const float tilt = (scatter(key + 3) - 0.5f) * 70.f;
        canvas.picture(motif, Affine::of(shear()(spot), {0.f, 0.f, tilt}, Vec2(1.f)), inkFor(paper));
    }
}

void PaperEdge::fields(Fields& field) {
    PaperPass::fields(field);
    field("scallops", scallops);
    field("cap", cap);
    field("stitches", stitches);
    field("paper", paper);
    field("trim", trim);
    field("seamFrom", seamFrom);
}

void PaperEdge::draw(Canvas& canvas) const {
    const float halfWidth = 0.5f * size.x;
    const float run = stitches->rect.size().y;
    for (float depth = seamFrom + kEdgeHeight; seamFrom >= 0.f && depth + run <= size.y; depth += run)
        canvas.picture(stitches, {{1.f, 0.f}, {0.f, 1.f}, shear()({halfWidth, -depth})}, inkFor(paper));
    drawAlongFloor(canvas, scallops, size.x, shear(), trim);
    for (const float end : {-halfWidth, halfWidth})
        canvas.picture(cap, shear() * Affine{{1.f, 0.f}, {0.f, 1.f}, {end, 0.f}}, trim);
}

}  // namespace tamsel
