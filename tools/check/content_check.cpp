/*
 * Runs a table of rules over the built content and gathers what they find as lines of text. The
 * rules share one Inspection: they read assets through it and append to its problems. Those that
 * go file by file use forEach, which turns an exception into a problem, so one broken file does
 * not stop the rest from being checked. checkContent runs the rules in the table's order and then
 * drops repeated lines, since several rules may load the same broken file.
 */
#include "check/content_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "check/text_fit.h"
#include "engine/asset_store.h"
#include "engine/json.h"
#include "engine/label.h"

namespace tamsel {
namespace {

// Loading is the whole test: the results are dropped, and a loader that throws is what forEach
// records.
void everythingLoads(Inspection& inspection) {
    inspection.forEach(".sheet.json", engine::loadSheet);
    inspection.forEach(".rig.json", engine::loadRig);
    // Sheets and rigs end in ".json" as well. forEach cuts only that ending here, so they arrive
    // as "x.sheet" or "x.rig" and must be kept from being read as templates.
    inspection.forEach(".json", [](const std::string& path) {
        if (!path.ends_with(".sheet") && !path.ends_with(".rig")) engine::loadTemplate(path);
    });
}

void mediaFilesExist(Inspection& inspection) {
    const engine::Json* index = inspection.assets.document("media.index");
    if (!index) return;
    for (const engine::Value& row : engine::Value(*index, "media.index").items()) {
        // A row of two items stands for a sound, any other length for a picture.
        const std::string file = row.items().at(0).text() + (row.items().size() == 2 ? ".ogg" : ".png");
        if (!std::filesystem::exists(inspection.assets.folder() + "/" + file))
            inspection.problems.push_back(fmt::format("media.index: the file {} is missing", file));
    }
}

// Goes down the document and adds a key or an array index to the place at each step, so a problem
// reads like "a.json: children: 3: name: no font has U+4E2D". Only string values are tested, not
// the keys.
void requireGlyphs(const engine::Json& json, const std::string& place, Inspection& inspection) {
    if (json.is_structured())
        for (const auto& member : json.items()) requireGlyphs(member.value(), place + ": " + member.key(), inspection);
    if (!json.is_string()) return;
    // Characters up to "~" pass without asking the fonts.
    for (const char32_t character : engine::decodeUtf8(json.get_ref<const std::string&>()))
        if (character > U'~' && !inspection.fonts.hasGlyph(character))
            inspection.problems.push_back(
                fmt::format("{}: no font has U+{:04X}", place, static_cast<unsigned>(character)));
}

void everyCharacterHasAGlyph(Inspection& inspection) {
    inspection.forEach(".json", [&](const std::string& path) {
        if (const engine::Json* document = inspection.assets.document(path + ".json"))
            requireGlyphs(*document, path + ".json", inspection);
    });
}

/// A level whose row names a tune that was never written plays nothing, and says nothing of it.
void everyLevelsTuneExists(Inspection& inspection) {
    const engine::Json* table = inspection.assets.document("ctext/bjmusic.json");
    if (!table) return;
    // The value -1 needs no tune and passes, as does a value that is no integer. A 12 in row 4 is
    // looked up as music/12 and reported under 4, as rows count from 0.
    for (std::size_t level = 0; level < table->size(); ++level)
        for (const auto& [key, tune] : table->at(level).items())
            if (tune.is_number_integer() && tune.get<int>() != -1 &&
                !inspection.assets.sound(fmt::format("music/{}", tune.get<int>())))
                inspection.problems.push_back(
                    fmt::format("ctext/bjmusic.json: {}: {}: there is no tune music/{}", level, key, tune.get<int>()));
}

/// The number of a strip's name, or 0 for any other node.
int stripNumber(const engine::Json& node) {
    // "map12" gives 12; "map", "map1a" and "map0" give 0. The contains test must come first,
    // because reading a missing key of a constant object is undefined.
    if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) return 0;
    const std::string& name = node["name"].get_ref<const std::string&>();
    // The length test matters: all_of is true for no digits at all, and stoi would then throw on
    // the empty rest of "map".
    if (name.size() < 4 || !name.starts_with("map") ||
        !std::all_of(name.begin() + 3, name.end(), [](unsigned char digit) { return std::isdigit(digit); }))
        return 0;
    return std::stoi(name.substr(3));
}

/// The game looks a world's strips up by number and stops at the first one missing: those after a gap are never built
/// as rings, so their tiles run out when they slide.
void stripsAreNumberedWithoutAGap(Inspection& inspection) {
    inspection.forEach(".json", [&](const std::string& path) {
        const engine::Json* level = path.starts_with("newMap/") ? inspection.assets.document(path + ".json") : nullptr;
        if (!level || !level->is_object() || !level->contains("children")) return;
        for (const engine::Json& world : level->at("children")) {
            if (!world.is_object() || !world.contains("children")) continue;
            std::set<int> numbers;
            for (const engine::Json& node : world.at("children"))
                if (const int number = stripNumber(node)) numbers.insert(number);
            // The highest number bounds the search: strips 1, 2 and 5 report 3 and 4. The test for
            // an empty set must stand before rbegin is read.
            for (int number = 1; !numbers.empty() && number < *numbers.rbegin(); ++number)
                if (!numbers.contains(number))
                    inspection.problems.push_back(
                        fmt::format("{}.json: {}: there is no map{}, so the strips after it "
                                    "are not found",
                                    path, world.value("name", "?"), number));
        }
    });
}

// The order here is the order in which problems are listed.
constexpr std::array kRules{everythingLoads,     mediaFilesExist,       everyCharacterHasAGlyph,
                            textsFitTheirLabels, everyLevelsTuneExists, stripsAreNumberedWithoutAGap};

}  // namespace

void Inspection::forEach(std::string_view ending, const std::function<void(const std::string& path)>& check) {
    for (const std::string& file : assets.list(ending)) {
        try {
            // The check gets the path without the ending: "a/b.sheet.json" listed for
            // ".sheet.json" arrives as "a/b". A check that opens the document must add the ending
            // again.
            check(file.substr(0, file.size() - ending.size()));
        } catch (const std::exception& error) {
            const std::string reason = error.what();
            // A message that already names a file is kept as it is. That avoids a second name in
            // front, and keeps the text the same whichever file led to it, so checkContent can
            // drop the repeats.
            const bool namesAFile = reason.find(".json: ") != std::string::npos;
            problems.push_back(namesAFile ? reason : fmt::format("{}: {}", file, reason));
        }
    }
}

std::vector<std::string> checkContent(engine::AssetStore& assets, engine::FontMetrics& fonts) {
    Inspection inspection{assets, fonts, {}};
    for (const auto rule : kRules) rule(inspection);
    std::set<std::string> seen;
    // insert reports false for a line seen before, so the first copy stays in its place and later
    // ones go.
    std::erase_if(inspection.problems, [&](const std::string& problem) { return !seen.insert(problem).second; });
    return inspection.problems;
}

}  // namespace tamsel
