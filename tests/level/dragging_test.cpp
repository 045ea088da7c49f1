/*
 * Drives strips with a simulated finger and checks how far they go, what stops them and how the
 * heroine reacts. A touch is one finger message, a drag is a complete stroke, and lifting the
 * finger lets the strip snap to a tile. Rows of 15 characters have tiles 1.28 wide, and a lower
 * strip number lies further in front. Several tests repeat one layout on different levels, because
 * the level number switches rules on and off.
 */
#include "cutscenes/cutscene.h"
#include "level/meadow.h"
#include "level/paper.h"
#include "level/strips.h"
#include "shell/audio.h"

namespace tamsel {
namespace {

constexpr Vec2 kOnTheWall{0.f, -1.5f};

/// Moves the finger along the wall, a tenth of a unit a tick, and leaves it down.
void creepLeft(Stage& stage, float fromX, int ticks) {
    // The first touch is at fromX itself, so n ticks travel n - 1 steps: 50 ticks cover 4.9 units.
    for (int tick = 0; tick < ticks; ++tick) stage.touch({fromX - 0.1f * static_cast<float>(tick), kOnTheWall.y});
}

TEST(Dragging, SnapsToTheNearestTileFromWhereItBegan) {
    // The turning point is half a tile, 0.64: a drag of 0.6 falls back to 0 and 0.7 goes on to
    // 1.28. At 1.95 the strip is 1.52 tiles along and rounds to two.
    const std::pair<float, float> cases[] = {
        {0.6f, 0.f}, {0.7f, 1.28f}, {1.95f, 2.56f}, {-0.7f, -1.28f}, {-3.f, -2.56f}};
    for (const auto& [dragged, snapped] : cases) {
        Stage stage;
        enter(stage, {.world = kWall});
        stage.drag(kOnTheWall, dragged);
        EXPECT_NEAR(stripX(2), snapped, kNear) << dragged;
        EXPECT_FALSE(controller().isGamePause());
    }
}

TEST(Dragging, AMissingSnapWidthMeansNoSnap) {
    Stage stage;
    // With an empty list of widths there is nothing to round to, so the strip stays where the
    // finger left it.
    enter(stage, {.world = kWall, .config = R"("m_tileOffsetList_W": [])"});
    stage.drag(kOnTheWall, 2.f);
    EXPECT_NEAR(stripX(2), 2.f, 0.05f);
}

TEST(Dragging, OneMessageMovesAStripOnlySoFar) {
    for (const auto& [level, limit] : {std::pair{1, 0.6f}, {10, 0.3f}, {15, 0.3f}, {26, 0.3f}}) {
        Stage stage;
        enter(stage, {.world = kWall}, level);
        stage.touch(kOnTheWall);
        // This short move starts the drag. The next touch jumps 1.2 further, more than either
        // limit, so the strip's gain within that message is the limit itself.
        stage.touch(kOnTheWall + Vec2(0.3f, 0.f));
        const float before = stripX(2);
        stage.touch(kOnTheWall + Vec2(1.5f, 0.f));
        EXPECT_NEAR(stripX(2) - before, limit, kNear);
        // The finger is still down here, and a held strip counts as a game pause; the snapping
        // test checks that a finished stroke clears it.
        EXPECT_TRUE(controller().isGamePause());
    }
}

TEST(Dragging, RefusesTheFirstStripLockedStripsAndLeadersOfHerOwn) {
    Stage stage;
    // Strip 2 is locked by its path in the config. Strip 3 is free itself, but it would pull strip
    // 1 along as a follower, so it must be refused as well.
    enter(stage, {.world = R"({ "name": "map2", "row": "444............" },
                              { "name": "map3", "row": ".....444.......", "dragLinkMaps": { "m_linkMapList": ["../map1"] } })",
                  .config = R"("m_nailLockLayerMapList": ["0/map2"])"});
    stage.drag({4.f, -4.f}, 2.f);
    stage.drag({-8.f, -1.5f}, 1.f);
    // Strip 2 has no tile at x = -2, so the finger reaches strip 3, whose tiles span -3.2 to 0.64.
    stage.drag({-2.f, -1.5f}, 1.f);
    EXPECT_EQ(Vec3(stripX(1), stripX(2), stripX(3)), Vec3(0.f));
}

TEST(Dragging, AHeldStripIsLiftedAndAPressOnWhatCannotSlideSaysNoOnce) {
    Stage stage;
    enter(stage, {.world = R"({ "name": "map2", "row": "4444..........." })"});
    // The controller is asked about the layer that the strip's shadow is on at the moment, so the
    // answer follows the shadow and not the strip's number.
    const auto shadowsLifted = [](int strip) {
        const Ref<PaperShadow> shadow = findStrip(strip)->getInChildren<PaperShadow>();
        return controller().holdsStrip(shadow->node().layer());
    };
    stage.touch({-7.f, -1.5f});
    stage.touch({-6.5f, -1.5f});
    EXPECT_TRUE(shadowsLifted(2));
    stage.lift();
    stage.wait(1.f);
    EXPECT_FALSE(shadowsLifted(2));
    EXPECT_EQ(stage.timesPlayed("sceneSoundEff/refusal"), 0);

    // The front strip never slides, however long the finger tries.
    for (const float x : {4.f, 4.5f, 5.f, 5.5f}) stage.touch({x, -4.f});
    EXPECT_TRUE(engine::findByName("refusal"));
    stage.lift();
    EXPECT_EQ(stage.timesPlayed("sceneSoundEff/refusal"), 1);
    stage.wait(1.f);
    EXPECT_FALSE(engine::findByName("refusal"));
    // A new press earns a new refusal; the four touches before it belonged to one press and gave
    // one sound.
    stage.drag({4.f, -4.f}, 1.f);
    EXPECT_EQ(stage.timesPlayed("sceneSoundEff/refusal"), 2);
}

TEST(Dragging, RustlesExceptOnTheToyShelf) {
    for (const int level : {1, 16}) {
        SCOPED_TRACE(level);
        Stage stage;
        enter(stage, {.world = R"({ "name": "map2", "row": "4444..........." })"}, level);
        stage.touch({-7.f, -1.5f});
        stage.touch({-6.5f, -1.5f});
        EXPECT_EQ(audionlogic::m_instance->m_audio_tamselMove->isPlaying(), level != 16);
        stage.lift();
    }
}

TEST(Dragging, HerOwnStripPuzzlesHer) {
    Stage stage;
    // Strip 1 has no tiles, so she stands on strip 2 and the finger below her floor takes hold of
    // that strip.
    enter(stage, {.world = R"({ "name": "map2", "row": "222222222222222" })", .ground = R"("row": "...")"});
    stage.touch({0.f, -4.f});
    stage.touch({1.f, -4.f});
    EXPECT_EQ(heroine().m_state, PlayState::unknow);
    EXPECT_EQ(stripX(2), 0.f);
}

TEST(Dragging, ABlockInFrontStopsAtHerAndSnapsBack) {
    Stage stage;
    enter(stage,
          {.world = R"({ "name": "map2", "row": ".....44........" }, { "name": "map3", "row": "222222222222222" })",
           .ground = R"("row": "...")"});
    // The block's left edge starts at -3.2 and she stands at -6.4. Unhindered, the 4.9 units would
    // snap to -5.12; stopped at her, the strip returns to two tiles, with its edge at -5.76.
    creepLeft(stage, -1.f, 50);
    EXPECT_EQ(heroine().m_state, PlayState::roadside);
    stage.lift();
    stage.wait(0.2f);
    EXPECT_NEAR(stripX(2), -2.56f, kNear);
}

TEST(Dragging, OnTheReedPondsNearShoreALedgeAtHerKneesStopsAStripWhoseFloorMeetsHers) {
    struct Case {
        int level, subScene;
        bool stops;
    };
    for (const Case& row : {Case{10, 0, true}, Case{10, 1, false}, Case{1, 0, false}}) {
        SCOPED_TRACE(fmt::format("{}/{}", row.level, row.subScene));
        Stage stage;
        // X has a floor level with hers at -3.2 and a ledge from -1.92 down to -2.97, which leaves
        // too little room for her legs. The finger at y = -2.5 grips the ledge.
        enter(stage,
              {.world = R"({ "name": "map2", "row": ".......X.......",
                             "legend": { "X": [{ "height": 2 }, { "height": 3, "thickness": 1.05 }] } },
                           { "name": "map3", "row": "222222222222222" })",
               .ground = R"("row": "...")"},
              row.level, row.subScene);
        for (int tick = 0; tick < 70; ++tick) stage.touch({-0.1f * static_cast<float>(tick), -2.5f});
        EXPECT_EQ(heroine().m_state == PlayState::roadside, row.stops);
        // Read before the finger lifts, so that snapping cannot blur the result: a free strip
        // follows for 6.9 units and passes -6.
        EXPECT_EQ(stripX(2) > -6.f, row.stops);
        stage.lift();
    }
}

