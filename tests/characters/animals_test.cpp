/*
 * Plays short scenes with the game's animals and wanderers in a `Yard`, a small test level, and
 * checks where they end up and what they set off. A test describes its floors, cast and extra
 * nodes, lets time pass or moves the heroine, then reads positions, states, cut-scenes and sounds.
 * In a floor string each of the 15 characters stands for a tile 1.28 wide, with the eighth centred
 * on x = 0. Much of the expected geometry follows from that.
 */
#include <fmt/core.h>

#include <algorithm>

#include "characters/chick.h"
#include "characters/duck.h"
#include "characters/granny.h"
#include "characters/monkeys.h"
#include "characters/turkey.h"
#include "characters/wanderers.h"
#include "characters/wild_cat.h"
#include "heroine/prop.h"
#include "mechanisms/rock.h"
#include "mechanisms/switch.h"
#include "shell/utils.h"
#include "yard.h"

namespace tamsel {
namespace {

std::string duckAt(float x, float y) {
    return R"({ "name": "duckPos", "at": [)" + std::to_string(x) + "," + std::to_string(y) + "] }";
}

// Takes the first duck on the controller's list; `at` throws if the level has none.
duck& theDuck() { return *game::m_instance->m_hitWaterDuck.at(0)->get<duck>(); }

TEST(Duck, FallsToTheFloorAndFollowsHer) {
    Yard yard({.extra = duckAt(-1.5f, -1.f)});
    yard.wait(2.f);
    EXPECT_NEAR(theDuck().node().y(), kLower, 0.001f);
    EXPECT_NEAR(theDuck().node().x(), -0.5f, 0.02f);
    yard.walkHeroineTo(2.f);
    yard.wait(2.f);
    EXPECT_NEAR(theDuck().node().x(), heroineNode().x() - 0.5f, 0.02f);
}

// The gap is the seventh tile, from -1.92 to -0.64. The wall is 0.5 wide around -1.23, so its left
// edge is at -1.48, just ahead of the duck put at -1.5. On layer `LayerId_map2` it must hold the
// duck back, and on `LayerId_map3` it must let the duck through.
TEST(Duck, OverNothingIsStoppedOnlyByAWallNotBehindItsOwnLayer) {
    for (const int wallLayer : {data::LayerId_map2, data::LayerId_map3}) {
        const std::string wall = R"({ "at": [-1.23, -2.56], "BoxCollider": { "size": [0.5, 1] }, "layer": )" +
                                 std::to_string(wallLayer) + "}";
        Yard yard(
            {.lower = "######.########", .upper = "######.########", .extra = duckAt(-0.5f, kLower) + "," + wall});
        theDuck().node().setX(-1.5f);
        yard.tick(4);
        EXPECT_EQ(theDuck().node().x() > -1.5f, wallLayer == data::LayerId_map3);
    }
}

// Eight tiles of floor end at 0.64, exactly where the water begins: it is 8 wide around 4.64. Its
// box is 1.4 high around -3.5, so the surface lies at -2.8, and the duck must settle 0.216 below
// that.
TEST(Duck, SwimsAfterHer) {
    Yard yard({.lower = "########.......", .extra = duckAt(2.4f, -1.f) + R"(, { "layer": 9, "children": [{ "children": [
                   { "tag": "water", "at": [4.64, -3.5, 1], "BoxCollider": { "size": [8, 1.4] } }] }] })"});
    yard.wait(3.f);
    EXPECT_NEAR(theDuck().node().y(), -2.8f - 0.15f - 0.066f, 0.001f);
    EXPECT_NEAR(theDuck().node().x(), 1.f, 0.02f);
    EXPECT_EQ(theDuck().skeletonAnimation->animationName(), "youyong");
}

