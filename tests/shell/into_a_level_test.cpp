/*
 * Takes the game from a launch or the menu into a level, and from a level into cut-scenes. Most
 * tests replace the shipped maps with one flat strip and the cut-scenes with scripts that just
 * wait, so that timing depends on neither. Maps and scripts must be defined before the step that
 * loads them. The cut-scene tests then check which launch is accepted and that the level becomes
 * free again after one is cut short or fails.
 */
#include "assembler/assembler.h"
#include "cutscenes/cutscene.h"
#include "earlier_run.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "shell/texts.h"

namespace tamsel {
namespace {

/// One flat strip, with the heroine in its middle.
const std::string kMeadow = R"({"use": "palette/meadow", "children": [{"name": "0", "children": [
    {"name": "heroPos", "at": [0, -3.2]}, {"name": "map1", "row": "222222222222222"}]}]})";

// Assembles a script that waits for the given time and ends, and stores it where the cut-scene of
// that number is looked up.
void defineCutscene(Stage& stage, int id, float seconds) {
    stage.define(fmt::format("cinema/cinema{}.bytes", id),
                 script::assemble(fmt::format("wait {}\n\nend", seconds), id, {}));
}

/// In a level, with long cut-scenes 40 and 111 at hand.
void standInAMeadow(Stage& stage) {
    // Twenty seconds outlast the waits in the tests below, so a cut-scene seen at their end has
    // not simply run out.
    for (const int id : {40, 111}) defineCutscene(stage, id, 20.f);
    stage.startLevel(1, 0, kMeadow);
    stage.play("until free");
}

TEST(IntoALevel, AFirstLaunchGoesStraightToLevelZeroInTheSystemsLanguage) {
    Stage stage;
    // Set before the start, because with an empty store the launch takes its language from the
    // system.
    stage.desktop().systemLocale = "fr_FR";
    stage.play(R"(start app
        until scene loading within 3
        until scene main within 1
        until text "Un conte" within 1)");
    stage.define("newMap/map0_0.json", kMeadow);
    defineCutscene(stage, 0, 20.f);
    stage.play("until scene gameLoading within 4\n until level 0 0 within 1\n until cutscene 0 within 10");
    EXPECT_EQ(utils().m_curLanguageId, languageConstant::fr);
}

TEST(IntoALevel, TheMenuLeadsToALevelAndBackFromOneThatIsMissing) {
    Stage stage;
    stage.define("newMap/map1_0.json", kMeadow);
    // An empty map counts as missing: the player gets a notice, returns to the menu and keeps
    // level 8 as the furthest. Eight levels fill a page, so debug8 is one swipe away and debug1
    // needs the swipe back.
    stage.define("newMap/map8_0.json", "");
    launchToMenu(stage, 8);
    stage.play(R"(swipe 0 1 left
        wait 1
        tap "debug8"
        until scene winaction
        tap "btn_continue"
        until text "not ready" within 3
        until scene level within 3
        wait 0.5
        expect saved m_saveMaxLevel 8
        swipe 0 1 right
        wait 1
        tap "debug1"
        until scene winaction
        tap "btn_continue"
        until level 1 0
        until free)");
    EXPECT_TRUE(stage.claimLog("map8_0"));
}

TEST(CutsceneLaunch, IsRefusedDuringAnotherAndUnderAPopup) {
    Stage stage;
    standInAMeadow(stage);
    // A paused game stands for an open popup; the refused call must not leave m_cinemaState set.
    game::m_instance->m_gamePause = true;
    utils().loadCinema(40);
    EXPECT_FALSE(utils().m_cinemaState);

    game::m_instance->m_gamePause = false;
    utils().loadCinema(40);
    utils().loadCinema(111);
    stage.play("wait 0.1\n expect cutscene 40");
}

TEST(CutsceneLaunch, TheHeroineStepsBackOnlyFromSomeoneTooNear) {
    const struct {
        int id;
        float targetX;
        bool stepsBack;
    } cases[]{{40, 0.3f, true}, {40, -2.f, false}, {111, 0.3f, false}};
    for (const auto& row : cases) {
        Stage stage;
        standInAMeadow(stage);
        utils().loadCinema_fixHeroState(row.id, {row.targetX, 0.f, 0.f});
        stage.play(fmt::format("wait 2\n expect cutscene {}", row.id));
        EXPECT_NEAR(std::abs(player::m_instance->node().x() - row.targetX),
                    row.stepsBack ? 0.61f : std::abs(row.targetX), 0.02f);
    }
}

TEST(CutsceneLaunch, LeavingTheSceneDoesNotFreezeTheNext) {
    Stage stage;
    standInAMeadow(stage);
    utils().loadCinema(40);
    utils().LoadLevelAsync("game");
    // Being free within 5 s cannot come from the 20 s script running out, so the change of scene
    // itself must have released the level.
    stage.play("until scene gameLoading\n until level 1 0\n until free within 5");
    EXPECT_FALSE(utils().m_saveCinmaState[40]);
}

TEST(CutsceneLaunch, AFailedOneGivesTheLevelBack) {
    Stage stage;
    // An empty layer makes the launch throw halfway. The controls and the back button must return
    // all the same, and the entry for 40 must stay false.
    stage.define("layer/cinema.json", "");
    standInAMeadow(stage);
    EXPECT_THROW(utils().loadCinema(40), engine::Error);
    stage.play("until free within 1\n until shown \"btn_back\" within 1");
    EXPECT_FALSE(utils().m_saveCinmaState[40]);
}

}  // namespace
}  // namespace tamsel
