/*
 * Cuts a cabinet, a bed, a ball and a rabbit in two across strips 2 and 3, drags the halves
 * together and checks what the whole object then does. `halves` writes the scene and `join` makes
 * the one drag that closes the gap, so a test calls `join` before it uses the object. The first
 * cabinet test and the bed test run both with and without a wrapped strip.
 */
#include "mechanisms/split_objects.h"

#include <fmt/core.h>

#include "characters/rabbit.h"
#include "mechanisms/drop_box.h"
#include "yard.h"

namespace tamsel {
namespace {

/// The left half is on strip 3, at the heroine's feet, and the right half on strip 2, two tiles away.
YardPlan halves(std::string_view kind, bool wrapped, std::string_view fields = "") {
    // `fields` lands right behind a finished member of `pintuLogic`, so one that isn't empty has
    // to start with a comma. The doubled braces are how fmt writes a literal brace.
    return {.objects = fmt::format(R"({{ "use": "mechanism/{}_left", "tag": "left", "vars": {{ "tag": "prize" }},
                                         "pintuLogic": {{ "m_linkOther": "@pintu2" {} }} }})",
                                   kind, fields),
            .wrapped = wrapped,
            .inFront = fmt::format(R"({{ "use": "mechanism/{}_right", "tag": "right", "at": [2.56, 0] }})", kind)};
}

void join(Yard& yard) {
    EXPECT_FALSE(yard.offersTip()) << "the halves are apart";
    // The right half starts at x 2.56, so this drag puts it at 0, in line with the left half.
    yard.dragStrip(2, -2.56f);
}

std::size_t prizesShown() { return engine::findAllByTag("prize").size(); }

TEST(Cabinet, OpensWhenWholeAndIsSlammedByADrag) {
    for (const bool wrapped : {false, true}) {
        Yard yard(halves("cabinet", wrapped));
        const auto door = [&](std::string_view half) {
            return yard.all(half, [](const Node& node) { return node.at("icon").angle(); });
        };
        join(yard);
        yard.use();
        EXPECT_EQ(prizesShown(), 2u);
        EXPECT_NEAR(door("left"), 30.f, 0.1f);
        EXPECT_NEAR(door("right"), 330.f, 0.1f);
        EXPECT_FALSE(yard.locked());

        // Half of the joining distance is enough to part the halves, which must take the prizes
        // away and swing the right door back.
        yard.dragStrip(2, 1.28f);
        EXPECT_EQ(prizesShown(), 0u);
        EXPECT_NEAR(door("right"), 1.f, 0.1f);
    }
}

TEST(Cabinet, MeetsTheTwinOfItsOtherHalf) {
    Yard yard(halves("cabinet", false));
    // The two drags are -10.24 and -11.52, together -21.76. From 2.56 that takes the right half to
    // -19.2, so the tip has to come from its twin.
    for (int half = 0; half < 2; ++half) yard.dragStrip(2, -10.88f + (half == 0 ? 0.64f : -0.64f));
    yard.play("expect strip 2 -21.76");
    EXPECT_TRUE(yard.offersTip());
}

TEST(Cabinet, WithoutSwingingDoorsStillReleasesTheLock) {
    Yard yard(halves("cabinet", false, R"(, "m_point": "updown")"));
    join(yard);
    yard.use();
    EXPECT_FALSE(yard.locked());
    EXPECT_EQ(prizesShown(), 2u);
}

TEST(Bed, FoldsUpForGood) {
    for (const bool wrapped : {false, true}) {
        Yard yard(halves("bed", wrapped));
        join(yard);
        yard.use();
        for (const char* half : {"left", "right"}) {
            EXPECT_TRUE(yard.shows(half, "icon", "close"));
            EXPECT_FALSE(yard.enabled<pintuLogic>(half));
        }
        yard.play("tap tip\nuntil carries yaoshi within 3");
    }
}

TEST(Ball, RollsIntoTheJarOnItsOwnLevelOnly) {
    for (const int level : {15, 4}) {
        YardPlan plan = halves("ball", true);
        plan.level = level;
        plan.world = R"({ "use": "switch/jar", "at": [4, -2] })";
        Yard yard(plan);
        join(yard);
        yard.use();
        // Level 15 expects a count of 1 and the left half's logic switched off; level 4 expects 2
        // and the logic still on.
        EXPECT_EQ(yard.seen("dropbox").get<dropBox>()->count, level == 15 ? 1 : 2);
        EXPECT_EQ(yard.enabled<pintuLogic>("left"), level != 15);
        EXPECT_TRUE(engine::findAllByTag("rock").empty());
    }
}

TEST(Ball, IsRemovedWhenItFallsOutOfTheWorld) {
    Yard yard({});
    const Node& ball = yard.spawn(R"({ "use": "pintuRock", "at": [5, -6] })");
    EXPECT_TRUE(yard.until([&] { return !ball.active(); }));
    EXPECT_LT(ball.y(), -10.8f);
}

TEST_P(OnAStrip, TwoHalvesBecomeTheRabbit) {
    Yard yard(on({.objects = R"({ "use": "mechanism/rabbit_left", "at": [3.84, 0] })",
                  .inFront = R"({ "use": "mechanism/rabbit_right", "at": [6.4, 0] })",
                  .map = R"("m_curGameMode": "pintu", "m_pintuTagName": ["rabbit"])"}));
    yard.dragStrip(2, -2.56f);
    // The drag closes 6.4 to 3.84, after which the puzzle logic must be gone and two rabbits stand
    // under strip node "0".
    EXPECT_TRUE(engine::componentsByTag<pintuLogic>("rabbit").empty());
    EXPECT_EQ(engine::findByName("0")->getAllInChildren<rabbit>().size(), 2u);
}

}  // namespace
}  // namespace tamsel