TEST(Duck, FloatsHighOnTheMillpondAndLowInsideTheMill) {
    struct Pond {
        int level, subScene;
        float aboveTheTop;
    };
    // `aboveTheTop` is measured from the water's surface at -2.8. The expected peaks are therefore
    // -3.016, -2.166 and -2.966, in this order.
    for (const auto [level, subScene, aboveTheTop] : {Pond{1, 1, -0.15f}, Pond{11, 0, 0.7f}, Pond{11, 1, -0.1f}}) {
        SCOPED_TRACE(fmt::format("level {}/{}", level, subScene));
        Yard yard({.lower = "########.......",
                   .level = level,
                   .subScene = subScene,
                   .extra = duckAt(4.64f, -3.f) + R"(, { "layer": 9, "children": [{ "children": [
                       { "tag": "water", "at": [4.64, -3.5, 1], "BoxCollider": { "size": [8, 1.4] } }] }] })"});
        yard.wait(1.f);
        float highest = -10.f;
        // The duck's height may vary while it floats, so the peak over 30 ticks is compared rather
        // than a single reading.
        for (int tick = 0; tick < 30; ++tick) {
            yard.tick();
            highest = std::max(highest, theDuck().node().y());
        }
        EXPECT_NEAR(highest, -2.8f + aboveTheTop - 0.066f, 0.001f);
    }
}

TEST(Duck, AfloatIsShovedAlongByADraggedBank) {
    Yard yard({.upper = "......#........", .extra = duckAt(0.5f, 1.f) + R"(, { "children": [
                   { "tag": "water", "at": [0, 0, 3], "BoxCollider": { "size": [19.2, 1.4] } }] })"});
    yard.wait(1.f);
    // The tile is centred on -1.28 and ends up at 1.28, passing the duck's place at 0.5 on the
    // way. Its right edge is then at 1.92, and the duck must have been pushed beyond it.
    yard.drag({-1.28f, -1.5f}, 2.56f);
    EXPECT_GT(theDuck().node().x(), 1.28f + 0.64f);
    EXPECT_NEAR(theDuck().node().y(), 0.5f, 0.1f);
}

TEST(Duck, SharesAnOrdinaryTileWithHerInTheGrannysHouse) {
    Yard yard({.level = 14, .extra = duckAt(0.3f, kLower)});
    yard.wait(0.5f);
    EXPECT_TRUE(theDuck().m_isGrounded);
    // Exact equality is intended: a duck still moving after its position was last recorded would
    // fail here.
    EXPECT_EQ(theDuck().lastPos, theDuck().node().position()) << "its step ran to the end";
}

TEST(Duck, WaitsHurtUntilSheBringsTheKit) {
    Yard yard({.level = 10, .subScene = 0, .extra = duckAt(1.f, kLower)});
    yard.tapTip();
    EXPECT_EQ(Yard::runningCutscene(), 32);
    // The first cut-scene has to end before the second tap, because a new one is silently refused
    // while another runs.
    ASSERT_TRUE(yard.sitThroughCutscene());
    Yard::give({propKeyType::yiliaoxiang});
    yard.tapTip();
    EXPECT_EQ(Yard::runningCutscene(), 78);
    EXPECT_FALSE(theDuck().m_needSwitch);
    EXPECT_FALSE(game::m_instance->carries(propKeyType::yiliaoxiang));
}

// The turkey comes from 3 and stops one unit short of the duck at 0, which starts cut-scene 31.
// Two more seconds show that the scene does not start again and that the duck stays pinned until
// the heroine comes near.
TEST(Turkey, PecksTheDuckUntilSheChasesItOff) {
    Yard yard(
        {.cast = {{"character/turkey", {3.f, kLower}}}, .heroineX = -5.f, .level = 9, .extra = duckAt(0.f, kLower)});
    turkey& bully = Yard::the<turkey>();
    ASSERT_TRUE(yard.until([] { return Yard::runningCutscene() == 31; }));
    EXPECT_NEAR(bully.node().x(), 1.f, 0.1f);
    ASSERT_TRUE(yard.sitThroughCutscene());
    yard.wait(2.f);
    EXPECT_FALSE(inCutscene());
    EXPECT_FALSE(theDuck().m_canMove);
    yard.walkHeroineTo(0.8f);
    EXPECT_TRUE(theDuck().m_canMove);
    EXPECT_GT(bully.node().x(), 1.8f);
}

