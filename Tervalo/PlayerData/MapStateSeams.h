#pragma once
// What the map-state records ask of the world, installed by the world
// subsystem at start-up: the exploration screen (when it is shown) takes the
// new percentage and runs the full-exploration check, the minimap hides a
// done point's marker, the hub gives the current scene's ground bounds and the
// main role its station. Unset slots do nothing and give nothing.

#include <cstdint>
#include <functional>
#include "Utilites/Core/ResetRegistry.h"

class CAdjustSceneInfo;

struct MapStateSeamSlots {
    std::function<void(float)> refreshExplore;
    std::function<void(uint16_t)> checkFullExplore;
    std::function<void(int32_t)> processMapPoint;
    std::function<const CAdjustSceneInfo*()> curAdjustSceneInfo;
    std::function<int32_t()> curStationID;
};

class MapStateSeams {
public:
    static MapStateSeamSlots& Slots() {
        static MapStateSeamSlots slots;
        return slots;
    }
    // For tests.
    static void ResetToDefaults() { Slots() = MapStateSeamSlots{}; }
};

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] inline const bool kMapStateSeamsStandingReset = ResetRegistry::Standing(&MapStateSeams::ResetToDefaults);
