#pragma once
// What the local save asks of services above or beside it, installed at
// start-up by their owners: the device identifier of the shared logic helper
// and the quest manager's setting of the guild quest's counter (sent to the
// server). Unset slots give the empty text and do nothing.

#include <cstdint>
#include <functional>
#include <string>
#include "Utilites/Core/ResetRegistry.h"

struct RWCharDataSeamSlots {
    std::function<std::string()> deviceId;
    std::function<void(std::int32_t nValue)> setGuildQuestCount;
};

class RWCharDataSeams {
public:
    static RWCharDataSeamSlots& Slots() {
        static RWCharDataSeamSlots slots;
        return slots;
    }
    // For tests.
    static void ResetToDefaults() { Slots() = RWCharDataSeamSlots{}; }
};

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] inline const bool kRWCharDataSeamsStandingReset = ResetRegistry::Standing(&RWCharDataSeams::ResetToDefaults);
