/*
 * Lays out texts on the labels that will show them and reports those that do not fit. Captions
 * name their own row of the cinema table; labels that code fills are listed here with the rows
 * that may go into them. textsFitTheirLabels visits each template and applies both checks, which
 * meet in requireFit.
 */
#include "check/text_fit.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/asset_store.h"
#include "engine/json.h"
#include "engine/label.h"
#include "shell/texts.h"
#include "shell/widgets.h"

namespace tamsel {
namespace {

/// A label that code fills with any of a run of rows.
struct FilledLabel {
    // `file` is a template's path without ".json", `label` the path of a node inside it, and
    // `table` a name under ctext.
    std::string_view file, label, table;
    // The run is rows firstRow to firstRow + rows - 1: a first row of 20 with 5 rows covers 20 to
    // 24.
    int firstRow, rows;
};

constexpr int kLevels = data::m_MaxLevel_v2, kInfoRow = cText::m_fonid_levelchapterInfo;
constexpr int kRewards = cText::m_name_infoOffsetLenth;

// A change in how the game picks these rows must be followed here. The reward table holds the
// names first and the messages after them: with 10 rewards, rows 0 to 9 and 10 to 19.
constexpr FilledLabel kFilledLabels[]{
    {"scenes/winaction", "layer_map/title/bar/text", "chapter", 0, kLevels},
    {"scenes/winaction", "layer_map/info/bar/text", "chapter", kInfoRow, kLevels},
    {"scenes/winaction", "layer_map/curlevelname/bar/text", "chapter", cText::m_fonid_levelName, kLevels},
    {"scenes/winaction", "layer_map/nextlevelname/bar/text", "chapter", cText::m_fonid_levelName, kLevels},
    {"scenes/level", "layer_ui/chapterTip", "chapter", kInfoRow, kLevels / data::kLevelsPerChapter},
    {"layer/singleRewardTip", "data/name/bar/text", "reward", 0, kRewards},
    {"layer/singleRewardTip", "data/mess/bar/text", "reward", kRewards, kRewards},
};

void requireFit(const Label& label, const engine::Json& row, std::string_view file, Inspection& inspection) {
    // The texts go into a copy, so the template's own label keeps its text. A language that the
    // row lacks is tried as an empty text.
    Label trial = label;
    for (const char* language : {"en", "fr", "de", "ru", "cn", "cht"}) {
        trial.text = row.value(language, "");
        if (!trial.layout(inspection.fonts).fits)
            inspection.problems.push_back(
                fmt::format("{}.json: {}: \"{}\" does not fit", file, label.node().name(), trial.text));
    }
}

void checkCaptions(const std::string& file, const engine::Json& table, Inspection& inspection) {
    const Template root = engine::loadTemplate(file);
    if (!root) return;
    for (const Ref<LocalizedLabel>& caption : root->getAllInChildren<LocalizedLabel>(/*includeInactive=*/true)) {
        if (caption->row.empty()) continue;  // left to whoever uses the template
        // The first row with the caption's name counts; a row without a name compares as "".
        const auto row = std::find_if(table.begin(), table.end(), [&](const engine::Json& entry) {
            return entry.value("name", "") == caption->row;
        });
        if (row == table.end())
            inspection.problems.push_back(fmt::format("{}.json: ctext/cinema has no row \"{}\"", file, caption->row));
        else
            requireFit(*caption->node().get<Label>(), *row, file, inspection);
    }
}

void checkFilledLabels(const std::string& file, Inspection& inspection) {
    for (const FilledLabel& filled : kFilledLabels) {
        // Both sides are written without ".json", so they compare directly. The test comes before
        // the table and the template are fetched.
        if (filled.file != file) continue;
        const engine::Json* table = inspection.assets.document(fmt::format("ctext/{}.json", filled.table));
        const Template root = engine::loadTemplate(file);
        // Without the table the loop does not run. A run that goes past the table's end makes at()
        // throw, which forEach reports under this template; its remaining entries are then not
        // tried.
        for (int row = filled.firstRow; table && row < filled.firstRow + filled.rows; ++row)
            requireFit(*root->at(filled.label).get<Label>(), table->at(row), file, inspection);
    }
}

}  // namespace

void textsFitTheirLabels(Inspection& inspection) {
    inspection.forEach(".json", [&](const std::string& file) {
        if (file.ends_with(".sheet") || file.ends_with(".rig")) return;
        if (const engine::Json* table = inspection.assets.document("ctext/cinema.json"))
            checkCaptions(file, *table, inspection);
        checkFilledLabels(file, inspection);
    });
}

}  // namespace tamsel
