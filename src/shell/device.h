#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shell/event_bus.h"
#include "shell/vocabulary.h"

// How the game learns about the device it runs on: a bridge and a store for each phone platform.

namespace tamsel {

enum class eDevInfo { lan, nation, dev };

/// Keeps what the host last said about the device. It listens on the global bus for the rest of the run.
class BaseDevData {
public:
    static constexpr std::array<std::string_view, 3> strDefine{"language", "country", "dev"};

    BaseDevData();
    BaseDevData(const BaseDevData&) = delete;
    BaseDevData& operator=(const BaseDevData&) = delete;
    virtual ~BaseDevData() = default;

    /// `toRefresh` runs after each answer.
    void BindEvent(std::function<void()> toRefresh) { _toRefresh = std::move(toRefresh); }
    virtual std::optional<std::string> GetDevInfoByEnum(eDevInfo e) const;
    virtual std::optional<std::string> GetLanByEnum(eDevInfo e) const = 0;

protected:
    virtual void keep(const std::string& answer) = 0;

    std::map<eDevInfo, std::string> _strMap;

private:
    void refresh(const HEvent& event);

    std::function<void()> _toRefresh;
};

/// Android's store keeps nothing of the answer.
class AndroidCommonData final : public BaseDevData {
public:
    std::optional<std::string> GetLanByEnum(eDevInfo /*e*/) const override { return "null"; }

private:
    void keep(const std::string& /*answer*/) override {}
};

/// The store of iOS, whose answer reads "language,country,device".
class IOSCommonData final : public BaseDevData {
public:
    std::optional<std::string> GetLanByEnum(eDevInfo e) const override;

private:
    void keep(const std::string& answer) override;
};

/// Sits on the node "SDKMain" and puts the host's answer on the bus.
class CommonSDKBehaviour final : public Component {
public:
    static void GetDevInfo();
    static void SendMail() {}
    static void ShowDevInfo(const std::string& msg);

    bool receive(std::string_view method, const std::string& text) override;
};

/// A platform's bridge. Both platforms start and ask alike.
class UserSDKBase {
public:
    virtual ~UserSDKBase() = default;

    std::unique_ptr<BaseDevData> data;

    void CreatData(std::unique_ptr<BaseDevData> store) { data = std::move(store); }
    virtual void InitSDK() { AttackMain(); }
    virtual void GetDevInfo() { CommonSDKBehaviour::GetDevInfo(); }
    virtual void SendMail() {}
    virtual void SendLevelInfoByParams(std::string_view /*eventName*/, int /*totalTime*/, std::string_view /*pos*/) {}
    virtual void FBLoginAndShare() {}
    virtual void TWLoginAndShare(std::string_view /*defaultStr*/) {}

protected:
    UserSDKBase() = default;

private:
    static void AttackMain();
};

/// The bridge in use, on the desktop too.
class AndroidCommonSDK final : public UserSDKBase {};

/// The bridge of iOS.
class IOSCommonSDK final : public UserSDKBase {
public:
    void SendMail() override { CommonSDKBehaviour::SendMail(); }
    /// Game time stands still while the host covers the game.
    static void onShown(bool shown);
};

/// Holds the bridge of this run.
struct UserSdkMgr {
    static UserSdkMgr& It();

    UserSdkMgr();

    std::unique_ptr<UserSDKBase> sdk;
};

}  // namespace tamsel