TEST(Dragging, OnSomeLevelsALadderOnAFloorInFrontStopsAtHerKnees) {
    for (const auto& [level, refused] : {std::pair{1, false}, {15, true}, {29, true}}) {
        Stage stage;
        enter(
            stage,
            {.world = R"({ "name": "map2", "row": ".....2.........", "on": { "5": [{ "use": "mechanism/ladder_1" }] } },
                           { "name": "map3", "row": "222222222222222" })",
             .ground = R"("row": "...")"},
            level);
        // The finger holds the tile below the ladder. A tenth of a unit per tick stays under the
        // limit of 0.3 that level 15 puts on one message.
        for (int tick = 0; tick < 50; ++tick) stage.touch({-2.2f - 0.1f * static_cast<float>(tick), -3.8f});
        EXPECT_EQ(heroine().m_state == PlayState::roadside, refused) << level;
        EXPECT_EQ(stripX(2) > -4.f, refused) << level;
    }
}

TEST(Dragging, OnLevel30AFollowerStopsAtHerToo) {
    for (const auto& [level, reached] : {std::pair{1, -5.12f}, {30, -2.56f}}) {
        Stage stage;
        enter(stage,
              {.world = R"({ "name": "map2", "row": ".....44........" },
                           { "name": "map3", "row": "............444", "dragLinkMaps": { "m_linkMapList": ["../map2"] } },
                           { "name": "map4", "row": "222222222222222" })",
               .ground = R"("row": "...")"},
              level);
        // The finger pulls strip 3 by its tiles at the right edge, and strip 2 comes along as its
        // follower. The 5.1 units snap to -5.12 unless the follower's block is stopped at her, as
        // on level 30.
        creepLeft(stage, 8.f, 52);
        stage.lift();
        stage.wait(0.2f);
        EXPECT_NEAR(stripX(2), reached, kNear) << level;
    }
}

