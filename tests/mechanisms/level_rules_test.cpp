// Rules that hold on one level only, each beside a level on which it does not.

#include <fmt/core.h>

#include "heroine/player.h"
#include "level/controller.h"
#include "mechanisms/lifts.h"
#include "mechanisms/platforms.h"
#include "mechanisms/switch.h"
#include "yard.h"

namespace tamsel {
namespace {

// Must be a level on which none of the rules below holds, or the second pass of hereOnly fails.
constexpr int kPlainLevel = 4;

/// Runs `check` in the plan's sub-scene, where the rule holds, and then on a plain level.
void hereOnly(YardPlan plan, const std::function<void(Yard&, bool)>& check) {
    // The special level has to come first, because the second pass overwrites plan.level. The
    // sub-scene stays as it was, and each pass builds a new yard, so nothing carries over.
    for (const bool here : {true, false}) {
        if (!here) plan.level = kPlainLevel;
        SCOPED_TRACE(fmt::format("level {}/{}", plan.level, plan.subScene));
        Yard yard(plan);
        check(yard, here);
    }
}

std::string lever(std::string_view fields) {
    // The fields are pasted between the braces of switchlogic, so they must be bare JSON members
    // such as "m_targetWorldValue": 1.
    return fmt::format(R"({{ "use": "switch/lever", "tag": "s", "switchlogic": {{ {} }} }})", fields);
}

// The front box is 0.4 wide around x 0.6, so it covers 0.4 to 0.8 and leaves the heroine at 0 in
// the open. The door is thus only partly hidden, and the plain level still offers the tip.
TEST(LevelRules, AKeyDoorHalfBehindAStripOffersNoTip) {
    hereOnly(
        {.objects = R"({ "use": "switch/key_door" }, { "at": [0, 0.64, 0.2], "BoxCollider": { "size": [2, 0.4] } })",
         .level = 16,
         .subScene = 0,
         .inFront = R"({ "at": [0.6, 0.64], "BoxCollider": { "size": [0.4, 0.4] } })"},
        [](Yard& yard, bool here) { EXPECT_EQ(yard.offersTip(), !here); });
}

// Uses the same front box as the key door, so both rules are tried with the same cover on the
// right.
TEST(LevelRules, ALadderHalfBehindAStripOffersNoTip) {
    hereOnly({.objects = R"({ "use": "mechanism/ladder" },
                            { "tag": "ladder", "at": [-0.5, 0.64, 0.2], "BoxCollider": { "size": [0.4, 0.4] } },
                            { "name": "road", "tag": "road", "at": [0, 2.56, 0.2], "BoxCollider": { "size": [2, 0.5] } })",
              .level = 16,
              .subScene = 0,
              .inFront = R"({ "at": [0.6, 0.64], "BoxCollider": { "size": [0.4, 0.4] } })"},
             [](Yard& yard, bool here) { EXPECT_EQ(yard.offersTip(), !here); });
}

// The collider of the lever is 5 wide around 2.2 and reaches from -0.3 to 4.7. She can therefore
// use it from x 0, although she has a good way to walk to it.
TEST(LevelRules, OnTheToyShelfSheGivesUpAnApproachAfterOneUnit) {
    hereOnly({.objects = R"({ "use": "switch/lever", "tag": "s", "at": [2.2, 0], "BoxCollider": { "size": [5, 1] },
                              "switchlogic": { "otherLinkEff": "../t" } },
                            { "name": "t", "tag": "t", "use": "mechanism/platform", "at": [4, 2] })",
              .level = 16,
              .subScene = 1},
             [](Yard& yard, bool here) {
                 yard.use();
                 // Here the walk ends about one unit from her start at 0; on the plain level she
                 // gets beyond 1.5.
                 const float x = yard.heroine().node().x();
                 if (here)
                     EXPECT_NEAR(x, 1.f, 0.1f);
                 else
                     EXPECT_GT(x, 1.5f);
             });
}

TEST(LevelRules, ALeverOfTheBookWorksOnItsOwnPageOnly) {
    hereOnly({.objects = lever(R"("m_targetWorldValue": 1)"), .level = 31}, [](Yard& yard, bool here) {
        EXPECT_EQ(yard.offersTip(), !here);
        // The lever asks for the value 1. Once the level holds it, the tip appears on both levels,
        // so the earlier silence came from the page and not from the distance.
        yard.level().m_doorCoutn = 1;
        EXPECT_TRUE(yard.offersTip());
    });
}

TEST(LevelRules, ASignpostTurnsTheNotesAndRestsAtTheEdgeOfTheScreen) {
    hereOnly({.objects = R"({ "use": "switch/signpost", "tag": "s" }, { "tag": "note" })", .level = 19, .subScene = 0},
             [](Yard& yard, bool here) {
                 yard.use();
                 // The message must turn up on level 19 and must be absent on the plain level.
                 EXPECT_EQ(yard.claimLog("the point mode has no point"), here);
                 EXPECT_NEAR(yard.seen("note").angle(), here ? 60.f : 0.f, 1e-2f);
                 // She is moved along with the signpost and stands 0.4 from it. The tip still
                 // shows on the plain level, so it is the edge that silences the signpost and not
                 // her distance.
                 yard.seen("s").setX(8.4f);
                 yard.heroine().node().setX(8.f);
                 EXPECT_EQ(yard.offersTip(), !here);
             });
}

TEST(LevelRules, AWaterLiftPumpsAndHasButtonsOfItsOwn) {
    hereOnly({.objects = R"({ "use": "switch/up_button", "tag": "s", "switchlogic": { "otherLinkEff": "../t" } },
                            { "name": "t", "tag": "t", "use": "mechanism/platform", "at": [3, 2] })",
              .level = 11},
             [](Yard& yard, bool here) {
                 // One press serves both checks: the number of plays of the sound and the icon
                 // that the button has after it.
                 yard.use();
                 EXPECT_EQ(yard.timesPlayed("sound/53"), here ? 1 : 0);
                 EXPECT_EQ(yard.icon("s"), here ? 30 : 49);
             });
}

