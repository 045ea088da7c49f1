/*
 * Puts lamps, beams and glows into a Yard, switches them on and measures what they show or reach.
 * The lamp is changed by a gem that the heroine carries, the others by direct calls on their
 * components. The beams depend on what lies below them, so their tests drag a strip or prepare a
 * tile and then wait for the light to act. Heights are compared with the floor of the yard.
 */
#include "mechanisms/lights.h"

#include "engine/renderer.h"
#include "level/controller.h"
#include "level/strips.h"
#include "yard.h"

namespace tamsel {
namespace {

TEST(Lamp, TakesTheColourOfHerGemTogetherWithItsTwin) {
    for (const bool wrapped : {false, true}) {
        Yard yard({.objects = R"({ "use": "mechanism/yellow_lamp" })", .wrapped = wrapped});
        EXPECT_TRUE(yard.shows("changelight", "icon", "huang"));
        yard.give(propKeyType::prop7);
        yard.use();
        EXPECT_TRUE(yard.shows("changelight", "icon", "lan"));
        EXPECT_EQ(yard.seen("changelight").get<changeModeLight>()->m_doorTag, "door2");
        // The gems change places: the lamp takes prop7, and she is left with prop6.
        yard.play("expect carries prop6");
    }
}

TEST_P(OnAStrip, ABeamFallsToTheFloorAndClimbsWhatIsDraggedUnderIt) {
    Yard yard(on({.objects = R"({ "use": "mechanism/deck", "at": [6.4, 0.6] })",
                  .world = R"({ "use": "mechanism/beam", "at": [3.84, 3] })"}));
    Node& beam = yard.seen("slidingdoor1");
    EXPECT_FALSE(beam.at("light").active());
    beam.get<scaleLight>()->showLight();
    yard.wait(0.5f);
    EXPECT_NEAR(beam.at("light").y(), Yard::kFloor, 1e-3f);
    // From y 3 down to the floor at -2 the beam is 5 long, and its icon is scaled by that length
    // over 9.46.
    EXPECT_NEAR(beam.at("icon").localScale().y, 5.f / 9.46f, 1e-3f);
    // Brings the deck from x 6.4 to 3.84, right under the beam, which then ends 0.6 higher.
    yard.dragStrip(3, -2.56f);
    EXPECT_NEAR(beam.at("light").y(), Yard::kFloor + 0.6f, 1e-3f);
}

TEST(Beam, LiftsATileThatHasAnEye) {
    Yard yard({.level = 25, .world = R"({ "use": "mechanism/beam", "at": [3.84, 3] })"});
    Node& tile = findStrip(1)->at("10");
    // Without this child the tile would lack the eye that the beam looks for.
    engine::makeNode("eye", tile);
    yard.seen("slidingdoor1").get<scaleLight>()->showLight();
    EXPECT_TRUE(yard.until([&] { return tile.y() > Yard::kFloor + 0.5f; }, 3.f));
}

TEST(Beam, HoldsItsLeafUpWhileAScriptedActionRuns) {
    Yard yard({.level = 25, .world = R"({ "use": "mechanism/beam", "at": [3.84, 3] })"});
    Node& tile = findStrip(1)->at("10");
    engine::makeNode("eye", tile);
    yard.seen("slidingdoor1").get<scaleLight>()->showLight();
    // The tile must be at the top before its height is noted, or a further rise would look like a
    // failure.
    ASSERT_TRUE(yard.until([&] { return tile.y() > Yard::kFloor + data::Tile_W - 1e-3f; }, 3.f));
    const float risen = tile.y();
    game::m_instance->m_sysAction = true;
    yard.wait(0.5f);
    EXPECT_FLOAT_EQ(tile.y(), risen);
    // The second wait shows that the end of the action does not let the leaf drop either.
    game::m_instance->m_sysAction = false;
    yard.wait(0.5f);
    EXPECT_FLOAT_EQ(tile.y(), risen);
}

TEST_P(OnAStrip, GlowsSwitchAsAGroupAndSettleOnTheFloor) {
    Yard yard(on({.objects = R"({ "use": "mechanism/order_light", "tag": "bulb" })",
                  .world = R"({ "use": "mechanism/floor_glow", "tag": "glow", "at": [2, -1.8] })"}));
    // Only one bulb is told to shine; the check below covers all with its tag.
    yard.seen("bulb").get<lightstate>()->show(true);
    EXPECT_TRUE(yard.all("bulb", [](const Node& bulb) { return bulb.get<Sprite>()->visible; }));
    // The glow was placed at -1.8, which is 0.2 above the floor.
    EXPECT_NEAR(yard.height("glow"), 0.f, 1e-3f);
}

}  // namespace
}  // namespace tamsel
