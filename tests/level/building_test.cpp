/*
 * Checks how a level's JSON becomes tiles and how strips look once they have been dragged around.
 * Tests start a Stage with a Meadow, then compare the built nodes, probe points on the screen or
 * drive the game tick by tick. The expected numbers share one geometry: a row spreads its
 * characters evenly over a screen 19.2 wide, and a floor of height h on a resting tile lies at y =
 * 1.28h - 5.76, so height 4 gives -0.64. A twin sits one screen width, 19.2, from its source.
 */
#include <cmath>

#include "engine/renderer.h"
#include "engine/runtime.h"
#include "level/meadow.h"
#include "level/strip_tile.h"

namespace tamsel {
namespace {

TEST(Building, NumbersTheTilesFromTheLeftAndClosesTheRing) {
    Stage stage;
    enter(stage, {.world = R"({ "name": "map2", "layer": 9, "children": [
        { "name": "d", "at": [7.2, 0], "BoxCollider": { "size": [4.8, 1] }, "children": [{ "name": "road" }] },
        { "name": "b", "at": [-2.4, 0], "tag": "second" },
        { "name": "a", "at": [-7.2, 0], "BoxCollider": { "size": [4.8, 1] }, "children": [{ "name": "road" }] },
        { "name": "c", "at": [2.4, 0] } ] },
        { "name": "map4", "row": "333" })"});
    // The authored order is d, b, a, c, but the names follow x: a is 0, b is 1, c is 2 and d is 3.
    // The twins continue the count in the same order, so b's twin is 5.
    const Node& strip = *findStrip(2);
    EXPECT_EQ(strip.childCount(), 8);
    EXPECT_TRUE(strip.at("1").hasTag("second") && strip.at("5").hasTag("second"));
    // Twins extend the strip on both sides: a's goes right, -7.2 + 19.2 = 12, and d's goes left,
    // 7.2 - 19.2 = -12.
    EXPECT_NEAR(strip.at("4").x(), 12.f, kNear);
    EXPECT_NEAR(strip.at("7").x(), -12.f, kNear);
    // There is no map3, so map4 gets its three tiles from the row but no twins; with them it would
    // have six children.
    EXPECT_EQ(findStrip(4)->childCount(), 3) << "the strips end at the first missing number";
}

// Strip 1 doubles from 15 tiles to 30, which shows that the ring is still built on this level and
// that strip 2 alone is exempt.
TEST(Building, LeavesTheLampHallsSecondStripAsAuthored) {
    Stage stage;
    enter(stage, {.world = kWall}, 5, 0);
    EXPECT_EQ(findStrip(1)->childCount(), 30);
    EXPECT_EQ(findStrip(2)->childCount(), 15);
}

TEST(Building, GivesDucksAndListedCharactersTheirTwins) {
    Stage stage;
    enter(stage, {.world = R"({ "name": "duckPos", "at": [3, -3.2] },
                              { "name": "guard", "use": "character/guard", "at": [-1, -3.2] })",
                  .config = R"("m_enemyList": ["@guard"])"});
    // A twin appears on the far side of the screen from its source: 3 - 19.2 = -16.2 for the duck
    // and -1 + 19.2 = 18.2 for the guard.
    EXPECT_NEAR(controller().m_hitWaterDuck.at(1)->x(), -16.2f, 0.2f);
    EXPECT_NEAR(engine::findByName("enemy_copy")->x(), 18.2f, 0.2f);
}

TEST(Building, AMissingOrMalformedLevelLeadsBackToTheMenu) {
    for (const auto& [asset, reason] : {std::pair{"", "there is no level"}, {R"({ "nonsense": {} })", "nonsense"}}) {
        Stage stage;
        // The broken asset belongs to sub-scene 1, while the level itself starts from a good one,
        // so the failure happens during the change of scene.
        stage.define("newMap/map1_1.json", asset);
        enter(stage, {});
        controller().toChangeWorld(1);
        ASSERT_TRUE(stage.until([] { return engine::sceneName() == "level"; }));
        EXPECT_TRUE(stage.claimLog(reason));
        EXPECT_EQ(progress().m_saveLastSceneID, 0);
    }
}

