/*
 * Moves platforms, lifts and bellows in a Yard and checks where they come to rest. Most tests hang
 * one mechanism tagged "it" two units above the floor through aloft(), start it and measure its
 * travel with rise() or settled(). Many of the calls toggle, so the same call repeated gives
 * another result and the order of the steps is part of the test. Lifts and following platforms are
 * driven by time or by the heroine's walk instead.
 */
#include "mechanisms/platforms.h"

#include <fmt/core.h>

#include "assembler/assembler.h"
#include "engine/renderer.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/strips.h"
#include "mechanisms/effects.h"
#include "mechanisms/lifts.h"
#include "yard.h"

namespace tamsel {
namespace {

constexpr float kNear = 1e-3f;

/// A mechanism tagged "it", two units above the floor and clear of the heroine.
std::string aloft(std::string_view use, std::string_view more = "") {
    // The extra text goes straight behind the position, so it has to begin with a comma, as the
    // addLink below does.
    return fmt::format(R"({{ "use": "mechanism/{}", "tag": "it", "at": [3, 2] {} }})", use, more);
}

// Zero where aloft() puts a node: with the floor at -2 it hangs at y 0, and at y 1.5 the rise is
// 1.5.
float rise(const Node& node) { return node.y() - Yard::kFloor - 2.f; }

/// Where the platform comes to rest.
float settled(Yard& yard, movePhy& platform) {
    // Returns at once when the platform has not started, which suits calls that should move
    // nothing. If it never stops, the failure is recorded and the position is returned all the
    // same.
    EXPECT_TRUE(yard.until([&] { return !platform.m_actionState; }));
    return rise(platform.node());
}

TEST(Platform, TogglesBetweenItsStartAndEitherSide) {
    Yard yard({.objects = aloft("platform")});
    movePhy& platform = *yard.seen("it").get<movePhy>();
    // The first call goes to the distance and the same call again returns to the start. Two
    // distances make four moves, hence the four sounds.
    for (const float distance : {1.5f, -1.f}) {
        platform.changeState(2.f, distance);
        EXPECT_NEAR(settled(yard, platform), distance, kNear);
        platform.changeState(2.f, distance);
        EXPECT_NEAR(settled(yard, platform), 0.f, kNear);
    }
    EXPECT_EQ(yard.timesPlayed("sound/7"), 4);

    platform.changeState(0.f, 1.f);
    EXPECT_FALSE(platform.m_actionState) << "without a speed it would never arrive";
}

TEST(Platform, ServesItsFloorsAndGoesUndergroundOnOneLevelOnly) {
    using enum WalkDir;
    // `storey` is the height passed to the lift and `travelled` the height it covers per floor. A
    // negative storey moves nothing on level 4 but goes down on level 29.
    const struct {
        int level;
        float storey, travelled;
    } cases[] = {{4, 1.f, 1.f}, {4, -0.5f, 0.f}, {29, -0.5f, -0.5f}};
    for (const auto& row : cases) {
        Yard yard({.objects = aloft("platform"), .level = row.level});
        movePhy& lift = *yard.seen("it").get<movePhy>();
        // Each call comes with the floor expected after it. Down at floor 0 and up at floor 2
        // change nothing; with -0.5 travelled, floor 2 lies at -1.
        const std::pair<WalkDir, float> calls[] = {{down, 0}, {up, 1}, {up, 2}, {up, 2}, {down, 1}, {down, 0}};
        for (const auto& call : calls) {
            lift.changeState(3.f, row.storey, call.first);
            EXPECT_NEAR(settled(yard, lift), call.second * row.travelled, kNear) << "level " << row.level;
        }
    }
}

TEST(Platform, ClimbsItsStaircaseAndComesDownAgain) {
    Yard yard({.objects = aloft("platform")});
    movePhy& stair = *yard.seen("it").get<movePhy>();
    // With three steps the same call turns round by itself at the top and again at the bottom.
    for (const float height : {1.f, 2.f, 3.f, 2.f, 1.f, 0.f, 1.f}) {
        stair.changeState_doubleUpDown(4.f, 1.f, 3);
        EXPECT_NEAR(settled(yard, stair), height, kNear);
    }
}

TEST(Platform, IsPushedWithinItsRangeAndMovesOnFromThere) {
    Yard yard({.objects = aloft("platform")});
    movePhy& platform = *yard.seen("it").get<movePhy>();
    // The push of 5 is cut off at the start, and the push of -5 at the limit of -1.
    platform.changePos(5.f, -1.f);
    EXPECT_NEAR(rise(platform.node()), 0.f, kNear);
    platform.changePos(-5.f, -1.f);
    EXPECT_NEAR(rise(platform.node()), -1.f, kNear);
    // The move starts from the pushed position: from -1 up by 2 to 1, then back to -1. Counted
    // from the original start it would reach 2.
    for (const float height : {1.f, -1.f}) {
        platform.changeState_double(4.f, 2.f);
        EXPECT_NEAR(settled(yard, platform), height, kNear);
    }
}

TEST(Platform, TurnsItsWaterWheelsWhileItMoves) {
    Yard yard({.objects = aloft("platform"), .level = 14, .subScene = 1});
    movePhy& platform = *yard.seen("it").get<movePhy>();
    // A reference into the wheel, so the checks below see its present spin and not the one at the
    // start.
    const Vec3& spin = platform.node().at("chilun0").get<AutoRotate>()->direction;
    platform.changeState(2.f, 1.f);
    yard.tick(2);
    EXPECT_EQ(spin.z, -80.f);
    EXPECT_EQ(yard.timesPlayed("sound/54"), 1);
    settled(yard, platform);
    EXPECT_EQ(spin.z, 0.f);
}

TEST_P(OnAStrip, APlatformJoinsTheSwitchThatItNames) {
    Yard yard(on(
        {.objects =
             R"({ "name": "valve", "use": "switch/fill_valve", "tag": "switch1", "switchlogic": { "m_moveDistance": 1 } },)" +
             aloft("platform", R"(, "addLink": { "m_link": "../valve" })")}));
    yard.use();
    // Measured from the floor: 2 at the start plus the m_moveDistance of 1.
    EXPECT_NEAR(yard.height("it"), 3.f, kNear);
}

TEST(SlidingPlatform, GoesBackAndForthOrOnwardsAndReleasesTheLock) {
    Yard yard({.objects = aloft("sliding_platform")});
    movePhyX& platform = *yard.seen("it").get<movePhyX>();
    const auto arrivesAt = [&](float x) {
        // The lock is set by hand after the move has begun. The script gets free only if the
        // platform releases it on arrival.
        yard.level().m_sysAction = true;
        yard.play("until free within 2");
        EXPECT_NEAR(platform.node().x(), x, kNear);
    };
    // From x 3 the first call goes 2 to the left, and the same call again comes back.
    for (const float x : {1.f, 3.f}) {
        platform.changeState(4.f, -2.f);
        arrivesAt(x);
    }
    // Here a repeated call does not return but adds another unit to the right.
    for (const float x : {4.f, 5.f}) {
        platform.changeState_Allright(4.f, 1.f);
        arrivesAt(x);
    }
}

TEST(Bellows, SquashInPlaceOrRiseAndLightTheirSill) {
    Yard yard({.objects = aloft("bellows") + R"(, { "use": "mechanism/bellows_gate", "at": [-3, 0] })", .level = 14});
    Node &step = yard.seen("it"), &gate = yard.seen("bellows");
    // The same two calls squash both on the first pass and restore them on the second.
    for (const bool squashed : {true, false}) {
        step.get<autoScaleRect>()->changeState(switchType::scaleSmall_bottom);
        gate.get<autoScaleRect>()->changeState(switchType::scaleSmall_top);
        yard.wait(0.5f);
        EXPECT_EQ(step.localScale().y, squashed ? 0.5f : 1.f);
        EXPECT_EQ(gate.localScale().y, squashed ? 0.5f : 1.f);
        EXPECT_NEAR(rise(step), 0.f, kNear);
        // The step keeps its place while it shrinks, but the gate moves up by 1.23 as its scale
        // halves.
        EXPECT_NEAR(gate.y() - Yard::kFloor, squashed ? 1.23f : 0.f, kNear);
        EXPECT_EQ(gate.parent()->at("bottom").get<Sprite>()->spriteId(), squashed ? 129 : 74);
    }
}

TEST(Lift, ShuttlesOnScreenWhileItsTwinStandsStill) {
    for (const bool wrapped : {false, true}) {
        Yard yard({.objects = aloft("lift"), .wrapped = wrapped});
        const Node& car = yard.seen("it").at("data");
        // The tag has two copies in either case. Wrapping changes which of them is on screen, and
        // this picks the other one.
        const Node& twinCar = engine::findAllByTag("it").at(wrapped ? 0 : 1)->at("data");
        const float twinY = twinCar.y();
        ASSERT_TRUE(yard.until([&] { return rise(car) > 2.56f - kNear; }));
        // The car has just arrived, so this checks that its pause at the top lasts at least this
        // long.
        yard.wait(1.4f);
        EXPECT_NEAR(rise(car), 2.56f, kNear) << "it waits at the top";
        EXPECT_TRUE(yard.until([&] { return rise(car) < kNear; }));
        EXPECT_EQ(twinCar.y(), twinY);
    }
}

TEST(Lift, CarriesTheHeroineUnlessSheIsBig) {
    for (const bool big : {false, true}) {
        Yard yard({.world = R"({ "use": "mechanism/lift", "layer": 8, "at": [0, -2, -0.5] })"});
        if (big) yard.heroine().setBodyState(PlayerBodyState::big);
        const Node& heroine = yard.heroine().node();
        // For the big heroine the wait has to run out. The next line then rules out that the lift
        // carried her part of the way.
        EXPECT_EQ(yard.until([&] { return heroine.y() > Yard::kFloor + 2.5f; }, 4.f), !big);
        EXPECT_TRUE(!big || heroine.y() < Yard::kFloor + 0.2f);
    }
}

TEST(Lift, GoesOnOnceTheBigHeroineHasSteppedOff) {
    Yard yard({.world = R"({ "use": "mechanism/lift", "tag": "it", "layer": 8, "at": [0, -2, -0.5] })"});
    yard.heroine().setBodyState(PlayerBodyState::big);
    const Node& car = yard.seen("it").at("data");
    const auto hasLeft = [&] { return car.y() > Yard::kFloor + 1.f; };
    // Shows first that the car is really held back, so that its later start comes from her
    // stepping off.
    EXPECT_FALSE(yard.until(hasLeft, 4.f));
    yard.walkTo(-3.f);
    EXPECT_TRUE(yard.until(hasLeft, 4.f));
    yard.play("expect at -3 -2");
}

TEST(Lift, TurnsItsGearsOnlyOnTheWay) {
    Yard yard({.objects = aloft("lift"), .level = 2, .subScene = 1});
    const Node& car = yard.seen("it").at("data");
    const Vec3& spin = car.at("chilun1").get<AutoRotate>()->direction;
    EXPECT_EQ(spin.z, 0.f);
    // The way up is 2.56 long, so above 1 the car is still moving.
    ASSERT_TRUE(yard.until([&] { return rise(car) > 1.f; }));
    EXPECT_EQ(spin.z, 80.f);
}

TEST_P(OnAStrip, APlatformSwingsUntilItIsHalted) {
    Yard yard(with(aloft("swinging_platform")));
    Node& platform = yard.seen("it");
    ASSERT_TRUE(yard.until([&] { return rise(platform) > 2.56f - kNear; }));
    ASSERT_TRUE(yard.until([&] { return rise(platform) < kNear; }));
    // Halted at the bottom just as it would rise again; two seconds later it must not have moved.
    platform.get<autoMoveRect>()->changeState();
    yard.wait(2.f);
    EXPECT_NEAR(rise(platform), 0.f, kNear);
}

TEST_P(OnAStrip, AFollowingPlatformRisesAndSinksWithHerWalk) {
    Yard yard(with(aloft("following_platform")));
    yard.walkTo(1.f);
    EXPECT_NEAR(yard.height("it"), 3.f, 0.15f);
    // It rises one unit for each unit she walks to the right. From 1 to -1 she walks two to the
    // left, so it sinks from 3 to 1.
    yard.walkTo(-1.f);
    EXPECT_NEAR(yard.height("it"), 1.f, 0.2f);
}

TEST(FollowingPlatform, BouncesOffBoundsOfEitherSign) {
    const struct {
        float from, minY, maxY;
        bool rises;
        float to;
    } cases[] = {{-1.f, -1.2f, 3.f, false, -0.9f}, {-1.f, -3.f, -0.8f, true, -1.1f}, {1.f, 0.8f, 3.f, false, 1.1f}};
    Yard yard({.objects = aloft("following_platform"), .level = 20});
    followPlayMovePhy& platform = *yard.seen("it").get<followPlayMovePhy>();
    // With her walking right, m_sameMoveDir set means up and cleared means down.
    yard.heroine().m_walkDir = WalkDir::right;
    // One platform serves all rows, so each row sets its position, both bounds and the direction
    // anew.
    for (const auto& row : cases) {
        platform.node().setY(row.from);
        platform.m_minY = row.minY;
        platform.m_maxY = row.maxY;
        platform.m_sameMoveDir = row.rises;
        platform.toMove(0.5f);
        EXPECT_NEAR(platform.node().y(), row.to, kNear);
        // The bounce also reverses the direction for the next move.
        EXPECT_NE(platform.m_sameMoveDir, row.rises);
    }
}

TEST(CreepingStrip, WarnsTheHeroineAndThenKillsHer) {
    Yard yard({});
    // The cutscene is short and ends by itself, so the strip can go on creeping before the second
    // wait runs out.
    yard.define("cinema/cinema69.bytes", script::assemble("wait 0.5\n\nend", 69, {}));
    const Node& strip = findStrip(3)->add<bossMapMove>().node();
    yard.play("until cutscene 69 within 1");
    EXPECT_NEAR(strip.x(), 1.28f, 0.05f);
    yard.play("until heroine died within 5");
    EXPECT_NEAR(strip.x(), 6.24f, 0.05f);
}

}  // namespace
}  // namespace tamsel
