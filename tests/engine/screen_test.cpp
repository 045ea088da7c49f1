#include <fmt/core.h>

#include "engine/label.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Vec2 kCentre = kScreenPixels * 0.5f;

// trace is null until addRecorder() sets it, so a recorder must not meet a gesture before that.
// onTap has an empty default and may be left alone.
struct Recorder final : Component, GestureReceiver {
    std::vector<std::string>* trace = nullptr;
    std::function<void()> onTap = [] {};
    void OnTap(const Tap& /*tap*/) override { trace->emplace_back("tap"), onTap(); }
    void OnDrag(const Drag& drag) override { trace->push_back(fmt::format("drag {}", drag.motion.x)); }
    void OnSwipe(const Swipe& swipe) override { trace->push_back(fmt::format("swipe {}", enumName(swipe.direction))); }
    void OnFingerUp(const FingerUp& /*up*/) override { trace->emplace_back("up"); }
    void pressed(Node& button) { trace->push_back(button.name()); }
};

class Screen : public EngineTest {
protected:
    Recorder& addRecorder() {
        auto& made = makeNode("recorder").add<Recorder>();
        made.trace = &trace;
        return made;
    }
    // Touches at each offset from the centre without a tick in between, then lifts and ticks, so
    // the caller finds the whole stroke in the trace.
    void stroke(std::initializer_list<Vec2> offsets) {
        for (const Vec2 offset : offsets) world.gestures().touch(kCentre + offset);
        world.gestures().lift();
        tick(4);
    }
    EvenType type;
};

TEST_F(Screen, AStrokeIsATapOrADragAndOnlyATapPressesAButton) {
    Recorder& recorder = addRecorder();
    const Ref<Button> button = spawn(R"({"name": "ok", "Button": {"size": [9, 9]}})").get<Button>();
    // Connecting the same handler twice must not double it: the trace below holds a single "ok".
    for (int twice = 0; twice < 2; ++twice) button->onPress.connect(&recorder, &Recorder::pressed);
    stroke({{0.f, 0.f}, {3.f, 0.f}});
    EXPECT_THAT(takeTrace(), ElementsAre("tap", "up", "ok"));
    stroke({{0.f, 0.f}, {-40.f, 0.f}, {-90.f, 0.f}});
    // The two drags add up to the full way of 90 pixels to the left, 1 + 89. The small movement of
    // 3 pixels above still counted as a tap.
    EXPECT_THAT(takeTrace(), ElementsAre("drag -1", "drag -89", "swipe left", "up"));
    world.gestures().touch(kCentre);
    world.gestures().abandon();
    tick();
    EXPECT_THAT(trace, ElementsAre("up"));
}

TEST_F(Screen, AReceiverMadeByATapDoesNotGetThatTap) {
    // Adds a receiver while the tap is being handed out. One "tap" and one "up" in the trace mean
    // that the new recorder got nothing of the stroke that made it.
    addRecorder().onTap = [this] { addRecorder(); };
    stroke({{0.f, 0.f}});
    EXPECT_THAT(trace, ElementsAre("tap", "up"));
}

TEST_F(Screen, OnlyTheNearestHitAreaIsHitThroughItsOwnCamera) {
    Node& scene = spawn(R"({"children": [{"name": "camera", "at": [50, 0], "Camera": {}},
        {"name": "button", "layer": 5, "Button": {}},
        {"name": "blocker", "at": [50, 0, -1], "Blocker": {}},
        {"name": "close-up", "active": false, "Camera": {"role": "cutscene", "zoom": 2}}]})");
    EXPECT_EQ(hitInterface(kCentre), scene.find("blocker"));
    // Until now the view was centred on x 50, where the blocker stands in front. The cutscene
    // camera looks at x 0 and takes over, so the blocker leaves the middle.
    scene.at("close-up").setActive(true);
    EXPECT_EQ(hitInterface(kCentre), scene.find("button"));
    EXPECT_FALSE(hitInterface(kCentre + Vec2(60.f, 0.f)));
}

TEST_F(Screen, DrawingIsBackToFrontCulledAndWaitsForTheStart) {
    spawn(
        R"({"children": [{"at": [1, 1, -1], "Sprite": {"size": [2, 1]}}, {"at": [0, 0, 3], "Sprite": {"size": [1, 1]}},
                           {"at": [11, 0], "Sprite": {"size": [1, 1]}}, {"Sprite": {"size": [1, 1], "visible": false}}]})");
    // The nodes have not started yet, so there is nothing to draw before the first tick.
    EXPECT_THAT(world.draw(type).items, IsEmpty());
    tick();
    const DrawList list = world.draw(type);
    // The sprite at x 11 begins at 10.5, outside the view, and another is invisible. Of the two
    // left, the one at z 3 is drawn first and the one at z -1 over it.
    ASSERT_EQ(list.items.size(), 2U);
    EXPECT_EQ(std::get<Quad>(list.items[1]).corners[0], Vec2(960.f, 390.f));
}

