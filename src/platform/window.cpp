/*
 * Opens the window and its renderer, fits the design screen into them, and carries frames out and
 * input in. Painting and pointer input both go through letterbox, one with the output's pixels and
 * the other with the window's points, so a touch lands on what is drawn under it. Parts owns the
 * SDL objects, and the public methods work through it. An offscreen window takes the same painting
 * path but is never presented.
 */
#include "platform/window.h"

#include <algorithm>
#include <glm/common.hpp>
#include <optional>
#include <utility>

#include "engine/files.h"
#include "engine/gestures.h"
#include "platform/painter.h"

namespace platform {
namespace {

using engine::Vec2;

constexpr float kShareOfDesktop = 0.8f;

// Keeps SDL's video subsystem open for as long as the window's parts live. The driver is chosen
// during initialisation, so its hint has to be set before that call.
struct VideoSystem {
    explicit VideoSystem(bool offscreen) {
        // Override priority is needed to beat an SDL_VIDEODRIVER variable in the environment,
        // which wins over a hint of normal priority.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlError("cannot open the display");
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Vec2 firstWindowSize(Window::Mode mode) {
    if (mode == Window::Mode::offscreen) return engine::kScreenPixels;
    // Without a window manager nobody resizes a window made full screen, so it starts at the display's size.
    SDL_DisplayMode display{};
    if (mode == Window::Mode::fullscreen && SDL_GetDesktopDisplayMode(0, &display) == 0)
        return Vec2(display.w, display.h);
    SDL_Rect desktop{};
    // The usable bounds leave out panels and docks. If they are unknown, the window gets two
    // thirds of the design size.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return engine::kScreenPixels / 1.5f;
    // Going through letterbox gives the window the design's own shape, so it opens without black
    // bars.
    return letterbox(Vec2(desktop.w, desktop.h) * kShareOfDesktop).size();
}

SDL_Window* openWindow(Window::Mode mode) {
    // Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
    if (mode != Window::Mode::offscreen && !SDL_getenv("SDL_VIDEODRIVER") &&
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
        throw engine::Error("there is no display to open a window on");
    const glm::ivec2 size(firstWindowSize(mode));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Window::Mode::fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int position = mode == Window::Mode::fullscreen ? 0 : SDL_WINDOWPOS_CENTERED;
    SDL_Window* window = SDL_CreateWindow("Tamsel", position, position, size.x, size.y, flags);
    if (!window) throw sdlError("cannot open a window");
    SDL_SetWindowMinimumSize(window, 320, 180);
    return window;
}

SDL_Renderer* openRenderer(SDL_Window* window, Window::Mode mode) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, mode == Window::Mode::offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) throw sdlError("cannot draw in the window");
    return renderer;
}

}  // namespace

// The smaller of the two scales makes both sides fit. If the design were 1600 by 900, an output of
// 800 by 600 would give scales of 0.5 and 0.67, hence a size of 800 by 450 with its corner at (0,
// 75). Rounding the size and flooring the corner keep the edges on whole pixels.
engine::Rect letterbox(Vec2 outputSize) {
    const Vec2 scales = outputSize / engine::kScreenPixels;
    const Vec2 size = glm::round(engine::kScreenPixels * std::min(scales.x, scales.y));
    const Vec2 corner = glm::floor((outputSize - size) / 2.f);
    return {corner, corner + size};
}

struct Window::Parts {
    Parts(Mode mode, Images& images, Fonts& fonts)
        : offscreen(mode == Mode::offscreen),
          video(offscreen),
          window(openWindow(mode)),
          renderer(openRenderer(window.get(), mode)),
          painter(*renderer, images, fonts) {}

    /// In pixels, of which a display of high density has several to each of the window's points.
    SDL_Rect paint(const engine::DrawList& list) {
        glm::ivec2 output{};
        SDL_GetRendererOutputSize(renderer.get(), &output.x, &output.y);
        const engine::Rect box = letterbox(output);
        const glm::ivec2 corner(box.min), size(box.size());
        const SDL_Rect area{corner.x, corner.y, size.x, size.y};
        painter.paint(list, area);
        return area;
    }

    Vec2 toScreenPoint(int x, int y) const {
        glm::ivec2 size{};
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        // A window may report a size of zero, and the box's size is a divisor in the next line.
        const engine::Rect box = letterbox(glm::max(size, 2));
        const Vec2 share = (Vec2(x, y) - box.min) / box.size();
        // SDL counts y downwards from the top and the design screen upwards from the bottom, so a
        // point a quarter of the way down becomes three quarters of the height.
        return Vec2(share.x, 1.f - share.y) * engine::kScreenPixels;
    }

    /// SDL reports the first finger on a touch screen as the left mouse button.
    void handle(const SDL_Event& event, engine::Gestures& gestures) {
        const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
        if (isButton && event.button.button != SDL_BUTTON_LEFT) return;
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            if (fingerDown) gestures.abandon();  // The release was lost; the jump here must not count as a drag.
            const Vec2 point = toScreenPoint(event.button.x, event.button.y);
            // A press on the black bars starts no touch, and the motion and release that follow it
            // are ignored too. A drag that began inside goes on being reported when it leaves the
            // picture.
            fingerDown = engine::Rect{{}, engine::kScreenPixels}.contains(point);
            if (fingerDown) gestures.touch(point);
        } else if (event.type == SDL_MOUSEMOTION && fingerDown) {
            gestures.touch(toScreenPoint(event.motion.x, event.motion.y));
        } else if (event.type == SDL_MOUSEBUTTONUP && std::exchange(fingerDown, false)) {
            gestures.lift();
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The release may never arrive once the focus is gone, so the touch is abandoned here
            // instead of lifted.
            if (std::exchange(fingerDown, false)) gestures.abandon();
        } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_ESCAPE) {
            gestures.pressBack();
        }
    }

    // The order of these members matters. Each is built from those above it, and they are
    // destroyed in reverse: the painter's textures before the renderer, the renderer before its
    // window, and the video subsystem last.
    bool offscreen;
    VideoSystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Painter painter;
    bool fingerDown = false;
};

Window::Window(Mode mode, Images& images, Fonts& fonts) : m_parts(std::make_unique<Parts>(mode, images, fonts)) {}

Window::~Window() = default;

bool Window::pollEvents(engine::Gestures& gestures) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Returns at once, so events queued behind the quit are not handled in this call.
        if (event.type == SDL_QUIT) return false;
        m_parts->handle(event, gestures);
    }
    return true;
}

void Window::preload(const engine::DrawList& list) { m_parts->painter.preload(list); }

void Window::present(const engine::DrawList& list) {
    m_parts->paint(list);
    if (!m_parts->offscreen) return SDL_RenderPresent(m_parts->renderer.get());
    // Nothing waits for an offscreen frame, so the driver would queue it with all its textures. Reading finishes it.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(m_parts->renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Window::saveShot(const engine::DrawList& list, const std::string& file) {
    const SDL_Rect area = m_parts->paint(list);
    // Only the letterboxed area is read back, so the picture has no black bars and its size
    // follows the output's. Rows of a surface may be padded, which is why its pitch is passed
    // along below.
    const Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24));
    if (!pixels ||
        SDL_RenderReadPixels(m_parts->renderer.get(), &area, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch) != 0)
        throw sdlError("cannot read the screen");
    const std::optional<std::string> png = Images::toPng(*pixels);
    if (!png || !engine::writeFileAtomically(file, *png)) throw engine::Error("cannot write " + file);
}

}  // namespace platform
