/*
 * Plays whole levels through a Stage and checks what their level-wide rules do to strips, lamps,
 * blocks and the heroine. A test passes fragments of JSON to `enter`, acts through scripted input
 * or by calling `mapData::m_instance`, and reads the outcome from node positions and from flags on
 * `controller()`. A cutscene that a test waits for is defined before `enter`. Strips exist in two
 * copies 19.2 apart, so several tests also check the copy outside the view. Time passes only as
 * the Stage ticks, which is why many expectations are windows: not yet after one wait, done within
 * another.
 */
#include "engine/animation.h"
#include "engine/runtime.h"
#include "level/meadow.h"
#include "mechanisms/lights.h"
#include "mechanisms/switch.h"

namespace tamsel {
namespace {

// The first list has three actions and three tags but two values. Its last step would hide the
// lift, so the lift can be measured afterwards only if that step is left out.
TEST(SystemActions, RunOneListAtATime) {
    Stage stage;
    enter(stage,
          {.world = R"({ "name": "rock", "tag": "gone" }, { "tag": "lift" })",
           .config = R"("m_systemActionList": ["hide", "moveUp", "hide"], "m_systemActionTag": ["gone", "lift", "lift"],
                               "m_systemActionValue": [0, 1.28], "m_system_2_ActionList": ["moveDown"],
                               "m_system_2_ActionTag": ["lift"], "m_system_2_ActionValue": [-2.56])"});
    mapData::m_instance->updateSystemAction(true);
    // After 0.7 s the first hide has yet to take effect: the rock is still there and the lock is
    // held.
    stage.wait(0.7f);
    EXPECT_TRUE(engine::findByName("rock") && controller().m_sysAction);
    stage.wait(2.2f);
    // Both operands must be false, so by 2.9 s the rock is gone and the lock has been released.
    EXPECT_FALSE(engine::findByName("rock") || controller().m_sysAction);
    EXPECT_NEAR(inView("lift").y(), 1.28f, kNear) << "the step without a value is skipped";

    // This call runs the second list, which starts from where the first one left the lift: 1.28 -
    // 2.56 = -1.28.
    mapData::m_instance->updateSystemAction(false);
    stage.wait(2.1f);
    EXPECT_NEAR(inView("lift").y(), -1.28f, kNear);
    // The level has only two lists, so these further calls find nothing to run. They must log that
    // and leave the lock clear, since no action follows that could release it.
    for (int list = 2; list <= 4; ++list) mapData::m_instance->updateSystemAction(false);
    EXPECT_TRUE(stage.claimLog("not systemaction..."));
    EXPECT_FALSE(controller().m_sysAction);
}

TEST(SystemActions, AChangeOfWorldKeepsTheLockToItsEnd) {
    Stage stage;
    enter(stage,
          {.config = R"("m_systemActionList": ["changeWorld1"], "m_systemActionTag": [""], "m_systemActionValue": [0])",
           .otherWorlds = R"({ "name": "1", "children": [{ "name": "map1", "row": "333" },
                                                                { "name": "heroPos", "at": [2, -1.92] }] })"});
    // The new world is named "1" to match the action's suffix, and its `heroPos` sets where she
    // must stand at the end.
    mapData::m_instance->updateSystemAction(true);
    stage.wait(0.85f);
    // Looks at each tick from 0.85 s until the old world goes inactive. The bound of three seconds
    // ends the loop if that never happens, and the script below then fails in its turn.
    for (int tick = 0; tick < 3 * engine::kTicksPerSecond && findWorld(0)->active(); ++tick, stage.tick()) {
        ASSERT_TRUE(controller().m_sysAction);
        // The fade has to be fully opaque for as long as the old world is active, or the swap of
        // worlds would be seen.
        ASSERT_TRUE(controller().fadeSprite().node().active() && controller().fadeSprite().color.a == 1.f) << tick;
    }
    // The lock outlasts the swap by more than half a second. It is released with her at the new
    // world's `heroPos`, (2, -1.92).
    stage.play("wait 0.5\nexpect not free\nuntil free\nexpect at 2 -1.92");
    EXPECT_EQ(controller().fadeSprite().color.a, 0.f);
}

TEST(SystemActions, EachTuneIsFollowedByItsCutscene) {
    // The first three numbers set up the level and the last is the outcome. In level 17, for
    // instance, tunes 1, 2 and 3 lead to cutscenes 94, 95 and 44.
    struct Case {
        int level, subScene, tunes, cutscene;
    };
    for (const Case& row : {Case{17, 0, 1, 94}, Case{17, 0, 2, 95}, Case{17, 0, 3, 44}, Case{18, 0, 1, 96},
                            Case{18, 0, 2, 103}, Case{22, 2, 0, 61}}) {
        // A new Stage for each row keeps the cutscene and the lock of one row out of the next.
        Stage stage;
        defineBriefCutscene(stage, row.cutscene);
        enter(stage, {.config = fmt::format(R"("m_curMusicId": {})", row.tunes)}, row.level, row.subScene);
        mapData::m_instance->updateSystemAction(true);
        // Pins the start between 2.1 and 2.3 s after the action begins: a cutscene that starts
        // early fails as surely as a late one.
        stage.play(fmt::format("wait 2.1\nexpect not cutscene\nuntil cutscene {} within 0.2", row.cutscene));
    }
}

TEST(SystemActions, OnlyTheQueenInViewDropsHerJewel) {
    Stage stage;
    defineBriefCutscene(stage, 90);
    // The two nodes share a tag and stand 19.2 apart, as a pair of strip copies would. Only the
    // one at x = 1 is within the view, and it is listed second, so taking the first match would
    // pick the wrong one.
    enter(stage, {.world = R"({ "name": "twin", "tag": "cinemaNpc_nvwang", "at": [-18.2, 1.5] },
                              { "name": "queen", "tag": "cinemaNpc_nvwang", "at": [1, 1.5], "layer": 8 })"});
    mapData::m_instance->npcDropProp();
    stage.play("until cutscene 90 within 0.1\nwait 2.6");
    // The twin must not have been given a child of its own. The jewel that is found lies 3 to the
    // right of the queen, 1 + 3 = 4, at ground height.
    EXPECT_FALSE(currentWorld()->find("twin/prop6"));
    EXPECT_NEAR(engine::findByName("prop6")->x(), 4.f, kNear);
    EXPECT_NEAR(engine::findByName("prop6")->y(), -3.2f, kNear);
}

/// Two windows, at x = 0.96 and 2.88, over `arrows` on strip 3. The block starts at (0.96, 1.92).
Meadow arrowProgram(std::string_view arrows, Vec2 lock) {
    // Strips 3 and 4 have ten cells over 19.2, so a cell is 1.92 wide: cells 4, 5 and 6 centre on
    // -0.96, 0.96 and 2.88. The last two are the places of the windows. Braces are doubled here
    // because `fmt::format` reads the text, while `.ground` and `.root` are plain strings with
    // single ones. `arrows` is inserted as it is and brings its own braces.
    return {.world = fmt::format(R"({{ "name": "map2", "row": "." }},
                {{ "name": "map3", "row": "3333333333", "on": {{ {} }} }},
                {{ "name": "map4", "row": ".....1....", "on": {{ "5": {{ "use": "mechanism/arrow_block", "at": [0, 6.4] }} }} }},
                {{ "name": "first", "use": "mechanism/arrow_window", "at": [0.96, -1.92] }},
                {{ "name": "second", "use": "mechanism/arrow_window", "at": [2.88, -1.92] }},
                {{ "use": "mechanism/arrow_lock", "at": [{}, {}] }})",
                                 arrows, lock.x, lock.y),
            .ground = R"("row": "222222222222222", "on": { "2": { "use": "switch/music_box", "tag": "switch9",
                                                                "switchlogic": { "m_type": "playArrorMode" } } })",
            .root = R"("arrorListData": { "m_arrows": [{ "m_curWorldArrowList": ["@first", "@second"] }] },)"};
}

