/*
 * Sets text in a box, draws the shown part of it and types it out over time. The layout is made on
 * demand and kept until the text, the box or the font size changes. Drawing cuts its lines at
 * shownCharacters, which the typewriter raises in each late step, so typing needs no new layout.
 */
#include "engine/label.h"

#include <algorithm>
#include <cmath>

#include "engine/fields.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// Shares of the font size.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.98f;  ///< Below the top of the line.
constexpr float kSmallestType = 0.55f;
constexpr float kShrinkStep = 0.94f;

float heightOf(const Label::Layout& layout) {
    return static_cast<float>(layout.lines.size()) * layout.font.size * kLineHeight;
}

bool fitsIn(const Label::Layout& layout, Vec2 pixels) {
    const auto tooWide = [&](const TextLine& line) { return line.width > pixels.x; };
    return (pixels.x <= 0.f || std::none_of(layout.lines.begin(), layout.lines.end(), tooWide)) &&
           (pixels.y <= 0.f || heightOf(layout) <= pixels.y);
}

}  // namespace

const Label::Layout& Label::layout(FontMetrics& metrics) const {
    if (text == m_laidOutText && Vec3(box, font.size) == m_laidOutFor) return m_layout;
    m_laidOutText = text;
    m_laidOutFor = {box, font.size};
    const std::u32string characters = decodeUtf8(text);
    const Vec2 pixels = box * kPixelsPerUnit;
    for (m_layout.font = font;;) {
        m_layout.lines = breakLines(characters, m_layout.font, pixels.x, metrics);
        m_layout.fits = fitsIn(m_layout, pixels);
        // Size 40 may shrink to 37, 34, 31, 29, 27, 25 and 23. The next, 21, is below 40 * 0.55 =
        // 22, so 23 stays even if the text overflows.
        const float smaller = std::floor(m_layout.font.size * kShrinkStep);
        if (m_layout.fits || smaller < std::max(font.size * kSmallestType, 1.f)) return m_layout;
        m_layout.font.size = smaller;
    }
}

void Label::fields(Fields& field) {
    Renderer::fields(field);
    field("text", text);
    field("size", font.size);
    field("bold", font.bold);
    field("box", box);
    field("align", align);
    field("anchor", anchor);
}

void Label::draw(Canvas& canvas) const {
    const Layout& set = layout(canvas.metrics());
    const Vec2 half = box * (0.5f * kPixelsPerUnit);
    const float height = heightOf(set);
    // y points up from the node. For a bottom anchor the top therefore lies one text height above
    // the box's lower edge.
    const float top = anchor == Anchor::top ? half.y : anchor == Anchor::bottom ? height - half.y : 0.5f * height;
    float baseline = top - kBaseline * set.font.size;
    for (const TextLine& line : set.lines) {
        // Without this test the subtraction below would wrap around for a line that starts beyond
        // the shown part.
        if (line.first >= shownCharacters) break;
        // Uses the width of the whole line, so that a half-typed line does not slide as it grows.
        const float left = align == Align::left    ? -half.x
                           : align == Align::right ? half.x - line.width
                                                   : -0.5f * line.width;
        canvas.text(encodeUtf8(std::u32string_view(line.text).substr(0, shownCharacters - line.first)), set.font,
                    Vec2(left, baseline) / kPixelsPerUnit);
        baseline -= kLineHeight * set.font.size;
    }
}

void TypewriterEffect::initData() {
    const Ref<Label> label = node().get<Label>();
    m_text = label->text;
    // Counted in decoded characters, as shownCharacters is, and not in bytes.
    m_length = decodeUtf8(m_text).size();
    m_typed = 0.f;
    label->shownCharacters = 0;
}

void TypewriterEffect::fields(Fields& field) { field("charsPerSecond", charsPerSecond); }

void TypewriterEffect::lateStep() {
    const Ref<Label> label = node().get<Label>();
    if (label->text != m_text) initData();
    // The fraction is carried over: 30 characters a second at 60 frames a second add 0.5 a step,
    // so one appears every second step. The clamp lets the count end exactly at the length.
    m_typed = std::clamp(m_typed + charsPerSecond * frameTime(), 0.f, static_cast<float>(m_length));
    label->shownCharacters = static_cast<std::size_t>(m_typed);
}

}  // namespace engine
