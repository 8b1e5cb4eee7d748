#pragma once
// The settings of one template's instance pool, with the defaults the
// preload table relies on.

#include <cstdint>

struct PrefabPoolSetting {
    std::int32_t preloadAmount = 1;
    bool preloadTime = false;
    std::int32_t preloadFrames = 2;
    float preloadDelay = 0.0f;
    bool limitInstances = true;
    std::int32_t limitAmount = 30;
    bool limitFIFO = false;
    bool cullDespawned = false;
    std::int32_t cullAbove = 15;
    std::int32_t cullDelay = 60;
    std::int32_t cullMaxPerPass = 5;
    bool _logMessages = false;
};
