/*
 * Builds small labels on the interface layer for development: a tick counter and a blank button.
 * Both are placed by `makeOverlay`, which takes screen pixels and converts them to world units.
 * The counter's label is made in `start`, so `countFrame` must not run before it.
 */
#include "shell/debug_overlays.h"

#include <fmt/core.h>

#include <chrono>

#include "engine/input.h"
#include "engine/label.h"

namespace tamsel {
namespace {

constexpr float kOverlayZ = -300.f;
constexpr std::int64_t kMillisecondsPerSecond = 1000;

/// A label centred in a rectangle given in pixels from the top left corner.
Label& makeOverlay(Node& parent, Vec2 corner, Vec2 size) {
    // Moves the origin from the top left corner to the middle of the screen. A corner of (50, 32)
    // with size (64, 48) has its centre at pixel (82, 56), from which half the screen is taken.
    // Pixel y grows downwards, hence the minus sign below.
    const Vec2 centre = (corner + (size - engine::kScreenPixels) * 0.5f) / engine::kPixelsPerUnit;
    Node& overlay = engine::makeNode("overlay", parent);
    overlay.setLayer(engine::kInterfaceLayer);
    overlay.setPosition({centre.x, -centre.y, kOverlayZ});
    Label& label = overlay.add<Label>();
    label.font.size = 24.f;
    return label;
}

// The limits are exclusive: 50 is yellow and 40 is red.
Color colorOfRate(std::int64_t fps) {
    if (fps > 50) return {0.f, 1.f, 0.f};
    if (fps > 40) return {1.f, 1.f, 0.f};
    return {1.f, 0.f, 0.f};
}

}  // namespace

void DebugScreen::start() { m_label = makeOverlay(node(), {50.f, 32.f}, {64.f, 48.f}); }

void DebugScreen::step() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    countFrame(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void DebugScreen::countFrame(std::int64_t nowMilliseconds) {
    ++mFrameCount;
    if (mLastFrameTime == 0) mLastFrameTime = nowMilliseconds;
    if (const std::int64_t elapsed = nowMilliseconds - mLastFrameTime; elapsed >= kMillisecondsPerSecond) {
        // Divides by the real length of the window, which may overrun a second: 61 ticks in 1016
        // ms give 61000 / 1016 = 60, rounded down.
        mLastFps = mFrameCount * kMillisecondsPerSecond / elapsed;
        mFrameCount = 0;
        mLastFrameTime = nowMilliseconds;
    }
    m_label->text = fmt::format("fps: {}", mLastFps);
    m_label->color = colorOfRate(mLastFps);
}

void TestCase::start() {
    constexpr Vec2 kPixels{500.f, 100.f};
    Label& label = makeOverlay(node(), {150.f, 100.f}, kPixels);
    label.text = "Event";
    label.node().add<Button>().size = kPixels / engine::kPixelsPerUnit;
    Sprite& plate = label.node().add<Sprite>();
    plate.size = kPixels / engine::kPixelsPerUnit;
    plate.color = engine::kBlack.withAlpha(0.3f);
}

}  // namespace tamsel
