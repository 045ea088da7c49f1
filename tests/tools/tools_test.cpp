/*
 * Tests the tools around the game: the playthrough runner, the content checker and the command
 * line parser. Most cases feed in something faulty and compare a fragment of the message, so that
 * wording may change around the part that matters. The replay and content tests work on a Stage,
 * whose destructor fails the test for any logged complaint not claimed by then.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "app/arguments.h"
#include "check/content_check.h"
#include "platform/fonts.h"
#include "replay/script.h"
#include "replay/simulation.h"
#include "support/stage.h"

namespace tamsel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Replay, ABadLineIsNamedWithItsReason) {
    // Each pair is a script line and a part of the reason it must give. The lines cover several
    // stages of failure: words that do not parse, such as "tap 1"; values out of bounds, such as x
    // = 30 on a screen that ends at 9.6; and well-formed lines that the state of the game refuses,
    // such as "expect won".
    const std::vector<std::pair<std::string, std::string>> cases{{"jump", "unknown command \"jump\""},
                                                                 {"tap 1", "expected a number"},
                                                                 {"tap nan 0", "finite number"},
                                                                 {"tap 30 0", "off the screen"},
                                                                 {"tap \"btn", "quote is not closed"},
                                                                 {"tap \"btn\"", "no such node"},
                                                                 {"wait -1", "cannot be negative"},
                                                                 {"wait 1 2", "unexpected \"2\""},
                                                                 {"swipe 0 0 sideways", "expected left"},
                                                                 {"expect carries spoon", "\"spoon\" is not a prop"},
                                                                 {"expect rich", "unknown condition"},
                                                                 {"expect won", "does not hold"},
                                                                 {"until free within 1", "ran out"},
                                                                 {"read", "no cut-scene"},
                                                                 {"start level 40", "no such level"},
                                                                 {"include nothing.steps", "cannot read"},
                                                                 {"expect reward -1", "no such reward"},
                                                                 {"expect not not won", "unknown condition \"not\""},
                                                                 {"tap \"\"", "no such node"},
                                                                 {"random 40", "neither play nor leave"}};
    for (const auto& each : cases) {
        // Every row gets a fresh game, because the line before the faulty one has already run. The
        // stage dies at the end of the pass, which keeps to one stage at a time.
        Stage stage;
        // The comment and the blank line count too, so the faulty line is the third. The tick in
        // the message shows how far the run had come.
        EXPECT_THAT([&] { stage.play("wait 0.5  # fine\n\n" + each.first); },
                    ThrowsMessage<engine::Error>(AllOf(HasSubstr("script:3: tick "), HasSubstr(each.second))));
    }
}

TEST(Replay, DeepIncludesRunAndOnlyALoopIsCalledOne) {
    Stage stage;
    // The included files are real ones in the stage's data folder, beside the path that is given
    // below as the main script.
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(stage.dataDir() + "/" + name) << text;
    };
    // Files s0 to s8 each include the next one and s9 ends the chain, so ten files are nested
    // without any of them repeating. A mere limit on depth that was set too low would fail here.
    for (int step = 0; step < 9; ++step)
        write(fmt::format("s{}.steps", step), fmt::format("include s{}.steps\n", step + 1));
    write("s9.steps", "wait 0.5\n");
    write("a.steps", "include b.steps\n");
    // The spelling "./a.steps" differs from "a.steps" in the text but names the same file, so
    // comparing the names as written would not notice the loop.
    write("b.steps", "wait 0.1\ninclude ./a.steps\n");
    // This file is not created: the script's text is passed directly, and the path tells where its
    // includes are to be found.
    const std::string main = stage.dataDir() + "/main.play";
    EXPECT_NO_THROW(runScript(stage.simulation(), "include s0.steps", main, Complaints::areKept));
    EXPECT_THAT([&] { runScript(stage.simulation(), "include a.steps", main, Complaints::areKept); },
                ThrowsMessage<engine::Error>(HasSubstr("the file includes itself")));
}

TEST(Replay, ALoggedErrorFailsTheRun) {
    Stage stage;
    // The missing scene is logged and not thrown, so this line needs no guard; it is the run below
    // that turns the complaint into an error.
    engine::loadScene("nowhere");
    EXPECT_THAT([&] { runScript(stage.simulation(), "wait 1", "script", Complaints::failTheRun); },
                ThrowsMessage<engine::Error>(HasSubstr("logged: there is no scene")));
    // The complaint is still on record after the throw. Unless it is claimed, the stage's
    // destructor would fail the test.
    EXPECT_TRUE(stage.claimLog("nowhere"));
}

TEST(ContentCheck, ReportsEveryFaultyFile) {
    Stage stage;
    stage.define("x/a.json", R"({"Sprit": {}})");
    stage.define("x/b.sheet.json", R"({"1": "art/nothing"})");
    stage.define("x/c.rig.json", R"({"clips": {"idle": {"keys": {"tail.angle": [0]}}}})");
    // The two escapes are a surrogate pair for one character: 0xD83E and 0xDD86 combine to
    // U+1F986, the form in which the report names it.
    stage.define("x/d.json", R"({"Label": {"text": "\ud83e\udd86"}})");
    stage.define("x/e.json", R"({"Label": {}, "LocalizedLabel": {"row": "unwritten"}})");
    // Here the row exists and a Label is present, but the box of 0.5 by 0.2 is too small for the
    // row's words. The next asset has the same row and no Label at all.
    stage.define("x/f.json", R"({"name": "f", "Label": {"box": [0.5, 0.2]}, "LocalizedLabel": {"row": "options"}})");
    stage.define("x/g.json", R"({"LocalizedLabel": {"row": "options"}})");
    stage.define("ctext/bjmusic.json", R"([{"map0": 1, "map1": -1}, {"map0": 99}])");
    // Child 0 jumps from map1 to map3 and must be reported for map2. Child 1 runs from map1 to
    // map2 without a gap and serves as the counterexample.
    stage.define("newMap/map9_0.json", R"({"children": [{"name": "0", "children": [{"name": "map1"}, {"name": "map3"}]},
                                                         {"name": "1", "children": [{"name": "map1"}, {"name": "map2"}]}]})");
    // The order of the reports does not matter, and further reports do not fail the test. That is
    // why the faultless child needs a check of its own afterwards.
    EXPECT_THAT(
        checkContent(stage.simulation().world().assets(), stage.simulation().fonts()),
        testing::IsSupersetOf(
            {HasSubstr("x/a.json: unknown component"), HasSubstr("x/b.sheet.json: 1: there is no picture"),
             HasSubstr("x/c.rig.json: clips: idle: keys: tail.angle: there is no bone"),
             HasSubstr("x/e.json: ctext/cinema has no row"), HasSubstr("x/f.json: f: \"Настройки\" does not fit"),
             HasSubstr("x/g.json: "), HasSubstr("x/d.json: Label: text: no font has U+1F986"),
             HasSubstr("ctext/bjmusic.json: 1: map0: there is no tune music/99"),
             HasSubstr("newMap/map9_0.json: 0: there is no map2")}));
    // Proves the negative: no report may begin with child 1 of this map.
    EXPECT_THAT(checkContent(stage.simulation().world().assets(), stage.simulation().fonts()),
                testing::Each(testing::Not(HasSubstr("newMap/map9_0.json: 1:"))));
}

TEST(Arguments, AnUnknownOrIncompleteOptionIsRefused) {
    // The first word is the program's name. "--assets" comes last so that no word is left to be
    // its value.
    const std::array words{"tamsel", "--fullscreen", "--loud", "--assets"};
    Arguments arguments(words.size(), words.data());
    EXPECT_TRUE(arguments.flag("--fullscreen"));
    EXPECT_THAT([&] { arguments.value("--assets"); },
                ThrowsMessage<engine::Error>(HasSubstr("--assets needs a value")));
    // "--fullscreen" stands earlier but has been asked for, so the complaint names "--loud".
    EXPECT_THAT([&] { arguments.rest(0); }, ThrowsMessage<engine::Error>(HasSubstr("unknown option --loud")));
}

}  // namespace
}  // namespace tamsel
