/*
 * Checks when a switch offers its tip, what using it does to the input lock and to linked objects,
 * and how badly configured switches end. The tests describe a Yard in JSON with the switch on
 * strip 3, where the heroine starts, then walk, drag strips or tap the tip and read the scene
 * back. Readings through height and icon also compare wrapped twins, while seen picks just a copy
 * that is on screen.
 */
#include <fmt/core.h>

#include "heroine/player.h"
#include "level/controller.h"
#include "mechanisms/cupboard.h"
#include "mechanisms/switch.h"
#include "yard.h"

namespace tamsel {
namespace {

const std::string kLift = R"({ "name": "t", "tag": "t", "at": [3, 0], "movePhy": {} })";
const std::string kWall = R"({ "at": [0, 0.9], "BoxCollider": { "size": [1, 0.8] } })";

// The fields go as they are into the switchlogic object, so they must be a valid run of JSON
// members; an empty text gives an empty object. The format takes use first and fields second, the
// reverse of the parameters.
std::string lever(std::string_view fields, std::string_view use = "lever") {
    return fmt::format(R"({{ "use": "switch/{}", "tag": "s", "switchlogic": {{ {} }} }})", use, fields);
}

TEST(SwitchTips, AStripInFrontHidesMostKinds) {
    struct Case {
        const char* kind;
        int level;
        bool shown;
    };
    for (const Case& each : {Case{"doubleRoom", 4, false}, Case{"elevatorUp", 4, false}, Case{"water", 4, true},
                             Case{"updown", 4, true}, Case{"updown", 27, false}}) {
        Yard yard(
            {.objects = lever(fmt::format(R"("m_type": "{}")", each.kind)), .level = each.level, .inFront = kWall});
        EXPECT_EQ(yard.offersTip(), each.shown) << each.kind << " on level " << each.level;
        // The wall is 1 wide and stands at the switch's x. After 2.56 it spans 2.06 to 3.06, clear
        // of the switch, so a hidden tip must appear and a shown one must stay.
        yard.dragStrip(2, 2.56f);
        EXPECT_TRUE(yard.offersTip()) << each.kind;
    }
}

TEST(SwitchTips, OnTheRiddleShelfARewardHidesBehindWhatStandsBeforeItOnItsOwnStrip) {
    // The negative z puts the cover nearer than the reward on the same strip; strip 2 stays empty,
    // so it cannot be what hides the tip.
    const std::string cover = R"({ "at": [0, 0.9, -0.5], "BoxCollider": { "size": [1, 0.8] } })";
    for (const auto& [level, shown] : {std::pair{4, true}, {29, false}}) {
        Yard yard({.objects = lever(R"("m_type": "reward")") + ", " + cover, .level = level, .subScene = 0});
        EXPECT_EQ(yard.offersTip(), shown) << level;
    }
}

TEST(SwitchTips, ReachIsHalfTheBoxAndOneFloor) {
    Yard yard({.objects = lever("")});
    yard.walkTo(0.7f);
    EXPECT_TRUE(yard.offersTip());
    yard.seen("s").setY(Yard::kFloor + 0.16f);
    EXPECT_FALSE(yard.offersTip());
    // The height is restored first, so that the refusal at 0.85 comes from the distance alone.
    yard.seen("s").setY(Yard::kFloor);
    yard.walkTo(0.85f);
    EXPECT_FALSE(yard.offersTip());
}

TEST(SwitchTips, APullCordIsReachedByHerHead) {
    Yard yard({.objects = lever("", "pull_cord")});
    EXPECT_FALSE(yard.offersTip());
    yard.seen("s").setY(yard.heroine().getHeadPointPos().y);
    EXPECT_TRUE(yard.offersTip());
}

TEST(SwitchTips, LaterLevelsShowARewardAndADoorThroughAWindowThatLinesUp) {
    const std::string window = kWall + R"(, { "name": "window", "tag": "window" })";
    for (const std::string& object :
         {lever(R"("m_type": "reward", "otherLinkEff_2": "@window")"),
          std::string(R"({ "use": "switch/exit_door", "commonJiaoHuSwitch": { "m_link": "@window" } })")})
        for (const int level : {4, 27}) {
            Yard yard({.objects = object, .level = level, .inFront = window});
            EXPECT_EQ(yard.offersTip(), level == 27) << object;
            yard.seen("window").setX(0.3f);
            EXPECT_FALSE(yard.offersTip()) << object;
        }
}

TEST(SwitchGate, HoldsInputUntilThePullAndStaysOpenAfterAWrap) {
    Yard yard({.objects = lever(R"("otherLinkEff": "../t")", "broken_lever") + "," + kLift});
    yard.give(propKeyType::chaxiao);
    // The callback returns control as soon as the key is spent, while the pull still runs. The
    // default wait of three seconds could miss the lock.
    yard.use([&] { return !yard.level().carries(propKeyType::chaxiao); });
    EXPECT_TRUE(yard.locked());
    yard.wait(2.f);
    EXPECT_NEAR(yard.height("t"), 1.28f, 1e-3);
    EXPECT_EQ(yard.icon("s"), 1);

    yard.wrap();
    // No second key is given, so this works only if the gate stayed open; the lift returns from
    // 1.28 to 0.
    yard.use();
    EXPECT_NEAR(yard.height("t"), 0.f, 1e-3);
}

TEST(SwitchGate, ALockedCupboardHoldsInputUntilItOpens) {
    Yard yard({.objects = R"({ "use": "switch/locked_cupboard" })"});
    yard.give(propKeyType::lockkey);
    yard.use([&] { return !yard.level().carries(propKeyType::lockkey); });
    EXPECT_TRUE(yard.locked());
    yard.wait(2.f);
    yard.wrap();
    EXPECT_TRUE(yard.seen("cupboard").get<cupboard>()->m_open);
    yard.use();
    yard.play("expect carries yaoshi");
}

TEST(Cupboard, ShutsBehindTheKeyOnLevelTwoAndDoesNotRefill) {
    Yard yard({.objects = R"({ "use": "switch/cupboard" })", .level = 2});
    yard.use();
    yard.use();
    yard.play("expect carries yaoshi");
    EXPECT_TRUE(yard.shows("cupboard", "doors", "openidle"));
    EXPECT_FALSE(engine::findByTag("cupboardProp"));
}

TEST(Valves, OfOppositeDirectionsToggleApart) {
    Yard yard({.objects = lever(R"("otherLinkEff": "../t")", "fill_valve") + "," + kLift + R"(,
        { "use": "switch/drain_valve", "tag": "s", "at": [-3, 0], "switchlogic": { "otherLinkEff": "../t" } })"});
    // Two uses of one valve leave the lift at 1.28, neither back at 0 nor at 2.56. Only the valve
    // of the other direction brings it down, although both share the tag s and the target t.
    yard.use();
    yard.use();
    EXPECT_NEAR(yard.seen("t").y(), Yard::kFloor + 1.28f, 1e-3);
    yard.walkTo(-3.f);
    yard.use();
    EXPECT_NEAR(yard.seen("t").y(), Yard::kFloor, 1e-3);
}

TEST(BadSwitches, NeverKeepTheLock) {
    // Two nodes answer to the tag t, and the second carries no component at all.
    const std::string stuck = R"({ "name": "t", "tag": "t", "movePhyX": {} }, { "tag": "t" })";
    for (const char* fields :
         {R"("m_type": "left_rightMove", "otherLinkEff": "../t", "m_moveSpeed": 0)", R"("m_type": "left_rightMove")",
          R"("m_type": "rotaRoad", "otherLinkEff": "../t")", R"("m_type": "changeMap_rotate", "otherLinkEff": "../t")",
          R"("m_type": "changeMapLayerId")"}) {
        Yard yard({.objects = lever(fields) + "," + stuck});
        yard.use();
        EXPECT_FALSE(yard.locked()) << fields;
        EXPECT_EQ(yard.icon("s"), 1) << fields;
        // The std::string makes this a comparison of text, not of pointers. The message must
        // appear in the case without a link and in no other.
        EXPECT_EQ(yard.claimLog("tag name is null;"), fields == std::string(R"("m_type": "left_rightMove")"));
    }
}

// Neither the levers nor the lifts have a tag. If an empty tag counted as a shared one, using the
// first lever could open the other or move b too.
TEST(BadSwitches, AnUntaggedOneIsItsOwnGroup) {
    Yard yard({.objects = R"({ "use": "switch/lever", "switchlogic": { "otherLinkEff": "../a" } },
        { "name": "other", "use": "switch/lever", "at": [3, 0] }, { "name": "a", "movePhy": {} }, { "name": "b", "movePhy": {} })"});
    yard.use();
    EXPECT_NEAR(engine::findByName("a")->y(), Yard::kFloor + 1.28f, 1e-3);
    EXPECT_EQ(engine::findByName("b")->y(), Yard::kFloor);
    EXPECT_FALSE(engine::findByName("other")->get<switchlogic>()->m_isOpen);
}

}  // namespace
}  // namespace tamsel
