#pragma once
// Stand: the creature stands for a random while within its idle interval,
// then goes back to Idle. It sheathes a drawn weapon on the way in.

#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Creatures/States/StateAction.h"

class AnimationAction;

class StandState : public ObjectState {
public:
    explicit StandState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Stand; }
    void CheckState(float fTime, float fDeltaTime) override;
    void StartState(float fTime, StateID FromId) override;
    void StartCommand(float fTime, StateID FromId) override;
    bool PermitState(float /*fTime*/, StateID /*ToId*/) override { return true; }
    bool Renew(const std::shared_ptr<CBiology>& creature) override;
    bool Reusable() const override { return true; }

    float m_fStartTime = 0.0f;
    float m_fRandChangeToIdleTime = 0.0f;
    std::shared_ptr<AnimationAction> tostand;
    std::shared_ptr<AnimationAction> standhold2null;
    // The entity took a stand action.
    bool bSync = false;

private:
    void Begin(float fTime);
    // The full stand, and the full stand sheathing the weapon on the upper body.
    static creature_states::ActionSpec StandSpec();
    static creature_states::ActionSpec SheatheSpec();
};
