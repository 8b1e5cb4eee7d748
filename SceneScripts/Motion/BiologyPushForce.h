#pragma once
// A burst that throws the physics bodies around the creature away, once per
// hit: on entering the state and each physics step, when the last hit taken
// was a caster's with a push force, every body within the radius gets an
// explosion force of that size from the owner, lifted by the hit's upward
// force; the push force is then spent. Settings: "radius", "forceMode"
// ("Force", "Impulse", "VelocityChange", "Acceleration"), "layerMask".

#include "Stage/physics/PhysicsBody.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/script/ScriptAction.h"

#include <cstdint>

class BiologyObjectHelper;

class BiologyPushForce : public stage::ScriptAction {
public:
    static constexpr const char* kType = "BiologyPushForce";

    void OnReset() override;
    void ReadSettings(const stage::ActionSettings& settings) override;
    void OnCreated() override;
    void OnEnter() override;
    void OnPhysicsStep() override;

    float radius = 0.0f;
    stage::ForceMode forceMode = stage::ForceMode::Force;
    std::uint32_t layerMask = 0;
    stage::ComponentRef<BiologyObjectHelper> m_pObjectHelper;

private:
    void Burst();
};
