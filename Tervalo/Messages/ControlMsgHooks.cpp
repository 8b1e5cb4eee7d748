/*
 * Keeps the installed hooks and the shared flags for the control messages. The messages set flags
 * and call hooks through these functions, and an empty hook is skipped.
 */
#include "Tervalo/Messages/ControlMsgHooks.h"

#include <utility>
#include "Utilites/Core/ResetRegistry.h"

namespace {

// Built on first use, so a call made during static initialisation already finds the hooks.
ControlMsgHooks::Hooks& Installed() {
    static ControlMsgHooks::Hooks hooks;
    return hooks;
}

}  // namespace

ControlMsgHooks::Hooks& ControlMsgHooks::Game() { return Installed(); }

void ControlMsgHooks::Install(const Hooks& hooks) { Installed() = hooks; }

void ControlMsgHooks::ResetToDefaults() {
    Installed() = Hooks{};
    s_flags = Flags{};
}

// Tests and sets in one call, so ask once and keep the answer; ControlReceived looks without
// taking the latch.
bool ControlMsgHooks::TakeFirstControl() {
    if (s_flags.bRecvedLoginInfo) return false;
    s_flags.bRecvedLoginInfo = true;
    return true;
}

bool ControlMsgHooks::ControlReceived() { return s_flags.bRecvedLoginInfo; }

void ControlMsgHooks::ComCoreCallback() {
    if (Installed().comCoreCallback) Installed().comCoreCallback();
}

bool ControlMsgHooks::AlwaysSkin() { return s_flags.bAlwaysSkin; }

void ControlMsgHooks::SetVerifyResource(bool value) { s_flags.bVerifyResource = value; }

void ControlMsgHooks::InitVerifyParameter(const std::string& text) {
    if (Installed().initVerifyParameter) Installed().initVerifyParameter(text);
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kControlMsgHooksStandingReset = ResetRegistry::Standing(&ControlMsgHooks::ResetToDefaults);
