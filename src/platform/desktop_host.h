#pragma once

#include <string>

#include "engine/object.h"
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
    /// From "settings.json" in the data folder: `{ "links": { "share": "https://..." } }`. Empty unless it is http(s).
    std::string link(std::string_view name) const;
    void openUrl(std::string_view url);
    void share();
    void describeDevice();
    void toggleExitQuestion();
    engine::Node& showToast(std::string_view path);

    Desktop& m_desktop;
    Folders m_folders;
    engine::NodeRef m_toast, m_exitQuestion;
};

}  // namespace platform
