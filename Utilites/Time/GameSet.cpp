#include "Utilites/Time/GameSet.h"
#include "Utilites/Core/ResetRegistry.h"

void GameSet::Reseed() {
    seed = (seed + 1) % 100;  // -fwrapv: seed at INT_MAX wraps to INT_MIN
    random = stage::ChanceSource(static_cast<std::uint32_t>(seed));
}

void GameSet::ResetToDefaults() {
    seed = kStartSeed;
    random = stage::ChanceSource(static_cast<std::uint32_t>(kStartSeed));
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kGameSetStandingReset = ResetRegistry::Standing(&GameSet::ResetToDefaults);
