/*
 * Passes links and clipboard text to SDL, and works out the player's locale and the game's folders
 * from the environment. Each folder comes from an XDG setting if that is usable, else from a path
 * under the home folder, with the current folder standing in for a missing home.
 */
#include "platform/system.h"

#include <sstream>

#include "engine/files.h"
#include "platform/sdl.h"

namespace platform {
namespace {

std::string home() {
    const char* folder = SDL_getenv("HOME");
    return folder && *folder ? folder : ".";
}

/// XDG takes only absolute paths from its variables.
std::string xdgFolder(const char* variable, const char* withinHome) {
    const char* folder = SDL_getenv(variable);
    return folder && *folder == '/' ? folder : home() + withinHome;
}

std::string userPicturesFolder() {
    constexpr std::string_view kSetting = "XDG_PICTURES_DIR=\"", kHome = "$HOME";
    std::istringstream lines(
        engine::readFile(xdgFolder("XDG_CONFIG_HOME", "/.config") + "/user-dirs.dirs").value_or(""));
    // The first usable line wins. With a home of /home/me, XDG_PICTURES_DIR="$HOME/Pics" gives
    // /home/me/Pics. A relative path is passed over, and a file that cannot be read counts as
    // empty, so both end at the fallback below.
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kSetting)) continue;
        std::string folder = line.substr(kSetting.size(), line.rfind('"') - kSetting.size());
        if (folder.starts_with(kHome)) return home() + folder.substr(kHome.size());
        if (folder.starts_with('/')) return folder;
    }
    return xdgFolder("XDG_PICTURES_DIR", "/Pictures");
}

}  // namespace

bool SystemDesktop::openUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

bool SystemDesktop::copyToClipboard(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::string SystemDesktop::locale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* setting = SDL_getenv(variable);
        if (!setting || !*setting) continue;
        const std::string name = setting;
        // Cuts the encoding and the modifier: de_DE.UTF-8 and de_DE@euro both become de_DE. A name
        // with neither is kept whole.
        const std::string language = name.substr(0, name.find_first_of(".@"));
        return language == "C" || language == "POSIX" ? "en_US" : language;
    }
    return "en_US";
}

std::string defaultAssetFolder() {
    const Owned<char, SDL_free> folder(SDL_GetBasePath());
    // SDL's base path ends with a separator, so none is added. Without a base path the folder is
    // relative to the current one.
    return std::string(folder ? folder.get() : "") + "assets";
}

std::string defaultDataFolder() { return xdgFolder("XDG_DATA_HOME", "/.local/share") + "/tamsel"; }

std::string defaultPicturesFolder() { return userPicturesFolder() + "/Tamsel"; }

}  // namespace platform
