/*
 * Plays short cut-scenes in a staged level and checks what they leave behind: the count of frames
 * run, saved flags, the heroine, actors, bubbles and the log. A test builds a Theatre, hands it
 * script text through begin, play or time, or bytes through beginRaw, lets the clock run and then
 * looks at the world. State is reached through singletons such as Utils and cinemaScene, so the
 * Theatre comes first. The later groups start cut-scenes through talking actors and floor triggers
 * instead of loading them directly.
 */
#include <fmt/core.h>

#include "assembler/assembler.h"
#include "cutscenes/actor.h"
#include "cutscenes/events.h"
#include "engine/label.h"
#include "engine/runtime.h"
#include "shell/audio.h"
#include "shell/texts.h"
#include "theatre.h"

namespace tamsel {
namespace {

constexpr Vec2 kAnywhere{0.f, 4.f};
constexpr std::string_view kNoActor = "m_human id error!...";

// The talk id 5 equals Theatre::kPlainId, so a tap on the owl's tip plays whatever the test wrote
// without naming an id.
const std::string kOwl = placed("cast/zhizhe", "cinemaNpc_zhizhe", 2.f, R"("cinemaNpc": { "m_cinmmaId": 5 })");

/// Frames that the assembler would refuse, each given as its event count and its events.
void beginRaw(Theatre& theatre, const std::vector<std::vector<char>>& frames, int id = Theatre::kPlainId) {
    // The braces make a list of characters, which keeps the zero bytes. The frame count takes one
    // byte here, hence at most 255 frames.
    std::string bytes{0, 0, 0, 0, static_cast<char>(frames.size())};
    for (const std::vector<char>& frame : frames) {
        // The length also counts the two id bytes after it, both zero here: {1, 35, 0} is stored
        // as 0, 5, 0, 0, 1, 35, 0.
        bytes += {0, static_cast<char>(frame.size() + 2), 0, 0};
        bytes.append(frame.begin(), frame.end());
    }
    theatre.define("cinema/cinema" + std::to_string(id) + ".bytes", bytes);
    Utils::m_instance->loadCinema(id);
}

TEST(CutscenePlayer, RefusesAMissingOrMalformedScript) {
    Theatre theatre;
    theatre.define("cinema/cinema109.bytes", "");
    Utils::m_instance->loadCinema(109);
    EXPECT_TRUE(theatre.claimLog("\"cinema/cinema109\" is missing"));
    // Offset 11 follows from five header bytes, two of length, two of id, the event count at 9 and
    // code 35 at 10. A wait needs four argument bytes from 11 on, and the record holds one.
    beginRaw(theatre, {{1, 35, 0}}, 108);
    EXPECT_TRUE(theatre.claimLog("\"cinema/cinema108\" at offset 11"));

    // The end of 108 gives her maozi, as the next test shows, so its absence here means that a
    // refused script does not count as played.
    theatre.play("wait 1 \n expect free \n expect not carries maozi \n expect not carries yachi");
    EXPECT_FALSE(engine::findByName("cinema"));
    EXPECT_FALSE(Utils::m_instance->m_saveCinmaState[108]);
    EXPECT_EQ(controller().layer_ui->getInChildren<Sprite>()->color.a, 1.f);
}

TEST(CutscenePlayer, TwoCuesAdvanceTwiceAnEmptyFrameWaitsAndRunningOutEnds) {
    Theatre theatre;
    // The reserved code 60 sits between two waits. The advance from the first wait does not cancel
    // the second, so frame 1 alone leads on to frame 3, which is empty and stays.
    beginRaw(theatre, {{3, 35, 0, 0, 0, 1, 60, 35, 0, 0, 0, 2}, {0}, {0}}, 108);
    theatre.wait(3.f);
    EXPECT_EQ(Theatre::frame(), 3);

    cinemaScene& overlay = *cinemaScene::m_instance;
    overlay.cinemaLogic();
    EXPECT_FALSE(Theatre::running());
    ASSERT_TRUE(controller().carries(propKeyType::maozi));
    controller().delPropKey(propKeyType::maozi);
    // The scene is over already, so neither another advance nor another end may grant the prop a
    // second time.
    overlay.cinemaLogic();
    overlay.endCinema();
    EXPECT_FALSE(controller().carries(propKeyType::maozi));
}

TEST(CutscenePlayer, AnAdvanceFromInsideAFrameWaitsForItsEnd) {
    // Replacing the owl's clip asks for a frame, in the middle of one that goes on to grant a reward.
    Theatre theatre({{kOwl}});
    actor("zhizhe").getInChildren<Skeleton>()->onEnd.connect(&controller(), [](const std::string&) {
        // This runs while the first frame is still being carried out. If the advance were taken at
        // once, the end frame would run before the reward, and the scene would be over on return.
        cinemaScene::m_instance->cinemaLogic();
        EXPECT_TRUE(Theatre::running());
    });
    const auto names = script::rowNames(*engine::loadFile("ctext/cinemanpclist.json"));
    // A script stores an actor as one byte, the row in this list.
    const auto owl = static_cast<char>(std::find(names.begin(), names.end(), "zhizhe") - names.begin());
    // Code 24 walks the owl by 100 hundredths, code 53 grants reward 7, and the second frame is a
    // plain end.
    beginRaw(theatre, {{2, 24, owl, 0, 0, 0, 100, 53, 0, 0, 0, 7}, {1, 17, 0}});
    // Disconnected because the handler expects a running scene, which no longer holds if a later
    // clip ends.
    actor("zhizhe").getInChildren<Skeleton>()->onEnd.clear();
    EXPECT_TRUE(Utils::m_instance->m_saveRewardData[7]);
    EXPECT_FALSE(Theatre::running());
}

TEST(CutscenePlayer, GoesOnWithoutWhateverIsMissing) {
    for (const char* event :
         {"tuzi feels sad", "tuzi walks 1", "tuzi turns left", "yanze acts fall", "close-up on tuzi", "door appears",
          "the rabbit hops on", "the guards eat the cake", "the guards march off", "the farmyard leaves",
          "the granny takes the duckling", "the swan comes", "the companion greets her", "the soldiers file out",
          "the soldiers break the ice"}) {
        SCOPED_TRACE(event);
        Theatre theatre({.level = 4});
        // time() measures the event alone, between a wait of 0 and a long one. An event that
        // waited for its absent actor would run into the time limit instead.
        EXPECT_LT(theatre.time(event), 0.7f);
        EXPECT_TRUE(theatre.claimLog(kNoActor));
        // A late cue from the skipped event would cut the long wait short and show as a fourth
        // frame. The fade must be clear too, or the screen would stay covered.
        theatre.wait(2.f);
        EXPECT_EQ(Theatre::frame(), 3);
        EXPECT_EQ(controller().fadeSprite().color.a, 0.f);
    }
}

TEST(CutscenePlayer, ReservedCodesAreOneByteLongAndNoCue) {
    for (const int code : {1, 16, 18, 20, 49, 51, 52, 60, 200}) {
        const script::Event event{static_cast<script::Code>(code)};
        EXPECT_FALSE(script::isCue(event, {})) << code;
        // Default Arguments stand for no argument bytes, so the reader goes on with the byte right
        // after the code.
        EXPECT_EQ(script::widthsOf(event.code), script::Arguments{}) << code;
    }
}

TEST(CutscenePlayer, GoesOnWhenTheRabbitIsNotWaitingForIt) {
    Theatre theatre({{placed("character/rabbit", "cinemaNpc_tuzi", 3.f)}});
    EXPECT_LT(theatre.time("the rabbit hops on"), 0.7f);
    EXPECT_TRUE(theatre.claimLog("not waiting"));
}

TEST(CutscenePlayer, AMissingActorLeavesTheCueToAnotherEvent) {
    Theatre theatre;
    // The wait is the cue of this frame, not the actor's event. If skipping the event advanced as
    // well, the time would come out near 0 instead of 2.
    EXPECT_NEAR(theatre.time("tuzi acts look\nwait 2"), 2.f, 0.05f);
    EXPECT_TRUE(theatre.claimLog(kNoActor));
}

TEST(CutscenePlayer, SkipsNumbersOutOfRange) {
    Theatre theatre;
    // Each frame has a single event, so the scene gets to its end only if every skipped one
    // advances by itself. The log counts frames from 0. In frame 6 the reward is 0, 0, 1, 0, which
    // is 256; cut down to one byte it would pass for reward 0.
    beginRaw(theatre,
             {{1, 0, 8, 127, 0},
              {1, 0, 120, 0, 1},
              {1, 32, 1, 0, 0, 0},
              {1, 59, -1, -1, -1, -1},
              {1, 22, 8, 99},
              {1, 25, 120, 0, 0, 0, 1, 0},
              {1, 53, 0, 0, 1, 0},
              {1, 44},
              {1, 17, 0}},
             999);
    EXPECT_TRUE(theatre.until([] { return !Theatre::running(); }, 2.f));
    EXPECT_TRUE(theatre.claimLog("id 999 is out of range"));
    for (const int frame : {0, 1, 2, 3, 4, 5, 7})
        EXPECT_TRUE(theatre.claimLog("frame " + std::to_string(frame))) << frame;
    EXPECT_TRUE(theatre.claimLog("256"));
}

TEST(CutscenePlayer, IdsPastTheNamedOnesPlayAndAreRecordedAsSeen) {
    // The content numbers its own scripts up to the last seen flag, past the named constants.
    for (const int id : {141, 159}) {
        Theatre theatre;
        theatre.begin("wait 0.5\n\nend", id);
        EXPECT_TRUE(Theatre::running()) << id;
        EXPECT_TRUE(theatre.until([] { return !Theatre::running(); }, 2.f)) << id;
        EXPECT_TRUE(Utils::m_instance->m_saveCinmaState[static_cast<std::size_t>(id)]) << id;
    }
}

TEST(CutscenePlayer, AStaleEndOfClipSkipsNoLine) {
    Theatre theatre;
    theatre.begin("wait 0\n\nhero acts look until tapped\n\nhero says yes\n\nend");
    theatre.tick(3);
    // The tap moves on to the spoken line before the look clip is over. When that clip ends during
    // the next five seconds, it must not advance the line that replaced it.
    theatre.tap(kAnywhere);
    theatre.wait(5.f);
    EXPECT_EQ(Theatre::frame(), 3);
}

TEST(CutscenePlayer, TheHeroineStepsBackBeforeTheFirstFrame) {
    Theatre theatre;
    theatre.write("wait 5\n\nend");
    heroine().m_walkDir = WalkDir::left;
    // The script is only written beforehand, because this call starts it by itself after the step.
    // She goes from -2 to -2.4, which is 0.6 left of the x passed in; the check leaves 0.0005 for
    // rounding.
    Utils::m_instance->loadCinema_fixHeroState(Theatre::kPlainId, {-1.8f, kFloor, 0.f});
    ASSERT_TRUE(theatre.until([] { return heroine().node().x() < -2.3995f; }));
    theatre.tick(2);
    EXPECT_EQ(Theatre::frame(), 0);
    // The first frame runs on the third tick after she arrives, and by then she faces right again
    // although she stepped left.
    theatre.tick();
    EXPECT_EQ(Theatre::frame(), 1);
    EXPECT_FALSE(heroine().graphicsRoot->flipped());
}

TEST(CutscenePlayer, WalkingTheHeroineWithdrawsHerEdgeArrow) {
    Theatre theatre;
    theatre.play("tap -9.2 -2.2 \n wait 5");
    // Without this the last check would also pass for an arrow that had never been shown.
    ASSERT_TRUE(heroine().m_showWalkAction);
    theatre.time("hero walks 2");
    EXPECT_EQ(heroine().m_tipState, PlayTipState::none);
}

TEST(CutscenePlayer, AWalkStandsStillWithTimeAndIsSkippedWhenItsWalkerGoes) {
    Theatre theatre({{kOwl}});
    theatre.begin("zhizhe walks 5\n\nend");
    engine::setTimeScale(0.f);
    const float x = actor("zhizhe").x();
    theatre.tick(10);
    // Compared exactly, since a stopped clock may not move him even by a rounding error.
    EXPECT_EQ(actor("zhizhe").x(), x);
    engine::setTimeScale(1.f);
    actor("zhizhe").destroy();
    theatre.play("until not cutscene within 0.5");
    EXPECT_TRUE(theatre.claimLog("m_human id error!..."));
}

TEST(CutscenePlayer, SomeIdsOpenWithTheHeroineFacingLeft) {
    for (const int id : {60, 61}) {
        Theatre theatre;
        // Turned right first, so that a flipped picture can only come from the opening of id 61;
        // id 60 is the counterexample.
        heroine().setIdleDir(WalkDir::right);
        theatre.conclude(id);
        EXPECT_EQ(heroine().graphicsRoot->flipped(), id == 61);
    }
}

TEST(CutscenePlayer, AFallActedJustBeforeTheWinDoesNotLoseTheLevel) {
    Theatre theatre;
    theatre.begin("wait 0\n\na shot rings out\n\nwin");
    // The Ref is tested before each use in case she is gone after the win. False is the good
    // result: 1.5 seconds pass without her reaching diedEnd.
    const Ref<player> her = heroine();
    EXPECT_FALSE(theatre.until([&] { return her && her->m_state == PlayState::diedEnd; }, 1.5f));
}

TEST(CutscenePlayer, TheCoversMeltAndTheSceneWakes) {
    // The raw string stops after baise, so cover(1) gives { "Sprite": {}, "name": "baise1" }.
    const auto cover = [](int index) { return R"({ "Sprite": {}, "name": "baise)" + std::to_string(index) + "\" }"; };
    Theatre theatre({{cover(0), cover(1), cover(2)}, 8, 0});
    theatre.conclude(85);
    // The scene is still paused 10 seconds after the cut-scene and awake at 13.5, so the melting
    // has to finish between the two.
    theatre.wait(10.f);
    EXPECT_TRUE(Utils::m_instance->m_sceneActorSTimePause);
    theatre.wait(3.5f);
    EXPECT_FALSE(Utils::m_instance->m_sceneActorSTimePause);
    EXPECT_EQ(engine::findByName("baise2")->get<Sprite>()->color.a, 0.f);
}

TEST(Bubbles, TakeTapsOnceOpenAndAreKeptForTheSameSpeaker) {
    Theatre theatre({{kOwl}});
    theatre.begin("zhizhe says yes\n\nzhizhe says 289\n\nhero thinks 27 to the left\n\nend");
    const Node& body = Theatre::overlay("dialog/info");
    EXPECT_NEAR(body.x(), -1.14f, 0.001f);
    EXPECT_NEAR(body.y(), kFloor + 3.2f, 0.001f);
    EXPECT_NEAR(Theatre::overlay("dialog/talk").angle(), 52.5f, 0.1f);
    theatre.wait(0.4f);
    // At 0.4 seconds the bubble is still opening and the tap is ignored; at 0.6 it counts.
    theatre.tap(kAnywhere);
    EXPECT_EQ(Theatre::frame(), 1);

    theatre.wait(0.2f);
    theatre.tap(kAnywhere);
    EXPECT_EQ(Theatre::frame(), 2);
    // For the same speaker the bubble keeps its full size and only the text starts again from
    // nothing. That is why the tap below needs no wait before it.
    EXPECT_EQ(body.localScale().x, 1.f);
    EXPECT_EQ(body.at("mess/bar/text").get<Label>()->text, "");
    EXPECT_EQ(theatre.timesPlayed("sceneSoundEff/zhizhe"), 2);

    theatre.tap(kAnywhere);
    // The heroine stands at -2, so -3.86 puts her thought on the left, as the script asks.
    EXPECT_NEAR(body.x(), -3.86f, 0.001f);
    EXPECT_FALSE(Theatre::overlay("dialog/talk").active());
    EXPECT_GT(Theatre::overlay("dialog/qipao2").x(), -2.f);
    EXPECT_EQ(theatre.timesPlayed("sceneSoundEff/muji"), 1);
    theatre.play("read \n until free");
}

TEST(Bubbles, SpeakerRowAndLevelSetThePlaceAndTheVoice) {
    struct Case {
        std::string speaker, row;
        int level, subScene;
        Vec2 shift;  ///< From the usual place.
        std::string voice;
    };
    // Speakers recur to show what decides: shitouguai has a different voice in each of three
    // levels. A shift adds to the usual place, so the first row expects y = -2.56 + 3.2 + 1.28 =
    // 1.92.
    const Case cases[] = {
        {"shuwang", "35", 16, 1, {0.f, 1.28f}, "pukek1"},
        {"shuwang", "22", 17, 1, {0.1f, 2.56f}, "shuwang"},
        {"chuanzhang", "22", 1, 1, {-0.25f, 0.2f}, "duihua1"},
        {"chouxiaoya", "yes", 1, 1, {0.f, -1.6f}, "xiaoyazi"},
        {"shitouguai", "yes", 7, 1, {0.f, 0.625f}, "xiaoguaiwu"},
        {"shitouguai", "yes", 3, 2, {}, "xiaolaoshu"},
        {"shitouguai", "yes", 26, 0, {}, "shuguai"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.voice);
        Theatre theatre({{extra(row.speaker, 2.f)}, row.level, row.subScene});
        theatre.begin(row.speaker + " says " + row.row + "\n\nend");
        EXPECT_NEAR(Theatre::overlay("dialog/info").x(), -1.14f + row.shift.x, 0.001f);
        EXPECT_NEAR(Theatre::overlay("dialog/info").y(), kFloor + 3.2f + row.shift.y, 0.001f);
        EXPECT_EQ(theatre.timesPlayed("sceneSoundEff/" + row.voice), 1);
    }
}

TEST(Bubbles, StayBelowTheTopOfTheScreenWhereverTheCameraIs) {
    for (const float camera : {0.f, 8.f}) {
        SCOPED_TRACE(camera);
        Theatre theatre({{kOwl}});
        actor("zhizhe").setY(camera + 2.f);
        controller().layer_camera->setY(camera);
        theatre.begin("zhizhe says yes\n\nend");
        // A bubble usually sits 3.2 above its speaker. With the camera at 8 he stands at 10, which
        // would give 13.2, and the limit brings it down to 11.5.
        EXPECT_NEAR(Theatre::overlay("dialog/info").y(), camera + 3.5f, 0.001f);
    }
}

TEST(Bubbles, ANoticeAdvancesOnceHoweverOftenItIsTapped) {
    Theatre theatre;
    theatre.begin("announce yes\n\nwait 10\n\nwait 10\n\nend");
    theatre.wait(0.5f);
    // Two long waits follow the notice so that surplus advances would show: a second one would
    // reach frame 3.
    for (int tap = 0; tap < 4; ++tap) theatre.tap(kAnywhere);
    EXPECT_EQ(Theatre::frame(), 1);
    theatre.wait(2.f);
    EXPECT_EQ(Theatre::frame(), 2);
}

TEST(Bubbles, ThePhraseBandWidensOnlyForALongerPhrase) {
    for (const auto& [language, widens] : {std::pair{languageConstant::en, false}, {languageConstant::de, true}}) {
        Theatre theatre;
        Utils::m_instance->m_curLanguageId = language;
        theatre.begin("narrate 0\n\nend");
        theatre.wait(0.5f);
        const float width = Theatre::overlay("narration/back").localScale().x;
        EXPECT_EQ(width > 0.8f, widens) << width;
        EXPECT_LE(width, 3.3f);
    }
}

TEST(Bubbles, ANarrationInheritsItsWidthAndAnEarlierTimer) {
    Theatre theatre;
    theatre.begin("narrate 102\n\nnarrate yes\n\nend");
    // The second narration changes neither the width of 1.8 nor the running timer, so the band
    // goes between 5.4 and 5.6 seconds after the first one began.
    theatre.wait(5.4f);
    EXPECT_EQ(Theatre::overlay("narration/back").localScale().x, 1.8f);
    EXPECT_TRUE(Theatre::overlay("narration").active());
    theatre.wait(0.2f);
    EXPECT_FALSE(Theatre::overlay("narration").active());
}

TEST(CinemaNpc, OffersItsTalkAgainAfterEachOne) {
    Theatre theatre({{kOwl}});
    theatre.write("zhizhe says yes\n\nend");
    theatre.play("expect not tip \n tap 1.2 -2.2 \n until at 1.2 -2.56");
    // She stays beside the owl between the rounds, so the tip has to return without her leaving
    // and coming back.
    for (int talk = 0; talk < 2; ++talk)
        theatre.play("until tip \n wait 0.5 \n tap tip \n until cutscene 5 \n wait 0.5 \n expect not tip \n read");
}

TEST(CinemaNpc, OffersNoTalkOnceItHasVanished) {
    Theatre theatre({{kOwl}});
    theatre.write("zhizhe says yes\n\nzhizhe vanishes\n\nend");
    theatre.play("tap 1.2 -2.2 \n until at 1.2 -2.56 \n until tip \n wait 0.5 \n tap tip \n until cutscene 5");
    theatre.play("wait 0.6 \n tap 0 0 \n until not cutscene");
    // The cut-scene ends while he is still folding away, and his tip would fold with him.
    EXPECT_GT(actor("zhizhe").localScale().x, 0.f);
    // Looking ten times at short intervals also catches a tip that shows only for a moment.
    for (int look = 0; look < 10; ++look) theatre.play("wait 0.05 \n expect not tip");
}

TEST(CinemaNpc, NeedsNoBoxToStartHidden) {
    Theatre theatre({{placed("cast/zhizhe", "cinemaNpc_zhizhe", 2.f,
                             R"("BoxCollider": null, "cinemaNpc": { "m_loadingShow": false })")}});
    EXPECT_FALSE(actor("zhizhe").at("Graphics").active());
}

TEST(CinemaNpc, HiddenInACutsceneRegainsItsWidthOutsideOne) {
    Theatre theatre({{kOwl}});
    cinemaNpc& owl = *actor("zhizhe").get<cinemaNpc>();
    theatre.begin("wait 1\n\nend");
    owl.show(false);
    // This outlasts the scene, so the next call comes outside one. There the width must be back at
    // once, with no tick in between.
    theatre.wait(1.5f);
    EXPECT_EQ(owl.skeletonAnimation->node().localScale().x, 0.f);
    owl.show(true);
    EXPECT_EQ(owl.skeletonAnimation->node().localScale().x, 1.f);
}

// The tag names the group: triggers that share one fire once between them, except those tagged
// "Untagged".
std::string trigger(std::string_view tag, float x, int id) {
    return placed("cast/trigger", tag, x, R"("cinemaLogic": { "m_cinemaId": )" + std::to_string(id) + "}");
}

TEST(FloorTrigger, FiresOnceForItsGroupAndMayStopTheMusic) {
    Theatre theatre({{trigger("npc1", 0.f, 59), trigger("npc1", 2.f, 59)}});
    theatre.write("wait 1\n\nend", 59);
    ASSERT_TRUE(audionlogic::m_instance->m_audio_music->isPlaying());
    // The trigger at 0 stops her at -0.1. The second tap leads her across the trigger at 2, and
    // arriving at 4 shows that it stayed silent, as another scene would have halted her.
    theatre.play(
        "tap 4 -2.2 \n until cutscene 59 \n expect at -0.1 -2.56 \n until free \n tap 4 -2.2 \n until at 4 -2.56");
    EXPECT_FALSE(audionlogic::m_instance->m_audio_music->isPlaying());
}

TEST(FloorTrigger, UntaggedOnesFireEachForItself) {
    Theatre theatre({{trigger("Untagged", 0.f, 11), trigger("Untagged", 2.f, 12)}});
    for (const int id : {11, 12}) {
        theatre.write("wait 1\n\nend", id);
        theatre.play(fmt::format("tap 4 -2.2 \n until cutscene {} within 3 \n until free", id));
    }
}

TEST(FloorTrigger, OnlyOpeningsAreSkippedOnAReplay) {
    Theatre theatre;
    // Set before the triggers are spawned, so that it holds from their first tick.
    Utils::m_instance->m_rePlayCurLevel = true;
    const Node& opening = theatre.spawn(trigger("npc1", 5.f, 24));
    const Node& other = theatre.spawn(trigger("npc2", 5.f, 16));
    theatre.tick();
    EXPECT_FALSE(opening.active());
    EXPECT_TRUE(other.active());
}

}  // namespace
}  // namespace tamsel
