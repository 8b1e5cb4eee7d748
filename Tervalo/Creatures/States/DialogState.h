#pragma once
// Dialog: a creature turns to the one it talks to. A player walks up to its
// target first when it stands too far; an NPC keeps talking while the other
// stays within both their reaches.

#include "Tervalo/Creatures/ObjectState.h"

class DialogState : public ObjectState {
public:
    explicit DialogState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Dialog; }
    void CheckState(float fTime, float fDeltaTime) override;
    void StartCommand(float fTime, StateID FromId) override;
    bool PermitCommand(float /*fTime*/, StateID /*ToId*/) override { return true; }
    bool PermitState(float /*fTime*/, StateID /*ToId*/) override { return true; }
    void Destroy() override {}
};
