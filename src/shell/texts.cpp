/*
 * Loads the text tables from JSON when cText starts and then answers requests for a row in the
 * player's language. Rows are addressed by their place in the table, and those of the cinema table
 * can be found by name as well. A broken table or an unknown row throws engine::Error, while a
 * missing key inside a row gives an empty text or 0. The getters for texts take the language from
 * Utils at each call, so a change of language needs no reloading.
 */
#include "shell/texts.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/log.h"
#include "shell/utils.h"
#include "shell/widgets.h"

namespace tamsel {
namespace {

using Row = nlohmann::json;

/// This row of "ctext/chapter" goes on in that one.
constexpr std::size_t kContinuedRow = 48, kContinuationRow = 101;

Row loadTable(std::string_view path) {
    const std::optional<std::string> bytes = engine::loadFile(fmt::format("{}.json", path));
    if (!bytes) throw engine::Error(fmt::format("the text table \"{}\" is missing", path));
    // With exceptions off, a syntax error yields a discarded value. That is no array either, so it
    // ends in the error below.
    Row table = Row::parse(*bytes, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (!table.is_array()) throw engine::Error(fmt::format("the text table \"{}\" is no JSON list", path));
    return table;
}

// Takes 12 as well as "12". A missing key, a fraction or a word gives 0.
int numberOf(const Row& row, const std::string& key) {
    const auto value = row.find(key);
    if (value == row.end()) return 0;
    if (value->is_string()) return parseInt(value->get_ref<const std::string&>()).value_or(0);
    return value->is_number_integer() ? value->get<int>() : 0;
}

/// As the text would stand between the quotes of a JSON file.
std::string escapedText(const Row& row, const char* key) {
    // The two strings run in parallel: a character found in kSpecial is written as a backslash and
    // the letter at the same place in kLetters.
    constexpr std::string_view kSpecial = "\\\"\n\r\t\b\f", kLetters = "\\\"nrtbf";
    const auto value = row.find(key);
    if (value == row.end() || !value->is_string()) return {};
    std::string text;
    for (const char character : value->get_ref<const std::string&>()) {
        const std::size_t special = kSpecial.find(character);
        if (special == std::string_view::npos)
            text += character;
        else
            text += {'\\', kLetters[special]};
    }
    return text;
}

/// Only the line break is understood; any other escape just loses its backslash.
std::string cleaned(std::string_view escaped) {
    std::string text;
    char previous = 0;
    for (const char character : escaped) {
        // A backslash is dropped but remembered in previous. A real line break arrives as one
        // backslash and n, a typed backslash and n as two backslashes and n, and both end as a
        // line break.
        if (character != '\\') text += previous == '\\' && character == 'n' ? '\n' : character;
        previous = character;
    }
    return text;
}

// The default continuation is a null value, in which find meets no key, so it adds only empty
// texts.
Translations translationsOf(const Row& row, const Row& continuation = {}) {
    const auto text = [&](const char* key) { return cleaned(escapedText(row, key) + escapedText(continuation, key)); };
    // The braces fill by position, so the keys must keep the order in which Translations takes its
    // texts.
    return {text("en"), text("cn"), text("de"), text("fr"), text("ru"), text("cht")};
}

std::vector<cText::chapterTextData> loadChapterTexts() {
    const Row table = loadTable("ctext/chapter");
    std::vector<cText::chapterTextData> rows;
    for (const Row& row : table) {
        // rows.size() is still the index of the row in hand. Row 48 gets the texts of row 101
        // appended, language by language, if the table reaches that far. Row 101 keeps its own
        // entry too, so the ids do not shift.
        const bool continued = rows.size() == kContinuedRow && table.size() > kContinuationRow;
        rows.push_back({translationsOf(row, continued ? table[kContinuationRow] : Row{}), numberOf(row, "soundid")});
    }
    return rows;
}

cText::bjMusicData musicOf(const Row& row) {
    cText::bjMusicData music;
    // The keys are map0, map1 and so on; a sub-scene without one gets 0.
    for (std::size_t subScene = 0; subScene < music.m_list.size(); ++subScene)
        music.m_list[subScene] = numberOf(row, fmt::format("map{}", subScene));
    return music;
}

template <class Record>
const Record& rowAt(const std::vector<Record>& table, int id) {
    // Checks both ends, because operator[] of a vector would not.
    if (id < 0 || id >= std::ssize(table)) throw engine::Error(fmt::format("the text table has no row {}", id));
    return table[id];
}

template <class Record>
std::string textAt(const std::vector<Record>& table, int id) {
    // Without a Utils there is no language to choose by: the text is then empty and the id goes
    // unchecked.
    return Utils::m_instance ? rowAt(table, id).in(Utils::m_instance->m_curLanguageId) : std::string();
}

}  // namespace

const std::string& Translations::in(int language) const {
    switch (language) {
        case languageConstant::cn: return m_cn;
        case languageConstant::de: return m_de;
        case languageConstant::fr: return m_fr;
        case languageConstant::ru: return m_ru;
        case languageConstant::cn_f: return m_cn_f;
        // English also answers for an id without a case, such as -1.
        default: return m_en;
    }
}

void cText::fields(Fields& field) { field("m_curVersion", m_curVersion); }

void cText::start() {
    m_instance = this;
    node().surviveSceneChanges();
    for (const Row& row : loadTable("ctext/reward")) m_rewardTextData.push_back(translationsOf(row));
    m_chapterTextData = loadChapterTexts();
    for (const Row& row : loadTable("ctext/cinemanpclist")) m_cinemaNpclist.push_back({escapedText(row, "name")});
    for (const Row& row : loadTable("ctext/cinema")) {
        // Has to come before the push_back, while the size is still the index of the row being
        // added. emplace keeps the first of two rows with the same name.
        m_rowsByName.emplace(escapedText(row, "name"), static_cast<int>(m_cinemaTextData.size()));
        m_cinemaTextData.push_back({translationsOf(row), numberOf(row, "imageid")});
    }
    for (const Row& row : loadTable("ctext/bjmusic")) m_musicListData.push_back(musicOf(row));
    // The message reads row 0 of the list of names, so an empty "ctext/cinemanpclist" throws here.
    engine::logInfo("load json data ok..." + getCinemaNpcTagName(0));
}

std::string cText::getRewardDataText(int id) const { return textAt(m_rewardTextData, id); }

std::string cText::getChapterDataText(int id) const { return textAt(m_chapterTextData, id); }

std::string cText::getCinemaDataText(int id) const { return textAt(m_cinemaTextData, id); }

int cText::getCinemaDataImageId(int id) const { return rowAt(m_cinemaTextData, id).m_imageId; }

std::string cText::getCinemaNpcTagName(int id) const { return "cinemaNpc_" + rowAt(m_cinemaNpclist, id).m_name; }

std::string cText::namedText(std::string_view name) const {
    const auto row = m_rowsByName.find(name);
    if (row == m_rowsByName.end()) throw engine::Error(fmt::format("\"ctext/cinema\" has no row \"{}\"", name));
    return getCinemaDataText(row->second);
}

}  // namespace tamsel
