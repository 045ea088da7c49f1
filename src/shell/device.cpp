/*
 * Carries a question about the device to the host and the answer back. `GetDevInfo` sends the
 * request, `receive` takes the reply on the "SDKMain" node, and `ShowDevInfo` puts it on the
 * global bus. There the store's `refresh` replaces its old values and runs the bound callback.
 */
#include "shell/device.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "shell/split.h"

namespace tamsel {

BaseDevData::BaseDevData() {
    GlobalEvents::It().events.addEventListener(EventsDefine::REFRESH_INFO, {this, &BaseDevData::refresh});
}

void BaseDevData::refresh(const HEvent& event) {
    const auto* answer = dynamic_cast<const HEventWithParams*>(&event);
    // An event without values leaves the earlier answer in place.
    if (!answer || answer->paras.empty()) return;
    _strMap.clear();
    // The first value must hold a `std::string`; any other type throws `std::bad_any_cast`, after
    // the map was emptied.
    keep(std::any_cast<const std::string&>(answer->paras.front()));
    if (_toRefresh)
        _toRefresh();
    else
        engine::logError("ToRefresh is null!");
}

std::optional<std::string> BaseDevData::GetDevInfoByEnum(eDevInfo e) const {
    if (const auto entry = _strMap.find(e); entry != _strMap.end()) return entry->second;
    // Silent while the map is empty, as it is before the first answer.
    if (!_strMap.empty()) engine::logInfo("key is not exist!");
    return std::nullopt;
}

std::optional<std::string> IOSCommonData::GetLanByEnum(eDevInfo e) const {
    std::optional<std::string> value = GetDevInfoByEnum(e);
    if (value) engine::logInfo("GetLanByEnum --- cur lan .... load ios lan  == " + *value);
    return value;
}

void IOSCommonData::keep(const std::string& answer) {
    int key = 0;
    // Position decides the key, so the order of `eDevInfo` must match the answer: "en,US,phone"
    // stores lan, nation and dev.
    for (const std::string_view piece : split(answer, ',')) _strMap.emplace(static_cast<eDevInfo>(key++), piece);
}

void CommonSDKBehaviour::GetDevInfo() { engine::host().request("QueryDevInfo", {}); }

void CommonSDKBehaviour::ShowDevInfo(const std::string& msg) {
    GlobalEvents::It().events.dispatchEvent(EventsDefine::REFRESH_INFO, {msg});
}

bool CommonSDKBehaviour::receive(std::string_view method, const std::string& text) {
    if (method != "ShowDevInfo") return false;
    ShowDevInfo(text);
    return true;
}

void UserSDKBase::AttackMain() {
    // With neither node present, no "SDKMain" is made.
    NodeRef survivor = engine::findByName("_data");
    if (!survivor) survivor = engine::findByName("_cTextData");
    if (survivor) engine::makeNode("SDKMain", survivor).add<CommonSDKBehaviour>();
}

void IOSCommonSDK::onShown(bool shown) { engine::setTimeScale(shown ? 1.f : 0.f); }

UserSdkMgr& UserSdkMgr::It() { return engine::service<UserSdkMgr>(); }

// Only builds the bridge and its store; `InitSDK` is a separate call.
UserSdkMgr::UserSdkMgr() : sdk(std::make_unique<AndroidCommonSDK>()) {
    sdk->CreatData(std::make_unique<AndroidCommonData>());
}

}  // namespace tamsel
