#pragma once
// The settings of one template's pool inside a SpawnPool. The defaults are
// the facility's own; callers set only what they care about.

namespace stage {

struct PrefabPoolOptions {
    bool logMessages = false;
    int preloadAmount = 1;
    // Preloading is always done at once here; these three are kept for callers.
    bool preloadTime = false;
    int preloadFrames = 2;
    float preloadDelay = 0.0f;
    // With limitInstances, at most limitAmount instances exist; limitFIFO
    // then recycles the oldest spawned one instead of refusing.
    bool limitInstances = false;
    int limitAmount = 100;
    bool limitFIFO = false;
    // With cullDespawned, despawned instances above cullAbove are destroyed.
    bool cullDespawned = false;
    int cullAbove = 50;
    int cullDelay = 60;
    int cullMaxPerPass = 5;
};

}  // namespace stage
