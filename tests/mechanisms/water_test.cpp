/*
 * Checks water held between two banks, the raft that floats on it, a pond that drowns, and the
 * slots that pass an obstacle between them. The basin tests share one plan in which the left bank
 * rides on strip 2, so dragging that strip changes the width of the water, hence its height, hence
 * the place of the raft and of whoever stands on it. The slot tests spawn their own objects and
 * must show a slot before it can be used.
 */
#include "mechanisms/water.h"

#include <fmt/core.h>

#include "heroine/player.h"
#include "level/controller.h"
#include "level/strips.h"
#include "yard.h"

namespace tamsel {
namespace {

/// The banks start 5.12 apart, above the heroine's floor, and the left one is on strip 2.
YardPlan basin() {
    return {.objects = R"({ "name": "right", "at": [3.2, 0] })",
            .inFront = R"({ "name": "left", "at": [-3.2, 0] })",
            .map = R"("m_curGameMode": "moveUpWater")",
            .world = R"({ "use": "mechanism/basin_water", "tag": "basin", "layer": 10, "at": [0, -1.5, 2.2],
                          "waterlogic": { "m_linL": "@left", "m_linR": "@right", "m_minDestance": 2, "m_maxDestance": 7 } },
                        { "use": "mechanism/pontoon", "tag": "raft", "layer": 8, "at": [1, 3, 1] })"};
}

TEST(Basin, RisesAsItsBanksCloseAndCarriesTheRaftAndHerUp) {
    Yard yard(basin());
    const Node &raft = yard.seen("raft"), &water = yard.seen("basin").at("data");
    EXPECT_NEAR(raft.x(), 0.f, 1e-3f);
    EXPECT_NEAR(raft.y(), -1.5f + 2.56f - 0.15f, 1e-3f);

    Node& heroine = yard.heroine().node();
    heroine.setXY({0.f, raft.at("road").y()});
    yard.wait(0.2f);
    // The water keeps its area: the gap shrinks from 5.12 to 2.56, so the height doubles from 2.56
    // to 5.12. The raft floats 0.15 below the surface and midway between the banks, so 2.56 on one
    // bank moves it 1.28.
    yard.dragStrip(2, 2.56f);
    EXPECT_NEAR(water.localScale().x, 0.5f, 1e-3f);
    EXPECT_NEAR(water.localScale().y, 2.f, 1e-3f);
    EXPECT_NEAR(raft.x(), 1.28f, 1e-3f);
    EXPECT_NEAR(raft.y(), -1.5f + 5.12f - 0.15f, 1e-3f);
    EXPECT_NEAR(heroine.x(), raft.x(), 0.05f);
    EXPECT_NEAR(heroine.y(), raft.at("road").y(), 1e-3f);
}

TEST(Basin, LiftsTheDuckOnTheRaft) {
    YardPlan plan = basin();
    plan.world += R"(, { "name": "duckPos", "at": [0, 4] })";
    Yard yard(plan);
    const Node& road = yard.seen("raft").at("road");
    ASSERT_TRUE(yard.until([&] { return yard.level().m_hitWaterObj.get() == &road; }));
    // The jump is greater than the floor is thick, so she keeps up only when the raft carries her.
    yard.seen("basin").setY(yard.seen("basin").y() + 1.f);
    yard.tick(2);
    EXPECT_NEAR(yard.level().m_hitWaterDuck.at(0)->y(), road.y(), 1e-3f);
}

TEST(Basin, StopsADragThatWouldSqueezeOrSpreadItTooFar) {
    for (const float direction : {1.f, -1.f}) {
        Yard yard(basin());
        // Moves stop at the last whole tile within the limits 2 and 7. Closing, the gap goes 5.12,
        // 3.84, 2.56, and 1.28 would be too small; spreading, 6.4 still fits and 7.68 does not.
        yard.dragStrip(2, direction * 5.12f);
        EXPECT_NEAR(findStrip(2)->x(), direction > 0.f ? 2.56f : -1.28f, 1e-3f);
        yard.play("expect free");
    }
}

TEST(Basin, KeepsItsShapeWhenItsBanksTouch) {
    Yard yard(basin());
    const Node& water = yard.seen("basin").at("data");
    const Vec3 shape = water.localScale();
    waterlogic& body = *yard.seen("basin").get<waterlogic>();
    // One node as both banks, with no widths to subtract, makes the gap exactly zero, for which a
    // constant area has no finite height. The scale must stay as it was, to the bit.
    body.m_linR = body.m_linL;
    body.m_linkMapW_L = body.m_linkMapW_R = 0.f;
    yard.tick();
    EXPECT_EQ(water.localScale(), shape);
}

TEST(Pontoon, IsBoardedFromALedgeAndRidesWithHer) {
    YardPlan plan = basin();
    plan.world += R"(, { "use": "mechanism/deck", "layer": 8, "at": [-1.28, 1.21, 1] })";
    Yard yard(plan);
    const Node& road = yard.seen("raft").at("road");
    yard.heroine().node().setXY({-1.28f, 1.21f});
    yard.play("wait 0.1\ntap 0 1.4\nwait 0.1\nuntil free\nexpect at 0 1.21");
    // The gap becomes 3.84 and the water 2.56 * 5.12 / 3.84 = 3.41 high, which lifts the road from
    // 1.21 to about 2.06. The midpoint moves by half the drag, to 0.64.
    yard.dragStrip(2, 1.28f);
    EXPECT_GT(road.y(), 2.f);
    yard.play(fmt::format("expect at 0.64 {}", road.y()));
}

TEST(Pontoon, DoesNotFlingItsRiderInItsFirstStep) {
    Yard yard(basin());
    yard.seen("raft").get<pontoonBridge>()->setEnabled(false);
    Node& heroine = yard.heroine().node();
    heroine.setXY(yard.seen("raft").at("road").position());
    yard.wait(0.2f);
    const Vec2 aboard = heroine.position();
    // A new component has no earlier position of the raft to measure from. Its first tick must
    // count as no movement, or the rider would be carried by a false distance.
    yard.seen("raft").add<pontoonBridge>();
    yard.tick();
    EXPECT_NEAR(heroine.y(), aboard.y, 1e-3f);
}

TEST_P(OnAStrip, APondDrownsWhoeverFallsIn) {
    Yard yard(with(R"({ "use": "mechanism/deck", "at": [3, 5.5] }, { "use": "mechanism/pond", "at": [4.28, 5] })"));
    yard.heroine().node().setXY({3.f, 3.5f});
    yard.play("wait 0.1\ntap 6 -2.1\nuntil heroine died within 3");
    // The strip's floor is at -2, so a height above 2 proves that she died in the pond and not
    // after a fall past it.
    EXPECT_GT(yard.heroine().node().y(), 2.f);
}

constexpr std::string_view kSlots = R"({ "use": "switch/waterObstaclSwitch" },
    { "use": "switch/waterObstaclSwitch", "at": [3, 0], "vars": { "slot": "1" } })";

