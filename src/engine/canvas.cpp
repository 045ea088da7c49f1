/*
 * Turns the scene into a list of quads and text runs in the platform's pixels, ordered back to
 * front. World::draw gathers the visible renderers, then calls begin before each one's draw, so
 * the transforms and tint held by the canvas belong to that renderer alone. Shapes pass through
 * emit, which maps, culls and tints them; text does this by itself, because its run keeps a
 * transform instead of four corners.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/camera.h"
#include "engine/renderer.h"
#include "engine/world.h"

namespace engine {
namespace {

/// From screen points, whose y is up, to the platform's pixels, whose y is down.
constexpr Affine kUpsideDown{{1.f, 0.f}, {0.f, -1.f}, {0.f, kScreenPixels.y}};
constexpr Rect kScreen{{}, kScreenPixels};
constexpr float kHeldButtonScale = 0.93f;

struct Drawable {
    const Renderer* renderer;
    float z;
    Affine transform;
};

std::vector<Drawable> drawablesBackToFront(const Node& root, const NodeRef& heldButton) {
    std::vector<Drawable> drawables;
    root.visit(false, [&](const Node& node) {
        for (const auto& component : node.components()) {
            const auto* renderer = dynamic_cast<const Renderer*>(component.get());
            if (renderer && renderer->started() && renderer->visible && renderer->color.a > 0.f)
                drawables.push_back({renderer, node.z(), node.transform()});
        }
    });
    if (heldButton) {
        const Vec2 centre = heldButton->position();
        // This scales about the button's centre, which stays put. With the centre at x = 10, a
        // point at 12 goes to 10 * 0.07 + 12 * 0.93 = 11.86.
        const Affine squeeze = Affine::of(centre * (1.f - kHeldButtonScale), {}, Vec2(kHeldButtonScale));
        heldButton->visit(false, [&](const Node& part) {
            for (Drawable& drawable : drawables)
                if (&drawable.renderer->node() == &part) drawable.transform = squeeze * drawable.transform;
        });
    }
    // Larger z lies farther back. The stable sort keeps the visiting order among nodes of equal z,
    // so their overlap does not depend on the sort.
    std::stable_sort(drawables.begin(), drawables.end(),
                     [](const Drawable& a, const Drawable& b) { return a.z > b.z; });
    return drawables;
}

}  // namespace

DrawList World::draw(FontMetrics& metrics) {
    DrawList list;
    if (const Ref<Camera> camera = cameraFor(0)) list.background = camera->background;
    const Affine worldView = viewOf(0), interfaceView = viewOf(kInterfaceLayer);
    Canvas canvas(list, metrics);
    for (const Drawable& drawable : drawablesBackToFront(m_scene.root(), m_gestures.heldButton())) {
        const Node& node = drawable.renderer->node();
        canvas.begin(node.layer() == kInterfaceLayer ? interfaceView : worldView, drawable.transform,
                     drawable.renderer->color);
        m_scene.scheduler().guarded(node, [&] { drawable.renderer->draw(canvas); });
    }
    return list;
}

void Canvas::begin(const Affine& view, const Affine& node, Color tint) {
    // m_view stops at the world because worldLine takes world points; m_toScreen adds the node's
    // transform for the other shapes.
    m_view = kUpsideDown * view;
    m_toScreen = m_view * node;
    m_tint = tint;
}

void Canvas::picture(const PictureRef& picture, const Affine& place, Color color) {
    if (picture) rect(picture, picture->rect, place, color);
}

void Canvas::rect(const PictureRef& picture, const Rect& rect, const Affine& place, Color color) {
    const Affine toScreen = m_toScreen * place;
    if (toScreen.determinant() == 0.f || color.a <= 0.f) return;
    emit({picture,
          {Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y), rect.min},
          {color, color, color, color}},
         toScreen);
}

void Canvas::quad(const PictureRef& picture, const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors) {
    emit({picture, corners, colors}, m_toScreen);
}

void Canvas::worldLine(Vec2 from, Vec2 to, float width, Color fromColor, Color toColor) {
    // A line without length has no direction, and normalizing it would divide by zero.
    if (from == to) return;
    const Vec2 along = glm::normalize(to - from);
    // From (0, 0) to (3, 0) with width 2, side is (0, 1) and the corners are (0, 1), (3, 1), (3,
    // -1) and (0, -1).
    const Vec2 side = Vec2(-along.y, along.x) * (0.5f * width);
    emit({nullptr, {from + side, to + side, to - side, from - side}, {fromColor, toColor, toColor, fromColor}}, m_view);
}

void Canvas::text(std::string text, Font font, Vec2 baselineStart) {
    const Affine place = m_toScreen * Affine::of(baselineStart, {}, Vec2(1.f, -1.f) / kPixelsPerUnit);
    // This allows one font size for each byte, so multi-byte characters only widen it. Five bytes
    // at size 32 span 0 to 160 across and -32 to 32 down.
    const Rect generousBounds{{0.f, -font.size}, {font.size * static_cast<float>(text.size()), font.size}};
    if (text.empty() || place.determinant() == 0.f || !place.bounds(generousBounds).overlaps(kScreen)) return;
    m_list.items.emplace_back(TextRun{std::move(text), font, place, m_tint});
}

void Canvas::emit(Quad quad, const Affine& toScreen) {
    for (Vec2& corner : quad.corners) corner = toScreen(corner);
    Rect bounds{quad.corners[0], quad.corners[0]};
    for (const Vec2 corner : quad.corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    if (!bounds.overlaps(kScreen)) return;
    for (Color& color : quad.colors) color = color * m_tint;
    m_list.items.emplace_back(std::move(quad));
}

}  // namespace engine
