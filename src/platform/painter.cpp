/*
 * Draws a list of quads and texts with SDL's renderer. Each frame first sets the scale, then loads
 * the pictures that are missing, and then draws the items in their order. Pictures are decoded on
 * several threads but uploaded on the calling one. Each is kept as a pyramid: level 0 at twice its
 * size, level 1 at its own, and each further level at half the one before. Where the renderer
 * allows it, colours are multiplied by their alpha in the pixels, the vertices and the blend mode
 * alike; these three must agree.
 */
#include "platform/painter.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <glm/geometric.hpp>
#include <span>
#include <thread>

#include "engine/label.h"
#include "engine/log.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;

constexpr float kSoftMagnification = 1.2f;  ///< Beyond it a picture looks blurred.
constexpr std::size_t kMostGlyphs = 2000;
// Pictures decoded at once, before they are uploaded: more of them would hold much more memory than they gain time.
constexpr std::size_t kDecodedTogether = 2;

// Rows are stepped by the pitch, which may be larger than four bytes per pixel.
Uint8* rowOf(const SDL_Surface& pixels, int y) {
    return static_cast<Uint8*>(pixels.pixels) + std::ptrdiff_t{y} * pixels.pitch;
}

// Expects RGBA bytes and must run once per surface, or the colours darken twice. Adding 127 rounds
// to the nearest: 200 at alpha 128 becomes 100. Opaque pixels are left as they are.
void premultiply(SDL_Surface& pixels) {
    for (int y = 0; y < pixels.h; ++y)
        for (Uint8 *pixel = rowOf(pixels, y), *end = pixel + std::ptrdiff_t{4} * pixels.w; pixel < end; pixel += 4)
            for (int channel = 0; channel < 3 && pixel[3] != 255; ++channel)
                pixel[channel] = static_cast<Uint8>((pixel[channel] * pixel[3] + 127) / 255);
}

// Averages blocks of two by two pixels. Odd sizes round up and the last row or column is paired
// with itself: a width of 5 gives 3, and the third column comes from pixel 4 alone.
Surface halved(const SDL_Surface& pixels) {
    Surface half(SDL_CreateRGBSurfaceWithFormat(0, (pixels.w + 1) / 2, (pixels.h + 1) / 2, 32, SDL_PIXELFORMAT_RGBA32));
    if (!half) throw sdlError("cannot make a picture");
    for (int y = 0; y < half->h; ++y) {
        const Uint8 *upper = rowOf(pixels, 2 * y), *lower = rowOf(pixels, std::min(2 * y + 1, pixels.h - 1));
        Uint8* out = rowOf(*half, y);
        for (int x = 0; x < half->w; ++x)
            for (int left = 8 * x, right = 4 * std::min(2 * x + 1, pixels.w - 1); left < 8 * x + 4; ++left, ++right)
                *out++ = static_cast<Uint8>((upper[left] + upper[right] + lower[left] + lower[right] + 2) / 4);
    }
    return half;
}

Uint8 byte(float share) { return static_cast<Uint8>(std::lround(std::clamp(share, 0.f, 1.f) * 255.f)); }

