#pragma once
// Sit: the creature sits down and stays seated until a command or an aim
// other than Sit replaces the state.

#include "Tervalo/Creatures/ObjectState.h"

class AnimationAction;

class SitState : public ObjectState {
public:
    explicit SitState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Sit; }
    void StartState(float fTime, StateID FromId) override;
    void StartCommand(float fTime, StateID FromId) override;
    void InitCommand() override {}
    bool PermitCommand(float /*fTime*/, StateID ToId) override { return ToId != StateID_Sit; }
    bool PermitState(float /*fTime*/, StateID ToId) override { return ToId != StateID_Sit; }

    std::shared_ptr<AnimationAction> toDown;
    // Prepared with the sitting down; nothing plays it.
    std::shared_ptr<AnimationAction> toUp;

private:
    void SitDown();
};
