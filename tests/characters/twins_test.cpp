/*
 * Sets a character and its copy one screen width apart, drags, walks or dashes them over the
 * screen's edge, and checks that together they look like one steady character. A test opens a
 * Yard, lets it settle and builds a Pair last, since the Pair records the copies and the seen
 * position at that moment. From then on yard ticks alternate with the Pair's checks. Crossings add
 * up inside the Pair, so a new count needs a new Pair.
 */
#include "level/twins.h"

#include "characters/character.h"
#include "characters/chick.h"
#include "characters/duck.h"
#include "characters/granny.h"
#include "characters/mouse.h"
#include "characters/rabbit.h"
#include "yard.h"

namespace tamsel {
namespace {

/// The two copies of one character, watched from tick to tick.
class Pair {
public:
    // The level must already be open with one copy on screen, because seenX throws when it finds
    // none.
    explicit Pair(float floor = kUpper) : m_copies(Yard::all<Character>()), m_floor(floor), m_lastX(seenX()) {}

    /// Exactly one copy is on screen, no farther than `maxStep` from where one was last seen.
    void expectSteady(float maxStep) {
        ASSERT_EQ(m_copies.size(), 2u);
        const Node &one = m_copies[0]->node(), &other = m_copies[1]->node();
        // The two answers must differ, so both copies on screen and neither on screen fail alike.
        ASSERT_NE(onScreen(one), onScreen(other)) << one.x() << " and " << other.x();
        ASSERT_NEAR(gapX(one, other), data::kScreenW, 0.001f);
        ASSERT_NEAR(one.y(), m_floor, 0.001f);
        ASSERT_NEAR(other.y(), m_floor, 0.001f);
        const float step = seenX() - m_lastX;
        // When the seen copy changes, x jumps by almost a screen width W. Walking 0.1 over the
        // right edge reads as 0.1 - W, which counts as a crossing, while std::remainder turns it
        // back into 0.1 for the comparison with maxStep.
        if (std::abs(step) > data::kHalfScreenW) ++crossings;
        ASSERT_LE(std::abs(std::remainder(step, data::kScreenW)), maxStep);
        m_lastX = seenX();
    }

    /// Watches for that many ticks, in which the character must pass the edge once.
    void expectOneCrossing(Yard& yard, int ticks, float maxStep) {
        for (int tick = 0; tick < ticks; ++tick) {
            yard.tick();
            ASSERT_NO_FATAL_FAILURE(expectSteady(maxStep));
        }
        EXPECT_EQ(crossings, 1);
    }

    int crossings = 0;

private:
    static float seenX() { return Yard::the<Character>().node().x(); }

