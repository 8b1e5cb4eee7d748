/*
 * Keeps an entity's recorded placement and its scene object in step. The setters write the record
 * first and then the object, if there is one. Rotation, uniform scale and ground placement wait
 * behind a flag each while the scene, the object or the record is not ready; Update retries the
 * flagged parts, and each part clears its own flag once applied. Heights start from the terrain
 * and are then refined by the model's collider or a floor ray. When a model arrives, the recorded
 * position and rotation are replayed through the same setters.
 */
#include "HaldenEngine/Entity/DynamicEntity.h"

#include <cmath>
#include <typeinfo>

#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/physics/CapsuleCollider.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/physics/PhysicsStep.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

DynamicEntity::DynamicEntity(std::uint32_t Handle, EntityInitNotify notify, eEntityType eType,
                             std::shared_ptr<EntityBaseInfo> entityInfo)
    : Entity(Handle, std::move(notify), eType, std::move(entityInfo)) {}

// The callback is tested before the call because calling an empty std::function throws.
bool DynamicEntity::SceneIsLoaded() const { return !s_sceneLoaded || s_sceneLoaded(); }

// The scene's terrain height, -1 where no terrain is met (nor a scene to ask).
float DynamicEntity::TerrainHeight(float x, float z) const {
    const EntityHooks& hooks = Hooks();
    return hooks.groundHeight ? hooks.groundHeight(x, z) : -1.0f;
}

// Writes height only on a hit, so on a miss the caller's value stands and the return value must be
// checked. The last ray stays in m_FloorRay.
bool DynamicEntity::ProbeFloor(const stage::Vector3& origin, float& height) {
    m_FloorRay = stage::Ray(origin, {0.0f, -1.0f, 0.0f});
    stage::RayQuery q;
    q.origin = m_FloorRay.Origin();
    q.direction = m_FloorRay.Direction();
    q.maxDistance = kFloorProbeLength;
    q.layerMask = kFloorProbeMask;
    const auto hit = stage::CollisionWorld::Of(stage::World::GetInstance()).Raycast(q);
    if (hit) height = hit->point.y;
    return hit.has_value();
}

void DynamicEntity::MoveObject(const stage::Vector3& pos) {
    if (stage::SceneNode* obj = m_Object.Get()) obj->GetPlacement().SetWorldPosition(pos);
}

bool DynamicEntity::Update(float fTime, float fDTime) {
    UpdateStateParam();
    // Each step clears its own flag only when it succeeds, so a part that still can't be placed is
    // tried again on the next visit.
    if (m_bNeedUpdatePosLoaded) UpdatePos();
    if (m_bNeedUpdateScaleLoaded) UpdateScale();
    if (m_bNeedUpdateRotLoaded) UpdateRot();
    return Entity::Update(fTime, fDTime);
}

bool DynamicEntity::HasUpdateWork() const {
    // A placement left for the scene waits out of the walk while no scene is
    // loaded: its visit would find the scene still loading and do nothing.
    // The scene's load steps bring the walk back (Entity::NoteSceneLoadStep).
    const bool placing = m_bNeedUpdatePosLoaded || m_bNeedUpdateScaleLoaded || m_bNeedUpdateRotLoaded;
    // A helper alone keeps the entity in the walk, since UpdateStateParam has to watch the
    // animator's transitions frame by frame.
    return WaitsForLoad() || m_pAnimatorControllerHelper != nullptr || (placing && SceneIsLoaded());
}

// ---- placement ----

void DynamicEntity::SetPos(const stage::Vector3& vPos) {
    // The record takes the position even with no object; UpdateEntityInfo applies it when the
    // model arrives.
    if (m_EntityBaseInfo) m_EntityBaseInfo->m_vPos = vPos;
    if (stage::SceneNode* obj = m_Object.Get()) {
        obj->GetPlacement().SetWorldPosition(vPos);
        if (stage::PathFollower* agent = NavAgent.Get()) agent->Warp(vPos);
    }
}

// UpdateRot adds the turn held in RotateUpAngel, so that angle still counts here: with 90 stored,
// setting the identity rotation leaves the object turned 90 degrees about its up axis.
void DynamicEntity::SetRot(const stage::Rotation& vRot) {
    if (m_EntityBaseInfo) m_EntityBaseInfo->m_vRotate = vRot;
    UpdateRot();
}

// fVerifyHeight moves nothing now. It is the clearance PlaceOnGround adds above a floor found
// under a capsule, and is separate from GlobleConfig::VerifyHeight(), which is added to the
// terrain height.
void DynamicEntity::SetDirection(const stage::Vector3& eularAngle, float fRotateAngel, float fVerifyHeight) {
    if (m_EntityBaseInfo) {
        m_EntityBaseInfo->m_vRotate = stage::Rotation::Euler(eularAngle);
        RotateUpAngel = fRotateAngel;
        VerifyHeight = fVerifyHeight;
        // An existing object turns at once, even while the scene loads. UpdateRot then adds the
        // extra turn, or leaves it pending.
        if (stage::SceneNode* obj = m_Object.Get()) obj->GetPlacement().SetWorldRotation(m_EntityBaseInfo->m_vRotate);
    }
    UpdateRot();
}

