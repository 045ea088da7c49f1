/*
 * Puts enemies of several kinds on a small two-strip stage and checks how they walk, see, chase,
 * flee, fall, get stunned and kill. A test builds a Yard from a plan, looks the character up by
 * its type, lets time pass through tick, wait, until or a walk of the heroine, and then compares
 * position, state, animation or sounds. The expected positions follow from road edges, speeds and
 * elapsed time, so a changed speed or pause shows up as a wrong x. Lookups such as Yard::the are
 * static and name no yard, so the yard has to be built before them.
 */
#include <fmt/format.h>

#include "characters/fleeing_creature.h"
#include "characters/follower.h"
#include "characters/mouse.h"
#include "characters/patroller.h"
#include "characters/stealth_patroller.h"
#include "characters/tile_guard.h"
#include "mechanisms/cupboard.h"
#include "shell/utils.h"
#include "yard.h"

namespace tamsel {
namespace {

// A strip is fifteen characters of 1.28 units, running from -9.6 to 9.6. The first # has index 6,
// so the road starts at -9.6 + 6 * 1.28, and it ends at -9.6 + 9 * 1.28.
const std::string kIsland = "......###......";  // From x = -1.92 to 1.92.

TEST(Patroller, StandsHalfASecondInAlarmThenRunsHerDown) {
    Yard yard({.cast = {{"character/patroller", {4.f, kUpper}}}});
    enemy& patroller = Yard::the<enemy>();
    // He is brought down to the lower strip before any time passes, so the first tick below is the
    // one in which he notices her.
    patroller.node().setXY({4.f, kLower});
    yard.tick();
    const float alarmedAt = patroller.node().x();
    // One tick is 1/60 s, so at 2.15 units a second he takes a single step of about 0.036 before
    // he stops.
    EXPECT_NEAR(alarmedAt, 4.f - 2.15f / 60.f, 1e-4f);
    yard.tick(30);
    // Thirty ticks are half a second. The comparison is exact because he must not drift at all,
    // and the very next tick must set him moving.
    EXPECT_EQ(patroller.node().x(), alarmedAt);
    yard.tick();
    EXPECT_LT(patroller.node().x(), alarmedAt);
    EXPECT_EQ(patroller.skeletonAnimation->animationName(), "run");
    ASSERT_TRUE(yard.until(Yard::heroineDied, 2.f));
    EXPECT_TRUE(yard.until([&] { return patroller.m_state == EnemyState::idle; }, 1.f));
}

TEST(Patroller, DoesNotSeeAcrossAGapAndPausesWhereItsRoadEnds) {
    // The gap at index 5 runs from -3.2 to -1.92, which puts it between her at -5 and his road
    // from -1.92 to 1.92.
    Yard yard({.cast = {{"character/patroller", {0.f, kLower}}}, .heroineX = -5.f, .lower = "#####.###......"});
    enemy& patroller = Yard::the<enemy>();
    ASSERT_TRUE(yard.until([&] { return patroller.m_state == EnemyState::idleWalk; }, 2.f));
    // He halts 0.3 short of the road's edge at -1.92.
    EXPECT_NEAR(patroller.node().x(), -1.62f, 0.03f);
    yard.wait(0.9f);
    EXPECT_EQ(patroller.m_state, EnemyState::idleWalk);
    yard.wait(1.1f);
    // Two seconds have passed since he halted. One second of pause and one of walking at 1 unit a
    // second take him from -1.62 to -0.62.
    EXPECT_NEAR(patroller.node().x(), -0.62f, 0.06f);
    EXPECT_TRUE(patroller.graphicsRoot->flipped());
}

TEST(Patroller, WithoutARunningSpeedSeesNothing) {
    Yard yard({.cast = {{"character/patroller", {5.f, kLower}, R"("enemy": { "m_runSpeed": 0 })"}}});
    yard.tick(5);
    // In the first test a single tick was enough for the alarm, so still walking after five ticks
    // means that she goes unnoticed.
    EXPECT_EQ(Yard::the<enemy>().skeletonAnimation->animationName(), "walk");
}

TEST(Patroller, ThatOnlyStandsShrugsOffAStoneAndKillsOnContact) {
    Yard yard({.cast = {{"character/patroller", {2.f, kLower}, R"("enemy": { "m_canFight": false })"}}});
    // The stun is requested directly, as the stun tests below do, and the sound count of 0 shows
    // that the request had no effect.
    Yard::the<enemy>().setState(EnemyState::yun);
    EXPECT_EQ(yard.timesPlayed("sceneSoundEff/xuanyun"), 0);
    // Her way to 4 leads through him at 2. He must be found at exactly 2 afterwards, so it is she
    // who runs into him.
    yard.walkHeroineTo(4.f);
    EXPECT_TRUE(Yard::heroineDied());
    EXPECT_EQ(Yard::the<enemy>().node().x(), 2.f);
}

template <class T>
void expectStunRunsItsCourse(const std::string& path, const std::string& lying) {
    // Works for both types because each has setState, m_state and m_linkEnemy; the animation of
    // lying down differs between them and is passed in.
    Yard yard({.cast = {{path, {0.f, kUpper}}}});
    T& victim = Yard::the<T>();
    victim.setState(EnemyState::yun);
    yard.wait(3.f);
    // The second hit comes at 3 s. At 3 + 6.9 = 9.9 s a stun counted from the first hit would have
    // ended long ago, so the state checked below proves that the seven seconds start afresh.
    victim.setState(EnemyState::yun);
    yard.wait(6.9f);
    EXPECT_EQ(victim.m_state, EnemyState::yun);
    EXPECT_EQ(victim.m_linkEnemy->skeletonAnimation->animationName(), lying);
    // Two hits but one sound: a hit on a victim already stunned prolongs the stun without sounding
    // again.
    EXPECT_EQ(yard.timesPlayed("sceneSoundEff/xuanyun"), 1);

    // Now 7.2 s have passed since the latest hit, just inside the getting up. The next hit has to
    // land in this short phase, hence the ASSERT before it.
    yard.wait(0.3f);
    ASSERT_EQ(victim.m_state, EnemyState::yunGetUp);
    victim.setState(EnemyState::yun);
    yard.wait(6.9f);
    EXPECT_EQ(victim.m_state, EnemyState::yun) << "the interrupted getting up must not end the new stun";
    EXPECT_TRUE(yard.until([&] { return victim.m_state == EnemyState::walk; }, 1.f));
}

TEST(Stun, LastsSevenSecondsFromTheLatestHit) {
    expectStunRunsItsCourse<enemy>("character/patroller", "daodi2");
    expectStunRunsItsCourse<guardEnemy>("character/guard", "faint3");
}

TEST(Mouse, TurnsWithoutAPauseAndChargesWithoutWarning) {
    Yard yard({.cast = {{"character/mouse", {0.f, kUpper}, {}, false}}, .upper = kIsland});
    mouse& rodent = Yard::the<mouse>();
    ASSERT_TRUE(yard.until([&] { return rodent.m_walkDir == WalkDir::right; }, 2.f));
    yard.wait(1.f);
    // The mouse turns 0.3 short of the edge, at about -1.62, and one second at 1 unit a second
    // brings it to about -0.6. A pause such as the patroller's would leave it near -1.62.
    EXPECT_NEAR(rodent.node().x(), -0.6f, 0.05f);
    rodent.node().setXY({2.f, kLower});
    // The limit of 0.85 s leaves little room for a halt like the patroller's half second of alarm.
    EXPECT_TRUE(yard.until(Yard::heroineDied, 0.85f));
}

TEST(Chasers, OverNothingJudgeAWallByTheirOwnLayer) {
    for (const std::string path : {"character/patroller", "character/mouse"}) {
        for (const int layer : {data::LayerId_map2, data::LayerId_map3}) {
            // The box is 0.5 wide around 1.7, so it spans 1.45 to 1.95 and covers the island's
            // right edge at 1.92. The walker is put at 2.2, beyond both, with no road beneath it.
            Yard yard({.cast = {{path, {0.f, kUpper}, {}, false}},
                       .upper = kIsland,
                       .extra = R"({ "at": [1.7, 1.28, -1], "layer": 8, "BoxCollider": { "size": 0.5 } })"});
            Chaser& walker = Yard::the<Chaser>();
            walker.node().setX(2.2f);
            walker.node().setLayer(layer);
            // One tick passes with m_dragMap set and one with it cleared, so the direction is read
            // on the first tick after a drag.
            game::m_instance->m_dragMap = true;
            yard.tick();
            game::m_instance->m_dragMap = false;
            yard.tick();
            // On LayerId_map2 the walker heads left, back towards the island, in spite of the box;
            // on LayerId_map3 the same box makes it go right.
            const bool roadIsAnotherStrips = layer != data::LayerId_map3;
            EXPECT_EQ(walker.m_walkDir, roadIsAnotherStrips ? WalkDir::left : WalkDir::right) << path << layer;
        }
    }
}

TEST(Guard, KnocksHerBackTheWaySheCameAndReturnsToHisPost) {
    // He is placed at 2.3, yet the checks below measure from 2.56: that is the post he takes up
    // and comes back to.
    Yard yard({.cast = {{"character/guard", {2.3f, kLower}}}});
    guardEnemy& guard = Yard::the<guardEnemy>();
    yard.walkHeroineTo(5.f);
    ASSERT_EQ(Yard::heroine().m_state, PlayState::yun);
    ASSERT_TRUE(yard.until([] { return Yard::heroine().m_state == PlayState::tuidaoEnd; }));
    // She came from the left, so she lands 1.01 to the left of his post, at about 1.55.
    EXPECT_NEAR(heroineNode().x(), 2.56f - 1.01f, 0.011f);
    yard.wait(2.f);
    EXPECT_EQ(guard.m_state, EnemyState::idle);
    EXPECT_NEAR(guard.node().x(), 2.56f, 0.011f);
}

TEST(Guard, StaysPutWithNoRoadUnderHim) {
    Yard yard({.cast = {{"character/guard", {5.f, 3.f}}}});
    yard.wait(1.f);
    // The exact 5 also shows that he is not shifted to a post, as the guard placed at 2.3 is.
    EXPECT_EQ(Yard::the<guardEnemy>().node().x(), 5.f);
}

TEST(Guard, FleesFromABigHeroineAndDashesPastHerWhenCornered) {
    // Twelve # end the road at -9.6 + 12 * 1.28 = 5.76, which leaves him a corner to be driven
    // into.
    Yard yard({.cast = {{"character/guard", {2.56f, kLower}}}, .lower = "############..."});
    Yard::heroine().setBodyState(PlayerBodyState::big);
    const Node& guard = Yard::the<guardEnemy>().node();
    yard.wait(1.5f);
    yard.walkHeroineTo(2.f);
    yard.wait(1.f);
    // With her at 2 he keeps 2.56 away, at about 4.56, which is still on the road.
    EXPECT_NEAR(guard.x() - heroineNode().x(), 2.56f, 0.05f);
    // With her at 5 the same distance would put him at 7.56, past the end at 5.76, so he has to
    // end up 2.56 on her other side.
    yard.walkHeroineTo(5.f);
    yard.wait(1.5f);
    EXPECT_NEAR(guard.x() - heroineNode().x(), -2.56f, 0.1f);
}

TEST(Guard, GrowsOnCakeAndShrinksOnTheDrink) {
    Yard yard;
    // The yard is made empty and opened in a second step, so that cutscene 15 is defined before
    // the level is opened.
    yard.defineCutscene(15, "the guards eat the cake");
    yard.open({.cast = {{"character/guard", {2.56f, kLower}, R"("guardEnemy": { "m_eatCake": true })"},
                        {"switch/cupboard",
                         {6.4f, kLower},
                         R"("tag": "jianci", "vars": { "holds": "prop/drug", "tag": "prop2" })",
                         false}},
               .level = 2,
               .subScene = 0,
               .extra = R"({ "tag": "prop1", "at": [4.6, 0] })"});
    guardEnemy& guard = Yard::the<guardEnemy>();
    Utils::m_instance->loadCinema(15);
    ASSERT_TRUE(yard.sitThroughCutscene());
    yard.wait(8.f);
    // The size is read from the linked guard here, and from both guards after the shrinking, so
    // the pair must change together.
    EXPECT_FLOAT_EQ(guard.m_linkEnemy->node().localScale().x, 1.6f);
    EXPECT_FALSE(guard.m_eacapeMode) << "the cupboard is shut";

    // Opening the cupboard is the only thing changed here, so the escape that follows must be due
    // to it.
    Yard::the<cupboard>().m_open = true;
    ASSERT_TRUE(yard.until([&] { return guard.m_eacapeMode; }));
    yard.wait(1.1f);
    EXPECT_FLOAT_EQ(guard.node().localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(guard.m_linkEnemy->node().localScale().x, 0.6f);
    EXPECT_EQ(yard.timesPlayed("sceneSoundEff/bianxiao"), 1);
    yard.walkHeroineTo(1.f);
    // Keeping 2.56 away from her at 1 would put him at about 3.56; the bound leaves some slack.
    EXPECT_GT(guard.node().x(), 3.3f);
}

TEST(FleeingCreature, CannotBeCaughtOnTheGround) {
    Yard yard({.cast = {{"escapeEnemy", {3.f, kLower}}}, .lower = "############..."});
    escapeEnemy& creature = Yard::the<escapeEnemy>();
    yard.walkHeroineTo(2.f);
    EXPECT_NEAR(creature.node().x() - heroineNode().x(), 2.56f, 0.06f);
    yard.walkHeroineTo(5.2f);
    yard.wait(1.5f);
    // The road ends at 5.76, so with her at 5.2 there is no room ahead. The creature must get past
    // her to the left and still be walking, not caught.
    EXPECT_LT(creature.node().x(), heroineNode().x() - 2.4f);
    EXPECT_EQ(creature.m_state, EnemyState::walk);
}

TEST(FleeingCreature, FaintsWhenSheDropsOnItAndBecomesAProp) {
    // The tile at index 10 spans only 3.2 to 4.48, so the creature at its centre, 3.84, has no
    // road to flee along when she drops from 2 units above.
    Yard yard({.cast = {{"escapeEnemy", {3.84f, kLower}}}, .lower = ".......#..#...."});
    escapeEnemy& creature = Yard::the<escapeEnemy>();
    heroineNode().setXY({3.84f, kLower + 2.f});
    ASSERT_TRUE(yard.until([&] { return creature.m_state == EnemyState::died; }, 2.f));
    EXPECT_FALSE(creature.m_linkEnemy->m_eyes->active());
    yard.wait(1.5f);
    // The bubble is tapped only after the faint has had time to play. Picking the creature up then
    // yields lockkey and hides both linked nodes.
    yard.tapTip();
    ASSERT_TRUE(yard.until([] { return game::m_instance->carries(propKeyType::lockkey); }));
    EXPECT_FALSE(creature.node().active());
    EXPECT_FALSE(creature.m_linkEnemy->node().active());
}

TEST(Follower, MovesOnlyWhileSheWalks) {
    for (const bool withHer : {false, true}) {
        const std::string setting = withHer ? R"("followPlayerEnemy": { "m_movePlayerSameMoveDir": true })" : "";
        Yard yard({.cast = {{"character/follower", {0.f, kUpper}, setting}}});
        // She stands still during this second and the one after her walk. Any movement in them
        // would add to the 1.5 units expected from her walk alone.
        yard.wait(1.f);
        yard.walkHeroineTo(2.f);
        yard.wait(1.f);
        // By default it mirrors her, ending at -1.5 when she goes right; with the flag set it goes
        // the same way as she does.
        EXPECT_NEAR(Yard::the<followPlayerEnemy>().node().x(), withHer ? 1.5f : -1.5f, 0.15f);
    }
}

TEST(Follower, FallsOffItsFloorAndKillsOnlyAWalkingHeroine) {
    Yard yard({.cast = {{"character/follower", {1.f, kUpper}}}, .upper = "..............."});
    yard.wait(2.f);
    EXPECT_NEAR(Yard::the<followPlayerEnemy>().node().y(), kLower, 0.001f);
    // She has been standing for two seconds without dying, so the death checked below must come
    // from her setting out.
    EXPECT_FALSE(Yard::heroineDied());
    yard.walkHeroineTo(-3.f);
    EXPECT_TRUE(Yard::heroineDied());
}

// Under the carousel a follower takes a tip's box for floor; anywhere else it falls through one.
TEST(Follower, UnderTheCarouselStandsOnATipAsOnAFloor) {
    // Both runs have the same box and an empty upper strip. Only the sub-scene differs, so it
    // alone decides between resting at kUpper and falling to kLower.
    for (const int subScene : {0, 1}) {
        SCOPED_TRACE(subScene);
        Yard yard(
            {.cast = {{"character/follower", {1.f, kUpper}}},
             .upper = "...............",
             .level = 19,
             .subScene = subScene,
             .extra = R"({ "tag": "tip", "at": [1, 1.28, -1], "layer": 8, "BoxCollider": { "size": [3, 0.4] } })"});
        yard.wait(2.f);
        EXPECT_NEAR(Yard::the<followPlayerEnemy>().node().y(), subScene == 1 ? kUpper : kLower, 0.001f);
    }
}

TEST(StealthPatroller, WaitsAndFoldsRoundAtBothEndsWhateverItsWidthInABook) {
    for (const float width : {1.f, 1.5f}) {
        Yard yard({.cast = {{"character/hunter", {0.f, kUpper}, "\"scale\": [" + std::to_string(width) + ", 1]"}},
                   .upper = kIsland,
                   .mode = width == 1.f ? "qianxing" : "flipBook"});
        qianxingEnemy& hunter = Yard::the<qianxingEnemy>();
        for (const float side : {-1.f, 1.f}) {
            ASSERT_TRUE(yard.until([&] { return hunter.m_state == EnemyState::idle; }));
            // It stops 0.25 short of the edge: 1.92 - 0.25 = 1.67. The left end comes first,
            // because it starts out walking left.
            EXPECT_NEAR(hunter.node().x(), side * 1.67f, 0.02f);
            yard.tick(60);
            EXPECT_EQ(hunter.m_state, EnemyState::idle);
            ASSERT_TRUE(yard.until([&] { return hunter.m_state == EnemyState::walk; }, 1.f));
            // A negative x scale faces right and a positive one left, so after the left end the
            // scale is -width. The exact comparison demands that the fold ends on the width
            // itself, also for 1.5, which is more than 1.
            EXPECT_EQ(hunter.node().localScale().x, side * width);
        }
    }
}

TEST(StealthPatroller, ANarrowOneInABookMayUnfoldPastItsWidthAndOneGoingNowhereGrows) {
    struct Case {
        float width;
        const char* walkDir;
        const char* mode;
        float grownFrom, grownTo;  // the x scale at the end of the first turn
    };
    // Growing ends on the first step past the width, which the bound of 1 lets through.
    for (const Case& turn : {Case{0.8f, "right", "flipBook", 0.81f, 0.8f + 4.f * data::m_deltaTime},
                             Case{1.f, "up", "qianxing", 1.f, 1.f}, Case{1.f, "none", "qianxing", 1.f, 1.f}}) {
        // The scale starts at -width, so the first turn takes it through zero to the positive
        // side, and the hunter then walks left even when its direction was up or none.
        Yard yard({.cast = {{"character/hunter",
                             {0.f, kUpper},
                             fmt::format(R"("scale": [{}, 1], "qianxingEnemy": {{ "m_walkDir": "{}" }})", -turn.width,
                                         turn.walkDir)}},
                   .upper = kIsland,
                   .mode = turn.mode});
        qianxingEnemy& hunter = Yard::the<qianxingEnemy>();
        ASSERT_TRUE(yard.until([&] { return hunter.m_state == EnemyState::rotate; })) << turn.walkDir;
        ASSERT_TRUE(yard.until([&] { return hunter.m_state == EnemyState::walk; }, 1.f)) << turn.walkDir;
        EXPECT_GE(hunter.node().localScale().x, turn.grownFrom) << turn.walkDir;
        EXPECT_LE(hunter.node().localScale().x, turn.grownTo + 1e-4f) << turn.walkDir;
        EXPECT_EQ(hunter.m_walkDir, WalkDir::left) << turn.walkDir;
    }
}

TEST(StealthPatroller, CatchesHerInItsLightWhetherSheWalksOrStands) {
    for (const bool walks : {false, true}) {
        Yard yard({.cast = {{"character/hunter", {6.f, kLower}}}, .mode = "qianxing"});
        if (walks) yard.tap({5.f, kLower + 2.f});
        ASSERT_TRUE(yard.until(Yard::heroineDied));
        // Both runs must end at the same gap of 2.5, so it is the reach of the light that kills
        // and not contact. The next line confirms that she really had set out in the one run and
        // not in the other.
        EXPECT_NEAR(gapX(Yard::the<qianxingEnemy>().node(), heroineNode()), 2.5f, 0.1f);
        EXPECT_EQ(heroineNode().x() > 1.f, walks);
    }
}

TEST(PageMaze, APatrollerOverNothingKeepsItsDepthLayerAndParent) {
    Yard yard({.cast = {{"character/patroller", {0.f, kUpper}}}, .upper = kIsland, .level = 31});
    Node& body = Yard::the<enemy>().node();
    body.setParent(game::m_instance->layer_map);
    // At 2.2 it is past the island's edge at 1.92. Five ticks at 1 unit a second take it back to
    // about 2.12, under the bound of 2.15.
    body.setPosition({2.2f, kUpper, -3.f});
    body.setLayer(data::LayerId_map1);
    yard.tick(5);
    EXPECT_LT(body.x(), 2.15f);
    EXPECT_EQ(body.z(), -3.f);
    EXPECT_EQ(body.layer(), data::LayerId_map1);
    EXPECT_EQ(body.parent(), game::m_instance->layer_map);
}

TEST(PageMaze, HoldsWhateverAPageCovers) {
    Yard yard({.cast = {{"character/patroller", {0.f, kUpper}}, {"character/hunter", {1.f, kUpper}}},
               .level = 31,
               .extra = R"({ "name": "page", "at": [0, 1.28, -1], "layer": 8, "BoxCollider": { "size": [8, 1] } })"});
    // Page and box are 8 wide around 0, covering -4 to 4, so both walkers at 0 and 1 are held. The
    // comparisons are exact, as not even one step is allowed.
    const auto walkers = Yard::all<Character>();
    ASSERT_EQ(walkers.size(), 2u);
    yard.wait(1.f);
    EXPECT_EQ(Yard::the<enemy>().node().x(), 0.f);
    EXPECT_EQ(Yard::the<qianxingEnemy>().node().x(), 1.f);
    engine::findByName("page")->destroy();
    // Once the page is gone, one second at 1 unit a second moves each of them 1 to the left.
    yard.wait(1.f);
    EXPECT_NEAR(Yard::the<enemy>().node().x(), -1.f, 0.05f);
    EXPECT_NEAR(Yard::the<qianxingEnemy>().node().x(), 0.f, 0.05f);
}

TEST(Patroller, OnARoadOfNoStripKeepsItsParent) {
    Yard yard(
        {.cast = {{"character/patroller", {4.f, kUpper}, {}, false}},
         .extra =
             R"({ "name": "road", "tag": "road", "layer": 0, "at": [4, 4], "BoxCollider": { "size": [8, 0.5] } })"});
    Node& patroller = Yard::the<enemy>().node();
    // The parent is noted before the move, so that it can be compared after the patroller has
    // taken on layer 0, the layer of the road.
    const NodeRef strip = patroller.parent();
    patroller.setXY({4.f, 4.f});
    yard.wait(0.5f);
    EXPECT_LT(patroller.x(), 3.7f);
    EXPECT_EQ(patroller.layer(), 0);
    EXPECT_EQ(patroller.parent(), strip);
}

TEST(Characters, CarryOnWithoutAHeroine) {
    for (const std::string path :
         {"character/patroller", "character/guard", "character/mouse", "character/rabbit", "character/companion",
          "character/granny", "character/cat", "duck", "character/turkey", "character/chick", "escapeEnemy",
          "character/follower", "character/hunter", "character/gunner", "character/npc", "character/stroller",
          "character/monkey", "character/lone_monkey"}) {
        SCOPED_TRACE(path);
        Yard yard({.cast = {{path, {2.f, kLower}}}, .heroineX = -7.f});
        // Only she is destroyed, after the stage is complete. The final check makes sure that the
        // eight seconds really ran without a player instance.
        heroineNode().destroy();
        yard.wait(8.f);  // An error in any step is logged, and fails the test.
        EXPECT_FALSE(player::m_instance);
    }
}

}  // namespace
}  // namespace tamsel
