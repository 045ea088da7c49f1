/*
 * Tries three kinds of tune puzzle: drops that fall from slots, a line that plays the notes in
 * view, and points that blocks must cover. `dropHall`, `melodyHall` and `pointHall` lay each of
 * them out around strip 2. The first test of each group starts with that strip a tile out of
 * place, sees the attempt fail, then drags it one tile to the left and tries again. Other tests
 * cover rhythm, what follows a win, and content that cannot be played, which must give the
 * controls back.
 */
#include <fmt/core.h>

#include "engine/renderer.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "hall.h"
#include "level/strips.h"
#include "puzzles/labels.h"
#include "replay/observer.h"
#include "shell/audio.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

const std::string kLever = R"({ "use": "puzzle/drop_lever" })";

// The long limit leaves room for an attempt that plays to its end before it gives up.
void expectControlsBack(Hall& hall) {
    EXPECT_TRUE(hall.until([&] { return hall.hasControls(); }, 15.f));
}

/// Uses the tip beside her, which must log the complaint and give the controls back.
void expectRefusal(Hall& hall, std::string_view complaint) {
    // Taps the tip directly, because `useTip` fails when the interface does not fade, and a
    // refusal need not get that far.
    hall.play("until tip\nwait 0.5\ntap tip\nwait 3");
    EXPECT_TRUE(hall.claimLog(complaint));
    EXPECT_TRUE(hall.hasControls());
    EXPECT_FALSE(hall.level().m_dropWaterEnd);
}

/// Three slots over columns 2 to 4. In the row, X, Y and Z carry the notes 1, 3 and 5, and rise in that order.
HallPlan dropHall(int level, int subScene, std::string_view row, std::string map) {
    const auto tile = [](int height, int note) {
        return fmt::format(R"({{ "height": {}, "noteid": {{ "m_playNoteId": {} }},
                                "children": [{{ "use": "puzzle/note_icon", "Sprite": {{ "id": {} }} }}] }})",
                           height, note, note);
    };
    // Column c lies at x = (c - 7) * 1.28, so the slots at -6.4, -5.12 and -3.84 hang over columns
    // 2, 3 and 4. A row that begins `22XYZ` is in tune with them, and `222XYZ` is a tile too far
    // to the right.
    return {.level = level,
            .subScene = subScene,
            .map = std::move(map),
            .beside = kLever,
            .strip2 = fmt::format(R"("row": "{}", "legend": {{ "X": {}, "Y": {}, "Z": {} }})", row, tile(2, 1),
                                  tile(3, 3), tile(4, 5)),
            .world = R"({ "name": "note", "children": [{ "name": "0", "use": "puzzle/drop_slot", "at": [-6.4, 4] },
                                                       { "name": "1", "use": "puzzle/drop_slot", "at": [-5.12, 4] },
                                                       { "name": "2", "use": "puzzle/drop_slot", "at": [-3.84, 4] }] })"};
}

TEST(DropTune, FailsUntilTheRightTilesLieUnderTheSlots) {
    Hall hall(dropHall(18, 0, "222XYZ222222222", R"("m_musicData_1": [1, 3, 5])"));
    hall.useTip();
    // The tile of column 3 carries note 1, but the slot above it is the second, which wants note
    // 3.
    const Node& wrongNote = currentWorld()->at("map2/3/icon");
    EXPECT_TRUE(hall.until([&] { return wrongNote.localRotation().z != 0.f; })) << "a wrong note shakes";
    expectControlsBack(hall);
    EXPECT_FLOAT_EQ(wrongNote.localRotation().z, 0.f);
    EXPECT_EQ(hall.map().m_curMusicId, 0);
    // The first slot meets a plain tile and the other two meet notes 1 and 3, which start sounds 0
    // and 2. Both are heard although the tune is already lost.
    EXPECT_EQ(hall.timesSounded(0) + hall.timesSounded(2), 2) << "a wrong note does not stop the playing";

    hall.drag({5.f, -3.8f}, -1.28f);
    hall.useTip();
    hall.play("until cutscene 96");
    EXPECT_EQ(hall.map().m_curMusicId, 1);
    // Sound 4 belongs to note 5, which lay under no slot in the first attempt.
    EXPECT_EQ(hall.timesSounded(4), 1);
}