// If a scale is already pending, the later UpdateScale reads the record and so applies a 1 as
// well.
void DynamicEntity::SetScale(float scale) {
    if (m_EntityBaseInfo) m_EntityBaseInfo->m_vScale = {scale, scale, scale};
    // Kept as designed: a scale of 1 reaches the record only.
    if (scale != 1.0f) UpdateScale();
}

// Unlike the uniform overload, this reaches the object without asking whether the scene is loaded,
// and raises no pending flag.
void DynamicEntity::SetScale(const stage::Vector3& vScale) {
    if (!m_EntityBaseInfo) return;
    if (stage::SceneNode* obj = m_Object.Get()) obj->GetPlacement().SetLocalScale(vScale);
    m_EntityBaseInfo->m_vScale = vScale;
}

// The gate for deferred placement. The caller clears the flag after applying its part; here it is
// only raised, and NoteUpdateWork is called only when it changes from false to true.
stage::SceneNode* DynamicEntity::Placeable(bool& pending) {
    stage::SceneNode* obj = m_Object.Get();
    if (SceneIsLoaded() && obj != nullptr && m_EntityBaseInfo) return obj;
    // Work already pending gains nothing by waiting again: a placement that
    // waits out of the walk for the scene stays out of it.
    if (pending) return nullptr;
    // Raised before the call below, so that HasUpdateWork already counts this placement if it is
    // asked from there.
    pending = true;
    NoteUpdateWork();
    return nullptr;
}

void DynamicEntity::UpdateRot() {
    stage::SceneNode* obj = Placeable(m_bNeedUpdateRotLoaded);
    if (obj == nullptr) return;
    obj->GetPlacement().SetWorldRotation(m_EntityBaseInfo->m_vRotate);
    // A relative turn, so it must follow the absolute rotation above. That reset keeps repeated
    // calls from adding up: with an angle of 30, two calls still end at 30, not 60.
    obj->GetPlacement().Rotate(stage::vec::Up, RotateUpAngel, stage::Space::Self);
    m_bNeedUpdateRotLoaded = false;
}

void DynamicEntity::UpdateScale() {
    stage::SceneNode* obj = Placeable(m_bNeedUpdateScaleLoaded);
    if (obj == nullptr) return;
    obj->GetPlacement().SetLocalScale(m_EntityBaseInfo->m_vScale);
    m_bNeedUpdateScaleLoaded = false;
}

void DynamicEntity::UpdatePos() {
    stage::SceneNode* obj = Placeable(m_bNeedUpdatePosLoaded);
    if (obj == nullptr) return;
    EntityBaseInfo& info = *m_EntityBaseInfo;
    // The recorded height is replaced, not kept: terrain at 12 with a clearance of 0.5 gives 12.5.
    // This is also the height from which PlaceOnGround starts.
    info.m_vPos.y = TerrainHeight(info.m_vPos.x, info.m_vPos.z) + GlobleConfig::VerifyHeight();
    PlaceOnGround(info, *obj);
    // An inactive entity gets the new height in its record only, except with a walker controller,
    // where PlaceOnGround has already moved the object.
    if (m_bActive) obj->GetPlacement().SetWorldPosition(info.m_vPos);
    if (stage::PathFollower* agent = NavAgent.Get()) agent->SetEnabled(true);
    m_bNeedUpdatePosLoaded = false;
}

// The collider decides the height: a character controller by falling once,
// a plain capsule by the floor under its top.
void DynamicEntity::PlaceOnGround(EntityBaseInfo& info, stage::SceneNode& obj) {
    auto* collider = obj.GetComponent<stage::Collider>();
    if (collider == nullptr) return;
    if (auto* walker = obj.GetComponent<stage::WalkerController>()) {
        // The controller moves from where the object stands, so the object is put at the starting
        // point first.
        obj.GetPlacement().SetWorldPosition(info.m_vPos);
        // Gravity is passed as a distance, with no time factor: a gravity of 9.8 downwards asks
        // for a drop of 9.8 units in this one move. The height reached is then read back into the
        // record.
        walker->Move(stage::PhysicsStep::Gravity());
        info.m_vPos.y = obj.GetPlacement().WorldPosition().y;
        return;
    }
    // An exact type match: classes derived from the capsule, like the other colliders, keep the
    // terrain height. It also makes the static_cast below valid.
    if (typeid(*collider) != typeid(stage::CapsuleCollider)) return;
    const auto& capsule = static_cast<const stage::CapsuleCollider&>(*collider);
    // With the position at 12.5, a capsule centre at 0.9 and a radius of 0.3, the ray starts at
    // 13.7 and, being 15 long, reaches down to -1.3. A miss leaves the height as it was.
    const stage::Vector3 origin{info.m_vPos.x, info.m_vPos.y + capsule.Center().y + capsule.Radius(), info.m_vPos.z};
    float floor = 0.0f;
    if (ProbeFloor(origin, floor)) info.m_vPos.y = floor + VerifyHeight;
}

