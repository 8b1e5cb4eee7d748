#pragma once
// Shoves what stands in the creature's way, each physics step: the free
// rigid bodies within the radius of its controller move along the
// animator's facing at the push speed; other creatures' character
// controllers move with this creature's root motion. Leaving the state sends
// the exit event. Settings: "m_fRadius" (2), "m_CheckLayerMask",
// "m_fMoveSpeed" (15), "m_ExitEvent".

#include "Stage/scene/ComponentRef.h"
#include "Stage/script/ScriptAction.h"

#include <cstdint>
#include <string>

class BiologyObjectHelper;

namespace stage {
class StateAnimator;
class WalkerController;
}  // namespace stage

class BiologyPush : public stage::ScriptAction {
public:
    static constexpr const char* kType = "BiologyPush";

    void ReadSettings(const stage::ActionSettings& settings) override;
    void OnEnter() override;
    void OnPhysicsStep() override;
    void OnExit() override;

    float m_fRadius = 2.0f;
    std::uint32_t m_CheckLayerMask = 0;
    stage::ComponentRef<BiologyObjectHelper> m_pObjectHelper;
    stage::ComponentRef<stage::StateAnimator> m_pAnimator;
    stage::ComponentRef<stage::WalkerController> m_CharacterController;
    float m_fMoveSpeed = 15.0f;
    std::string m_ExitEvent;

private:
    bool m_bSendingExit = false;
};
