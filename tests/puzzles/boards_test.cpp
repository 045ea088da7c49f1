/*
 * Plays the puzzle boards in a Hall and checks what a win, a close or an abandoned move leaves
 * behind in the level. A solution is a list of Move callbacks from taps, flips, swipe, turn and
 * runOn, which can be joined with + and run in order. Those that need a piece look it up when they
 * run, not when they are built, so the lists can exist before any board. The table in solutions
 * drives one test per board, and later tests reuse the lists for prizes, cut-scenes, sound and
 * state kept outside the board.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/label.h"
#include "hall.h"
#include "level/map_data.h"
#include "mechanisms/switch.h"
#include "puzzles/escape.h"
#include "puzzles/jigsaw.h"
#include "puzzles/labels.h"
#include "puzzles/rings.h"
#include "shell/audio.h"
#include "shell/utils.h"

namespace tamsel {
namespace {

using Move = std::function<void(Hall&)>;
using Moves = std::vector<Move>;

Moves taps(const std::vector<int>& cells, float pause = 0.f) {
    Moves moves;
    // The callback copies the cell and the pause, because the list outlives this call; the named
    // lists below live as long as the program.
    for (const int cell : cells)
        moves.push_back([=](Hall& hall) {
            hall.tapPiece(fmt::format("data/{}", cell));
            hall.wait(pause);
        });
    return moves;
}

// Each flip gets 0.8 seconds before the next tap.
Moves flips(const std::vector<int>& cells) { return taps(cells, 0.8f); }

// The callback keeps the bare pointers way and board, so both must point to text that lives as
// long as the move, such as a literal. The start is read when the move runs, since earlier swipes
// may have shifted the pieces.
Move swipe(int cell, const char* way, const char* board = "data") {
    return [=](Hall& hall) {
        const Vec2 start = hall.piece(fmt::format("{}/{}", board, cell)).position();
        hall.play(fmt::format("swipe {} {} {}\nwait 0.3", start.x, start.y, way));
    };
}

/// Drags round the centre at that radius, counter-clockwise.
Move turn(float radius, int degrees) {
    return [=](Hall& hall) {
        // The finger first moves along the spoke, so that the stroke is a drag before it turns anything.
        for (const float reach : {-0.3f, -0.1f, 0.1f, 0.2f}) hall.touch({radius + reach, 0.f});
        // The arc is split into 20 touches, 3 degrees apart for a turn of 60, and ends exactly at
        // the wanted angle. Negative degrees go clockwise.
        for (int step = 1; step <= 20; ++step)
            hall.touch(engine::direction(static_cast<float>(degrees * step) / 20.f) * radius);
        hall.lift();
        hall.wait(0.4f);
    };
}

/// Taps a cell of an escape board as soon as the token is on the last cell of the leg before.
Move runOn(int from, int cell) {
    return [=](Hall& hall) {
        const Ref<smallrole> token = hall.piece("data/role").get<smallrole>();
        // A failed ASSERT leaves this callback only. The test itself goes on with its next move.
        ASSERT_TRUE(hall.until([&] { return token->m_lastPosId == from; }));
        hall.tapPiece(fmt::format("data/map{}", cell));
    };
}

// The left list is taken by value, so joining named lists leaves them unchanged.
Moves operator+(Moves first, const Moves& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void make(Hall& hall, const Moves& moves) {
    for (const Move& move : moves) move(hall);
}

const Moves kKeyFromStart = flips({0, 1, 5, 6, 8, 9, 12, 13, 14, 16, 17, 18, 21, 22, 24});
// This list is valid only on the board as kKeyFromStart leaves it; from a fresh board it does not
// lead to the pattern.
const Moves kPatternFromKey = flips({2, 4, 6, 8, 10, 11, 14, 16, 18, 22, 24});
const Moves kHarbour{swipe(0, "up"), swipe(0, "left"), swipe(1, "up"), swipe(0, "left"), swipe(2, "up")};
const Moves kSmallHarbour{swipe(0, "left"), swipe(0, "up"), swipe(1, "up")};
const Moves kDeepSea{swipe(2, "left"), swipe(0, "up"), swipe(1, "down"), swipe(2, "left")};
// Numbered by rows of three, these cells give the rows 2, 2, 1 and the columns 2, 2, 1, which are
// the clues the board shows.
const Moves kTulips = taps({0, 1, 3, 4, 8});
const Moves kGearedRings{turn(2.15f, -60), turn(1.f, -150)};
// Each stroke runs at its own radius, 0.9 apart, and so takes hold of a different ring.
const Moves kSums{turn(1.22f, -135), turn(2.12f, 90), turn(3.02f, -45)};

// Both halves of board 13 are solved by the same four swipes; the argument tells which half they
// act on, and the win needs both.
Moves quilt(const char* board) {
    return {swipe(0, "right", board), swipe(0, "up", board), swipe(2, "up", board), swipe(3, "left", board)};
}

struct Solution {
    int board, level, subScene;
    Moves moves;
};

std::vector<Solution> solutions() {
    // The swipes keep these pointers after the function returns, which works because they point to
    // literals.
    const char *left = "pintu0/data", *right = "pintu1/data";
    return {
        {0, 9, 0, taps({2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 17, 22, 25, 26, 27, 28, 29, 30, 31, 34, 35, 37, 38})},
        {1, 13, 0, flips({5, 5, 1, 7, 8, 14})},  // Back at the start after two, which is no win on this level.
        {2, 9, 0, kTulips},
        {3, 21, 0, kKeyFromStart + kPatternFromKey},
        {4, 9, 0, taps({3, 5, 6, 7, 8, 9, 12, 13, 14, 15, 18, 20, 21, 23, 27, 28})},
        {5, 9, 0, {swipe(3, "down"), swipe(15, "right"), swipe(1, "up"), swipe(5, "left")}},
        {6, 9, 0, {runOn(0, 3), runOn(0, 15), runOn(15, 0), runOn(0, 4), runOn(4, 24)}},
        {8, 9, 0, kSmallHarbour},
        {9,
         9,
         0,
         {swipe(2, "up"), swipe(3, "right"), swipe(0, "up"), swipe(3, "left"), swipe(6, "right"), swipe(1, "up")}},
        {10, 9, 0, kHarbour},
        {11, 9, 0, kDeepSea},
        {12,
         9,
         0,
         {swipe(0, "left", left), swipe(3, "right", left), swipe(2, "down", left), swipe(6, "left", left),
          swipe(2, "down", left), swipe(6, "right", right), swipe(1, "down", right), swipe(6, "right", right),
          swipe(0, "up", right), swipe(0, "right", right)}},
        {13, 9, 0, quilt(right) + quilt(left)},
        {14, 9, 0, {runOn(0, 0), runOn(0, 1), runOn(1, 16), runOn(16, 19)}},
        {15, 25, 0, kGearedRings},
        {16, 29, 1, {turn(1.22f, -90), turn(2.12f, 135), turn(3.02f, 45)}},
        {17, 29, 0, kSums},
    };
}

class Board : public testing::TestWithParam<Solution> {};

// Before every move the board must be unsolved and its close button enabled, so a list with a
// superfluous last move fails here. The button is read only in that loop, while the board is sure
// to be open.
TEST_P(Board, IsWonByItsLastMoveAndNoSooner) {
    const Solution& solution = GetParam();
    Hall hall({.level = solution.level, .subScene = solution.subScene});
    hall.level().toPlayGame(solution.board, hall.spawn(R"({ "use": "puzzle/escape_stage" })"));
    hall.wait(0.5f);
    const Button& closeButton = *hall.piece("event_back").get<Button>();
    for (const Move& move : solution.moves) {
        ASSERT_FALSE(hall.level().m_smallGameWin || !closeButton.enabled());
        move(hall);
    }
    EXPECT_TRUE(hall.until([&] { return hall.level().m_smallGameWin; }));
    hall.wait(1.6f);
    // Some boards close by themselves after a win and others wait for the button. Either way the
    // overlay must be gone and the level no longer paused.
    if (hall.isOpen()) hall.tapPiece("event_back");
    EXPECT_FALSE(hall.isOpen() || hall.level().m_gamePause);
}

// The board number becomes the test's name, and names must be unique, so a board can have just one
// row in the table.
INSTANTIATE_TEST_SUITE_P(, Board, testing::ValuesIn(solutions()),
                         [](const auto& row) { return std::to_string(row.param.board); });

TEST(Overlay, OpensFromASwitchAndKeepsEveryTouchFromTheLevel) {
    Hall hall(
        {.beside =
             R"({ "use": "switch/puzzle_board", "tag": "switch9", "switchlogic": { "m_targetWorldValue": 7 } })"});
    hall.play("until tip\nwait 0.5\ntap tip");
    ASSERT_TRUE(hall.until([&] { return hall.isOpen(); }));
    // Her place is taken once the board is open, because she may have walked to the switch before.
    // The tap and the drag that follow would otherwise move her and strip 2.
    const float x = player::m_instance->node().x();
    hall.play("tap 5 -4.5\ndrag 5 -3.8 -2.56\nwait 1\nexpect strip 2 0");
    hall.tapPiece("event_back");
    hall.play("wait 1\nexpect free");
    EXPECT_EQ(player::m_instance->node().x(), x);
    EXPECT_FALSE(hall.level().m_smallGameWin);
}

TEST(Overlay, GivesEachLevelsPrize) {
    struct Case {
        int level, board;
        Moves moves;
        propKeyType prize;
        const char* giver;
    };
    for (const Case& row :
         {Case{8, 2, kTulips, propKeyType::yaoshi, "dropbox"}, Case{10, 10, kHarbour, propKeyType::chaxiao, "npc"},
          Case{10, 11, kDeepSea, propKeyType::yiliaoxiang, "npc3"},
          Case{13, 1, flips({1, 7, 8, 14}), propKeyType::yaoshi, "npc"}}) {
        SCOPED_TRACE(row.board);
        Hall hall(
            {.level = row.level, .beside = fmt::format(R"({{ "use": "character/npc", "tag": "{}" }})", row.giver)});
        hall.open(row.board);
        make(hall, row.moves);
        // The tap must have no effect: after the win the board closes in its own time and hands
        // over the prize.
        hall.tapPiece("event_back");
        EXPECT_TRUE(hall.isOpen()) << "a won board cannot be closed by hand";
        hall.play("until free\nexpect not tip");
        // The whole set is compared, so a second prize or a leftover key fails as well.
        EXPECT_EQ(hall.level().m_dict_getPropKeyList, std::set{row.prize});
    }
}

TEST(Overlay, ClosingStartsTheLevelsCutScene) {
    struct Case {
        int level, subScene, board;
        Moves moves;
        int cutscene;
    };
    // The same board can lead to two scenes: 17 starts 123 when solved and 124 when closed
    // unsolved, which is what an empty list of moves stands for.
    for (const Case& row : {Case{15, 0, 8, kSmallHarbour, 26}, Case{29, 0, 17, kSums, 123}, Case{29, 0, 17, {}, 124},
                            Case{29, 1, 16, {}, 127}}) {
        Hall hall({.level = row.level, .subScene = row.subScene});
        hall.open(row.board);
        make(hall, row.moves);
        hall.tapPiece("event_back");
        hall.play(fmt::format("until cutscene {} within 2", row.cutscene));
    }
}

// Each block ends the life of its Hall before the next one is made, since the game is reached
// through a single static instance.
TEST(Overlay, APastimeBoardLeavesTheLampsAndTheRingsAlone) {
    {
        Hall lamps({.level = 25, .world = R"({ "use": "mechanism/beam", "at": [-5.12, 4] },
                                             { "use": "switch/puzzle_board", "tag": "commonJhswitch" })"});
        lamps.open(13);
        make(lamps, quilt("pintu1/data") + quilt("pintu0/data"));
        lamps.play("until free within 5");
        EXPECT_TRUE(lamps.level().m_smallGameWin);
        // On this level board 15 disables the switch and lights the door, as the ring test below
        // checks. Winning board 13 must do neither.
        EXPECT_TRUE(engine::findByTag("commonJhswitch")->get<switchlogic>()->enabled());
        EXPECT_FALSE(engine::findByTag("slidingdoor1")->at("light").active());
    }
    {
        Hall shelf({.level = 29});
        shelf.open(12);
        shelf.tapPiece("event_back");
        // On level 29, closing boards 16 and 17 starts a cut-scene; closing board 12 must not.
        shelf.play("wait 0.3\nexpect not cutscene\nuntil free within 2");
    }
}

TEST(Overlay, TheSoundOfThePlaceComesBackWithTheLevel) {
    struct Case {
        int level, board;
        Moves moves;  // None: closed by hand.
        const char* ambience;
    };
    for (const Case& row : {Case{10, 10, kHarbour, "music/shuimian"}, Case{13, 1, {}, "music/wanfeng"},
                            Case{13, 3, {}, "music/wanfeng"}, Case{18, 2, {}, "music/background4"}}) {
        SCOPED_TRACE(row.board);
        Hall hall({.level = row.level});
        // The source is fetched before the board opens, so the checks at the end are made on the
        // same one that played in the level.
        const Ref<SoundSource> loop = audionlogic::m_instance->m_audio_smallgame;
        ASSERT_TRUE(loop->isPlaying());
        hall.open(row.board);
        make(hall, row.moves);
        // Only the row with moves is won and closes by itself; the rest are closed unsolved.
        if (row.moves.empty()) hall.tapPiece("event_back");
        hall.play("until free within 5");
        EXPECT_FALSE(hall.isOpen());
        EXPECT_TRUE(loop->isPlaying());
        EXPECT_EQ(loop->clip->path, row.ambience);
    }
}

TEST(LightsOut, TheKeyLeavesTheBoardOpenAndTheLevelOutOfReach) {
    Hall hall(
        {.level = 21, .world = R"({ "tag": "slidingdoor7", "children": [{ "name": "tip0" }, { "name": "tip1" }] })"});
    const Node& half = engine::findByTag("slidingdoor7")->at("tip1");
    hall.level().showDoorAction_levelMap21(true);
    hall.open(3);
    make(hall, kKeyFromStart);
    // The key alone is not the end of this board: the door half stays at 0.92, the reward is
    // withheld, and the drag does not reach strip 2. The second list then finishes the board, and
    // the half returns to 0.
    hall.play("wait 2\nexpect carries yaoshi\nexpect not reward 45\ndrag -6 -3.8 -2.56\nexpect strip 2 0");
    EXPECT_FLOAT_EQ(half.x(), 0.92f);
    make(hall, kPatternFromKey);
    hall.play("expect reward 45\nuntil free\nwait 1");
    EXPECT_NEAR(half.x(), 0.f, 1e-4f);
}

TEST(LightsOut, ABoardWithoutAPatternIsWonByItsKeyAlone) {
    Hall hall({.level = 21});
    hall.open(1);
    // Flipping the same cell twice restores the starting layout. That wins on level 21, while on
    // level 13 the same two flips do not.
    make(hall, flips({5, 5}));
    hall.play("until free within 5\nexpect carries yaoshi\nexpect not reward 45");
    EXPECT_TRUE(hall.level().m_smallGameWin);
}

TEST(CountPuzzle, ShowsItsTargetsAndWantsTheColumnsToo) {
    Hall hall;
    hall.open(2);
    std::string clues;
    for (const Ref<Label>& label : hall.piece("data").getAllInChildren<Label>()) clues += label->text;
    EXPECT_EQ(clues, "221221");
    // The rows are right with 2, 2, 1, but the columns come to 3, 2, 0, so the board must stay
    // open.
    make(hall, taps({0, 1, 3, 4, 6}));
    hall.wait(2.f);
    EXPECT_TRUE(hall.isOpen());
}

TEST(Jigsaw, KeepsItsBoardsSizeAndTheLastShiftedTileWhereTheLevelReadsThem) {
    struct Case {
        int board;
        const char* holder;
        bool twoBoards;
        float width;
    };
    for (const Case& row : {Case{8, "data", false, 4.f}, Case{12, "pintu1/data", true, 6.f}}) {
        Hall hall;
        hall.open(row.board);
        const Utils& state = *Utils::m_instance;
        EXPECT_EQ(hall.level().m_dragDoublePintuGameMap, row.twoBoards);
        EXPECT_FLOAT_EQ(state.m_smallGameMapScreenW, row.width) << row.board;
        // The width of one cell times the number of cells across must give the same board width, 4
        // for a single board and 6 for a double one.
        EXPECT_FLOAT_EQ(state.m_singleRectW * static_cast<float>(state.m_smallMapW), row.width) << row.board;
        const moveRect& tile = *hall.piece(fmt::format("{}/1", row.holder)).get<moveRect>();
        EXPECT_FLOAT_EQ(tile.boardWidth(), row.width);
        swipe(1, "up", row.holder)(hall);
        EXPECT_EQ(hall.level().m_dragPintuCurMapId, 1);
        // For a double board this is the half that was touched last, here 1 for pintu1; a single
        // board leaves 0.
        EXPECT_EQ(hall.level().m_curDragMiniWorldId, row.twoBoards ? 1 : 0);
    }
}

TEST(Jigsaw, ClosingInTheMiddleOfAShiftNeitherWinsNorLocks) {
    Hall hall;
    hall.open(8);
    make(hall, {kSmallHarbour[0], kSmallHarbour[1]});
    // This is the last swipe of kSmallHarbour done by hand, without the pause that swipe adds, so
    // the board can be closed before the shift has ended.
    for (const float y : {0.5f, 1.f, 1.5f}) hall.touch({1.f, y});
    hall.lift();
    // The tiles already stand in their final order here, which makes sure that the close falls
    // between the shift and the win.
    ASSERT_EQ(hall.piece("data").getInChildren<JigsawBoards>()->tileIds(0), (std::vector{9, 10, 12, 13}));
    hall.tapPiece("event_back");
    hall.wait(1.f);
    EXPECT_FALSE(hall.level().m_smallGameWin);

    // A second visit must start afresh: the full list wins again, so the broken shift left no lock
    // behind.
    hall.open(8);
    make(hall, kSmallHarbour);
    EXPECT_TRUE(hall.level().m_smallGameWin);
    swipe(0, "left")(hall);
    EXPECT_EQ(hall.piece("data/0").get<moveRect>()->m_id, 9) << "a solved board is frozen";
}

TEST(Rings, TurnTheirPartnersAndAreDroppedWithTheBoard) {
    // The level gets an object that could pass for a ring: it is named 1, tagged water and lies at
    // x 6. The turn at radius 6 starts on it and must leave the angles alone.
    Hall hall(
        {.level = 25, .world = R"({ "name": "1", "tag": "water", "at": [6, 0, -50], "BoxCollider": { "size": 2 } },
                                        { "use": "mechanism/beam", "at": [-5.12, 4] },
                                        { "use": "switch/puzzle_board", "tag": "commonJhswitch" })"});
    const auto angles = [&] {
        const Node& rings = hall.piece("data/rotare");
        return std::vector{rings.at("0").angle(), rings.at("1").angle(), rings.at("2").angle()};
    };
    hall.open(15);
    turn(6.f, 90)(hall);
    EXPECT_EQ(angles(), (std::vector{90.f, 60.f, 150.f})) << "the level's water is no ring";
    // A stroke of 40 degrees settles at 30. The middle ring goes from 60 to 90, and its partners
    // turn the other way, from 90 to 60 and from 150 to 120.
    make(hall, {turn(2.15f, 40)});
    EXPECT_EQ(angles(), (std::vector{60.f, 90.f, 120.f}));

    // The middle ring has already gone 30 forward, so -90 here equals the -60 of kGearedRings from
    // the start. The second stroke is the same as in that list.
    make(hall, {turn(2.15f, -90), turn(1.f, -150)});
    // Taps where the rings were, during and after the closing, must not bring a second win; the
    // sound is therefore counted once.
    hall.play("tap 0 1\nwait 0.5\nuntil free\ntap 0 1\nwait 1");
    EXPECT_EQ(hall.timesPlayed("sceneSoundEff/shengli"), 1);
    EXPECT_FALSE(engine::findByTag("commonJhswitch")->get<switchlogic>()->enabled());
    EXPECT_TRUE(engine::findByTag("slidingdoor1")->at("light").active());
}

TEST(SmallMap, IsFramedAndWrapsItsObjects) {
    Hall hall;
    hall.open(7);
    const std::vector<NodeRef> parts = hall.piece("data/gamedata").children();
    // The frame parts are found by their place from the end of the child list, fourth and third
    // from last, so a child added after them would shift these lookups.
    EXPECT_NEAR(parts[parts.size() - 4]->x(), -4.32f, 1e-4f);
    EXPECT_NEAR(parts[parts.size() - 3]->y(), 2.72f, 1e-4f);
    Node& boat = hall.piece("data/gamedata/boat");
    // The boat is set past the right and the lower edge at once. One tick moves it by the size of
    // the map, 8 across and 4.8 up: 4.5 becomes -3.5 and -3 becomes 1.8.
    boat.setXY({4.5f, -3.f});
    hall.tick();
    EXPECT_NEAR(boat.x(), -3.5f, 1e-4f);
    EXPECT_NEAR(boat.y(), 1.8f, 1e-4f);
}

TEST(Rings, APushTurnsOneTheWayAWheelWouldRoll) {
    Hall hall({.level = 25});
    hall.open(15);
    const Node& rings = hall.piece("data/rotare");
    // The same push to the right turns the ring by +5 on one side of its centre and by -5 on the
    // other. The second row builds on the first: 90, 95, then 90 again.
    for (const auto& [screenY, angle] : {std::pair{100.f, 95.f}, {1000.f, 90.f}}) {
        rings.get<RingBoard>()->rotateMap(0, {10.f, 0.f}, {960.f, screenY});
        EXPECT_NEAR(rings.at("0").angle(), angle, 1e-3f);
    }
}

TEST(Rings, TheNumberedOnesLeaveWhatTheyReadInTheLevel) {
    Hall hall({.level = 29});
    hall.open(17);
    make(hall, kSums);
    ASSERT_TRUE(hall.level().m_smallGameWin);
    const mapData& map = *mapData::m_instance;
    const std::array readOuts{map.m_musicData_1, map.m_musicData_2, map.m_musicData_3, map.m_musicData_4};
    const Node& rings = hall.piece("data/rotare");
    for (int id = 0; id < 4; ++id) {
        // The variable read is a copy, so erasing and sorting it leaves readOuts in place order
        // for the loop below. Numbers are compared without regard to order, because here only the
        // contents of a ring matter.
        std::vector<int> numbers, read = readOuts[id];
        for (const Ref<noteid>& slot : rings.at(std::to_string(id)).getAllInChildren<noteid>())
            numbers.push_back(slot->m_playNoteId);
        std::erase(read, 0);  // the empty slots of the sums are put away
        std::erase(numbers, 0);
        std::ranges::sort(numbers);
        std::ranges::sort(read);
        EXPECT_EQ(read, numbers) << "ring " << id;
    }
    // The first two lists hold sums and the last two their addends. At each of the eight places, a
    // sum that is not 0 must equal the two addends at that same place.
    for (std::size_t place = 0; place < 8; ++place)
        for (const std::vector<int>& sums : {readOuts[0], readOuts[1]})
            if (sums[place] != 0) {
                EXPECT_EQ(readOuts[2][place] + readOuts[3][place], sums[place]) << place;
            }
}

}  // namespace
}  // namespace tamsel