// Uses the music box and returns once the lock is taken, so the waits in a caller's script count
// from a program that is already running.
void startProgram(Stage& stage) {
    stage.play("until tip\nwait 0.5\ntap tip");
    EXPECT_TRUE(stage.until([] { return controller().m_sysAction; }));
}

TEST(ArrowProgram, StepsTheBlocksAndWinsOverTheLock) {
    Stage stage;
    defineBriefCutscene(stage, 64);
    enter(stage,
          arrowProgram(R"("4": { "use": "mechanism/arrow_left" }, "5": { "use": "mechanism/arrow_down" })",
                       {-0.96f, 0.64f}),
          23, 1);
    startProgram(stage);
    // Only the down arrow in cell 5 lies in a window, so the block makes one step of 1.28, from
    // 1.92 to 0.64. The program has to end by itself at the empty window.
    stage.play("until free within 2");  // The second window is empty.
    EXPECT_NEAR(inView("note").y(), 0.64f, kNear);

    // Puts both copies of the block back to their starting height, as the second program is worked
    // out from (0.96, 1.92).
    for (const NodeRef& block : engine::findAllByTag("note")) block->setY(1.92f);
    // Moves strip 3 by one cell of 1.92: the left arrow comes into the first window and the down
    // arrow into the second. The block then goes from x = 0.96 to -0.96 and from y = 1.92 to 0.64,
    // which is where the lock is.
    stage.drag({0.f, -2.6f}, 1.92f);
    startProgram(stage);
    stage.play("until cutscene 64 within 3");
    EXPECT_NEAR(inView("note").x(), -0.96f, kNear) << "a step across 0 goes the whole way";
    // The copy outside the view has to make the same steps: -0.96 + 19.2 = 18.24.
    EXPECT_NEAR(engine::findAllByTag("note").back()->x(), 18.24f, kNear);
}

