/*
 * Sets up the stage for the cut-scene tests: composes a level as JSON text, starts it and lets its
 * opening scene finish. Scripts then go from text through the assembler into a defined file, which
 * loadCinema plays by id. The level has to be running before a script is written, because its
 * numbers go into the source.
 */
#include "theatre.h"

#include <fmt/format.h>

#include "assembler/assembler.h"
#include "cutscenes/cast.h"
#include "engine/runtime.h"
#include "shell/current_level.h"

namespace tamsel {

// Doubled braces are literal ones to fmt. The comma appears only when there are further keys,
// which keeps the JSON valid.
std::string thing(std::string_view tag, float x, std::string_view keys) {
    return fmt::format(R"({{ "tag": "{}", "at": [{}, {}, 0.9] {} {} }})", tag, x, kFloor, keys.empty() ? "" : ",",
                       keys);
}

std::string placed(std::string_view path, std::string_view tag, float x, std::string_view keys) {
    return thing(tag, x, fmt::format(R"("use": "{}" {} {})", path, keys.empty() ? "" : ",", keys));
}

std::string extra(std::string_view actor, float x) {
    // The nulls take away the class and the box that npc() leaves in place.
    return placed("character/npc", fmt::format("cinemaNpc_{}", actor), x, R"("npclogic": null, "BoxCollider": null)");
}

std::string npc(std::string_view actor, float x) {
    return placed("character/npc", fmt::format("cinemaNpc_{}", actor), x);
}

Theatre::Theatre(const Scenery& scenery) {
    constexpr std::string_view kLevel = R"({{
        "use": "palette/meadow", "mapData": {{ "m_tileOffsetList_W": [1.28, 1.28, 1.28, 1.28] {} {} }},
        "children": [{{ "name": "0", "children": [
            {{ "use": "scenery/sky" }},
            {{ "name": "map1", "row": "..............." }},
            {{ "name": "map2", "row": "bbbbbbbbbbbbbbb" }},
            {{ "name": "map3", "row": "555555555555555" }},
            {{ "name": "map4", "row": "666666666666666" }},
            {} {}
            {{ "name": "heroPos", "at": [-2, {}] }} ] }}] }})";
    // Empty names fill the rows before kHeroine, so that "hero" gets the right number without
    // reading the real list.
    std::vector<std::string> actors(cast::kHeroine);
    actors.emplace_back("hero");
    // Must be defined before startLevel, which plays it as the opening.
    define("cinema/cinema0.bytes", script::assemble("wait 0\n\nhero acts idle\n\nend", 0, {actors, {}}));
    const std::string level = fmt::format(kLevel, scenery.mapFields.empty() ? "" : ",", scenery.mapFields,
                                          fmt::join(scenery.nodes, ","), scenery.nodes.empty() ? "" : ",", kFloor);
    startLevel(scenery.level, scenery.subScene, level);
    EXPECT_TRUE(until([] { return !running(); }));
    wait(0.6f);
}

void Theatre::write(const std::string& source, int id) {
    static const script::Names kNames{script::rowNames(*engine::loadFile("ctext/cinemanpclist.json")),
                                      script::rowNames(*engine::loadFile("ctext/cinema.json"))};
    // The added first line tells the assembler which level's exceptions apply; it also moves line
    // numbers in its messages by one.
    const std::string located = fmt::format("level {} {}\n{}", currentLevel(), currentSubScene(), source);
    define(fmt::format("cinema/cinema{}.bytes", id), script::assemble(located, id, kNames));
}

void Theatre::begin(const std::string& source, int id) {
    write(source, id);
    Utils::m_instance->loadCinema(id);
}

float Theatre::time(const std::string& frames, int id) {
    begin("wait 0\n\n" + frames + "\n\nwait 100\n\nend", id);
    // Frame 1 is the wait of 0 and one given frame makes the long wait number 3; each blank line
    // in between adds one.
    int last = 3;
    for (auto at = frames.find("\n\n"); at != std::string::npos; at = frames.find("\n\n", at + 2)) ++last;
    EXPECT_TRUE(until([] { return frame() > 1; }));
    const auto start = engine::tickCount();
    EXPECT_TRUE(until([last] { return frame() >= last; }, 30.f));
    // Fails if a frame advanced twice and ran past the long wait.
    EXPECT_EQ(frame(), last);
    return static_cast<float>(engine::tickCount() - start) * engine::kTickSeconds;
}

void Theatre::conclude(int id) {
    begin("wait 0\n\nend", id);
    EXPECT_TRUE(until([] { return !running(); }));
}

Node& tagged(std::string_view tag) {
    NodeRef found;
    // The walk goes on after a match, so the test on found keeps the first. The tag must exist, as
    // the result is dereferenced.
    controller().layer_map->visit(true, [&](Node& node) {
        if (!found && node.hasTag(tag)) found = node;
    });
    return *found;
}

std::string clipOf(const Node& node) { return node.getInChildren<engine::Puppet>(true)->clipName(); }

}  // namespace tamsel