TEST(DropTune, ARightTuneRestsTheLeverUntilItsCutsceneHasBegun) {
    Hall hall(dropHall(18, 0, "22XYZ2222222222", R"("m_musicData_1": [1, 3, 5])"));
    hall.useTip();
    // Taps the tip whenever it is offered, round after round, so any moment in which the lever
    // could be used too early is caught. The limit keeps a win that never comes from hanging the
    // test.
    for (int tick = 0; tick < 900 && !cutsceneRuns(); ++tick) {
        if (const std::optional<Vec2> offered = placeOfTip()) hall.tap(*offered);
        hall.tick(1);
    }
    ASSERT_TRUE(cutsceneRuns());
    EXPECT_EQ(hall.timesSounded(12), 1) << "a tap in the black started another attempt";
    // Once the cut-scene has been read, the lever must offer its tip again.
    hall.play("read\nuntil tip within 5");
}

TEST(DropTune, HeightIsPitchAndTheLastTuneShowsTheInterfaceAgain) {
    HallPlan plan = dropHall(20, 2, "22XYZ2222222222", R"("m_musicData_3": [2, 7, 8])");
    // The tiles still carry notes 1, 3 and 5, but the tune to match is 2, 7, 8. It can be met only
    // if the pitch is taken from the height of the floor, by way of this table.
    plan.root = R"("mapnoteData": { "world3Data": [1, 2, 1, 7, 1, 8, 1, 1, 1, 1, 1, 1, 1, 1] })";
    Hall hall(plan);
    hall.useTip();
    ASSERT_TRUE(hall.until([&] { return hall.level().m_dropWaterEnd; }));
    // The ids are not simply the note less one: note 2 starts sound 1 and note 7 sound 6, but note
    // 8 starts sound 8.
    for (const int sound : {1, 6, 8}) EXPECT_EQ(hall.timesSounded(sound), 1) << sound;
    expectControlsBack(hall);
    // After the last tune the lever has nothing left to offer, even with the controls back.
    hall.play("wait 1\nexpect not tip");
}

TEST(DropTune, KeepsTheRhythmOfItsSubScene) {
    HallPlan plan = dropHall(20, 1, "22XYZ2222222222", R"("m_musicData_2": [1, 2, 3])");
    plan.root = R"("mapnoteData": { "world2Data": [0, 1, 0, 2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0] })";
    Hall hall(plan);
    hall.useTip();
    // Counts the ticks from the call to the first start of the sound. Called right after the sound
    // before it, this is the gap between two notes. A sound that has already played would give 0,
    // so the calls must follow the order of the tune.
    const auto ticksUntil = [&](int sound) {
        const auto start = engine::tickCount();
        EXPECT_TRUE(hall.until([&] { return hall.timesSounded(sound) > 0; }));
        return static_cast<float>(engine::tickCount() - start);
    };
    // Only brings the test to the first note, so its count is dropped.
    ticksUntil(0);
    EXPECT_NEAR(ticksUntil(1), 18.f, 1.f);
    EXPECT_NEAR(ticksUntil(2), 36.f, 2.f) << "the third drop rests for as long as it falls";
    hall.play("until level 20 2");
}

TEST(DropTune, TheThirdTuneOfTheMusicBoxLeadsOn) {
    // With `m_curMusicId` at 2, the tune to play is the third, `m_musicData_3`.
    Hall hall(dropHall(17, 0, "22XYZ2222222222", R"("m_curMusicId": 2, "m_musicData_3": [1, 3, 5])"));
    hall.useTip();
    hall.play("until level 17 1");
    EXPECT_EQ(hall.timesPlayed("music/LittleStarNew"), 1);
}

TEST(DropTune, AFloorAboveTheBandsIsNoWin) {
    HallPlan plan = dropHall(20, 0, "22X222222222222", R"("m_musicData_1": [1])");
    plan.root = R"("mapnoteData": {})";
    Hall hall(plan);
    // Strip and slots rise by the same 8 units, so the drop falls as far as before and only the
    // height of the floor is out of range.
    for (const NodeRef& part : {findStrip(2), currentWorld()->find("note")}) part->setY(part->y() + 8.f);
    expectRefusal(hall, "outside the bands");
    hall.play("expect level 20 0");
}