TEST(ArrowProgram, AMissGivesControlBack) {
    Stage stage;
    // Both windows hold an up arrow, and the lock is far from any place the block can reach with
    // them.
    enter(stage,
          arrowProgram(R"("5": { "use": "mechanism/arrow_up" }, "6": { "use": "mechanism/arrow_up" })", {-4.f, 0.f}),
          23, 1);
    startProgram(stage);
    stage.play("wait 2\nexpect not free\nuntil free within 1");
    // One step up gives 1.92 + 1.28 = 3.2. The second up arrow must not lift the block further, to
    // 4.48.
    EXPECT_NEAR(inView("note").y(), 3.2f, kNear);
}

// The strips follow her in opposite directions: `linkMapModeSameDir` is true for strip 2 and false
// for strip 3.
TEST(LinkedStrips, FollowHerWalkUntilANailHoldsOne) {
    Stage stage;
    enter(stage,
          {.world = R"({ "name": "map2", "row": "..........4...." }, { "name": "map3", "row": "333333333333333" },
                              { "use": "mechanism/nail", "at": [-2, -1.5] })",
           .config = R"("m_curGameMode": "moveLinkMap", "mode_linkMapS": ["0/map2", "0/map3"],
                               "linkMapModeSameDir": [true, false], "m_nailList": ["@nail"])"});
    // The drag comes first and must have no effect. The walk from -6.4 to -4.4 is 2 long and alone
    // accounts for strip 2 at -2 and strip 3 at 2.
    stage.play("drag 4 -1.5 2\ntap -4.4 -3.2\nwait 0.1\nuntil free");
    EXPECT_NEAR(stripX(2), -2.f, 0.03f);
    EXPECT_NEAR(stripX(3), 2.f, 0.03f);
    // A walk to x = 4 would take the strips beyond 10. The raised cell of strip 2, first at 3.84,
    // is stopped by the nail at -2 once the strip has moved 4.88, and strip 3 has to stop with it.
    stage.play("tap 4 -3.2\nwait 0.1\nuntil free");
    EXPECT_NEAR(stripX(2), -4.88f, 0.05f);
    EXPECT_NEAR(stripX(3), 4.88f, 0.05f);
    // Strip 3 has moved 4.88 to the right, so something is still hit near the left edge only if
    // its other copy has closed the gap there.
    EXPECT_TRUE(engine::probe({-9.5f, -2.5f}));
}

TEST(ColourLamps, TwoOfAColourOpenTheirDoorOnce) {
    Stage stage;
    // The wall on strip 2 hides one lamp of the three.
    enter(stage,
          {.world = R"({ "name": "map2", "row": ".....6........." }, { "name": "map3", "row": "333333333333333", "on": {
                      "5": { "use": "mechanism/red_lamp", "changeModeLight": { "m_id": 0 } },
                      "8": { "use": "mechanism/blue_lamp", "changeModeLight": { "m_id": 1 } },
                      "11": { "use": "mechanism/red_lamp", "changeModeLight": { "m_id": 2 } } } })",
           .config = R"("m_curGameMode": "changeLight")"});
    // The list holds the three lamps of one copy and then those of the other, so 0 to 2 match the
    // ids above and index 4 is the twin of index 1.
    const auto lamps = engine::componentsByTag<changeModeLight>("changelight");
    // The wall in cell 5 stands before the red lamp at -2.56, which leaves the blue one at 1.28
    // and the red one at 5.12 to trade places.
    mapData::m_instance->changLightPos();
    stage.play("wait 0.5\nexpect not free\nuntil free within 0.5");
    EXPECT_NEAR(lamps.at(1)->node().x(), 5.12f, kNear);
    EXPECT_NEAR(std::abs(lamps.at(4)->node().x() - 5.12f), data::kScreenW, kNear);
    // The swap leaves one red lamp behind the wall, and a single visible lamp of a colour must not
    // open the door.
    EXPECT_FALSE(progress().m_openDoors[0]);

    // Carries the wall from -2.56 to 5.12. It now stands before the blue lamp, and both red ones
    // are in view.
    stage.drag({-2.56f, 1.f}, 7.68f);
    EXPECT_TRUE(progress().m_openDoors[0]);
    // Another drag ends with both red lamps still in view. The sound count shows that a door
    // already open is not opened again.
    stage.drag({5.12f, 1.f}, 0.4f);
    EXPECT_EQ(stage.timesPlayed("sceneSoundEff/baoshizhengque"), 1);

    // Takes both red lamps out of play, so no two lamps of different colours remain in view. The
    // call must then not take the lock at all.
    for (const int red : {0, 2}) lamps.at(red)->node().setActive(false);
    mapData::m_instance->changLightPos();
    EXPECT_FALSE(controller().m_sysAction) << "there is nothing to swap";
}