    std::vector<Ref<Character>> m_copies;
    float m_floor, m_lastX;
};

/// The level pairs only some classes; the others are paired as their makers do it.
template <class T>
void pairUp() {
    const auto copies = Yard::all<T>();
    // A class that isn't in the level gives no copies, and then there is nothing to pair.
    if (copies.size() != 2) return;
    pairTwins<T>(copies[0]->node(), copies[1]->node());
}

void openWith(Yard& yard, const std::string& path, float x, const std::string& floor) {
    yard.open({.cast = {{path, {x, kUpper}}}, .upper = floor});
    pairUp<mouse>();
    pairUp<duck>();
    pairUp<rabbit>();
    for (const Ref<rabbit>& guide : Yard::all<rabbit>()) guide->playAnimation("idle1");  // Or it would come to her.
    yard.tick(2);
}

TEST(Twins, RideADragOverTheEdgeAndBack) {
    for (const std::string path : {"character/patroller", "character/guard", "character/mouse", "character/rabbit",
                                   "character/granny", "character/cat", "duck", "character/turkey", "character/chick",
                                   "escapeEnemy", "character/follower", "character/hunter", "character/gunner"}) {
        SCOPED_TRACE(path);
        Yard yard;
        openWith(yard, path, 7.68f, "###############");
        Pair pair;
        // The finger goes from 0 to 3.85, then from 0 to -3.85. That carries the character from
        // 7.68 over the right edge and back, one crossing each way.
        for (const float fingerStep : {0.11f, -0.11f}) {
            for (int move = 0; move < 36; ++move) {
                yard.touch({fingerStep * static_cast<float>(move), 0.f});
                ASSERT_NO_FATAL_FAILURE(pair.expectSteady(0.4f));
            }
            yard.lift();
            for (int settling = 0; settling < 40; ++settling) {
                ASSERT_NO_FATAL_FAILURE(pair.expectSteady(0.4f));
                yard.tick();
            }
        }
        EXPECT_EQ(pair.crossings, 2);
    }
}

TEST(Twins, WalkOverTheEdge) {
    for (const std::string path : {"character/patroller", "character/mouse", "character/cat", "character/hunter",
                                   "character/gunner", "character/turkey", "character/chick", "character/follower"}) {
        SCOPED_TRACE(path);
        Yard yard;
        // The row has floor only in its first and last tile. Over the edge these two are
        // neighbours, so a character starting at -9.3 can walk across it.
        openWith(yard, path, -9.3f, "#.............#");
        for (const Ref<xiaoji>& chick : Yard::all<xiaoji>()) chick->setState(EnemyState::walk);
        yard.tap({1.f, kLower + 0.5f});  // The follower moves only against her walk.
        Pair pair;
        // The loop stops at the first crossing; 12000 ticks is just the limit for a walker that
        // takes long.
        for (int tick = 0; tick < 12000 && pair.crossings == 0; ++tick) {
            yard.tick();
            ASSERT_NO_FATAL_FAILURE(pair.expectSteady(0.06f));
        }
        EXPECT_EQ(pair.crossings, 1);
    }
}

/// Puts the character on her floor, at that x.
Pair bringDown(float x) {
    // This moves just the copy on screen. The other is out of step until a tick has run, so the
    // returned Pair must not be checked before that.
    Yard::the<Character>().node().setXY({x, kLower});
    return Pair(kLower);
}

TEST(Twins, DashPastHerAndOverTheEdge) {
    for (const std::string path : {"character/guard", "escapeEnemy"}) {
        SCOPED_TRACE(path);
        Yard yard({.cast = {{path, {-7.f, kUpper}}}, .heroineX = -7.5f});
        if (path == "character/guard") Yard::heroine().setBodyState(PlayerBodyState::big);
        yard.wait(1.5f);
        // The character lands 0.5 to the right of the heroine and leaves by the left edge, so the
        // seen copy comes in at the right, near 9.5.
        bringDown(-7.f).expectOneCrossing(yard, 180, 0.2f);
        EXPECT_NEAR(Yard::the<Character>().node().x(), 9.5f, 0.1f) << "beyond the edge she is no threat";
    }
}

TEST(Twins, ATurkeysDashDoesNotOvershootAMarkBeyondTheEdge) {
    Yard yard({.cast = {{"character/turkey", {0.f, kUpper}}}, .heroineX = -8.772f, .lower = "#.............#"});
    // The mark is 0.85 left of the heroine, at -8.772 - 0.85 = -9.622, past the left edge. The
    // copy on screen must therefore end at that mark plus one screen width.
    bringDown(-8.4f).expectOneCrossing(yard, 75, 0.1f);
    EXPECT_NEAR(Yard::the<Character>().node().x(), heroineNode().x() - 0.85f + data::kScreenW, 0.011f);
}

TEST(Twins, ADuckSwimsOverTheEdgeToKeepItsDistance) {
    // On land it only ever walks towards her, so it takes a pool across the edge.
    const auto pool = [](const std::string& x) {
        return R"({ "tag": "water", "at": [)" + x + R"(, -2.05, -1], "BoxCollider": { "size": [0.6, 0.5] } })";
    };
    // A pool lies at either edge, so there is water under whichever copy is on screen.
    Yard yard({.cast = {{"duck", {0.f, kUpper}}}, .heroineX = 8.8f, .extra = pool("9.6") + "," + pool("-9.6")});
    pairUp<duck>();
    Yard::the<duck>().node().setXY({9.5f, -2.f});
    // The expected height is -2.016: the pool's top at -2.05 + 0.25 = -1.8, less two offsets.
    Pair(-1.8f - 0.15f - 0.066f).expectOneCrossing(yard, 60, 0.06f);
}

TEST(Twins, TheGrannyWalksOverTheEdgeToTheNextRoomAndBack) {
    Yard yard;
    openWith(yard, "character/granny", -8.f, "###############");
    for (const Ref<laonainai>& copy : Yard::all<laonainai>()) copy->toOtherRoom();
    Pair pair;
    for (int tick = 0; tick < 720; ++tick) {
        yard.tick();
        ASSERT_NO_FATAL_FAILURE(pair.expectSteady(0.06f));
    }
    EXPECT_EQ(pair.crossings, 2);
    EXPECT_NEAR(Yard::the<laonainai>().node().x(), -8.f, 0.02f);
}

}  // namespace
}  // namespace tamsel
