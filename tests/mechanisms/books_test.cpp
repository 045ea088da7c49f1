/*
 * Turns the big book and the small one and checks which sides are live, how the sheets are stacked
 * and when the lock is let go. The big book needs the cast that `library` builds around it: a
 * linked node, two lecterns and the wise man. The small book is also tried by itself.
 */
#include "mechanisms/books.h"

#include "engine/renderer.h"
#include "level/controller.h"
#include "yard.h"

namespace tamsel {
namespace {

YardPlan library() {
    return {.map = R"("mode_linkMapS_world2": ["@linked"], "linkMapModeSameDir_world2": [true])",
            .world = R"({ "use": "mechanism/book" }, { "name": "linked", "tag": "linked" },
                        { "use": "mechanism/small_book", "at": [4, 0] },
                        { "use": "switch/lectern", "tag": "commonJhswitch", "at": [-5, -2], "switchlogic": { "enabled": false } },
                        { "use": "switch/lectern", "tag": "commonJhswitch3", "at": [-6, -2], "switchlogic": { "enabled": false } },
                        { "use": "character/npc", "tag": "cinemaNpc_zhizhe", "at": [4, -2], "npclogic": { "m_loadingShow": false } })"};
}

// Listed from the front cover to the last sheet, the order of the tables below.
std::vector<float> depths(const Node& book) {
    return {book.at("first").z(), book.at("page0").z(), book.at("page1").z(), book.at("page2").z()};
}

/// One letter for each sheet: its live side.
std::string liveSides(const Node& book) {
    std::string sides;
    for (const char* sheet : {"page0", "page1", "page2"}) {
        if (book.at(sheet).at("before").active()) sides += 'b';
        if (book.at(sheet).at("after").active()) sides += 'a';
    }
    return sides;
}

TEST(Book, TurnsBetweenItsCoversAndSwapsWhatIsLive) {
    // The table includes a turn back from the first page and a turn forward from the last, neither
    // of which may change anything. At each page the two sheets that face each other lie at depth
    // 2 and the rest are stacked behind: at page 1 these are `page0` and `page1`.
    const struct {
        bool forward;
        int page;
        const char* sides;
        std::vector<float> depths;
    } turns[] = {{false, 0, "bbb", {2, 2, 5, 8}}, {true, 1, "abb", {13, 2, 2, 8}},  {true, 2, "aab", {13, 8, 2, 2}},
                 {true, 2, "aab", {13, 8, 2, 2}}, {false, 1, "abb", {13, 2, 2, 8}}, {false, 0, "bbb", {2, 2, 5, 8}}};
    Yard yard(library());
    Node& book = yard.seen("note");
    int page = 0;
    for (const auto& turn : turns) {
        book.get<flipBook>()->toFlip(turn.forward);
        // Read before time passes. A turn that goes nowhere must not take the lock, as there would
        // be no end of a turn to release it.
        EXPECT_EQ(yard.locked(), turn.page != page);
        // The lecterns show the direction of the turn while it runs: the first changes for a
        // forward turn, the other for a backward one.
        EXPECT_EQ(yard.icon("commonJhswitch"), turn.page > page ? 38 : 36);
        EXPECT_EQ(yard.icon("commonJhswitch3") == 39, turn.page < page);
        yard.wait(1.1f);
        page = turn.page;
        EXPECT_FALSE(yard.locked() || yard.level().m_changeMapLayer);
        EXPECT_EQ(yard.level().m_doorCoutn, page);
        EXPECT_EQ(liveSides(book), turn.sides);
        EXPECT_EQ(depths(book), turn.depths);
        // The linked node can be found at pages 0 and 1 and is gone at page 2.
        EXPECT_EQ(static_cast<bool>(engine::findByTag("linked")), page != 2);
    }
}

TEST(Book, LastTurnSendsTheHeroineToTheWiseMan) {
    Yard yard(library());
    flipBook& book = *yard.seen("note").get<flipBook>();
    // Starts at the last page directly, so that the next turn is the one that ends the book.
    book.m_pageId = 2;
    book.actionFlip();
    yard.play("until heroine walk within 1.1\nuntil at -3.6 -2 within 2");
    EXPECT_EQ(yard.level().m_doorCoutn, 3);
    EXPECT_EQ(book.node().at("page2/back").get<Sprite>()->spriteId(), 140);
    // A single letter: after the last turn only one side of one sheet is still live.
    EXPECT_EQ(liveSides(book.node()), "a");
}

TEST_P(OnAStrip, ASmallBookTurnedAloneShowsItsOtherSideAndReleasesTheLock) {
    Yard yard(with(R"({ "use": "mechanism/small_book", "at": [4, 2] })"));
    Node& book = yard.seen("bjlock");
    // With no big book about, the small one has to release the lock by itself, in both directions.
    for (const bool forward : {true, false}) {
        book.get<flipMiniBook>()->toFlip(forward);
        EXPECT_TRUE(yard.locked());
        yard.wait(1.1f);
        EXPECT_FALSE(yard.locked() || yard.level().m_changeMapLayer);
        EXPECT_EQ(book.at("page0").get<Sprite>()->spriteId(), forward ? 2 : 0);
    }
}

}  // namespace
}  // namespace tamsel
