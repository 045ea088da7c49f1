/*
 * Checks what a tap on an NPC's bubble brings about: a cutscene, a song, a mini-game, a prop
 * handed over, a block resized or a ladder raised. Many tests place two NPCs of one tag with
 * npcPair, tap the one within reach and read the other through farNpc, because the outcome must
 * reach the whole group. Level, props and cutscenes already seen are held in singletons, so they
 * have to be set before the tap. The last two tests solve puzzles by moving pieces instead of
 * tapping.
 */
#include "characters/npc.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "characters/line_ups.h"
#include "engine/collider.h"
#include "level/map_data.h"
#include "mechanisms/interaction.h"
#include "shell/utils.h"
#include "yard.h"

namespace tamsel {
namespace {

using enum propKeyType;

/// An NPC within the heroine's reach, and another of its group far off.
YardPlan npcPair(const std::string& fields, const std::string& more = {}) {
    // The fields go inside the npclogic object and more goes after its closing brace, so more has
    // to begin with a comma.
    const std::string keys = R"("tag": "npc1", "npclogic": {)" + fields + "}" + more;
    return {.cast = {{"character/npc", {0.8f, kLower}, keys, false}, {"character/npc", {20.f, kLower}, keys, false}}};
}

// Relies on the order of the cast: index 1 is the NPC at 20, which the heroine never comes near.
npclogic& farNpc() { return *Yard::all<npclogic>().at(1); }

void moveTo(int level, int subScene = 0) {
    // Changes the level of a yard that is already open; tests that need it from the start set it
    // in the plan.
    Utils::m_instance->m_cruPlayLevel = level;
    Utils::m_instance->m_mapId = subScene;
}

TEST(Npc, OffersItsBubbleWithinReachWhileItIsShown) {
    Yard yard(npcPair(R"("m_type": "talk")"));
    yard.tapTip();
    EXPECT_TRUE(Yard::tipShown());
    // From -0.7 the NPC at 0.8 is 1.5 away, which is out of reach; from -0.3 it is 1.1 away, which
    // is within it.
    yard.walkHeroineTo(-0.7f);
    yard.tick();
    EXPECT_FALSE(Yard::tipShown());
    yard.walkHeroineTo(-0.3f);
    EXPECT_TRUE(yard.until(Yard::tipShown, 1.f));
    // She stays within reach, so the bubble can only be missing because the NPC is hidden.
    Yard::the<npclogic>().show(false);
    yard.wait(1.f);
    EXPECT_FALSE(Yard::tipShown());
}

TEST(Npc, StartsTheCutsceneOfItsKindLevelAndStory) {
    struct Case {
        std::string kind;
        int level, subScene;
        std::vector<propKeyType> carried;
        std::vector<int> seen;
        int cutscene;
        std::size_t propsLeft;
        bool retires;
    };
    // In the zhangyu and chuanzhang rows the story moves on with the cutscenes seen: 106 leads to
    // 108, and 109 needs maozi. The toPlayGame rows take the two props on level 29 only in
    // sub-scene 0, and on level 31 nothing plays (-1).
    const std::vector<Case> cases{
        {R"("toPlayCinema")", 1, 1, {}, {}, 50, 0, false},
        {R"("toPlayCinema", "m_cinemaPlayOnce": true)", 1, 1, {}, {}, 50, 0, true},
        {R"("toPlayCinema")", 8, 0, {apple, hua}, {}, 7, 2, false},
        {R"("playMusic")", 20, 0, {}, {}, 50, 0, false},
        {R"("playMusic", "m_gameId": 0, "m_playCinemaId": [51, 52])", 18, 0, {}, {}, 51, 0, false},
        {R"("toPlayEscapeGame")", 7, 0, {}, {}, 77, 0, false},
        {R"("samemap_muji")", 9, 0, {}, {}, 104, 0, false},
        {R"("pingguoguai")", 1, 1, {hua}, {}, 118, 1, false},
        {R"("pingguoguai")", 1, 1, {apple}, {}, 117, 0, true},
        {R"("zhangyu")", 24, 1, {}, {}, 107, 0, false},
        {R"("zhangyu")", 24, 1, {}, {106}, 108, 0, false},
        {R"("zhangyu")", 24, 1, {}, {106, 108}, 140, 0, false},
        {R"("zhangyu")", 24, 1, {yachi}, {106, 108, 109}, 110, 0, true},
        {R"("chuanzhang")", 24, 1, {}, {}, 106, 0, false},
        {R"("chuanzhang")", 24, 1, {maozi}, {108}, 109, 0, true},
        {R"("chuanzhang")", 24, 1, {}, {108, 109}, 139, 0, false},
        {R"("toPlayGame")", 29, 0, {apple}, {}, 121, 1, false},
        {R"("toPlayGame")", 29, 0, {apple, hua}, {}, 122, 0, false},
        {R"("toPlayGame")", 29, 1, {apple, hua}, {}, 125, 2, false},
        {R"("toPlayGame")", 31, 0, {apple, hua}, {}, -1, 2, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} expecting {}", each.kind, each.cutscene));
        // The kind is pasted in last and without quotes of its own, so a row can append further
        // fields after the type, such as m_cinemaPlayOnce.
        Yard yard(npcPair(R"("m_gameId": 50, "m_needPropKeyType": ["apple", "hua"], "m_type": )" + each.kind));
        game& level = *game::m_instance;
        moveTo(each.level, each.subScene);
        // Both mini-games count as finished on level 24 only, the level of the zhangyu and
        // chuanzhang rows.
        level.m_finishSmallGame1 = level.m_finishSmallGame2 = each.level == 24;
        Yard::give(each.carried);
        // The story so far must be marked before the tap, as the choice of cutscene depends on it.
        for (const int id : each.seen) Utils::m_instance->m_saveCinmaState.at(static_cast<std::size_t>(id)) = true;
        yard.tapTip();
        EXPECT_EQ(Yard::runningCutscene(), each.cutscene);
        EXPECT_EQ(level.m_dict_getPropKeyList.size(), each.propsLeft);
        // Read from the far NPC: using one up must retire the whole group.
        EXPECT_EQ(farNpc().enabled(), !each.retires);
        EXPECT_FALSE(level.m_toPlaySmallGame);
    }
}

TEST(Npc, InTheLibrarysHallTellsItsStoryAgainWhereSheStandsWithoutTurning) {
    struct Case {
        int level, subScene;
        bool walked, turned, retires;
    };
    for (const Case& each : {Case{24, 0, false, false, false}, Case{1, 1, true, true, true}}) {
        SCOPED_TRACE(fmt::format("level {} {}", each.level, each.subScene));
        YardPlan plan = npcPair(R"("m_type": "toPlayCinema", "m_gameId": 50, "m_cinemaPlayOnce": true)");
        // She starts at 0, and at 0.3 the NPC is so close that she normally has to step away
        // before the talk. Only on level 24, sub-scene 0, does she stay within 0.05 of her place.
        plan.cast[0].at.x = 0.3f;
        plan.level = each.level;
        plan.subScene = each.subScene;
        Yard yard(plan);
        yard.tapTip();
        EXPECT_EQ(Yard::runningCutscene(), 50);
        yard.wait(0.3f);
        EXPECT_EQ(std::abs(Yard::heroine().node().x()) > 0.05f, each.walked);
        EXPECT_EQ(Yard::the<npclogic>().graphicsRoot->flipped(), each.turned);
        EXPECT_EQ(farNpc().enabled(), !each.retires);
    }
}

TEST(Npc, TakesOnePropAUseAndShowsWhatItStillWants) {
    Yard yard(npcPair(R"("m_type": "prop", "m_needPropKeyType": ["apple", "hua"])"));
    yard.tapTip();
    yard.wait(2.f);
    EXPECT_FALSE(Yard::tipShown()) << "the wanted prop takes the bubble's place";
    yard.wait(1.5f);
    // Given in the opposite order to the NPC's list. The first use still settles apple, the first
    // entry of the list, and leaves hua open.
    Yard::give({hua, apple});
    yard.tapTip();
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(farNpc().m_finish, (std::vector{true, false}));
    yard.wait(0.5f);
    yard.tapTip();
    EXPECT_TRUE(farNpc().isfinish());
    EXPECT_FALSE(Yard::tipShown());
}

TEST(Npc, SingsTheCurrentTuneAndOffersNothingMeanwhile) {
    Yard yard(npcPair(R"("m_type": "playMusic", "m_soundClip": ["sceneSoundEff/mao", "sceneSoundEff/houzi"])"));
    // The tune counts from 0, so 1 picks the second clip, houzi.
    mapData::m_instance->m_curMusicId = 1;
    yard.tapTip();
    EXPECT_EQ(yard.timesPlayed("sceneSoundEff/houzi"), 1);
    EXPECT_FALSE(Yard::tipShown());
    EXPECT_TRUE(yard.until(Yard::tipShown));
}

TEST(Npc, OpensItsMiniGame) {
    Yard yard(npcPair(R"("m_type": "toPlayGame", "m_gameId": 0)"));
    yard.tapTip();
    EXPECT_TRUE(game::m_instance->m_toPlaySmallGame);
}

TEST(Npc, ExplainsTheEscapeGameOnce) {
    Yard yard(npcPair(R"("m_type": "toPlayEscapeGame")"));
    mapData::m_instance->m_musicCount = 1;
    yard.tapTip();
    EXPECT_EQ(Yard::runningCutscene(), 76);
    // The number is reset to -1 by the use, which keeps the explanation from coming again.
    EXPECT_EQ(Yard::the<npclogic>().m_gameId, -1);
}

TEST(Npc, HenWelcomesADucklingAtHerSide) {
    // The first hen to be brought a duckling plays 27; once another has, 28.
    for (const auto& [welcomed, cutscene] : {std::pair{0, 27}, std::pair{1, 28}}) {
        YardPlan plan = npcPair(R"("m_type": "samemap_muji")");
        plan.extra = R"({ "name": "duckPos", "at": [0.3, -2.56] })";
        Yard yard(plan);
        // The samemap_muji row of the table above has no duckPos node and expects 104 on this same
        // level.
        moveTo(9);
        mapData::m_instance->m_musicCount = welcomed;
        yard.tapTip();
        EXPECT_EQ(Yard::runningCutscene(), cutscene);
        EXPECT_EQ(mapData::m_instance->m_musicCount, welcomed + 1);
        EXPECT_FALSE(farNpc().enabled());
    }
}

TEST(Npc, ResizesTheBlocksOfItsGroup) {
    for (const std::string kind : {"scaleSmall_top", "scaleSmall_bottom"}) {
        YardPlan plan = npcPair(R"("m_type": ")" + kind + '"');
        plan.extra = R"({ "name": "block", "tag": "npc1", "at": [5, 3], "autoScaleRect": {} })";
        Yard yard(plan);
        const Node& block = *engine::findByName("block");
        EXPECT_TRUE(farNpc().node().get<BoxCollider>()->enabled());
        float heights = 0.f;
        for (int use = 0; use < 2; ++use) {
            yard.tapTip();
            yard.wait(0.6f);
            // One use leaves the block at 1 and the other at 0.5. Adding them gives 1.5 in either
            // order, so both kinds pass although they may begin at different ends.
            heights += block.localScale().y;
        }
        EXPECT_FLOAT_EQ(heights, 1.5f) << "once whole and once halved";
    }
}

TEST(Npc, RatingSignSleepsUntilEnabled) {
    Yard yard(npcPair(R"("m_type": "pingjia")"));
    // The tap comes only after half a second without a bubble and an explicit enabling.
    yard.wait(0.5f);
    EXPECT_FALSE(Yard::tipShown());
    Yard::the<npclogic>().setEnabled(true);
    yard.tapTip();
    EXPECT_TRUE(game::m_instance->m_gamePause);
}

TEST(Npc, TwoPartDeliveryEndsInALadder) {
    YardPlan plan = npcPair(R"("m_type": "pintu", "m_gameId": 3, "m_needPropKeyType": ["pintu1", "pintu2"])",
                            R"(, "children": [{ "name": "1", "active": false }, { "name": "2", "active": false }])");
    plan.extra = R"({ "name": "ladder", "active": false })";
    Yard yard(plan);
    const Node& npc = Yard::the<npclogic>().node();
    EXPECT_FALSE(Yard::tipShown()) << "the book is open at another page";
    // Matches the m_gameId of 3 given above; until the two agree, no bubble is offered.
    game::m_instance->m_doorCoutn = 3;
    yard.tapTip();
    EXPECT_EQ(Yard::heroine().m_state, PlayState::unknow);
    // The parts arrive in the reverse of the listed order, and each shows the child with its own
    // number. The ladder is checked before each delivery, so it may not appear after the first
    // part alone.
    for (const propKeyType part : {pintu2, pintu1}) {
        yard.wait(2.f);
        EXPECT_FALSE(npc.parent()->at("ladder").active());
        Yard::give({part});
        yard.tapTip();
        EXPECT_TRUE(npc.at(part == pintu1 ? "1" : "2").active());
    }
    EXPECT_TRUE(npc.parent()->at("ladder").active());
}

TEST(LineUp, WakesItsNpcWhileThePiecesStandInAColumn) {
    Yard yard({.cast = {{"character/line_up_npc", {0.f, kLower}, R"("catmonkey": { "m_lineObj": ["@actor1"] })", false},
                        {"character/chick", {2.56f, kUpper}, R"("tag": "piece")"}}});
    // Waits out the full second, so a bubble at any moment of it fails the test.
    EXPECT_FALSE(yard.until(Yard::tipShown, 1.f));
    // Moving the piece by -2.56 takes it from 2.56 to 0, right above the NPC. The second drag of
    // 1.28 takes it out of the column again.
    yard.drag({5.f, 0.f}, -2.56f);
    EXPECT_TRUE(yard.until(Yard::tipShown, 2.f));
    EXPECT_EQ(Yard::the<npclogic>().skeletonAnimation->animationName(), "open");
    yard.drag({5.f, 0.f}, 1.28f);
    EXPECT_FALSE(yard.until(Yard::tipShown, 2.f));
    EXPECT_EQ(Yard::the<npclogic>().skeletonAnimation->animationName(), "close");
}

TEST(LightRow, LightsThePairsThatCountUpAndThenRaisesTheExit) {
    std::string tiles;
    // Tiles 3 to 6 stand at x = id and carry the tags slidingdoor1 to slidingdoor4. Each ends in a
    // comma, so that the three markers can follow in the same list.
    for (const int id : {3, 4, 5, 6})
        tiles +=
            fmt::format(R"({{ "at": [{0}, 4], "children": [{{ "name": "road", "tag": "road", "BoxCollider": {{}} }},
            {{ "name": "light", "tag": "slidingdoor{1}", "Sprite": {{}}, "lightstate": {{ "m_id": {0} }} }}] }},)",
                        id, id - 2);
    Yard yard(
        {.cast = {{"character/light_row", {}, R"("samerole": { "m_link": ["@a", "@b", "@c"] })", false},
                  {"switch/exit_door", {-5.f, kUpper}, R"("tag": "door6")", false}},
         .extra =
             tiles + R"({ "name": "a", "at": [3, 4] }, { "name": "b", "at": [4, 4] }, { "name": "c", "at": [6, 4] })"});
    const auto lit = [](const std::string& tag) { return engine::findByTag(tag)->get<Renderer>()->visible; };
    yard.wait(1.1f);
    EXPECT_TRUE(lit("slidingdoor1") && lit("slidingdoor2"));
    // The markers stand on 3, 4 and 6. The pair 3, 4 counts up and is lit, while 4, 6 skips a
    // number and leaves slidingdoor4 dark.
    EXPECT_FALSE(lit("slidingdoor4"));
    // With c on 5 the row reads 3, 4, 5, so both pairs count up and the door rises by 1.68.
    engine::findByName("c")->setX(5.f);
    yard.wait(3.f);
    EXPECT_NEAR(Yard::the<commonJiaoHuSwitch>().node().y(), kUpper + 1.68f, 0.001f);
}

}  // namespace
}  // namespace tamsel
