/*
 * Drags strip 3 so that loose pieces come to lie on the things that need them, and checks what
 * this switches on. The helpers build the JSON for a tree or a stone face, and sleeper() adds the
 * eyes and the mouth. The tests then read the enabled flags, clips and scales, or play a short
 * script that looks for a cutscene. The watching eye needs no drag, only the position of the
 * heroine. Drag distances add up within a test, so the order of the drags matters.
 */
#include "mechanisms/faces.h"

#include <fmt/core.h>

#include "assembler/assembler.h"
#include "characters/npc.h"
#include "engine/animation.h"
#include "mechanisms/line_lock.h"
#include "mechanisms/switch.h"
#include "mechanisms/teleporter.h"
#include "yard.h"

namespace tamsel {
namespace {

/// The sleeper is on strip 2, and its eyes are on strip 3, one tile to the right.
YardPlan sleeper(std::string node, float mouthX = 5.12f) {
    // The pieces start at x 5.12 and the sleeper at 3.84, so a drag of -1.28 makes them meet.
    // Another mouthX leaves the mouth out of place while the eyes fit.
    return {.objects = fmt::format(R"({{ "use": "mechanism/eye_pieces", "tag": "eyes", "at": [5.12, 0] }},
                                      {{ "use": "mechanism/mouth_piece", "at": [{}, 0.8] }})",
                                   mouthX),
            .inFront = std::move(node)};
}

std::string tree(bool once) {
    // The lever starts disabled, so finding it enabled later shows that the tree has freed it.
    // Doubled braces come out as single ones, and fmt writes the bool as true or false, which is
    // valid JSON.
    return fmt::format(R"({{ "use": "mechanism/sleeping_tree", "tag": "tree", "at": [3.84, 0],
        "eyeLogic": {{ "m_linkObj": "@eyePiece", "m_childWwitchObj": "lever", "m_playOnes": {} }},
        "children": [{{ "name": "scaleback" }}, {{ "name": "lever", "use": "switch/lever", "switchlogic": {{ "enabled": false }} }}] }})",
                       once);
}

std::string face(bool once) {
    // The speaker starts disabled for the same reason as the lever of the tree. Unlike the tree,
    // the face links two pieces, the eyes and the mouth.
    return fmt::format(R"({{ "use": "mechanism/stone_face", "tag": "face", "at": [3.84, 0],
        "faceLogic": {{ "m_linkObj": "@eyePiece", "m_linkZui": "@mouthPiece", "m_playOnes": {} }},
        "children": [{{ "name": "npcl", "use": "character/npc", "npclogic": {{ "enabled": false }} }}] }})",
                       once);
}

TEST(SleepingTree, FreesItsSwitchWhileItsEyesAreInPlaceOrForGood) {
    for (const bool once : {false, true}) {
        YardPlan plan = sleeper(tree(once));
        // Only the run for good is wrapped; the checks over both copies at the end belong to that
        // run.
        plan.wrapped = once;
        Yard yard(plan);
        const Node& seen = yard.seen("tree");
        // Each call also checks that scaleback agrees with the lever: flat when it is free, full
        // height when it is not.
        const auto awake = [&] {
            const bool open = seen.at("lever").get<switchlogic>()->enabled();
            EXPECT_EQ(seen.at("scaleback").localScale().y, open ? 0.f : 1.f);
            return open;
        };
        EXPECT_FALSE(awake());
        yard.dragStrip(3, -1.28f);
        EXPECT_TRUE(awake());
        EXPECT_TRUE(seen.at("zui").active());
        EXPECT_EQ(yard.seen("eyes").at("yanjing2").get<engine::Skeleton>()->clipName(), "1");

        // The eyes go on from 3.84 to 1.28, past the tree. Their own clip falls back to "0" in
        // both runs, but the lever stays free only when m_playOnes is set.
        yard.dragStrip(3, -2.56f);
        EXPECT_EQ(awake(), once);
        EXPECT_EQ(yard.seen("eyes").at("yanjing2").get<engine::Skeleton>()->clipName(), "0");
        if (!once) continue;
        EXPECT_TRUE(yard.enabled<switchlogic>("tree", "lever"));
        EXPECT_NEAR(yard.all("tree", [](const Node& copy) { return copy.at("yezi").angle(); }), 90.f, 0.01f);
    }
}

