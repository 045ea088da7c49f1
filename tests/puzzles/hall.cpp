/*
 * Builds a small level from JSON, starts it, and supplies the taps and waits that the puzzle tests
 * share. The constructor defines the cut-scenes and the map before it starts the level, and
 * returns once the controls are free.
 */
#include "hall.h"

#include <fmt/core.h>

#include "assembler/assembler.h"
#include "engine/renderer.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

// The comma comes with the part, so an empty part leaves none behind in the JSON.
std::string more(const std::string& json) { return json.empty() ? "" : "," + json; }

}  // namespace

Hall::Hall(const HallPlan& plan) {
    for (const int id : {26, 61, 76, 77, 94, 96, 97, 123, 124, 127, 128})
        define(fmt::format("cinema/cinema{}.bytes", id), script::assemble("wait 0.5\n\nend", id, {}));
    const std::string json = fmt::format(
        R"({{ "use": "palette/meadow", "mapData": {{ {} }} {}, "children": [{{ "name": "0", "children": [
                {{ "name": "map1", "row": "111111111111111", "on": {{ "7": [{}] }} }}, {{ "name": "map2", {} }},
                {{ "name": "heroPos", "at": [0, -4.48] }} {} ] }}] }})",
        plan.map, more(plan.root), plan.beside, plan.strip2, more(plan.world));
    // The file name counts sub-scenes from 1: level 9, sub-scene 0 is `map9_1`.
    define(fmt::format("newMap/map{}_{}.json", plan.level, plan.subScene + 1), json);
    startLevel(plan.level, plan.subScene, json);
    play("until free");
    wait(1.f);
}

// An interface that is still fading in does not count, as its alpha must be exactly 1.
bool Hall::hasControls() const {
    return !level().m_sysAction && !level().isGamePause() && level().layer_ui->getInChildren<Sprite>()->color.a == 1.f;
}

void Hall::useTip() {
    play("until tip\nwait 0.5\ntap tip");
    EXPECT_TRUE(
        until([this] { return level().m_sysAction && level().layer_ui->getInChildren<Sprite>()->color.a < 1.f; }));
}

// Counted by the clip's path, so ids that share a clip share a count.
int Hall::timesSounded(int id) const { return timesPlayed(Utils::m_instance->m_musicClip.at(id)->path); }

void Hall::open(int board) {
    level().toPlayGame(board, level().node());
    wait(0.5f);
}

Node& Hall::piece(const std::string& path) const { return level().layer_window->at("smallgame/" + path); }

void Hall::tapPiece(const std::string& path) { play(fmt::format("tap \"smallgame/{}\"", path)); }

void Hall::walkEscape(const std::vector<int>& cells) {
    for (const int cell : cells) {
        const std::string path = fmt::format("data/map{}", cell);
        // Measured before the tap, which sets her walking.
        const Vec2 way = piece(path).position() - piece("data/role").position();
        tapPiece(path);
        // The time grows with the distance along both axes: 2.7 units give 2.7 / 1.35 * 0.7 = 1.4
        // seconds, and one more is for the others to settle.
        const float walk = (std::abs(way.x) + std::abs(way.y)) / 1.35f * 0.7f;
        wait(walk + 1.f);
    }
}

}  // namespace tamsel
