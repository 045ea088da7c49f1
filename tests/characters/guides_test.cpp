/*
 * Checks the characters that guide the heroine: the rabbit, which hops along a list of points
 * during cutscenes and later leaves by a door, and the companion. Cutscenes are defined on an
 * empty Yard first and the level is opened afterwards. The tests then advance time and look at
 * position, state, bubble, sounds and the input lock. Both guides must hand control back when
 * done, so several tests end by checking that input is free or the guide is gone.
 */
#include <fmt/core.h>

#include "characters/companion.h"
#include "characters/rabbit.h"
#include "shell/utils.h"
#include "yard.h"

namespace tamsel {
namespace {

std::string route(const std::vector<Vec2>& points) {
    std::string children;
    // The loop must go by reference: the index in the name is the distance of the element from
    // points.data(). Two points give pos0 and pos1, with a comma before the second only.
    for (const Vec2& point : points)
        children += fmt::format(R"({}{{ "name": "pos{}", "at": [{}, {}] }})", children.empty() ? "" : ",",
                                &point - points.data(), point.x, point.y);
    return R"({ "name": "rabbitActionPos", "children": [)" + children + "] }";
}

TEST(Rabbit, GreetsHerLeadsTheWayOverTheEdgeAndLeavesByTheDoor) {
    // The raised points of the route lie one Tile_W higher, over the + tiles: those at the left
    // end at -4.48, where -4.8 is beyond, and those at the right start at 5.76, where 6 is beyond.
    const float step = kLower + data::Tile_W;
    Yard yard;
    yard.defineCutscene(1, "wait 0.5\n\nthe rabbit hops on\n\nthe rabbit hops on");
    yard.open(
        {.cast = {{"pintuRig/rabbit", {-4.f, kLower}}},
         .lower = "++++########+++",
         .extra = route({{-4.2f, kLower},
                         {-4.8f, step},
                         {6.f, step},
                         {5.4f, kLower},
                         {3.f, kLower},
                         {2.4f, kLower},
                         {4.f, kLower},
                         {3.4f, kLower}}) +
                  R"(, { "tag": "door1", "at": [1.5, -2.56], "children": [{ "name": "icon", "active": false }] })"});
    Utils::m_instance->m_cruPlayLevel = 0;
    const auto copies = Yard::all<rabbit>();
    // The two copies are linked both ways, so that either can reach the other.
    copies.at(0)->initLinkData(copies.at(1));
    copies.at(1)->initLinkData(copies.at(0));
    // Set by hand so that the free input checked after the cutscene is the work of the rabbit's
    // route.
    game::m_instance->m_sysAction = true;

    ASSERT_TRUE(yard.until([] { return Yard::runningCutscene() == 1; }));
    EXPECT_NEAR(Yard::the<rabbit>().node().x(), -1.28f, 0.02f);
    ASSERT_TRUE(yard.until([] { return !Yard::the<rabbit>().firstMove; }));
    // This is 1.28 further left than the route's second point, -4.8, and at the same raised
    // height.
    EXPECT_NEAR(Yard::the<rabbit>().node().x(), -6.08f, 0.1f);
    EXPECT_NEAR(Yard::the<rabbit>().node().y(), step, 0.001f);
    EXPECT_TRUE(yard.until([] { return Yard::the<rabbit>().node().at("tip").active(); }));
    ASSERT_TRUE(yard.sitThroughCutscene());
    for (const Ref<rabbit>& copy : copies) EXPECT_FALSE(copy->node().at("tip").active()) << "a drag would show it";
    rabbit& guide = Yard::the<rabbit>();
    // The cutscene hops twice, and the second hop must end at the last point of the route, 3.4.
    EXPECT_NEAR(guide.node().x(), 3.4f, 0.1f);
    EXPECT_EQ(guide.m_state, rabbit::State::state_jhIdle2);
    EXPECT_EQ(yard.timesPlayed("sceneSoundEff/tiaoyue"), 4);
    EXPECT_TRUE(game::m_instance->m_teach_canDragMap);
    EXPECT_FALSE(inputLocked());

    yard.walkHeroineTo(2.5f);
    // The first tap finds her without chaxiao and plays 2; the prop is given before the second
    // tap, which plays 9.
    for (const int cutscene : {2, 9}) {
        yard.tapTip();
        EXPECT_EQ(Yard::runningCutscene(), cutscene);
        ASSERT_TRUE(yard.sitThroughCutscene());
        Yard::give({propKeyType::chaxiao});
    }

    // Locks the input again, so that the wait below lasts until the rabbits have gone.
    game::m_instance->m_sysAction = true;
    for (const Ref<rabbit>& copy : copies) copy->movtToDoor();
    ASSERT_TRUE(yard.until([] { return !inputLocked(); }));
    // The reference taken earlier is still used here, as the lookup by type no longer finds a
    // rabbit. Its x is that of door1.
    EXPECT_NEAR(guide.node().x(), 1.5f, 0.1f);
    EXPECT_TRUE(Yard::all<rabbit>().empty());
    EXPECT_TRUE(engine::findByTag("door1")->at("icon").active());
}

TEST(Rabbit, ReleasesTheLockAfterTheFirstPartOfItsRoute) {
    Yard yard;
    yard.defineCutscene(1, "wait 0.5\n\nthe rabbit hops on");
    yard.open({.cast = {{"pintuRig/rabbit", {-2.f, kLower}, {}, false}},
               .extra = route({{-2.f, kLower}, {-2.5f, kLower}, {-6.f, kLower}})});
    // An empty link: this rabbit has no second copy and must manage its route alone.
    Yard::the<rabbit>().initLinkData({});
    ASSERT_TRUE(yard.sitThroughCutscene());
    EXPECT_FALSE(inputLocked());
    EXPECT_EQ(Yard::the<rabbit>().m_state, rabbit::State::state_jiaohuIdle);
}

TEST(Rabbit, StandingChoosesItsTalkByLevel) {
    struct Case {
        int level, subScene, authored;
        bool doorsOpen, sideRoomsPassed;
        int cutscene;
    };
    // On level 5, sub-scene 3, the authored 72 gives way to 73 with the doors open, 88 with the
    // side rooms passed and 89 with both; in sub-scene 0 it stands. Without an authored number,
    // level 1 plays nothing (-1) and level 2 plays 14.
    for (const Case& each :
         {Case{1, 1, 12, false, false, 12}, Case{1, 1, -1, false, false, -1}, Case{2, 0, -1, false, false, 14},
          Case{5, 0, 72, false, true, 72}, Case{5, 3, 72, true, false, 73}, Case{5, 3, 72, false, true, 88},
          Case{5, 3, 72, true, true, 89}}) {
        Yard yard({.cast = {{"character/rabbit", {1.f, kLower}, {}, false}}});
        Utils& progress = *Utils::m_instance;
        progress.m_cruPlayLevel = each.level;
        progress.m_mapId = each.subScene;
        progress.m_openDoors[1] = game::m_instance->m_openAllDoors = each.doorsOpen;
        if (each.sideRoomsPassed) progress.m_finishCurLevel = {-1, 1, 2, -1};
        Yard::the<rabbit>().m_idelCinemaId = each.authored;
        yard.tapTip();
        EXPECT_EQ(Yard::runningCutscene(), each.cutscene);
    }
}

TEST(Companion, PlaysTheOpeningAndLetsItGoOn) {
    Yard yard;
    yard.defineCutscene(0, "await the companion");
    yard.open({.cast = {{"character/companion", {1.f, kLower}, {}, false}}, .level = 0, .subScene = 0});
    // No time is advanced after open, so the whole opening must have run inside it, with each
    // sound played once.
    for (const std::string sound : {"luodi", "zhayan1", "zhayan2", "xiaobai"})
        EXPECT_EQ(yard.timesPlayed("sceneSoundEff/" + sound), 1) << sound;
    EXPECT_TRUE(Yard::heroine().graphicsRoot->at("icon").get<Renderer>()->visible);
    EXPECT_TRUE(Yard::all<xiaobai>().empty());
}

TEST(Companion, GreetsHerOnLevel15AndSheWalksUpToIt) {
    Yard yard;
    yard.defineCutscene(50, "the companion greets her");
    yard.open({.cast = {{"character/companion",
                         {-4.f, kLower},
                         R"("tag": "noteBall", "xiaobai": { "idle0Name": "land" })",
                         false}},
               .level = 15,
               .subScene = 0});
    const Node& art = *Yard::the<xiaobai>().graphicsRoot;
    EXPECT_FALSE(art.active());
    Utils::m_instance->loadCinema(50);
    ASSERT_TRUE(yard.sitThroughCutscene());
    EXPECT_TRUE(art.active() && art.flipped());
    // She stops 1.44 short of the companion at -4.
    EXPECT_NEAR(heroineNode().x(), -2.56f, 0.02f);
}

}  // namespace
}  // namespace tamsel