TEST_F(Screen, LinesBreakWhereEachLanguageAllows) {
    // Six characters fit on a line. The comma may not begin a line, so it takes the ideograph
    // before it along, and an opening bracket may not end one. A word longer than the line stays
    // whole, and an empty line is kept.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"one two three", {"one", "two", "three"}},
        {"a\n\nb", {"a", "", "b"}},
        {"unbreakable a", {"unbreakable", "a"}},
        {"Да, вот он", {"Да,", "вот он"}},
        {"un café ?", {"un", "café ?"}},
        {"一二三四五六，七", {"一二三四五", "六，七"}},
        {"一二三四五「六」", {"一二三四五", "「六」"}},
        {"一二三Tamsel四", {"一二三", "Tamsel", "四"}}};
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> lines;
        for (const TextLine& line : breakLines(decodeUtf8(text), {20.f}, 60.f, type))
            lines.push_back(encodeUtf8(line.text));
        EXPECT_EQ(lines, expected);
    }
    // 0xff never occurs in UTF-8 and 0xe4 opens a sequence that the text cuts off; each becomes
    // one replacement character.
    EXPECT_EQ(decodeUtf8("a\xff\xe4"), U"a\ufffd\ufffd");
}

TEST_F(Screen, ALabelShrinksIntoItsBoxAndIsTypedByCodePoints) {
    Node& node = spawn(
        R"({"Label": {"text": "привет", "size": 40, "box": [1, 1]}, "TypewriterEffect": {"charsPerSecond": 60}})");
    EXPECT_TRUE(node.get<Label>()->layout(type).fits);
    EXPECT_LT(node.get<Label>()->layout(type).font.size, 34.f);
    // At 60 characters a second one letter appears per tick. Each of these letters takes two
    // bytes, so counting bytes would show too few.
    tick(3);
    EXPECT_EQ(std::get<TextRun>(world.draw(type).items.at(0)).text, "при");
    EXPECT_FALSE(node.get<TypewriterEffect>()->isFinish());
    tick(3);
    EXPECT_TRUE(node.get<TypewriterEffect>()->isFinish());
}

TEST_F(Screen, ARigIsPosedThroughItsParents) {
    define("media.index", R"([["art/hand", 0, 0, 10, 10]])");
    // The hand is listed before its parent, so the order of the list must not matter. The clip
    // raises the arm by 90 degrees and, without looping, holds its last pose, which carries the
    // hand from beside the joint to straight above it.
    define("base.rig.json",
           R"({"bones": [{"name": "hand", "parent": "arm", "at": [100, 0], "picture": "hand"}, {"name": "arm"}],
                                "clips": {"raise": {"keys": {"arm.angle": [0, 90]}}}})");
    define("own.rig.json", R"({"use": "base", "art": "art", "clips": {"quick": {"like": "raise", "length": 0.1}}})");
    spawn(R"({"Skeleton": {"rig": "own", "clip": "quick", "loop": false}})");
    tick(30);
    EXPECT_EQ(std::get<Quad>(world.draw(type).items.at(0)).corners[0], Vec2(960.f, 440.f));
}

TEST_F(Screen, AGridFillsRowsAndWaterRipplesOutwardsThenSettles) {
    Node& grid = spawn(R"({"Grid": {"cell": [2, 1], "columns": 2}, "children": [{}, {"active": false}, {}]})");
    const Ref<WaterSurface> water = spawn(R"({"WaterSurface": {}})").get<WaterSurface>();
    water->ripple({0.f, 0.f}, 0.1f, 10.f);
    const Node& third = makeNode("third", grid);
    tick(20);
    // The inactive child takes no cell, which makes this the third: column 0 of the second row,
    // one cell height down.
    EXPECT_EQ(third.position(), Vec3(0.f, -1.f, 0.f));
    EXPECT_GT(std::abs(water->heightAt(0.8f)), 1e-3f);
    // The ripple has reached 0.8 by now but not 8, so it travels outwards and does not lift the
    // whole surface at once.
    EXPECT_LT(std::abs(water->heightAt(8.f)), 1e-5f);
    tick(600);
    EXPECT_LT(std::abs(water->heightAt(0.f)), 1e-3f);
}

}  // namespace
}  // namespace engine
