/*
 * Builds a small scene from JSON in a Yard, lets time pass and compares clip names, angles, scales
 * and visibility with fixed expectations. The nodes come from the plan or from spawn, and the
 * ticks of the yard drive them. The tests steer the scene through public flags or the heroine's
 * position and then read the nodes back. No scene is shared between tests, but several checks
 * within one test depend on the time already spent.
 */
#include "mechanisms/effects.h"

#include <set>

#include "engine/animation.h"
#include "heroine/player.h"
#include "level/controller.h"
#include "mechanisms/bystanders.h"
#include "shell/utils.h"
#include "yard.h"

namespace tamsel {
namespace {

const std::string& clipOf(const Node& node) { return node.get<Skeleton>()->clipName(); }

TEST(Songbird, TriesAllItsClipsInStepWithItsTwinAndCanBeFrozen) {
    Yard yard({.objects = R"({ "use": "scenery/songbird", "tag": "bird" })", .wrapped = true});
    std::set<std::string> clips;
    EXPECT_TRUE(yard.until(
        [&] {
            const std::string clip = clipOf(yard.seen("bird"));
            // The clip just read from one bird is the value expected of the tag, so a twin that
            // drifts out of step fails here.
            EXPECT_TRUE(yard.shows("bird", "", clip));
            clips.insert(clip);
            return clips.size() == 3;
        },
        60.f));

    Utils::m_instance->m_sceneActorSTimePause = true;
    yard.tick(2);
    // Read after two more ticks, so a change that lands in them is not held against the pause. It
    // is a copy, to be compared with later clips.
    const std::string frozen = clipOf(yard.seen("bird"));
    EXPECT_FALSE(yard.until([&] { return clipOf(yard.seen("bird")) != frozen; }, 20.f));
}

TEST_P(OnAStrip, AFrogOpensAgainOnlyWhenSheIsWellAway) {
    Yard yard(with(R"({ "use": "scenery/frog", "tag": "frog", "at": [3, 0] })"));
    // The distance 0.7 gives two results: open at first, still closed after the visit at 0.45.
    // Only 0.95 opens the frog again.
    const std::pair<float, const char*> visits[] = {
        {0.7f, "openidle"}, {0.45f, "closeidle"}, {0.7f, "closeidle"}, {0.95f, "openidle"}};
    for (const auto& visit : visits) {
        yard.heroine().node().setX(3.f - visit.first);
        yard.tick(2);
        EXPECT_EQ(clipOf(yard.seen("frog")), visit.second) << visit.first;
    }
}

TEST(Queen, CalmsDownAfterHerRage) {
    Yard yard({.world = R"({ "use": "cast/nvwang_watching" })"});
    const Node& queen = yard.seen("cinemaNpc_nvwang");
    queen.get<nvwang>()->m_actionName = "fennu";
    yard.tick();
    EXPECT_EQ(clipOf(queen), "fennu");
    EXPECT_TRUE(yard.until([&] { return clipOf(queen).starts_with("idle"); }));
}

TEST(Cogs, TurnAlwaysOrUnderTheLockOrWithHerWalk) {
    Yard yard({});
    const Node& steady = yard.spawn(R"({ "use": "scenery/cog" })");
    const Node& scripted = yard.spawn(R"({ "AutoRotateAction": { "direction": [0, 0, 20] } })");
    const Node& walking = yard.spawn(R"({ "AutoRotateFollowHero": { "direction": [0, 0, 20] } })");
    yard.wait(1.f);
    EXPECT_NEAR(steady.angle(), 20.f, 0.5f);
    EXPECT_EQ(scripted.angle() + walking.angle(), 0.f);
    yard.walkTo(2.f);
    // 340 is 20 degrees turned the other way.
    EXPECT_NEAR(walking.angle(), 340.f, 2.f);
    yard.level().m_sysAction = true;
    yard.wait(1.f);
    EXPECT_NEAR(scripted.angle(), 20.f, 0.5f);
}

TEST(PassingEffects, BlinkOutExpireAndPulse) {
    Yard yard({});
    const Node& blinker = yard.spawn(R"({ "hideAction": {}, "children": [{ "name": "Graphics" }] })");
    // A NodeRef, because the spark is destroyed during the test and a plain reference would
    // dangle.
    const NodeRef spark = yard.spawn(R"({ "AutoDestroyParticle": { "maxLifeTime": 1 } })");
    const Node& thought = yard.spawn(R"({ "use": "scenery/thought" })");
    std::string seen;
    for (int tick = 0; tick < 20; ++tick) {
        yard.tick();
        seen += blinker.at("Graphics").active() ? '#' : '.';
    }
    // One character per tick: 5 hidden, 4 shown, 6 hidden, 4 shown, 1 hidden.
    EXPECT_EQ(seen, ".....####......####.");
    EXPECT_FALSE(blinker.active());
    EXPECT_TRUE(spark);

    // Samples lie in the middle of six-second phases, away from the moment of change.
    for (const float size : {0.5f, 0.f, 0.5f, 0.f}) {
        yard.wait(3.f);
        EXPECT_EQ(thought.localScale().x, size);
        yard.wait(3.f);
    }
    EXPECT_FALSE(spark);
}

}  // namespace
}  // namespace tamsel
