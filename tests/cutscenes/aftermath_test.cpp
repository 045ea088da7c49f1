/*
 * Concludes cut-scenes by id and checks what they leave behind in the level. The main test goes
 * through a table whose rows hold an id, a scenery to build and a predicate that must be false
 * before the cut-scene and true some time after it. The small factories at the top make these
 * predicates, and the scenery helpers place matching objects. The other tests cover the opening,
 * repeated and missing objects, the buttons and the way out of the level.
 */
#include <fmt/core.h>

#include "characters/line_ups.h"
#include "characters/monkeys.h"
#include "characters/npc.h"
#include "characters/patroller.h"
#include "characters/stealth_patroller.h"
#include "engine/runtime.h"
#include "heroine/prop.h"
#include "mechanisms/interaction.h"
#include "theatre.h"

namespace tamsel {
namespace {

struct AftermathCase {
    int id;
    Scenery scenery;
    std::function<bool()> comesTrue;  ///< False before the cut-scene, and true at some time after it.
};

// The object is looked up when the predicate is called, because the table is built before its
// level exists. The captures are copies, so the predicate can outlive the arguments.
template <class T>
std::function<bool()> enabled(std::string tag, bool wanted = true) {
    return [=] { return tagged(tag).get<T>()->enabled() == wanted; };
}

std::function<bool()> carried(propKeyType kind) {
    return [=] { return controller().carries(kind); };
}

std::function<bool()> gone(std::string tag) {
    return [=] { return !engine::findByTag(tag); };
}

// Both must hold at the same moment; the second isn't asked while the first is false.
std::function<bool()> both(std::function<bool()> first, std::function<bool()> second) {
    return [=] { return first() && second(); };
}

std::function<bool()> lowered(std::string tag) {
    return [=] { return std::abs(tagged(tag).y() - (kFloor - 1.28f)) < 0.001f; };
}

std::function<bool()> hatched(std::string egg, std::string chick) {
    return both([=] { return tagged(egg).localScale().y == 0.f; }, enabled<catmonkey>(chick));
}

bool boardOpen() { return controller().m_toPlaySmallGame; }

std::string hiddenDoor(std::string_view tag) { return placed("switch/story_door", tag, 4.f); }
// It starts with catmonkey off, so hatched can't be true before the cut-scene.
std::string sleeper(std::string_view tag) {
    return placed("character/line_up_npc", tag, 4.f, R"("catmonkey": { "enabled": false })");
}
// The child's tag is built from the panel's own: panel("door6") holds a child tagged in_door6,
// which is the one opened("door6") looks for.
std::string panel(std::string_view tag) {
    return thing(tag, 4.f,
                 fmt::format(R"("Sprite": {{}}, "changeMap": {{ "hildList": ["inside"] }},
                                          "children": [{{ "name": "inside", "tag": "in_{}" }}])",
                             tag));
}
// An active child isn't enough; the system action must be over as well.
std::function<bool()> opened(std::string tag) {
    return [=] { return tagged("in_" + tag).active() && !controller().m_sysAction; };
}

std::vector<AftermathCase> cases() {
    // The patroller has both a tag and a name: the predicate finds it by npc1, the enemy list by
    // spade.
    const Scenery siege{
        {placed("character/patroller", "npc1", 8.f, R"("name": "spade", "enemy": { "m_canFight": false })"),
         placed("character/lone_monkey", "jianci", 6.f)},
        1,
        1,
        R"("m_enemyList": ["@spade"])"};
    // Id 3 has two rows because its states exclude each other: the hint is visible first and gone
    // later. Objects such as those of 116 start with a component switched off, since a row must be
    // false before its cut-scene. Ids 122 and 126 both lead to the board, in sub-scenes 0 and 1 of
    // level 29.
    return {
        {2, {{placed("prop/chaxiao", "prop1", 6.f)}, 0, 1}, [] { return tagged("prop1").at("icon").active(); }},
        {3, {{placed("cast/hand_tap", "jianci", 4.f)}}, [] { return tagged("jianci").get<Skeleton>()->visible; }},
        {3, {{placed("cast/hand_tap", "jianci", 4.f)}}, gone("jianci")},
        {25, {{hiddenDoor("door6")}}, enabled<commonJiaoHuSwitch>("door6")},
        {68, siege, both(gone("npc1"), enabled<singlemonkey>("jianci", false))},
        {69, {{npc("xibing1", 4.f)}}, [] { return clipOf(actor("xibing1")) == "idle2"; }},
        {76, {{placed("puzzle/escape_keeper", "cinemaNpc_shitouguai", 4.f)}, 7}, boardOpen},
        {91, {{placed("cast/hand_left", "door6", 4.f)}}, [] { return tagged("door6").get<Skeleton>()->visible; }},
        {97, {{hiddenDoor("door4")}}, enabled<commonJiaoHuSwitch>("door4")},
        {108, {}, carried(propKeyType::maozi)},
        {109, {}, carried(propKeyType::yachi)},
        {110, {}, carried(propKeyType::yaoshi)},
        {111,
         {{npc("baleiwu", 4.f)}},
         both(carried(propKeyType::yaoshi), [] { return clipOf(actor("baleiwu")) == "guanbiidle"; })},
        {113, {{panel("bjlock"), panel("lock")}}, both(opened("bjlock"), opened("lock"))},
        {116,
         {{placed("character/npc", "cinemaNpc_shitouguai", 4.f, R"("npclogic": { "enabled": false })"),
           placed("prop/yaoshi", "prop4", 6.f, R"("prop": { "enabled": false })")}},
         both(enabled<npclogic>("cinemaNpc_shitouguai"), enabled<prop>("prop4"))},
        {117, {{panel("door6")}}, opened("door6")},
        {122, {{npc("baleiwu", 4.f)}, 29, 0}, boardOpen},
        {126, {{npc("baleiwu", 4.f)}, 29, 1}, boardOpen},
        {123,
         {{npc("baleiwu", 4.f)}, 1, 0},
         both(carried(propKeyType::book3), [] { return Utils::m_instance->m_mapId == 1; })},
        {128, {{npc("baleiwu", 4.f)}}, [] { return Utils::m_instance->m_cruPlayLevel == 2; }},
        {130, {{thing("egg1", 4.f), sleeper("cinemaNpc_xiaoji2")}}, hatched("egg1", "cinemaNpc_xiaoji2")},
        {131, {{thing("note", 0.f), thing("noteBall", 0.f)}}, [] { return heroine().node().worldScale().x == 0.f; }},
        {131, {{thing("note", 0.f), thing("noteBall", 0.f)}}, [] { return engine::sceneName() == "level"; }},
        {132,
         {{thing("egg2", 4.f), sleeper("cinemaNpc_xiaoji1"), thing("sysaction_movephy2", 6.f)}},
         both(hatched("egg2", "cinemaNpc_xiaoji1"), lowered("sysaction_movephy2"))},
        {133, {{thing("sysaction_movephy1", 6.f, R"("movePhy": {})")}}, lowered("sysaction_movephy1")},
        {Theatre::kPlainId,
         {{placed("character/hunter", "enemy", 8.f, R"("qianxingEnemy": { "m_loadingShow": false })")}, 12},
         [] { return tagged("enemy").at("Graphics").active(); }},
    };
}

TEST(Aftermath, EachIdChangesTheLevel) {
    for (const AftermathCase& row : cases()) {
        SCOPED_TRACE(fmt::format("cut-scene {}", row.id));
        // Each row gets its own level, so nothing an earlier row did can fulfil a later one.
        Theatre theatre(row.scenery);
        // A predicate that already holds here would prove nothing afterwards.
        EXPECT_FALSE(row.comesTrue());
        theatre.conclude(row.id);
        // The record must be there as soon as conclude returns, while the effect itself is given
        // time.
        EXPECT_TRUE(Utils::m_instance->m_saveCinmaState.at(static_cast<std::size_t>(row.id)));
        EXPECT_TRUE(theatre.until(row.comesTrue));
    }
}

TEST(Aftermath, TheOpeningHandsTheFirstLevelToThePlayer) {
    // No cut-scene is concluded by hand here: the hint must be visible once level 0 is up, and go
    // after the heroine has walked to x = 1.
    Theatre theatre({{placed("cast/hand_tap", "bjlock", 4.f)}, 0, 0});
    EXPECT_EQ(controller().m_gamestate, GameState::game_play);
    EXPECT_TRUE(tagged("bjlock").get<Skeleton>()->visible);
    theatre.play("tap 1 -2.2 \n until at 1 -2.56");
    EXPECT_TRUE(theatre.until(gone("bjlock"), 4.f));
}

TEST(Aftermath, PiecesAreLoweredOnlyOnce) {
    Theatre theatre({{thing("sysaction_movephy1", 6.f), thing("sysaction_movephy2", 6.f)}});
    // In the table, 132 lowers movephy2 and 133 lowers movephy1. Both ids run twice here, and
    // another drop of 1.28 would be far outside the 0.001 that lowered allows.
    for (const int id : {132, 133, 132, 133}) {
        theatre.conclude(id);
        theatre.wait(1.f);
    }
    EXPECT_TRUE(lowered("sysaction_movephy1")() && lowered("sysaction_movephy2")());
}

TEST(Aftermath, AMissingObjectIsPassedOver) {
    Theatre theatre;
    // Neither id finds its character in this scenery. The message must be logged and control must
    // come back, and the second id runs in the level the first has been through.
    for (const int id : {76, 122}) {
        theatre.conclude(id);
        EXPECT_TRUE(theatre.claimLog("m_human id error!..."));
        theatre.play("until free");
    }
}

// One number speaks for all the sprites: a least alpha of 1 means that none is dimmed. It also
// stays 1 when there are no sprites, so the test makes sure of some first.
float dimmestButton() {
    float alpha = 1.f;
    for (const Ref<Sprite>& sprite : controller().layer_ui->getAllInChildren<Sprite>())
        alpha = std::min(alpha, sprite->color.a);
    return alpha;
}

// The counterpart of dimmestButton: a greatest alpha of 0 means that no sprite shows.
float brightestButton() {
    float alpha = 0.f;
    for (const Ref<Sprite>& sprite : controller().layer_ui->getAllInChildren<Sprite>())
        alpha = std::max(alpha, sprite->color.a);
    return alpha;
}

TEST(Aftermath, TheButtonsComeBackUnlessTheBookCloses) {
    {
        Theatre theatre;
        ASSERT_FALSE(controller().layer_ui->getAllInChildren<Sprite>().empty());
        theatre.conclude(Theatre::kPlainId);
        theatre.wait(1.f);
        EXPECT_EQ(dimmestButton(), 1.f);
    }
    Theatre theatre({{thing("note", 0.f), thing("noteBall", 0.f)}});
    theatre.conclude(131);
    theatre.wait(1.f);
    EXPECT_EQ(brightestButton(), 0.f);
}

TEST(Aftermath, TheLastOneLeavesTheLevelEvenWithoutACover) {
    Theatre theatre;
    theatre.conclude(131);
    // The scenery has no note or noteBall this time, yet the game's instance must still go away.
    EXPECT_TRUE(theatre.until([] { return !game::m_instance; }));
}

}  // namespace
}  // namespace tamsel