TEST(SleepingTree, WithItsLeafTellsALittleStoryInTheFablesRoomOnlyWhenItWakesForGood) {
    const struct {
        int subScene;
        bool once, tells;
    } cases[] = {{0, true, true}, {0, false, false}, {1, true, false}};
    // Only sub-scene 0 with m_playOnes set tells the story; each of the other two rows changes one
    // of these conditions.
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("{} {}", row.subScene, row.once));
        YardPlan plan = sleeper(tree(row.once));
        plan.level = 26;
        plan.subScene = row.subScene;
        Yard yard(plan);
        yard.define("cinema/cinema138.bytes", script::assemble("wait 2\n\nend", 138, {}));
        yard.dragStrip(3, -1.28f);
        // The cutscene lasts two seconds, so it is still running after 0.5. The quiet rows wait
        // equally long, which gives an unwanted cutscene time to start.
        yard.play(row.tells ? "wait 0.5\nexpect cutscene 138\nuntil free" : "wait 0.5\nexpect not cutscene");
        // Holds in all rows, so a quiet row is not quiet merely because the eyes missed the tree.
        EXPECT_TRUE(yard.seen("tree").at("lever").get<switchlogic>()->enabled());
    }
}

TEST(StoneFace, NeedsItsMouthToo) {
    // After the drag the eyes are at 3.84, on the face, but the mouth is at 6.4.
    Yard yard(sleeper(face(false), 7.68f));
    yard.dragStrip(3, -1.28f);
    EXPECT_TRUE(yard.shows("face", "eyeaction", "guanbiidle"));
}

TEST_P(OnAStrip, AStoneFaceWakesItsSpeakerAndTellsItsStoryOnce) {
    for (const bool once : {false, true}) {
        YardPlan plan = sleeper(face(once));
        plan.level = 26;
        plan.subScene = 0;
        Yard yard(on(plan));
        yard.define("cinema/cinema116.bytes", script::assemble("wait 2\n\nend", 116, {}));
        const npclogic& speaker = *yard.seen("face").at("npcl").get<npclogic>();
        yard.dragStrip(3, -1.28f);
        yard.play("expect cutscene 116\nuntil free");
        EXPECT_TRUE(speaker.enabled());

        // Takes the pieces from 3.84 to 6.4, off the face; the next drag brings them back.
        yard.dragStrip(3, 2.56f);
        EXPECT_EQ(speaker.enabled(), once);
        yard.dragStrip(3, -2.56f);
        // The second fit starts no cutscene, even in the run where the speaker had gone back to
        // sleep and is woken again.
        yard.play("expect free");
        EXPECT_TRUE(speaker.enabled());
    }
}

TEST(WatchingEye, PointsAtTheHeroineAlsoOnAFlippedHead) {
    Yard yard({});
    for (const char* rotation : {"[0, 0, 0]", "[0, 180, 0]"}) {
        const Node& head = yard.spawn(fmt::format(
            R"({{ "at": [3, 2], "rotation": {}, "children": [{{ "name": "eye", "eyeAction": {{}} }}] }})", rotation));
        yard.tick(2);
        // From the eye at (3, 2) to the heroine at (0, -2) is (-3, -4), of length 5, hence (-0.6,
        // -0.8). The flipped head must give the same direction in world space.
        const Vec2 up = head.at("eye").transform().yAxis;
        EXPECT_NEAR(up.x, -0.6f, 1e-3f);
        EXPECT_NEAR(up.y, -0.8f, 1e-3f);
    }
}

TEST(LineLock, OpensTheTeleportersWhenBothRodsFit) {
    const struct {
        float first, second;
        bool opens;
    } cases[] = {{45, 135, true}, {140, 40, true}, {45, 45, false}};
    // The second row swaps the two rods and is 5 degrees off on both, and it still fits. Two
    // parallel rods do not.
    for (const auto& row : cases) {
        Yard yard(
            {.objects = fmt::format(
                 R"({{ "name": "a", "use": "mechanism/line_piece", "tag": "a", "at": [2.56, 2], "rotation": {} }})",
                 row.first),
             .wrapped = true,
             .inFront = fmt::format(R"({{ "name": "b", "use": "mechanism/line_piece", "tag": "b", "rotation": {} }},
                       {{ "use": "mechanism/line_lock", "linelink": {{ "m_lineObj": ["@a", "@b"] }} }},
                       {{ "use": "switch/barred_teleporter", "tag": "prop2", "at": [-5, 0] }})",
                                    row.second)});
        const deliverylogicNeddProp& teleporter = *yard.seen("prop2").get<deliverylogicNeddProp>();
        EXPECT_FALSE(teleporter.m_isOpen);
        // Brings rod a from x 2.56 to 0. The teleporter was seen shut just before, so the drag is
        // what opens it.
        yard.dragStrip(3, -2.56f);
        EXPECT_EQ(teleporter.m_isOpen, row.opens);
        // The lock switches itself off once it has opened and stays on while the rods do not fit.
        EXPECT_EQ(yard.enabled<linelink>("lineLock"), !row.opens);
    }
}

}  // namespace
}  // namespace tamsel
