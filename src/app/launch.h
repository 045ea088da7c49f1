#pragma once

#include <cstdint>
#include <string>

#include "engine/world.h"
#include "platform/desktop_host.h"

namespace tamsel {

inline constexpr std::string_view kFirstScene = "splash";
inline constexpr std::string_view kStoreFile = "/preferences.json";  ///< Within the data folder.

/// One launch of the game: its components, the host and the world. It begins in an empty scene.
class Launch {
public:
    struct Settings {
        std::string assetFolder;
        platform::DesktopHost::Folders folders;
        std::uint32_t seed = 1;
    };

    /// Without `audio` the game is silent.
    Launch(const Settings& settings, platform::Desktop& desktop, engine::ImageCodec& images,
           engine::AudioDevice* audio);

    engine::World& world() { return m_world; }

private:
    platform::DesktopHost m_host;
    engine::World m_world;
};

}  // namespace tamsel