TEST(DropTune, AnAttemptThatCannotBePlayedGivesTheControlsBack) {
    struct Case {
        int level;
        const char *tune, *complaint;
        float slotY = 4.f;
    };
    // In turn: the second slot hangs below the floors, so its drop lands on nothing; the tune is
    // empty; the tune has four notes for three slots; and level 20 has no bands for these heights.
    // A null complaint means that no message is expected. For the rows after the first, `slotY` is
    // the height that the slot has anyway.
    for (const Case& row : {Case{18, "[1, 3, 5]", nullptr, -6.f}, Case{18, "[]", nullptr},
                            Case{18, "[1, 3, 5, 1]", "note/3"}, Case{20, "[1, 3, 5]", "outside the bands"}}) {
        SCOPED_TRACE(row.tune);
        Hall hall(dropHall(row.level, 0, "22XYZ2222222222", fmt::format(R"("m_musicData_1": {})", row.tune)));
        currentWorld()->at("note/1").setY(row.slotY);
        hall.play("until tip\nwait 0.5\ntap tip\nwait 6");
        EXPECT_TRUE(hall.hasControls());
        // The attempt did begin, so the controls were taken and given back, not merely left alone.
        EXPECT_EQ(hall.timesSounded(12), 1);
        EXPECT_EQ(hall.map().m_curMusicId, 0);
        // Only the three slots remain, with no drop left among them.
        EXPECT_EQ(currentWorld()->at("note").childCount(), 3);
        EXPECT_TRUE(!row.complaint || hall.claimLog(row.complaint));
    }
}

/// From the left: note 5, note 1 with a lower 2 in its column, and note 1 again.
HallPlan melodyHall(std::string_view tune) {
    return {.level = 22,
            .subScene = 2,
            .map = fmt::format(R"("m_musicData_3": {})", tune),
            .beside = kLever,
            .strip2 = R"("row": "422332222222222", "on": {
                "0": { "use": "puzzle/note", "vars": { "note": 5 } },
                "3": [{ "use": "puzzle/note", "vars": { "note": 2 } }, { "use": "puzzle/note", "at": [0, 2] }],
                "4": { "use": "puzzle/note" } })"};
}

TEST(MelodyLine, PlaysTheHighestNotesFromTheLeftAndARightPrefixWins) {
    Hall hall(melodyHall("[1, 1, 5, 7]"));
    hall.useTip();
    hall.wait(2.f);
    EXPECT_EQ(hall.level().layer_window->getInChildren<engine::Polyline>()->points.size(), 7u);
    expectControlsBack(hall);
    EXPECT_FALSE(hall.level().m_dropWaterEnd);
    // The row reads 5, 1, 1 from the left. The two 1s stand next to each other and sound as one,
    // and the 2 below the first of them is not heard.
    EXPECT_EQ(hall.timesPlayed("sceneSoundEff/1vnew"), 1) << "a repeated note is tied";
    EXPECT_EQ(hall.timesPlayed("sceneSoundEff/2vnew"), 0);
    // The ambience loop is off while a tune plays, so this shows that a lost attempt turns it on
    // again.
    EXPECT_TRUE(audionlogic::m_instance->m_audio_smallgame->loop);

    // The strip is a ring: a tile to the left, note 5 leaves at the left end and comes in at the
    // right. The row now reads 1, 1, 5, the first three notes of the four in the tune.
    hall.drag({5.f, -3.8f}, -1.28f);
    hall.useTip();
    hall.play("until cutscene 61");
    EXPECT_TRUE(hall.level().m_dropWaterEnd);
}

TEST(MelodyLine, LeavingInTheMiddleRestoresTheAmbienceLoop) {
    Hall hall(melodyHall("[1, 1, 5]"));
    hall.useTip();
    ASSERT_FALSE(audionlogic::m_instance->m_audio_smallgame->loop);
    // Changes the sub-scene while the tune plays, so the attempt never reaches its own end, where
    // the loop would come back.
    hall.level().toChangeWorld(3);
    hall.play("until level 22 3");
    EXPECT_TRUE(audionlogic::m_instance->m_audio_smallgame->loop);
}

TEST(MelodyLine, TooManyNotesOrNoneOrNoColumnWidthIsNoWin) {
    // `noWidth` is copied before the notes are taken out of `noNotes`, so it keeps them. Its tune
    // matches the row as it stands, which leaves the missing width as the only reason to refuse.
    HallPlan noNotes = melodyHall("[5, 1, 1]"), noWidth = noNotes;
    noNotes.strip2 = HallPlan{}.strip2;
    noWidth.map += R"(, "m_tileOffsetList_W": [-1, -1, -1])";
    const std::pair<HallPlan, const char*> cases[]{
        {melodyHall("[5, 1]"), "3 notes in view"}, {noNotes, "0 notes in view"}, {noWidth, "snap width"}};
    for (const auto& [plan, complaint] : cases) {
        Hall hall(plan);
        expectRefusal(hall, complaint);
    }
}

