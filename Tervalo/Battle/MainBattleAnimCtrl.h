#pragma once
// A component that the battle screen's animations call by name; its one
// operation only looks the screen up, as the animations expect.

#include "Stage/scene/NodeComponent.h"

class MainBattleAnimCtrl : public stage::CopyableComponent<MainBattleAnimCtrl> {
public:
    void RegisterMethods(stage::MethodTable& t) override;
    void StartPlaySkill();
};
