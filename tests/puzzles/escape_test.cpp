/*
 * Plays the escape board by tapping its cells, first by itself and then inside a level where each
 * stage won lowers a strip of a tower. The tests of the board alone hand their content straight to
 * `toPlayGame`. The others build a `tower` and reach the board through the tip beside the heroine.
 * The walks that win in the tower come from `kSolutions`, whose index is the number of the stage,
 * so a change to a stage must be matched there. Results are read from the board's pieces, the
 * strips, the animation names and the log.
 */
#include "puzzles/escape.h"

#include <fmt/core.h>

#include "engine/animation.h"
#include "hall.h"
#include "level/strips.h"
#include "mechanisms/bystanders.h"

namespace tamsel {
namespace {

/// As puzzle/escape_stages lists them.
const std::vector<std::vector<int>> kSolutions{{0, 1, 16, 19},           {0, 5, 9, 24},
                                               {0, 2, 8, 6, 24, 29},     {0, 1, 15, 1, 6, 34},
                                               {0, 6, 34, 28, 0, 6, 34}, {0, 3, 10, 7, 28, 0, 6, 41}};

/// The keeper, the queen, and tower rows from strip 3 to `topRow`.
HallPlan tower(int stages, int topRow = 6) {
    // Both guards come from one description, so the second gets a tag of its own, by which a test
    // can look it up.
    std::string world = R"({ "use": "cast/nvwang_watching" }, { "use": "puzzle/tower_dust" },
                           { "use": "puzzle/tower_guard" }, { "use": "puzzle/tower_guard", "tag": "sysaction_movephy2" })";
    // Strip `row` stands at a height of row - 4: strip 3 at -1 and strip 6 at 2.
    for (int row = 3; row <= topRow; ++row)
        world +=
            fmt::format(R"(, {{ "name": "map{}", "row": "1..............", "at": [0, {}, {}] }})", row, row - 4, row);
    return {.level = 7,
            .map = fmt::format(R"("m_curGameMode": "escapeModeSmallGame", "m_musicCount": {})", stages),
            .beside = R"({ "use": "puzzle/escape_keeper", "at": [1, 0] })",
            .world = world};
}

void askKeeper(Hall& hall) {
    hall.play("until free\nuntil tip\nwait 0.5\ntap tip");
    ASSERT_TRUE(hall.until([&] { return hall.isOpen(); }));
    hall.tick();
}

// Neither lookup is checked, so the tag must be in the scene with a Skeleton to be found.
const std::string& clipOf(std::string_view tag) {
    return engine::findByTag(tag)->getInChildren<Skeleton>()->animationName();
}

// A win is not enough: the sound of being caught must not have played, so a route that fails on
// its way and starts over does not pass as a solution.
TEST(Escape, EveryReadyStageCanBeWon) {
    for (int stage = 0; stage < std::ssize(kSolutions); ++stage) {
        SCOPED_TRACE(stage);
        Hall hall;
        hall.level().toPlayGame(14,
                                hall.spawn(R"({ "use": "puzzle/escape_stages" })").at(fmt::format("point{}", stage)));
        hall.walkEscape(kSolutions[stage]);
        EXPECT_TRUE(hall.until([&] { return hall.level().m_smallGameWin; }, 2.f));
        EXPECT_EQ(hall.timesPlayed("sceneSoundEff/shibai"), 0);
    }
}

// A tap on cell 5 leaves her off the board, while 3 and then 6 end with her on cell 0. Cell 4 then
// gets her caught, which sounds once and takes her off the board again.
TEST(Escape, SheEntersByTheTopRowAndStartsOverWhenCaught) {
    Hall hall(tower(1));
    askKeeper(hall);
    const auto cell = [&] { return hall.piece("data/role").get<smallrole>()->m_cruMapId; };
    hall.walkEscape({5});
    EXPECT_EQ(cell(), smallrole::kOffBoard);
    hall.walkEscape({3, 6});
    EXPECT_EQ(cell(), 0);

    hall.walkEscape({4});
    EXPECT_EQ(hall.timesPlayed("sceneSoundEff/shibai"), 1);
    EXPECT_EQ(cell(), smallrole::kOffBoard);
    hall.tapPiece("event_back");
    hall.play("until free within 1");
    EXPECT_EQ(hall.level().m_curPlaySmallGameId, 0);
}

// The route crosses cell 14 twice. The first time the key on cell 13 is still there, so nothing is
// won. Once she has been to 13 the door's clip is `openend`, and the same cell wins.
TEST(Escape, TheDoorNeedsTheKey) {
    Hall hall;
    hall.level().toPlayGame(14, hall.spawn(R"({ "EscapeModeMapData": { "m_keiPosId": 13 } })"));
    hall.walkEscape({0, 4, 14, 13});
    EXPECT_FALSE(hall.piece("data/role").get<smallrole>()->m_win);
    EXPECT_EQ(hall.piece("data/door").getInChildren<Skeleton>()->animationName(), "openend");
    hall.walkEscape({14});
    EXPECT_TRUE(hall.piece("data/role").get<smallrole>()->m_win);
}

TEST(Escape, EachStageWonBringsDownARow) {
    Hall hall(tower(3));
    struct Outcome {
        const char *guard, *clip;
    };
    // Indexed by stage: the first guard answers the first two wins, with a different clip each
    // time, and the second guard the third.
    const std::array<Outcome, 3> outcomes{
        {{"sysaction_movephy1", "faint1"}, {"sysaction_movephy1", "daodi2"}, {"sysaction_movephy2", "daodi2"}}};
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        askKeeper(hall);
        hall.walkEscape(kSolutions[stage]);
        ASSERT_TRUE(hall.until([&] { return !hall.isOpen(); }));
        hall.wait(1.f);
        // The board has closed, but input stays locked while the row comes down.
        EXPECT_TRUE(hall.level().m_sysAction);
        hall.play("until free within 1");
        // Rows come down from the top: stage 0 moves strip 6, stage 1 strip 5 and stage 2 strip 4,
        // all to the same height.
        EXPECT_FLOAT_EQ(findStrip(6 - stage)->y(), -4.62f);
        EXPECT_EQ(clipOf("cinemaNpc_shitouguai"), fmt::format("idle{}", stage + 2));
        EXPECT_EQ(clipOf(outcomes[stage].guard), outcomes[stage].clip);
        EXPECT_EQ(engine::findByTag("cinemaNpc_nvwang")->get<nvwang>()->m_actionName, "fennu");
    }
    // With all three stages won, the next tap leads to cut-scene 77 instead of a board.
    hall.play("until tip\nwait 0.5\ntap tip\nuntil cutscene 77");
}

TEST(Escape, AMissingStageOpensNoBoard) {
    Hall hall(tower(3));
    // The stages are children of the keeper, so this must happen before the tip is tapped.
    engine::findByTag("cinemaNpc_shitouguai")->at("point0").destroy();
    hall.play("until tip\nwait 0.5\ntap tip\nuntil cutscene 76\nuntil free");
    EXPECT_TRUE(hall.claimLog("no escape stage 0"));
    EXPECT_FALSE(hall.isOpen());
}

// The tower ends at strip 5, so the first win finds no strip 6 to lower. The win must still end
// with the game closed and input free.
TEST(Escape, AMissingRowGivesTheControlsBackWithNoWin) {
    Hall hall(tower(3, 5));
    askKeeper(hall);
    hall.walkEscape(kSolutions[0]);
    hall.play("until free");
    EXPECT_TRUE(hall.claimLog("no tower row"));
    EXPECT_EQ(hall.level().m_curPlaySmallGameId, 0);
}

}  // namespace
}  // namespace tamsel
