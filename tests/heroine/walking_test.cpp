/*
 * Checks how a tap turns into a walk over steps, drops, slopes, strips behind and the edges of the
 * screen. A row gives the floor's height for each column, and a strip named map2 lies behind the
 * front one. Where the whole way matters, walkTo taps and returns the states she passed through,
 * without immediate repeats, until she is idle on the ground. Where a test must look or interfere
 * on the way, sendTo only taps, and the test itself lets time run.
 */
#include <gmock/gmock.h>

#include "engine/animation.h"
#include "heroine/playground.h"
#include "level/strips.h"

namespace tamsel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using enum PlayState;

TEST(Walking, GoesToTheTapAtHerPaceAndFacesIt) {
    Playground stage;
    stage.sendTo(4, 2);
    const float before = stage.feet().x;
    stage.tick(60);
    // Sixty strides of 0.033 make 1.98. The goal is 3 * 1.28 = 3.84 away, so she is still walking
    // at her full pace, and the mark of the tap is still there.
    EXPECT_NEAR(before - stage.feet().x, 1.98f, 0.001f);
    EXPECT_TRUE(engine::findByName("tapTip"));
    stage.settle();
    EXPECT_TRUE(stage.standsAt(4, 2));
    EXPECT_EQ(stage.heroine().m_commDir, WalkDir::left);
    EXPECT_FALSE(engine::findByName("tapTip"));
}

TEST(Walking, StopsJustShortExceptOnLevel19) {
    for (const int level : {1, 19}) {
        Playground stage({.level = level});
        stage.walkTo(8, 2);
        // She comes from the left, so a positive difference means that she stopped before the
        // goal. The gap is too small for standsAt to notice, which allows 0.05.
        EXPECT_EQ(spot(8, 2).x - stage.feet().x > 0.005f, level != 19) << level;
    }
}

TEST(Walking, ClimbsHopsOrRefusesAStepByHerSize) {
    struct Case {
        PlayerBodyState size;
        float rise;  // Tiles.
        std::vector<PlayState> states;
    };
    const std::vector climbs{walk, climbup, walk, idle}, hops{walk, climbup, jump, fall, walk, idle},
        refuses{walk, unknow, idle};
    // The rises lie close on both sides of a limit for each size: normal takes 1 and refuses 1.06,
    // big takes 1.06 and refuses 1.1, small takes 0.5 and refuses 0.55.
    const Case cases[] = {{PlayerBodyState::normal, 1.f, climbs},    {PlayerBodyState::normal, 0.5f, hops},
                          {PlayerBodyState::normal, 1.06f, refuses}, {PlayerBodyState::big, 1.06f, hops},
                          {PlayerBodyState::big, 1.1f, refuses},     {PlayerBodyState::small, 0.5f, hops},
                          {PlayerBodyState::small, 0.55f, refuses}};
    for (const Case& step : cases) {
        SCOPED_TRACE(fmt::format("size {}, rise {}", static_cast<int>(step.size), step.rise));
        Playground stage({.row = "22222222SSSSSSS",
                          .strip = fmt::format(R"("legend": {{ "S": {{ "height": {} }} }})", 2.f + step.rise)});
        stage.heroine().setBodyState(step.size);
        EXPECT_EQ(stage.walkTo(10, 2.f + step.rise), step.states);
        EXPECT_EQ(static_cast<bool>(stage.standsAt(10, 2.f + step.rise)), step.states != refuses);
    }
}

TEST(Walking, CanBeCaughtOnlyInTheFirstHalfOfAClimb) {
    Playground stage({.row = "222222223333333"});
    stage.sendTo(9, 3);
    ASSERT_TRUE(stage.reaches(climbup));
    EXPECT_TRUE(stage.heroine().isCanFight());
    // By now she is past the middle of the climb, where she can no longer be caught. Settling has
    // to lift that again.
    stage.wait(0.8f);
    EXPECT_FALSE(stage.heroine().isCanFight());
    stage.settle();
    EXPECT_TRUE(stage.heroine().isCanFight());
}

TEST(Walking, ClimbsDownBackwardsOrHopsDownByLevel) {
    {
        Playground stage({.row = "444444442222222", .height = 4});
        stage.sendTo(10, 2);
        ASSERT_TRUE(stage.reaches(climbdown));
        EXPECT_TRUE(stage.heroine().graphicsRoot->flipped());
        // The list starts with climbdown because the wait above has already used up the walk to
        // the edge.
        EXPECT_THAT(stage.settle(), ElementsAre(climbdown, fall, walk, idle));
        EXPECT_TRUE(stage.standsAt(10, 2));
    }
    // The same drop of two tiles on level 21, where she jumps down instead of climbing.
    Playground stage({.row = "444444442222222", .height = 4, .level = 21});
    EXPECT_THAT(stage.walkTo(10, 2), ElementsAre(walk, jumpDown, fall, walk, idle));
    EXPECT_TRUE(stage.standsAt(10, 2));
}

