/*
 * Works doors, teleporters and the other things she can use, mostly through the tip that appears
 * when she stands beside them. A Yard holds the level. The `TEST_P` cases run under each setting
 * of `OnAStrip`, where an object may have a copy, so they change and check copies together. Three
 * outcomes recur: a refusal that gives control back, a passage into another sub-scene, and a win.
 */
#include <fmt/core.h>

#include "engine/animation.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "mechanisms/clock_lock.h"
#include "mechanisms/drop_box.h"
#include "mechanisms/interaction.h"
#include "mechanisms/lights.h"
#include "mechanisms/locked_door.h"
#include "mechanisms/teleporter.h"
#include "mechanisms/world_door.h"
#include "shell/utils.h"
#include "yard.h"

namespace tamsel {
namespace {

// `fields` goes in raw between the component's braces. An empty string therefore gives an exit
// with its default values.
std::string exitWith(std::string_view fields, std::string_view use = "exit_house") {
    return fmt::format(R"({{ "use": "switch/{}", "tag": "door6", "commonJiaoHuSwitch": {{ {} }} }})", use, fields);
}

// A refusal is two steps: she goes through `unknow` and then has to be free again. Checking the
// first alone would miss a lock that is never released.
void expectRefusal(Yard& yard) {
    yard.use([&] { return yard.heroine().m_state == PlayState::unknow; });
    yard.play("until free");
}

/// Uses the tip, which must lead to sub-scene 2.
void expectPassage(Yard& yard) {
    // The target has to be defined before the tip is used, since walking in loads it.
    yard.define("newMap/map4_2.json", Yard::describe({}));
    yard.use([&] { return yard.heroine().m_state == PlayState::indoor; });
    yard.play("until level 4 2\nuntil free");
}

TEST_P(OnAStrip, AnExitWinsTheLevel) {
    Yard yard(with(exitWith("")));
    yard.play("tap tip\nuntil won within 2");
}

TEST_P(OnAStrip, AnExitLeadsToItsSubSceneAndIsMarkedAsPassed) {
    Yard yard(with(exitWith(R"("m_value": 2, "m_finishCurLevel": 1)")));
    expectPassage(yard);
    // The field is an index into the array: 1 marks the second entry, and the others keep their
    // -1.
    EXPECT_EQ(Utils::m_instance->m_finishCurLevel, (std::array{-1, 1, -1, -1}));
}

TEST(Exits, OneToNowhereIsRefused) {
    // No sub-scene 4 is defined. Neither the current map nor the mark for a finished level may
    // change, so both must wait until the target is known to exist.
    Yard yard({.objects = exitWith(R"("m_value": 4, "m_finishCurLevel": 1)")});
    expectRefusal(yard);
    EXPECT_TRUE(yard.claimLog("sub-scene 4"));
    EXPECT_EQ(Utils::m_instance->m_mapId, 1);
    EXPECT_EQ(Utils::m_instance->m_finishCurLevel[1], -1);
}

TEST(Exits, AKeyDoorLeadsOnOnceUnlocked) {
    for (const bool open : {false, true}) {
        Yard yard({.objects = fmt::format(R"({{ "use": "switch/key_door", "switchlogic":
            {{ "m_keyDoorChangeWorld": true, "m_targetWorldValue": 2, "m_keyDoorIsOpen": {} }} }})",
                                          open)});
        // Only the locked door needs the key. The sounds differ as well, which tells an unlocking
        // from a plain opening.
        if (!open) yard.give(propKeyType::doorkey);
        expectPassage(yard);
        EXPECT_EQ(yard.timesPlayed(open ? "sceneSoundEff/kaimen" : "sceneSoundEff/kaisuo"), 1);
    }
}

TEST(Exits, TheTallAndTheTinyDoorTakeOneSizeEach) {
    for (const auto& [use, size] :
         {std::pair{"tall_door", PlayerBodyState::big}, {"tiny_door", PlayerBodyState::small}}) {
        Yard yard({.objects = exitWith("", use)});
        // At her ordinary size neither door is offered, so each has to ask for its own size.
        EXPECT_FALSE(yard.offersTip());
        yard.heroine().setBodyState(size);
        // The change of size takes her control for a while, hence the wait before looking for the
        // tip.
        yard.play("until free\nuntil tip\ntap tip\nuntil won");
    }
}

TEST(Exits, AShowBeforeTheStartWins) {
    Yard yard({});
    Node& exit = yard.spawn(exitWith("", "folding_door"));
    Node& end = yard.spawn(R"({ "use": "switch/teleporter", "deliverylogic": { "m_loadingShow": false } })");
    // Shown straight after spawning, before any tick has passed. The components' own start comes
    // later and must not hide them again.
    exit.get<commonJiaoHuSwitch>()->show(true);
    end.get<deliverylogic>()->show(true);
    yard.wait(1.f);
    EXPECT_TRUE(exit.at("Graphics").active());
    EXPECT_EQ(exit.at("Graphics/top").localScale().y, 0.f);
    EXPECT_TRUE(end.at("data").active());
}

