#pragma once

#include "Utilites/Core/ResetRegistry.h"
// A few connection and fight-display values.

class CGlobalVariables {
public:
    // Returned by the gate connection start.
    static inline bool g_bConnectSuccFlag = false;
    static inline bool g_bClickLogin = true;
    static inline bool g_bLoginConnect = false;
    static inline bool g_bSwitchGate = false;
    static inline bool g_bConnectDis = true;
    static inline float g_fFightTitleSize = 3.0f;
    static inline float g_fDelayedShowEndFight = 1.0f;

    static void ResetToDefaults() {
        g_bConnectSuccFlag = false;
        g_bClickLogin = true;
        g_bLoginConnect = false;
        g_bSwitchGate = false;
        g_bConnectDis = true;
        g_fFightTitleSize = 3.0f;
        g_fDelayedShowEndFight = 1.0f;
    }
};

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] inline const bool kCGlobalVariablesStandingReset = ResetRegistry::Standing(&CGlobalVariables::ResetToDefaults);
