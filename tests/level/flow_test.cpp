/*
 * Follows the game across scene changes, popups and the camera: winning, losing, doors between
 * sub-scenes, rewards and props. Tests prepare progress or the controller directly, then play a
 * short script that taps buttons and waits for a state. Saved values and scene names show what
 * outlives a change of scene. Waits matter here, because fades, cards and camera moves take game
 * time.
 */
#include "engine/camera.h"
#include "engine/renderer.h"
#include "engine/runtime.h"
#include "level/meadow.h"
#include "mechanisms/lights.h"
#include "shell/texts.h"

namespace tamsel {
namespace {

// Column 2 is centred at -9.6 + 2.5 * 1.28 = -6.4, where she starts, so the door's tip appears
// without a walk. A value of 100 wins the level, while 1 leads to sub-scene 1.
Meadow withExit(int value) {
    return {.ground = fmt::format(R"("row": "222222222222222", "on": {{ "2": {{ "use": "switch/exit_door",
                                     "commonJiaoHuSwitch": {{ "m_value": {} }} }} }})",
                                  value)};
}

TEST(LevelEnd, AWinAdvancesAndSaves) {
    struct Case {
        int level, furthest, furthestAfter, resumeAfter;
    };
    // Only a win that raises the furthest level clears the saved sub-scene. Replaying level 7 with
    // 8 or 9 already reached keeps both values, though play moves on to level 8 in each case.
    for (const Case& row : {Case{7, 7, 8, 0}, Case{7, 9, 9, 1}, Case{7, 8, 8, 1}}) {
        Stage stage;
        enter(stage, withExit(100), row.level);
        progress().m_saveMaxLevel = row.furthest;
        progress().m_saveLastSceneID = 1;
        stage.play("until tip\nwait 0.5\ntap tip\nuntil won\ntap \"btn_back\"");
        EXPECT_FALSE(controller().m_gamePause) << "the pause would stop the fade";
        stage.play(
            fmt::format("until scene winaction\nexpect saved m_saveMaxLevel {}\nexpect saved m_saveLastSceneID {}",
                        row.furthestAfter, row.resumeAfter));
        EXPECT_EQ(progress().m_cruPlayLevel, 8);
        EXPECT_EQ(progress().m_curPlayLevelPage, 1);
    }
}

TEST(LevelEnd, ASecondWinSkipsNoLevel) {
    Stage stage;
    enter(stage, {});
    // Both calls come before a tick passes, so the second meets a win already under way; level 1
    // must still lead to 2 and not 3.
    controller().cinemaToWin();
    controller().cinemaToWin();
    stage.play("until scene winaction");
    EXPECT_EQ(progress().m_cruPlayLevel, 2);
}

TEST(LevelEnd, EachEditionEndsInItsOwnWay) {
    {
        Stage stage;
        enter(stage, {}, 23);
        // In this edition the win on level 23 saves 24 as reached but returns to the level menu,
        // and the level being played stays 23.
        cText::m_instance->m_curVersion = tamselVersion::version_1;
        controller().cinemaToWin();
        stage.play("until scene level\nexpect saved m_saveMaxLevel 24");
        EXPECT_EQ(progress().m_cruPlayLevel, 23);
    }
    Stage stage;
    enter(stage, {}, 31, 1);
    controller().cinemaToWin();
    // On this last stretch no scene follows: after two seconds the game scene is still there, with
    // both the heroine and the fade fully transparent.
    stage.play("wait 2\nexpect scene game\nexpect saved m_saveMaxLevel 32");
    EXPECT_EQ(heroine().m_heroSprite->color.a, 0.f);
    EXPECT_EQ(controller().fadeSprite().color.a, 0.f);
}

TEST(LevelEnd, AFallOffersAReplayOrTheMenu) {
    Stage stage;
    enter(stage, {.world = R"({ "name": "actor", "tag": "cinemaNpc_tuzi" })", .ground = R"("row": "2222...........")"});
    // The floor ends at -4.48, so a tap at x = 0 walks her over the edge. The script is reused
    // after the replay, which shows that she can fall again.
    const std::string fall = "tap 0 -4\nuntil lost\nuntil shown \"btn_over_replay\"\n";
    stage.play(fall + "tap \"btn_over_replay\"\nwait 1\nuntil free\nexpect at -6.4 -3.2");
    EXPECT_FALSE(engine::findByName("actor")) << "a replay skips the opening";
    stage.play(fall + "tap \"btn_over_back\"\nuntil scene level");
}

TEST(LevelEnd, TheChapterCardsHandOn) {
    Stage stage;
    enter(stage, {}, 10);
    controller().setGameState(GameState::game_chapter, 0.f);
    // The card keeps the controls locked for more than three seconds and must release them within
    // the next one.
    stage.play("wait 3\nexpect text \"2 - 3\"\nexpect not free\nuntil free within 1");
    controller().showChapterAction();
    stage.play("wait 3.5\ntap \"btn_chapterAction\"\nuntil scene winaction");
    EXPECT_EQ(progress().m_cruPlayLevel, 11);
}

