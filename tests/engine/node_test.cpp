/*
 * Checks how nodes keep their place in the tree and in the world, and how probes find colliders at
 * a point. Most values are worked out by hand, while one test compares the probes with a plain
 * count over random boxes. Many checks follow a change without a tick in between, so transforms,
 * lookups and probes have to be up to date at once.
 */
#include "engine/collider.h"
#include "engine/signal.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Nodes = EngineTest;
using Probes = EngineTest;

// Keeps the order in which probeAll() returns the hits, since the tests compare that too.
std::vector<std::string> namesAt(Vec2 point) {
    std::vector<std::string> names;
    for (const Node* hit : probeAll(point)) names.push_back(hit->name());
    return names;
}

TEST_F(Nodes, ReparentingKeepsTheWorldTransformAndToTheSameParentChangesNothing) {
    Node& parent =
        spawn(R"({"at": [3, 1, 2], "scale": [2, 2], "rotation": [0, 180, 30], "children": [{"name": "first"}]})");
    Node& node = spawn(R"({"at": [0.1, 0.7, -1], "rotation": 45})");
    // Taken before the parent changes. The parent is scaled by 2 and turned by 180 degrees about
    // y, which mirrors it, and a corner shows a lost mirroring that position and angle alone could
    // miss.
    const Vec2 corner = node.transform()({1.f, 1.f});
    node.setParent(parent);
    EXPECT_EQ(node.position(), Vec3(0.1f, 0.7f, -1.f));
    EXPECT_NEAR(node.angle(), 45.f, 1e-3f);
    EXPECT_NEAR(node.transform()({1.f, 1.f}).x, corner.x, 1e-4f);
    EXPECT_NEAR(node.transform()({1.f, 1.f}).y, corner.y, 1e-4f);
    EXPECT_EQ(parent.children().back().get(), &node);

    Node& first = parent.at("first");
    first.setParent(parent);
    EXPECT_EQ(parent.children().front().get(), &first);
    // node is by now a child of parent, so this would close a loop in the tree.
    EXPECT_THROW(parent.setParent(node), Error);
}

TEST_F(Nodes, AnglesReadBackWithinOneTurn) {
    Node& node = makeNode("node");
    // 725 is two turns and 5 degrees. Adding 360 to -1e-7 rounds to exactly 360 in a float, so
    // plain wrapping would give 360 where 0 is expected.
    for (const auto& [given, read] : {std::pair{360.f, 0.f}, {-90.f, 270.f}, {725.f, 5.f}, {-1e-7f, 0.f}}) {
        node.setAngle(given);
        EXPECT_EQ(node.angle(), read) << given;
    }
}

TEST_F(Nodes, AParentOfZeroScaleNeverGivesNaN) {
    Node& flat = spawn(R"({"scale": [0, -1]})");
    Node& node = spawn(R"({"at": [2, 3]})");
    node.setParent(flat);
    // With an x scale of 0 no local x can reach 5, and dividing would give infinity or NaN. The
    // local x therefore stays 2, while y becomes 4 / -1 = -4. Once the scale is (1, -1) the node
    // reads (2, 4).
    node.setXY({5.f, 4.f});
    flat.setLocalScale({1.f, -1.f, 1.f});
    EXPECT_EQ(node.position(), Vec3(2.f, 4.f, 0.f));
    EXPECT_THROW(node.setX(std::numeric_limits<float>::quiet_NaN()), Error);
}

TEST_F(Nodes, PathsFindInactiveChildrenAndTagsDoNot) {
    Node& root = spawn(R"({"children": [{"name": "a", "active": false, "children": [{"name": "b", "tag": "t"}]},
                                        {"name": "late"}, {"name": "c", "tag": "t"}]})");
    // Tagged after c, yet listed before it: the result follows the order of the tree and not the
    // order of tagging.
    root.at("late").setTag("t");
    EXPECT_TRUE(root.find("a/b"));
    EXPECT_FALSE(findByName("b"));
    EXPECT_THAT(findAllByTag("t"), ElementsAre(root.find("late"), root.find("c")));
}

struct Holder final : Component {
    std::vector<NodeRef> nodes;
    Ref<Holder> self;
    int value = 0;
    Signal<> signal;
};

TEST_F(Nodes, ACloneTakesCurrentValuesAndRemapsOnlyReferencesIntoItself) {
    Node& outside = makeNode("outside");
    Node& original = makeNode("original");
    auto& holder = original.add<Holder>();
    // One reference points into the cloned tree and one out of it. The first has to lead to the
    // copy's own child, the second still to the same node.
    holder.nodes = {makeNode("inside", original), outside};
    holder.self = holder;
    holder.value = 7;
    holder.signal.connect(&holder, note("handler"));
    holder.after(0.f, note("wait"));

    Node& copy = original.clone();
    const Ref<Holder> copied = copy.get<Holder>();
    EXPECT_THAT(copied->nodes, ElementsAre(copy.find("inside"), NodeRef(outside)));
    EXPECT_EQ(copied->self, copied);
    EXPECT_EQ(copied->value, 7);
    // Handlers and waits stay with the original, so this emit leaves no "handler" and the tick
    // adds a single "wait".
    copied->signal.emit();
    tick();
    EXPECT_THAT(trace, ElementsAre("wait"));
}

