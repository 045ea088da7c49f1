#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/object.h"

namespace engine {

/// A picture as logic sees it. Only the platform reads its pixels.
struct Picture {
    std::string path;
    std::string file;
    Rect rect;  ///< What it covers around its pivot, in units.
};
using PictureRef = std::shared_ptr<const Picture>;

/// Pictures by the sprite numbers that the code uses.
struct Sheet {
    std::string path;
    std::map<int, PictureRef> pictures;
};
using SheetRef = std::shared_ptr<const Sheet>;

struct Sound {
    std::string path;
    std::string file;
    float seconds = 0.f;
};
using SoundClip = std::shared_ptr<const Sound>;

struct Rig;
using RigRef = std::shared_ptr<const Rig>;

/// A dormant tree of nodes, from which instances are made.
using Template = std::shared_ptr<const Node>;

// Loading by path, without the file's ending. Each gives an empty result when there is no asset of its kind at the
// path, and throws an error that names the file and the place when the asset is malformed.

Template loadTemplate(std::string_view path);
PictureRef loadPicture(std::string_view path);
SheetRef loadSheet(std::string_view path);
RigRef loadRig(std::string_view path);
SoundClip loadSound(std::string_view path);

/// The bytes of a file, named with its ending: "ctext/reward.json".
std::optional<std::string> loadFile(std::string_view file);
bool hasTemplate(std::string_view path);

/// Forgets the cached assets that nothing else holds.
void unloadUnusedAssets();

/// A new instance at the top of the scene. It has woken and not started. Throws when the template is empty.
Node& instantiate(const Template& source);
/// The same at a world position, then moved under `parent`.
Node& instantiate(const Template& source, Vec3 position, const NodeRef& parent = {});

/// Decodes and encodes pixels. The platform implements it.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    /// The frames of a GIF file as centred pictures; none when the bytes are no GIF.
    virtual std::vector<PictureRef> decodeGif(const std::string& bytes) = 0;
    /// The bytes of a PNG file; none on failure.
    virtual std::optional<std::string> encodePng(const Picture& picture) = 0;
};
ImageCodec& imageCodec();

}  // namespace engine
