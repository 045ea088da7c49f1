/*
 * Carries the game's requests to the host as a name with one text argument, and brings the host's
 * reports back into the running scene. Iap's static calls go straight out through ask, while
 * receive only stores a report and raises a flag that the next step acts on. ShowModule turns the
 * system's locale into a language id and keeps the language reported by the device layer. Both
 * components put themselves in m_instance on start and outlive scene changes.
 */
#include "shell/host_bridge.h"

#include <utility>

#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "shell/device.h"
#include "shell/menu.h"
#include "shell/texts.h"
#include "shell/title.h"
#include "shell/utils.h"
#include "shell/widgets.h"

namespace tamsel {
namespace {

std::string ask(std::string_view name, std::string_view argument = {}) {
    return engine::host().request(name, argument);
}

// Empty when the scene has no node called "manager", so callers test the result before using it.
template <class Controller>
Ref<Controller> sceneController() {
    const NodeRef manager = engine::findByName("manager");
    return manager ? manager->get<Controller>() : Ref<Controller>{};
}

bool writesTraditionalChinese(std::string_view locale) {
    const auto names = [&](std::string_view part) { return locale.find(part) != std::string_view::npos; };
    // "Hans" overrides the region: "zh-Hans-HK" counts as simplified, "zh_HK" as traditional.
    return !names("Hans") && (names("Hant") || names("TW") || names("HK") || names("MO"));
}

}  // namespace

void Iap::login() { ask("login"); }

void Iap::toExit() {
    engine::logInfo("to exit...");
    ask("toExit");
}

void Iap::share() { ask("toShare", "info"); }

// Any answer but the exact text "true", an empty one included, means no.
bool Iap::needLogin() { return ask("needLogin") == "true"; }

bool Iap::isMultilingual() { return ask("isMultilingual") == "true"; }

void Iap::showTextTip(std::string_view sss) { ask("toTip", sss); }

void Iap::showNamedTip(std::string_view name) { showTextTip(cText::m_instance->namedText(name)); }

std::string Iap::getAppid() {
    std::string id = ask("getAppid");
    // The id just received is handed back to the host before it is returned; the reply to this
    // second request is ignored.
    ask("getCurAppid", id);
    return id;
}

std::string Iap::getUserType() { return ask("getUserType"); }

void Iap::checkAntiState() { ask("checkAntiState"); }

std::string Iap::link(Link which) { return ask("getLink", engine::enumName(which)); }

void Iap::loginGame(const std::string& info) {
    Utils::m_instance->m_saveMaxLevel = toInt(info);
    m_loginSuccess = true;
}

void Iap::changeSdkState(const std::string& info) {
    m_result = info;
    m_changeSdkState = true;
}

void Iap::start() {
    m_instance = this;
    node().surviveSceneChanges();
}

void Iap::step() {
    // Each flag is cleared before it is acted on, so a report is handled once. If the current
    // scene lacks the matching controller, the report is dropped and not retried. Of several
    // account states that arrive before one step, only the last is passed on.
    if (std::exchange(m_loginSuccess, false))
        if (const Ref<main> title = sceneController<main>()) title->toGame();
    if (std::exchange(m_changeSdkState, false))
        if (const Ref<level> menu = sceneController<level>()) menu->changeSdkState(m_result);
}

bool Iap::receive(std::string_view method, const std::string& text) {
    if (method == "loginGame")
        loginGame(text);
    else if (method == "changeSdkState")
        changeSdkState(text);
    else
        return method == "loadVideoAdsSuccess" || method == "loadVideoAdsFail";
    // The two advertisement messages are accepted without any action; unknown names return false.
    return true;
}

int ShowModule::getCurLanguage() {
    const std::string locale = ask("getLocale");
    // Cuts at the first separator, so "fr_CA.UTF-8" gives "fr"; a locale without one is used
    // whole. Unlisted languages and an empty locale end up as English.
    const std::string language = locale.substr(0, locale.find_first_of("_-."));
    if (language == "zh") return writesTraditionalChinese(locale) ? languageConstant::cn_f : languageConstant::cn;
    if (language == "fr") return languageConstant::fr;
    if (language == "de") return languageConstant::de;
    if (language == "ru") return languageConstant::ru;
    return languageConstant::en;
}

void ShowModule::toGame_ferrow(int id) {
    if (id == 0) Utils::openUrl(Iap::link(Link::ferrow));
    if (id == 1) Utils::openUrl(Iap::link(Link::brindle));
}

void ShowModule::GetDevInfo(Node& /*go*/) { UserSdkMgr::It().sdk->GetDevInfo(); }

void ShowModule::start() {
    m_instance = this;
    node().surviveSceneChanges();
    UserSDKBase& sdk = *UserSdkMgr::It().sdk;
    sdk.InitSDK();
    // Bound before GetDevInfo, so that its answer finds a listener. The callback goes through
    // m_instance, which therefore has to be set first.
    sdk.data->BindEvent([] { m_instance->RefreshInfo(); });
    sdk.GetDevInfo();
}

void ShowModule::RefreshInfo() { iosStr = UserSdkMgr::It().sdk->data->GetLanByEnum(eDevInfo::lan).value_or("null"); }

}  // namespace tamsel