TEST(Turkey, OnLevelNineLeavesADuckThatAStripInFrontHides) {
    const std::string cover =
        R"({ "at": [0, )" + std::to_string(kLower + 0.5f) + R"(], "BoxCollider": { "size": [1, 0.5] }, "layer": 0 })";
    // Level 8 is the control: with the same strip in place the duck is grounded and gets pecked.
    // On level 9 the strip keeps it from being grounded, and it stays free to move.
    for (const int level : {8, 9}) {
        Yard yard({.cast = {{"character/turkey", {3.f, kLower}}},
                   .heroineX = -5.f,
                   .level = level,
                   .extra = duckAt(0.f, kLower) + "," + cover});
        yard.wait(6.f);
        EXPECT_EQ(theDuck().m_isGrounded, level != 9) << level;
        EXPECT_EQ(theDuck().m_canMove, level == 9) << "pecked on level " << level;
    }
}

// Ten tiles of floor end at 3.2, so the bird at 2.8 has only 0.4 left behind it when the heroine
// stands at 2. Locked, it must not move at all. Once freed it finds no road, and it comes to rest
// 0.85 on her other side, at about 1.15.
TEST(Turkey, StaysCagedUntilFreedAndDashesPastHerWhenCornered) {
    Yard yard({.cast = {{"character/turkey", {2.8f, kLower}, R"("turkey": { "m_isLock": true })"}},
               .lower = "##########....."});
    turkey& bird = Yard::the<turkey>();
    yard.walkHeroineTo(2.f);
    yard.wait(1.f);
    EXPECT_EQ(bird.node().x(), 2.8f);
    bird.removeLockState();
    ASSERT_TRUE(yard.until([&] { return bird.m_state == EnemyState::escapeUnHaveRoad; }, 1.f));
    ASSERT_TRUE(yard.until([&] { return bird.m_state == EnemyState::idle; }, 2.f));
    EXPECT_NEAR(bird.node().x(), heroineNode().x() - 0.85f, 0.02f);
}

TEST(Chick, ScurriesFromATurkeyAndUncoversItsProp) {
    Yard yard({.cast = {{"character/chick", {0.f, kUpper}, R"("xiaoji": { "m_linkProp": "@egg" })"},
                        {"character/turkey", {5.f, kUpper}}},
               .extra = R"({ "name": "egg", "BoxCollider": {}, "at": [0, 3], "prop": { "enabled": false } })"});
    yard.wait(1.f);
    // With the turkey still at 5, a full second must leave the prop disabled; only the approach to
    // 1.3 may uncover it.
    EXPECT_FALSE(Yard::the<prop>().enabled());
    Yard::the<turkey>().node().setX(1.3f);
    yard.wait(1.f);
    EXPECT_TRUE(Yard::the<prop>().enabled());
    EXPECT_NEAR(Yard::the<xiaoji>().node().x(), -1.f, 0.05f);
}

TEST(Cat, SeesOnlyAheadAlongAnUnbrokenFloor) {
    struct Case {
        float heroineX;
        std::string floor;
        bool seen;
    };
    // The cat at 0 looks left here, so she is seen at -4 but not at 4. In the third case the
    // missing sixth tile, centred on -2.56, lies between the two and breaks the view. The count of
    // its cries tells whether it saw her.
    for (const Case& each : {Case{-4.f, "###############", true}, Case{4.f, "###############", false},
                             Case{-4.f, "#####.#########", false}}) {
        Yard yard({.cast = {{"character/cat", {0.f, kLower}}}, .heroineX = each.heroineX, .lower = each.floor});
        yard.wait(0.5f);
        EXPECT_EQ(yard.timesPlayed("sceneSoundEff/mao"), each.seen ? 1 : 0) << each.heroineX << each.floor;
    }
}

