/*
 * Turns the publisher SDK's named calls into game actions. The named methods pack their parameters
 * into a list and post it with the method name to the main thread; Handle skips the queue. Both
 * ways end in HandleStatic, which picks the action by name and reads the parameters back by
 * position, so a name or order changed on one side must change on the other.
 */
#include "Tervalo/Platform/FennicCallBackListener.h"

#include <memory>

#include "Stage/core/MainThreadQueue.h"
#include "Tervalo/Platform/FennicSdk.h"
#include "Tervalo/UI/WaitingVPLogic.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Logging/LogMask.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

using Args = stage::PlatformBridge::Args;

// Reads argument i, or a default value when the list is too short: "onLogin" with no arguments
// passes 0 to OnLoginCallBack.
template <class T>
T Arg(const Args& args, std::size_t i) {
    return i < args.size() ? stage::BridgeAs<T>(args[i]) : T{};
}

}  // namespace

FennicCallBackListener::FennicCallBackListener() { DebugCustom::Log("FennicCallBackListener ini"); }

FennicRows& FennicRows::Hub() { return ResetRegistry::StandingValue<FennicRows>(); }

// Both parameters are taken by value and moved into the queued call, so they outlast the SDK's own
// call.
void FennicCallBackListener::Post(std::string method, Args args) {
    // The listener lives as long as the bridge keeps it; the posted call
    // needs none of its state.
    stage::MainThreadQueue::GetInstance().Post([method = std::move(method), args = std::move(args)] {
        FennicCallBackListener::HandleStatic(method, args);
    });
}

void FennicCallBackListener::onReceiveAd() { Post("onReceiveAd", {}); }
void FennicCallBackListener::onFailedToReceiveAd(std::int32_t nError) { Post("onFailedToReceiveAd", {nError}); }
void FennicCallBackListener::onLogin(std::int32_t nResult) { Post("onLogin", {nResult}); }
void FennicCallBackListener::onRegister(std::int32_t nResult) { Post("onRegister", {nResult}); }
void FennicCallBackListener::OnSyncCharge(const std::string& strChargeInfo, std::int32_t iPayType, bool bSuccees) {
    Post("OnSyncCharge", {strChargeInfo, iPayType, bSuccees});
}
void FennicCallBackListener::ToGameMsg(const std::string& strMsg) { Post("ToGameMsg", {strMsg}); }
void FennicCallBackListener::OnConsume(std::int32_t nCount, std::int32_t nResult) {
    Post("OnConsume", {nCount, nResult});
}

void FennicCallBackListener::Handle(const std::string& method, const Args& args) { HandleStatic(method, args); }

void FennicCallBackListener::HandleStatic(const std::string& method, const Args& args) {
    if (method == "onReceiveAd") {
        DebugCustom::Log("onReceiveAd");
    } else if (method == "onFailedToReceiveAd") {
        DebugCustom::Log("onFailedToReceiveAd");
    } else if (method == "onLogin") {
        DebugCustom::Log("onLogin");
        // The SDK's own answers, once the SDK has started (its instance).
        if (FennicSdk::HasInstance()) FennicSdk::GetInstance().OnLoginCallBack(Arg<int>(args, 0));
    } else if (method == "onRegister") {
        if (FennicSdk::HasInstance()) FennicSdk::GetInstance().OnRegisterCallBack(Arg<int>(args, 0));
    } else if (method == "OnSyncCharge") {
        // The positions follow the list built in OnSyncCharge: 0 is the charge text, 1 the pay
        // type, 2 the success flag.
        SyncCharge(Arg<std::string>(args, 0), Arg<int>(args, 1), Arg<bool>(args, 2));
    } else if (method == "ToGameMsg") {
        DebugCustom::LogError("FennicSDK message: " + Arg<std::string>(args, 0));
    } else if (method == "OnConsume") {
        DebugCustom::Log("OnConsume");
    } else {
        DebugCustom::LogError("FennicCallBackListener: no method " + method);
    }
}

void FennicCallBackListener::SyncCharge(const std::string& strChargeInfo, std::int32_t iPayType, bool bSuccees) {
    DebugCustom::Log("OnSyncCharge" + logmask::Masked(strChargeInfo) + "iPayType " + std::to_string(iPayType) + " bSuccees " +
                     (bSuccees ? "True" : "False"));
    // A failed charge ends here: the waiting screen is hidden, if there is one, and the main role
    // is not told. A success leaves that screen as it is.
    if (!bSuccees) {
        if (WaitingVPLogic* w = WaitingVPLogic::GetInstance()) w->ShowWaitInfo(false, "");
        return;
    }
    // Only successes reach this line, so the flag is not passed on.
    if (const auto& charge = FennicRows::Hub().chargeSynced) charge(strChargeInfo, iPayType);
}