TEST(Walking, NeedsRoomAheadOnAStepInTheToyShelfsUpperRoom) {
    for (const int level : {16, 1}) {
        SCOPED_TRACE(level);
        // The step begins at column 7, and the toy stands on it with its near side at 0.5 - 0.15 =
        // 0.35, just beyond the goal at x 0. It keeps her from climbing on level 16, while on
        // level 1 she climbs in spite of it.
        Playground stage(
            {.row = "222222233333333",
             .others =
                 R"({ "name": "toy", "layer": 8, "at": [0.5, -1.92, -0.5], "BoxCollider": { "size": [0.3, 0.6] } })",
             .column = 5,
             .level = level,
             .subScene = 1});
        const std::vector<PlayState> states = stage.walkTo(7, 3);
        EXPECT_EQ(std::ranges::count(states, climbup), level == 16 ? 0 : 1);
        EXPECT_EQ(bool(stage.standsAt(7, 3)), level != 16);
    }
}

TEST(Walking, NeverClimbsAStepOnTheArrowProgramsFloors) {
    for (const int subScene : {0, 1, 2}) {
        SCOPED_TRACE(subScene);
        // A step of one tile, which she can climb at normal size. Of these sub-scenes only 0 lets
        // her.
        Playground stage({.row = "222222223333333", .level = 23, .subScene = subScene});
        const std::vector<PlayState> states = stage.walkTo(10, 3);
        EXPECT_EQ(std::ranges::count(states, climbup), subScene == 0 ? 1 : 0);
        EXPECT_EQ(bool(stage.standsAt(10, 3)), subScene == 0);
    }
}

TEST(Walking, StaysWhereSheLandsWhenTheDropCarriedHerPastTheTap) {
    Playground stage({.row = "333333332222222", .height = 3});
    // The upper floor ends at x 0.64, so the tap is only 0.04 beyond the edge. Climbing down takes
    // her farther than that, and there must be no walk back after the fall.
    stage.tap({0.68f, spot(8, 2).y + 0.2f});
    EXPECT_THAT(stage.settle(), ElementsAre(walk, climbdown, fall, idle));
    EXPECT_FLOAT_EQ(stage.feet().y, spot(8, 2).y);
}

// A tap on a lower floor beyond a strip behind, laid level with hers: she climbs down in front of it only where a floor
// below would catch her, and otherwise walks on over it.
TEST(Walking, ClimbsDownBeforeAStripBehindOnlyOntoAFloor) {
    const char* const levelBehind = R"({ "name": "map2", "row": "........3333..." })";
    {
        // The front strip has no floor at columns 8 to 11, so climbing down at its edge would drop
        // her out of the world. The strip behind carries her across to column 12.
        Playground stage({.row = "33333333....111", .others = levelBehind, .height = 3});
        stage.walkTo(13, 1);
        EXPECT_TRUE(stage.standsAt(13, 1));
    }
    // Here the front floor of height 1 runs on below the whole strip behind, so she can go down at
    // once.
    Playground stage({.row = "333333331111111", .others = levelBehind, .height = 3});
    EXPECT_THAT(stage.walkTo(10, 1), ElementsAre(walk, climbdown, fall, walk, idle));
    EXPECT_TRUE(stage.standsAt(10, 1));
}

// Covers columns 6 to 9, one tile above a front floor of height 2.
const char* const kLedgeBehind = R"({ "name": "map2", "row": "......3333....." })";

TEST(Walking, TakesTheStripBehindOnlyWhenTheTapIsHigh) {
    Playground stage({.others = kLedgeBehind, .column = 4});
    EXPECT_THAT(stage.walkTo(11, 2), ElementsAre(walk, idle));
    EXPECT_THAT(stage.walkTo(8, 3), Contains(climbup));
    EXPECT_TRUE(stage.standsAt(8, 3));
    EXPECT_EQ(stage.heroine().m_standMapLayerId, data::LayerId_map2);
}

TEST(Walking, MakesADetourToTheEndOfALedgeWithinTheMapsLimit) {
    // She starts below the ledge and has to walk out to an end before she can climb it. The near
    // end, at column 5.5, is 1.5 * 1.28 = 1.92 away and within a limit of 3.84; with a limit of 0
    // she stays on the floor underneath.
    for (const float limit : {3.84f, 0.f}) {
        Playground stage({.others = kLedgeBehind, .map = fmt::format(R"("m_playerAutoMoveDist": {})", limit)});
        stage.walkTo(8, 3);
        EXPECT_TRUE(stage.standsAt(8, limit > 0.f ? 3 : 2)) << limit;
    }
}

