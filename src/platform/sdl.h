#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "engine/object.h"

namespace platform {

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        Release(object);
    }
};

/// Owns one of SDL's objects.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

inline engine::Error sdlError(std::string_view what) {
    return engine::Error(std::string(what) + ": " + SDL_GetError());
}

/// The same pixels as bytes in the order red, green, blue, alpha. Null stays null.
inline Surface asRgba(Surface surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace platform
