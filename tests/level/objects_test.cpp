/*
 * Checks single objects that move or turn by themselves: paired doors, a wandering door, panels, a
 * clock hand, a turning room and an orbiting node. The doors are worked through the tip, as a
 * player would, while panels and rooms are turned by calling their components directly. As a
 * direct call takes no lock, the panel tests take `m_sysAction` themselves and check that the end
 * of the turn releases it. Objects on strips are checked in both copies.
 */
#include <cmath>

#include "engine/renderer.h"
#include "engine/runtime.h"
#include "level/meadow.h"
#include "level/panel.h"
#include "level/rotating.h"
#include "level/scaling.h"

namespace tamsel {
namespace {

// The 0.2 s after the tap matters: she is still free when the tap lands, so an immediate `until
// free` could pass before the use has begun.
constexpr const char* kUseTip = "until tip\nwait 0.5\ntap tip\nwait 0.2\nuntil free\nwait 0.5\n";

TEST(FlipDoor, TradesPlacesWithItsPartnerAndBack) {
    Stage stage;
    // Each door names the other by a path through the cells, so the link works in both directions
    // and within the same copy of the strip.
    enter(stage, {.ground = R"("row": "222222222222222", "on": {
        "2": { "use": "mechanism/flip_door", "tag": "day", "mapFlip": { "m_otherLink": "../../4/mapFlip" } },
        "4": { "use": "mechanism/folded_door", "tag": "night", "mapFlip": { "m_otherLink": "../../2/mapFlip" } } })"});
    // The open door has to stand at -6.4 whichever of the two it is. The doors therefore trade
    // places as well as widths, and the copy at -6.4 + 19.2 = 12.8 has to follow.
    const auto expectOpen = [](const char* open, const char* folded) {
        for (const NodeRef& door : engine::findAllByTag(open)) EXPECT_EQ(door->localScale().x, 1.f) << open;
        for (const NodeRef& door : engine::findAllByTag(folded)) EXPECT_EQ(door->localScale().x, 0.f) << folded;
        EXPECT_NEAR(inView(open).x(), -6.4f, kNear);
        EXPECT_NEAR(engine::findAllByTag(open).back()->x(), 12.8f, kNear);
    };
    expectOpen("day", "night");
    stage.play(kUseTip);
    expectOpen("night", "day");
    stage.play(kUseTip);
    expectOpen("day", "night");
}

TEST(GhostDoor, VisitsItsStopsAndTurnsBack) {
    Stage stage;
    enter(stage, {.ground = R"("row": "222222222222222", "on": {
        "2": { "use": "mechanism/ghost_door", "tag": "ghost", "mapMove": { "m_doorsMaxCount": 3 } } })"});
    // Three stops are numbered 0 to 2. The door starts at 0, turns back at 2 and again at 0, and
    // the fifth use shows that it sets out once more.
    for (const int stop : {1, 2, 1, 0, 1}) {
        stage.play(kUseTip);
        const float x = -6.4f + 2.56f * static_cast<float>(stop);
        ASSERT_NEAR(inView("ghost").x(), x, kNear);
        for (const NodeRef& door : engine::findAllByTag("ghost"))
            EXPECT_TRUE(door->at(fmt::format("back/data/{}", stop)).active());
        // She follows the door to its new place, as the next tip is offered only beside it.
        stage.play(fmt::format("tap {} -3.3\nwait 0.1\nuntil free", x));
    }
}

TEST(Panel, KeepsItsWidthAndItsRidersThroughOverlappingTurns) {
    Stage stage;
    enter(stage, {.world = R"({ "use": "mechanism/panel", "tag": "card", "changeMap": { "hildList": ["secret"] },
                                "children": [{ "name": "secret" }, { "name": "rider", "localScaleData": {} }] })"});
    Node& card = inView("card");
    EXPECT_FALSE(card.at("secret").active());
    controller().m_sysAction = true;
    // The second turn begins 0.2 s into the first, in the other direction. The later one must
    // decide the final side.
    card.get<changeMap>()->toRotate(false);
    stage.wait(0.2f);
    card.get<changeMap>()->toRotate(true);
    // A panel seen edge-on has no width, and a rider's scale worked out by dividing by that would
    // be infinite or NaN. The check runs at every tick because such a value could be gone by the
    // end.
    for (int tick = 0; tick < 60; ++tick, stage.tick()) ASSERT_TRUE(std::isfinite(card.at("rider").localScale().x));
    // An exact comparison: two turns that each start from the current width must not leave the
    // panel a little too narrow.
    EXPECT_EQ(card.localScale().x, 1.f);
    EXPECT_EQ(card.at("changeBack").get<Sprite>()->spriteId(), 1);
    EXPECT_TRUE(card.at("secret").active());
    EXPECT_FALSE(controller().m_sysAction);
}

TEST(Panel, OnTheLookingGlassPageATurnOnTheFourthStripSteadiesTheWayOutOfTheGlass) {
    // The same turn is made on two layers, and only the one on the fourth strip may add the
    // component. The entrance must never get it.
    for (const auto& [layer, steadied] : {std::pair{data::LayerId_map4, true}, {data::LayerId_map1, false}}) {
        Stage stage;
        enter(stage,
              {.world = fmt::format(R"({{ "use": "mechanism/panel", "tag": "card", "layer": {} }},
            {{ "name": "in", "use": "switch/teleporter", "tag": "sysaction_movephy1", "at": [3, 0],
               "deliverylogic": {{ "m_into": true }} }},
            {{ "name": "out", "use": "switch/teleporter", "tag": "sysaction_movephy1", "at": [-3, 0] }})",
                                    layer)},
              28, 0);
        controller().m_sysAction = true;
        inView("card").get<changeMap>()->toRotate(true);
        stage.wait(1.f);
        EXPECT_EQ(!!engine::findByName("out")->get<localScaleData>(), steadied) << layer;
        EXPECT_FALSE(engine::findByName("in")->get<localScaleData>());
    }
}

TEST(Panel, InTheFablesRoomShowsItsStoneFacesByNumber) {
    Stage stage;
    enter(stage, {.world = R"({ "use": "set/fables_room/panel", "tag": "slab" })"}, 26, 1);
    Node& slab = inView("slab");
    // Takes the lock anew for each turn, because the turn before has released it.
    const auto turn = [&](bool open) {
        controller().m_sysAction = true;
        slab.get<changeMap>()->toRotate(open);
        stage.wait(1.f);
    };
    turn(true);
    EXPECT_EQ(slab.at("Sprite").get<Sprite>()->spriteId(), 181);
    turn(false);
    EXPECT_EQ(slab.at("Sprite").get<Sprite>()->spriteId(), 43);
    EXPECT_FALSE(controller().m_sysAction);
}

TEST(ClockHand, TurnsWithItsStripAndSoDoesItsTwin) {
    Stage stage;
    enter(
        stage,
        {.world =
             R"({ "name": "map2", "row": "444444444444444", "on": { "7": { "use": "mechanism/clock_hand", "tag": "hand" } } })"});
    stage.drag({3.f, -1.5f}, -1.4f);
    stage.tick();
    // Both copies must show the same angle, or the hand would jump when one copy takes over from
    // the other.
    for (const NodeRef& hand : engine::findAllByTag("hand")) EXPECT_NEAR(hand->angle(), 30.f, 0.05f);
}

TEST(TurningRoom, SnapsForwardsUnlessItIsJustPastANotch) {
    Stage stage;
    // Notches lie 45 degrees apart. 30 goes forward to 45, 50 is only 5 past and falls back, and
    // 56 is 11 past and goes on to 90. From 330 the next notch is 360, which must read as 0.
    for (const auto& [turned, snapped] : {std::pair{30.f, 45.f}, {50.f, 45.f}, {56.f, 90.f}, {330.f, 0.f}}) {
        Node& room = stage.spawn(R"({ "use": "mechanism/turning_room" })");
        room.get<linkmodeRotaMap2>()->rotateAround(turned);
        room.get<linkmodeRotaMap2>()->fixRotateData();
        EXPECT_EQ(room.angle(), snapped);
        // Turning resumes from the angle before the snap: 30 gives 31, not 46. The snapped angle
        // is for show and must not replace the running one.
        room.get<linkmodeRotaMap2>()->rotateAround(1.f);
        EXPECT_EQ(room.angle(), turned + 1.f);
    }
}

TEST(Orbit, CirclesItsPivotAndStaysUpright) {
    Stage stage;
    const Node& pivot = stage.spawn(R"({ "at": [1, 1], "children": [
        { "name": "moon", "at": [2, 0], "rotation": 30, "linkmodeRotaMap": { "m_source": ".." } }] })");
    Node& moon = pivot.at("moon");
    // The argument is a rate in degrees per second, so a second of ticks makes a quarter turn. The
    // moon goes from (3, 1) to (1, 3) around (1, 1).
    for (int tick = 0; tick < engine::kTicksPerSecond; ++tick) moon.get<linkmodeRotaMap>()->rotateAround(90.f);
    EXPECT_NEAR(moon.x(), 1.f, kNear);
    EXPECT_NEAR(moon.y(), 3.f, kNear);
    // The node began at 30 degrees, so its angle is actively set upright rather than left alone.
    EXPECT_EQ(moon.angle(), 0.f);
}

}  // namespace
}  // namespace tamsel
