#pragma once
// Lets a creature pass through the bodies around it while the state runs:
// each frame (one test per engine frame, whichever go-through runs first)
// the colliders within the radius of the walker's centre on the checked
// layers that have a rigid body become kinematic with collisions off;
// leaving the state gives those that still exist back their physics.
// Settings: "m_fRadius" (2), "m_CheckLayerMask".

#include <cstdint>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/script/ScriptAction.h"

class BiologyObjectHelper;

namespace stage {
class Collider;
class StateAnimator;
class WalkerController;
}  // namespace stage

class BiologyGoThrough : public stage::ScriptAction {
public:
    static constexpr const char* kType = "BiologyGoThrough";

    void ReadSettings(const stage::ActionSettings& settings) override;
    void OnCreated() override { RequestPhysicsSteps(); }
    void OnEnter() override;
    void OnFrame() override;
    void OnExit() override;

    float m_fRadius = 2.0f;
    std::uint32_t m_CheckLayerMask = 0;
    stage::ComponentRef<BiologyObjectHelper> m_pObjectHelper;
    stage::ComponentRef<stage::StateAnimator> m_pAnimator;
    stage::ComponentRef<stage::WalkerController> m_CharacterController;
    std::vector<stage::ComponentRef<stage::Collider>> m_Collided;

    // The engine frame of the last test, shared by every go-through.
    static inline std::int32_t iFrameCount = 0;
};
