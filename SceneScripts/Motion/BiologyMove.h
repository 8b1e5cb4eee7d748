#pragma once
// Walks the creature to its motion component's target, one step of the
// component's speed per frame (not scaled by the frame time), through the
// character controller, else the rigid body, else the owner's placement.
// Entering the state makes the creature stand where it is until the next
// target. Settings: "fElapse" (arrival distance, 0.2), "m_bSetPos".

#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/script/ScriptAction.h"

class BiologyObjectHelper;

namespace stage {
class SceneNode;
class WalkerController;
}  // namespace stage

class BiologyMove : public stage::ScriptAction {
public:
    static constexpr const char* kType = "BiologyMove";

    void OnReset() override;
    void ReadSettings(const stage::ActionSettings& settings) override;
    void OnEnter() override;
    void OnFrame() override;
    void OnExit() override;

    stage::Vector3 m_vMoveToPos{0.0f};
    float m_fMoveSpeed = 0.0f;
    stage::ComponentRef<BiologyObjectHelper> m_pObjectHelper;
    stage::ComponentRef<stage::WalkerController> m_CharacterController;
    bool m_bSetPos = false;
    float fElapse = 0.2f;

private:
    stage::SceneNode* Mover() const;
};
