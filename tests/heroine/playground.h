#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "assembler/assembler.h"
#include "engine/runtime.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "shell/utils.h"
#include "support/stage.h"

namespace tamsel {

/// A small level. Column 7 is in the middle of the screen, and heights are in tiles, as in a strip's row.
struct Layout {
    std::string row = "222222222222222";
    std::string strip = "";   ///< More keys of the front strip.
    std::string others = "";  ///< More children of the world.
    std::string map = "";     ///< Fields of the map's configuration.
    float column = 7.f, height = 2.f;
    int level = 1, subScene = 0;
};

constexpr Vec2 spot(float column, float height) {
    return {(column - 7.f) * data::Tile_W, height * data::Tile_W - 5.76f};
}

/// The stage with such a level running.
class Playground : public Stage {
public:
    explicit Playground(const Layout& layout = {}) {
        const Vec2 start = spot(layout.column, layout.height);
        const auto more = [](const std::string& text) { return text.empty() ? text : ", " + text; };
        startLevel(
            layout.level, layout.subScene,
            fmt::format(R"({{ "use": "palette/meadow", "mapData": {{ {} }}, "children": [{{ "name": "0", "children": [
                       {{ "name": "heroPos", "at": [{}, {}] }}, {{ "name": "map1", "row": "{}" {} }} {} ] }}] }})",
                        layout.map, start.x, start.y, layout.row, more(layout.strip), more(layout.others)));
        play("until free within 5");
    }

    static player& heroine() { return *player::m_instance; }
    static game& controller() { return *game::m_instance; }
    static Vec2 feet() { return heroine().node().position(); }

    /// Taps a little above the floor at that place.
    void sendTo(float column, float height) { tap(spot(column, height) + Vec2(0.f, 0.2f)); }

    /// The states that she passes through until she stands idle.
    std::vector<PlayState> settle() {
        std::vector<PlayState> states;
        EXPECT_TRUE(until(
            [&] {
                if (states.empty() || states.back() != heroine().m_state) states.push_back(heroine().m_state);
                return heroine().m_state == PlayState::idle && heroine().m_isGrounded;
            },
            20.f));
        return states;
    }

    std::vector<PlayState> walkTo(float column, float height) {
        sendTo(column, height);
        return settle();
    }

    [[nodiscard]] bool reaches(PlayState state) {
        return until([state] { return heroine().m_state == state; });
    }

    void useTip() { play("until tip within 2\ntap tip\nwait 0.1\nuntil free"); }

    /// Makes that cut-scene one that only waits.
    void defineCutscene(int id, float seconds) {
        define(fmt::format("cinema/cinema{}.bytes", id),
               script::assemble(fmt::format("wait {}\n\nend", seconds), id, {}));
    }

    static testing::AssertionResult standsAt(float column, float height) {
        const Vec2 off = feet() - spot(column, height);
        if (std::abs(off.x) < 0.05f && std::abs(off.y) < 0.001f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "she is off by " << off.x << ", " << off.y;
    }
};

}  // namespace tamsel
