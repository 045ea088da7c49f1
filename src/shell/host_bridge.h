#pragma once

#include <string>
#include <string_view>

#include "shell/vocabulary.h"

namespace tamsel {

/// The outside pages that a button can lead to. Each is a setting of the host, under this name.
enum class Link { review, ferrow, brindle, developer, social, social_cn, share };

/// The game's requests to the program around it. The answers come between ticks and are acted on in the next step.
class Iap final : public Component {
public:
    static inline Ref<Iap> m_instance;

    static void login();
    static void toExit();
    static void share();
    static bool needLogin();
    static bool isMultilingual();
    /// A toast.
    static void showTextTip(std::string_view sss);
    /// A toast with the row of "ctext/cinema" of that name.
    static void showNamedTip(std::string_view name);
    static std::string getAppid();
    static std::string getUserType();
    static void checkAntiState();
    /// Empty when it is not set. A button whose link is empty is not shown.
    static std::string link(Link which);

    // No host so far has accounts or advertisements.
    static void onPause() {}
    static void onResume() {}
    static void toSdkLog_in_out() {}
    static void toMoreGame() {}
    static void showAds() {}
    static void showVideoAds() {}
    static bool needLogOut() { return false; }
    static bool isLogin() { return false; }
    static bool showPauseExit() { return false; }

    /// `info` is the furthest level reached.
    void loginGame(const std::string& info);
    void changeSdkState(const std::string& info);

    void start() override;
    void step() override;
    bool receive(std::string_view method, const std::string& text) override;

private:
    bool m_loginSuccess = false;
    bool m_changeSdkState = false;
    std::string m_result;  ///< The account state last reported.
};

/// The front of the device layer: the system's language, and the maker's other games.
class ShowModule final : public Component {
public:
    static inline Ref<ShowModule> m_instance;

    std::string iosStr = "null";  ///< The language that the device reported, where its store keeps one.

    /// The system's, as a `languageConstant` id.
    static int getCurLanguage();
    static void toGame_ferrow(int id);
    void GetDevInfo(Node& go);

    void start() override;

private:
    void RefreshInfo();
};

}  // namespace tamsel
