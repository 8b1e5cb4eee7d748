/*
 * Casts a ray between a body's successive positions to catch colliders it would otherwise jump
 * over. AddTo puts the guard on a model and runs Init, which caches the body, the collider and the
 * extents. OnPhysicsStep then compares the present position with previousPosition, corrects the
 * placement or notifies a trigger, and stores the outcome as the next start. OnEnabled clears the
 * initialised mark, so an enabled guard casts nothing until Init runs after it.
 */
#include "SceneScripts/Motion/GoThroughCheck.h"

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/physics/Collider.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/Creatures/CreatureWorld.h"

#include <algorithm>

// The entity, the body and collider references and the last position are left at their defaults,
// because they belong to the source's own node.
GoThroughCheck::GoThroughCheck(const GoThroughCheck& o)
    : CopyableComponent(o),
      sendTriggerMessage(o.sendTriggerMessage),
      layerMask(o.layerMask),
      skinWidth(o.skinWidth),
      minimumExtent(o.minimumExtent),
      partialExtent(o.partialExtent),
      sqrMinimumExtent(o.sqrMinimumExtent) {}

void GoThroughCheck::ReadSettings(const stage::SettingsReader& s) {
    sendTriggerMessage = s.GetBool("sendTriggerMessage", sendTriggerMessage);
    layerMask = static_cast<std::uint32_t>(s.GetInt("layerMask", static_cast<int>(layerMask)));
    skinWidth = s.GetFloat("skinWidth", skinWidth);
}

void GoThroughCheck::Init(Entity* entity) {
    m_ent = entity;
    stage::SceneNode* node = Node();
    if (node == nullptr || entity == nullptr) return;
    myRigidbody = stage::ComponentRef<stage::PhysicsBody>(node->GetComponent<stage::PhysicsBody>());
    myCollider = stage::ComponentRef<stage::Collider>(node->GetComponent<stage::Collider>());
    // While the placement is pending the present position is no valid start; OnPhysicsStep takes
    // it later, prompted by bLastUpdatedPos.
    if (!entity->NeedUpdatePosLoaded()) InitPrePos();
    if (stage::Collider* collider = myCollider.Get()) {
        // The smallest half-size sets the set-back: extents (0.5, 1, 0.4) with skinWidth 0.1 give
        // minimumExtent 0.4 and partialExtent 0.36.
        const stage::Vector3 half = collider->WorldBounds().extents;
        minimumExtent = std::min({half.x, half.y, half.z});
    }
    partialExtent = minimumExtent * (1.0f - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
    m_bInited = true;
    bLastUpdatedPos = entity->NeedUpdatePosLoaded();
}

GoThroughCheck* GoThroughCheck::AddTo(Entity& model) {
    stage::SceneNode* node = model.GetObject();
    if (node == nullptr) return nullptr;
    GoThroughCheck* guard = node->GetComponent<GoThroughCheck>();
    if (guard == nullptr) guard = node->AddComponent<GoThroughCheck>();
    guard->Init(&model);
    return guard;
}

void GoThroughCheck::InstallWorldSlot() {
    CreatureWorld::Slots().addGoThroughCheck = [](CBiology&, DynamicEntity& model) { AddTo(model); };
}

void GoThroughCheck::InitPrePos() {
    if (stage::PhysicsBody* body = myRigidbody.Get()) previousPosition = body->Node()->GetPlacement().WorldPosition();
}

void GoThroughCheck::OnEnabled() {
    m_bInited = false;
    bLastUpdatedPos = false;
    bPreBlock = false;
}

// Doubles the coordinates and cuts them toward zero: x 3.7 and z 1.2 ask for block (7, 2). The
// height plays no part.
bool GoThroughCheck::BlockedUnder(const stage::Vector3& pos) {
    // Blocks are half a world unit.
    return SceneManager::GetInstance().IsBlockInBlockSpace(static_cast<std::int32_t>(pos.x * 2.0f),
                                                           static_cast<std::int32_t>(pos.z * 2.0f));
}

void GoThroughCheck::OnPhysicsStep() {
    if (!m_bInited || m_ent == nullptr || m_ent->NeedUpdatePosLoaded()) return;
    if (bLastUpdatedPos != m_ent->NeedUpdatePosLoaded()) {
        // The placement was applied since the last step: start from there.
        InitPrePos();
        bLastUpdatedPos = m_ent->NeedUpdatePosLoaded();
    }
    stage::PhysicsBody* body = myRigidbody.Get();
    if (body == nullptr) return;
    stage::Placement& placement = body->Node()->GetPlacement();
    const stage::Vector3 movement = placement.WorldPosition() - previousPosition;
    const float d = stage::vec::Magnitude(movement);
    stage::World* world = GetWorld();
    // A body that has not moved has no direction, and the test also keeps the division below from
    // dividing by zero.
    if (d > 0.0f && world != nullptr) {
        const stage::Vector3 dir = movement / d;
        stage::RayQuery query;
        query.origin = previousPosition;
        query.direction = dir;
        // A movement of 2 with the default look-ahead casts 2.5, so a collider just ahead counts
        // before it is reached.
        query.maxDistance = d + fDistacne;
        query.layerMask = layerMask;
        if (std::optional<stage::RayHit> hit = stage::CollisionWorld::Of(*world).Raycast(query)) {
            if (hit->collider == nullptr) return;
            if (hit->collider->IsTrigger()) {
                if (stage::Collider* mine = myCollider.Get(); mine != nullptr && hit->node != nullptr) {
                    // Copied: a notified component may change the list.
                    const auto components = hit->node->Components();
                    for (const auto& c : components) c->OnTriggerEnter(*mine->Node());
                }
            } else {
                // Moving along +x with a hit at x = 10 and partialExtent 0.36, the body is set to
                // 10 - 0.86 = 9.14.
                placement.SetWorldPosition(hit->point - dir * (partialExtent + fDistacne));
                bPreBlock = BlockedUnder(previousPosition);
            }
        }
    }
    // Read again from the placement, so a set-back made above becomes the start of the next ray.
    previousPosition = placement.WorldPosition();
    bPreBlock = BlockedUnder(previousPosition);
}