TEST(Exits, OneHiddenWhileSheWalksToItDoesNothing) {
    Yard yard({.objects = exitWith("")});
    // Stops her 0.7 away, so the tap sets off a walk and leaves time to hide the exit before she
    // arrives.
    yard.walkTo(0.7f);
    yard.play("tap tip");
    yard.seen("door6").get<commonJiaoHuSwitch>()->show(false);
    yard.play("wait 2\nexpect free\nexpect not tip\nexpect not won");
}

TEST_P(OnAStrip, AGateMustBeOpenAndBeforeItsDoorway) {
    YardPlan plan = with(R"({ "use": "switch/doorway", "addLink": { "m_link": "@gate" } })");
    plan.inFront = R"({ "name": "gate", "use": "switch/gate", "tag": "gate", "doorSwitch": { "m_toWorldId": 2 } })";
    Yard yard(plan);
    // Swings every copy, as each holds its own state, and then waits for the movement to end.
    const auto swing = [&] {
        for (const auto& gate : engine::componentsByTag<doorSwitch>("gate")) gate->changState();
        yard.wait(0.6f);
    };
    EXPECT_FALSE(yard.offersTip());
    swing();
    EXPECT_TRUE(yard.offersTip());
    swing();
    EXPECT_FALSE(yard.offersTip());
    // The gate is shut at this point, so touching it must not take the lock.
    yard.seen("gate").get<doorSwitch>()->OnHitEnter();
    EXPECT_FALSE(yard.locked());
    swing();
    // The gate is open but has been carried one cell away from its doorway, which has to withdraw
    // the tip. Dragging it back restores the offer.
    yard.dragStrip(3, 1.28f);
    EXPECT_FALSE(yard.offersTip());
    yard.dragStrip(3, -1.28f);
    expectPassage(yard);
}

