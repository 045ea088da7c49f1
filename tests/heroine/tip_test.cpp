/*
 * Checks the tips that props, rewards and ladders offer, and what using one does. Coming into
 * reach shows the tip, a tap on it sends her to its owner, and the use takes effect when she gets
 * there; several tests interfere between the tap and her arrival. Tagged things on a strip come as
 * a pair, one copy on the screen and a twin off it, so a test that changes one must pick the
 * visible copy, and one that removes it looks for both.
 */
#include <gmock/gmock.h>

#include "engine/collider.h"
#include "engine/renderer.h"
#include "heroine/ladder.h"
#include "heroine/playground.h"
#include "heroine/prop.h"
#include "heroine/prop_icons.h"

namespace tamsel {
namespace {

// The key lies at column 7 and she starts half a tile to its left, so the tip comes up without a
// walk.
const Layout kKeyAtHand{.strip = R"("on": { "7": { "use": "prop/yaoshi", "tag": "prop2" } })", .column = 6.5f};

// Picks the copy whose centre is on the screen. It counts on a pair: when the first is off the
// screen, the second is taken without a look at its position.
prop& onScreenProp(std::string_view tag) {
    const auto copies = engine::componentsByTag<prop>(tag);
    return *copies.at(std::abs(copies.at(0)->node().x()) < data::kHalfScreenW ? 0 : 1);
}

TEST(Tips, ATipShowsInReachAndBringsHerToTakeThePropWithItsTwin) {
    Playground stage(kKeyAtHand);
    stage.walkTo(5, 2);
    stage.play("expect not tip");
    stage.walkTo(6.5f, 2);
    // Both copies are there before the use, so the empty result at the end means that the twin
    // went too.
    ASSERT_EQ(engine::findAllByTag("prop2").size(), 2u);
    stage.useTip();
    stage.play("expect carries yaoshi");
    EXPECT_TRUE(stage.standsAt(7, 2));
    EXPECT_TRUE(engine::findAllByTag("prop2").empty());
}

TEST(Tips, AStripInFrontHidesTheTip) {
    // The front strip is 4 tiles high at column 9 and covers the apple behind it. The apple's box
    // is 3 wide, from x 1.06 to 4.06, so she is within it at column 8 (1.28) and only the cover
    // can keep the tip away.
    Playground stage({.row = "222222222422222",
                      .others = R"({ "name": "map2", "row": "222222222222222",
        "on": { "9": { "use": "prop/apple", "tag": "prop2", "BoxCollider": { "size": [3, 1.2] } } } })",
                      .column = 8});
    stage.play("wait 0.5\nexpect not tip");
    // At column 8 the front floor is as low as the strip behind, so nothing covers the apple any
    // more.
    onScreenProp("prop2").node().setX(spot(8, 2).x);
    stage.play("until tip within 2");
}

TEST(Tips, ATipHiddenDuringItsPulseCannotBeTappedAndShowsAgain) {
    Playground stage(kKeyAtHand);
    // The second tap falls into the pulse that the first one started.
    stage.play("until tip\ntap tip\ntap tip");
    stage.heroine().setState(PlayState::idle);
    // While this flag is set, no tip may be offered. Clearing it below has to bring back one that
    // still works.
    stage.controller().m_sysAction = true;
    stage.wait(0.5f);
    const TipOffer& offer = onScreenProp("prop2").m_tip;
    EXPECT_FALSE(offer.node()->get<BoxCollider>()->enabled());
    EXPECT_FALSE(offer.node()->active());
    stage.controller().m_sysAction = false;
    stage.useTip();
    stage.play("expect carries yaoshi");
}

TEST(Tips, DisablingTheOwnerHidesItsTipAndVoidsTheUse) {
    Playground stage(kKeyAtHand);
    stage.play("until tip\ntap tip");
    // She is already on her way to the key here, so the use has to be given up as well as the tip.
    onScreenProp("prop2").setEnabled(false);
    stage.play("wait 0.1\nuntil free\nexpect not tip\nexpect not carries yaoshi");
}

TEST(Tips, TheUseOutlivesATipDestroyedOnTheWay) {
    Playground stage(kKeyAtHand);
    stage.play("until tip\ntap tip");
    // Only the tip goes this time and the prop stays enabled, so she still gets the key.
    onScreenProp("prop2").m_tip.drop();
    stage.play("until carries yaoshi within 2");
}

