#pragma once
// Shake: the creature shakes its head over a failed pick and holds that pose
// until a command replaces it.

#include <string>

#include "Tervalo/Creatures/ObjectState.h"

class ShakeState : public ObjectState {
public:
    static inline const std::string kClip = "anim_PickFailed";

    explicit ShakeState(std::shared_ptr<CBiology> obj);
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);

    StateID m_StateID() const override { return StateID_Shake; }
    void CheckState(float fTime, float fDeltaTime) override;
    void StartCommand(float fTime, StateID FromId) override;
    bool PermitCommand(float /*fTime*/, StateID /*ToId*/) override { return true; }
    bool PermitState(float /*fTime*/, StateID /*ToId*/) override { return false; }
};
