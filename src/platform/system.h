#pragma once

#include <string>

#include "platform/desktop.h"

namespace platform {

/// The desktop that the program really runs on.
class SystemDesktop final : public Desktop {
public:
    bool openUrl(const std::string& url) override;
    bool copyToClipboard(const std::string& text) override;
    std::string locale() override;
};

/// The built content, which lies beside the program.
std::string defaultAssetFolder();
/// The game's own folders within the user's XDG data and pictures folders.
std::string defaultDataFolder();
std::string defaultPicturesFolder();

}  // namespace platform
