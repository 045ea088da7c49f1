/*
 * Loads assets by their path below one folder and shares them through a cache for each kind. A
 * request goes through cached, which checks the path and stores what the load callback makes;
 * templates, sheets and rigs are built from JSON documents, while pictures and sounds are looked
 * up in the media index. Bytes given to define take the place of files on disk. The free functions
 * at the end work on the store of the current World.
 */
#include "engine/asset_store.h"

#include <fmt/core.h>

#include <charconv>
#include <filesystem>
#include <utility>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/rig.h"
#include "engine/tree_builder.h"
#include "engine/world.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMediaIndex = "media.index";

void requireInside(std::string_view path) {
    // The added slashes let one search find ".." as a whole part at either end as well: "../a" and
    // "a/.." are refused, "a..b" is not.
    const bool climbs = fmt::format("/{}/", path).find("/../") != std::string::npos;
    if (climbs || path.starts_with('/') || path.find('\0') != std::string_view::npos)
        throw Error(fmt::format("the path \"{}\" leaves the asset folder", path));
}

/// The cached asset, or the one that `load` makes. A missing one is not remembered.
template <class Cache, class Load>
typename Cache::mapped_type cached(Cache& cache, const std::string& path, Load load) {
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    requireInside(path);
    typename Cache::mapped_type asset = load();
    // Looked up anew because load may itself have added entries to the same cache.
    if (asset) cache[path] = asset;
    return asset;
}

Sheet readSheet(const std::string& path, const Json& document) {
    Sheet sheet{path, {}};
    for (const auto& [key, picture] : Value(document, path + ".sheet.json").members()) {
        int id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        if (error != std::errc{} || end != key.data() + key.size()) picture.fail("a sheet's keys are sprite numbers");
        read(picture, sheet.pictures[id]);
    }
    return sheet;
}

AssetStore& store() { return World::current().assets(); }

}  // namespace

AssetStore::AssetStore(std::string folder) : m_folder(std::move(folder)) {}

void AssetStore::define(std::string_view file, std::string bytes) {
    // Documents and what is built from them are forgotten, so the next request reads the new
    // bytes. Pointers returned by document are dead after this; templates, sheets and rigs already
    // handed out live on unchanged.
    m_defined[std::string(file)] = std::move(bytes);
    m_documents.clear();
    m_templates.clear();
    m_sheets.clear();
    m_rigs.clear();
}

std::optional<std::string> AssetStore::file(std::string_view name) const {
    requireInside(name);
    const auto defined = m_defined.find(name);
    if (defined == m_defined.end()) return readFile(fmt::format("{}/{}", m_folder, name));
    // Empty bytes hide a file: after define("a.json", "") the name counts as missing even if the
    // folder has it.
    return defined->second.empty() ? std::nullopt : std::optional(defined->second);
}

const Json* AssetStore::document(const std::string& name) {
    return cached(m_documents, name,
                  [&] {
                      const std::optional<std::string> text = file(name);
                      return text ? std::make_shared<const Json>(parseJson(*text, name)) : nullptr;
                  })
        .get();
}

std::vector<std::string> AssetStore::list(std::string_view ending) const {
    std::set<std::string> names;
    std::error_code error;
    // With the error code a missing folder yields no entries instead of an exception, leaving just
    // the defined names.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_folder, error))
        names.insert(entry.path().lexically_relative(m_folder).string());
    for (const auto& [name, bytes] : m_defined) {
        if (bytes.empty())
            names.erase(name);
        else
            names.insert(name);
    }
    std::erase_if(names, [ending](const std::string& name) { return !name.ends_with(ending); });
    return {names.begin(), names.end()};
}

void AssetStore::readMediaIndex() {
    // The flag is set before reading, so the index is tried once, even when it is absent or does
    // not parse.
    if (std::exchange(m_indexed, true)) return;
    const std::optional<std::string> text = file(kMediaIndex);
    if (!text) return;
    const Json index = parseJson(*text, kMediaIndex);
    for (const Value& row : Value(index, std::string(kMediaIndex)).items()) {
        const std::vector<Value> cells = row.items();
        if (cells.size() == 2) {
            m_soundSeconds[cells[0].text()] = cells[1].number();
        } else if (cells.size() == 5) {
            // An SVG view box: left, top, width and height in pixels, y down.
            const Vec2 topLeft{cells[1].number(), -cells[2].number()}, size{cells[3].number(), cells[4].number()};
            // Gives the lower left and upper right corners, y up: left -20, top -30, width 40 and
            // height 60 become (-20, -30) and (20, 30) before scaling.
            m_pictureRects[cells[0].text()] = {(topLeft - Vec2(0.f, size.y)) / kPixelsPerUnit,
                                               (topLeft + Vec2(size.x, 0.f)) / kPixelsPerUnit};
        } else {
            row.fail("expected a sound or a picture");
        }
    }
}

