/*
 * Checks the text tables: how a cell is cleaned, which column a language reads and which rows code
 * relies on. The first tests define small tables of their own before the services start and load
 * them. The last two leave the shipped tables in place, so they fail when an edit to the data
 * leaves a translation out or shifts a row.
 */
#include "shell/texts.h"

#include "earlier_run.h"

namespace tamsel {
namespace {

TEST(Texts, OnlyTheLineBreakSurvivesAsAnEscape) {
    Stage stage;
    // In this raw string the JSON parser turns the first row into a real line break and the second
    // into a backslash and an n; both end as a line break. In the third the quotes stay, the tab
    // becomes the letter t and the backslash goes. The last has no English and gives an empty
    // text, not an error.
    stage.define("ctext/reward.json", R"([{"en": "a\nb"}, {"en": "a\\nb"}, {"en": "\"a\"\tb\\c"}, {"fr": "seul"}])");
    stage.startServices();
    const cText& texts = *cText::m_instance;
    EXPECT_EQ(texts.getRewardDataText(0), "a\nb");
    EXPECT_EQ(texts.getRewardDataText(1), "a\nb");
    EXPECT_EQ(texts.getRewardDataText(2), "\"a\"tbc");
    EXPECT_EQ(texts.getRewardDataText(3), "");
    EXPECT_THROW(texts.getRewardDataText(4), engine::Error);
    EXPECT_THROW(texts.getRewardDataText(-1), engine::Error);
}

TEST(Texts, EachLanguageHasItsColumnAndBadNumbersAreZero) {
    Stage stage;
    stage.define("ctext/reward.json", R"([{"en": "0", "fr": "1", "de": "2", "ru": "3", "cn": "4", "cht": "5"}])");
    stage.define("ctext/bjmusic.json", R"([{"map0": -1, "map1": "7", "map3": "loud"}])");
    stage.startServices();
    // Each cell holds the number of its language. With -1, none chosen, the English column is
    // read, hence the max.
    for (int language = -1; language < languageConstant::maxLanLenth; ++language) {
        utils().m_curLanguageId = language;
        EXPECT_EQ(cText::m_instance->getRewardDataText(0), std::to_string(std::max(language, 0)));
    }
    // A number in quotes is accepted, so "7" reads as 7. The absent map2 and the word in map3 both
    // become 0.
    EXPECT_EQ(cText::m_instance->m_musicListData.at(0).m_list, (std::array{-1, 7, 0, 0}));
}

TEST(Texts, ChapterRow48GoesOnInRow101) {
    Stage stage;
    // The empty row 0 makes each later row carry its own number, so the result shows which rows
    // were joined.
    std::string table = "[{}";
    for (int row = 1; row <= 101; ++row) table += fmt::format(R"(, {{"en": "<{}>"}})", row);
    stage.define("ctext/chapter.json", table + "]");
    stage.startServices();
    EXPECT_EQ(cText::m_instance->getChapterDataText(48), "<48><101>");
    EXPECT_EQ(cText::m_instance->getChapterDataText(49), "<49>");
}

// Takes English as the measure: where it has text every language needs some, and where it is empty
// the others must be too.
template <class Table>
void expectWholeRows(const Table& table, std::string_view name) {
    for (std::size_t row = 0; row < table.size(); ++row)
        for (int language = 0; language < languageConstant::maxLanLenth; ++language)
            EXPECT_EQ(table[row].in(language).empty(), table[row].m_en.empty())
                << name << " " << row << " " << language;
}

TEST(Texts, EveryShippedRowIsWrittenInAllLanguagesOrInNone) {
    Stage stage;
    stage.startServices();
    expectWholeRows(cText::m_instance->m_rewardTextData, "reward");
    expectWholeRows(cText::m_instance->m_chapterTextData, "chapter");
    expectWholeRows(cText::m_instance->m_cinemaTextData, "cinema");
}

TEST(Texts, TheRowsThatCodeNamesByNumberHaveNotMoved) {
    Stage stage;
    stage.startServices();
    const cText& texts = *cText::m_instance;
    const std::pair<int, std::string> actors[]{{2, "tuzi"},     {3, "shitouguai"}, {8, "hero"},    {9, "muya"},
                                               {19, "lieren1"}, {21, "laonainai"}, {22, "tianer"}, {26, "chouxiaoya"},
                                               {30, "baleiwu"}, {31, "xibing1"},   {34, "shuwang"}};
    // Code asks for these rows by number, so a row inserted above one of them would bring up the
    // wrong actor.
    for (const auto& [row, name] : actors) EXPECT_EQ(texts.getCinemaNpcTagName(row), "cinemaNpc_" + name);
    // The same text is reached by number and by name, so the two ways must not drift apart.
    EXPECT_EQ(texts.getCinemaDataText(87), texts.namedText("loading"));
    EXPECT_EQ(texts.getCinemaDataText(288), texts.namedText("rating_later"));
}

}  // namespace
}  // namespace tamsel
