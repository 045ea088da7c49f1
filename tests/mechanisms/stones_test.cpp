/*
 * Throws stones into small yards and checks how they fall, roll, turn, wrap round the screen and
 * leave, and what they do to the heroine, a patroller and a house. Most stone tests go through
 * `roll`, which throws one stone and hands it back, while the thrower tests let a machine do it
 * and compare its own count with the stones found. Stones are looked up engine-wide by the tag
 * "rock", so a result covers whatever stones the current yard holds.
 */
#include <fmt/core.h>

#include "assembler/assembler.h"
#include "characters/patroller.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "level/map_data.h"
#include "mechanisms/rock.h"
#include "mechanisms/thrower.h"
#include "puzzles/note_ball.h"
#include "shell/tools.h"
#include "yard.h"

namespace tamsel {
namespace {

/// A floor right round strip 3, two units above the heroine's.
constexpr std::string_view kGallery =
    R"({ "name": "road", "tag": "road", "at": [0, 2, -0.1], "BoxCollider": { "size": [40, 0.5] } })";

// `more` goes in behind the closing brace of the gallery object, so it must bring its own leading
// comma, as `thrower` does.
std::string gallery(std::string_view more = "") { return fmt::format(R"({{ "children": [{}] }} {})", kGallery, more); }

/// Every stone counts once, although it has a twin.
std::size_t stones() { return engine::componentsByTag<rock>("rock").size() / 2; }

// The direction is set in the callback, before the tick that follows the throw. The result is the
// first component tagged "rock", so call this in a yard that holds no other stone.
Ref<rock> roll(Yard& yard, Vec2 from, WalkDir dir) {
    throwStone(from, [dir](rock& stone) { stone.m_dir = dir; });
    yard.tick();
    return engine::componentsByTag<rock>("rock").front();
}

TEST(Stone, DropsToTheFloorAndKillsTheHeroine) {
    Yard yard({});
    const Ref<rock> stone = roll(yard, {4.f, 1.f}, WalkDir::left);
    yard.play("until heroine died within 3");
    EXPECT_NEAR(stone->node().x(), 0.64f, 0.05f);
    // Being at floor height when she dies shows that the stone, thrown from y 1, fell first and
    // then reached her.
    EXPECT_NEAR(stone->node().y(), Yard::kFloor, 1e-3f);
}

TEST(Stone, TurnsAtAWallAndLeavesAtTheEndOfTheFrontStrip) {
    Yard yard({.world = R"({ "use": "mechanism/boulder", "tag": "wall", "layer": 8, "at": [3, -2] })"});
    const Ref<rock> stone = roll(yard, {6.f, Yard::kFloor}, WalkDir::left);
    ASSERT_TRUE(yard.until([&] { return stone->m_dir == WalkDir::right; }));
    EXPECT_NEAR(stone->node().x(), 3.6f, 0.05f);
    // The reference turns false once the stone is destroyed, which is why it is tested itself and
    // its node is not read any more.
    EXPECT_TRUE(yard.until([&] { return !stone; }, 3.f));
    EXPECT_TRUE(engine::findAllByTag("rock").empty());
}

TEST(Stone, OverNothingTurnsOnlyAtAWallNotBehindItsOwnLayer) {
    for (const int wallLayer : {9, 10}) {
        Yard yard({.world = fmt::format(R"({{ "layer": {}, "at": [2, 3], "BoxCollider": {{ "size": [2, 4] }} }},
                      {{ "tag": "road", "layer": 9, "at": [5, 3], "BoxCollider": {{ "size": [1, 0.5] }} }})",
                                        wallLayer)});
        const Ref<rock> stone = roll(yard, {5.f, 3.f}, WalkDir::left);
        // The wall is 2 wide round x 2, so its right face is at 3, and the road ends at 4.5. At
        // 3.005 the stone has nothing under it and is about to touch the wall in the next tick.
        // Layer 9 turns it and layer 10 lets it go on.
        stone->node().setX(3.005f);
        yard.tick();
        EXPECT_EQ(stone->m_dir, wallLayer == 9 ? WalkDir::right : WalkDir::left);
    }
}

TEST(Stone, WrapsRoundTheOtherStripsAndRidesTheirDrag) {
    Yard yard({.objects = gallery()});
    roll(yard, {8.f, 0.f}, WalkDir::right);
    yard.wait(2.f);
    // From 8 it covers 4 units in two seconds and would be at 12, so after wrapping it is one
    // screen width less than that.
    EXPECT_NEAR(yard.seen("rock").x(), 12.f - data::kScreenW, 0.1f);
    yard.dragStrip(3, 5.12f);
    EXPECT_GT(yard.seen("rock").x(), -1.5f);
    EXPECT_NEAR(yard.height("rock"), 2.f, 1e-3f);
}

/// A floor four units long at the gallery's height, centred on `x`.
std::string shelf(float x) {
    return fmt::format(R"({{ "tag": "road", "at": [{}, 2, -0.1], "BoxCollider": {{ "size": [4, 0.5] }} }})", x);
}

TEST(Stone, RollsOverACrackNarrowerThanItselfButDropsIntoAWiderGap) {
    // The first shelf spans 1 to 5 and the second starts at 5 + `gap`, so `gap` is the exact width
    // of the hole.
    for (const auto& [gap, crosses] : {std::pair{0.02f, true}, {0.7f, false}}) {
        SCOPED_TRACE(gap);
        Yard yard({.objects = fmt::format(R"({{ "children": [{}, {}] }})", shelf(3.f), shelf(7.f + gap))});
        roll(yard, {4.f, 2.f}, WalkDir::right);
        // At x 6 the stone is past the hole in both cases, since the wider one ends at 5.7. The
        // half second after it gives a stone that lost its footing time to drop.
        ASSERT_TRUE(yard.until([&] { return yard.seen("rock").x() > 6.f; }, 3.f));
        yard.wait(0.5f);
        EXPECT_EQ(yard.height("rock") == 2.f, crosses);
    }
}

TEST(Stone, RollsOnFromExactlyTheEdgeOfTheScreen) {
    Yard yard({.objects = gallery()});
    roll(yard, {data::kHalfScreenW, 0.f}, WalkDir::right);
    yard.wait(1.f);
    EXPECT_NEAR(yard.seen("rock").x(), 2.f - data::kHalfScreenW, 0.1f);
}

TEST(Stone, KillsHerWhenADragBringsItToHer) {
    Yard yard({.objects = R"({ "use": "mechanism/deck", "at": [3, 0.3] })"});
    // With its speed at zero, only the drag can bring the stone to her.
    roll(yard, {3.f, -1.7f}, WalkDir::left)->moveSpeed = 0.f;
    yard.heroine().node().setY(-1.7f);
    yard.spawn(R"({ "use": "mechanism/deck", "layer": 8, "at": [-0.5, -1.7, 2.5] })");
    yard.tick(2);
    // The finger moves in steps of 0.1 and stops as soon as she has died, so the contact happens
    // in the middle of a drag.
    for (float x = 3.f; x > -1.f && yard.heroine().m_state != PlayState::died; x -= 0.1f) yard.touch({x, -4.5f});
    yard.play("expect heroine died");
}

TEST(Stone, IsRemovedWhenItFallsOutOfTheWorld) {
    Yard yard({});
    roll(yard, {5.f, -5.5f}, WalkDir::right);
    yard.wait(1.f);
    EXPECT_EQ(stones(), 0u);
}

TEST(Stone, StunsAListedPatrollerAndPassesOverOneThatIsGone) {
    Yard yard({.objects = gallery(),
               .map = R"("m_enemyList": ["@gone", "@victim"])",
               .world = R"({ "name": "gone" }, { "name": "victim", "use": "character/patroller", "at": [4, 0] })"});
    // The destroyed entry keeps its place in the list, so the victim is still at index 1 and the
    // stone meets a dead reference before it.
    mapData::m_instance->m_enemyList.at(0)->destroy();
    const Ref<enemy> victim = mapData::m_instance->m_enemyList.at(1)->get<enemy>();
    roll(yard, {-2.f, 0.f}, WalkDir::right);
    EXPECT_TRUE(yard.until([&] { return victim->m_state == EnemyState::yun; }, 4.f));
}

TEST(Stone, TeleportsAndKnocksOutTheHouse) {
    Yard yard({.level = 23, .subScene = 3, .world = R"(
        { "tag": "note", "at": [3, -2], "noteDelivery": { "m_id": 1, "m_inDelivery": true } },
        { "tag": "note", "at": [-4, -2], "noteDelivery": { "m_id": 1, "m_inDelivery": false } },
        { "tag": "house", "use": "character/npc", "at": [-7, -2] })"});
    yard.define("cinema/cinema68.bytes", script::assemble("wait 0.5\n\nend", 68, {}));
    // The stone starts right of the entrance at 3, comes out at -4 and goes on to the house at -7.
    // The house has to be linked in the callback.
    throwStone({4.f, Yard::kFloor}, [&](rock& stone) { stone.m_linkHouse = yard.seen("house"); });
    yard.play("until cutscene 68 within 2\nuntil free");
    EXPECT_TRUE(yard.level().m_playlastCinema);
    EXPECT_EQ(yard.timesPlayed("sceneSoundEff/xuanyun"), 1);
}

// `fields` follows a comma that is already there, so it needs none of its own and must not be
// empty.
std::string thrower(std::string_view fields, std::string_view tag = "thrower") {
    return fmt::format(
        R"(, {{ "use": "mechanism/thrower", "tag": "{}", "at": [0, 2], "rockManager": {{ "m_delayTime": 1.2, {} }} }})",
        tag, fields);
}

int counted(const Yard& yard) {
    return yard.all("thrower", [](const Node& node) { return node.get<rockManager>()->m_count; });
}

TEST(Thrower, KeepsOneStoneMoreThanItsLimitAndThrowsAgainAfterAClearing) {
    for (const bool wrapped : {false, true}) {
        Yard yard({.objects = gallery(thrower(R"("m_maxCount": 1, "m_dir": "right")")), .wrapped = wrapped});
        // Ten seconds would be enough for eight throws at 1.2 seconds each, so a count of 2 shows
        // that the limit of 1 holds at one stone more.
        yard.wait(10.f);
        EXPECT_EQ(stones(), 2u);
        EXPECT_EQ(counted(yard), 2);
        EXPECT_EQ(yard.seen("rock").get<rock>()->m_dir, WalkDir::right);

        yard.level().clearCurWorldRocks();
        EXPECT_EQ(counted(yard), 0);
        // The wait is just over one delay of 1.2 seconds, so the clearing has to let the next
        // throw begin at once.
        EXPECT_TRUE(yard.until([] { return stones() == 1; }, 1.3f));
    }
}

TEST(Thrower, CountsDownAsItsStonesLeave) {
    Yard yard({.objects = R"({ "use": "mechanism/thrower", "at": [-4, 0], "rockManager": { "m_maxCount": 0 } })"});
    ASSERT_TRUE(yard.until([&] { return counted(yard) == 1; }));
    ASSERT_TRUE(yard.until([&] { return counted(yard) == 0; }));
    EXPECT_TRUE(yard.until([] { return stones() == 1; }));
}

TEST(Thrower, EndsAThrowThatIsCarriedOffTheScreen) {
    Yard yard({.world = R"({ "use": "mechanism/thrower", "at": [-4, -2], "rockManager": { "m_delayTime": 1.5 } })"});
    Node& machine = yard.seen("thrower");
    // The sound marks a throw under way. The machine then leaves the screen for twice its delay,
    // and no stone may appear until it is back.
    ASSERT_TRUE(yard.until([&] { return yard.timesPlayed("sceneSoundEff/zhuangtian") == 1; }));
    machine.setX(-12.f);
    yard.wait(3.f);
    EXPECT_EQ(stones(), 0u);
    machine.setX(-4.f);
    EXPECT_TRUE(yard.until([] { return stones() == 1; }));
}

TEST(Thrower, CountsNeitherNoteBallsNorWithoutATag) {
    {
        // A counted thrower with limit 0 stops at one stone, so a second stone shows that this one
        // isn't counted. The inner block ends this yard before the next is built.
        Yard yard({.objects = gallery(thrower(R"("m_maxCount": 0)", engine::kUntagged))});
        ASSERT_TRUE(yard.until([] { return stones() == 2; }));
        EXPECT_EQ(yard.seen("rock").get<rock>()->m_linkManangeTag, "null");
    }
    Yard yard({.objects = gallery(thrower(R"("m_maxCount": 0, "m_addObjTyp": "noteRock")"))});
    // Twins are included here, so four components are two note balls, again one more than limit 0
    // allows a counted thrower.
    EXPECT_TRUE(yard.until([] { return engine::componentsByTag<noteRock>("rock").size() == 4; }));
}

}  // namespace
}  // namespace tamsel
