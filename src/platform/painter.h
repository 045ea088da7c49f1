#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/canvas.h"
#include "platform/fonts.h"
#include "platform/images.h"
#include "platform/sdl.h"

namespace platform {

/// Paints draw lists with SDL's renderer, and keeps the textures they need.
class Painter {
public:
    Painter(SDL_Renderer& renderer, Images& images, Fonts& fonts);

    /// Paints the design screen into `area` of the output, and black around it.
    void paint(const engine::DrawList& list, const SDL_Rect& area);
    /// Drops the textures of pictures that are gone, and makes those that the list needs.
    void preload(const engine::DrawList& list);

private:
    /// One level of a picture, read and made ready for upload away from the renderer.
    struct Decoding {
        const engine::Quad* quad;
        std::size_t level;
        Images::Pixels pixels;
        std::string error;
    };

    /// A picture at twice its size, its own, a half and a quarter, each made when it is first shown so. SDL has no
    /// mipmaps, and fine lines shimmer without them.
    struct Pyramid {
        std::weak_ptr<const engine::Picture> picture;
        std::array<Texture, 4> levels;
        bool unreadable = false;
    };
    struct Glyph {
        Texture texture;
        engine::Rect rect;
    };

    void paint(const engine::Quad& quad);
    void paint(const engine::TextRun& run);
    void fill(SDL_Texture* texture, const std::array<engine::Vec2, 4>& corners,
              const std::array<engine::Color, 4>& colors);
    /// Null when the picture cannot be read.

    SDL_Texture* textureOf(const engine::Quad& quad);
    /// Only these touch no renderer and no log, so they may run on several threads at once.
    void decodeTogether(std::span<Decoding> decodings) const;
    void decodeOne(Decoding& decoding) const;
    SDL_Texture* store(Decoding& decoding);
    const Glyph& glyphOf(char32_t character, bool bold, int pixels);
    Texture upload(const SDL_Surface& pixels) const;

    SDL_Renderer& m_renderer;
    Images& m_images;
    Fonts& m_fonts;
    SDL_BlendMode m_blendMode;
    bool m_premultiplied;  ///< Keeps dark fringes off filtered edges. The software renderer cannot do it.
    float m_scale = 1.f;   ///< Output pixels to a design pixel.
    std::map<const engine::Picture*, Pyramid> m_pyramids;
    std::map<std::tuple<char32_t, bool, int>, Glyph> m_glyphs;
};

}  // namespace platform
