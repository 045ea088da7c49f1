#pragma once

#include <string>

#include "engine/runtime.h"
#include "platform/desktop.h"

namespace platform {

/// Answers the game's requests as a phone's host would, with a desktop's means.
class DesktopHost final : public engine::Host {
public:
    struct Folders {
        std::string data;      ///< Holds the store and the settings.
        std::string pictures;  ///< Where gifts are saved.
    };

    DesktopHost(Desktop& desktop, Folders folders) : m_desktop(desktop), m_folders(std::move(folders)) {}

    std::string request(std::string_view name, std::string_view argument) override;

private:
    Desktop& m_desktop;
    Folders m_folders;
};

}  // namespace platform
