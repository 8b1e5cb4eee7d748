#include "Utilites/Time/GameSet.h"

void GameSet::Reseed() {
    seed = (seed + 1) % 100;  // -fwrapv: seed at INT_MAX wraps like the original
    random = stage::ChanceSource(static_cast<std::uint32_t>(seed));
}

void GameSet::ResetToDefaults() {
    seed = kStartSeed;
    random = stage::ChanceSource(static_cast<std::uint32_t>(kStartSeed));
}
