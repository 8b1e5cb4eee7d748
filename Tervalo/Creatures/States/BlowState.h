#pragma once
// Blow: the creature is thrown and dies once its blow time has passed.
// Nothing interrupts it: every command is refused, for every creature.

#include "Tervalo/Creatures/ObjectState.h"

class BlowState : public ObjectState {
public:
    explicit BlowState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Blow; }
    // Nothing per pass, not even time events.
    void CheckState(float /*fTime*/, float /*fDeltaTime*/) override {}
    void StartState(float fTime, StateID /*FromId*/) override { StartTime = fTime; }
    void StartCommand(float fTime, StateID /*FromId*/) override { StartTime = fTime; }
    bool PermitCommand(float /*fTime*/, StateID /*ToId*/) override { return false; }
    bool PermitState(float fTime, StateID ToId) override;

    float StartTime = 0.0f;
};
