#pragma once
// The game's side of the publisher SDK's listener interface of the same
// name: the SDK calls its methods by name (login and registration results,
// advert and payment results, messages). The SDK may call from its own
// thread, so each named method hands its effect to the main thread
// (MainThreadQueue); Handle runs a call at once, for a bridge that already
// delivers on the main thread.

#include <cstdint>
#include <string>
#include <utility>

#include "Stage/device/PlatformBridge.h"
#include "Utilites/Core/HubRow.h"

// What the listener asks of the main role, filled by its owner at start-up
// (mainrolecharge::Install): a successful charge, with the charge text and
// the pay type (0 records the order, any other resets the order wait).
// Empty, a success does nothing.
struct FennicRows {
    HubRow<void(const std::string& strChargeInfo, std::int32_t iPayType)> chargeSynced{"FennicRows.chargeSynced"};

    static FennicRows& Hub();
};

class FennicCallBackListener {
public:
    FennicCallBackListener();

    // The SDK's calls, from any thread.
    void onReceiveAd();
    void onFailedToReceiveAd(std::int32_t nError);
    void onLogin(std::int32_t nResult);
    void onRegister(std::int32_t nResult);
    void OnSyncCharge(const std::string& strChargeInfo, std::int32_t iPayType, bool bSuccees);
    void ToGameMsg(const std::string& strMsg);
    void OnConsume(std::int32_t nCount, std::int32_t nResult);

    // A call by method name on the main thread; an unknown one is logged.
    void Handle(const std::string& method, const stage::PlatformBridge::Args& args);

private:
    static void Post(std::string method, stage::PlatformBridge::Args args);
    static void HandleStatic(const std::string& method, const stage::PlatformBridge::Args& args);
    static void SyncCharge(const std::string& strChargeInfo, std::int32_t iPayType, bool bSuccees);
};
