#pragma once
// Idle: the machine's first state. It plays the stand clip once and then
// hands the creature to its AI (Auto).

#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Creatures/States/StateAction.h"

class AnimationAction;

class IdleState : public ObjectState {
public:
    explicit IdleState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Idle; }
    void CheckState(float fTime, float fDeltaTime) override;
    void StartState(float /*fTime*/, StateID /*FromId*/) override {}
    bool PermitState(float /*fTime*/, StateID /*ToId*/) override { return true; }
    bool Renew(const std::shared_ptr<CBiology>& creature) override;
    bool Reusable() const override { return true; }

    std::shared_ptr<AnimationAction> nulltoIdle;
    // The entity took the idle action.
    bool bSync = false;

private:
    // The stand clip played once.
    static creature_states::ActionSpec IdleSpec();
};
