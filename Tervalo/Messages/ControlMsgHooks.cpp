#include "Tervalo/Messages/ControlMsgHooks.h"

#include <utility>
#include "Utilites/Core/ResetRegistry.h"

namespace {

ControlMsgHooks::Hooks& Installed() {
    static ControlMsgHooks::Hooks hooks;
    return hooks;
}

bool& OwnRecvedLoginInfo() {
    static bool received = false;
    return received;
}

bool& RecvedLoginInfo() {
    bool* installed = Installed().recvedLoginInfo;
    return installed != nullptr ? *installed : OwnRecvedLoginInfo();
}

}  // namespace

void ControlMsgHooks::Install(const Hooks& hooks) { Installed() = hooks; }

void ControlMsgHooks::ResetToDefaults() {
    Installed() = Hooks{};
    OwnRecvedLoginInfo() = false;
}

bool ControlMsgHooks::TakeFirstControl() {
    if (RecvedLoginInfo()) return false;
    RecvedLoginInfo() = true;
    return true;
}

bool ControlMsgHooks::ControlReceived() { return RecvedLoginInfo(); }

void ControlMsgHooks::ComCoreCallback() {
    if (Installed().comCoreCallback) Installed().comCoreCallback();
}

bool ControlMsgHooks::AlwaysSkin() { return Installed().alwaysSkin ? Installed().alwaysSkin() : false; }

void ControlMsgHooks::SetVerifyResource(bool value) {
    if (Installed().setVerifyResource) Installed().setVerifyResource(value);
}

void ControlMsgHooks::InitVerifyParameter(const std::string& text) {
    if (Installed().initVerifyParameter) Installed().initVerifyParameter(text);
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kControlMsgHooksStandingReset = ResetRegistry::Standing(&ControlMsgHooks::ResetToDefaults);