void DynamicEntity::SetPos(float x, float z, float fHeight) {
    stage::SceneNode* obj = m_Object.Get();
    stage::PathFollower* agent = NavAgent.Get();
    if (m_EntityBaseInfo) {
        m_EntityBaseInfo->m_vPos.x = x;
        m_EntityBaseInfo->m_vPos.z = z;
        if (obj != nullptr) {
            // The object follows x and z at its old height first, so it moves even when the ground
            // height must wait for the scene.
            const stage::Vector3 at{x, obj->GetPlacement().WorldPosition().y, z};
            obj->GetPlacement().SetWorldPosition(at);
            if (agent != nullptr) agent->Warp(at);
        }
    }
    // fHeight is not stored: the retry runs UpdatePos, which takes its height from terrain and
    // collider.
    if (!SceneIsLoaded() || !m_EntityBaseInfo) {
        m_bNeedUpdatePosLoaded = true;
        NoteUpdateWork();
        return;
    }
    stage::Vector3& pos = m_EntityBaseInfo->m_vPos;
    pos.y = TerrainHeight(x, z);
    if (obj != nullptr) {
        pos.y += GlobleConfig::VerifyHeight();
        // With terrain at 10 and a clearance of 0.5, an fHeight of 11 gives 11, while an fHeight
        // of 3 leaves 10.5.
        if (fHeight > pos.y) pos.y = fHeight;
        obj->GetPlacement().SetWorldPosition(pos);
        if (agent != nullptr && agent->Node() != nullptr) agent->Node()->SetActive(true);
        // This placement also settles an earlier pending one, so the next Update doesn't compute
        // the height again.
        m_bNeedUpdatePosLoaded = false;
    } else {
        m_bNeedUpdatePosLoaded = true;
        NoteUpdateWork();
    }
    if (agent != nullptr) agent->SetEnabled(true);
}

void DynamicEntity::SetPosWithFloorHeight(float x, float z) {
    if (m_EntityBaseInfo) {
        m_EntityBaseInfo->m_vPos.x = x;
        m_EntityBaseInfo->m_vPos.z = z;
    }
    // The record already holds x and z, so if this has to wait, UpdatePos later places the object
    // there.
    stage::SceneNode* obj = Placeable(m_bNeedUpdatePosLoaded);
    if (obj == nullptr) return;
    stage::PathFollower* agent = NavAgent.Get();
    stage::WalkerController* walker = obj->GetComponent<stage::WalkerController>();
    const stage::Vector3 here = obj->GetPlacement().WorldPosition();
    if (agent != nullptr && walker != nullptr) {
        if (walker->Enabled()) {
            // The controller takes an offset, not a target: from x 2, z 5 to x 3, z 7 the motion
            // is (1, 0, 2).
            stage::Vector3 motion{x - here.x, 0.0f, z - here.z};
            if (walker->IsGrounded()) motion += stage::PhysicsStep::Gravity();
            walker->Move(motion);
        }
    } else {
        stage::Vector3& pos = m_EntityBaseInfo->m_vPos;
        float floor = 0.0f;
        // The ray starts 0.2 above the object's present position, so that a floor level with that
        // position still lies ahead of it.
        if (ProbeFloor(here + stage::Vector3{0.0f, 0.2f, 0.0f}, floor)) {
            // With the default limit of 1, an object at 5 accepts a floor at 4.2 but not one at
            // 3.5. A rejected or missing floor leaves the recorded height in use.
            if (std::fabs(floor - here.y) <= fHeightElapse) pos.y = floor;
            else DebugCustom::LogError("距离太大");
        }
        obj->GetPlacement().SetWorldPosition(pos);
        if (agent != nullptr) agent->Warp(pos);
    }
    m_bNeedUpdatePosLoaded = false;
}

// ---- load and release ----

void DynamicEntity::UpdateEntityInfo(const std::shared_ptr<Resource>& res) {
    if (m_EntityBaseInfo) {
        // Copied because the setters take references and write to the same record; the arguments
        // must not alias the fields being changed.
        const stage::Vector3 pos = m_EntityBaseInfo->m_vPos;
        const stage::Rotation rot = m_EntityBaseInfo->m_vRotate;
        SetPos(pos);
        SetRot(rot);
    }
    SetCastShadow(false);
    SetReceShadow(false);
    SetActive(m_bActive);
    if (m_EntityBaseInfo) m_EntityBaseInfo->m_vSize = GetBoxBound().Size();
    Entity::UpdateEntityInfo(res);
}

void DynamicEntity::Destroy() {
    // The material goes back while the renderer can still be reached, so this comes before the
    // base's Destroy.
    RestoreMaterial(ST_MAX);
    // A pooled object outlives this entity: its helper must not reach back.
    if (m_GameObjectHelper != nullptr && m_GameObjectHelper->GetHelpObject() == this)
        m_GameObjectHelper->SetHelpObject(nullptr);
    Entity::Destroy();
}
