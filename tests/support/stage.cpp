/*
 * Wraps a Simulation in the short vocabulary that game tests use. Most calls pass straight
 * through; the rest build on define(), which must put an asset in place before anything loads it.
 * Complaints pile up in the simulation until claimLog() removes them, and whatever remains when
 * the stage is destroyed fails the test.
 */
#include "support/stage.h"

#include <fmt/core.h>

#include "platform/system.h"
#include "replay/script.h"
#include "replay/simulation.h"

namespace tamsel {

Stage::Stage()
    : m_simulation(std::make_unique<Simulation>(Simulation::Options{platform::defaultAssetFolder(), std::nullopt})) {}

Stage::~Stage() {
    // ADD_FAILURE does not return from the function, so one run reports every leftover complaint,
    // and it may be used in a destructor.
    for (const Simulation::Complaint& complaint : m_simulation->complaints)
        ADD_FAILURE() << "logged: " << complaint.message;
}

void Stage::define(std::string_view file, const std::string& bytes) { m_simulation->define(std::string(file), bytes); }

void Stage::startLevel(int level, int subScene) { m_simulation->startLevel(level, subScene); }

void Stage::startLevel(int level, int subScene, const std::string& json) {
    // Level 9 with sub-scene 0 becomes newMap/map9_0.json. The asset has to be replaced before the
    // level starts, since the start reads it.
    define(fmt::format("newMap/map{}_{}.json", level, subScene), json);
    startLevel(level, subScene);
}

void Stage::startServices() { m_simulation->startServices(); }
void Stage::restart() { m_simulation->relaunch(); }

Node& Stage::spawn(const std::string& json) {
    // Every call reuses this one file name, so the text of an earlier spawn is replaced.
    define("spawned.json", json);
    return engine::instantiate(engine::loadTemplate("spawned"));
}

// Complaints do not stop the script here; they are kept for claimLog() or the destructor to deal
// with.
void Stage::play(std::string_view script) { runScript(*m_simulation, script, "script", Complaints::areKept); }
void Stage::tick(int count) { m_simulation->tick(count); }
void Stage::wait(float seconds) { m_simulation->wait(seconds); }
bool Stage::until(const std::function<bool()>& condition, float seconds) {
    return m_simulation->until(condition, seconds);
}
void Stage::tap(Vec2 point) { m_simulation->tap(point); }
// The finger moves sideways only; the vertical part is fixed at zero.
void Stage::drag(Vec2 from, float dx) { m_simulation->drag(from, {dx, 0.f}); }
void Stage::touch(Vec2 point) { m_simulation->touch(point); }
void Stage::lift() { m_simulation->lift(); }

bool Stage::claimLog(std::string_view text) {
    const auto mentions = [text](const Simulation::Complaint& complaint) {
        return complaint.message.find(text) != std::string::npos;
    };
    // One call removes all the matches, so a second claim of the same text is false unless it was
    // logged again.
    return std::erase_if(m_simulation->complaints, mentions) > 0;
}

int Stage::timesPlayed(std::string_view sound) const { return m_simulation->timesPlayed(sound); }
const std::string& Stage::dataDir() const { return m_simulation->dataFolder(); }
platform::IdleDesktop& Stage::desktop() { return m_simulation->desktop(); }
void Stage::shot(const std::string& file) { m_simulation->shot(file); }

}  // namespace tamsel
