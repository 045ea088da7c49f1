#pragma once

#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/renderer.h"

namespace engine {

/// Malformed bytes read as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

struct TextLine {
    std::u32string text;
    std::size_t first = 0;  ///< Of its first character, in the whole text.
    float width = 0.f;      ///< Pixels.
};

/// Breaks at spaces and between Chinese characters, but never before a closing mark or after an opening one.
/// A width of 0 breaks only at line feeds.
std::vector<TextLine> breakLines(std::u32string_view text, Font font, float width, FontMetrics& metrics);

/// Text in a box centred on the node. Text too long for the box is set smaller until it fits.
class Label final : public Renderer {
public:
    enum class Align { centre, left, right };
    enum class Anchor { middle, top, bottom };

    struct Layout {
        std::vector<TextLine> lines;
        Font font;
        bool fits = true;  ///< False when even the smallest allowed type overflows the box.
    };

    std::string text;
    Font font;
    Vec2 box{};  ///< Units. A side of 0 is unbounded, and the text is then aligned on the node itself.
    Align align = Align::centre;
    Anchor anchor = Anchor::middle;
    std::size_t shownCharacters = std::string::npos;

    const Layout& layout(FontMetrics& metrics) const;

    void fields(Fields& field) override;
    void draw(Canvas& canvas) const override;

private:
    mutable Layout m_layout;
    mutable std::string m_laidOutText;
    mutable Vec3 m_laidOutFor{-1.f};  ///< The box and the font size.
};

/// Types out the label on its node, anew whenever the label's text changes.
class TypewriterEffect final : public Component {
public:
    float charsPerSecond = 30.f;

    /// Starts again from the first character.
    void initData();
    /// The whole of a non-empty text has been typed.
    bool isFinish() const { return m_length > 0 && m_typed >= static_cast<float>(m_length); }

    void fields(Fields& field) override;
    void start() override { initData(); }
    void lateStep() override;

private:
    std::string m_text;
    std::size_t m_length = 0;
    float m_typed = 0.f;
};

}  // namespace engine