// Goes round from the minimum corner in the same order as the texture corners in fill.
std::array<Vec2, 4> cornersOf(const engine::Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

/// The level of a pyramid that suits the size at which the quad is shown.
std::size_t levelFor(const engine::Quad& quad, float scale, std::size_t levels) {
    const Vec2 shown{glm::distance(quad.corners[0], quad.corners[1]), glm::distance(quad.corners[0], quad.corners[3])};
    // A factor of 1 shows one pixel of the picture's own size per screen pixel. The larger of the
    // two directions decides, so that neither is blurred.
    const Vec2 factors = shown * scale / (quad.picture->rect.size() * engine::kPixelsPerUnit);
    float magnification = std::max(factors.x, factors.y);
    if (magnification > kSoftMagnification) return 0;
    std::size_t level = 1;
    // Stops at the smallest level that still has enough pixels. A magnification of 0.2 doubles to
    // 0.4 and 0.8, which leads to level 3 if there is one. A quad shrunk to nothing gets the last
    // level.
    for (; magnification <= 0.5f && level + 1 < levels; ++level) magnification *= 2.f;
    return level;
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, Images& images, Fonts& fonts)
    : m_renderer(renderer),
      m_images(images),
      m_fonts(fonts),
      m_blendMode(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                             SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                             SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      m_premultiplied(SDL_SetRenderDrawBlendMode(&renderer, m_blendMode) == 0) {
    // A renderer that refuses the custom mode gets plain alpha blending, and the colours then stay
    // unmultiplied everywhere.
    if (!m_premultiplied) m_blendMode = SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(&renderer, m_blendMode);
}

void Painter::preload(const engine::DrawList& list) {
    // The pyramids are keyed by address, so those of dead pictures must go before a new picture
    // can get the same one.
    std::erase_if(m_pyramids, [](const auto& entry) { return entry.second.picture.expired(); });
    std::vector<Decoding> missing;
    for (const auto& item : list.items) {
        const auto* quad = std::get_if<engine::Quad>(&item);
        if (!quad || !quad->picture) continue;
        const Pyramid& pyramid = m_pyramids[quad->picture.get()];
        const std::size_t level = levelFor(*quad, m_scale, pyramid.levels.size());
        // A list often shows one picture many times, and it should be decoded once per level.
        const auto alreadyThere = [&](const Decoding& other) {
            return other.quad->picture == quad->picture && other.level == level;
        };
        // An unreadable picture is not tried again while its pyramid is kept.
        if (!pyramid.levels[level] && !pyramid.unreadable && std::ranges::none_of(missing, alreadyThere))
            missing.push_back({quad, level, {}, {}});
    }
    // A few at a time, so that a scene's pictures do not all wait in memory for their upload at once.
    for (std::size_t first = 0, end = 0; first < missing.size(); first = end) {
        // Five missing pictures are handled as two, two and one.
        end = std::min(first + kDecodedTogether, missing.size());
        const std::span batch(missing.begin() + static_cast<std::ptrdiff_t>(first),
                              missing.begin() + static_cast<std::ptrdiff_t>(end));
        decodeTogether(batch);
        for (Decoding& decoding : batch) store(decoding);
        // Without this the surfaces would stay in the list until the last batch is done.
        for (Decoding& decoding : batch) decoding.pixels.reset();
    }
}

void Painter::decodeTogether(std::span<Decoding> decodings) const {
    // A new scene brings dozens of pictures at once, and decoding them is most of its wait.
    const std::size_t workers =
        std::min<std::size_t>(decodings.size(), std::max(1U, std::thread::hardware_concurrency()));
    // Each worker draws the next index from this counter, so no two of them touch the same
    // decoding.
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t index = next++; index < decodings.size(); index = next++) decodeOne(decodings[index]);
    };
    // Declared last, so its threads are joined before the counter and the function they refer to
    // are gone.
    std::vector<std::jthread> others;
    // Counts from 1 because the calling thread works too; a single picture starts no thread.
    for (std::size_t worker = 1; worker < workers; ++worker) others.emplace_back(work);
    work();
}

void Painter::decodeOne(Decoding& decoding) const {
    const engine::Picture& picture = *decoding.quad->picture;
    decoding.pixels = m_images.decode(picture, decoding.level == 0 ? Images::Detail::twice : Images::Detail::own);
    if (!decoding.pixels) {
        // SDL keeps its error per thread, so it must be read here and not in store.
        decoding.error = SDL_GetError();
        return;
    }
    // Comes before the halving, so that transparent pixels do not tint the averages at the edges.
    if (m_premultiplied) premultiply(*decoding.pixels);
    try {
        // Levels 0 and 1 are used as decoded; level 3 is halved twice.
        for (std::size_t halving = 1; halving < decoding.level; ++halving) decoding.pixels = halved(*decoding.pixels);
    } catch (const std::exception& error) {  // No thread but the first may throw.
        decoding.pixels.reset();
        decoding.error = error.what();
    }
}

// Needs the thread of the renderer. A failure is logged and marks the whole pyramid, though levels
// loaded earlier can still be drawn.
SDL_Texture* Painter::store(Decoding& decoding) {
    Pyramid& pyramid = m_pyramids[decoding.quad->picture.get()];
    pyramid.picture = decoding.quad->picture;
    pyramid.unreadable = !decoding.pixels;
    if (!decoding.pixels) {
        engine::logError(fmt::format("cannot read the picture {}: {}", decoding.quad->picture->path, decoding.error));
        return nullptr;
    }
    Texture& texture = pyramid.levels[decoding.level];
    texture = upload(*decoding.pixels);
    return texture.get();
}