TEST(RabbitHalves, JoinWhenADragLinesThemUp) {
    Stage stage;
    enter(stage,
          {.world = R"({ "name": "map2", "row": ".......3.......", "on": { "7": { "use": "mechanism/rabbit_left" } } },
                              { "name": "map3", "row": ".........3.....", "on": { "9": { "use": "mechanism/rabbit_right" } } })",
           .config = R"("m_curGameMode": "pintu", "m_pintuTagName": ["rabbit"])"});
    // The left half starts at x = 0 and the right one at 2.56. After 1.28 they are still a cell
    // apart, so all four nodes remain: two halves in two copies.
    stage.drag({0.f, -2.6f}, 1.28f);
    EXPECT_EQ(engine::findAllByTag("rabbit").size(), 4U);
    // The second drag brings the left half to 2.56, level with the right one. The halves must go
    // from both copies of the strips, and a single figure takes their place at that x.
    stage.drag({1.28f, -2.6f}, 1.28f);
    EXPECT_TRUE(engine::findAllByTag("rabbit").empty());
    EXPECT_NEAR(inView("cinemaNpc_tuzi").x(), 2.56f, 0.05f);
}

TEST(RabbitHalves, OfMoreThanTwoTheFirstTwoJoin) {
    Stage stage;
    // The pieces stand loose in the world rather than on strip cells. The first two are 0.4 apart
    // and still count as lined up, and the result takes the place of the first, x = 2. The third,
    // at -5, must play no part.
    enter(
        stage,
        {.world = kWall + std::string(R"(, { "tag": "rabbit", "at": [2, -3.2] }, { "tag": "rabbit", "at": [2.4, -3.2] },
                                                    { "tag": "rabbit", "at": [-5, -3.2] })"),
         .config = R"("m_curGameMode": "pintu", "m_pintuTagName": ["rabbit"])"});
    stage.drag({0.f, -1.5f}, 1.28f);
    EXPECT_NEAR(inView("cinemaNpc_tuzi").x(), 2.f, 0.05f);
}

TEST(TuneStrip, OpensItsDoorOnlyWhileTheTuneLinesUp) {
    std::string markers, legend;
    for (int index = 0; index < 8; ++index) {
        const char* comma = index == 0 ? "" : ",";
        // Marker n stands at 1.28 * (n - 3), so the eight of them run from -3.84 to 5.12. The
        // comma goes before each entry but the first to keep the JSON valid.
        markers += fmt::format(R"({}{{ "name": "{}", "at": [{}, -1.5] }})", comma, index, 1.28 * (index - 3));
        // `'A' + index` is an int, so `:c` is needed to print it as a letter. The letters become
        // the legend keys that the strip's row uses.
        legend += fmt::format(R"({}"{:c}": {{ "height": 4, "noteid": {{ "m_playNoteId": {} }} }})", comma, 'A' + index,
                              index + 1);
    }
    Stage stage;
    enter(stage,
          {.world = fmt::format(R"({{ "name": "map2", "row": "...ABCDEFGH....", "legend": {{ {} }} }},
                      {{ "name": "note", "children": [{}] }}, {{ "use": "mechanism/waking_eyes", "tag": "slidingdoor2" }})",
                                legend, markers),
           .config = R"("m_musicData_1": [1, 2, 3, 4, 5, 6, 7, 8], "m_musicData_4": [0, 0, 0, 0, 0, 0, 0, 0])"},
          24, 1);
    // Note A starts in cell 3, at -5.12. One cell to the right puts it on marker 0 at -3.84 and
    // each later note on its own marker, so the strip reads 1 to 8. The second tune is all zeros
    // and must stay unmatched.
    stage.drag({0.f, -1.5f}, 1.28f);
    EXPECT_TRUE(controller().m_finishSmallGame1 && !controller().m_finishSmallGame2);
    EXPECT_EQ(inView("slidingdoor2").get<Skeleton>()->animationName(), "open");
    // One cell further, the notes are next to their markers again: the flag has to be withdrawn
    // and the door has to close, so neither may be kept once earned.
    stage.drag({0.f, -1.5f}, 1.28f);
    EXPECT_FALSE(controller().m_finishSmallGame1);
    EXPECT_EQ(inView("slidingdoor2").get<Skeleton>()->animationName(), "guanbi");
}

