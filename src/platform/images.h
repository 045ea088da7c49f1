#pragma once

#include <map>
#include <memory>

#include "engine/assets.h"

struct SDL_Surface;

namespace platform {

/// The pixels behind pictures: those of the built PNG files and the frames of decoded GIFs.
class Images final : public engine::ImageCodec {
public:
    using Pixels = std::shared_ptr<SDL_Surface>;

    /// Against the design size. A picture that was not built at twice its size gives its own.
    enum class Detail { twice, own };

    /// A copy for the caller alone, as RGBA bytes. Null when the picture cannot be read.
    Pixels decode(const engine::Picture& picture, Detail detail) const;

    std::vector<engine::PictureRef> decodeGif(const std::string& bytes) override;
    std::optional<std::string> encodePng(const engine::Picture& picture) override;

    static std::optional<std::string> toPng(SDL_Surface& pixels);

private:
    /// A frame's pixels live as long as its picture does.
    std::map<const engine::Picture*, std::weak_ptr<SDL_Surface>> m_frames;
};

}  // namespace platform
