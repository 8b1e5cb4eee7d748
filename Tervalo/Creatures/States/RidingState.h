#pragma once
// Riding: the creature mounts. Once the mount's action is taken it resumes
// or re-issues what the mounting interrupted.

#include "Tervalo/Creatures/ObjectState.h"

class AnimationAction;

class RidingState : public ObjectState {
public:
    explicit RidingState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Riding; }
    void CheckState(float fTime, float fDeltaTime) override;
    void StartCommand(float fTime, StateID FromId) override;
    bool PermitCommand(float fTime, StateID ToId) override;

    std::shared_ptr<AnimationAction> tostand;
    StateID fromCommandId = StateID_Null;
    bool bSync = false;
};
