#pragma once
// The trigger volume of a building slot placed in a world scene: the
// building it stands for. While active it offers itself to the main town
// HUD each frame (through the main role, which passes on buildings above 0
// in the game state); entries and exits are logged.

#include "Stage/scene/NodeComponent.h"

#include <cstdint>

namespace stage {
class Placement;
}

// What the HUD's button pass read when it last found this volume's button
// with nothing to do (GameMainLogic::AddBuildName): while all of it is the
// same and neither the volume nor the button moved since `at`, the pass
// would do nothing again and is not run.
struct BuildButtonMemo {
    const void* hud = nullptr;
    const void* role = nullptr;
    const void* table = nullptr;
    const void* uiCamera = nullptr;
    const void* mainCamera = nullptr;
    std::uint64_t uiView = 0;
    std::uint64_t mainView = 0;
    std::uint64_t tree = 0;
    std::uint64_t registry = 0;
    std::int32_t state = 0;
    std::int32_t map = 0;
    std::int32_t wineMap = 0;
    std::int32_t buildID = 0;
    bool shown = false;
    bool clearWine = false;

    bool operator==(const BuildButtonMemo&) const = default;
};

class BuildColliderCtrl : public stage::CopyableComponent<BuildColliderCtrl> {
public:
    std::int32_t m_nBuildID = 0;
    // Kept by GameMainLogic; `hudAt` 0: nothing kept.
    BuildButtonMemo hudMemo;
    std::uint64_t hudAt = 0;
    const stage::Placement* hudButton = nullptr;

    void ReadSettings(const stage::SettingsReader& r) override;
    void OnFrame() override;
    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnTriggerLeave(stage::SceneNode& other) override;
};
