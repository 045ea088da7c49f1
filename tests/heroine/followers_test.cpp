// What follows the heroine or stands in for her: the camera, hint markers and the mirror heroines.

#include "heroine/follow_camera.h"
#include "heroine/mirror_heroine.h"
#include "heroine/playground.h"

namespace tamsel {
namespace {

TEST(FollowCamera, GlidesAfterItsTargetWithinItsLimits) {
    Stage stage;
    stage.startServices();
    Node& target = stage.spawn(R"({ "at": [3, 20] })");
    Node& camera = stage.spawn(R"({ "at": [0, 0, -10], "ConCamera": {} })");
    // The target stands at height 20, above the limit of 12, so this one setup shows both the
    // glide and the stop at the limit.
    camera.get<ConCamera>()->initData(target, 12.f);
    stage.tick();
    // One tick covers 1 of the 20 units between them, so the camera glides and does not jump.
    EXPECT_NEAR(camera.y(), 1.f, 0.001f);
    stage.wait(3.f);
    // The target goes first, so the ticks after this run with nothing left to follow. The camera
    // has to stay at its limit.
    target.destroy();
    stage.tick(2);
    EXPECT_NEAR(camera.y(), 12.f, 0.001f);
    EXPECT_EQ(camera.x(), 0.f);
    EXPECT_EQ(camera.z(), -10.f);
}

TEST(HintMarker, RisesWhileSheIsNear) {
    Playground stage({.others = R"({ "name": "hint", "use": "prop/hint_marker", "at": [2.56, -4] })"});
    const Node& marker = *engine::findByName("hint");
    stage.walkTo(9, 2);
    // The marker is at column 9, since 2 * 1.28 = 2.56. It has risen by 1.25 by the time she
    // stands idle there, and is back at -4 once she has walked to column 6.
    EXPECT_FLOAT_EQ(marker.y(), -2.75f);
    stage.walkTo(6, 2);
    EXPECT_FLOAT_EQ(marker.y(), -4.f);
}

TEST(HintMarker, StandsStillOnTheWindowsill) {
    Playground stage({.others = R"({ "name": "hint", "use": "prop/hint_marker", "at": [2.56, -4] })", .level = 18});
    stage.walkTo(9, 2);
    // The extra second gives a late rise time to show; the same marker rises at this place on
    // level 1.
    stage.wait(1.f);
    EXPECT_FLOAT_EQ(engine::findByName("hint")->y(), -4.f);
}

TEST(MirrorHeroine, TakesOverAtATeleporterRollsUsesTipsAndHandsBack) {
    Playground stage({.strip = R"("on": { "7": { "use": "switch/teleporter", "tag": "portal1" } })",
                      .others = R"({ "layer": 9, "at": [3, 1, 1], "children": [
        { "tag": "note", "BoxCollider": { "size": [6, 0.5] } },
        { "use": "prop/apple", "at": [2, 0] },
        { "use": "switch/teleporter", "tag": "portal1", "deliverylogic": { "m_into": true } } ] })",
                      .level = 28});
    stage.play("until tip\ntap tip");
    ASSERT_TRUE(stage.until([&] { return stage.controller().m_showMirrPlayer; }));
    playerMirr& mirror = *stage.controller().m_mirrPlayer[0]->get<playerMirr>();
    const auto reaches = [&](PlayState state) { return stage.until([&] { return mirror.m_state == state; }); };
    const auto rollTo = [&](float x) {
        stage.tap({x, 1.5f});
        EXPECT_TRUE(reaches(PlayState::idle));
    };
    // A tip hangs above its owner, so the tap goes to 3.3 instead of the 1.5 that makes her roll.
    // The half second gives the tip time to appear first.
    const auto tapTipOver = [&](float x) {
        stage.wait(0.5f);
        stage.tap({x, 3.3f});
    };

    stage.wait(1.f);
    // The glass is 6 wide and centred on x 3, so it ends at 6. A roll toward 8 stops 0.165 before
    // that end, and she passes through unknow before she is idle again.
    stage.tap({8.f, 1.5f});
    ASSERT_TRUE(reaches(PlayState::unknow));
    EXPECT_NEAR(mirror.node().x(), 6.f - 0.165f, 0.04f);
    // The second copy keeps one screen width to the left of the first.
    EXPECT_FLOAT_EQ(stage.controller().m_mirrPlayer[1]->x(), mirror.node().x() - data::kScreenW);
    ASSERT_TRUE(reaches(PlayState::idle));

    rollTo(5.4f);
    // The apple is a child at 2 of a parent at 3, so its tip is over x 5. The teleporter that
    // leads back has no offset and is used at 3.
    tapTipOver(5.f);
    stage.play("until carries apple within 2\nwait 1");
    rollTo(3.4f);
    tapTipOver(3.f);
    ASSERT_TRUE(stage.until([&] { return !stage.controller().m_showMirrPlayer; }));
    stage.play("wait 1\nuntil free");
    EXPECT_TRUE(stage.standsAt(7, 2));
    // Coming back has to restore her full scale as well as her place.
    EXPECT_EQ(stage.heroine().node().localScale().x, 1.f);
}

