#include "Tervalo/Messages/ControlMsgHooks.h"

#include <cstdint>
#include <utility>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Config/GlobleConfig.h"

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

void ControlMsgHooks::Install(Hooks hooks) { Installed() = std::move(hooks); }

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
    for (const std::string& entry : stage::Split(text, GlobleConfig::SplitSymbol_Part())) {
        const std::vector<std::string> pair = stage::Split(entry, GlobleConfig::SplitSymbol_VarLink());
        if (pair.size() != 2) continue;
        int32_t value = 0;
        if (!stage::TryParseInt32(pair[1], value)) continue;
        if (!CommonDefine::ComCore() && pair[0] == "FCM" && value > 0 && Installed().openFCM) Installed().openFCM();
    }
}