TEST(Gates, OneThatIsHiddenAtFirstStillLearnsOfItsDoorway) {
    Yard yard({.objects = R"({ "use": "switch/doorway", "addLink": { "m_link": "../gate" } },
                             { "name": "gate", "use": "switch/gate", "tag": "gate", "active": false },
                             { "tag": "beside" })"});
    // The hidden gate is reached by name through its neighbour's parent. The link from the doorway
    // was made while it was inactive and has to hold once it is shown.
    Node& gate = yard.seen("beside").parent()->at("gate");
    gate.setActive(true);
    gate.get<doorSwitch>()->changState();
    yard.wait(0.6f);
    EXPECT_TRUE(yard.offersTip());
}

TEST_P(OnAStrip, TheLastLockedDoorWinsAndHiddenOnesCount) {
    YardPlan plan = with(
        R"({ "use": "switch/locked_door", "at": [2, 0] }, { "use": "switch/locked_door", "tag": "door1", "at": [-2, 0] })");
    plan.map = R"("m_systemAction_hideDoors": true)";
    Yard yard(plan);
    const auto reveal = [](const char* tag) {
        for (const auto& copy : engine::componentsByTag<door>(tag)) copy->show(true);
    };
    reveal("door0");
    yard.walkTo(2.f);
    yard.walkTo(-2.f);
    // The count is 2 although the second door is still hidden. Visiting the visible one is
    // therefore not enough to win.
    EXPECT_EQ(yard.level().m_doorCoutn, 2);
    yard.play("expect not won");
    // She already stands at -2, so showing the door there is all that is left to do.
    reveal("door1");
    yard.play("until won");
}

TEST_P(OnAStrip, ASlidingDoorBarsTheWayUntilItIsSlid) {
    Yard yard(with(R"({ "use": "switch/sliding_door", "at": [2.56, 0] })"));
    yard.walkTo(5.f);
    // The closed door at 2.56 stops her short of 2. After one use the same walk takes her to 5.
    EXPECT_LT(yard.heroine().node().x(), 2.f);
    yard.use();
    EXPECT_NEAR(yard.all("slidingdoor1", [](Node& node) { return node.localPosition().x; }), -1.28f, 1e-3);
    yard.walkTo(5.f);
    EXPECT_GT(yard.heroine().node().x(), 4.9f);
}

TEST_P(OnAStrip, ARoomTurnsWithItsTwin) {
    Yard yard(with(R"({ "use": "switch/rotating_room", "tag": "room" })"));
    // The second use has to undo the first. `before` and `after` are never live together.
    for (const bool turned : {true, false}) {
        yard.use();
        EXPECT_EQ(yard.all("room", [](Node& node) { return node.at("data/after").active(); }), turned);
        EXPECT_EQ(yard.seen("room").at("data/before").active(), !turned);
    }
}

TEST_P(OnAStrip, ALampTradesItsGemForHers) {
    Yard yard(with(R"({ "use": "mechanism/blue_lamp" })"));
    // Without a gem to trade there is no offer. Afterwards she carries only the other gem, and the
    // lamp's colour and door tag have changed together.
    EXPECT_FALSE(yard.offersTip());
    yard.give(propKeyType::prop6);
    yard.use();
    EXPECT_EQ(yard.level().m_dict_getPropKeyList, std::set{propKeyType::prop7});
    EXPECT_EQ(yard.all("changelight", [](Node& node) { return node.get<changeModeLight>()->m_colorId; }), 1);
    EXPECT_EQ(yard.seen("changelight").get<changeModeLight>()->m_doorTag, "door3");
}

TEST(LampLever, SwingsBackAfterAWrap) {
    Yard yard({.objects = R"({ "use": "switch/lamp_lever", "tag": "s" })"});
    yard.use();
    EXPECT_TRUE(yard.shows("s", "data/icon", "open"));
    // After the wrap she stands at the other copy. The next use closes the lever only if that copy
    // knew it was open.
    yard.wrap();
    yard.use();
    EXPECT_TRUE(yard.shows("s", "data/icon", "close"));
}

TEST_P(OnAStrip, ATeleporterCarriesHerBothWaysUnlessTheExitIsCovered) {
    YardPlan plan = with(R"({ "use": "switch/teleporter", "tag": "p", "deliverylogic": { "m_into": true } },
                            { "use": "switch/teleporter", "tag": "p", "at": [5.12, 0] })");
    // A box on the front strip covers the far end, so the first try is refused. Dragging that
    // strip by 2.56 clears it, and then both directions work.
    plan.inFront = R"({ "at": [5.12, 0.8], "BoxCollider": { "size": [1, 0.8] } })";
    Yard yard(plan);
    expectRefusal(yard);
    yard.dragStrip(2, 2.56f);
    yard.use();
    yard.play("expect at 5.12 -2");
    yard.use();
    yard.play("expect at 0 -2");
}

TEST(Teleporters, RefuseWithNoExitOnScreen) {
    Yard yard({.objects = R"({ "use": "switch/teleporter", "tag": "p" })"});
    // The partner stands at x = 12, past the edge of the view, so it does not count as a way out.
    yard.spawn(R"({ "use": "switch/teleporter", "tag": "p", "at": [12, -2], "deliverylogic": { "m_into": true } })");
    expectRefusal(yard);
}

TEST_P(OnAStrip, ABarredTeleporterTakesItsPropAndNeedsAnOpenPartner) {
    Yard yard(with(R"({ "use": "switch/barred_teleporter", "tag": "p",
                        "deliverylogicNeddProp": { "m_linObj": "../q", "m_needPropKeyType": "lockkey" } },
                      { "name": "q", "use": "switch/barred_teleporter", "tag": "q", "at": [5.12, 0] })"));
    expectRefusal(yard);
    // The prop opens this end and every copy of it, but she is still turned away, since the
    // partner is shut. Only when both ends are open does the use carry her across.
    yard.give(propKeyType::lockkey);
    yard.use([&] { return yard.locked(); });
    EXPECT_TRUE(yard.all("p", [](Node& node) { return node.get<deliverylogicNeddProp>()->m_isOpen; }));
    yard.play("until heroine unknow within 1\nuntil free");
    for (const auto& end : engine::componentsByTag<deliverylogicNeddProp>("q")) end->toOpen();
    yard.use();
    yard.play("expect at 5.12 -2");
}

TEST(Teleporters, OneThatNoPropOpensExplainsItself) {
    Yard yard({.objects = R"({ "use": "switch/barred_teleporter" })"});
    yard.play("tap tip\nuntil cutscene 135 within 3");
}

TEST(Teleporters, OnLevel28LeadIntoTheMirrorAndOutAgain) {
    Yard yard({.objects = R"({ "use": "switch/teleporter", "tag": "p" },
        { "use": "switch/teleporter", "tag": "p", "at": [5.12, 0], "deliverylogic": { "m_into": true } })",
               .level = 28});
    yard.use();
    ASSERT_TRUE(yard.level().m_showMirrPlayer);
    EXPECT_NEAR(yard.level().mirrPlayerPos().x, 5.12f, 0.1);
    yard.use();
    EXPECT_FALSE(yard.level().m_showMirrPlayer);
    yard.play("expect at 0 -2");
}

