/*
 * Looks at the screens around the levels: splash, title, loading, the interlude between chapters,
 * popups and small text overlays. Most tests set the level and sub-scene in Utils, ask for a scene
 * and check what is on show at chosen moments. Those moments lie just before and just after an
 * expected change, so altering a duration means moving the waits with it.
 */
#include "earlier_run.h"
#include "engine/camera.h"
#include "engine/runtime.h"
#include "shell/audio.h"
#include "shell/debug_overlays.h"
#include "shell/interlude.h"

namespace tamsel {
namespace {

TEST(Screens, TheSplashHoldsItsFirstPictureLongest) {
    Stage stage;
    // Pictures and colours are matched by position, and three distinct colours tell through the
    // camera which picture is up.
    stage.define("scenes/splash.json", R"({"children": [{"use": "boot/services"},
        {"name": "caption", "Camera": {"role": "main"}, "Sprite": {}}, {"name": "info"},
        {"logo": {"m_texture": "@caption", "m_info": "@info", "img": ["art/ui/gear", "art/ui/note", "art/ui/dot"],
                  "bgColors": ["#ff0000", "#00ff00", "#0000ff"]}}]})");
    // At 3.9 s the first picture is still up, and at 4.1 s the second has replaced it. The third
    // is showing at 7.9 s and the scene ends by 8.4 s, so the last two share about as long as the
    // first has alone.
    stage.play("start app\n wait 3.9");
    EXPECT_EQ(engine::mainCamera()->background.r, 1.f);
    EXPECT_TRUE(engine::findByName("info"));
    stage.wait(0.2f);
    EXPECT_EQ(engine::mainCamera()->background.g, 1.f);
    EXPECT_FALSE(engine::findByName("info"));
    stage.wait(3.8f);
    EXPECT_EQ(named("caption").get<Sprite>()->picture()->path, "art/ui/dot");
    stage.play("until scene loading within 0.5\n until text \"%\" within 0.1");
}

TEST(Screens, TheTitleSpeaksTheStoredLanguageAndOffersItsNotice) {
    Stage stage;
    // The stored level makes the title lead to the menu, and language 5 selects the traditional
    // lettering.
    leaveSave(stage, R"("m_saveRewardData": "False", "m_curLanguageId": 5, "m_saveMaxLevel": 1)");
    stage.play(R"(start app
        until scene main
        wait 0.3
        expect shown "traditional"
        expect not shown "letters"
        expect not shown "btn_login"
        tap "btn_shiLingTiShi"
        expect text "適齡提示"
        tap "btn_closeShiLingTiShi"
        expect not shown "shiLingTiShi"
        wait 2
        expect scene main
        until scene level within 1)");
}

TEST(Screens, OnlyTheStartOfAMusicLevelIsAnnounced) {
    const struct {
        const char* target;
        int level, subScene;
        bool announced;
    } cases[]{{"game", 17, 0, true}, {"game", 17, 1, false}, {"game", 19, 0, false}, {"level", 17, 0, false}};
    for (const auto& row : cases) {
        Stage stage;
        // An empty scene is enough, as only its name is checked.
        stage.define(fmt::format("scenes/{}.json", row.target), "{}");
        stage.startServices();
        utils().m_cruPlayLevel = row.level;
        utils().m_mapId = row.subScene;
        utils().LoadLevelAsync(row.target);
        stage.play("until scene gameLoading\n wait 1.9");
        EXPECT_EQ(engine::sceneName(), row.announced ? "gameLoading" : row.target);
        stage.play(fmt::format("until scene {} within 0.5", row.target));
    }
}

