#pragma once
// The game's answers to the pointer on the world: the pick under the
// pointer, its result and the UI focus are GameMain's. The fight questions
// and the large map keep the base's answers until their parts land.

#include "Tervalo/Input/WorldInputHost.h"

class GameWorldInputHost : public WorldInputHost {
public:
    void ProcessRayCheck() override;
    std::optional<Pick> GetRayCheckResult() override;
    bool IsFocusInUI() override;
};
