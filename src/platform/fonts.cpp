/*
 * Chooses a face for each character, measures it and draws it with SDL_ttf. The faces are opened
 * once and then switched between sizes, so each use asks its face for the size it needs. Advances
 * are cached per character and weight as a share of the font size.
 */
#include "platform/fonts.h"

#include <SDL_ttf.h>

#include <utility>

#include "platform/sdl.h"

namespace platform {
namespace {

// Indices into m_faces, which the constructor must fill in this order.
enum FaceIndex : std::size_t { regularFace, boldFace, chineseFace, chineseBoldFace };

/// Advances are measured once, at a size where rounding to pixels no longer shows.
constexpr int kMeasuringSize = 400;

}  // namespace

class Fonts::Face {
public:
    /// `embolden`: the face has one weight, and headings want a heavier one.
    explicit Face(const char* file, bool embolden = false) : m_font(TTF_OpenFont(file, m_size)) {
        if (!m_font) throw sdlError("cannot open a font");
        // Hinting would fit glyphs to the pixels of one size, and the advances measured at
        // kMeasuringSize would not scale to others.
        TTF_SetFontHinting(m_font.get(), TTF_HINTING_NONE);
        if (embolden) TTF_SetFontStyle(m_font.get(), TTF_STYLE_BOLD);
    }

    bool has(char32_t character) const { return TTF_GlyphIsProvided32(m_font.get(), character) != 0; }

    // The font is shared, so the returned pointer has this size only until the next call with
    // another.
    TTF_Font* at(int size) {
        if (std::exchange(m_size, size) != size) TTF_SetFontSize(m_font.get(), size);
        return m_font.get();
    }

private:
    // Must stay above m_font, whose initialiser reads it.
    int m_size = kMeasuringSize;
    Owned<TTF_Font, TTF_CloseFont> m_font;
};

Fonts::Fonts() {
    if (TTF_Init() != 0) throw sdlError("cannot start the font library");
    for (const char* file : {TAMSEL_FONT_REGULAR, TAMSEL_FONT_BOLD, TAMSEL_FONT_CHINESE}) m_faces.emplace_back(file);
    m_faces.emplace_back(TAMSEL_FONT_CHINESE, true);
}

Fonts::~Fonts() {
    // The fonts must be closed before the library is shut down.
    m_faces.clear();
    TTF_Quit();
}

// The Chinese face is also returned when it lacks the character, so hasGlyph asks the chosen face
// again.
Fonts::Face& Fonts::faceFor(char32_t character, bool bold) {
    Face& western = m_faces[bold ? boldFace : regularFace];
    return western.has(character) ? western : m_faces[bold ? chineseBoldFace : chineseFace];
}

bool Fonts::hasGlyph(char32_t character) { return faceFor(character, false).has(character); }

float Fonts::advance(char32_t character, engine::Font font) {
    const auto [known, isNew] = m_advances.try_emplace({character, font.bold});
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(faceFor(character, font.bold).at(kMeasuringSize), character, nullptr, nullptr, nullptr,
                           nullptr, &pixels);
        // 200 pixels at size 400 are stored as 0.5, which gives 15 at font size 30.
        known->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return known->second * font.size;
}

Fonts::Glyph Fonts::rasterise(char32_t character, bool bold, int pixels) {
    TTF_Font* font = faceFor(character, bold).at(pixels);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // The picture starts at the pen unless the glyph reaches further left, and at the ascent
    // unless it reaches higher. With left -2, top 50 and ascent 40 the corner is (-2, -50); with 3
    // and 30 it is (0, -40).
    return {asRgba(Surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}))),
            engine::Vec2(std::min(left, 0), -std::max(top, TTF_FontAscent(font)))};
}

}  // namespace platform
