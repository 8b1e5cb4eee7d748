#pragma once
// The game's side of the publisher SDK's listener interface of the same
// name: the SDK calls its methods by name (login and registration results,
// advert and payment results, messages). The SDK may call from its own
// thread, so each named method hands its effect to the main thread
// (MainThreadQueue); Handle runs a call at once, for a bridge that already
// delivers on the main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "Stage/device/PlatformBridge.h"

class FennicCallBackListener {
public:
    using CallBack = std::function<void(std::int32_t nResult)>;
    // A successful charge for the main role: the charge text and the pay
    // type (0 records the order, any other resets the order wait). Filled by
    // the main role's side at start-up; unfilled, a success does nothing.
    using ChargeCall = std::function<void(const std::string& strChargeInfo, std::int32_t iPayType)>;
    static ChargeCall& ChargeSynced();

    FennicCallBackListener();

    static void SetLoginCallBack(CallBack cb) { m_LoginCallback = std::move(cb); }
    static void SetRegisterCallBack(CallBack cb) { m_RegisterCallback = std::move(cb); }
    static void ResetStatics();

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

    static inline CallBack m_LoginCallback;
    static inline CallBack m_RegisterCallback;

private:
    static void Post(std::string method, stage::PlatformBridge::Args args);
    static void HandleStatic(const std::string& method, const stage::PlatformBridge::Args& args);
    static void SyncCharge(const std::string& strChargeInfo, std::int32_t iPayType, bool bSuccees);
};
