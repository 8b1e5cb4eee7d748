#pragma once
// What the auto-scene block asks of the scene manager and the logic hub,
// installed by them at start-up: the present saved map info and item points
// of the map being shown, handing a record's own to them, and the hub's
// storing of its present points into the current record. Unset slots give
// nothing and do nothing.

#include "HaldenEngine/Scene/SavedMapInfo.h"
#include "Tervalo/World/SceneItemPoint.h"

#include <functional>
#include <memory>
#include "Utilites/Core/ResetRegistry.h"

struct AutoSceneSeamSlots {
    std::function<std::shared_ptr<SavedMapInfo>()> savedMapInfo;
    std::function<void(std::shared_ptr<SavedMapInfo>)> setSavedMapInfo;
    std::function<std::shared_ptr<SceneItemPointMap>()> sceneItemPoints;
    std::function<void(std::shared_ptr<SceneItemPointMap>)> setSceneItemPoints;
    std::function<void()> saveAutoMapInfo;
};

class AutoSceneSeams {
public:
    static AutoSceneSeamSlots& Slots() {
        static AutoSceneSeamSlots slots;
        return slots;
    }
    // For tests.
    static void ResetToDefaults() { Slots() = AutoSceneSeamSlots{}; }
};

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] inline const bool kAutoSceneSeamsStandingReset = ResetRegistry::Standing(&AutoSceneSeams::ResetToDefaults);