TEST(SubScenes, ADoorReloadsTheSceneAndLeavesHerWhereSheIs) {
    Stage stage;
    // The target sub-scene must exist before the door is used, since going through reloads the
    // scene from this asset.
    stage.define("newMap/map1_1.json", Meadow{}.json());
    enter(stage, withExit(1));
    progress().m_saveMaxLevel = 1;
    stage.play("until tip\nwait 0.5\ntap tip\nuntil heroine indoor\nexpect saved m_saveLastSceneID 1");
    // The player instance disappears when the old scene is torn down. Until then she has to stay
    // by the door and not jump to another spot.
    while (player::m_instance) {
        ASSERT_NEAR(heroine().node().x(), -6.4f, 0.7f);
        stage.tick();
    }
    stage.play("until level 1 1\nuntil free");
}

TEST(SubScenes, ADoorSwitchShowsAnotherWorldAndKeepsHerProps) {
    Stage stage;
    enter(stage, {.otherWorlds = R"({ "name": "1", "children": [{ "name": "map1", "row": "333" },
                                                                { "tag": "door2", "at": [5, -1.92] }] })"});
    controller().addPropKey(propKeyType::apple);
    stage.play("until free");
    // The target is set first, because entering the indoor state starts the switch. Unlike the
    // reload above, this swaps worlds within one scene, so the old world is still there to be
    // found inactive.
    controller().setTargeWorld(1, "door2");
    heroine().setState(PlayState::indoor);
    stage.play("wait 1\nuntil free\nexpect at 5 -1.92\nexpect carries apple");
    EXPECT_FALSE(findWorld(0)->active());
    EXPECT_EQ(heroine().m_heroSprite->color.a, 1.f);
}

TEST(SubScenes, TheDebugSkipStopsAtTheLastOne) {
    struct Case {
        int level, from, to;
    };
    // Levels 4 and 12 start in their last sub-scene and stay there; the others advance by one.
    for (const Case& row : {Case{2, 0, 1}, Case{4, 1, 1}, Case{1, 1, 2}, Case{3, 2, 3}, Case{12, 0, 0}}) {
        Stage stage;
        enter(stage, {}, row.level, row.from);
        controller().debugToWin();
        EXPECT_EQ(progress().m_mapId, row.to) << row.level;
    }
}

TEST(SubScenes, SleepDoesNotLeakIntoTheNextOne) {
    Stage stage;
    stage.define("newMap/map8_1.json", Meadow{}.json());
    enter(stage, {}, 8);
    // Level 8 sets both flags on entry. They live in the progress object, which outlasts the
    // scene, so the change to sub-scene 1 has to clear them.
    EXPECT_TRUE(progress().m_showSleepAction && progress().m_sceneActorSTimePause);
    controller().toChangeWorld(1);
    stage.play("wait 2\nuntil level 8 1\nwait 0.1");
    EXPECT_FALSE(progress().m_showSleepAction || progress().m_sceneActorSTimePause);
}

TEST(Popups, ThePauseStopsTimeAndItsButtonsWorkUnderTheLock) {
    Stage stage;
    enter(stage, {.world = kWall});
    // The drag and the tap fall on a paused game. The position check after the pause shows that
    // the tap was dropped and not saved up for later.
    stage.play("tap \"btn_back\"\ndrag -8 -1.5 2\ntap -8 -3\nexpect strip 2 0");
    EXPECT_EQ(engine::timeScale(), 0.f);
    // Under this lock the continue button must still work, or the pause could not be left, while
    // the back button must not open a new one.
    controller().m_sysAction = true;
    stage.play("tap \"btn_pause_continue\"\ntap \"btn_back\"\nexpect not shown \"btn_pause_main\"");
    EXPECT_EQ(engine::timeScale(), 1.f);
    controller().m_sysAction = false;
    stage.play(
        "expect at -6.4 -3.2\ndrag 0 -1.5 1.28\ntap \"btn_back\"\ntap \"btn_pause_replay\"\nwait 1\nuntil free\n"
        "expect strip 2 0\ntap \"btn_back\"\ntap \"btn_pause_main\"\nuntil scene level");
}

TEST(Popups, ARewardIsShownAndThenKeptInTheDrawer) {
    Stage stage;
    enter(stage, {});
    // With true the reward is added quietly; the next call, with false, pauses on a popup that has
    // to be closed.
    controller().addReward(4, true);
    EXPECT_FALSE(controller().m_gamePause);
    controller().addReward(3, false);
    const std::string named = fmt::format("expect text \"{}\"\n", cText::m_instance->getRewardDataText(3));
    const Node& drawer = *controller().m_btnRewardArrow->parent();
    const float home = drawer.x();
    stage.play("expect reward 3\n" + named + "tap \"btn_singleReward_exit\"\nwait 0.1\n");
    // Three quick taps must leave the drawer fully open, exactly 3 units from home, whatever it
    // was doing when the later ones came.
    stage.play("tap \"btn_rewardlist\"\ntap \"btn_rewardlist\"\ntap \"btn_rewardlist\"\nwait 0.5");
    EXPECT_NEAR(drawer.x(), home + 3.f, kNear);
    stage.play("tap \"btn_rewardInfo\"\n" + named + "tap \"btn_singleReward_exit\"\ntap \"btn_rewardlist\"\nwait 0.5");
    EXPECT_NEAR(drawer.x(), home, kNear);

    controller().loadLayerPingjia();
    stage.play("expect not free\ntap \"btn_pingjia_exit\"\nexpect free");
}