TEST_P(OnAStrip, SpikesKillHerOnlyOnTheirPoints) {
    // They start overhead, since the wrap takes them past her.
    Yard yard(with(R"({ "use": "switch/spikes", "at": [2, 3] })"));
    // Lowers every copy to the ground once she is in place. Standing beside the spikes at 1.7 is
    // harmless, while the walk to 4 leads over them at 2.
    for (const NodeRef& spikes : engine::findAllByTag(data::tag_jianci)) spikes->setY(spikes->y() - 3.f);
    yard.walkTo(1.7f);
    yard.play("tap 4 -2.1\nuntil heroine died within 1");
}

TEST_P(OnAStrip, AJarCracksAndThenBreaks) {
    Yard yard(with(R"({ "use": "switch/jar" })"));
    Node& jar = yard.seen("dropbox");
    // The first hit only cracks the jar and gives nothing to take. The second breaks it and leaves
    // the prop for her to pick up.
    jar.get<dropBox>()->showHitAction();
    EXPECT_FALSE(yard.offersTip());
    EXPECT_EQ(jar.at("action").get<Skeleton>()->clipName(), "po");
    jar.get<dropBox>()->showHitAction();
    yard.use();
    yard.play("expect carries yaoshi");
}

TEST(Jar, LandsOnARowThatStandsAtItsFloor) {
    Stage stage;
    stage.startLevel(4, 1, R"({ "use": "palette/meadow", "children": [{ "name": "0", "children": [
        { "name": "heroPos", "at": [-6.4, -4.48] },
        { "name": "map1", "row": "11111.........." },
        { "name": "map2", "at": [0, -3.2, 1], "row": "......===......", "legend": { "=": { "height": 0, "thickness": 3 } },
          "on": { "7": [{ "use": "switch/jar", "at": [0, 3] }] } }] }] })");
    // The jar starts 3 above a row of height 0, whose floor is the strip's own y of -3.2. It must
    // stop there and not fall through a surface without height.
    const Ref<dropBox> jar = engine::componentsByTag<dropBox>("dropbox").front();
    jar->drop();
    stage.wait(0.6f);
    EXPECT_NEAR(jar->node().y(), -3.2f, 1e-3f);
    EXPECT_NEAR(jar->node().z(), 1.1f, 1e-3f) << "it stands just behind the floor";
}

TEST_P(OnAStrip, TheClockIsSolvedByANetTwoTurnsClockwise) {
    Yard yard(with(R"({ "use": "switch/clock", "tag": "clock", "at": [-1.5, 0] },
        { "use": "switch/clock_face", "tag": "face", "at": [5, 3] },
        { "use": "switch/exit_door", "tag": "door6", "at": [5, 0], "commonJiaoHuSwitch": { "m_loadingShow": false } })"));
    Node& clock = yard.seen("clock");
    EXPECT_FALSE(yard.offersTip());
    // The clock offers nothing until this flag is set. The key is then used up, and the wheel
    // still stands.
    clock.get<bjlock>()->m_showTip = true;
    yard.give(propKeyType::lockkey);
    yard.use();
    EXPECT_FALSE(yard.level().carries(propKeyType::lockkey));
    EXPECT_EQ(clock.at("works/wheel").get<Skeleton>()->timeScale, 0.f);

    // The dial is carried round her, which its hand cannot tell from her walking round it.
    const auto circle = [&](int clockwise) {
        // 72 steps of 5 degrees make a full circle, and step 0 puts the dial at the starting angle
        // first. The dial's centre is 1.44 above the clock's node, and she stays 3 away from it
        // throughout.
        for (int step = 0; step <= 72; ++step) {
            const Vec2 toHer = engine::direction(-90.f - 5.f * static_cast<float>(clockwise * step));
            clock.setXY(Vec2(yard.heroine().node().position()) - toHer * 3.f - Vec2(0.f, 1.44f));
            yard.tick();
        }
        yard.tick();
    };
    circle(1);
    EXPECT_NEAR(yard.seen("face").at("munite").angle(), 180.f, 0.1);
    EXPECT_NEAR(yard.seen("face").at("hour").angle(), 15.f, 0.1);
    // Only the net count matters. A clockwise circle takes 15 from the hour hand: it reads 15
    // after the first, 30 after the turn back and 15 again after the third, so three circles do
    // not open the door. The fourth brings it to 0, which does.
    circle(-1);
    circle(1);
    EXPECT_FALSE(yard.enabled<commonJiaoHuSwitch>("door6"));
    circle(1);
    EXPECT_TRUE(yard.enabled<commonJiaoHuSwitch>("door6"));
    EXPECT_EQ(yard.seen("face").at("hour").angle(), 0.f);
}

}  // namespace
}  // namespace tamsel
