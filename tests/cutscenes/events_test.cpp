/*
 * Plays single cut-scene events and checks how long they take, what they change and that they hand
 * over to the next frame just once. Most tests are tables for runAll, which builds a row's
 * scenery, times its frames, asks the row's check and then watches for a late second advance.
 * Events that wait for the player's input or lead to another scene or level are played step by
 * step on a Theatre instead. Actors are placed under tags starting with cinemaNpc_ and found again
 * through actor by the rest of the tag.
 */
#include <fmt/core.h>

#include "characters/npc.h"
#include "characters/rabbit.h"
#include "cutscenes/actor.h"
#include "engine/camera.h"
#include "heroine/follow_camera.h"
#include "mechanisms/interaction.h"
#include "theatre.h"

namespace tamsel {
namespace {

// Marks a row whose duration isn't compared; a measured time can't be negative.
constexpr float kAnyTime = -1.f;

// A row needs just frames and seconds; the default check accepts any outcome. Another id is named
// where the result hangs on it, as with the walk2 clip of xibing1 under id 68.
struct EventCase {
    std::string frames;
    float seconds;  ///< Until the frame after them.
    Scenery scenery{};
    std::function<bool(Theatre&)> holds = [](Theatre&) { return true; };
    int id = Theatre::kPlainId;
};

void runAll(const std::vector<EventCase>& cases) {
    for (const EventCase& row : cases) {
        SCOPED_TRACE(fmt::format("{} (level {})", row.frames, row.scenery.level));
        Theatre theatre(row.scenery);
        const float seconds = theatre.time(row.frames, row.id);
        EXPECT_TRUE(row.seconds == kAnyTime || std::abs(seconds - row.seconds) < 0.08f) << "it took " << seconds;
        // Read before holds is called, since that may let time pass. The frame must still be the
        // same after it and three further seconds.
        const int frame = Theatre::frame();
        EXPECT_TRUE(row.holds(theatre));
        theatre.wait(3.f);
        EXPECT_EQ(Theatre::frame(), frame) << "something advanced a second time";
    }
}

bool isAt(const Node& node, float x) { return std::abs(node.x() - x) < 0.02f; }
bool facesLeft(const Node& node) { return node.at("Graphics").flipped(); }
// The next frame may begin while the actor is still shrinking, so the scale gets another half
// second to reach 0.
bool foldsAway(Theatre& theatre, const std::string& name) {
    return theatre.until([&] { return actor(name).localScale().x == 0.f; }, 0.5f);
}
// A sound played twice fails just like one that wasn't played.
bool played(const Theatre& theatre, const std::string& sound) {
    return theatre.timesPlayed("sceneSoundEff/" + sound) == 1;
}
bool closeUpShown() { return controller().layer_cameraCinema->active(); }
bool cameraFollows() { return controller().getMainCamera()->node().get<ConCamera>()->enabled(); }

const std::string kOwl = placed("cast/zhizhe", "cinemaNpc_zhizhe", 2.f);
const std::string kGuard =
    placed("character/guard", "cinemaNpc_shibingk", 5.f, R"("guardEnemy": { "m_eatCake": true })");

// With its duck component off, the duckling isn't also moved by that component during the
// cut-scene.
std::string duckling(float x) { return placed("duck", "cinemaNpc_chouxiaoya", x, R"("duck": { "enabled": false })"); }

TEST(CutsceneEvents, ActorsWalkTurnActAndLeave) {
    // Walks are relative and go at about one unit a second: the heroine gets from -2 to -4.56 in
    // 2.57 s. She is back in idle0 by the next frame, whereas zhizhe stays in the walk clip until
    // a frame says at ease. Under id 85 waking takes 0.2 s and shows cinema_sleepup.
    runAll({
        {"hero walks -2.56",
         2.57f,
         {},
         [](Theatre&) {
             return isAt(heroine().node(), -4.56f) && heroine().graphicsRoot->flipped() &&
                    clipOf(heroine().node()) == "idle0";
         }},
        {"zhizhe walks -1",
         1.f,
         {{kOwl}},
         [](Theatre&) { return facesLeft(actor("zhizhe")) && clipOf(actor("zhizhe")) == "walk"; }},
        {"zhizhe walks 1\n\nat ease", 1.1f, {{kOwl}}, [](Theatre&) { return clipOf(actor("zhizhe")) == "idle"; }},
        {"xibing1 walks 1",
         1.f,
         {{npc("xibing1", 3.f)}},
         [](Theatre&) { return clipOf(actor("xibing1")) == "walk2"; },
         68},
        {"muya walks 1",
         1.f,
         {{npc("muya", 3.f), thing("bjlock", 3.f)}},
         [](Theatre&) { return std::abs(actor("muya").z() - tagged("bjlock").z() - 1.1f) < 0.01f; },
         8},
        {"hero turns left", 0.1f, {}, [](Theatre&) { return heroine().graphicsRoot->flipped(); }},
        {"zhizhe turns right", 0.1f, {{kOwl}}, [](Theatre&) { return facesLeft(actor("zhizhe")); }},
        {"shibingk turns right", 0.1f, {{kGuard}}, [](Theatre&) { return facesLeft(actor("shibingk")); }},
        {"yanze turns right",
         0.1f,
         {{extra("yanze", 3.f)}},
         [](Theatre&) { return actor("yanze").localScale().x == -1.f; }},
        {"hero acts sleep\nhero stands", 0.2f, {}, [](Theatre&) { return clipOf(heroine().node()) == "idle0"; }},
        {"hero acts look", kAnyTime},
        {"hero acts look-back", kAnyTime},
        {"hero acts wake", kAnyTime},
        {"hero acts wake", 0.2f, {}, [](Theatre&) { return clipOf(heroine().node()) == "cinema_sleepup"; }, 85},
        {"yanze acts fall",
         0.5f,
         {{extra("yanze", 3.f)}},
         [](Theatre& theatre) { return clipOf(actor("yanze")) == "died" && played(theatre, "daodi"); }},
        {"hero feels worried", 1.6f},
        {"zhizhe vanishes", 0.2f, {{kOwl}}, [](Theatre& theatre) { return foldsAway(theatre, "zhizhe"); }},
        {"xibing1 sings",
         1.f,
         {{placed("character/npc", "cinemaNpc_xibing1", 3.f,
                  R"("npclogic": { "m_soundClip": ["sceneSoundEff/tuzi"] })")}},
         [](Theatre& theatre) { return played(theatre, "tuzi"); }},
        {"a shot rings out",
         0.5f,
         {},
         [](Theatre& theatre) { return clipOf(heroine().node()) == "died" && played(theatre, "qiangsheng"); }},
    });
}

TEST(CutsceneEvents, CamerasFadesAndTheMap) {
    const std::string door = placed("switch/story_door", "cinemaDoor", 4.f);
    // The first door is told by its icon's sprite and by eff, so it needs other checks than the
    // story door, whose switch component goes on and off.
    const Scenery firstDoor{{placed("switch/first_door", "lock", 4.f)}, 0, 0};
    const auto doorShown = [] { return tagged("cinemaDoor").get<commonJiaoHuSwitch>()->enabled(); };
    // A blank line starts a new frame, so times add up: a fade out takes 0.4 s, and 0.8 s with the
    // fade in after it. Events on neighbouring lines share a frame: narrate 104 with wait 3 takes
    // 3 s in all. The level matters too, as narrate yes lasts 2 s by default and 1 s in level 8.
    // The camera stops following at height 2 and follows again at 0.
    runAll({
        {"wait 1.5", 1.5f},
        {"narrate yes", 2.f},
        {"narrate yes", 1.f, {.level = 8}},
        {"narrate 101", 4.f},
        {"narrate 193", 5.f},
        {"narrate 104\nwait 3", 3.f},
        {"close-up on zhizhe",
         2.3f,
         {{kOwl}},
         [](Theatre&) { return closeUpShown() && controller().layer_cameraCinema->x() > 1.f; }},
        {"close-up on hero\n\nclose-up ends", 3.1f, {}, [](Theatre&) { return !closeUpShown(); }, 16},
        {"fade out", 0.4f, {}, [](Theatre&) { return controller().fadeSprite().color.a == 1.f; }},
        {"fade out\n\nfade in", 0.8f, {}, [](Theatre&) { return controller().fadeSprite().color.a == 0.f; }},
        {"camera to 2",
         3.01f,
         {},
         [](Theatre&) { return controller().getMainCamera()->node().y() == 2.f && !cameraFollows(); }},
        {"camera to 2\n\ncamera to 0", 6.02f, {}, [](Theatre&) { return cameraFollows(); }},
        {"door appears",
         3.1f,
         {{door}},
         [=](Theatre&) { return doorShown() && clipOf(tagged("cinemaDoor")) == "closeidle"; }},
        {"door appears\n\ndoor disappears", 6.3f, {{door}}, [=](Theatre&) { return !doorShown(); }},
        {"door appears", 3.1f, firstDoor,
         [](Theatre&) {
             return tagged("lock").at("icon").get<Sprite>()->spriteId() == 128 && tagged("lock").at("eff").active();
         }},
        {"door appears\n\ndoor disappears", 6.3f, firstDoor,
         [](Theatre&) {
             // Disappearing leaves this door in the level: the icon changes from 128 to 28 and eff
             // goes off.
             return tagged("lock").at("icon").get<Sprite>()->spriteId() == 28 && !tagged("lock").at("eff").active();
         }},
        {"map rises",
         1.35f,
         {{thing("sysaction_movephy1", 3.f)}},
         [](Theatre&) { return tagged("sysaction_movephy1").y() == 0.f; }},
        {"map acts",
         0.1f,
         {.nodes{kOwl},
          .mapFields =
              R"("m_systemActionList": ["hide"], "m_systemActionTag": ["cinemaNpc_zhizhe"], "m_systemActionValue": [0])"},
         [](Theatre&) { return !actor("zhizhe").get<cinemaNpc>()->enabled(); }},
        {"reward 7", 0.5f, {}, [](Theatre&) { return Utils::m_instance->m_saveRewardData[7]; }},
    });
}

TEST(CutsceneEvents, SetPiecesOfTheFirstChapter) {
    const std::vector<std::string> escort{extra("shibingk", -1.f), extra("shibingk", -2.f)};
    const std::string cell = placed("switch/folding_door", "door3", 0.64f);
    // The position can still be read once the guard is inactive, so the check also proves where he
    // vanished.
    const auto goneAt = [](float x) { return !actor("shibingk").active() && isAt(actor("shibingk"), x); };
    // The march depends on the level. In 4 it ends at 8.96 after 10.03 s. In 5 it ends at the
    // folding door at 0.64, whose bottom part then has a scale of 1.25. In 6 the next frame
    // already comes with the guard at 8.12, and he walks on to vanish at 12.16.
    runAll({
        {"the guards march off", 10.03f, {escort, 4}, [=](Theatre&) { return goneAt(8.96f); }},
        {"the guards march off",
         3.62f,
         {{escort[0], escort[1], cell}, 5},
         [=](Theatre&) { return goneAt(0.64f) && tagged("door3").at("Graphics/bottom").localScale().y == 1.25f; }},
        {"the guards march off",
         6.1f,
         {escort, 6},
         [=](Theatre& theatre) {
             return isAt(actor("shibingk"), 8.12f) && theatre.until([=] { return goneAt(12.16f); });
         }},
        {"the guards eat the cake",
         kAnyTime,
         {{kGuard}, 2, 0},
         [](Theatre&) { return !cinemaScene::m_instance->m_eatCake; }},
        {"the captive steps out",
         0.9f,
         {{placed("cast/ailisi", "cinemaNpc_ailisi", 3.f)}},
         [](Theatre&) { return isAt(actor("ailisi"), 2.f) && clipOf(actor("ailisi")) == "walk"; }},
        {"the captive gives her reward",
         0.2f,
         {{npc("ailisi", 3.f)}},
         [](Theatre&) {
             return Utils::m_instance->m_saveRewardData[2] && !actor("ailisi").get<npclogic>()->enabled();
         }},
    });
}

// The cut-scene tag goes on the inner node Graphics/action, so actor("huoji1") finds that node and
// not the root, which is tagged enemy_turkey.
std::string turkeyAt(float x, int number) {
    return placed("character/turkey", "enemy_turkey", x,
                  fmt::format(R"("turkey": {{ "enabled": false }},
        "edit": {{ "Graphics/action": {{ "tag": "cinemaNpc_huoji{}" }} }})",
                              number));
}

TEST(CutsceneEvents, SetPiecesOfTheDuckling) {
    // The last string holds five marker nodes in one, which works because nodes are given as JSON
    // text. The markers at 7 and 8 are where xiaoya2 and huoji2 must be after 0.1 s, too soon for
    // a walk from 0.5 and 3.
    const Scenery farmyard{
        {npc("xiaoya1", 0.f), npc("xiaoya2", 0.5f), npc("xiaoya3", 1.f), npc("muya", 1.5f), turkeyAt(2.f, 1),
         turkeyAt(3.f, 2), R"({ "name": "xiaoya1pos" }, { "name": "xiaoya2pos", "at": [7, 0] },
                            { "name": "xiaoya3pos" }, { "name": "huojipos1" }, { "name": "huojipos2", "at": [8, 0] })"},
        8};
    // Where the duckling is taken along, it ends one unit to the left of its leader, as with 4 and
    // 3. The names and numbers are captured by copy, so the check outlives this call.
    const auto pairAt = [](const std::string& leader, float leaderX, float ducklingX) {
        return [=](Theatre&) { return isAt(actor(leader), leaderX) && isAt(actor("chouxiaoya"), ducklingX); };
    };
    const Scenery lake{{extra("tianer", 4.f), duckling(0.f)}};
    // In level 12 the hunter goes from 6 to 4 in 6.03 s; in 14 he goes from 2 to 3.5 in 1.52 s,
    // and takes as long with no duckling there. The swan's first event finds both still in place
    // after 0.1 s. The second brings the swan to 7, and it goes on to 9 after the next frame has
    // begun.
    runAll({
        {"the farmyard gathers", 0.1f, farmyard,
         [](Theatre&) { return isAt(actor("xiaoya2"), 7.f) && isAt(actor("huoji2"), 8.f); }},
        {"the farmyard leaves", 2.05f, farmyard, [](Theatre& theatre) { return foldsAway(theatre, "muya"); }, 8},
        {"the hunter takes the duckling",
         6.03f,
         {{extra("lieren1", 6.f), duckling(1.f)}, 12},
         pairAt("lieren1", 4.f, 3.f)},
        {"the hunter takes the duckling",
         1.52f,
         {{extra("lieren1", 2.f), duckling(1.f)}, 14},
         pairAt("lieren1", 3.5f, 2.5f)},
        {"the hunter takes the duckling", 1.52f, {{extra("lieren1", 2.f)}, 14}},
        {"the granny takes the duckling",
         1.f,
         {{extra("laonainai", 2.f), duckling(1.f)}},
         pairAt("laonainai", 2.5f, 1.5f)},
        {"the swan comes", 0.1f, lake, pairAt("tianer", 4.f, 0.f)},
        {"the swan comes\n\nthe swan comes", 5.48f, lake,
         [](Theatre& theatre) {
             return isAt(actor("tianer"), 7.f) && theatre.until([] { return isAt(actor("tianer"), 9.f); });
         }},
        {"the companion greets her",
         kAnyTime,
         {{placed("character/companion", "noteBall", 2.f)}, 15, 0},
         [](Theatre&) { return isAt(heroine().node(), 0.56f); }},
    });
}

// npc1 stands at 2.6, which is also where xibing3 must end when the ice breaks.
std::vector<std::string> soldiers() {
    return {npc("xibing1", -3.f), npc("xibing2", -2.f), npc("xibing3", -1.f), npc("shuwang", 0.f), thing("npc1", 2.6f)};
}

TEST(CutsceneEvents, SetPiecesOfTheSoldiers) {
    // Sub-scene 0 of level 23 serves the filing out and sub-scene 1 the ice, where xibing3 goes
    // from -1 to 2.6 and drops below -5 while npc1 is switched off.
    runAll({
        {"the soldiers file out",
         4.f,
         {soldiers(), 23, 0},
         [](Theatre& theatre) { return foldsAway(theatre, "xibing1") && actor("shuwang").localScale().x == 0.f; }},
        {"the soldiers break the ice",
         2.33f,
         {soldiers(), 23, 1},
         [](Theatre& theatre) {
             return isAt(actor("xibing3"), 2.6f) && actor("xibing3").y() < -5.f && !tagged("npc1").active() &&
                    played(theatre, "shuaisi");
         }},
    });

    // This event can't be a row of the table: it leads into another sub-scene, where runAll's
    // comparison of frames would mean nothing.
    Theatre theatre({soldiers(), 23, 1});
    // Sub-scene 2 must have a map to load, so it gets a copy of the one for sub-scene 1.
    theatre.define("newMap/map23_2.json", *engine::loadFile("newMap/map23_1.json"));
    theatre.begin("the soldiers chase on");
    theatre.play("until level 23 2 \n until free");
    EXPECT_TRUE(Utils::m_instance->m_saveCinmaState[Theatre::kPlainId]);
}

TEST(CutsceneEvents, HandHintsWaitForTheirDrags) {
    Theatre theatre({{placed("cast/hand_left", "door6", 3.f), placed("cast/hand_right", "door5", 3.f)}, 0, 0});
    theatre.begin("hint drag left\n\nhint drag right\n\nend");
    // A tap and a drag to the right must leave the left hint waiting: the frame is still 1 and
    // door5 isn't visible yet.
    theatre.play("wait 1 \n tap 4 0 \n drag 4 0 2");
    EXPECT_EQ(Theatre::frame(), 1);
    EXPECT_TRUE(tagged("door6").get<Skeleton>()->visible);
    EXPECT_FALSE(tagged("door5").get<Skeleton>()->visible);
    theatre.play("drag 4 0 -2 \n wait 1.2");
    EXPECT_TRUE(tagged("door5").get<Skeleton>()->visible);
    // This drag starts at y = 1.4 to catch another strip than the one before. Strip 3 must end up
    // to the left and strip 4 to the right, so the drags that answer the hints also move the
    // floors.
    theatre.play("drag 4 1.4 2 \n until free \n expect strip 3 -3.84 \n expect strip 4 2.56");
}

TEST(CutsceneEvents, TheRabbitAsksForTheFrameAfterItsRoute) {
    Theatre theatre({{placed("character/rabbit", "cinemaNpc_tuzi", 2.f),
                      R"({ "name": "rabbitActionPos", "children": [{ "name": "pos0", "at": [1, -2.56] }] })"},
                     0,
                     1});
    actor("tuzi").get<rabbit>()->m_state = rabbit::State::state_jiaohuIdle;
    // More than 0.2 s shows that the next frame waited for the rabbit's way to pos0 and didn't
    // follow at once.
    EXPECT_GT(theatre.time("the rabbit hops on"), 0.2f);
    EXPECT_TRUE(controller().m_teach_canDragMap);
}

TEST(CutsceneEvents, WinningRunsTheAftermathFirstAndLevel23OnlyLeaves) {
    {
        Theatre theatre({{placed("switch/story_door", "door6", 4.f)}});
        theatre.begin("win", 25);
        // Asked before the scene changes, while door6 is still there: the aftermath of id 25 has
        // to come ahead of the win scene.
        EXPECT_TRUE(tagged("door6").get<commonJiaoHuSwitch>()->enabled());
        theatre.play("until scene winaction");
        EXPECT_EQ(Utils::m_instance->m_cruPlayLevel, 2);
    }
    // In level 23 a win leads to the scene named level and the current level stays 23, whereas the
    // win above went through winaction and left it at 2.
    Theatre theatre({.level = 23, .subScene = 3});
    theatre.begin("win");
    theatre.play("until scene level");
    EXPECT_EQ(Utils::m_instance->m_cruPlayLevel, 23);
}

}  // namespace
}  // namespace tamsel