TEST(Dragging, ANailStopsAStripAndItsFollowersKeepStep) {
    Stage stage;
    enter(stage,
          {.world = R"({ "name": "map2", "row": ".......4.......", "dragLinkMaps": { "m_linkMapList": ["../map3"] } },
                              { "name": "map3", "row": "3.............." }, { "use": "mechanism/nail", "at": [4.48, -1.5] })",
           .config = R"("m_nailList": ["@nail"])"});
    stage.drag(kOnTheWall, 8.f);
    // The tile's right edge ends at 0.64 + 2.56 = 3.2. One more step would take it to 4.48, the
    // nail's own position.
    EXPECT_NEAR(stripX(2), 2.56f, kNear);
    EXPECT_NEAR(stripX(3), 2.56f, kNear);
}

TEST(Dragging, OnLevel22ThePartnerStripMovesTheOtherWay) {
    Stage stage;
    enter(stage,
          {.world = kWall + std::string(R"(, { "name": "map3", "row": "555555555555555" })"),
           .config = R"("m_curGameMode": "note_linkMode")"},
          22);
    // Each stroke of 15 rounds to twelve tiles, 15.36, and three of them make 46.08.
    for (int stroke = 0; stroke < 3; ++stroke) stage.drag({-8.f, -1.5f}, 15.f);
    EXPECT_NEAR(stripX(2), 46.08f, kNear);
    EXPECT_NEAR(stripX(3), -46.08f, kNear);
    // At y = 0 only strip 3 can be hit, since its floor is at 0.64 and strip 2's at -0.64. The
    // partner must therefore wrap without gaps too.
    for (int x = -10; x < 10; ++x) EXPECT_TRUE(engine::probe({static_cast<float>(x) + 0.5f, 0.f})) << x;
}

