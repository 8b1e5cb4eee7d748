#pragma once
// Weapon: the creature draws or sheathes its weapon. A running creature
// refuses the state and switches the weapon on its upper body instead.

#include "Tervalo/Creatures/ObjectState.h"

class AnimationAction;

class WeaponState : public ObjectState {
public:
    explicit WeaponState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Weapon; }
    void CheckState(float fTime, float fDeltaTime) override;
    void StartState(float /*fTime*/, StateID /*FromId*/) override {}
    void StartCommand(float /*fTime*/, StateID /*FromId*/) override {}
    bool PermitState(float /*fTime*/, StateID ToId) override { return ToId != StateID_Weapon; }
    void TerminalCommand(StateID FromId) override;

    std::shared_ptr<AnimationAction> null2movehold;
    std::shared_ptr<AnimationAction> movehold2null;
};