Template AssetStore::nodes(const std::string& path) {
    return cached(m_templates, path, [&]() -> Template {
        const Json* description = document(path + ".json");
        if (!description || description->is_array()) return nullptr;
        // The template enters the cache only when built, so one that contains itself would recurse
        // without end; the set of paths being built stops it.
        if (!m_loading.insert(path).second) throw Error(fmt::format("{}.json: the template names itself", path));
        // A shared_ptr runs its deleter even for a null pointer, so the path leaves the set on
        // return and on a throw alike.
        const std::shared_ptr<void> done(nullptr, [&](void*) { m_loading.erase(path); });
        return TreeBuilder(*this, path).build(*description);
    });
}

PictureRef AssetStore::picture(const std::string& path) {
    return cached(m_pictures, path, [&]() -> PictureRef {
        readMediaIndex();
        const auto found = m_pictureRects.find(path);
        if (found == m_pictureRects.end()) return nullptr;
        return std::make_shared<Picture>(Picture{path, fmt::format("{}/{}.png", m_folder, path), found->second});
    });
}

SoundClip AssetStore::sound(const std::string& path) {
    return cached(m_sounds, path, [&]() -> SoundClip {
        readMediaIndex();
        const auto found = m_soundSeconds.find(path);
        if (found == m_soundSeconds.end()) return nullptr;
        return std::make_shared<Sound>(Sound{path, fmt::format("{}/{}.ogg", m_folder, path), found->second});
    });
}

SheetRef AssetStore::sheet(const std::string& path) {
    return cached(m_sheets, path, [&]() -> SheetRef {
        const Json* description = document(path + ".sheet.json");
        return description ? std::make_shared<Sheet>(readSheet(path, *description)) : nullptr;
    });
}

RigRef AssetStore::rig(const std::string& path) {
    const auto documentAt = [&](const std::string& used) -> const Json& {
        try {
            if (const Json* found = document(used + ".rig.json")) return *found;
            throw Error(fmt::format("there is no rig \"{}\"", used));
        } catch (const Error& error) {
            throw Error(fmt::format("{}.rig.json: use: {}", path, error.what()));
        }
    };
    return cached(m_rigs, path, [&]() -> RigRef {
        // The rig asked for may be absent and gives null, while one fetched through documentAt
        // must exist.
        return document(path + ".rig.json") ? std::make_shared<Rig>(readRig(path, documentAt)) : nullptr;
    });
}

void AssetStore::unloadUnused() {
    // Holders before what they hold.
    const auto prune = [](auto&... caches) {
        (std::erase_if(caches, [](const auto& entry) { return entry.second.use_count() == 1; }), ...);
    };
    // A count of 1 means that only the cache holds the asset. Dropping a template first can bring
    // a rig it held down to 1, so both go in the same pass.
    prune(m_documents, m_templates, m_rigs, m_sheets, m_pictures, m_sounds);
}

Template loadTemplate(std::string_view path) { return store().nodes(std::string(path)); }
PictureRef loadPicture(std::string_view path) { return store().picture(std::string(path)); }
SheetRef loadSheet(std::string_view path) { return store().sheet(std::string(path)); }
RigRef loadRig(std::string_view path) { return store().rig(std::string(path)); }
SoundClip loadSound(std::string_view path) { return store().sound(std::string(path)); }
std::optional<std::string> loadFile(std::string_view file) { return store().file(file); }
// Looks for the file without parsing it, so a document that is an array passes here though nodes
// returns null for it.
bool hasTemplate(std::string_view path) { return loadFile(fmt::format("{}.json", path)).has_value(); }
void unloadUnusedAssets() { store().unloadUnused(); }

Node& instantiate(const Template& source) {
    if (!source) throw Error("there is no template to make an instance of");
    return source->clone();
}

Node& instantiate(const Template& source, Vec3 position, const NodeRef& parent) {
    Node& instance = instantiate(source);
    instance.setPosition(position);
    instance.setParent(parent);
    return instance;
}

}  // namespace engine
