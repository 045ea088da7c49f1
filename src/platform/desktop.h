#pragma once

#include <string>

namespace platform {

/// What the host needs of the desktop around it. Tests and the replay runner have one that touches nothing.
class Desktop {
public:
    virtual ~Desktop() = default;
    /// Hands a link to the browser, never through a shell.
    virtual bool openUrl(const std::string& url) = 0;
    virtual bool copyToClipboard(const std::string& text) = 0;
    /// As "ru_RU"; "en_US" when it is unknown.
    virtual std::string locale() = 0;
};

/// Keeps what it was asked to do.
class IdleDesktop final : public Desktop {
public:
    std::string openedUrl, clipboard, systemLocale = "en_US";

    bool openUrl(const std::string& url) override {
        openedUrl = url;
        return true;
    }
    bool copyToClipboard(const std::string& text) override {
        clipboard = text;
        return true;
    }
    std::string locale() override { return systemLocale; }
};

}  // namespace platform
