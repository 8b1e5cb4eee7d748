#pragma once
// The game's answers to the pointer on the world: the pick under the
// pointer, its result and the UI focus are GameMain's, who may be attacked
// the logic hub's.

#include "Tervalo/Input/WorldInputHost.h"

class GameWorldInputHost : public WorldInputHost {
public:
    void ProcessRayCheck() override;
    std::optional<Pick> GetRayCheckResult() override;
    bool IsFocusInUI() override;
    // The big minimap is shown with its large form open.
    bool IsShowBigMap() override;
    // The hub's target rules.
    bool IsTargetCanPK(CBiology& target) override;
    bool InSingleRoleFB() override;
};