TEST(Tips, AGrantedPropRepeatsNeitherAFinishedUseNorABrokenOffOne) {
    for (const bool finished : {true, false}) {
        Playground stage({.strip = R"("on": { "7": { "use": "prop/drug" } })", .column = 6.5f});
        stage.play(finished ? "until tip\ntap tip\nwait 0.1\nuntil free" : "until tip\ntap tip");
        // The drug makes her one size smaller, so from normal a repeated use would show as small.
        // In the second round she has only just tapped the tip, and the use is still pending.
        stage.heroine().setBodyState(PlayerBodyState::normal);
        stage.controller().addPropKey(propKeyType::apple);
        stage.wait(1.5f);
        EXPECT_EQ(stage.heroine().m_bodyState, PlayerBodyState::normal) << finished;
    }
}

TEST(Tips, AUseThatGivesHerNothingToDoLeavesHerIdle) {
    Playground stage(kKeyAtHand);
    int uses = 0;
    // The callback only counts and sets no state, so she has to find her way back to idle by
    // herself.
    stage.controller().toGetProp(
        onScreenProp("prop2").node(), [&] { ++uses; }, false);
    EXPECT_THAT(stage.settle(), testing::ElementsAre(PlayState::toGetProp, PlayState::idle));
    EXPECT_EQ(uses, 1);
}

TEST(Props, CakeAndPotionChangeHerSizeOneStepAtATime) {
    Playground stage({.strip = R"("on": { "7": { "use": "prop/cake" }, "9": { "use": "prop/drug" } })"});
    // The cake plays cut-scene 15, which is cut down here to a wait of half a second.
    stage.defineCutscene(15, 0.5f);
    const auto sizeAfter = [&](float column) {
        stage.walkTo(column, 2);
        stage.useTip();
        stage.wait(0.7f);
        return stage.heroine().graphicsRoot->localScale().x;
    };
    EXPECT_EQ(sizeAfter(7), 1.5f);
    EXPECT_TRUE(Utils::m_instance->m_saveCinmaState[15]);
    // A second cake changes nothing at the largest size. The drug then goes down one step at a
    // time, 1.5 to 1 to 0.7, and a cake leads from 0.7 back to 1.
    EXPECT_EQ(sizeAfter(7), 1.5f);
    EXPECT_EQ(sizeAfter(9), 1.f);
    EXPECT_EQ(sizeAfter(9), 0.7f);
    EXPECT_EQ(sizeAfter(7), 1.f);
}

TEST(Props, SwappingTheBooksIntoOrderEndsTheShelf) {
    Playground stage({.strip = R"("on": {
        "7": { "use": "prop/book2", "tag": "slidingdoor1", "noteid": { "m_playNoteId": 3 } },
        "9": { "use": "prop/book1", "tag": "slidingdoor2", "noteid": { "m_playNoteId": 2 } } })",
                      .level = 29,
                      .subScene = 1});
    stage.defineCutscene(126, 0.5f);
    stage.useTip();
    stage.play("expect carries book2\nexpect not carries book3");
    EXPECT_EQ(onScreenProp("slidingdoor1").node().at("data/icon").get<Sprite>()->spriteId(), 118);
    // One swap leaves her with book2 in hand and the shelf unfinished. The second, at column 9,
    // completes it and starts cut-scene 126.
    EXPECT_FALSE(stage.controller().m_finishSmallGame1);
    stage.walkTo(9, 2);
    stage.play("until tip\ntap tip\nuntil cutscene 126 within 2\nuntil free\nexpect not tip");
    EXPECT_TRUE(stage.controller().m_finishSmallGame1);
    EXPECT_TRUE(stage.claimLog("cinemaNpc_baleiwu"));  // The aftermath misses the real level's dancer.
}

