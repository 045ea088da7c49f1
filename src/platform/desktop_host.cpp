/*
 * Answers requests by name: first from a table of fixed answers, then with a returned string, and
 * else by an action that returns an empty string. Actions with a result post it as a message to a
 * named receiver instead. The toast and the exit question are nodes that outlive a scene change,
 * and the host keeps a reference to each so that there is one at a time. Links come from the
 * settings file and must pass isWebLink before they are used.
 */
#include "platform/desktop_host.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/tween.h"

namespace platform {
namespace {

constexpr int kLevelCount = 32;

/// Requests that a desktop always answers alike. It has no accounts and no media library.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kFixedAnswers{{
    {"needLogin", "false"},
    {"isMultilingual", "true"},
    {"getAppid", "tamsel"},
    {"getCurAppid", ""},
    {"getUserType", "guest"},
    {"checkAntiState", ""},
    {"scanFile", ""},
}};

/// Pops up, stays a while and goes. It counts ticks, so it also goes while a popup has stopped game time.
class Toast final : public engine::Component {
public:
    // Sets the scale before the first tick; otherwise the toast could show at full size for a
    // moment.
    void start() override { step(); }
    void step() override {
        constexpr int kLifeTicks = 4 * engine::kTicksPerSecond;
        constexpr float kPopTicks = 12.f;
        // Rises over the first 12 ticks, holds at 1 and falls over the last 12: at age 6 it is
        // 0.5, and again 6 ticks before the end. At kLifeTicks it reaches 0, and the same step
        // destroys the node.
        const float open = std::min(static_cast<float>(std::min(m_age, kLifeTicks - m_age)) / kPopTicks, 1.f);
        node().setLocalScale(engine::Vec3(engine::eased(engine::Ease::outBack, open)));
        if (++m_age > kLifeTicks) node().destroy();
    }

private:
    int m_age = 0;
};

/// Asks whether the player really wants to leave.
class ExitQuestion final : public engine::Component {
public:
    void wake() override {
        onPress("data/btn_quit", engine::quit);
        onPress("data/btn_stay", [this] { node().destroy(); });
    }

private:
    // The lambda copies the action, because the reference does not outlive this call.
    void onPress(std::string_view button, const std::function<void()>& action) {
        node().at(button).get<engine::Button>()->onPress.connect(this, [action](engine::Node&) { action(); });
    }
};

template <class Behaviour>
engine::Node& showAboveEveryScene(std::string_view path) {
    engine::Node& node = engine::instantiate(engine::loadTemplate(path));
    node.surviveSceneChanges();
    node.add<Behaviour>();
    return node;
}

// Letters are taken as unsigned, so that bytes of UTF-8 above 127 pass, while spaces, line breaks
// and other control characters do not. The scheme must be in lower case, and an empty string is no
// link.
bool isWebLink(std::string_view url) {
    const bool printable = std::all_of(url.begin(), url.end(), [](unsigned char letter) { return letter > ' '; });
    return printable && (url.starts_with("https://") || url.starts_with("http://"));
}

/// The game takes the furthest level from this answer alone.
void logIn() {
    // A stored 40 is answered as "32" and a stored -1 as "0".
    const int furthest = std::clamp(engine::preferences().getInt("m_saveMaxLevel"), 0, kLevelCount);
    engine::postAnswer("_iap", "loginGame", std::to_string(furthest));
}

}  // namespace

// An unknown name throws, so a new request of the game needs a branch or a fixed answer here.
std::string DesktopHost::request(std::string_view name, std::string_view argument) {
    for (const auto& [known, answer] : kFixedAnswers)
        if (name == known) return std::string(answer);
    if (name == "getLocale") return m_desktop.locale();
    if (name == "getLink") return link(argument);
    if (name == "getPictureFolder") return m_folders.pictures;

    if (name == "login")
        logIn();
    else if (name == "toExit")
        toggleExitQuestion();
    else if (name == "toTip")
        showToast("host/toast").at("text").get<engine::Label>()->text = argument;
    else if (name == "toShare")
        share();
    else if (name == "openUrl")
        openUrl(argument);
    else if (name == "QueryDevInfo")
        describeDevice();
    else if (name == "requestSDCardPermission")
        engine::postAnswer("giftMessageCenter", "permissionMessageResp", "1");
    else
        throw engine::Error(fmt::format("the host knows no request \"{}\"", name));
    return {};
}

// The file is read anew at each call, so an edit counts without a restart. A missing file gives an
// empty link without a warning.
std::string DesktopHost::link(std::string_view name) const {
    const std::string file = m_folders.data + "/settings.json";
    const std::optional<std::string> text = engine::readFile(file);
    if (!text) return {};
    try {
        const auto settings =
            nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        // A missing key falls back to the default, but a value of the wrong type throws, which the
        // handler below logs like a syntax error.
        std::string url = settings.value("links", nlohmann::json::object()).value(std::string(name), "");
        if (url.empty() || isWebLink(url)) return url;
        engine::logWarning(fmt::format("{}: the link \"{}\" is no http(s) address", file, name));
    } catch (const nlohmann::json::exception& error) {
        engine::logWarning(fmt::format("{}: {}", file, error.what()));
    }
    return {};
}

// The check comes first, so no other kind of address reaches the desktop.
void DesktopHost::openUrl(std::string_view url) {
    if (!isWebLink(url) || !m_desktop.openUrl(std::string(url)))
        engine::logWarning(fmt::format("the link \"{}\" was not opened", url));
}

void DesktopHost::share() {
    const std::string url = link("share");
    if (!url.empty() && m_desktop.copyToClipboard(url))
        showToast("host/link_copied");
    else
        engine::logWarning("the link to share was not copied");
}

// "ru_RU" is posted as "ru,RU,desktop". Without an underscore the country stays empty: "en"
// becomes "en,,desktop".
void DesktopHost::describeDevice() {
    const std::string locale = m_desktop.locale();
    const std::size_t gap = locale.find('_');
    const std::string country = gap == std::string::npos ? "" : locale.substr(gap + 1);
    engine::postAnswer("SDKMain", "ShowDevInfo", fmt::format("{},{},desktop", locale.substr(0, gap), country));
}

// The key that asked the question also withdraws it.
void DesktopHost::toggleExitQuestion() {
    if (m_exitQuestion)
        m_exitQuestion->destroy();
    else
        m_exitQuestion = showAboveEveryScene<ExitQuestion>("host/exit_question");
}

// A new toast replaces the one still showing. The node is returned so that the caller can fill in
// its text.
engine::Node& DesktopHost::showToast(std::string_view path) {
    if (m_toast) m_toast->destroy();
    m_toast = showAboveEveryScene<Toast>(path);
    return *m_toast;
}

}  // namespace platform
