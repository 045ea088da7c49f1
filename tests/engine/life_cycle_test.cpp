/*
 * Runs the world tick by tick and compares the order of callbacks with the expected one. note()
 * makes a callback that appends its text to the shared trace, and takeTrace() also empties it, so
 * that a later check sees only new entries. Components, waits and gestures are set up first, and
 * tick() then lets them act.
 */
#include "engine/collider.h"
#include "engine/sound.h"
#include "engine/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using LifeCycle = EngineTest;

// The order is a constant of the type, so each phase needs its own instantiation. onStep has to be
// set before the first tick, because calling an empty std::function throws.
template <StepOrder Order>
struct Ordered final : Component {
    static constexpr StepOrder kStepOrder = Order;
    std::function<void()> onStep;
    void step() override { onStep(); }
};

struct Listener final : Component, GestureReceiver {
    std::function<void()> onAnswer, onTap;
    bool receive(std::string_view /*method*/, const std::string& /*text*/) override { return onAnswer(), true; }
    void OnTap(const Tap& /*tap*/) override { onTap(); }
};

TEST_F(LifeCycle, ATickRunsItsPhasesInOrder) {
    Node& node = makeNode("node");
    // The callbacks are attached in nearly the reverse of the expected order, so the trace can
    // only come from the phases of the tick and not from the order of attaching.
    auto& scripted = node.add<Scripted>();
    scripted.onLateStep = note("late step");
    scripted.after(0.f, note("wait"));
    scripted.tween().moveX(1.f, 0.f).then(&scripted, note("tween"));
    node.add<Ordered<StepOrder::last>>().onStep = note("last");
    node.add<Ordered<StepOrder::tiles>>().onStep = note("tiles");
    scripted.onStep = note("normal");
    node.add<Ordered<StepOrder::first>>().onStep = note("first");
    scripted.onStart = note("start");
    auto& receiver = node.add<Listener>();
    receiver.onTap = note("tap");
    receiver.onAnswer = note("answer");
    // The touch and the answer come before the tick, yet "start" precedes "tap": both are held
    // back until the tick reaches their phase.
    world.gestures().touch({5.f, 5.f});
    world.gestures().lift();
    postAnswer("node", "any", "");
    tick();
    EXPECT_THAT(
        trace, ElementsAre("answer", "start", "tap", "first", "normal", "tiles", "last", "tween", "wait", "late step"));
}

TEST_F(LifeCycle, ParentsStartFirstAndEveryStartPrecedesEveryStep) {
    Node& parent = makeNode("parent");
    auto& child = makeNode("child", parent).add<Scripted>();
    child.onStep = note("step");
    // The child's component is added before the parent's, yet the parent starts first, so the tree
    // decides. The node made inside this start gets its own start in the same tick, before the
    // first step.
    child.onStart = [&] {
        trace.emplace_back("child");
        makeNode("made").add<Scripted>().onStart = note("made by a start");
    };
    parent.add<Scripted>().onStart = note("parent");
    tick();
    EXPECT_THAT(trace, ElementsAre("parent", "child", "made by a start", "step"));
}

TEST_F(LifeCycle, ADisabledComponentLosesOnlyItsStartAndStep) {
    Node& node = makeNode("node");
    node.add<BoxCollider>();
    auto& scripted = node.add<Scripted>();
    scripted.onStart = note("start");
    scripted.onStep = note("step");
    scripted.setEnabled(false);
    scripted.after(0.f, note("wait"));
    tick(2);
    EXPECT_THAT(takeTrace(), ElementsAre("wait"));
    EXPECT_TRUE(probe({0.f, 0.f}));
    // The start was only put off: it runs once on the first tick after enabling, followed by one
    // step for each of the two ticks.
    scripted.setEnabled(true);
    tick(2);
    EXPECT_THAT(trace, ElementsAre("start", "step", "step"));
}

TEST_F(LifeCycle, ADestroyedNodeIsNotFoundButWorksUntilTheTickEnds) {
    Node& parent = makeNode("parent");
    const NodeRef node = makeNode("node", parent);
    node->setTag("tag");
    auto& scripted = node->add<Scripted>();
    scripted.after(0.f, note("wait"));
    scripted.tween().moveX(1.f, 0.f).then(&scripted, note("tween"));
    node->destroy();
    EXPECT_FALSE(parent.find("node") || findByName("node") || findByTag("tag"));
    EXPECT_EQ(node->name(), "node");
    tick();
    // A new node may take the place of the freed one. The old reference must still read as empty
    // and throw instead of leading to the newcomer.
    makeNode("takes the slot");
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_FALSE(node);
    EXPECT_THROW(node->name(), Error);
}

