#pragma once
// The shared seed and generator of background-sound choices and random
// placement. Reseeding re-creates the generator from the next seed, so the
// hundredth reseed after a seed repeats that seed and the numbers it gave.

#include <cstdint>

#include "Stage/core/ChanceSource.h"

struct GameSet {
    static constexpr int kStartSeed = 6;

    static inline int seed = kStartSeed;
    // Draws whole numbers below a bound (Range, Below) and fractions in [0, 1)
    // (NextDouble).
    static inline stage::ChanceSource random{static_cast<std::uint32_t>(kStartSeed)};

    // seed = (seed + 1) mod 100 (the sign follows seed, as the language's
    // remainder does); random restarts from it.
    static void Reseed();

    // Back to seed 6 and a fresh generator, for tests.
    static void ResetToDefaults();
};
