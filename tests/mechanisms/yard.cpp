/*
 * Builds the level that the mechanism tests run in and wraps its touches and readings in short
 * calls. The constructor composes JSON from the plan, starts the level and lets it settle, and
 * wraps strip 3 last if asked. The movement helpers wait until their effect is over, so calls can
 * follow one another directly; use with a callback is the exception and may return in the middle
 * of an action.
 */
#include "yard.h"

#include <fmt/core.h>

#include "assembler/assembler.h"
#include "engine/animation.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "shell/tools.h"

namespace tamsel {
namespace {

// Seven on each side and the middle one make 15 tiles; at 1.28 each that is 19.2, one screen.
constexpr int kTilesAside = 7;

/// Each strip is one unit deeper than the one before, and is gripped by the part that shows.
std::string strip(int number, const std::string& onMiddleTile) {
    // The box of strip n is n high and offset by -n/2, so its top is at the floor and its bottom n
    // below. Strip 1 covers the first unit, which leaves strip 2 showing from 1 to 2 below the
    // floor and strip 3 from 2 to 3.
    std::string tiles;
    for (int index = -kTilesAside; index <= kTilesAside; ++index)
        tiles += fmt::format(R"({}{{ "at": [{}, 0], "BoxCollider": {{ "size": [1.28, {}], "offset": [0, {}] }},
                                   "children": [{{ "name": "road", "Sprite": {{}} }} {} {}] }})",
                             tiles.empty() ? "" : ",", index * data::Tile_W, number, number * -0.5f,
                             index == 0 && !onMiddleTile.empty() ? "," : "", index == 0 ? onMiddleTile : "");
    return fmt::format(R"({{ "name": "map{}", "layer": {}, "at": [0, {}, {}], "children": [{}] }})", number,
                       data::LayerId_map1 + number - 1, Yard::kFloor, number - 1, tiles);
}

}  // namespace

std::string Yard::describe(const YardPlan& plan) {
    return fmt::format(R"({{ "mapData": {{ "m_tileOffsetList_W": [1.28, 1.28, 1.28, 1.28] {} {} }} {} {},
                                "children": [{{ "name": "0", "children": [{}, {}, {},
                                                {{ "name": "heroPos", "at": [0, {}] }} {} {}] }}] }})",
                       plan.map.empty() ? "" : ",", plan.map, plan.root.empty() ? "" : ",", plan.root, strip(1, ""),
                       strip(2, plan.inFront), strip(3, plan.objects), kFloor, plan.world.empty() ? "" : ",",
                       plan.world);
}

Yard::Yard(const YardPlan& plan) {
    for (const int id : {12, 135, 136, 137})
        define(fmt::format("cinema/cinema{}.bytes", id), script::assemble("wait 0.5\n\nend", id, {}));
    startLevel(plan.level, plan.subScene, describe(plan));
    wait(1.f);
    if (plan.wrapped) wrap();
}

game& Yard::level() const { return *game::m_instance; }

player& Yard::heroine() const { return *player::m_instance; }

bool Yard::locked() const { return level().m_sysAction; }

void Yard::give(propKeyType kind) {
    level().addPropKey(kind);
    play("until free");
}

void Yard::walkTo(float x) {
    tap({x, kFloor - 0.1f});
    wait(0.1f);
    play("until free");
}

void Yard::dragStrip(int number, float dx) {
    // The stroke is centred on x 0, from -1.28 to 1.28 for a dx of 2.56. Its height is the middle
    // of the band where the strip shows, 1.5 below the floor for strip 2.
    play(fmt::format("drag {} {} {}", -dx / 2.f, kFloor + 0.5f - static_cast<float>(number), dx));
    wait(0.5f);
}

void Yard::wrap() {
    // Three strokes of 6.4 stay well inside the screen, where a single one of 19.2 would run from
    // edge to edge.
    for (int third = 0; third < 3; ++third) dragStrip(3, -data::kScreenW / 3.f);
    play("expect strip 3 -19.2");
}

bool Yard::offersTip() {
    // The search is not tied to an object: a tip from anything in the yard counts.
    wait(0.5f);
    return !engine::findAllByTag(data::tag_tip).empty();
}

void Yard::use(const std::function<bool()>& happened) {
    play("until tip within 3\ntap tip");
    if (happened)
        EXPECT_TRUE(until(happened));
    else
        wait(3.f);
}

Node& Yard::seen(std::string_view tag) const {
    // Wrapped twins share the tag, so the first copy inside the visible world is taken.
    for (const NodeRef& node : engine::findAllByTag(tag))
        if (Ctools::inWorld(node->position())) return *node;
    throw engine::Error(fmt::format("nothing tagged \"{}\" is on screen", tag));
}

float Yard::height(std::string_view tag) const {
    return all(tag, [](const Node& node) { return node.y() - kFloor; });
}

int Yard::icon(std::string_view tag) const {
    return all(tag, [](const Node& node) { return node.at("data/icon").get<Sprite>()->spriteId(); });
}

bool Yard::shows(std::string_view tag, std::string_view path, std::string_view clip) const {
    return all(tag,
               [&](Node& node) { return (path.empty() ? node : node.at(path)).get<Skeleton>()->clipName() == clip; });
}

// This one instantiation serves the OnAStrip tests of other files too, such as the pond test.
INSTANTIATE_TEST_SUITE_P(, OnAStrip, testing::Bool(),
                         [](const auto& test) { return test.param ? "wrapped" : "authored"; });

}  // namespace tamsel
