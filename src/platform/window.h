#pragma once

#include <memory>
#include <string>

#include "engine/canvas.h"

namespace engine {
class Gestures;
}

namespace platform {

class Fonts;
class Images;

/// The largest rectangle of the design screen's shape that fits, centred, into an output of that size.
engine::Rect letterbox(engine::Vec2 outputSize);

/// Where the game is drawn and touched.
class Window {
public:
    /// An `offscreen` window needs no display.
    enum class Mode { windowed, fullscreen, offscreen };

    Window(Mode mode, Images& images, Fonts& fonts);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Hands the mouse, the touches and the back key to `gestures`. False once the player has closed the window.
    bool pollEvents(engine::Gestures& gestures);

    /// Makes the textures of a frame's pictures without painting it.
    void preload(const engine::DrawList& list);

    /// Paints and shows a frame. With vsync this waits for the display.
    void present(const engine::DrawList& list);

    /// Paints a frame into a PNG file. Throws when it cannot be written.
    void saveShot(const engine::DrawList& list, const std::string& file);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace platform
