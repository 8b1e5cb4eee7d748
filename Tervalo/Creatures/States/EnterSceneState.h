#pragma once
// The entrance pose: a creature plays its entrance clip once when it comes
// into the scene, then hands itself to its AI (Auto).

#include "Tervalo/Creatures/ObjectState.h"

class AnimationAction;

class EnterSceneState : public ObjectState {
public:
    explicit EnterSceneState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_EnterSceneJoy; }
    void CheckState(float fTime, float fDeltaTime) override;
    void StartState(float fTime, StateID FromId) override;
    void StartCommand(float fTime, StateID FromId) override;
    bool PermitCommand(float /*fTime*/, StateID /*ToId*/) override { return true; }
    bool PermitState(float /*fTime*/, StateID /*ToId*/) override { return true; }

    StateID fromId = StateID_Null;
    std::shared_ptr<AnimationAction> toEnterSceneJoy;
    bool bSync = false;
};
