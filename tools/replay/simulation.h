#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/launch.h"
#include "engine/log.h"
#include "engine/sound.h"
#include "platform/images.h"

namespace platform {
class Fonts;
class Window;
}  // namespace platform

namespace tamsel {

/// The real game with no window and no clock, and a finger to play it with.
/// Points are in screen units: 19.2 by 10.8, origin at the centre, y up.
class Simulation {
public:
    struct Options {
        std::string assetFolder;
        std::optional<std::string> dataFolder;  ///< Without one, the store is empty and temporary.
        std::uint32_t seed = 1;
    };
    struct Place {
        int level = -1, subScene = -1;
    };
    struct Complaint {
        engine::Severity severity;
        std::string message;
    };

    explicit Simulation(Options options);
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;
    ~Simulation();

    /// Ends the program and launches it again, into an empty scene.
    void relaunch();
    /// Supplies a content file in place of the shipped one, in this launch and the later ones.
    void define(const std::string& file, const std::string& bytes);

    void startApp();
    void startServices();
    void startLevel(int level, int subScene);

    void tick(int count = 1);
    void wait(float seconds);
    bool until(const std::function<bool()>& condition, float seconds);

    void touch(engine::Vec2 point);
    void lift();
    void tap(engine::Vec2 point);
    /// Presses, moves evenly, lifts, and lets a dragged strip snap.
    void drag(engine::Vec2 from, engine::Vec2 by);
    void pressBack();

    void shot(const std::string& file);
    void shot(const engine::DrawList& list, const std::string& file);

    engine::World& world() { return m_launch->world(); }
    platform::Fonts& fonts();
    platform::Window& window();
    platform::IdleDesktop& desktop() { return m_desktop; }
    const std::string& dataFolder() const { return m_dataFolder; }
    std::uint32_t seed() const { return m_options.seed; }
    std::uint64_t ticksRun() const { return m_ticksRun; }
    int timesPlayed(std::string_view sound) const;
    /// What the level scene last loaded. The game itself names the next one long before it gets there.
    Place placeEntered() const { return m_entered; }
    /// That level has been won.
    bool won() const { return m_won; }

    /// The warnings and errors logged so far.
    std::vector<Complaint> complaints;

private:
    struct Listener final : engine::AudioDevice {
        void play(std::uint64_t /*voice*/, const Playback& playback) override { ++counts[playback.clip->path]; }
        void stop(std::uint64_t /*voice*/) override {}
        std::map<std::string, int, std::less<>> counts;
    };

    void watchForWin();

    Options m_options;
    std::string m_dataFolder;
    engine::LogListener m_log;
    platform::IdleDesktop m_desktop;
    platform::Images m_images;
    Listener m_listener;
    std::unique_ptr<platform::Fonts> m_fonts;
    std::unique_ptr<platform::Window> m_window;
    std::map<std::string, std::string> m_defined;
    std::unique_ptr<Launch> m_launch;
    std::uint64_t m_ticksRun = 0;
    Place m_entered;
    bool m_won = false;
};

}  // namespace tamsel
