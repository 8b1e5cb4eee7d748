#pragma once

#include "Utilites/Core/ResetRegistry.h"
// Switches of the engine integration.

class CVexaGlobalCfg {
public:
    // Set at start-up from the start parameters; nothing reads it.
    static inline bool bUseNewNetwork = false;
    // While true, the input step skips the mouse and hot-key managers.
    static inline bool bHeadoffInput = false;
    // While true, the widget-event router ignores events.
    static inline bool bHeadoffUIKit = false;

    static void ResetToDefaults() {
        bUseNewNetwork = false;
        bHeadoffInput = false;
        bHeadoffUIKit = false;
    }
};

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] inline const bool kCVexaGlobalCfgStandingReset = ResetRegistry::Standing(&CVexaGlobalCfg::ResetToDefaults);
