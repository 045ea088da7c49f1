/*
 * Starts the game and keeps it running until the window or the world ends it. play reads the
 * options, opens the devices, builds the Launch and loads the first scene, then hands over to
 * runLoop. There FrameClock turns the elapsed time into a number of ticks, and a single picture
 * follows them. The launch holds pointers to objects made earlier in play, so it must be created
 * after them and is destroyed before them.
 */
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "app/arguments.h"
#include "app/frame_clock.h"
#include "app/launch.h"
#include "platform/fonts.h"
#include "platform/images.h"
#include "platform/speakers.h"
#include "platform/system.h"
#include "platform/window.h"

namespace tamsel {
namespace {

constexpr std::string_view kUsage = R"(Usage: tamsel [OPTION]...
Slide the strips of a paper world to line up a way for the heroine.

  --fullscreen     fill the screen
  --assets DIR     load the built content from DIR
  --data-dir DIR   keep the save and the gifts in DIR
  --help           show this text
)";

void runLoop(engine::World& world, platform::Window& window, platform::Fonts& fonts) {
    using Clock = std::chrono::steady_clock;
    FrameClock frameClock;
    Clock::time_point last = Clock::now();
    while (window.pollEvents(world.gestures()) && !world.quitRequested()) {
        const Clock::time_point now = Clock::now();
        // std::exchange returns the previous time while storing the new one, so the whole span
        // between two turns is counted, sleep included.
        const int ticks = frameClock.ticksAfter(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        if (ticks == 0) {
            // With no tick due there is nothing new to draw; the short sleep keeps the loop from
            // spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        // The first tick is unconditional, and a fresh scene cancels the remaining ones. If 3 are
        // due and the first brings a new scene, the other 2 are dropped and the line below gives
        // that scene its tick.
        for (int tick = 0; tick < ticks && (tick == 0 || !world.sceneIsFresh()); ++tick) world.tick();
        // Every scene is drawn at least once, and never before it has started.
        if (world.sceneIsFresh()) world.tick();
        window.present(world.draw(fonts));
    }
}

int play(Arguments& arguments) {
    using Mode = platform::Window::Mode;
    const Mode mode = arguments.flag("--fullscreen") ? Mode::fullscreen : Mode::windowed;
    Launch::Settings settings{arguments.assetFolder(),
                              {platform::defaultDataFolder(), platform::defaultPicturesFolder()},
                              std::random_device()()};
    // Replaces both folders, so the pictures move under the given folder too.
    if (const auto folder = arguments.value("--data-dir")) settings.folders = {*folder, *folder + "/pictures"};
    // Called for its exceptions alone. It must follow the last option read, or a valid option
    // would be reported as unknown.
    arguments.rest(0);

    std::signal(SIGXFSZ, SIG_IGN);  // A save that does not fit must fail, not end the game.
    platform::Images images;
    platform::Fonts fonts;
    engine::useFontMetrics(&fonts);
    platform::Window window(mode, images, fonts);
    platform::SystemDesktop desktop;
    const std::unique_ptr<engine::AudioDevice> speakers = platform::openSpeakers();
    Launch launch(settings, desktop, images, speakers.get());
    if (!engine::loadTemplate(std::string("scenes/").append(kFirstScene)))
        throw engine::Error("the first scene is missing from " + settings.assetFolder);
    engine::loadScene(kFirstScene);
    runLoop(launch.world(), window, fonts);
    return 0;
}

}  // namespace
}  // namespace tamsel

int main(int argc, char** argv) { return tamsel::runProgram("tamsel", tamsel::kUsage, {argc, argv}, tamsel::play); }