TEST_F(Probes, HitsComeNearestFirstThenInCreationOrderAndSeeEveryChangeAtOnce) {
    Node& root = spawn(R"({"children": [{"name": "far", "at": [0, 0, 2], "BoxCollider": {}},
        {"name": "old", "BoxCollider": {}}, {"name": "new", "CircleCollider": {}}, {"name": "flat", "BoxCollider": {"size": [0, 1]}}]})");
    // A smaller z is nearer, so far at z 2 comes last, and old and new share z 0 and follow
    // creation order. The box without width is never hit.
    EXPECT_THAT(namesAt({0.f, 0.f}), ElementsAre("old", "new", "far"));
    root.setX(100.f);
    EXPECT_THAT(namesAt({0.f, 0.f}), IsEmpty());
    root.at("far").setZ(-1.f);
    root.at("old").setActive(false);
    EXPECT_THAT(namesAt({100.f, 0.f}), ElementsAre("far", "new"));
    root.at("far").get<BoxCollider>()->setEnabled(false);
    root.at("new").destroy();
    EXPECT_THAT(namesAt({100.f, 0.f}), IsEmpty());
}

TEST_F(Probes, ShapesFollowTheWholeTransformAndIncludeTheirEdges) {
    struct Case {
        const char* node;
        Vec2 inside, outside;
    };
    // Half of 1.28 is 0.64, so 0.64005 still counts as on the edge and 0.641 does not. A turn of
    // 70 degrees about y narrows a half width of 1 to cos 70 = 0.342. The scale [-2, 1] makes the
    // circle an ellipse: (1.6, 0.8) gives 0.8² + 0.8² = 1.28, more than 1, and lies outside.
    for (const Case& each : std::initializer_list<Case>{
             {R"({"BoxCollider": {"size": [1.28, 0.5]}})", {0.64005f, 0.25f}, {0.641f, 0.f}},
             {R"({"rotation": [0, 180, 0], "BoxCollider": {"offset": [2, 0]}})", {-2.f, 0.f}, {2.f, 0.f}},
             {R"({"rotation": [0, 70, 0], "BoxCollider": {"size": [2, 1]}})", {0.33f, 0.f}, {0.35f, 0.f}},
             {R"({"rotation": 45, "BoxCollider": {"size": [4, 0.2]}})", {1.f, 1.f}, {1.f, -1.f}},
             {R"({"scale": [-2, 1], "CircleCollider": {"radius": 1}})", {2.f, 0.f}, {1.6f, 0.8f}},
             {R"({"PolygonCollider": {"points": [[0, 0], [2, 0], [0, 2]]}})", {1.f, 1.f}, {1.1f, 1.1f}},
             {R"({"BoxCollider": {"size": [500, 1]}})", {-249.f, 0.f}, {0.f, 40.96f}}}) {
        Node& node = spawn(each.node);
        EXPECT_TRUE(probe(each.inside)) << each.node;
        EXPECT_FALSE(probe(each.outside)) << each.node;
        // Otherwise this shape would still answer the probes of the next case.
        node.destroy();
        tick();
    }
}

TEST_F(Probes, TheIndexAgreesWithAPlainScanWhileBoxesMoveAndDie) {
    std::vector<NodeRef> boxes(200);
    const auto anywhere = [] { return Vec2{randomReal(-30.f, 30.f), randomReal(-3.f, 3.f)}; };
    for (int round = 0; round < 2000; ++round) {
        NodeRef& box = boxes[static_cast<std::size_t>(randomInt(0, 200))];
        // An empty reference is one not yet used or one whose box has died, so the places fill up
        // again during the run.
        if (!box) (box = makeNode("box"))->add<BoxCollider>().setSize({randomReal(0.1f, 9.f), 2.f});
        box->setXY(anywhere());
        if (round % 7 == 0) box->destroy();
        tick();
        const Vec2 point = anywhere();
        const auto covers = [&](const NodeRef& each) {
            // Adds 1e-4 on each side to match the tolerance of the probes at an edge; without it a
            // point there could be counted differently.
            return each && Rect::around(each->position(), each->get<BoxCollider>()->size() + 2e-4f).contains(point);
        };
        ASSERT_EQ(static_cast<std::ptrdiff_t>(probeAll(point).size()),
                  std::count_if(boxes.begin(), boxes.end(), covers));
    }
}

TEST_F(Probes, ABodyKeepsItsSpeedWhenGravityGoesOff) {
    const Ref<Body> body = spawn(R"({"Body": {"gravity": true}})").get<Body>();
    tick(60);
    body->gravity = false;
    const float y = body->node().y();
    body->holdThisTick();
    // After 60 ticks of gravity the speed is -9.81 units a second. One of these two ticks is held,
    // so the body moves for just one: 9.81 / 60 = 0.1635.
    tick(2);
    EXPECT_NEAR(body->node().y() - y, -9.81f / 60.f, 1e-3f);
}

}  // namespace
}  // namespace engine
