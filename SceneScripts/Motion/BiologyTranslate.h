#pragma once
// Slides the target object (the owner unless "targetObject" names another)
// along a direction until the set length is covered. In the physics-step
// form (the default) the step is speed × frame time and moves the target's
// rigid body, which it must have; in the per-frame form the step is the
// speed itself and goes through the character controller, else the rigid
// body, else the placement. The last step is cut to the length left.
// Settings: "targetObject", "m_vTranslateDir", "m_fCurTransSpeed",
// "m_fTransLength", "m_bPhysicsStep" (true), "m_bVelocityZero".

#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/script/ScriptAction.h"

class BiologyObjectHelper;

namespace stage {
class WalkerController;
}  // namespace stage

class BiologyTranslate : public stage::ScriptAction {
public:
    static constexpr const char* kType = "BiologyTranslate";

    void OnReset() override;
    void ReadSettings(const stage::ActionSettings& settings) override;
    void OnEnter() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    stage::NodeRef targetObject;
    stage::Vector3 m_vTranslateDir{0.0f};
    float m_fCurTransSpeed = 0.0f;
    float m_fTransLength = 0.0f;
    bool m_bPhysicsStep = true;
    float m_fTranslated = 0.0f;
    stage::ComponentRef<BiologyObjectHelper> m_pObjectHelper;
    stage::ComponentRef<stage::WalkerController> m_controller;
    bool m_bVelocityZero = false;

private:
    stage::SceneNode* Target() const;
    // The step cut to the length left; 0 once the length is covered.
    float NextStep(float step);
};
