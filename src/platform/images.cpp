/*
 * Loads pictures from files or from the frames of decoded GIFs, and writes them as PNG into
 * memory. A GIF frame has no file, so it is found by the address of its picture. Decoding gives a
 * copy, which the caller may change in place.
 */
#include "platform/images.h"

#include <SDL_image.h>

#include "platform/sdl.h"

namespace platform {
namespace {

// Each picture reference shares ownership of the whole frame, so the pixels last as long as the
// picture is in use.
struct Frame {
    engine::Picture picture;
    Images::Pixels pixels;
};

// SDL's write callback: it returns the count of items, not of bytes.
std::size_t appendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}

}  // namespace

Images::Pixels Images::decode(const engine::Picture& picture, Detail detail) const {
    if (detail == Detail::twice && picture.file.ends_with(".png")) {
        const std::string doubled = picture.file.substr(0, picture.file.rfind('.')) + "@2x.png";
        if (Surface pixels{IMG_Load(doubled.c_str())}) return asRgba(std::move(pixels));
    }
    if (!picture.file.empty()) return asRgba(Surface(IMG_Load(picture.file.c_str())));
    const auto found = m_frames.find(&picture);
    const Pixels frame = found == m_frames.end() ? nullptr : found->second.lock();
    return asRgba(Surface(frame ? SDL_DuplicateSurface(frame.get()) : nullptr));
}

std::vector<engine::PictureRef> Images::decodeGif(const std::string& bytes) {
    // Drops frames whose pictures are gone, as nothing else removes their entries.
    std::erase_if(m_frames, [](const auto& entry) { return entry.second.expired(); });
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Owned<IMG_Animation, IMG_FreeAnimation> animation(IMG_LoadAnimationTyped_RW(stream, 1, "GIF"));
    std::vector<engine::PictureRef> pictures;
    // Bytes that cannot be decoded leave the animation null and the result empty.
    for (int index = 0; animation && index < animation->count; ++index) {
        const engine::Vec2 size = engine::Vec2(animation->w, animation->h) / engine::kPixelsPerUnit;
        // The frame is duplicated because the animation frees its own surfaces on return.
        const auto frame = std::make_shared<Frame>(Frame{{"a frame of a GIF", "", engine::Rect::around({}, size)},
                                                         Surface(SDL_DuplicateSurface(animation->frames[index]))});
        m_frames[&frame->picture] = frame->pixels;
        pictures.emplace_back(frame, &frame->picture);
    }
    return pictures;
}

std::optional<std::string> Images::encodePng(const engine::Picture& picture) {
    const Pixels pixels = decode(picture, Detail::twice);
    return pixels ? toPng(*pixels) : std::nullopt;
}

std::optional<std::string> Images::toPng(SDL_Surface& pixels) {
    std::string bytes;
    SDL_RWops stream{};
    stream.write = appendToString;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 keeps SDL_image from closing the stream, which lives on the stack.
    if (IMG_SavePNG_RW(&pixels, &stream, 0) != 0) return std::nullopt;
    return bytes;
}

}  // namespace platform
