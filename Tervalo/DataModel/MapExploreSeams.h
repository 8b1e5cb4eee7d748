#pragma once
// What a map's exploration state tells the world screens, installed by the
// world subsystem at start-up: the exploration screen (when it is shown) takes
// the new percentage and runs the full-exploration check, and the minimap
// hides a done point's marker. Unset slots do nothing.

#include <cstdint>
#include <functional>

struct MapExploreSeamSlots {
    std::function<void(float)> refreshExplore;
    std::function<void(uint16_t)> checkFullExplore;
    std::function<void(int32_t)> processMapPoint;
};

class MapExploreSeams {
public:
    static MapExploreSeamSlots& Slots() {
        static MapExploreSeamSlots slots;
        return slots;
    }
    // For tests.
    static void ResetToDefaults() { Slots() = MapExploreSeamSlots{}; }
};