TEST(Balance, MovesTheLiftsAndLocksOnlyWhileOneMoves) {
    Stage stage;
    enter(stage,
          {.world = R"({ "name": "map2", "row": ".....N.N.......", "legend": { "N": { "height": 4, "tag": "note" } } },
                      { "tag": "switch2", "children": [{ "name": "switch", "children": [
                          { "name": "pointL0", "at": [-1.28, -1.5] }, { "name": "pointR0", "at": [1.28, -1.5] },
                          { "name": "pointR1", "at": [1.28, -2] } ] }] },
                      { "tag": "npc1" }, { "tag": "npc2" })"},
          30);
    // Set by hand, as no step in this test earns it.
    controller().m_finishSmallGame1 = true;
    // The two notes start at -2.56 and 0. After 1.28 they stand at -1.28 and 1.28, the places of
    // `pointL0` and `pointR0`, and the lifts move by equal amounts in opposite directions.
    stage.play("drag 0 -1.5 1.28\nexpect not free\nuntil free");
    stage.tick();
    EXPECT_NEAR(inView("npc1").y(), -2.56f, kNear);
    EXPECT_NEAR(inView("npc2").y(), 2.56f, kNear);
    // With one of the lifts gone, the next drag must leave her free.
    inView("npc1").destroy();
    stage.play("drag 1.28 -1.5 0.4\nexpect free");
}

TEST(ScaleMode, ADragGrowsThingsBetweenTheirBoundsAndTheySettle) {
    Stage stage;
    enter(stage, {.world = R"({ "name": "map2", "row": "333333333333333", "mapScale": {}, "on": {
                      "7": { "use": "mechanism/growing_toadstool", "tag": "grows" },
                      "9": { "use": "mechanism/stretching_plank", "tag": "widens", "at": [0, 5] } } })",
                  .config = R"("m_curGameMode": "scaleModev2", "m_musicCount": 2)"});
    // The drag is a little more than one cell of 1.28, and the toadstool settles on a whole step,
    // at 2.
    stage.drag({-3.f, -2.6f}, 1.5f);
    stage.tick();
    EXPECT_NEAR(inView("grows").localScale().x, 2.f, kNear);
    // The child keeps its size in the world although its parent has doubled, so its own scale has
    // to shrink by as much.
    EXPECT_NEAR(inView("grows").at("road").worldScale().y, 1.f, kNear);
    EXPECT_NEAR(inView("widens").localScale().x, 4.f / 3.f, kNear);
    // The plank's picture takes the inverse of the node's width: 1 / (4/3) = 0.75.
    EXPECT_NEAR(inView("widens").get<Sprite>()->scale.y, 0.75f, kNear);
    // Three cells are three more steps: from 2 to 3, then back through 2 to 1.
    stage.drag({-3.f, -2.6f}, 3.84f);
    stage.tick();
    EXPECT_NEAR(inView("grows").localScale().y, 1.f, kNear) << "up to 3, and down again";
}

TEST(ScaleMode, APauseDestroysTheTipButNotTheUseThatItBegan) {
    Stage stage;
    enter(
        stage,
        {.world = kWall,
         .config = R"("m_curGameMode": "scaleModev2")",
         .ground =
             R"("row": "222222222222222", "on": { "2": { "use": "switch/lever", "tag": "lever", "at": [0.6, 0], "switchlogic": { "m_type": "doubleRoom" } } })"});
    stage.play("until tip\nwait 0.5\ntap tip");
    // The use has to be under way before the pause, or the end of the test would say nothing about
    // whether it survives.
    ASSERT_EQ(heroine().m_state, PlayState::toGetProp);
    // Held from before the pause, because a destroyed node can no longer be looked up by name. The
    // reference itself turns false when its node goes.
    const NodeRef offered = engine::findByName("tipJH");
    ASSERT_TRUE(offered);
    controller().m_gamePause = true;
    stage.tick(2);
    EXPECT_FALSE(offered);
    controller().m_gamePause = false;
    EXPECT_TRUE(stage.until([] { return inView("lever").get<switchlogic>()->m_isOpen; }, 2.f));
}

