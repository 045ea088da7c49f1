/*
 * Measures waits, tweens and animation clips in ticks of a sixtieth of a second. A callback
 * belongs to an owner component, and several tests switch off or destroy that owner to see what
 * still runs. The expected values come from simple fractions: 0.1 s is 6 ticks and 0.25 s is 15.
 */
#include "engine/animation.h"
#include "engine/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Timing : public EngineTest {
protected:
    // Made anew for each test. Both are plain references, so a test that destroys the owner's node
    // must not use owner after the tick that removes it.
    Node& node = makeNode("node");
    Scripted& owner = makeNode("owner").add<Scripted>();
};

TEST_F(Timing, WaitsEndOnTheirTickInTheOrderTheyBegan) {
    owner.onStart = [this] {
        owner.after(0.5f, note("first"));
        // 0.49 s is 29.4 ticks and is rounded up to 30, the same as 0.5 s. Both end on one tick,
        // so the order of beginning decides, not the length.
        owner.after(0.49f, note("second"));
        owner.after(0.f, note("next tick"));
    };
    tick();
    EXPECT_THAT(trace, IsEmpty());
    tick(29);
    EXPECT_THAT(takeTrace(), ElementsAre("next tick"));
    tick();
    EXPECT_THAT(trace, ElementsAre("first", "second"));
}

TEST_F(Timing, DeactivatingEndsWaitsForGoodButNotTweensOrDelayedDestruction) {
    const NodeRef watched = owner.node();
    owner.after(0.1f, note("wait"));
    owner.tween().moveX(1.f, 0.1f).then(&owner, note("tween"));
    watched->destroyAfter(0.3f);
    watched->setActive(false);
    // Switching the node on again does not bring the wait back. The tween and the delayed
    // destruction run through, the latter after 0.3 s or 18 ticks.
    watched->setActive(true);
    watched->setActive(false);
    tick(18);
    EXPECT_THAT(trace, ElementsAre("tween"));
    EXPECT_FALSE(watched);
}

TEST_F(Timing, ADelayedTweenStartsFromTheExactEndOfTheOneBefore) {
    tween(node).scaleX(0.f, 0.25f).then(&owner, [&] { EXPECT_EQ(node.localScale().x, 0.f); });
    // The start value is read when the delay ends, so it is 0 and not the 1 of now. After 20
    // ticks, 5 of the 15 have passed: 3 * 5 / 15 = 1.
    tween(node).scaleX(3.f, 0.25f).delay(0.25f).ease(Ease::linear);
    tween(node).scaleY(1.f, 0.1f).then(&owner, note("start equals end"));
    EXPECT_EQ(node.localScale().x, 1.f);
    tick(20);
    EXPECT_NEAR(node.localScale().x, 1.f, 1e-3f);
    // The tween writes only x, so this y has to survive to the end.
    node.setLocalScale({1.f, 5.f, 1.f});
    tick(10);
    EXPECT_EQ(node.localScale(), Vec3(3.f, 5.f, 1.f));
    EXPECT_THAT(trace, ElementsAre("start equals end"));
}

TEST_F(Timing, TurnsTakeTheShortWayUnlessTheyAreRelative) {
    node.setAngle(350.f);
    // From 350 to 30 the short way is 40 degrees upwards, so halfway is 370, read as 10. The
    // relative turn goes the full 360 and ends at 0.
    tween(node).rotateTo({0.f, 0.f, 30.f}, 1.f).ease(Ease::linear);
    tween(owner.node()).rotateBy({0.f, 0.f, 360.f}, 1.f).ease(Ease::linear);
    tick(30);
    EXPECT_NEAR(node.angle(), 10.f, 0.01f);
    EXPECT_NEAR(owner.node().angle(), 180.f, 0.01f);
    tick(30);
    EXPECT_EQ(owner.node().angle(), 0.f);
}

TEST_F(Timing, AHalfTurnGoesTheWayItWasWritten) {
    // Both ways round are equally long here, so the sign decides: halfway is -90, read as 270, or
    // 90.
    tween(node).rotateTo({0.f, 0.f, -180.f}, 1.f).ease(Ease::linear);
    tween(owner.node()).rotateTo({0.f, 0.f, 180.f}, 1.f).ease(Ease::linear);
    tick(30);
    EXPECT_NEAR(node.angle(), 270.f, 0.01f);
    EXPECT_NEAR(owner.node().angle(), 90.f, 0.01f);
}

