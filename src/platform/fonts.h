#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/canvas.h"

struct SDL_Surface;

namespace platform {

/// The game's type: a Latin and Cyrillic face in two weights, and a Chinese one for all else, made heavier for bold.
class Fonts final : public engine::FontMetrics {
public:
    struct Glyph {
        std::shared_ptr<SDL_Surface> pixels;  ///< White RGBA; null when there is nothing to draw.
        engine::Vec2 topLeft;                 ///< From the pen on the baseline, y down.
    };

    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts() override;

    float advance(char32_t character, engine::Font font) override;
    bool hasGlyph(char32_t character) override;
    Glyph rasterise(char32_t character, bool bold, int pixels);

private:
    class Face;
    Face& faceFor(char32_t character, bool bold);

    std::vector<Face> m_faces;
    std::map<std::pair<char32_t, bool>, float> m_advances;  ///< In font sizes.
};

}  // namespace platform
