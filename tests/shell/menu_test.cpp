/*
 * Plays the menu as a player would: choosing levels, turning pages, changing options and browsing
 * the album. A launch needs a store left by an earlier run, because an empty one leads past the
 * menu into level 0; launchToMenu writes that store and restarts the stage. Levels, pages and
 * languages all count from 0, with eight levels to a page. Pages slide and layers move, so the
 * scripts wait before the next tap unless the test is about input being ignored.
 */
#include "earlier_run.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "shell/audio.h"

namespace tamsel {
namespace {

TEST(Menu, ALaterLaunchOpensItWithTheLevelsReached) {
    Stage stage;
    launchToMenu(stage, 5);
    // Level 5 is the furthest and carries the flag; level 6 is still closed, and tapping it
    // changes no scene. Level 4 leads to the interlude, which names the level before it, 1 - 4,
    // and itself, 1 - 5.
    EXPECT_EQ(spriteOf(named("debug5").at("back")), 25);
    EXPECT_EQ(spriteOf(named("debug6").at("back")), 18);
    EXPECT_TRUE(named("debug5").find("flag"));
    EXPECT_EQ(stage.timesPlayed("sound/16"), 1);
    stage.play(R"(tap "debug6"
        wait 1
        expect scene level
        tap "debug4"
        until scene winaction within 1
        until text "1 - 4"
        expect text "1 - 5")");
}

TEST(Menu, AfterTheLastLevelEveryButtonIsOpenAndTheFlagStaysOnTheLast) {
    Stage stage;
    launchToMenu(stage, 32);
    // Page 3 holds levels 24 to 31. The furthest level is 32 here, which has no button, so the
    // flag stays on 31.
    utils().m_curPlayLevelPage = 3;
    utils().LoadLevelAsync("level");
    stage.play("until scene gameLoading\n until scene level\n until shown \"debug31\" within 1");
    EXPECT_TRUE(named("debug31").find("flag"));
    EXPECT_EQ(spriteOf(named("debug31").at("back")), spriteOf(named("debug24").at("back")) + 7);
}

TEST(Menu, PagesTurnBySwipeAndArrowAndStopAtTheEnds) {
    Stage stage;
    launchToMenu(stage, 9);
    // The first swipe does nothing because there is no page before the first. Near the end,
    // btn_levelL works right after a swipe beyond the last page, so a refused swipe does not start
    // a slide that would block input.
    stage.play(R"(expect not shown "btn_levelL"
        swipe 0 1 right
        swipe 0 1 left
        swipe 0 1 left      # ignored: the pages are sliding
        wait 1
        expect text "Marsh"
        expect shown "debug9"
        expect shown "btn_levelL"
        tap "btn_levelR"
        wait 1
        tap "btn_levelR"
        wait 1
        expect text "Library"
        expect not shown "btn_levelR"
        swipe 0 1 left
        tap "btn_levelL"
        wait 1
        expect shown "debug16"
        tap "btn_option"
        swipe 0 1 right     # ignored: a layer is open
        wait 1
        expect shown "debug16")");
    // Three turns forward and one back make four; the refused swipes play nothing.
    EXPECT_EQ(stage.timesPlayed("sceneSoundEff/xuanguan"), 4);
}

TEST(Menu, TheFirstEditionEndsInAPageOfTextAndHasNoFourthAlbumPage) {
    Stage stage;
    // Must come before the launch, because it changes the services that the launch reads.
    chooseFirstEdition(stage);
    launchToMenu(stage, 24);
    // Page 3 has no level buttons in this edition, so the menu opens on page 2, where debug16 is.
    utils().m_curPlayLevelPage = 3;
    utils().LoadLevelAsync("level");
    stage.play(R"(until scene gameLoading
        until scene level
        until shown "debug16" within 1
        swipe 0 1 left
        wait 1
        expect text "still being written"
        expect not shown "levelbtns3"
        tap "btn_reward"
        wait 2
        tap "btn_reward_arrowL"
        wait 2)");
    // One step left from the first album page wraps round to the fourth, which is empty here. The
    // gift opens at level 24, since this edition ends with level 23.
    EXPECT_EQ(named("reward").at("data/list/data").childCount(), 0);
    stage.play("tap \"btn_reward_exit\"\n tap \"btn_gift\"\n expect shown \"giftContentLayer\"");
}

TEST(Menu, OnlyTheFurthestLevelResumesAndOnlyInASubSceneThatExists) {
    const struct {
        int furthest, chosen, savedSubScene, expected;
    } cases[]{{4, 4, 1, 1}, {4, 2, 1, 0}, {3, 3, 1, 0}, {4, 4, 77, 0}};
    for (const auto& row : cases) {
        Stage stage;
        stage.define(fmt::format("newMap/map{}_1.json", row.chosen), "{}");
        launchToMenu(stage, row.furthest, row.savedSubScene);
        stage.play(fmt::format("tap \"debug{}\"\n until scene winaction", row.chosen));
        EXPECT_EQ(utils().m_mapId, row.expected) << row.furthest << " " << row.chosen << " " << row.savedSubScene;
    }
}

TEST(Menu, ALanguageChangeShowsAtOnceAndSurvivesARestart) {
    Stage stage;
    launchToMenu(stage, 3);
    // Copied, because textOf returns a reference to the live text, which the language change would
    // alter too.
    const std::string englishTip = textOf(named("chapterTip"));
    stage.play(R"(tap "btn_option"
        tap "btn_language"
        tap "lan2"
        expect saved m_curLanguageId 2)");
    EXPECT_NE(textOf(named("chapterTip")), englishTip) << "the line under the chooser changes with it";
    stage.play(R"(tap "btn_setlanguage_exit"
        expect text "Sprache"
        expect text "Optionen")");
    stage.play(R"(start app
        until scene level
        until text "Der Garten" within 1
        expect saved m_saveMaxLevel 3)");
}

TEST(Menu, AButtonForALanguageThatDoesNotExistIsIgnored) {
    Stage stage;
    launchToMenu(stage, 1);
    stage.play("tap \"btn_option\"\n tap \"btn_language\"");
    const int language = utils().m_curLanguageId;
    // Valid languages are 0 to 5, so 6 is the first number beyond them. The button is renamed and
    // its message changed together, so that the tap really asks for language 6.
    Node& button = named("lan5");
    button.setName("lan6");
    button.get<Button>()->message = "6";
    stage.play("tap \"lan6\"");
    EXPECT_EQ(utils().m_curLanguageId, language);
}

TEST(Menu, TheOptionsSwitchMusicAndSound) {
    Stage stage;
    launchToMenu(stage, 1);
    stage.play("tap \"btn_option\"\n tap \"btn_music\"\n tap \"btn_sound\"");
    EXPECT_FALSE(audionlogic::m_instance->m_audio_music->isPlaying());
    // Taken once sound is off. The three taps that follow must leave this count as it is.
    const int clicks = stage.timesPlayed("sceneSoundEff/uianniu");

    // Opening the layer again shows that the buttons are drawn from the switches, not just toggled
    // by the tap.
    stage.play("tap \"btn_option_exit\"\n tap \"btn_option\"");
    EXPECT_EQ(spriteOf(named("btn_music")), 54);
    EXPECT_EQ(spriteOf(named("btn_sound")), 73);
    stage.play("tap \"btn_music\"");
    EXPECT_TRUE(audionlogic::m_instance->m_audio_music->isPlaying());
    EXPECT_EQ(stage.timesPlayed("sceneSoundEff/uianniu"), clicks);
}

TEST(Menu, TheHostsAccountStateChangesTheLogoutButton) {
    Stage stage;
    launchToMenu(stage, 1);
    for (const auto& [state, sprite] : {std::pair{"away", 96}, {"login", 95}}) {
        engine::postAnswer("_iap", "changeSdkState", state);
        stage.tick(2);
        EXPECT_EQ(spriteOf(named("layer_ui").at("btn_logout")), sprite);
    }
}

TEST(Album, ShowsWhatWasCollectedAndKeepsItsPage) {
    Stage stage;
    launchToMenu(stage, 1);
    // The early exit tap must be ignored, otherwise the slots tapped later would not be there.
    // Rewards 0 and 2 were collected, so slot 1 opens nothing and slot 2 opens its picture.
    stage.play(R"(tap "btn_reward"
        tap "btn_reward_exit"   # not while the page is still falling into place
        wait 2
        tap "data/list/data/1"
        expect not shown "singleRewardTip"
        tap "data/list/data/2"
        expect shown "singleRewardTip")");
    EXPECT_EQ(spriteOf(named("singleRewardTip").at("data/icon")), 2);
    stage.play("tap \"btn_singleReward_exit\"");

    // Holds the list node, which stays the same while turning the page replaces its slots. The
    // slots themselves must be looked up again after each turn.
    Node& slots = named("reward").at("data/list/data");
    EXPECT_EQ(slots.childCount(), 16);
    EXPECT_EQ(spriteOf(slots.at("1/back")), 24);
    stage.tap({-5.9f, 1.8f});  // the second tab
    stage.wait(3.f);
    EXPECT_EQ(slots.childCount(), 13);
    EXPECT_EQ(slots.at("12").get<Button>()->message, "32");

    // From the second page two steps left pass the first and wrap round to the last. Closing and
    // opening the album must keep that page, whose first slot stands for reward 60.
    stage.play(R"(tap "btn_reward_arrowL"
        tap "btn_reward_arrowL"
        wait 3
        tap "btn_reward_exit"
        expect not shown "reward"
        tap "btn_reward")");
    EXPECT_EQ(slots.at("0").get<Button>()->message, "60");
}

}  // namespace
}  // namespace tamsel
