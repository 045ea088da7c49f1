/*
 * Pins down the stored form of a cut-scene from both sides: parse turns bytes into frames of
 * events, and assemble turns script text into such bytes. Both refuse bad input by throwing
 * engine::Error, and the tests look for the part of its message that tells the place or the cause.
 * Expected bytes are spelled out instead of round-tripped, so a mistake common to both sides would
 * still show.
 */
#include "cutscenes/script.h"

#include <gmock/gmock.h>

#include "assembler/assembler.h"
#include "engine/object.h"

namespace tamsel::script {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Takes ints because 0xFF in a braced list of signed chars would be a narrowing error.
std::string bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

// With three actors and 200 texts, actor 3 and text 200 are the first out of range. Text 5 is the
// only one with a name.
const Names kNames{{"hero", "tuzi", "yanze"}, [] {
                       std::vector<std::string> texts(200);
                       texts[5] = "hello";
                       return texts;
                   }()};

TEST(ScriptReader, SkipsTheHeaderAndSpareBytesAndKeepsTheFileOrder) {
    // The length of 10 includes the two 0xEE bytes, so the next record is found by length and not
    // by where the events stop. The ids 7, 7, 0 do not affect the order. The wait reads 0, 0, 1, 2
    // as 256 + 2 = 258.
    const Script script = parse(bytes({0, 1,  9, 9, 9, 9,  1,  0, 3,                 //
                                       0, 10, 0, 7, 1, 35, 0,  0, 1, 2, 0xEE, 0xEE,  //
                                       0, 3,  0, 7, 0,                               //
                                       0, 7,  0, 0, 3, 60, 17, 1, 21}));
    const std::vector<Frame> expected{
        {{Code::WAITTIME, {258}}}, {}, {{static_cast<Code>(60)}, {Code::EVENT_END_CINEMA, {1}}}};
    EXPECT_EQ(script.frames, expected);
}

TEST(ScriptReader, ReadsOnlyFourByteNumbersAsSigned) {
    // 0xFF, 0xFE in two bytes is 65534, while 0xFF, 0xFF, 0xFF, 0xFE in four is -2. Single bytes
    // such as 200 stay positive.
    const Script script = parse(bytes({0,  0,   0,    0,    1,    0,    19, 0, 0, 2, 0, 200, 0xFF, 0xFE,  //
                                       42, 255, 0xFF, 0xFF, 0xFF, 0xFE, 1,  0, 0, 0, 9, 1}));
    const Frame expected{{Code::EVENT_TALK, {200, 65534}}, {Code::EVENT_TALKLR, {255, -2, 1, 9, 1}}};
    EXPECT_EQ(script.frames.at(0), expected);
}

TEST(ScriptReader, NamesTheOffsetOfWhatIsMalformed) {
    // In the last case the file does hold four bytes from offset 11 on, but the record ends after
    // the first. The record sets the limit, not the file.
    const std::pair<std::string, std::string> cases[] = {
        {"", "offset 0"},
        {bytes({0, 2, 0, 0}), "offset 2"},                                     // the header is cut
        {bytes({0, 0, 0, 0, 0}), "no frame"},                                  //
        {bytes({0, 0, 0, 0, 2, 0, 3, 0, 0, 0}), "offset 10"},                  // a record is missing
        {bytes({0, 0, 0, 0, 1, 0, 1, 0}), "offset 7"},                         // a record is too short for its id
        {bytes({0, 0, 0, 0, 1, 0, 5, 0, 0, 1, 35, 0, 0, 0, 0}), "offset 11"},  // an event overruns its record
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { parse(row.first); }, ThrowsMessage<engine::Error>(HasSubstr(row.second)));
}

TEST(Assembler, WritesTheStoredFormExactly) {
    const std::string source =
        "# A title\n\ntuzi walks -2.56  # back\n\n\nhero acts sleep\n# not a break\n"
        "hero says hello to the left\n\nend";
    // A distance is stored in hundredths: -2.56 becomes -256, or 0xFF, 0xFF, 0xFF, 0. Several
    // blank lines part frames only once, and a comment line does not part them.
    EXPECT_EQ(assemble(source, 5, kNames),
              bytes({0, 0,  0, 0, 3,                                                                      //
                     0, 9,  0, 0, 1, 24, 1, 0xFF, 0xFF, 0xFF, 0,                                          //
                     0, 22, 0, 1, 2, 25, 0, 0,    0,    0,    3, 0, 42, 0, 0, 0, 0, 5, 1, 0, 0, 0, 0, 1,  //
                     0, 5,  0, 2, 1, 17, 0}));
}

TEST(Assembler, RejectsWhatCouldStallOrSkip) {
    // A frame with no advancing event would stall, and one with two would skip its successor. The
    // number before a colon is the line in the source.
    const std::pair<std::string, std::string> cases[] = {
        {"wait 1\n\nhero acts sleep\n\nend", "3: no event of this frame advances"},
        {"tuzi acts look\n\nend", "1: no event"},
        {"narrate 104\n\nend", "1: no event"},
        {"level 23 0\ntuzi vanishes\n\nend", "2: no event"},
        {"wait 1\nhero says hello\n\nend", "2: a second event"},
        {"await the rabbit\nwait 1\n\nend", "2: a second event"},
        {"hero says hello\nhero acts sleep\n\nend", "2: a talk must be last"},
        {"wait 1\n", "no ending"},
        {"win\n\nend", "3: nothing may follow"},
        {"ghost vanishes\n\nend", "1: unknown actor \"ghost\""},
        {"3 vanishes\n\nend", "actor 3 is out of range"},
        {"narrate 200\n\nend", "text 200 is out of range"},
        {"reward 100\n\nend", "reward 100 is out of range"},
        {"wait 0.3\n\nend", "no multiple of 0.5"},
        {"hero dances\n\nend", "1: this is no event"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { assemble(row.first, 5, kNames); }, ThrowsMessage<engine::Error>(HasSubstr(row.second)));
}

// The id matters here: under 8 the vanishing is no cue and needs the wait beside it, while under 5
// the fall of yanze is one and stands alone.
TEST(Assembler, KnowsWhereAnEventAdvancesByException) {
    EXPECT_NO_THROW(assemble("await the companion\n\nhero acts sleep\n\nend", 0, kNames));
    EXPECT_NO_THROW(assemble("tuzi vanishes\nwait 1\n\nend", 8, kNames));
    EXPECT_NO_THROW(assemble("yanze acts fall\n\nhero acts sleep until tapped\n\nhero acts wake\n\nwin", 5, kNames));
}

}  // namespace
}  // namespace tamsel::script
