#pragma once
// The two scales a suit item's base value takes from the equipment tables:
// the quality scale of an equipment quality and the intensify scale of an
// intensify level for an attribute type. The item tables bind them at
// start-up; unbound, or for a row they lack, a scale is 1.0.

#include <cstdint>
#include <functional>
#include <utility>
#include "Utilites/Core/ResetRegistry.h"

class CSuitEquipScales {
public:
    using QualityScale = std::function<float(std::int32_t nQuality)>;
    using IntensifyScale = std::function<float(std::int32_t nQiangHuaLvl, std::int32_t nProType)>;

    static void SetQualityScale(QualityScale scale) { Slots().quality = std::move(scale); }
    static void SetIntensifyScale(IntensifyScale scale) { Slots().intensify = std::move(scale); }

    static float Quality(std::int32_t nQuality) { return Slots().quality ? Slots().quality(nQuality) : 1.0f; }
    static float Intensify(std::int32_t nQiangHuaLvl, std::int32_t nProType) {
        return Slots().intensify ? Slots().intensify(nQiangHuaLvl, nProType) : 1.0f;
    }

    // Tests only: both unbound.
    static void ResetStatics() { Slots() = {}; }

private:
    struct Bound {
        QualityScale quality;
        IntensifyScale intensify;
    };
    static Bound& Slots() {
        static Bound bound;
        return bound;
    }
};

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] inline const bool kCSuitEquipScalesStandingReset = ResetRegistry::Standing(&CSuitEquipScales::ResetStatics);
