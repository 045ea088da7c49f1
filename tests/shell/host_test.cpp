/*
 * Covers the exchange between the game and its host: events, device data, locale, login, quitting,
 * toasts and web links. The desktop of the Stage plays the host, so a test sets its locale
 * beforehand and reads its clipboard or opened address afterwards. Answers come back as messages
 * to named nodes and arrive on a later tick, which is why requests are followed by ticks.
 */
#include "earlier_run.h"
#include "engine/preferences.h"
#include "engine/runtime.h"
#include "shell/device.h"
#include "shell/host_bridge.h"
#include "shell/texts.h"

namespace tamsel {
namespace {

// Counts 1 for each hear and 10 for each overhear, so one sum tells which methods ran. With leaves
// set, hear takes itself off that bus during the call.
struct Listener {
    EventDispatcher* leaves = nullptr;
    int calls = 0;

    void hear(const HEvent& event) {
        ++calls;
        if (leaves) leaves->removeEventListener(event.Name, {this, &Listener::hear});
    }
    void overhear(const HEvent& /*event*/) { calls += 10; }
};

TEST(EventBus, AListenerIsListedOnceAndMayLeaveWhileItIsCalled) {
    EventDispatcher bus;
    Listener once{&bus}, always;
    EXPECT_FALSE(bus.dispatchEvent("ping"));
    EXPECT_TRUE(bus.addEventListener("ping", {&once, &Listener::hear}));
    EXPECT_TRUE(bus.addEventListener("ping", {&always, &Listener::hear}));
    // A listener is the pair of object and method: the same pair is refused, the same object with
    // another method is accepted.
    EXPECT_FALSE(bus.addEventListener("ping", {&always, &Listener::hear}));
    EXPECT_TRUE(bus.addEventListener("ping", {&always, &Listener::overhear}));
    bus.dispatchEvent("ping");
    bus.dispatchEvent("ping");
    EXPECT_EQ(once.calls, 1);
    // Two events give 2 * (1 + 10) = 22. A double entry would give 24, and skipping the neighbour
    // of the listener that left would give 21.
    EXPECT_EQ(always.calls, 22);
}

TEST(Host, TheDevicesAnswerReachesTheStoreOfEitherPlatform) {
    Stage stage;
    stage.startServices();
    stage.desktop().systemLocale = "ru_RU";
    auto& ios = engine::service<IOSCommonData>();
    ios.BindEvent([] {});
    ShowModule::m_instance->GetDevInfo(named("_sdk"));
    stage.tick();
    EXPECT_EQ(ios.GetLanByEnum(eDevInfo::lan), "ru");
    EXPECT_EQ(ios.GetDevInfoByEnum(eDevInfo::nation), "RU");
    EXPECT_EQ(UserSdkMgr::It().sdk->data->GetDevInfoByEnum(eDevInfo::lan), std::nullopt);
}

TEST(Host, TheSystemsLocaleChoosesTheLanguage) {
    using namespace languageConstant;
    Stage stage;
    stage.startServices();
    // The region does not matter for fr_CA, but zh_TW selects the traditional script. In
    // zh_Hans_HK the named script decides. Unlisted and empty locales fall back to English.
    const std::pair<const char*, int> cases[]{{"fr_CA", fr},   {"de", de},         {"ru_RU", ru}, {"zh_CN", cn},
                                              {"zh_TW", cn_f}, {"zh_Hans_HK", cn}, {"ja_JP", en}, {"", en}};
    for (const auto& [locale, language] : cases) {
        stage.desktop().systemLocale = locale;
        // Back to -1, no language chosen, so that the choice from the previous row cannot carry
        // over.
        utils().m_curLanguageId = -1;
        utils().changeCurLange();
        EXPECT_EQ(utils().m_curLanguageId, language) << locale;
    }
}

TEST(Host, TheLoginReportsTheStoredLevelWithinTheGamesBounds) {
    Stage stage;
    stage.startServices();
    // A stored -3 is raised to 0 and 99 is lowered to 32, the value for all levels won.
    for (const auto& [stored, reported] : {std::pair{7, 7}, {-3, 0}, {99, 32}}) {
        engine::preferences().setInt("m_saveMaxLevel", stored);
        Iap::login();
        stage.tick(2);
        EXPECT_EQ(utils().m_saveMaxLevel, reported);
    }
    // An answer that is no number is logged and leaves the level at the 32 of the last round.
    engine::postAnswer("_iap", "loginGame", "soon");
    stage.tick(2);
    EXPECT_TRUE(stage.claimLog("no number"));
    EXPECT_EQ(utils().m_saveMaxLevel, 32);
    EXPECT_THROW(engine::host().request("fly", ""), engine::Error);
}

TEST(Host, EscapeAsksBeforeQuittingEvenAcrossAChangeOfScene) {
    Stage stage;
    leaveSave(stage, R"("m_saveMaxLevel": 1)");
    // The second question is left open on purpose: it has to outlive the change to the menu, and
    // its quit button must still work there.
    stage.play(R"(start app
        back
        until text "Leave the theatre?"
        tap "btn_stay"
        expect not shown "exitQuestion"
        back
        until scene level
        expect not quit
        tap "btn_quit"
        expect quit)");
}

TEST(Host, AToastGoesAwayWhileGameTimeStandsStill) {
    Stage stage;
    stage.startServices();
    // At scale 0 game time does not advance, so the toast has to be timed by something else.
    engine::setTimeScale(0.f);
    Iap::showTextTip("Mind the gap");
    stage.tick(60);
    stage.play("expect text \"Mind the gap\"");
    stage.tick(200);
    stage.play("expect not text \"Mind the gap\"");
}

TEST(Host, OnlyWebLinksThatAreSetGetAButton) {
    Stage stage;
    // The settings have to be written before the launch, which restarts the stage. Of the three
    // links the file address is refused and logged, and sharing copies its link to the clipboard
    // instead of opening it.
    writeDataFile(stage, "/settings.json", R"({"links": {"share": "https://example.org/tamsel",
        "ferrow": "http://example.org/other", "developer": "file:///etc/passwd"}})");
    launchToMenu(stage, 1);
    stage.play(R"(tap "btn_option"
        tap "btn_about"
        expect not shown "btn_app"
        expect not shown "btn_brindle"
        tap "btn_share"
        until text "copied" within 1
        tap "btn_ferrow")");
    EXPECT_TRUE(stage.claimLog("developer"));
    EXPECT_EQ(stage.desktop().clipboard, "https://example.org/tamsel");

    ShowModule::toGame_ferrow(2);
    Utils::openUrl("javascript:alert(1)");
    EXPECT_TRUE(stage.claimLog("javascript"));
    // The refused address has left the last opened one in place.
    EXPECT_EQ(stage.desktop().openedUrl, "http://example.org/other");
}

}  // namespace
}  // namespace tamsel