TEST_F(Timing, YoyosComeBackAndKillingMayComplete) {
    // The two legs take 6 ticks each, out and back, and the callback comes once, after the second.
    tween(node).moveY(2.f, 0.1f).yoyo(2).then(&owner, note("back"));
    tick(6);
    EXPECT_NEAR(node.y(), 2.f, 1e-3f);
    tick(6);
    EXPECT_EQ(node.y(), 0.f);

    tween(node).moveX(4.f, 9.f).then(&owner, note("dropped"));
    killTweens(node);
    tween(node).moveY(1.f, 9.f).then(&owner, note("completed"));
    killTweens(node, Kill::completing);
    tween(node).moveX(0.f, 0.1f).then(&owner, note("its owner is gone"));
    owner.node().destroy();
    // Ten seconds outlast the tweens of 9 s, so one that had survived the killing would still move
    // the node or call back.
    tick(600);
    EXPECT_EQ(node.position(), Vec3(0.f, 1.f, 0.f));
    EXPECT_THAT(trace, ElementsAre("back", "completed"));
}

class Animation : public Timing {
protected:
    Animation() {
        // The rig must be defined before the spawn that names it. Event times are fractions of the
        // clip: in a clip of 0.1 s, 0.5 falls at 0.05 s and 1 at the very end.
        define("r.rig.json", R"({"bones": [], "clips": {
            "idle": {"length": 0.1, "loop": true, "events": [[0.5, "blink"]]},
            "hit": {"length": 0.1, "events": [[0.1, "a"], [0.11, "b"], [1, "c"]]}}})");
        skeleton = spawn(R"({"Skeleton": {"rig": "r"}})").get<Skeleton>();
        skeleton->onEvent.connect(
            &owner, [this](const std::string& clip, const std::string& event) { trace.push_back(clip + "." + event); });
        skeleton->onEnd.connect(&owner, [this](const std::string& clip) { trace.push_back("end of " + clip); });
    }
    Ref<Skeleton> skeleton;
};

TEST_F(Animation, AQueuedClipFollowsAndEachClipEndsOnce) {
    skeleton->playThenLoop("hit", "idle");
    // "hit" takes 6 ticks and leaves 12 for "idle", which is two rounds: two blinks, and no end,
    // since looping does not count as one.
    tick(18);
    EXPECT_THAT(takeTrace(), ElementsAre("hit.a", "hit.b", "hit.c", "end of hit", "idle.blink", "idle.blink"));
    skeleton->queue("idle", true);
    // Playing a clip directly drops the queued one, so "hit" is still current long after its 6
    // ticks.
    skeleton->play("hit", false);
    tick(20);
    EXPECT_EQ(skeleton->animationName(), "hit");
    skeleton->clear();
    EXPECT_THAT(trace, ElementsAre("end of idle", "hit.a", "hit.b", "hit.c", "end of hit"));
}

TEST_F(Animation, TheNameSetterRemembersOnlyItsOwnLastName) {
    skeleton->setAnimationName("idle");
    skeleton->play("hit", false);
    // The setter was last given the same name, so it does nothing, even though "hit" was started
    // in between.
    skeleton->setAnimationName("idle");
    skeleton->play("dance", true);
    EXPECT_EQ(skeleton->animationName(), "hit");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("no clip \"dance\"")));
}

TEST_F(Animation, AFrameClipRunsOnWhenAskedAgainAndDropsItsEventsWhenReplaced) {
    const Ref<FrameAnimator> animator = spawn(R"({"FrameAnimator": {"rig": "r"}})").get<FrameAnimator>();
    bool interrupt = false;
    animator->onEvent.connect(&owner, [&](const FrameAnimator::Event& event) {
        trace.push_back(event.text);
        if (interrupt) animator->play("idle");
    });
    // Asking again each tick does not restart the clip: "a" and "b" fall in the first tick and "c"
    // in the sixth. The seventh call starts it anew, and the handler of "a" switches to "idle", so
    // the "b" due in the same tick is dropped.
    for (int count = 0; count < 7; ++count) {
        animator->play("hit");
        interrupt = count == 6;
        tick();
    }
    EXPECT_THAT(trace, ElementsAre("a", "b", "c", "a"));
}

}  // namespace
}  // namespace engine