TEST(Walking, TakesSlopesBothWaysAndCanRestOnThem) {
    Playground stage({.row = "222U-3333D-2222",
                      .strip = R"("legend": { "U": { "height": 2, "to": 3 }, "D": { "height": 3, "to": 2 } })",
                      .column = 1});
    for (const Vec2 goal : {Vec2(7, 3), Vec2(12, 2), Vec2(7, 3), Vec2(1, 2)}) {
        const auto states = stage.walkTo(goal.x, goal.y);
        EXPECT_THAT(states, Contains(walk_slope));
        EXPECT_THAT(states, Not(Contains(climbup)));
        EXPECT_TRUE(stage.standsAt(goal.x, goal.y));
    }
    stage.sendTo(3.5f, 3);
    // Waits by the clock, since settle would look for the idle state, and at rest on a slope she
    // stays in walk_slope and only her clip turns idle.
    stage.wait(3.f);
    EXPECT_EQ(stage.heroine().m_state, walk_slope);
    EXPECT_EQ(stage.heroine().m_animator->clipName(), "idle0");
    // The slope covers columns 3 and 4, from 2.5 to 4.5, so column 3.5 is its middle, halfway
    // between heights 2 and 3.
    EXPECT_NEAR(stage.feet().y, spot(3.5f, 2.5f).y, 0.05f);
    stage.walkTo(1, 2);
    EXPECT_TRUE(stage.standsAt(1, 2));
}

TEST(Walking, LinkedStripsMoveAgainstHerStepsAndThroughAClimb) {
    Playground stage(
        {.row = "222222223333333",
         .others = R"({ "name": "map2", "row": "1..1..1..1..1.1" })",
         .map = R"("m_curGameMode": "moveLinkMap", "mode_linkMapS": ["0/map2"], "linkMapModeSameDir": [true])"});
    // She starts at x 0, so without the climb the strip would end up at exactly minus her own
    // position.
    stage.walkTo(10, 3);
    // The climb shifts the strip by two strides more than it shifts her.
    EXPECT_NEAR(findStrip(2)->x(), -stage.feet().x - 2 * 0.033f, 0.002f);
}

// She must already stand at the edge with her arrow shown. The wait gives the arrow time to accept
// a tap.
void tapEdgeArrow(Playground& stage) {
    stage.wait(0.5f);
    stage.tap(stage.heroine().node().at("tip").position());
}

TEST(ScreenEdge, TheArrowLeadsRoundToTheOtherSideAndBack) {
    Playground stage({.column = 1});
    stage.walkTo(-0.2f, 2);
    // The two places mirror each other, 7.2 columns either side of the middle. The first arrow
    // brings her to the right edge, and the one offered there brings her back.
    for (const float column : {14.2f, -0.2f}) {
        ASSERT_TRUE(stage.heroine().m_showWalkAction);
        tapEdgeArrow(stage);
        EXPECT_THAT(stage.settle(), ElementsAre(walkAction, idle));
        EXPECT_TRUE(stage.standsAt(column, 2));
    }
    stage.sendTo(2, 2);
    EXPECT_FALSE(stage.heroine().m_showWalkAction);
}

TEST(ScreenEdge, NoArrowWithoutFloorBeyondOrOnAClosedLevel) {
    // In the first layout the floor across the edge is two tiles higher than hers, so she could
    // not walk on to it. In the second it is level, and only the level's number rules the arrow
    // out.
    for (const Layout& layout : {Layout{.row = "222222222222224", .column = 1}, Layout{.column = 1, .level = 20}}) {
        Playground stage(layout);
        stage.walkTo(-0.2f, 2);
        EXPECT_EQ(stage.heroine().m_tipState, PlayTipState::none);
    }
}

TEST(ScreenEdge, ALadderWithdrawsTheArrow) {
    Playground stage({.strip = R"("on": { "14": { "use": "mechanism/ladder_3" } })",
                      .others = R"({ "name": "map2", "row": "............555" })",
                      .column = 13});
    stage.walkTo(14.2f, 2);
    ASSERT_TRUE(stage.heroine().m_showWalkAction);
    stage.wait(0.5f);
    // The tap is meant for the ladder's tip at column 14, not for the arrow that is shown at the
    // same time.
    stage.tap(spot(14, 3.1f));
    stage.settle();
    EXPECT_TRUE(stage.standsAt(14, 5));
    EXPECT_FALSE(stage.heroine().m_showWalkAction);
}

