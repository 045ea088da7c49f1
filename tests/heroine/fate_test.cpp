/*
 * Checks what ends a level or takes control from the heroine: death, the win, a knock-back, a
 * cut-scene. A Playground is ready once she is free; the tests then tap a goal or force a state,
 * and let game time run until the state they want to disturb or inspect. The order matters,
 * because a cut-scene or a recorded position only means something if it comes right after that
 * state is reached.
 */
#include <gmock/gmock.h>

#include "engine/animation.h"
#include "engine/collider.h"
#include "heroine/playground.h"

namespace tamsel {
namespace {

using enum PlayState;

TEST(Fate, FallingOutOfTheWorldLosesAndDeathIsFinal) {
    Playground stage({.row = "22222222...2222"});
    stage.sendTo(9, 1);
    stage.play("until lost within 6");
    EXPECT_LT(stage.feet().y, -10.8f);
    // A state set from outside must not bring her back once she has reached diedEnd.
    stage.heroine().setState(idle);
    EXPECT_EQ(stage.heroine().m_state, diedEnd);
}

TEST(Fate, WaterDrownsHerWithASplash) {
    Playground stage({.row = "33333333...3333",
                      .others = R"({ "tag": "water", "at": [2.56, -4.8, 3], "BoxCollider": { "size": [3.84, 2] } })",
                      .height = 3});
    stage.sendTo(9, 3);
    ASSERT_TRUE(stage.reaches(died));
    // The water box is centred at -4.8 and 2 high, so its surface lies at -4.8 + 1 = -3.8.
    EXPECT_NEAR(stage.feet().y, -3.8f, 0.15f);
    EXPECT_TRUE(engine::findByName("watereff2"));
    stage.play("until lost within 3");
}

TEST(Fate, SpikesFellHerWhereSheStands) {
    Playground stage({.strip = R"("on": { "9": { "use": "switch/spikes" } })"});
    stage.sendTo(11, 2);
    ASSERT_TRUE(stage.reaches(died));
    // Taken at the moment of death, so the comparison below shows that nothing moves her while she
    // dies.
    const Vec2 where = stage.feet();
    stage.play("until lost within 3");
    EXPECT_EQ(stage.feet(), where);
    EXPECT_EQ(stage.heroine().m_animator->clipName(), "died");
}

TEST(Fate, UnlockingTheLastDoorWins) {
    Playground stage({.strip = R"("on": { "9": { "use": "switch/locked_door" } })"});
    stage.sendTo(9, 2);
    ASSERT_TRUE(stage.reaches(unlock));
    ASSERT_TRUE(stage.reaches(win));
    stage.play("until won within 2");
}

TEST(Fate, AKnockBackWrapsRoundTheScreenAndWithdrawsTheArrow) {
    Playground stage({.column = 13});
    stage.walkTo(14.2f, 2);
    ASSERT_TRUE(stage.heroine().m_showWalkAction);
    stage.heroine().setActionPos({10.6f, 0.f});
    stage.heroine().setState(yun);
    EXPECT_THAT(stage.settle(), testing::ElementsAre(yun, tuidaoEnd, idle));
    // Fifteen columns of 1.28 make a screen 19.2 wide, so the target wraps to 10.6 - 19.2 = -8.6,
    // and she rests 0.838 to the right of it.
    EXPECT_NEAR(stage.feet().x, -8.6f + 0.838f, 0.02f);
    EXPECT_EQ(stage.heroine().m_tipState, PlayTipState::none);
}

TEST(Fate, ACutsceneHoldsHerInTheAir) {
    Playground stage({.row = "555555552222222", .height = 5});
    stage.defineCutscene(12, 2.f);
    stage.sendTo(9, 2);
    ASSERT_TRUE(stage.reaches(fall));
    stage.tick(15);
    Utils::m_instance->loadCinema(12);
    stage.play("until not cutscene");
    stage.settle();
    EXPECT_TRUE(stage.standsAt(9, 2));
}

TEST(Fate, ACutsceneThatTakesHerClipLeavesHerFree) {
    for (const PlayState interrupted : {climbup, climbdown}) {
        Playground stage({.row = "111111123333333"});
        stage.defineCutscene(12, 0.5f);
        // Column 7 is a step of height 2 between floors of 1 and 3, so going right starts a climb
        // up and going left a climb down.
        stage.sendTo(interrupted == climbup ? 9 : 5, 3);
        ASSERT_TRUE(stage.reaches(interrupted));
        Utils::m_instance->loadCinema(12);
        stage.play("until not cutscene\nuntil free within 1");
        stage.walkTo(7, 2);
        EXPECT_TRUE(stage.standsAt(7, 2));
    }
}

TEST(Fate, ACutsceneWhileSheGetsUpLeavesHerFree) {
    Playground stage;
    stage.defineCutscene(12, 0.5f);
    stage.heroine().setActionPos(spot(8, 2));
    stage.heroine().setState(yun);
    ASSERT_TRUE(stage.reaches(tuidaoEnd));
    Utils::m_instance->loadCinema(12);
    stage.play("until not cutscene\nuntil free within 1");
}

TEST(Fate, AStealthEnemysSightCatchesHerOnlyInItsMode) {
    for (const bool stealth : {true, false}) {
        Playground stage(
            {.others =
                 R"({ "tag": "enemy", "at": [2.56, -3, -1], "PolygonCollider": { "points": [[0, 0], [1, 0], [0, 0.1]] } })",
             .map = stealth ? R"("m_curGameMode": "qianxing")" : ""});
        // The sight polygon reaches from x 2.56 to 3.56, across her way from 0 to column 11 at
        // 5.12.
        stage.sendTo(11, 2);
        stage.wait(2.f);
        EXPECT_EQ(stage.heroine().m_state == died, stealth);
        EXPECT_EQ(engine::findByTag("enemy")->get<engine::PolygonCollider>()->enabled(), !stealth);
    }
}

}  // namespace
}  // namespace tamsel