TEST(LevelRules, ALeverRaisesAndLowersTheLimitOfTheFollowers) {
    hereOnly({.objects = lever(R"("otherLinkEff": "../t")") + R"(,
                  { "name": "t", "tag": "sysaction_movephy2", "at": [3, 3], "followPlayMovePhy": {} })",
              .level = 23,
              .subScene = 3},
             [](Yard& yard, bool here) {
                 // A reference, so it follows m_maxY through the presses below, while `first`
                 // keeps the starting value.
                 const float& top = yard.seen("sysaction_movephy2").get<followPlayMovePhy>()->m_maxY;
                 const float first = top;
                 // The plain limit is 6.4 above the floor. On level 23 the platform's own height,
                 // the floor plus 3, is added to it: with the floor at -2 that makes 5.4 instead
                 // of 4.4.
                 EXPECT_NEAR(first, Yard::kFloor + 6.4f + (here ? Yard::kFloor + 3.f : 0.f), 1e-3f);
                 // The first press raises the limit by 1.28 and the second takes it back. On the
                 // plain level both leave it alone.
                 for (const float rise : {1.28f, 0.f}) {
                     yard.use();
                     EXPECT_NEAR(top, first + (here ? rise : 0.f), 1e-3f);
                 }
             });
}

TEST(LevelRules, ASlidingPlatformCarriesHerOnTheFourthStrip) {
    // The platform has to be a child of map4, since the rule is about the strip that it lies on.
    hereOnly({.level = 23, .subScene = 3, .world = R"({ "name": "map4", "layer": 11, "at": [0, 0, -1], "children": [
                  { "use": "mechanism/sliding_platform", "tag": "t", "at": [0, -2] }] })"},
             [](Yard& yard, bool here) {
                 // At speed 2 the distance of 0.5 takes a quarter of a second, so the wait below
                 // leaves time to spare.
                 yard.seen("t").get<movePhyX>()->changeState(2.f, 0.5f);
                 yard.wait(0.5f);
                 EXPECT_NEAR(yard.heroine().node().x(), here ? 0.5f : 0.f, 1e-3f);
             });
}

TEST(LevelRules, AWorldSwitchSweepsAwayEverythingTaggedAsAStone) {
    hereOnly({.level = 23, .subScene = 3, .world = R"({ "name": "pebble", "tag": "rock", "at": [3, -2] })"},
             [](Yard& yard, bool here) {
                 yard.level().changeNoteModeWroldData(0);
                 // The result is read only after the lock is released, when the switch of worlds
                 // is over.
                 ASSERT_TRUE(yard.until([&] { return !yard.locked(); }, 3.f));
                 // The node is named pebble and found by its tag, so the tag decides and not the
                 // name.
                 EXPECT_EQ(engine::findAllByTag("rock").empty(), here);
             });
}

TEST(LevelRules, ALiftWaitsWhileSheClimbsDownOntoIt) {
    hereOnly({.level = 10, .subScene = 0, .world = R"({ "use": "mechanism/lift", "tag": "t", "at": [4, -2] })"},
             [](Yard& yard, bool here) {
                 const Node& car = yard.seen("t").at("data");
                 // The car must be on its way first; otherwise an unchanged height could just mean
                 // that it had not started.
                 ASSERT_TRUE(yard.until([&] { return car.y() > Yard::kFloor; }));
                 player& heroine = yard.heroine();
                 // She is switched off so that the state set by hand is not replaced by her own
                 // logic during the ticks.
                 heroine.setEnabled(false);
                 heroine.m_state = PlayState::climbdown;
                 heroine.m_hitMoveRoad = car.at("road");
                 const float height = car.y();
                 yard.tick(5);
                 // An exact comparison: a waiting car does not move at all, while on the plain
                 // level five ticks are enough to change its height.
                 EXPECT_EQ(car.y() == height, here);
             });
}

TEST(LevelRules, AThrowerGreetsHerWithAStone) {
    // No time passes between building the yard and this check, so the sound has to come during the
    // setup.
    hereOnly({.level = 5, .subScene = 2, .world = R"({ "use": "mechanism/thrower", "at": [-4, -2] })"},
             [](Yard& yard, bool here) { EXPECT_EQ(yard.timesPlayed("sceneSoundEff/zhuangtian"), here ? 1 : 0); });
}

TEST(LevelRules, AmongTheMirrorHeroinesALeverMovesItsPlatformsUnderTheLock) {
    Yard yard({.objects = R"({ "use": "switch/mirror", "tag": "mirror", "switchlogic": { "otherLinkEff": "../road" } },
                             { "use": "switch/lever", "tag": "s", "at": [-3, 0], "switchlogic": { "otherLinkEff": "../t" } },
                             { "name": "t", "tag": "t", "at": [3, 0], "movePhy": {} })",
               .level = 28});
    // This press is for the mirror beside her. The lever stands three units away and is therefore
    // hit directly below.
    yard.use();
    for (const float height : {1.28f, 0.f}) {
        yard.seen("s").get<switchlogic>()->OnHitEnter();
        EXPECT_TRUE(yard.locked());
        // The height is final only when the lock is gone. The first hit lifts the platform by 1.28
        // and the second brings it back.
        ASSERT_TRUE(yard.until([&] { return !yard.locked(); }));
        EXPECT_NEAR(yard.height("t"), height, 1e-3f);
    }
}

}  // namespace
}  // namespace tamsel