TEST(Cat, FacesTheWayItWatchesBeforeItsFirstStep) {
    for (const std::string side : {"left", "right"}) {
        Yard yard({.cast = {{"character/cat", {0.f, kUpper}, R"("yemao": { "m_walkDir": ")" + side + "\" }"}}});
        const yemao& cat = Yard::the<yemao>();
        // Makes sure that the facing below is read before the cat has moved, as the test would
        // otherwise prove nothing about its first step.
        ASSERT_EQ(cat.node().x(), 0.f);
        const bool flipped = cat.graphicsRoot->flipped();
        ASSERT_TRUE(yard.until([&] { return cat.node().x() != 0.f; }));
        EXPECT_EQ(cat.graphicsRoot->flipped(), flipped) << side;
    }
}

// Granny makes two trips. On the first no cage is open, so she stops at 3 and the duckling is left
// alone. On the second the cage at 1 is open: she stops half a unit from it, shuts it, and the
// duckling is disabled and moved to the cage's place.
TEST(Granny, WokenByTheCatCagesTheDucklingAndGoesBackToBed) {
    Yard yard({.cast = {{"character/granny", {6.f, kUpper}},
                        {"character/cat", {-3.f, kUpper}},
                        {"character/duckling", {-6.f, kUpper}, {}, false},
                        {"switch/duckling_cage", {1.f, kUpper}, {}, false}},
               .level = 14});
    laonainai& granny = Yard::the<laonainai>();
    duck& duckling = Yard::the<duck>();
    ASSERT_TRUE(yard.until([&] { return granny.m_state == EnemyState::fightAction; }));
    EXPECT_NEAR(granny.node().x(), 3.f, 0.02f);
    EXPECT_TRUE(duckling.enabled()) << "no cage is open";

    // The second trip begins only once she is idle again, so the next wait for `fightAction`
    // cannot be met by the first trip.
    ASSERT_TRUE(yard.until([&] { return granny.m_state == EnemyState::idle; }));
    Yard::the<switchlogic>().m_enableState = true;
    granny.toOtherRoom();
    ASSERT_TRUE(yard.until([&] { return granny.m_state == EnemyState::fightAction; }));
    EXPECT_NEAR(granny.node().x(), 1.5f, 0.02f);
    EXPECT_FALSE(Yard::the<switchlogic>().m_enableState);
    EXPECT_FALSE(duckling.enabled());
    EXPECT_EQ(duckling.node().x(), 1.f);
}

// She stands equally near in both halves, so only being awake can make the difference: a whole
// second asleep does no harm, while one tick awake is enough.
TEST(Granny, CatchesHerOnlyWhenAwake) {
    Yard yard({.cast = {{"character/granny", {1.5f, kLower}}}});
    yard.wait(1.f);
    EXPECT_FALSE(Yard::heroineDied());
    Yard::the<laonainai>().toOtherRoom();
    yard.tick();
    EXPECT_TRUE(Yard::heroineDied());
}

TEST(Wanderers, StrollWithinTheirFloorEvenUnderTheLock) {
    for (const std::string path : {"character/gunner", "character/stroller", "character/card_painter"}) {
        // The single tile reaches from -0.64 to 0.64. A wanderer must turn at 0.35 from its
        // centre, so it stays 0.29 clear of the edge.
        Yard yard({.cast = {{path, {0.f, kUpper}}}, .upper = ".......#......."});
        game::m_instance->m_sysAction = true;
        Wanderer& wanderer = Yard::the<Wanderer>();
        EXPECT_EQ(static_cast<bool>(wanderer.m_linkMirror), path == "character/gunner");
        float farthest = 0.f;
        for (int tick = 0; tick < 1200; ++tick) {
            yard.tick();
            farthest = std::max(farthest, std::abs(wanderer.node().x()));
        }
        // Checking the farthest point in both directions also fails a wanderer that never sets
        // out, not just one that walks too far.
        EXPECT_NEAR(farthest, 0.35f, 0.02f) << path;
    }
}

