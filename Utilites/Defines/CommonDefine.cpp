#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Core/ResetRegistry.h"

CommonDefine& CommonDefine::Instance() {
    if (!s_instance) {
        s_instance = std::make_unique<CommonDefine>();
        ResetRegistry::Register(&CommonDefine::ResetInstance);
    }
    return *s_instance;
}

void CommonDefine::ResetInstance() { s_instance.reset(); }

void CommonDefine::ResetToDefaults() {
    s_values = CommonDefineValues{};
    ResetInstance();
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kCommonDefineStandingReset = ResetRegistry::Standing(&CommonDefine::ResetToDefaults);
