/*
 * Builds nodes from small JSON templates and checks the result, then feeds the loader broken ones
 * and checks the error text. define() puts a text under a file name, and loadTemplate() or a "use"
 * finds it by that name without the ending. A component made up for the tests has to be registered
 * before a template that mentions it is loaded.
 */
#include "engine/collider.h"
#include "engine/renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Content = EngineTest;

// Lets JSON fill a list of node references, which shows what each path resolves to.
struct Linked final : Component {
    std::vector<NodeRef> targets;
    void fields(Fields& field) override { field("targets", targets); }
};

TEST_F(Content, ANodeOverridesTheTemplateItUses) {
    registerComponent<Linked>("Linked");
    define("door.json", R"({ // with a comment
        "defaults": {"paint": "#ff0000", "width": 1}, "BoxCollider": {"size": ["$width", 2], "offset": [0, 1]}, "Body": {},
        "children": [{"name": "leaf", "Sprite": {"color": "$paint"}, "children": [{"name": "knob"}, {"name": "bell"}]}]})");
    Node& root = spawn(R"({"layer": 9, "vars": {"paint": "#0000ff"}, "children": [
        {"use": "door", "BoxCollider": {"offset": [5, 0]}, "Body": null, "edit": {"leaf/knob": {"at": [1, 0]}, "leaf/bell": null},
         "children": [{"name": "mat", "Linked": {"targets": [".", "../leaf", "/door", "@knob"]}}]}]})");
    Node& door = root.at("door");
    // Nothing sets width, so the default 1 gives the size (1, 2). The use replaces only the
    // offset, [0, 1] by [5, 0], and leaves the rest of the component as it was.
    EXPECT_EQ(door.get<BoxCollider>()->size(), Vec2(1.f, 2.f));
    EXPECT_EQ(door.get<BoxCollider>()->offset(), Vec2(5.f, 0.f));
    EXPECT_FALSE(door.get<Body>() || door.find("leaf/bell"));
    // The variable set further out beats the template's own default, so the leaf is #0000ff and
    // not red.
    EXPECT_EQ(door.at("leaf").get<Sprite>()->color, (Color{0.f, 0.f, 1.f}));
    EXPECT_EQ(door.at("leaf/knob").x(), 1.f);
    EXPECT_EQ(door.at("leaf/knob").layer(), 9);
    // Paths start at mat, which joins leaf as a child of door. "../leaf" thus leads from an added
    // child to one of the template's own, and "@knob" finds a name at a deeper level.
    EXPECT_THAT(door.at("mat").get<Linked>()->targets,
                ElementsAre(door.find("mat"), door.find("leaf"), NodeRef(door), door.find("leaf/knob")));
}

TEST_F(Content, LoadingIsTyped) {
    define("media.index", R"([["beep", 0.5]])");
    define("thing.json", "{}");
    EXPECT_TRUE(loadSound("beep") && loadTemplate("thing"));
    EXPECT_FALSE(loadTemplate("beep") || loadSound("thing") || loadPicture("beep"));
    // Loading a name of the wrong kind gives an empty result without an error; instantiating that
    // result is what throws.
    EXPECT_THROW(instantiate(loadTemplate("beep")), Error);
}

TEST_F(Content, EveryFaultIsReportedWithItsFileAndPlace) {
    registerComponent<Linked>("Linked");
    define("r.rig.json", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})");
    define("out.rig.json", R"({"use": "../x"})");
    // Each pair is the text of bad.json and a part of the message, so some messages stop
    // mid-sentence. 1e300 fits a double but not a float and is reported by field; 1e999 fits
    // neither and is reported by line. Faults inside a rig carry the rig's file name.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{\n\"name\": }", "bad.json: parse error at line 2"},
        {R"({"use": "bad"})", "bad.json: use: the template \"bad\" uses itself"},
        {R"({"children": [{"use": "bad"}, {"use": "bad"}]})", "bad.json: \"bad\" nests without end"},
        {std::string(100'000, '['), "bad.json: nests more than"},
        {R"({"at": [1e300, 0]})", "bad.json: at[0]: the number is not finite"},
        {"{\n\"at\": [1e999, 0]}", "bad.json: line 2: the number 1e999 is not finite"},
        {R"({"Skeleton": {"rig": "out"}})", "out.rig.json: use: the path \"../x.rig.json\" leaves"},
        {R"({"use": "../secret"})", "bad.json: use: the path \"../secret.json\" leaves the asset folder"},
        {R"({"Sprite": {"picture": "/etc/x"}})", "bad.json: Sprite: picture: the path \"/etc/x\" leaves"},
        {R"({"use": "nothing"})", "bad.json: use: there is no template \"nothing\""},
        {R"({"children": [{"name": "a", "children": [{"name": "b", "Sprit": {}}]}]})",
         "bad.json: a/b: unknown component \"Sprit\""},
        {R"({"Sprite": {"colour": "#ffffff"}})", "bad.json: Sprite: colour: unknown field"},
        {R"({"Sprite": {"color": "red"}})", "bad.json: Sprite: color: expected a colour"},
        {R"({"Sprite": {"picture": "art/x"}})", "bad.json: Sprite: picture: there is no picture \"art/x\""},
        {R"({"Camera": {"role": "spy"}})", "bad.json: Camera: role: unknown name \"spy\""},
        {R"({"Linked": {"targets": ["x"]}})", "bad.json: Linked: targets[0]: there is no node \"x\""},
        {R"({"SoundSource": {"clip": "x"}})", "bad.json: SoundSource: clip: there is no sound \"x\""},
        {R"({"Skeleton": {"clip": "x"}})", "bad.json: Skeleton: clip: the rig has no clip \"x\""},
        {R"({"Skeleton": {"rig": "r"}})", "r.rig.json: bones[1]: the bone hangs from itself"},
        {R"({"tag": "$unset"})", "bad.json: nothing sets the variable \"unset\""},
        {R"({"edit": {"x": {}}})", "bad.json: edit: there is no child \"x\""}};
    for (const auto& [json, message] : cases) {
        // The name stays the same for each case, so a new define has to replace whatever was
        // loaded under it before.
        define("bad.json", json);
        EXPECT_THAT([] { loadTemplate("bad"); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace engine