TEST(MirrorHeroine, DeepInTheLookingGlassLooksAsBigAsItsGlassStandsHigh) {
    // The layout is the same in both rounds, so only the sub-scene can account for the difference
    // in scale.
    for (const auto& [subScene, size] : {std::pair{1, 0.5f}, {0, 1.f}}) {
        Playground stage({.strip = R"("on": {
        "7": { "use": "switch/teleporter", "tag": "portal1" },
        "3": [{ "tag": "note", "at": [0, 1.6], "BoxCollider": { "size": [1.28, 0.5] } },
              { "use": "switch/teleporter", "tag": "portal1", "at": [0, 1.6], "deliverylogic": { "m_into": true } }] })",
                          .level = 28,
                          .subScene = subScene});
        stage.play("until tip\ntap tip");
        ASSERT_TRUE(stage.until([&] { return stage.controller().m_showMirrPlayer; }));
        stage.wait(0.5f);
        for (const NodeRef& copy : stage.controller().m_mirrPlayer) EXPECT_FLOAT_EQ(copy->localScale().x, size);
    }
}

TEST(MirrorHeroine, AfterADragRollsOnFromOneStripsGlassToTheNext) {
    // The front strip's glass covers columns 3 and 4 and ends at x -3.84 + 0.64 = -3.2, where that
    // of map2 begins at -2.56 - 0.64. An offset of 3.2 over a floor of height 2 and one of 0.64
    // over a floor of height 4 both come to y 0, so the two pieces join in one line.
    Playground stage({.strip = R"("on": {
        "7": { "use": "switch/teleporter", "tag": "portal1" },
        "3": [{ "tag": "note", "at": [0, 3.2], "BoxCollider": { "size": [1.28, 0.5] } },
              { "use": "switch/teleporter", "tag": "portal1", "at": [0, 3.2], "deliverylogic": { "m_into": true } }],
        "4": { "tag": "note", "at": [0, 3.2], "BoxCollider": { "size": [1.28, 0.5] } } })",
                      .others = R"({ "name": "map2", "row": ".....44........", "on": {
        "5": { "tag": "note", "at": [0, 0.64, -0.12], "BoxCollider": { "size": [1.28, 0.5] } },
        "6": { "tag": "note", "at": [0, 0.64, -0.12], "BoxCollider": { "size": [1.28, 0.5] } } } })",
                      .level = 28});
    stage.play("until tip\ntap tip");
    ASSERT_TRUE(stage.until([&] { return stage.controller().m_showMirrPlayer; }));
    stage.wait(1.f);
    const playerMirr& mirror = *stage.controller().m_mirrPlayer[0]->get<playerMirr>();
    stage.drag({-1.92f, -2.f}, data::Tile_W);
    // Takes hold where the first drag let go, -1.92 + 1.28 = -0.64, and pulls the strip back by
    // the same tile. The glasses meet again only if it returns to 0, which is checked before she
    // rolls.
    stage.drag({-0.64f, -2.f}, -data::Tile_W);
    stage.wait(0.5f);
    ASSERT_NEAR(engine::findByName("map2")->x(), 0.f, 0.01f);

    stage.tap({-1.5f, 0.3f});
    // She is idle before she sets off too, so the state alone could end the wait at once; the
    // position shows that she has crossed.
    ASSERT_TRUE(stage.until([&] { return mirror.m_state == PlayState::idle && mirror.node().x() > -2.f; }));
    EXPECT_NEAR(mirror.node().x(), -1.5f, 0.05f);
    EXPECT_EQ(mirror.node().layer(), data::LayerId_map1 + 1);
}

}  // namespace
}  // namespace tamsel