TEST(Rows, PutFloorsAndRidersWhereTheTextSays) {
    Stage stage;
    // Ten characters make columns 1.92 wide. Column 6, the "=", is centred at -9.6 + 6.5 * 1.92 =
    // 2.88 and carries two floors, the upper one only 0.5 thick.
    enter(stage, {.world = R"({ "name": "map2", "row": "....3c=4-.",
        "legend": { "=": [{ "height": 3 }, { "height": 6, "thickness": 0.5 }] },
        "on": { "6/2": { "tag": "rider", "at": [0.5, 1] } } })"});
    // A hit must be tagged as road, lie on layer 9 and belong to a node whose own y is the
    // expected floor height, so a probe that lands on something else does not count.
    const auto floorAt = [](float x, float y) {
        const NodeRef hit = engine::probe({x, y});
        return hit && hit->hasTag("road") && std::abs(hit->y() - y) < kNear && hit->layer() == 9;
    };
    EXPECT_TRUE(floorAt(-1.9f, -1.92f) && floorAt(1.9f, -1.28f));
    EXPECT_TRUE(floorAt(2.88f, -1.92f) && floorAt(2.88f, 1.92f));
    // The "-" widens the 4 before it, so one floor runs from 3.84 to 7.68; the two probes sit near
    // its ends.
    EXPECT_TRUE(floorAt(3.9f, -0.64f) && floorAt(7.6f, -0.64f));
    EXPECT_FALSE(engine::probe({2.88f, 1.f})) << "the ledge floats";
    // "6/2" names the second floor of column 6, and the rider's position is an offset from that
    // floor: 2.88 + 0.5 and 1.92 + 1.
    EXPECT_NEAR(inView("rider").x(), 3.38f, kNear);
    EXPECT_NEAR(inView("rider").y(), 2.92f, kNear);
    EXPECT_EQ(inView("rider").worldScale(), Vec3(1.f));
}

TEST(Rows, RefuseWhatCannotBePlayed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("row": "2?2")", "lacks"},
        {R"("row": "222", "on": { "3": {} })", "no tile begins"},
        {R"("row": "2/3333333333333", "legend": { "/": { "height": 2, "to": 3 } })", "rises"},
        {R"("row": "/-3333333333333", "legend": { "/": { "height": 2, "to": 3 } })", "begin or end"},
    };
    Stage stage;
    for (const auto& [ground, complaint] : cases) {
        try {
            stage.define(complaint + std::string(".json"), Meadow{.ground = ground}.json());
            engine::loadTemplate(complaint);
            ADD_FAILURE() << ground;
        } catch (const engine::Error& error) {
            // The search for the complaint starts at "row:". A message without that prefix fails
            // too, because searching from npos finds nothing.
            const std::string_view message = error.what();
            EXPECT_NE(message.find(complaint, message.find("row:")), std::string::npos) << message;
        }
    }
}

TEST(Rows, SheWalksTheirSlopesBothWays) {
    // The doubled escape leaves two backslashes in the text, which JSON reads as one. Both rows
    // are therefore 15 columns long, with the height 3 plateau centred on x = 0, where the floor
    // is at -1.92.
    for (const char* row : {"2222/-333\\\\-2222", "222/--333\\\\--222"}) {
        Stage stage;
        enter(stage, {.ground = fmt::format(R"("row": "{}", "legend": {{ "/": {{ "height": 2, "to": 3 }},
                                                "\\": {{ "height": 3, "to": 2 }} }})",
                                            row)});
        stage.play(
            "tap 0 -1.2\nuntil at 0 -1.92\ntap 7.5 -3.6\nuntil at 7.5 -3.2\n"
            "tap 0 -3\nuntil at 0 -1.92\ntap -7.5 0\nuntil at -7.5 -3.2");
    }
}

