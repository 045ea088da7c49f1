#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/fields.h"

namespace engine {

/// Reads and caches what lies in the built asset folder.
class AssetStore {
public:
    explicit AssetStore(std::string folder);

    const std::string& folder() const { return m_folder; }

    /// Supplies a file's bytes in place of the folder's. Empty bytes hide the file.
    void define(std::string_view file, std::string bytes);

    std::optional<std::string> file(std::string_view name) const;
    /// Null when the file is missing. It stays valid until the next `unloadUnused` or `define`.
    const Json* document(const std::string& name);
    /// The names of all files with that ending, sorted.
    std::vector<std::string> list(std::string_view ending) const;

    Template nodes(const std::string& path);
    PictureRef picture(const std::string& path);
    SheetRef sheet(const std::string& path);
    RigRef rig(const std::string& path);
    SoundClip sound(const std::string& path);

    void unloadUnused();

private:
    template <class Asset>
    using Cache = std::map<std::string, std::shared_ptr<const Asset>, std::less<>>;

    /// What the content build measured of its pictures and sounds.
    void readMediaIndex();

    std::string m_folder;
    std::map<std::string, std::string, std::less<>> m_defined;
    bool m_indexed = false;
    std::map<std::string, Rect> m_pictureRects;
    std::map<std::string, float> m_soundSeconds;
    std::set<std::string> m_loading;
    Cache<Json> m_documents;
    Cache<Node> m_templates;
    Cache<Picture> m_pictures;
    Cache<Sheet> m_sheets;
    Cache<Rig> m_rigs;
    Cache<Sound> m_sounds;
};

}  // namespace engine
