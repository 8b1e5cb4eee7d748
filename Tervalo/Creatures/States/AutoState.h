#pragma once
// Auto: the creature's AI runs it. The AI pushes the next command; Auto
// never moves on by itself.

#include "Tervalo/Creatures/ObjectState.h"

class AutoState : public ObjectState {
public:
    explicit AutoState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Auto; }
    void CheckState(float fTime, float fDeltaTime) override;
    void StartState(float /*fTime*/, StateID FromId) override { fromId = FromId; }
    void StartCommand(float /*fTime*/, StateID FromId) override { fromId = FromId; }
    bool PermitState(float /*fTime*/, StateID /*ToId*/) override { return true; }
    bool Renew(const std::shared_ptr<CBiology>& creature) override;
    bool Reusable() const override { return true; }

    StateID fromId = StateID_Null;
};