TEST(Screens, BetweenChaptersTheHeroineMarchesWhileTheStoryIsTyped) {
    Stage stage;
    stage.startServices();
    // Levels count from 0 with eight to a chapter, so 8 is the first of the second, 2 - 1, and the
    // one just finished is 7, or 1 - 8. The backdrop already belongs to the new chapter.
    utils().m_cruPlayLevel = 8;
    utils().LoadLevelAsync("winaction");
    stage.play("until scene winaction\n wait 0.5");
    EXPECT_EQ(textOf(named("curlevel")), "1 - 8");
    EXPECT_EQ(textOf(named("nextlevel")), "2 - 1");
    EXPECT_EQ(named("backdrop").get<Sprite>()->picture()->path, "art/front/marsh/sky");
    EXPECT_TRUE(audionlogic::m_instance->m_audio_smallgame->isPlaying());

    // By now the march has ended at pos6 and its sound has stopped.
    stage.wait(5.f);
    EXPECT_FALSE(audionlogic::m_instance->m_audio_smallgame->isPlaying());
    EXPECT_NEAR(named("hero").x(), named("pos6").x(), 1e-4f);
    stage.play("tap \"btn_continue\"\n until scene gameLoading within 0.5");
    EXPECT_FALSE(audionlogic::m_instance->m_audio_music->isPlaying());
}

TEST(Screens, PopupsStackFiveUnitsApartAndFailedLoadsStayCachedForTheScene) {
    Stage stage;
    stage.startServices();
    Node& parent = stage.spawn(R"({"at": [1, 2, -3]})");
    EXPECT_EQ(utils().loadTipLayer("ui/shade", parent).position(), Vec3(1.f, 2.f, -3.f));
    // The second popup lies 5 in front of the first, at -3 - 5 = -8. Closing one frees its place,
    // so the next gets -8 again.
    EXPECT_EQ(utils().loadTipLayer("ui/shade", parent).z(), -8.f);
    utils().exitOrderLayer();
    EXPECT_EQ(utils().loadTipLayer("ui/shade", parent).z(), -8.f);

    EXPECT_FALSE(utils().load("late"));
    stage.define("late.json", "{}");
    // The earlier failure is remembered, so the file defined since then is not noticed. Asking for
    // another scene clears that memory at once, without a tick.
    EXPECT_FALSE(utils().load("late"));
    utils().LoadLevelAsyncLevel("loading");
    EXPECT_TRUE(utils().load("late"));
}

TEST(Screens, ACountingTextWaitsAndThenCounts) {
    Stage stage;
    Node& score = stage.spawn(R"({"Label": {"text": "ready"}, "dataAction": {}})");
    // Counts from 0 to 120 in 2 s after a delay of 0.5 s. At 0.4 s the old text is untouched; at
    // 2.6 s the count is over and x stands in front of it.
    score.get<dataAction>()->initAction(0.f, 120.f, 2.f, "x", 0.5f);
    stage.wait(0.4f);
    EXPECT_EQ(textOf(score), "ready");
    stage.wait(2.2f);
    EXPECT_EQ(textOf(score), "x120");
    // This variant puts the given text behind a slash, as the total.
    score.get<dataAction>()->initAction_(0.f, 8.f, 1.f, "8", 0.f);
    stage.wait(1.1f);
    EXPECT_EQ(textOf(score), "8/8");
}

TEST(Screens, TheFrameCounterTurnsYellowAtFifty) {
    Stage stage;
    Node& overlay = stage.spawn(R"({"DebugScreen": {}})");
    DebugScreen& counter = *overlay.get<DebugScreen>();
    counter.start();
    // These 49 calls span too little time for a new reading. The 50th comes 1000 after the first
    // and closes the count at 50, which is enough for yellow.
    for (int frame = 1; frame < 50; ++frame) counter.countFrame(1000 + frame);
    EXPECT_EQ(textOf(overlay.at("overlay")), "fps: 0");
    counter.countFrame(2001);
    EXPECT_EQ(textOf(overlay.at("overlay")), "fps: 50");
    EXPECT_EQ(overlay.at("overlay").get<Label>()->color, (Color{1.f, 1.f, 0.f}));
}

}  // namespace
}  // namespace tamsel