/// Strip 2 must show `row`, repeated and moved by the strip's x, across the whole view and a little beyond.
void expectWholeRow(std::string_view row) {
    const float width = data::kScreenW / static_cast<float>(row.size());
    for (int step = -49; step <= 49; ++step) {
        const float x = 0.2f * static_cast<float>(step);
        // Converts x to a column position in the strip's own frame. Samples within a hundredth of
        // a column of an edge are skipped, since rounding could put them on either side.
        const float along = (x - stripX(2) + data::kHalfScreenW) / width;
        if (std::abs(along - std::round(along)) < 0.01f) continue;
        const auto columns = static_cast<int>(row.size());
        // The second modulo brings negative columns back into the row: with ten columns and the
        // strip at 0, x = -9.8 floors to column -1, which becomes 9.
        const bool solid = row[(static_cast<int>(std::floor(along)) % columns + columns) % columns] != '.';
        ASSERT_EQ(static_cast<bool>(engine::probe({x, -1.5f})), solid) << row << " at " << x << ", moved " << stripX(2);
    }
}

TEST(Wrapping, LeavesNoGapAtAnyDistanceOrSpeed) {
    for (const int level : {1, 27})
        for (const char* row : {"444444444444444", ".44.4...44444..", "4444.4444.", "4.444"}) {
            Stage stage;
            enter(stage, {.world = fmt::format(R"({{ "name": "map2", "row": "{}" }})", row)}, level);
            for (const float speed : {0.17f, 0.6f, 3.f, -3.f, -0.6f, -0.17f})
                for (int stroke = 0; stroke < 5; ++stroke) {
                    float x = speed > 0.f ? -9.f : 9.f;
                    // Looks for a grip with solid tile half a unit to either side, because a press
                    // in a gap of the row would not take hold of this strip.
                    while (!engine::probe({x, -1.5f}) || !engine::probe({x + 0.5f, -1.5f}) ||
                           !engine::probe({x - 0.5f, -1.5f}))
                        x += std::copysign(0.1f, speed);
                    const float before = stripX(2), start = x;
                    for (; std::abs(x) < 9.5f; x += speed) {
                        stage.touch({x, -1.5f});
                        // A fatal failure inside the helper returns only from the helper, so the
                        // macro is needed to end the test at the first gap.
                        ASSERT_NO_FATAL_FAILURE(expectWholeRow(row));
                    }
                    stage.lift();
                    for (int tick = 0; tick < 8; ++tick, stage.tick()) ASSERT_NO_FATAL_FAILURE(expectWholeRow(row));
                    // Slow strokes that covered more than 5 units must have moved the strip;
                    // otherwise the gap checks could pass on one that stood still.
                    if (std::abs(speed) < 1.f && std::abs(x - start) > 5.f) {
                        ASSERT_NE(stripX(2), before);
                    }
                }
        }
}

TEST(Wrapping, AResetBringsBackAStripDraggedFarAway) {
    Stage stage;
    enter(stage, {.world = kWall});
    // Each stroke is twelve tiles of 1.28, so six add up to 92.16, several screens away from the
    // start.
    for (int stroke = 0; stroke < 6; ++stroke) stage.drag({-8.f, -1.5f}, 15.36f);
    ASSERT_GT(stripX(2), 80.f);
    controller().rePlay();
    stage.play("wait 1\nuntil free");
    EXPECT_EQ(stripX(2), 0.f);
    expectWholeRow("444444444444444");
}

TEST(Tiles, RiseUnderABeamAndFlashForANote) {
    {
        Stage stage;
        enter(stage, {.world = kWall}, 25);
        Node& tile = findStrip(2)->at("7");
        // The flag is renewed before each tick to keep the beam on the tile. It rises by one
        // height, from -0.64 to 0.64, and sinks back once the renewal stops.
        for (int tick = 0; tick < 30; ++tick, stage.tick()) tile.get<linkMap>()->m_lightMoveup = true;
        EXPECT_NEAR(tile.y(), 0.64f, kNear);
        stage.tick(30);
        EXPECT_NEAR(tile.y(), -0.64f, kNear);
    }
    Stage stage;
    enter(stage, {.ground = R"("row": "222", "on": { "1": { "name": "icon", "Sprite": { "id": 5 } } })"}, 17);
    const Node& tile = findStrip(1)->at("1");
    tile.get<linkMap>()->showRoadEff();
    EXPECT_EQ(tile.at("icon").get<Sprite>()->spriteId(), 155);
    stage.wait(0.35f);
    EXPECT_EQ(tile.at("icon").get<Sprite>()->spriteId(), 5);
}

}  // namespace
}  // namespace tamsel
