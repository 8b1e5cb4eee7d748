#pragma once
// Reving: the creature dismounts. Once the dismount's action is taken it
// dodges or walks on when that is what the dismount interrupted.

#include "Tervalo/Creatures/ObjectState.h"

class AnimationAction;

class RevingState : public ObjectState {
public:
    explicit RevingState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Reving; }
    void CheckState(float fTime, float fDeltaTime) override;
    void StartCommand(float fTime, StateID FromId) override;
    bool PermitCommand(float /*fTime*/, StateID ToId) override { return ToId == StateID_Die || bSync; }

    std::shared_ptr<AnimationAction> tostand;
    StateID fromCommandId = StateID_Null;
    bool bSync = false;
};