TEST(ScreenEdge, ADragOnTheWayDoesNotTurnHerRound) {
    Playground stage({.others = kLedgeBehind, .column = 1});
    stage.walkTo(-0.2f, 2);
    tapEdgeArrow(stage);
    // Takes hold of the ledge behind, which she does not stand on, while she is walking round the
    // edge.
    stage.drag(spot(7, 2.5f), 1.28f);
    stage.settle();
    EXPECT_TRUE(stage.standsAt(14.2f, 2));
}

TEST(Walking, EveryKindOfWalkStartsFromWhereSheIsNow) {
    // Each begins after something else has moved her.
    const struct {
        float column;
        const char* on;
        PlayState state;
    } cases[] = {{7.f, R"("7": { "use": "prop/apple" })", toGetProp},
                 {7.f, R"("7": { "use": "switch/teleporter", "tag": "p", "deliverylogic": { "m_into": true } },
                          "3": { "use": "switch/teleporter", "tag": "p" })",
                  walkActionDelivery},
                 {14.3f, "", walk}};
    for (const auto& row : cases) {
        Playground stage({.strip = fmt::format(R"("on": {{ {} }})", row.on), .column = 1});
        stage.walkTo(2, 2);
        const float from = spot(row.column - 0.4f, 2).x;
        // Moves her from column 2 to 0.4 of a tile before the goal. A walk that still used her old
        // place would pull her back there.
        stage.heroine().node().setX(from);
        stage.wait(0.5f);
        row.state == walk ? stage.sendTo(row.column, 2) : stage.play("tap tip");
        float last = from;
        bool begun = false;
        EXPECT_TRUE(stage.until([&] {
            // Between two looks she may move by -0.01 to 0.07, which allows for a stride but not
            // for a jump.
            EXPECT_NEAR(stage.feet().x, last + 0.03f, 0.04f);
            last = stage.feet().x;
            // At the teleporter she shrinks before she is moved to the other one. Counting that as
            // the end of the walk stops the check before her position jumps.
            const bool vanishing = stage.heroine().node().localScale().x < 0.9f;
            const bool walking = stage.heroine().m_state == row.state && !vanishing;
            // The exchange returns the value from before this look, so the wait ends only when a
            // walk has been seen earlier and is now over.
            return std::exchange(begun, begun || walking) && !walking;
        }));
    }
}

TEST(Walking, ASlopeOfNoLengthDoesNotMoveHer) {
    Playground stage(
        {.row = "222U-3333333333", .strip = R"("legend": { "U": { "height": 2, "to": 3 } })", .column = 1});
    stage.sendTo(7, 3);
    ASSERT_TRUE(stage.reaches(walk_slope));
    stage.tick(10);
    // Putting both ends in one place leaves a length of 0 and no direction to walk in. She is
    // already on the slope, so her next steps have to cope with that.
    for (const NodeRef& slope : engine::findAllByTag(data::tag_slope))
        slope->at("pos1").setPosition(slope->at("pos0").position());
    const Vec2 before = stage.feet();
    stage.wait(1.f);
    EXPECT_EQ(stage.feet(), before);
}

TEST(Walking, CrossesAFloorWithoutAParentAndStopsAtSuchAWall) {
    Playground stage({.row = "22222222.222222"});
    // Fills the gap at column 8 exactly: 1.28 wide around x 1.28.
    stage.spawn(
        R"({ "name": "road", "tag": "road", "layer": 8, "at": [1.28, -3.2], "BoxCollider": { "size": [1.28, 0.5] } })");
    stage.spawn(R"({ "layer": 8, "at": [5.12, -1.2, -1], "BoxCollider": { "size": [1.28, 4.5] } })");
    stage.walkTo(13, 2);
    // The wall's near side is at 5.12 - 0.64 = 4.48. Column 10.4 is x 4.352, so she stops just
    // before it and does not reach column 13.
    EXPECT_NEAR(stage.feet().x, spot(10.4f, 2).x, 0.1f);
}

TEST(Walking, WalksAcrossALevelStripBehindTowardALowerTap) {
    // Her front floor ends where a strip behind goes on at the same height; the tap lies beyond it, lower down.
    Playground stage({.row = "4444.......2222",
                      .others = R"({ "name": "map2", "row": "....4444444...." })",
                      .column = 1,
                      .height = 4});
    // She goes down only at the far end of the strip behind, not through it at its near end.
    EXPECT_THAT(stage.walkTo(12, 2), ElementsAre(walk, climbdown, fall, walk, idle));
    // Column 12 belongs to the front strip again, which resumes at column 11, right after the
    // strip behind ends.
    EXPECT_TRUE(stage.standsAt(12, 2));
}

}  // namespace
}  // namespace tamsel