TEST(PropBar, ClosesUpWhenAPropIsSpent) {
    Stage stage;
    enter(stage, {.ground = R"("row": "222222222222222", "on": { "2": { "use": "prop/apple", "tag": "prop2" } })"});
    const Node& bar = controller().layer_ui->at("TL/data");
    const float anchor = controller().layer_ui->at("BC/data").x();
    // A child of the bar that is not a prop. The positions expected below leave it no slot: the
    // apple comes second after prop1, 1.15 to the left, and then first.
    engine::makeNode("creature", controller().layer_ui->at("TL/data"));
    controller().addPropKey(propKeyType::prop1);
    stage.play("until free\nuntil tip\nwait 0.5\ntap tip\nuntil carries apple\nuntil free");
    EXPECT_NEAR(bar.at("apple").x(), anchor - 1.15f, kNear);
    EXPECT_FALSE(controller().OnGetPropEventCallBack) << "a use fires once";

    // Spending the first prop lets the apple slide into its place, which takes a moment, hence the
    // wait.
    controller().delPropKey(propKeyType::prop1);
    stage.wait(0.2f);
    EXPECT_NEAR(bar.at("apple").x(), anchor, kNear);
    controller().delPropKey(propKeyType::apple);
    EXPECT_FALSE(bar.find("apple"));
}

TEST(Cameras, ShakeAndSettleZoomWithinBoundsAndFollowAnElevator) {
    Stage stage;
    enter(stage, {.world = R"({ "name": "map2", "row": "888" })", .config = R"("m_curGameMode": "elevator")"});
    const Node& view = controller().layer_uicamera->node();
    controller().showShake(0.3f);
    // A shake of 0.3 still shows after 0.45 seconds and is over by 0.55, when the view must be
    // back at exactly zero so that repeated shakes cannot add up.
    stage.wait(0.45f);
    EXPECT_NE(Vec2(view.position()), Vec2(0.f));
    stage.wait(0.1f);
    EXPECT_EQ(Vec2(view.position()), Vec2(0.f));

    // Height 8 puts the floor at 1.28 * 8 - 5.76 = 4.48. In elevator mode the camera settles on
    // her height.
    heroine().node().setY(4.48f);
    stage.wait(2.f);
    EXPECT_NEAR(controller().layer_camera->y(), 4.48f, 0.01f);
    // This tile lies at y = -3.2, yet the camera stops at 1.92: zooming in moves towards the
    // target but holds at a bound.
    controller().showCameraAction(findStrip(1)->at("7"));
    stage.wait(3.f);
    EXPECT_NEAR(controller().layer_camera->y(), 1.92f, 0.01f);
    EXPECT_EQ(controller().getMainCamera()->zoom, 2.f);
}

TEST(SubScenes, TheLampHallRemembersItsColoursAndHerDoor) {
    // The arguments go in swapped: the second colour is written first, at x = 3 with an m_id of 1,
    // and the first colour follows at x = -3 without one.
    const auto hall = [](std::string_view first, std::string_view second) {
        return Meadow{
            .world = fmt::format(
                R"({{ "use": "mechanism/{}_lamp", "layer": 9, "at": [3, 0], "changeModeLight": {{ "m_id": 1 }} }},
                                              {{ "use": "mechanism/{}_lamp", "layer": 9, "at": [-3, 0] }},
                                              {{ "tag": "door2", "at": [5, -3.2] }})",
                second, first)};
    };
    Stage stage;
    stage.define("newMap/map5_2.json", Meadow{}.json());
    // The last hall is authored red throughout, so other colours there must have been carried over
    // from the first hall, across a sub-scene that has no lamps.
    stage.define("newMap/map5_3.json", hall("red", "red").json());
    enter(stage, hall("blue", "yellow"), 5);
    for (const int subScene : {2, 3}) {
        controller().toChangeWorld(subScene);
        stage.play(fmt::format("wait 2\nuntil level 5 {}\nuntil free", subScene));
    }
    // She arrives at door2 and not at the usual start of -6.4, so the way she came in decides
    // where she stands.
    stage.play("expect at 5 -3.2");
    const auto lamps = engine::componentsByTag<changeModeLight>("changelight");
    EXPECT_EQ(lamps.at(0)->m_doorTag, "door3");
    EXPECT_EQ(lamps.at(1)->m_colorId, 2);
}

}  // namespace
}  // namespace tamsel
