#pragma once
// Keeps a fast creature from passing through colliders between physics
// steps: each step a ray from the last position along the movement (plus a
// little look-ahead) finds what the body crossed. A solid collider puts the
// body back just before it; a trigger is told the body entered it. The guard
// waits for Init and pauses while the entity's placement is pending, then
// takes the applied position as its new start instead of casting from the
// old one.

#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

#include <cstdint>

class Entity;

namespace stage {
class Collider;
class PhysicsBody;
}  // namespace stage

class GoThroughCheck : public stage::CopyableComponent<GoThroughCheck> {
public:
    // Extra look-ahead and set-back distance.
    static inline float fDistacne = 0.5f;

    GoThroughCheck() = default;
    // A copy keeps the settings; it waits for its own Init.
    GoThroughCheck(const GoThroughCheck& o);

    void Init(Entity* entity);
    // Finds the guard on the model's scene object, or adds one, and
    // initialises it with the model; a model without an object gets none.
    static GoThroughCheck* AddTo(Entity& model);
    // The creature base's slot that puts the guard on each creature's model
    // (CreatureWorld::addGoThroughCheck); the game's composition installs it.
    static void InstallWorldSlot();
    void InitPrePos();

    void OnEnabled() override;
    void OnPhysicsStep() override;
    void ReadSettings(const stage::SettingsReader& s) override;

    bool sendTriggerMessage = false;
    std::uint32_t layerMask = 1u << 13;
    float skinWidth = 0.1f;
    float minimumExtent = 0.0f;
    float partialExtent = 0.0f;
    float sqrMinimumExtent = 0.0f;
    stage::Vector3 previousPosition{0.0f};
    stage::ComponentRef<stage::PhysicsBody> myRigidbody;
    stage::ComponentRef<stage::Collider> myCollider;
    Entity* m_ent = nullptr;
    bool m_bInited = false;
    bool bLastUpdatedPos = false;
    bool bPreBlock = false;

private:
    static bool BlockedUnder(const stage::Vector3& pos);
};