std::vector<Ref<waterObstaclSwitch>> slots() { return engine::componentsByTag<waterObstaclSwitch>("waterObstacl"); }

/// The names of the filled slots, twins included.
std::string filledSlots() {
    std::string names;
    // A slot counts when it is enabled and its icon is active. With twins each name comes twice,
    // so "00" means slot 0 and its copy, and "11" the obstacle moved to slot 1.
    for (const auto& slot : slots())
        if (slot->enabledState && slot->m_data->at("icon").active()) names += slot->m_data->name();
    return names;
}

TEST(ObstacleSlots, PassOneObstacleBetweenThem) {
    for (const bool wrapped : {false, true}) {
        Yard yard({.objects = std::string(kSlots), .wrapped = wrapped});
        EXPECT_FALSE(yard.offersTip()) << "the slot is still hidden";
        for (const auto& slot : slots()) slot->show(true);
        EXPECT_EQ(filledSlots(), "00");
        yard.use();
        yard.play("expect carries waterObstacl");
        EXPECT_EQ(filledSlots(), "");

        yard.walkTo(3.f);
        yard.use();
        yard.play("expect not carries waterObstacl");
        EXPECT_EQ(filledSlots(), "11");

        yard.walkTo(0.f);
        EXPECT_FALSE(yard.offersTip());
        slots().front()->OnHitEnter();
        EXPECT_EQ(filledSlots(), "11") << "an empty slot makes no second obstacle";
    }
}

TEST(ObstacleSlots, StayShownWhenShownBeforeTheirStart) {
    Yard yard({});
    waterObstaclSwitch& slot = *yard.spawn(R"({ "use": "switch/waterObstaclSwitch" })").get<waterObstaclSwitch>();
    // No tick has run since the spawn, so the slot is shown before its start; the ticks that
    // follow must not hide it again.
    slot.show(true);
    yard.tick(2);
    EXPECT_TRUE(slot.m_open && slot.m_data->active());
}

}  // namespace
}  // namespace tamsel