/// The tune's two points hang over columns 3 and 4, and its blocks one tile to the right of them.
HallPlan pointHall(int tune, int firstPoint, int firstSprite) {
    // `firstPoint` goes into both the first and the third tune, so `tune` 0 and 2 ask for the same
    // points. The points lie over columns 3 and 4 and the blocks start on columns 4 and 5, so one
    // drag to the left covers both.
    return {.level = 19,
            .map = fmt::format(R"("m_curMusicId": {0}, "m_musicData_1": [7, {1}], "m_musicData_3": [7, {1}],
                                  "m_system_2_ActionValue": [4], "m_system_4_ActionValue": [4])",
                               tune, firstPoint),
            .beside = R"({ "use": "switch/signpost", "tag": "switch1" })",
            .strip2 = fmt::format(R"("row": "222222222222222", "on": {{
                "4": {{ "use": "puzzle/note_block", "at": [0, 3.2], "Sprite": {{ "id": {} }} }},
                "5": {{ "use": "puzzle/note_block", "at": [0, 3.2] }} }})",
                                  firstSprite),
            .world = fmt::format(R"({{ "use": "puzzle/point", "at": [-5.12, 0, 2], "pointPosI": {{ "m_posId": {} }} }},
                {{ "use": "puzzle/point", "at": [-3.84, 0, 2], "pointPosI": {{ "m_posId": 7 }} }},
                {{ "use": "puzzle/tune_line", "at": [-4.48, 0, 2], "lineid": {{ "m_id": 4 }} }},
                {{ "name": "map3", "row": "1.............." }}, {{ "name": "map4", "row": "1.............." }})",
                                 firstPoint)};
}

TEST(PointMode, WantsEveryPointCoveredAndTheRightOpening) {
    struct Case {
        int tune, firstPoint, firstSprite;
        bool wins;
    };
    // After the drag both points are covered in every row, so the two losing rows show that this
    // is not enough. Sprite 2 fits point 6 but not point 12, which wants sprite 16.
    for (const Case& row : {Case{0, 6, 2, true}, Case{0, 12, 2, false}, Case{2, 12, 2, false}, Case{2, 12, 16, true}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", row.tune, row.firstPoint, row.firstSprite));
        Hall hall(pointHall(row.tune, row.firstPoint, row.firstSprite));
        const Sprite& line = *engine::findByTag("cinemaNpc_muji")->get<Sprite>();
        // The first block already covers the second point, but the first point is still bare, so
        // this attempt fails in every row.
        hall.play("until tip\nwait 0.5\ntap tip\nuntil heroine unknow within 3\nuntil free");
        EXPECT_FALSE(line.visible);

        hall.play("drag 5 -3.8 -1.28\nuntil tip\nwait 0.5\ntap tip");
        EXPECT_EQ(hall.until([&] { return line.visible; }, 3.f), row.wins);
        if (row.wins && row.tune == 2) hall.play("expect cutscene 97");
        if (row.wins && row.tune == 0) hall.wait(4.f);
        // A win with tune 0 moves on to tune 1, after the wait above. A win with tune 2 starts
        // cut-scene 97 and leaves the number as it is, as does a loss.
        EXPECT_EQ(hall.map().m_curMusicId, row.wins && row.tune == 0 ? 1 : row.tune);
    }
}

TEST(PointMode, WithoutAPointIsNoWin) {
    HallPlan plan = pointHall(0, 6, 2);
    // Takes away the points along with the line and strips 3 and 4.
    plan.world.clear();
    Hall hall(plan);
    expectRefusal(hall, "no point");
    EXPECT_EQ(hall.map().m_curMusicId, 0);
}

TEST(PointMode, SnapsStripFourOutwardsAtAnyDistance) {
    Hall hall(pointHall(0, 6, 2));
    // Steps are 1.28 wide. 1.7 is nearer to 1.28 but goes out to 2.56, while 1.5 and -0.2 are too
    // little past a step and go back to it. -15 goes out to -15.36, twelve steps to the left, so
    // the distance has no limit of a few tiles.
    for (const Vec2 fromTo : {Vec2(1.5f, 1.28f), Vec2(1.7f, 2.56f), Vec2(-0.2f, 0.f), Vec2(-15.f, -15.36f)}) {
        findStrip(4)->setX(fromTo.x);
        hall.map().initPointMode();
        EXPECT_NEAR(findStrip(4)->x(), fromTo.y, 1e-4f);
    }
}

}  // namespace
}  // namespace tamsel
