#include "check/content_check.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "check/text_fit.h"
#include "engine/asset_store.h"
#include "engine/json.h"
#include "engine/label.h"

namespace tamsel {
namespace {

void everythingLoads(Inspection& inspection) {
    inspection.forEach(".sheet.json", engine::loadSheet);
    inspection.forEach(".rig.json", engine::loadRig);
    inspection.forEach(".json", [](const std::string& path) {
        if (!path.ends_with(".sheet") && !path.ends_with(".rig")) engine::loadTemplate(path);
    });
}

void mediaFilesExist(Inspection& inspection) {
    const engine::Json* index = inspection.assets.document("media.index");
    if (!index) return;
    for (const engine::Value& row : engine::Value(*index, "media.index").items()) {
        const std::string file = row.items().at(0).text() + (row.items().size() == 2 ? ".ogg" : ".png");
        if (!std::filesystem::exists(inspection.assets.folder() + "/" + file))
            inspection.problems.push_back(fmt::format("media.index: the file {} is missing", file));
    }
}

void requireGlyphs(const engine::Json& json, const std::string& place, Inspection& inspection) {
    if (json.is_structured())
        for (const auto& member : json.items()) requireGlyphs(member.value(), place + ": " + member.key(), inspection);
    if (!json.is_string()) return;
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
    for (std::size_t level = 0; level < table->size(); ++level)
        for (const auto& [key, tune] : table->at(level).items())
            if (tune.is_number_integer() && tune.get<int>() != -1 &&
                !inspection.assets.sound(fmt::format("music/{}", tune.get<int>())))
                inspection.problems.push_back(
                    fmt::format("ctext/bjmusic.json: {}: {}: there is no tune music/{}", level, key, tune.get<int>()));
}

constexpr std::array kRules{everythingLoads, mediaFilesExist, everyCharacterHasAGlyph, textsFitTheirLabels,
                            everyLevelsTuneExists};

}  // namespace

void Inspection::forEach(std::string_view ending, const std::function<void(const std::string& path)>& check) {
    for (const std::string& file : assets.list(ending)) {
        try {
            check(file.substr(0, file.size() - ending.size()));
        } catch (const std::exception& error) {
            const std::string reason = error.what();
            const bool namesAFile = reason.find(".json: ") != std::string::npos;
            problems.push_back(namesAFile ? reason : fmt::format("{}: {}", file, reason));
        }
    }
}

std::vector<std::string> checkContent(engine::AssetStore& assets, engine::FontMetrics& fonts) {
    Inspection inspection{assets, fonts, {}};
    for (const auto rule : kRules) rule(inspection);
    std::set<std::string> seen;
    std::erase_if(inspection.problems, [&](const std::string& problem) { return !seen.insert(problem).second; });
    return inspection.problems;
}

}  // namespace tamsel