void Painter::paint(const engine::DrawList& list, const SDL_Rect& area) {
    // Must come before preload, which chooses the levels by this scale. An area half as wide as
    // the design gives 0.5.
    m_scale = static_cast<float>(area.w) / engine::kScreenPixels.x;
    preload(list);
    // Emptied between frames only, because drawing a text holds references into the cache.
    if (m_glyphs.size() > kMostGlyphs) m_glyphs.clear();

    SDL_SetRenderDrawColor(&m_renderer, 0, 0, 0, 255);
    // Clearing ignores the viewport, so the bars around the area turn black; the background then
    // fills the area alone.
    SDL_RenderClear(&m_renderer);
    SDL_RenderSetViewport(&m_renderer, &area);
    SDL_SetRenderDrawColor(&m_renderer, byte(list.background.r), byte(list.background.g), byte(list.background.b), 255);
    SDL_RenderFillRect(&m_renderer, nullptr);
    for (const auto& item : list.items) std::visit([this](const auto& each) { paint(each); }, item);
    SDL_RenderSetViewport(&m_renderer, nullptr);
}

void Painter::paint(const engine::Quad& quad) {
    // A quad without a picture is a plain coloured shape, while one with an unreadable picture is
    // not drawn.
    if (!quad.picture) return fill(nullptr, quad.corners, quad.colors);
    if (SDL_Texture* texture = textureOf(quad)) fill(texture, quad.corners, quad.colors);
}

void Painter::paint(const engine::TextRun& run) {
    // Glyphs are drawn larger than they are shown, so that they may lie between pixels and stay crisp. The few
    // sizes keep a label that grows from filling the cache.
    const float zoom = glm::length(run.place.yAxis) > 1.4f ? 3.f : 1.6f;
    const int pixels = std::clamp(static_cast<int>(std::lround(run.font.size * m_scale * zoom)), 8, 512);
    // Taken from the clamped size, so the text keeps its size on screen. Font size 30 at scale 1
    // and zoom 1.6 is drawn with 48 pixels, each 0.625 design units wide.
    const float toDesign = run.font.size / static_cast<float>(pixels);
    Vec2 pen{};
    for (const char32_t character : engine::decodeUtf8(run.text)) {
        const Glyph& glyph = glyphOf(character, run.font.bold, pixels);
        std::array<Vec2, 4> corners = cornersOf(glyph.rect);
        for (Vec2& corner : corners) corner = run.place(pen + corner * toDesign);
        // A glyph with nothing to draw is skipped, but the pen still moves on.
        if (glyph.texture) fill(glyph.texture.get(), corners, {run.color, run.color, run.color, run.color});
        pen.x += m_fonts.advance(character, run.font);
    }
}

void Painter::fill(SDL_Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors) {
    constexpr std::array<SDL_FPoint, 4> kTextureCorners{{{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}}};
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const Color color = colors[index];
        // An alpha above 1 must not brighten the colour. Full red at alpha 0.5 is sent as 128, 0,
        // 0, 128.
        const float weight = m_premultiplied ? std::min(color.a, 1.f) : 1.f;
        vertices[index] = {{corners[index].x * m_scale, corners[index].y * m_scale},
                           {byte(color.r * weight), byte(color.g * weight), byte(color.b * weight), byte(color.a)},
                           kTextureCorners[index]};
    }
    SDL_RenderGeometry(&m_renderer, texture, vertices.data(), vertices.size(), kTriangles.data(), kTriangles.size());
}

// During paint, preload has already filled the level or marked the picture; otherwise it is
// decoded here, and the drawing waits for it.
SDL_Texture* Painter::textureOf(const engine::Quad& quad) {
    const Pyramid& pyramid = m_pyramids[quad.picture.get()];
    const std::size_t level = levelFor(quad, m_scale, pyramid.levels.size());
    if (pyramid.levels[level] || pyramid.unreadable) return pyramid.levels[level].get();
    Decoding decoding{&quad, level, {}, {}};
    decodeOne(decoding);
    return store(decoding);
}

// An empty glyph is cached as well, without a texture, so it is not rasterised again each frame.
const Painter::Glyph& Painter::glyphOf(char32_t character, bool bold, int pixels) {
    const auto [entry, isNew] = m_glyphs.try_emplace({character, bold, pixels});
    if (!isNew) return entry->second;
    if (const Fonts::Glyph drawn = m_fonts.rasterise(character, bold, pixels); drawn.pixels) {
        if (m_premultiplied) premultiply(*drawn.pixels);
        entry->second = {upload(*drawn.pixels),
                         {drawn.topLeft, drawn.topLeft + Vec2(drawn.pixels->w, drawn.pixels->h)}};
    }
    return entry->second;
}

// Expects RGBA bytes. The texture holds its own copy, so the surface may be freed afterwards.
Texture Painter::upload(const SDL_Surface& pixels) const {
    Texture texture(
        SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h));
    if (!texture) throw sdlError("cannot make a texture");
    SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels, pixels.pitch);
    SDL_SetTextureBlendMode(texture.get(), m_blendMode);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace platform