TEST_F(LifeCycle, AnExceptionEndsOneStepAndIsLoggedOnce) {
    // Using an empty reference throws. The fault recurs in no further log line over three ticks,
    // and the other node still steps in each of them.
    makeNode("bad", makeNode("top")).add<Scripted>().onStep = [] { NodeRef()->destroy(); };
    makeNode("good").add<Scripted>().onStep = note("step");
    tick(3);
    EXPECT_EQ(trace.size(), 3U);
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("top/bad")));
}

TEST_F(LifeCycle, StepsMayReshapeTheTreeWhileItIsWalked) {
    const NodeRef victim = makeNode("victim");
    makeNode("busy").add<Scripted>().onStep = [&] {
        // In the first tick the 100 new nodes go under victim and die with it. In the second the
        // reference is empty, so the next 100 end up at the root, which with busy makes 101
        // children.
        for (int count = 0; count < 100; ++count) makeNode("new").add<Scripted>().node().setParent(victim);
        if (victim) victim->destroy();
    };
    victim->add<Scripted>().onStep = note("victim");
    tick(2);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_EQ(world.scene().root().childCount(), 101);
}

TEST_F(LifeCycle, ATagGivenAtTheLastMomentDoesNotOutliveItsNode) {
    struct Tagger final : Component {
        // Runs while the parent is itself being destroyed, so the tag arrives after the point
        // where its earlier tags may have been dropped.
        void destroyed() override { node().parent()->setTag("late"); }
    };
    Node& parent = makeNode("parent");
    makeNode("child", parent).add<Tagger>();
    parent.destroy();
    tick();
    EXPECT_THAT(world.scene().tagged("late"), IsEmpty());
}

TEST_F(LifeCycle, TheLastSceneAskedForComesLaterAndSurvivorsKeepWhatTheyWereDoing) {
    define("scenes/a.json", R"({"children": [{"name": "of a"}]})");
    define("scenes/b.json", R"({"children": [{"name": "of b"}]})");
    const NodeRef old = makeNode("old");
    Node& survivor = makeNode("survivor", old);
    // The survivor hangs under a node that goes with the old scene, so it has to outlive its own
    // parent and take its child along.
    survivor.surviveSceneChanges();
    makeNode("child", survivor).add<Scripted>().after(0.5f, note("wait"));
    setTimeScale(0.f);
    loadScene("a");
    loadScene("b");
    tick();
    EXPECT_TRUE(old);
    holdSceneLoad(true);
    tick(10);
    EXPECT_FLOAT_EQ(sceneProgress(), 0.9f);
    holdSceneLoad(false);
    // A wait stands still at time scale 0, so its end shows that the scene change set time going
    // again. At 60 ticks a second 0.5 s takes 30 ticks, which leaves one for the change.
    tick(31);
    EXPECT_EQ(sceneName(), "b");
    EXPECT_FALSE(old || findByName("of a"));
    EXPECT_THAT(trace, ElementsAre("wait"));
}

TEST_F(LifeCycle, AtTimeScaleZeroOnlyStepsAndSoundGoOn) {
    define("media.index", R"([["beep", 0.1]])");
    Node& node = spawn(R"({"Body": {"gravity": true}, "SoundSource": {"clip": "beep"}})");
    auto& scripted = node.add<Scripted>();
    scripted.after(0.f, note("wait"));
    scripted.tween().moveX(1.f, 0.f);
    node.get<SoundSource>()->play();
    setTimeScale(0.f);
    // The sound lasts 0.1 s, which is 6 ticks: it still plays after these five and has ended after
    // the next one, although scaled time stands still.
    tick(5);
    EXPECT_TRUE(node.get<SoundSource>()->isPlaying());
    scripted.onStep = note("step");
    tick();
    EXPECT_FALSE(node.get<SoundSource>()->isPlaying());
    EXPECT_THAT(trace, ElementsAre("step"));
    EXPECT_EQ(node.position(), Vec3(0.f));
}

TEST_F(LifeCycle, RandomWholeNumbersExcludeTheUpperBound) {
    std::set<int> drawn;
    for (int count = 0; count < 200; ++count) drawn.insert(randomInt(3, 5));
    // A set iterates in ascending order, so the draws need no sorting. With 200 draws a missing 3
    // or 4 is practically impossible.
    EXPECT_THAT(drawn, ElementsAre(3, 4));
}

}  // namespace
}  // namespace engine
