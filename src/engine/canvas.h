#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets.h"
#include "engine/geometry.h"

namespace engine {

// What the engine hands the platform. All points are design pixels, from the top left corner, y down.

/// Corners run top left, top right, bottom right, bottom left. Without a picture it is filled.
struct Quad {
    PictureRef picture;
    std::array<Vec2, 4> corners;
    std::array<Color, 4> colors;
};

struct Font {
    float size = 32.f;  ///< Design pixels.
    bool bold = false;
};

/// One line of text. `place` maps pixels from the left end of its baseline, y down, to the screen.
struct TextRun {
    std::string text;
    Font font;
    Affine place;
    Color color;
};

struct DrawList {
    Color background = kBlack;
    std::vector<std::variant<Quad, TextRun>> items;  ///< Back to front.
};

/// Measures text. The platform implements it.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float advance(char32_t character, Font font) = 0;
    virtual bool hasGlyph(char32_t character) = 0;
};

/// What a renderer draws on. It takes points in the node's own space, in units, and culls to the view.
class Canvas {
public:
    Canvas(DrawList& list, FontMetrics& metrics) : m_list(list), m_metrics(metrics) {}

    /// Sets up for the next renderer.
    void begin(const Affine& view, const Affine& node, Color tint);

    /// Draws a picture with its pivot at the origin of `place`.
    void picture(const PictureRef& picture, const Affine& place = {}, Color color = kWhite);
    /// Stretches a picture over `rect`, or fills it when there is none.
    void rect(const PictureRef& picture, const Rect& rect, const Affine& place = {}, Color color = kWhite);
    void quad(const PictureRef& picture, const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors);
    /// A straight stroke between two world points.
    void worldLine(Vec2 from, Vec2 to, float width, Color fromColor, Color toColor);
    void text(std::string text, Font font, Vec2 baselineStart);

    FontMetrics& metrics() const { return m_metrics; }

private:
    void emit(Quad quad, const Affine& toScreen);

    DrawList& m_list;
    FontMetrics& m_metrics;
    Affine m_view, m_toScreen;
    Color m_tint;
};

}  // namespace engine
