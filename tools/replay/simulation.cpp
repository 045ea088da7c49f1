/*
 * Steps the game by hand: tick() advances the world, looks for a win and counts, and the waits,
 * touches and scene starts are built on it. The launch can be replaced at any time through
 * relaunch(), while the data folder, the defined files, the complaints, the sound counts and the
 * tick count live on in the Simulation. Fonts and the offscreen window are made on first use.
 */
#include "replay/simulation.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <glm/geometric.hpp>

#include "level/controller.h"
#include "platform/fonts.h"
#include "platform/window.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

/// Units a tick: a brisk hand, within what the strictest level lets a strip move for one message.
constexpr float kDragPace = 0.24f;
constexpr float kSceneLoadSeconds = 1.f;
constexpr float kLongestSnapSeconds = 1.f;

std::string makeTemporaryFolder() {
    // mkdtemp overwrites the six X in place, so the pattern must be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "tamsel-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw engine::Error("cannot make a temporary folder");
    return pattern;
}

}  // namespace

// Member order matters: the options are there before the folder is chosen, and the complaints
// before the log listener can add to them.
Simulation::Simulation(Options options)
    : m_options(std::move(options)),
      m_dataFolder(m_options.dataFolder ? *m_options.dataFolder : makeTemporaryFolder()),
      m_log([this](engine::Severity severity, std::string_view message) {
          if (severity != engine::Severity::info) complaints.push_back({severity, std::string(message)});
      }) {
    engine::useFontMetrics(&fonts());  // So that a box sized to its words is the same in a shot as on screen.
    relaunch();
}

Simulation::~Simulation() {
    // The metrics point at m_fonts, which is destroyed after this body.
    engine::useFontMetrics(nullptr);
    // The launch was given paths inside the data folder, so it goes before the folder does.
    m_launch.reset();
    std::error_code ignored;
    // Only a folder made here is deleted. The error code keeps a failed removal from throwing out
    // of the destructor.
    if (!m_options.dataFolder) std::filesystem::remove_all(m_dataFolder, ignored);
}

void Simulation::relaunch() {
    // Without this, the new launch would be built while the old one still lived.
    m_launch.reset();
    const Launch::Settings settings{m_options.assetFolder, {m_dataFolder, m_dataFolder + "/pictures"}, m_options.seed};
    m_launch = std::make_unique<Launch>(settings, m_desktop, m_images, &m_listener);
    // A new launch knows nothing of earlier define() calls, so they are repeated.
    for (const auto& [file, bytes] : m_defined) world().assets().define(file, bytes);
    m_entered = {};
    m_won = false;
}

void Simulation::define(const std::string& file, const std::string& bytes) {
    m_defined[file] = bytes;
    world().assets().define(file, bytes);
}

void Simulation::startApp() {
    engine::loadScene(kFirstScene);
    until([this] { return world().sceneIsFresh(); }, kSceneLoadSeconds);
    tick();
}

void Simulation::startServices() {
    if (Utils::m_instance) return;
    const engine::Template services = engine::loadTemplate("boot/services");
    if (!services) throw engine::Error("there is no template \"boot/services\"");
    engine::instantiate(services);
    tick();
}

void Simulation::startLevel(int level, int subScene) {
    // Has to come first, since the lines below go through Utils::m_instance.
    startServices();
    // Both are set before the load, because watchForWin() reads them when the scene is fresh.
    Utils::m_instance->m_cruPlayLevel = level;
    Utils::m_instance->m_mapId = subScene;
    Utils::m_instance->LoadLevelAsyncLevel("game");
    until([this] { return world().sceneIsFresh(); }, kSceneLoadSeconds);
    tick();
}

void Simulation::tick(int count) {
    for (; count > 0; --count, ++m_ticksRun) {
        world().tick();
        watchForWin();
    }
}

// Notes the place when the level scene is fresh, then latches a win until the next fresh one.
// Entered at level 12, a current level of 13 in the same scene counts as won.
void Simulation::watchForWin() {
    if (!Utils::m_instance || engine::sceneName() != "game") return;
    const int level = Utils::m_instance->m_cruPlayLevel;
    if (world().sceneIsFresh()) {
        m_entered = {level, Utils::m_instance->m_mapId};
        m_won = false;
    }
    // A cut-scene can win a level without the controller's state ever saying so.
    m_won |= level > m_entered.level || (game::m_instance && game::m_instance->m_gamestate == GameState::game_win);
}

// Rounds to the nearest tick, so less than half a tick waits for nothing.
void Simulation::wait(float seconds) { tick(static_cast<int>(std::lround(seconds * engine::kTicksPerSecond))); }

// The condition is tested before the first tick and again after the last, so 0 seconds asks once
// without moving the game.
bool Simulation::until(const std::function<bool()>& condition, float seconds) {
    for (long left = std::lround(seconds * engine::kTicksPerSecond); !condition(); --left) {
        if (left <= 0) return false;
        tick();
    }
    return true;
}

void Simulation::touch(Vec2 point) {
    // Moves the origin from the centre to a corner: (0, 0) becomes the middle of the screen in
    // pixels.
    world().gestures().touch(point * engine::kPixelsPerUnit + 0.5f * engine::kScreenPixels);
    tick();
}

void Simulation::lift() {
    world().gestures().lift();
    // The release gets at least one tick, even if the gestures would report idle at once.
    do tick();
    while (!world().gestures().idle());
}

void Simulation::tap(Vec2 point) {
    touch(point);
    lift();
}

void Simulation::drag(Vec2 from, Vec2 by) {
    // A drag of 3 units takes 3 / 0.24 = 12.5, so 13 steps. The minimum of 1 keeps a drag of no
    // length from dividing by zero.
    const int steps = std::max(static_cast<int>(std::ceil(glm::length(by) / kDragPace)), 1);
    touch(from);
    for (int step = 1; step <= steps; ++step) {
        // Measured from the start each time, so rounding does not add up and the last step lands
        // on from + by.
        touch(from + by * (static_cast<float>(step) / static_cast<float>(steps)));
        if (step == 1) tick();  // The first motion takes two messages.
    }
    lift();
    until([] { return !game::m_instance || !game::m_instance->m_dragMap; }, kLongestSnapSeconds);
}

void Simulation::pressBack() {
    world().gestures().pressBack();
    tick();
}

platform::Fonts& Simulation::fonts() {
    if (!m_fonts) m_fonts = std::make_unique<platform::Fonts>();
    return *m_fonts;
}

platform::Window& Simulation::window() {
    if (!m_window) m_window = std::make_unique<platform::Window>(platform::Window::Mode::offscreen, m_images, fonts());
    return *m_window;
}

void Simulation::shot(const std::string& file) {
    // A shot of a fresh scene therefore moves the game on by one tick.
    if (world().sceneIsFresh()) tick();
    shot(world().draw(fonts()), file);
}

void Simulation::shot(const engine::DrawList& list, const std::string& file) { window().saveShot(list, file); }

int Simulation::timesPlayed(std::string_view sound) const {
    const auto found = m_listener.counts.find(sound);
    return found == m_listener.counts.end() ? 0 : found->second;
}

}  // namespace tamsel
