#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/sound.h"
#include "platform/desktop.h"
#include "shell/data.h"

namespace tamsel {

class Simulation;

/// The real game with the real assets, no window and an empty store of its own. A table of cases makes one for each
/// row; only one may live at a time. A logged warning or error that the test did not claim fails it.
class Stage {
public:
    Stage();
    ~Stage();

    /// Supplies a content file in place of the shipped one: `define("newMap/map1_0.json", R"({...})")`.
    /// An empty text hides the shipped file.
    void define(std::string_view file, const std::string& bytes);

    /// Starts the services and the level scene, and ticks until the level has taken its first step.
    void startLevel(int level, int subScene = 0);
    /// The same with `json` as that sub-scene's asset.
    void startLevel(int level, int subScene, const std::string& json);
    /// Starts the surviving services alone, in an empty scene.
    void startServices();
    /// Ends the program and launches it again with the same store. It is then in an empty scene.
    void restart();

    /// Makes a node from its description, at the top of the scene.
    Node& spawn(const std::string& json);

    /// Runs lines of a playthrough. A line that fails throws, which fails the test.
    void play(std::string_view script);
    void tick(int count = 1);
    void wait(float seconds);
    /// Ticks until `condition` holds. False when the time runs out.
    [[nodiscard]] bool until(const std::function<bool()>& condition, float seconds = 10.f);

    // Real touches. Points are in screen units: 19.2 by 10.8, origin at the centre, y up.
    void tap(Vec2 point);
    void drag(Vec2 from, float dx);
    /// One tick each: the finger goes down or moves to a point, and lifts.
    void touch(Vec2 point);
    void lift();

    /// Removes the logged warnings and errors that contain `text`, and says whether there were any.
    [[nodiscard]] bool claimLog(std::string_view text);
    /// How often a sound has started, by its asset path.
    int timesPlayed(std::string_view sound) const;
    const std::string& dataDir() const;
    platform::IdleDesktop& desktop();
    /// Draws the screen into a PNG file.
    void shot(const std::string& file);
    Simulation& simulation() { return *m_simulation; }

private:
    std::unique_ptr<Simulation> m_simulation;
};

}  // namespace tamsel
