/*
 * Turns a YardPlan into the JSON text of a two-floor level, starts it and drives it until some
 * condition holds. The constructor first defines short cut-scenes, open then starts the level and
 * waits until the player has control, and the remaining helpers work on the running game through
 * its shared instances.
 */
#include "yard.h"

#include <fmt/core.h>

#include <algorithm>

#include "assembler/assembler.h"
#include "cutscenes/cutscene.h"
#include "heroine/tip.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

// Heights are given in tiles above -5.76: a floor at -2.56 lies 3.2 units up, which is divided by
// the tile width. Doubled braces are fmt's way to print single ones.
std::string strip(int number, float floor, const std::string& row) {
    constexpr float kHeightZero = -5.76f;
    const float height = (floor - kHeightZero) / data::Tile_W;
    return fmt::format(R"({{ "name": "map{}", "row": "{}",
                             "legend": {{ "#": {{ "height": {:.1f} }}, "+": {{ "height": {:.1f} }} }} }})",
                       number, row, height, height + 1.f);
}

}  // namespace

Yard::Yard() {
    for (int id = 0; id <= 140; ++id) defineCutscene(id, "wait 0.5");
}

void Yard::defineCutscene(int id, const std::string& frames) {
    define(fmt::format("cinema/cinema{}.bytes", id), script::assemble(frames + "\n\nend", id, {}));
}

void Yard::open(const YardPlan& plan) {
    std::string cast, listed;
    for (const Actor& actor : plan.cast) {
        // The index is worked out from the actor's address, so the loop must go by reference and
        // not by copy.
        const std::string name = fmt::format("actor{}", &actor - plan.cast.data());
        // An entry brings its own leading comma because cast follows the three strips; an empty
        // cast then leaves no stray comma.
        cast += fmt::format(R"(, {{ "name": "{}", "use": "{}", "at": [{}, {}] {} {} }})", name, actor.path, actor.at.x,
                            actor.at.y, actor.overrides.empty() ? "" : ",", actor.overrides);
        if (actor.listed) listed += fmt::format(R"({}"@{}")", listed.empty() ? "" : ",", name);
    }
    startLevel(plan.level, plan.subScene,
               fmt::format(R"({{ "use": "palette/meadow", "mapData": {{ "m_curGameMode": "{}", "m_enemyList": [{}] }},
                                 "children": [{{ "name": "0", "children": [
                                   {{ "name": "heroPos", "at": [{}, {}] }}, {}, {}, {} {} {} {} ] }}] }})",
                           plan.mode, listed, plan.heroineX, kLower, strip(1, kLower, "..............."),
                           strip(2, kLower, plan.lower), strip(3, kUpper, plan.upper), cast,
                           plan.extra.empty() ? "" : ",", plan.extra));
    EXPECT_TRUE(until([] { return !inputLocked() && !gamePaused(); }));
    tick(2);
}

int Yard::runningCutscene() {
    return inCutscene() && cinemaScene::m_instance ? cinemaScene::m_instance->m_curcinemaId : -1;
}

void Yard::walkHeroineTo(float x) {
    tap({x, kLower + 0.5f});
    // Two ticks let the tap take effect. Without them the wait could end at once, before she has
    // begun to walk.
    tick(2);
    EXPECT_TRUE(until([] { return heroine().m_state != PlayState::walk; }));
}

bool Yard::tipShown() {
    const auto tips = engine::componentsByTag<tip>(data::tag_tip);
    return std::any_of(tips.begin(), tips.end(),
                       [](const Ref<tip>& each) { return each->shown() && onScreen(each->node()); });
}

void Yard::tapTip() {
    ASSERT_TRUE(until(tipShown, 2.f));
    play("tap tip");
    tick();
}

bool Yard::sitThroughCutscene() {
    // The second wait starts only if the first succeeded, so a cut-scene that doesn't begin gives
    // false.
    return until(inCutscene) && until([] { return !inCutscene(); }, 30.f);
}

void Yard::give(const std::vector<propKeyType>& props) {
    game::m_instance->m_dict_getPropKeyList.insert(props.begin(), props.end());
}

}  // namespace tamsel
