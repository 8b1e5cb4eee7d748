#pragma once
// The trigger volume of a building slot placed in a world scene: the
// building it stands for. While active it offers itself to the main town
// HUD each frame (through the main role, which passes on buildings above 0
// in the game state); entries and exits are logged.

#include "Stage/scene/NodeComponent.h"
#include "Tervalo/World/BuildButtonMemo.h"

#include <cstdint>

namespace stage {
class Placement;
}

class BuildColliderCtrl : public stage::CopyableComponent<BuildColliderCtrl> {
public:
    std::int32_t m_nBuildID = 0;
    // Kept by GameMainLogic; `hudAt` 0: nothing kept.
    BuildButtonMemo hudMemo;
    std::uint64_t hudAt = 0;
    const stage::Placement* hudButton = nullptr;

    void ReadSettings(const stage::SettingsReader& r) override;
    void OnFrame() override;
    // A volume coming live or going makes every volume look again: the one
    // that checks the set for the others may be this one.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEnter(stage::SceneNode& other) override;
    void OnTriggerLeave(stage::SceneNode& other) override;
};
