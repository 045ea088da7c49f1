/*
 * Runs one parameterised test over the switch types from 0 to `flipBookR`, each on a plain and on
 * a wrapped strip. Four functions supply table rows, and `kinds` joins them; a row holds the scene
 * as JSON text and a check to run on it. The test finds the row of its type, writes the switch and
 * its surroundings into a plan, builds the yard and hands it to the check. Afterwards input must
 * be free within three seconds, so a check may end while the switch is still at work. Checks run
 * long after the row functions have returned, so they capture what they need by value.
 */
#include <fmt/core.h>

#include <algorithm>

#include "characters/duck.h"
#include "characters/rabbit.h"
#include "characters/turkey.h"
#include "engine/collider.h"
#include "engine/enum_names.h"
#include "engine/renderer.h"
#include "heroine/ladder.h"
#include "heroine/player.h"
#include "heroine/prop.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "level/strips.h"
#include "mechanisms/books.h"
#include "mechanisms/interaction.h"
#include "mechanisms/lifts.h"
#include "mechanisms/switch.h"
#include "shell/utils.h"
#include "yard.h"

namespace tamsel {
namespace {

using Check = std::function<void(Yard&)>;

/// One kind of switch at work. The switch is tagged "s", and its target is named and tagged "t".
struct Kind {
    switchType type;
    std::string use;       ///< Its template; empty when `beside` holds it.
    std::string fields{};  ///< More of its fields, each with a comma in front.
    std::string beside{};  ///< What else stands on its tile.
    Check check;
    // The test overwrites `wrapped`, and `objects` as well when `use` is set, so a row uses this
    // for the other parts, such as the level or the map fields.
    YardPlan plan{};
};

// The path leads from the switch to its sibling named "t". The leading comma is needed because
// this text is placed behind `m_type`.
constexpr const char* kAimed = R"(, "otherLinkEff": "../t")";

// The name serves the path in `kAimed` and the tag serves the lookups in the checks, so both are
// needed. `components` follows a comma and must hold at least one member, which may also be a
// `use` or `children`.
std::string target(std::string_view components) {
    return fmt::format(R"({{ "name": "t", "tag": "t", "at": [3, 0], {} }})", components);
}

/// Each use leaves the target at the next of these heights.
Check risesTo(std::vector<float> heights) {
    // One use goes with each height, so {1.28, 0} means up and then back down. Repeating a height,
    // as in {2.56, 2.56}, checks that a further use at the end of the travel moves nothing.
    return [heights](Yard& yard) {
        for (const float expected : heights) {
            yard.use();
            EXPECT_NEAR(yard.height("t"), expected, 1e-3);
        }
    };
}

/// It refuses her without the prop. With it, `opened` holds.
Check takes(propKeyType needed, Check opened, bool keeps = false) {
    return [=](Yard& yard) {
        // The refusal is recognised by her state, and it has to be over before the prop is given,
        // or the second use would fall into it.
        yard.use([&] { return yard.heroine().m_state == PlayState::unknow; });
        yard.play("until free");
        yard.give(needed);
        // A switch that takes the prop ends this wait by the first condition. One that keeps it
        // ends the wait by switching off its `switchlogic`. The switch is looked up only while she
        // still carries the prop.
        yard.use([&] { return !yard.level().carries(needed) || !yard.seen("s").get<switchlogic>()->enabled(); });
        EXPECT_EQ(yard.level().carries(needed), keeps);
        opened(yard);
    };
}

float sideways(Yard& yard, std::string_view tag) {
    // The local position leaves out where the strip itself stands, so a target placed at 3 reads 3
    // on a wrapped strip too.
    return yard.all(tag, [](const Node& node) { return node.localPosition().x; });
}

std::vector<Kind> movers() {
    // Three layers at 1.28 apart give the heights 0, 1.28 and 2.56, which is why the rows below
    // never expect more than 2.56.
    const std::string lift = target(R"("movePhy": { "m_elevatorLayerCount": 3 })");
    const std::string slider = target(R"("movePhyX": {})"), block = target(R"("autoScaleRect": {})");
    const std::string telescope = R"({ "name": "t", "tag": "t", "use": "mechanism/telescopic_ladder", "at": [3, 0] })";
    // Measures the height of the ladder's collider, because a telescopic ladder changes its length
    // and not its place.
    const auto reach = [](Yard& yard) {
        return yard.all("t", [](Node& node) { return node.get<BoxCollider>()->size().y; });
    };
    const auto squash = [](Yard& yard) { return yard.all("t", [](Node& node) { return node.localScale().y; }); };
    return {
        {switchType::updown, "switch/lever", kAimed, lift, risesTo({1.28f, 0.f})},
        {switchType::upupupdowndowndown, "switch/lever", kAimed + std::string(R"(, "m_moveCount": 2)"), lift,
         risesTo({1.28f, 2.56f, 1.28f, 0.f})},
        {switchType::updown_elevatorUp, "switch/lever", kAimed, lift, risesTo({1.28f, 0.f})},
        {switchType::elevatorUp, "switch/up_button", kAimed, lift,
         [](Yard& yard) {
             // This use ends as soon as the lift has left the ground, so that the button's sprite
             // and the missing tip are seen during the ride. The two uses after it reach the top
             // at 2.56 and then stay there.
             yard.use([&] { return yard.height("t") > 0.f; });
             EXPECT_EQ(yard.seen("s").at("data/icon").get<Sprite>()->spriteId(), 48);
             yard.play("expect not tip");
             risesTo({2.56f, 2.56f})(yard);
             EXPECT_EQ(yard.icon("s"), 49);
         }},
        {switchType::elevatorDown, "switch/down_button", kAimed,
         target(R"("movePhy": { "m_elevatorLayerCount": 3, "m_id": 1 })"),
         [](Yard& yard) {
             // The cars are lifted by hand, each copy on its own, because a lift on the ground
             // would have nowhere to go down to. The second use then finds it at 0 and must leave
             // it there.
             for (const NodeRef& car : engine::findAllByTag("t")) car->setY(Yard::kFloor + 1.28f);
             risesTo({0.f, 0.f})(yard);
         }},
        {switchType::water, "switch/fill_valve", kAimed, lift,
         [](Yard& yard) {
             yard.use();
             EXPECT_NEAR(yard.seen("t").y(), Yard::kFloor + 1.28f, 1e-3);
             EXPECT_EQ(yard.icon("s"), 5);
         }},
        {switchType::needStandSwitch, "switch/plate", kAimed, lift,
         [](Yard& yard) {
             // The plate gives no tip and works by her weight alone: she stands on it from the
             // start, the target sinks by 1.28, and walking off to -3 brings it back to 0.
             EXPECT_FALSE(yard.offersTip());
             yard.wait(1.f);
             EXPECT_NEAR(yard.height("t"), -1.28f, 1e-3);
             EXPECT_EQ(yard.icon("s"), 9);
             yard.walkTo(-3.f);
             EXPECT_NEAR(yard.height("t"), 0.f, 1e-3);
             EXPECT_EQ(yard.icon("s"), 8);
         }},
        {switchType::left_rightMove, "switch/lever",
         kAimed + std::string(R"(, "otherLinkEff_2": "../u", "m_moveDistance_2": -1, "m_moveSpeed_2": 2)"),
         slider + R"(, { "name": "u", "tag": "u", "movePhyX": {} })",
         [](Yard& yard) {
             // Waiting only for the lock leaves the slide itself to the next line. The target goes
             // from 3 to 4.28, while the second one has no `at`, starts at 0 and follows its own
             // distance of -1.
             yard.use([&] { return yard.locked(); });
             yard.wait(1.f);
             EXPECT_NEAR(sideways(yard, "t"), 4.28f, 1e-3);
             EXPECT_NEAR(sideways(yard, "u"), -1.f, 1e-3);
         }},
        {switchType::mapRightMove, "switch/broken_lever", kAimed, slider,
         takes(propKeyType::chaxiao,
               [](Yard& yard) {
                   // The use that spent the prop has already started the first move, so it gets
                   // time to finish. The next use needs no prop and brings the total to 3 + 2 *
                   // 1.28 = 5.56.
                   yard.wait(1.5f);
                   yard.use();
                   EXPECT_NEAR(sideways(yard, "t"), 3.f + 2 * 1.28f, 1e-3);
               })},
        {switchType::ladderMoveUp, "switch/up_button", kAimed, telescope,
         [=](Yard& yard) {
             const float before = reach(yard);
             yard.use();
             EXPECT_GT(reach(yard), before + 1.f);
         }},
        {switchType::ladderMoveDown, "switch/down_button", kAimed, telescope,
         [=](Yard& yard) {
             // The ladder is drawn out first, on each copy, so that there is length to lose when
             // the button is used.
             for (const auto& each : engine::componentsByTag<moveLadder>("t"))
                 each->changeState(2.f, 1.28f, WalkDir::up);
             yard.wait(2.f);
             const float before = reach(yard);
             yard.use();
             EXPECT_LT(reach(yard), before - 1.f);
         }},
        {switchType::enableAction, "switch/lever", kAimed, target(R"("autoMoveRect": { "m_offset_topPoint": 2 })"),
         [](Yard& yard) {
             yard.use();
             EXPECT_FALSE(yard.all("t", [](Node& node) { return node.get<autoMoveRect>()->showAction; }));
         }},
        {switchType::scaleSmall_top, "switch/lever", kAimed, block, risesTo({1.58f, 0.f})},
        {switchType::scaleSmall_bottom, "switch/lever", kAimed, block,
         [=](Yard& yard) {
             // The foot of the block stays at height 0 throughout, so height alone can't show that
             // the switch worked; the halved scale does.
             risesTo({0.f, 0.f})(yard);
             EXPECT_FLOAT_EQ(squash(yard), 0.5f);
         }},
    };
}

std::vector<Kind> scenery() {
    // Builds a check for switches whose own sprite is the only thing to look at. The inner lambda
    // copies `sprite`, since the outer call is over by the time the check runs.
    const auto iconAfterUse = [](int sprite) {
        return [sprite](Yard& yard) {
            yard.use();
            EXPECT_EQ(yard.icon("s"), sprite);
        };
    };
    return {
        {switchType::none, "switch/lever", "", "", iconAfterUse(0)},
        {switchType::doubleRoom, "switch/lever", "", "", iconAfterUse(1)},
        {switchType::door, "switch/lever", kAimed, target(R"("use": "switch/gate")"),
         [](Yard& yard) {
             // The gate starts open, so the first use closes it and the second opens it again.
             yard.use();
             EXPECT_TRUE(yard.shows("t", "leaf", "closeidle"));
             yard.use();
             EXPECT_TRUE(yard.shows("t", "leaf", "openidle"));
         }},
        {switchType::changeMapMoveDir,
         "switch/signpost",
         R"(, "otherLinkEff": "/0/map2")",
         "",
         [=](Yard& yard) {
             iconAfterUse(13)(yard);
             // The switch points at "/0/map2", which is the second entry of
             // `mode_linkMapS_world2`. Only the flag at the same index flips, so {true, true}
             // becomes {true, false}.
             EXPECT_EQ(mapData::m_instance->linkMapModeSameDir_world2, std::vector({true, false}));
         },
         {.map = R"("mode_linkMapS_world2": ["/0/map3", "/0/map2"], "linkMapModeSameDir_world2": [true, true])"}},
        {switchType::eye, "switch/lever", kAimed, target(R"("use": "switch/eye")"),
         [](Yard& yard) {
             yard.use();
             EXPECT_TRUE(yard.shows("t", "", "guanbi"));
         }},
        {switchType::rotaRoad, "switch/lever", R"(, "otherLinkEff": "../t/Rroad")",
         target(R"("use": "switch/turning_road")"),
         [](Yard& yard) {
             // Each use turns the road a quarter back, so the angles are read in this order. The
             // link goes to the child `Rroad`, and that child is what turns.
             for (const float angle : {270.f, 180.f}) {
                 yard.use();
                 EXPECT_NEAR(yard.all("t", [](Node& node) { return node.at("Rroad").angle(); }), angle, 1e-2);
             }
         }},
        {switchType::changeMap_rotate, "switch/lever", kAimed,
         target(R"("changeMap": { "hildList": ["back"] }, "children": [{ "name": "back", "active": false }])"),
         [](Yard& yard) {
             yard.use();
             EXPECT_TRUE(yard.all("t", [](Node& node) { return node.at("back").active(); }));
         }},
        {switchType::chuanglian, "switch/lever", R"(, "otherLinkEff": "../c/cloth")",
         R"({ "name": "c", "use": "switch/curtain", "at": [3, 0] })",
         [](Yard& yard) {
             // The closed curtain at 3 has to stop her on the way to 6. She then returns to the
             // switch at 0, and after the use the same walk must get through, so the second walk
             // is compared with the first.
             yard.walkTo(6.f);
             EXPECT_LT(yard.heroine().node().x(), 2.f);
             yard.walkTo(0.f);
             yard.use();
             EXPECT_FLOAT_EQ(yard.all("curtain", [](Node& node) { return node.localScale().x; }), 0.1f);
             yard.walkTo(6.f);
             EXPECT_GT(yard.heroine().node().x(), 5.9f);
         }},
    };
}

std::vector<Kind> locks() {
    return {
        {switchType::needKeyOpenDoor, "switch/key_house", "", "",
         takes(propKeyType::doorkey,
               [](Yard& yard) {
                   EXPECT_TRUE(yard.shows("s", "data/action", "close"));
                   yard.play("until won within 2");
               })},
        {switchType::needKeyOpenDoor_withDuck, "switch/duck_door", "", "",
         takes(propKeyType::doorkey,
               [](Yard& yard) {
                   // The key alone doesn't win: the door shows its first ball and gives no tip
                   // until a duck is listed in `m_hitWaterDuck`. Only then can she use it again,
                   // and that use wins the game.
                   EXPECT_FALSE(yard.offersTip());
                   EXPECT_TRUE(yard.seen("s").at("data/ball1").active());
                   yard.level().m_hitWaterDuck = {yard.spawn(R"({ "at": [0.5, -2] })")};
                   yard.use([&] { return yard.level().m_gamestate == GameState::game_win; });
               })},
        {switchType::openChangeWorldDoor, "switch/lever", kAimed,
         target(R"("use": "switch/exit_door", "commonJiaoHuSwitch": { "m_loadingShow": false })"),
         [](Yard& yard) {
             // The door's own switch must be off beforehand, or its being on afterwards would
             // prove nothing. The lever is gone after its single use.
             EXPECT_FALSE(yard.enabled<commonJiaoHuSwitch>("t"));
             yard.use();
             EXPECT_TRUE(yard.enabled<commonJiaoHuSwitch>("t"));
             EXPECT_FALSE(engine::findByTag("s"));
         }},
        {switchType::guizi, "switch/cupboard", "", "",
         [](Yard& yard) {
             yard.use();
             EXPECT_TRUE(yard.shows("s", "doors", "closeidle"));
             // With the cupboard's logic switched off, the second use can only reach what is
             // inside, and that puts the key in her hands.
             EXPECT_FALSE(yard.enabled<switchlogic>("s"));
             yard.use();
             yard.play("expect carries yaoshi");
         }},
        {switchType::reward, "prop/reward", "", "",
         [](Yard& yard) {
             // The reward vanishes when it is taken, so the wait is for the tag to be gone and not
             // for a state of the switch.
             yard.use([] { return !engine::findByTag("s"); });
             yard.play("expect reward 0");
         }},
        {switchType::longzi, "switch/turkey_cage", "",
         R"({ "use": "character/turkey", "at": [6, 0], "turkey": { "m_isLock": true, "m_lockLayer": ".." } })",
         takes(propKeyType::yaoshi,
               [](Yard& yard) {
                   EXPECT_TRUE(yard.shows("s", "data/icon", "close"));
                   // The turkey is released a little after the cage opens, so its lock is polled
                   // for up to a second.
                   EXPECT_TRUE(yard.until([&] { return !yard.seen("enemy_turkey").get<turkey>()->m_isLock; }, 1.f));
                   EXPECT_FALSE(yard.offersTip());
               })},
        {switchType::longziTuzi, "switch/rabbit_cage", "",
         R"({ "use": "character/rabbit", "tag": "cinemaNpc_tuzi", "rabbit": { "enabled": false } })",
         takes(propKeyType::yaoshi,
               [](Yard& yard) {
                   EXPECT_TRUE(yard.shows("s", "Graphics/action", "close"));
                   // The rabbit is placed with its component off, so finding it on shows that
                   // opening the cage woke it.
                   EXPECT_TRUE(yard.enabled<rabbit>("cinemaNpc_tuzi"));
                   yard.play("expect cutscene 12");
               })},
        {switchType::longziYazi, "switch/duckling_cage", "",
         R"({ "use": "character/duckling", "tag": "cinemaNpc_xiaoya1", "duck": { "enabled": false } })",
         takes(
             propKeyType::yaoshi,
             [](Yard& yard) {
                 EXPECT_TRUE(yard.enabled<duck>("cinemaNpc_xiaoya1"));
                 // This is the row that keeps its prop, hence the `true` passed to `takes`.
                 // `m_enableState` has to stay set although the component was switched off.
                 EXPECT_TRUE(yard.all("s", [](Node& node) { return node.get<switchlogic>()->m_enableState; }));
             },
             true)},
        {switchType::dropBox, "switch/web_stake", "", R"({ "use": "switch/jar", "at": [3, 3] })",
         takes(propKeyType::jiandao,
               [](Yard& yard) {
                   yard.wait(1.f);
                   // The jar hangs at height 3 and must have landed at 0 a second after the thread
                   // is cut, on the layer of map 1.
                   EXPECT_NEAR(yard.height("dropbox"), 0.f, 1e-3);
                   EXPECT_EQ(yard.seen("dropbox").layer(), data::LayerId_map1);
                   EXPECT_EQ(yard.timesPlayed("sceneSoundEff/jiandao"), 2);
               })},
        // On a level whose manholes hide their ladders at load, the one that the lid uncovers is not hidden again.
        {switchType::openJinGai,
         "",
         "",
         R"({ "use": "switch/manhole", "tag": "t", "vars": { "tag": "s" } })",
         takes(propKeyType::qiaogan,
               [](Yard& yard) {
                   // This row leaves `use` empty because the manhole template brings its own
                   // switch, tagged "s" through `vars`, where `takes` looks for it. The ladder
                   // counts as usable only if its node, its `ladder` and its collider are all on.
                   yard.wait(1.f);
                   EXPECT_TRUE(yard.all("t", [](Node& node) {
                       const Node& steps = node.at("ladderhide");
                       return steps.active() && steps.get<ladder>()->enabled() && steps.get<BoxCollider>()->enabled();
                   }));
                   EXPECT_NEAR(yard.all("t", [](Node& node) { return node.at("gaiziback").angle(); }), 180.f, 1e-2);
               }),
         {.level = 19, .subScene = 1}},
        {switchType::zhu_key, "switch/key_box", "", "",
         [](Yard& yard) {
             // The use ends at the lock, while the box is still opening, and the key must not be
             // on yet. After 0.6 seconds a second use picks it up.
             yard.use([&] { return yard.locked(); });
             EXPECT_FALSE(yard.enabled<prop>("s", "yaoshi"));
             yard.wait(0.6f);
             yard.use();
             yard.play("expect carries yaoshi");
         }},
        {switchType::flower, "switch/flower_pot", "", "",
         takes(propKeyType::hua,
               [](Yard& yard) { EXPECT_TRUE(yard.all("s", [](Node& node) { return node.at("point").active(); })); })},
    };
}

std::vector<Kind> modes() {
    const std::string book = R"({ "use": "mechanism/small_book", "at": [3, 2] })";
    // `side` is where she has to stand. The opposite side must give no tip, so the two lectern
    // kinds can't be mistaken for each other.
    const auto turnsTo = [](float side, int page) {
        return [=](Yard& yard) {
            const Ref<flipMiniBook> pages = yard.seen("bjlock").get<flipMiniBook>();
            // The book is flipped once beforehand so that there is a page on either side to turn
            // to: the left kind then expects page 2 and the right kind page 0.
            pages->toFlip(true);
            yard.play("until free");
            yard.walkTo(-side);
            EXPECT_FALSE(yard.offersTip());
            yard.walkTo(side);
            yard.use();
            EXPECT_EQ(pages->m_pageId, page);
        };
    };
    return {
        {switchType::flipBookL, "switch/lectern", "", book, turnsTo(0.5f, 2)},
        {switchType::flipBookR, "switch/lectern", "", book, turnsTo(-0.5f, 0)},
        {switchType::playMusic, "switch/music_box", "", "",
         [](Yard& yard) {
             yard.use();
             // The yard holds no thrower for the music to drive, so the message about it is
             // expected and is claimed here.
             EXPECT_TRUE(yard.claimLog("no thrower"));
             EXPECT_EQ(yard.icon("s"), 15);
         }},
        {switchType::playArrorMode,
         "switch/music_box",
         "",
         R"({ "tag": "lock", "at": [0, 3] })",
         [](Yard& yard) { yard.use([&] { return yard.locked(); }); },
         {.root = R"("arrorListData": { "m_arrows": [{ "m_curWorldArrowList": [] }] })"}},
        {switchType::toPlayGame, "switch/puzzle_board",
         R"(, "m_targetWorldValue": 1, "m_needPropEnable": true, "m_needPropKeyType": "apple")", "",
         takes(propKeyType::apple,
               [](Yard& yard) {
                   EXPECT_TRUE(yard.level().m_toPlaySmallGame);
                   // Once the apple is handed over, the switch must stop asking for it.
                   EXPECT_FALSE(yard.all("s", [](Node& node) { return node.get<switchlogic>()->m_needPropEnable; }));
                   // The small game is left here, ahead of the shared check that input is free.
                   yard.level().exitSmallGame();
               })},
        {switchType::heroMirr,
         "switch/mirror",
         R"(, "otherLinkEff": "../road")",
         "",
         [](Yard& yard) {
             yard.use();
             EXPECT_TRUE(yard.level().m_showMirrPlayer);
             EXPECT_NEAR(yard.level().mirrPlayerPos().y, Yard::kFloor, 0.05);
         },
         {.level = 28}},
        {switchType::kongdong, "switch/balance", "",
         R"({ "tag": "npc1" }, { "tag": "npc2" }, { "at": [0, 3.2, -0.5], "BoxCollider": { "size": [9, 1] } },
            { "tag": "note", "at": [0.64, 3.2], "BoxCollider": { "size": [4.4, 1] } })",
         [](Yard& yard) {
             yard.use();
             // Both figures start at 0, so the balance has to move them by the same 2.56 in
             // opposite directions.
             EXPECT_NEAR(yard.height("npc1"), -2.56f, 1e-3);
             EXPECT_NEAR(yard.height("npc2"), 2.56f, 1e-3);
         }},
        {switchType::changeMapLayerId,
         "switch/lever",
         "",
         "",
         [](Yard& yard) {
             // The strip is held by reference from the start, because the use changes which strip
             // carries the number 2. The same node must later be found as strip 3, at depth 2 with
             // its road on the layer of map 3, while the switch has moved to the layer of map 2.
             const NodeRef sunk = findStrip(2);
             yard.use([&] { return sunk->y() < -10.f; });
             yard.wait(2.f);
             EXPECT_EQ(sunk, findStrip(3));
             EXPECT_EQ(sunk->position(), Vec3(0.f, Yard::kFloor, 2.f));
             EXPECT_EQ(sunk->at("0/road").layer(), data::LayerId_map3);
             EXPECT_EQ(yard.seen("s").layer(), data::LayerId_map2);
         },
         {.map = R"("m_musicCount": 3)"}},
    };
}

// The order of the parts doesn't matter, since the test looks a row up by its type.
std::vector<Kind> kinds() {
    std::vector<Kind> all;
    for (const auto& part : {movers(), scenery(), locks(), modes()}) all.insert(all.end(), part.begin(), part.end());
    return all;
}

/// The row of a kind, and whether the strip is wrapped first.
using SwitchKind = testing::TestWithParam<std::tuple<int, bool>>;

TEST_P(SwitchKind, DoesItsWorkOnBothCopiesAndGivesInputBack) {
    const auto type = static_cast<switchType>(std::get<0>(GetParam()));
    const std::vector<Kind> table = kinds();
    const auto kind = std::find_if(table.begin(), table.end(), [&](const Kind& row) { return row.type == type; });
    // A type in the tested range without a row fails here, so a new switch type up to `flipBookR`
    // needs a row in one of the tables.
    ASSERT_NE(kind, table.end());

    YardPlan plan = kind->plan;
    plan.wrapped = std::get<1>(GetParam());
    // The comma behind the switch is written only if `beside` has something to add. With an empty
    // `use`, the scene is the plan's own objects followed by `beside`.
    if (!kind->use.empty())
        plan.objects = fmt::format(R"({{ "use": "{}", "tag": "s", "switchlogic": {{ "m_type": "{}" {} }} }}{})",
                                   kind->use, engine::enumName(type), kind->fields, kind->beside.empty() ? "" : ",");
    plan.objects += kind->beside;
    Yard yard(plan);
    kind->check(yard);
    // This holds for each kind, including those whose check returned while input was still locked.
    EXPECT_TRUE(yard.until([&] { return !yard.locked(); }, 3.f));
}

// The end of `Range` is exclusive, hence the + 1. A type added behind `flipBookR` stays untested
// until this bound is moved.
INSTANTIATE_TEST_SUITE_P(, SwitchKind,
                         testing::Combine(testing::Range(0, static_cast<int>(switchType::flipBookR) + 1),
                                          testing::Bool()),
                         [](const auto& test) {
                             const auto type = static_cast<switchType>(std::get<0>(test.param));
                             // The suffix keeps the two runs of a type apart, as test names within
                             // a suite have to be unique.
                             return std::string(engine::enumName(type)) + (std::get<1>(test.param) ? "_wrapped" : "");
                         });

}  // namespace
}  // namespace tamsel
