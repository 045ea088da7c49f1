/*
 * Sends a ball along strip 3 and checks what it sets off on its way and how the attempt ends.
 * `ballHall` lays out the strips, `drum` and `tunnel` write the riders for them, and
 * `throwAndWait` runs one attempt through the tip and times it. An attempt ends in a win, which on
 * level 20 leads to sub-scene 1, or in the return of the controls.
 */
#include "puzzles/note_ball.h"

#include <fmt/core.h>

#include "engine/runtime.h"
#include "hall.h"
#include "puzzles/ball_thrower.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

const std::string kSwitch = R"({ "use": "switch/music_box", "tag": "switch9" })";

/// The thrower stands on strip 3, which is `row` and carries `riders`; strip 2 is a level floor below it.
HallPlan ballHall(int level, std::string_view row, std::string_view riders = "") {
    // The riders follow the thrower on column 1 inside the same JSON object, so each must begin
    // with a comma, as those of `drum` and `tunnel` do.
    return {.level = level,
            .beside = kSwitch,
            .world = fmt::format(
                R"({{ "name": "map3", "row": "{}", "on": {{ "1": {{ "use": "puzzle/{}" }} {} }}, "legend": {{
                                        "N": {{ "height": 4, "noteid": {{ "m_playNoteId": 5 }} }},
                                        "D": {{ "height": 4, "to": 3 }}, "U": {{ "height": 3, "to": 4 }} }} }})",
                row, level == 20 ? "hiding_thrower" : "thrower", riders)};
}

/// Returns how many seconds the attempt took.
float throwAndWait(Hall& hall) {
    hall.useTip();
    const auto start = engine::tickCount();
    // A win may change the level and take `game::m_instance` away, so that is tested first:
    // `level()` dereferences it.
    EXPECT_TRUE(hall.until([&] { return !game::m_instance || !hall.level().m_sysAction; }, 40.f));
    // Counted in engine ticks, so the result does not depend on how fast the test runs.
    const float seconds = static_cast<float>(engine::tickCount() - start) * engine::kTickSeconds;
    EXPECT_FALSE(engine::findByTag(data::tag_rock));
    return seconds;
}

std::string drum(int column, int place) {
    return fmt::format(R"(, "{}": {{ "use": "puzzle/drum", "noteDrum": {{ "m_posId": {} }} }})", column, place);
}

// fmt prints a bool as `true` or `false`, which is what JSON wants.
std::string tunnel(int column, bool entrance) {
    return fmt::format(R"(, "{}": {{ "use": "puzzle/ball_teleporter", "noteDelivery": {{ "m_inDelivery": {} }} }})",
                       column, entrance);
}

// The ball rolls right from column 1, so it meets place 0 on column 4 before place 1 on column 6.
TEST(NoteBall, DrumsInOrderWin) {
    Hall hall(ballHall(20, "4444444444.....", drum(4, 0) + drum(6, 1)));
    throwAndWait(hall);
    EXPECT_EQ(hall.timesSounded(2), 2);
    hall.play("until level 20 1");
}

// The three plans are a gap in the places (0, then 2), no drum at all, and a right drum after
// which the ball finds no floor.
TEST(NoteBall, AnyOtherAttemptOnlyGivesTheControlsBack) {
    HallPlan fallsOut = ballHall(20, "4444444444.....", drum(4, 0));
    fallsOut.strip2 = R"("row": "22.............")";
    for (const HallPlan& plan :
         {ballHall(20, "4444444444.....", drum(4, 0) + drum(6, 2)), ballHall(20, "4444444444....."), fallsOut}) {
        Hall hall(plan);
        // Strip 3 ends on column 9, at x = 2.56. With these tiles off and strip 2 cut short,
        // nothing in `fallsOut` catches the ball there.
        for (const NodeRef& tile : hall.level().layer_map->at("data/0/map1").children())
            if (tile->x() > 2.f) tile->setActive(false);
        throwAndWait(hall);
        hall.play("wait 3\nexpect level 20 0");
        EXPECT_TRUE(hall.hasControls());
    }
}

// Turned left, the ball strikes the only drum and is over the left edge at once. The drum sounds,
// yet there is no win, and the short time shows that the ball was not left to go round.
TEST(NoteBall, OneThatLeavesByTheWrongEdgeWinsNothing) {
    Hall hall(ballHall(20, "444444444444444", drum(0, 0)));
    for (const auto& thrower : engine::componentsByTag<noteRockManager>(data::tag_noteBall))
        thrower->m_dir = WalkDir::left;
    EXPECT_LT(throwAndWait(hall), 5.f);
    EXPECT_EQ(hall.timesSounded(2), 1);
    hall.play("wait 3\nexpect level 20 0");
}

TEST(NoteBall, RollsOverSlopesAndSoundsEachFloorOnce) {
    Hall hall(ballHall(9, "4444D--3U--N..."));
    EXPECT_LT(throwAndWait(hall), 10.f);
    EXPECT_EQ(hall.timesSounded(5), 1);
}

TEST(NoteBall, ItsTwinCarriesOnThroughDrumsAndTunnels) {
    // Off the right edge on strip 3, in again at the left over the drum, and through the tunnel past the note.
    HallPlan plan = ballHall(9, "444N44..4444444", drum(0, 0) + tunnel(2, true) + tunnel(4, false));
    // The first "1" in quotes is the thrower's column key. Column 9 puts it to the right of the
    // gap, so the ball reaches the left part only by going round.
    plan.world.replace(plan.world.find("\"1\""), 3, "\"9\"");
    Hall hall(plan);
    throwAndWait(hall);
    EXPECT_EQ(hall.timesSounded(2), 1);
    // The tunnel leads from column 2 to column 4, so the note on column 3 is skipped.
    EXPECT_EQ(hall.timesSounded(5), 0);
}

// A full strip has no gap to fall through, so only a limit on time can end the attempt, and it
// must do so within the 40 seconds of `throwAndWait`.
TEST(NoteBall, OneThatGoesRoundForEverIsGivenUp) {
    Hall hall(ballHall(9, "444444444444444"));
    EXPECT_GT(throwAndWait(hall), 15.f);
}

TEST(NoteBall, BadContentIsLoggedAndGivesTheControlsBack) {
    const std::pair<HallPlan, const char*> cases[]{
        {{.beside = kSwitch}, "no thrower"},
        {ballHall(20, "4444444444.....", drum(3, 0) + tunnel(5, true)), "no exit"}};
    for (const auto& [plan, complaint] : cases) {
        Hall hall(plan);
        // A fixed wait, because `useTip` would insist on seeing the interface fade.
        hall.play("until tip\nwait 0.5\ntap tip\nwait 8");
        EXPECT_TRUE(hall.claimLog(complaint));
        EXPECT_TRUE(hall.hasControls());
        EXPECT_EQ(Utils::m_instance->m_mapId, 0);
    }
}

// No thrower sent this ball, so its end must not take the count below 0, nor release a lock that
// something else holds.
TEST(NoteBall, AnUncountedBallLeavesTheCountAndTheLockAlone) {
    Hall hall;
    const NodeRef ball = hall.spawn(R"({ "use": "noteRock", "at": [-8, -3.2] })");
    hall.level().m_sysAction = true;
    ASSERT_TRUE(hall.until([&] { return !ball; }, 2.f));
    EXPECT_TRUE(hall.level().m_sysAction);
    EXPECT_EQ(hall.map().m_curPlayNoteRockCount, 0);
}

}  // namespace
}  // namespace tamsel
