#pragma once
// Dig: the creature digs for the length of its dig clip, then goes back to
// Idle.

#include "Tervalo/Creatures/ObjectState.h"

class AnimationAction;

class DigState : public ObjectState {
public:
    explicit DigState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Dig; }
    void StartState(float fTime, StateID FromId) override;
    void StartCommand(float fTime, StateID FromId) override;
    void InitCommand() override {}
    bool PermitCommand(float /*fTime*/, StateID ToId) override { return ToId != StateID_Dig; }
    bool PermitState(float /*fTime*/, StateID ToId) override { return ToId != StateID_Dig; }
    // The exit, due when the clip has played once.
    void RegisetrEvent(float fTime, float fClipLength);
    void TimeEvent_ExitState(float fTime, float fDeltaTime);

    std::shared_ptr<AnimationAction> Anim;

private:
    void Play();
};