TEST(Props, TheBarShowsEachItemsOwnIcon) {
    Stage stage;
    stage.startServices();
    propTipUi& slot = *stage.spawn(R"({ "use": "switch/propuitip" })").get<propTipUi>();
    // The icons do not simply follow the numbers in the names: egg2 has 14 and egg3 has 13.
    const std::pair<propKeyType, int> icons[] = {
        {propKeyType::doorkey, 0}, {propKeyType::prop7, 6},  {propKeyType::egg2, 14},   {propKeyType::egg3, 13},
        {propKeyType::hua, 20},    {propKeyType::book6, 26}, {propKeyType::pintu3, 30}, {propKeyType::boshiBook3, 32}};
    for (const auto& icon : icons) {
        slot.setSpriteId(icon.first);
        EXPECT_EQ(slot.m_icon->spriteId(), icon.second);
    }
}

TEST(Props, AWantedItemsBubbleCallsBackAndGoes) {
    Playground stage;
    bool closed = false;
    stage.controller().addPropTip(
        stage.heroine().node(), [&] { closed = true; }, propKeyType::prop3);
    // Looks at the bubble on both sides of its end: still open after 2.4 seconds, called back and
    // gone after 2.4 + 0.8 = 3.2.
    stage.wait(2.4f);
    const Ref<propTip> bubble = stage.heroine().node().getInChildren<propTip>();
    EXPECT_EQ(bubble->m_data->at("icon").get<Sprite>()->spriteId(), 2);
    EXPECT_FALSE(closed);
    stage.wait(0.8f);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(bubble);
}

TEST(Rewards, ACollectedRewardGoesWithItsTwinAndNeverReturns) {
    Playground stage(
        {.strip = R"("on": { "7": { "use": "prop/reward", "tag": "reward1", "vars": { "reward": 12 } } })"});
    stage.play("until tip\ntap tip\nuntil reward 12 within 2");
    EXPECT_TRUE(engine::findAllByTag("reward1").empty());
    // The level is built again from the same layout, which still contains the reward, so it can
    // stay away only because its collection was remembered.
    engine::loadScene("game");
    stage.wait(1.f);
    stage.play("until free");
    EXPECT_TRUE(engine::findAllByTag("reward1").empty());
}

TEST(Rewards, AnUntaggedOneWithABadIdIsLoggedAndRemovesOnlyItself) {
    // Neither reward has a tag, so removing the bad one by its empty tag could take the good one
    // along.
    Playground stage(
        {.strip =
             R"("on": { "7": { "name": "bad", "use": "prop/reward", "vars": { "reward": 100 } }, "10": { "name": "good", "use": "prop/reward" } })"});
    stage.play("until tip\ntap tip");
    stage.wait(1.f);
    EXPECT_TRUE(stage.claimLog("reward data error!!!..."));
    stage.play("expect not shown \"bad\"\nexpect shown \"good\"");
}

// A floor of height 5 over columns 6 to 9, behind the ladder at column 7.
const char* const kCliffBehind = R"({ "name": "map2", "row": "......5555....." })";

TEST(Ladders, LeadUpToAFloorAndDownAgain) {
    Playground stage(
        {.strip = R"("on": { "7": { "use": "mechanism/ladder_3" } })", .others = kCliffBehind, .column = 6.7f});
    // The second round starts where the first ended, on top, and the same ladder has to offer the
    // way down.
    for (const float height : {5.f, 2.f}) {
        stage.play("until tip within 2\ntap tip");
        EXPECT_THAT(stage.settle(), testing::Contains(PlayState::climpLadder));
        EXPECT_TRUE(stage.standsAt(7, height));
    }
}

TEST(Ladders, ATelescopicOneOffersTheClimbOnceItReachesTheFloor) {
    Playground stage({.strip = R"("on": { "7": { "use": "mechanism/telescopic_ladder" } })",
                      .others = R"({ "name": "map2", "row": "......6666....." })"});
    stage.play("wait 0.5\nexpect not tip");
    moveLadder& telescope = *engine::probe(spot(7, 3))->get<moveLadder>();
    // It is already at its lower end, so a move down starts nothing. The move up by 2.56, two
    // tiles, sets m_sysAction until it is done, and only then is there a climb to offer.
    telescope.changeState(0.f, 2.56f, WalkDir::down);
    EXPECT_FALSE(telescope.m_actionState);
    telescope.changeState(0.f, 2.56f, WalkDir::up);
    EXPECT_TRUE(stage.controller().m_sysAction);
    stage.play("until free");
    stage.useTip();
    EXPECT_TRUE(stage.standsAt(7, 6));
}

}  // namespace
}  // namespace tamsel