TEST(MirrorMode, TapsMoveTheStandInAndADragCarriesItAlong) {
    Stage stage;
    // The ledge is 4 wide around x = -6.4, so it reaches from -8.4 to -4.4. The taps at -8 and
    // -5.4 are both within it, and the refusal of the first is not a matter of reach.
    enter(stage,
          {.world = R"({ "name": "map2", "row": "333333333333333", "on": { "2":
                          { "name": "ledge", "tag": "note", "at": [0, -0.6, -0.2], "BoxCollider": { "size": [4, 0.5] } } } })",
           .ground = R"("row": "222222222222222", "on": { "2": { "use": "switch/mirror", "tag": "switch9",
                                                               "switchlogic": { "otherLinkEff": "@ledge" } } })"},
          28);
    stage.play("until tip\nwait 0.5\ntap tip");
    ASSERT_TRUE(stage.until([] { return controller().m_showMirrPlayer; }));
    stage.play("tap -8 -1\nwait 1.5");
    EXPECT_NEAR(controller().mirrPlayerPos().x, -6.4f, 0.05f) << "it takes no tap while it drops";
    stage.play("tap -5.4 -1\nwait 1");
    EXPECT_NEAR(controller().mirrPlayerPos().x, -5.4f, 0.05f);
    stage.play("drag 3 -2.6 2.56\nwait 0.5");
    EXPECT_NEAR(controller().mirrPlayerPos().x, -5.4f + 2.56f, 0.05f);
    EXPECT_NEAR(heroine().node().x(), -6.4f, 0.05f);
}

TEST(BadLevels, AHitWithoutAParentTakesNeitherATapNorADrag) {
    Stage stage;
    enter(stage, {.world = kWall});
    // The box has no parent through which a strip could be found. A tap or drag that lands on it
    // has to be dropped: she stays at her start and strip 2 stays at 0.
    stage.spawn(R"({ "layer": 9, "at": [0, 3, -1], "BoxCollider": { "size": [6, 2] } })");
    stage.play("tap 0 3\ndrag 0 3 2.56\nwait 0.5\nexpect at -6.4 -3.2\nexpect strip 2 0");
}

TEST(BadLevels, ALampWithAnIdOutOfRangeKeepsItsColour) {
    for (const int subScene : {0, 3}) {
        Stage stage;
        enter(stage, {.world = R"({ "use": "mechanism/blue_lamp", "changeModeLight": { "m_id": 99 } })"}, 5, subScene);
        // The door tag goes with the colour: a blue lamp has "door2", and one that has changed
        // colour has another. An id of 99 must therefore leave the tag as it was.
        EXPECT_EQ(inView("changelight").get<changeModeLight>()->m_doorTag, "door2");
    }
}

TEST(ScaleMode, AFloorThatHasGrownIntoHerKneesStopsTheDrag) {
    for (const bool scaling : {false, true}) {
        Stage stage;
        // The extra `road` box hangs from cell 7 but sits 4 to the left of it, from -4.64 to
        // -3.36, at knee height for her at -6.4.
        enter(stage, {.world = R"({ "name": "map2", "row": ".......4.......", "on": { "7": [
                          { "name": "road", "tag": "road", "at": [-4, -2.4, -0.2], "BoxCollider": { "size": [1.28, 0.8] } }] } },
                          { "name": "map3", "row": "222222222222222" })",
                      .config = scaling ? R"("m_curGameMode": "scaleModev2")" : "",
                      .ground = R"("row": "...")"});
        // Thirty small moves add up to -1.74, which would bring the left edge of the box from
        // -4.64 to -6.38, into her.
        for (int move = 0; move < 30; ++move) stage.touch({-0.06f * static_cast<float>(move), -1.5f});
        // The same drag is made in both modes. Without scaling it must not put her in `roadside`,
        // which shows that the check belongs to the scaling mode.
        EXPECT_EQ(heroine().m_state == PlayState::roadside, scaling);
    }
}

}  // namespace
}  // namespace tamsel