TEST(Dragging, TheLampStripAlwaysMovesAWholeTileOn) {
    Stage stage;
    enter(stage, {.world = R"({ "name": "map2", "row": "." }, { "name": "map3", "row": "44444" })"}, 5);
    // Five columns make tiles 3.84 wide. Half a unit is far below half a tile, so ordinary
    // rounding would bring the strip back to 0.
    stage.drag(kOnTheWall, -0.5f);
    stage.wait(0.6f);
    EXPECT_NEAR(stripX(3), -3.84f, kNear);
}

TEST(Dragging, TheLessonRunsOnlyOnce) {
    Stage stage;
    enter(stage, {.world = R"({ "name": "map2", "row": "." }, { "name": "map3", "row": "444444444444444" })"}, 0, 1);
    ASSERT_TRUE(controller().m_sysAction);
    // The lesson accepts one direction: a drag to the right leaves the strip alone, while a short
    // one to the left carries it on to -1.92.
    stage.drag(kOnTheWall, 1.f);
    EXPECT_EQ(stripX(3), 0.f);
    stage.drag(kOnTheWall, -0.5f);
    stage.wait(1.f);
    EXPECT_NEAR(stripX(3), -1.92f, kNear);

    // Back at 0 by hand, the strip would show a second run of the lesson as another -1.92.
    findStrip(3)->setX(0.f);
    stage.drag(kOnTheWall, -0.5f);
    stage.wait(1.f);
    EXPECT_EQ(stripX(3), 0.f) << "a later lock must not let a drag pull the strip away";
}

TEST(Tapping, SendsHerWalkingUnlessSomethingTakesTheTap) {
    Stage stage;
    enter(stage,
          {.world =
               R"({ "name": "pool", "tag": "water", "layer": 8, "at": [4, 0], "BoxCollider": { "size": [2, 2] } })"});
    // The pool takes this tap and answers with a splash; the idle check below would also catch her
    // if she had set off towards it.
    stage.tap({4.f, 0.f});
    EXPECT_EQ(stage.timesPlayed("sceneSoundEff/shuihua"), 1);
    controller().m_sysAction = true;
    stage.tap({0.f, 0.f});
    EXPECT_EQ(heroine().m_state, PlayState::idle);
    EXPECT_FALSE(engine::findByName("tapTip"));

    controller().m_sysAction = false;
    stage.tap({-4.f, -3.f});
    EXPECT_TRUE(engine::findByName("tapTip"));
    stage.play("until at -4 -3.2");
}

TEST(Dragging, AHandHintTakesOnlyTheDragThatItShows) {
    Stage stage;
    // The cutscene waits 60 seconds by itself, so ending within 3 proves that the right drag cut
    // the wait short. It is defined before the level starts because the level opens with it.
    stage.define("cinema/cinema0.bytes", script::assemble("wait 60\n\nend", 0, {}));
    enter(stage, {.world = R"({ "name": "map2", "row": "." }, { "name": "map3", "row": "444444444444444" },
                              { "name": "hand", "tag": "door6" })"},
          0, 0);
    cinemaScene::m_instance->m_waitMoveHandAction = true;
    stage.drag(kOnTheWall, 1.f);
    EXPECT_TRUE(engine::findByName("hand"));
    stage.drag(kOnTheWall, -0.5f);
    stage.play("until not cutscene within 3\nexpect strip 3 -3.84\nuntil free");
    EXPECT_FALSE(engine::findByName("hand"));
}

}  // namespace
}  // namespace tamsel