// The table's first group names monkeys 1 and 9, but the cast has no 9, so that group must yield
// one throw without failing. Monkey 2 follows in the second group.
TEST(Monkeys, ThrowInTheOrderOfTheTimersTable) {
    Yard yard(
        {.cast = {{"character/monkey", {-4.f, kUpper}, R"("monkey": { "m_monkeyId": 1, "m_moveSpeed": 0.1 })", false},
                  {"character/monkey", {4.f, kUpper}, R"("monkey": { "m_monkeyId": 2, "m_walkDir": "right" })", false},
                  {"character/monkey_timer",
                   {},
                   R"("controlMonkey": { "m_data": [[1, 9], [2]], "m_offsetMaxDelayTime": 3 })",
                   false}},
         .extra = R"({ "name": "spike", "tag": "jianci" })"});
    // A throw makes two rocks, the stone and its mirror twin, so two throws make four.
    ASSERT_TRUE(yard.until([] { return Yard::all<rock>().size() == 2; }, 6.5f));
    const rock& first = Yard::the<rock>();
    EXPECT_NEAR(first.node().x(), -4.68f, 0.01f);
    // The twin lies 19.2 to the right of the stone, the width of all 15 tiles: -4.68 + 19.2 =
    // 14.52.
    EXPECT_NEAR(first.m_linkRock->node().x(), 14.52f, 0.01f);
    ASSERT_TRUE(yard.until([] { return Yard::all<rock>().size() == 4; }, 3.1f));
    EXPECT_EQ(yard.timesPlayed("sceneSoundEff/houzi"), 2);
}

TEST(SingleMonkey, ComesBackEvenWhenItsThrowMadeNoStone) {
    Yard yard({.cast = {{"character/lone_monkey", {-4.f, kUpper}, R"("singlemonkey": { "m_deLayTime": 1 })", false}}});
    Utils::m_instance->m_cruPlayLevel = 23;
    Utils::m_instance->m_mapId = 3;
    singlemonkey& visitor = Yard::the<singlemonkey>();
    ASSERT_TRUE(yard.until([&] { return visitor.m_state == singlemonkey::State::throwing; }));
    // Raising this flag in mid-throw is what keeps the stone from being made. After it is lowered,
    // the monkey must come round and throw again by itself within 15 seconds.
    game::m_instance->m_changeWorld = true;
    yard.wait(1.5f);
    game::m_instance->m_changeWorld = false;
    EXPECT_TRUE(Yard::all<rock>().empty());
    ASSERT_TRUE(yard.until([] { return !Yard::all<rock>().empty(); }, 15.f));
    EXPECT_NEAR(visitor.node().x(), -2.56f, 0.05f);
}

// Away from the sub-scene used in the test before, the monkey just keeps to the heroine's x and
// throws nothing for two seconds. A call of `init` brings the throw, seen as a stone and its twin.
TEST(SingleMonkey, ElsewhereShadowsHerAndThrowsOnDemand) {
    Yard yard({.cast = {{"character/lone_monkey", {-4.f, kUpper}, {}, false}}, .heroineX = 2.f});
    yard.wait(2.f);
    EXPECT_NEAR(Yard::the<singlemonkey>().node().x(), 2.f, 0.01f);
    EXPECT_TRUE(Yard::all<rock>().empty());
    Yard::the<singlemonkey>().init();
    yard.wait(1.f);
    EXPECT_EQ(Yard::all<rock>().size(), 2u);
}

}  // namespace
}  // namespace tamsel
