/*
 * Checks that game ticks keep pace with any display rate, that the picture is fitted and captured
 * properly, and that bad image bytes give no frames.
 */
#include <gtest/gtest.h>

#include "app/frame_clock.h"
#include "engine/files.h"
#include "platform/images.h"
#include "platform/window.h"
#include "support/stage.h"

namespace tamsel {
namespace {

TEST(FrameClock, TheGameRunsAtTheSameSpeedOnEveryDisplay) {
    for (const int hertz : {30, 60, 75, 144}) {
        FrameClock clock;
        int ticks = 0;
        for (int frame = 0; frame < 60 * hertz; ++frame) ticks += clock.ticksAfter(1.0 / hertz);
        EXPECT_EQ(ticks, 3600) << hertz;
    }
}

TEST(FrameClock, JitterKeepsOneTickAFrameAndAStallIsMostlyDropped) {
    FrameClock clock;
    // Frames of about 13.7 and 19.7 ms must both give one tick, though the first is shorter than a
    // tick. Ten seconds would be 600 ticks; 5 are run and the rest is not made up later.
    for (int frame = 0; frame < 100; ++frame)
        ASSERT_EQ(clock.ticksAfter(1.0 / 60 + (frame % 2 == 0 ? -0.003 : 0.003)), 1);
    EXPECT_EQ(clock.ticksAfter(10.0), 5);
    EXPECT_EQ(clock.ticksAfter(1.0 / 60), 1);
}

TEST(Window, LetterboxesIntoAnyShape) {
    // At 16:9 a width of 1280 needs 720 of the 1024 rows, which leaves 152 above and below.
    EXPECT_EQ(platform::letterbox({1280.f, 1024.f}).min, Vec2(0.f, 152.f));
    EXPECT_EQ(platform::letterbox({5120.f, 2160.f}).min, Vec2(640.f, 0.f));
    EXPECT_EQ(platform::letterbox({5120.f, 2160.f}).size(), Vec2(3840.f, 2160.f));
}

TEST(Window, AShotNeedsNoDisplayAndShowsWhatIsInTheScene) {
    Stage stage;
    const auto shoot = [&] {
        stage.tick();
        stage.shot(stage.dataDir() + "/shot.png");
        return engine::readFile(stage.dataDir() + "/shot.png").value();
    };
    const std::string empty = shoot();
    EXPECT_TRUE(empty.starts_with("\x89PNG"));
    // Two shots of the same scene must match byte for byte, or the difference after the label
    // would prove nothing.
    EXPECT_EQ(shoot(), empty);
    stage.spawn(R"({"Label": {"text": "纸"}})");
    EXPECT_NE(shoot(), empty);
}

TEST(Images, BytesThatAreNoGifGiveNoFrames) {
    for (const std::string bytes : {"", "GIF89a", "not a picture"})
        EXPECT_TRUE(platform::Images().decodeGif(bytes).empty());
}

}  // namespace
}  // namespace tamsel
