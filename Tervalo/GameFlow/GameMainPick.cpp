// The per-frame pick under the finger and the near-camera transparency of
// GameMain.

#include <algorithm>

#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Scene/ShaderType.h"
#include "Stage/input/InputState.h"
#include "Stage/physics/Collider.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/render/CameraView.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Input/InputMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The entity that owns the animation-event component of a hit's object;
// models carry their colliders on the component's node or below it.
Entity* EntityOfNode(const stage::SceneNode* node) {
    // The walk begins at the hit node itself, so the nearest helper going up decides the entity.
    // It ends there even if that helper's object is null, and a null node gives null without a
    // step.
    for (; node != nullptr; node = node->Parent()) {
        if (const GameObjectHelper* helper = node->GetComponent<GameObjectHelper>()) return helper->GetHelpObject();
    }
    return nullptr;
}

// The pickable creature behind a creature-ray hit, or none.
std::shared_ptr<CBiology> PickableCreature(const stage::RayHit& hit, const CBiology* mainRole) {
    const Entity* entity = EntityOfNode(hit.node);
    if (entity == nullptr) return nullptr;
    const std::string* text = entity->GetUserString(CreatureUserString::LogicModelID);
    // An entity without the text is ordinary scenery for this test and is passed over silently;
    // only a text that is present but does not parse as a number is logged.
    if (text == nullptr) return nullptr;
    std::uint64_t uId = 0;
    if (!stage::TryParseUInt64(*text, uId)) {
        DebugCustom::LogError("GameMain: a picked model's LogicModelID \"" + *text + "\" is not a creature number");
        return nullptr;
    }
    std::shared_ptr<CBiology> creature = CreatureWorld::FindBiology(uId);
    // The number may outlive its creature, so a failed lookup is tested before the pointer is
    // used. The main role is compared by address, and a null mainRole excludes nobody.
    if (!creature || creature->IsDied() || creature.get() == mainRole) return nullptr;
    // Of the living creatures only NPCs and collection creatures can be picked; a creature that is
    // neither gives null even when the ray hit it.
    if (!creature->IsNpc() && !creature->IsCollection()) return nullptr;
    return creature;
}

}  // namespace

// ProcessRayCheck relies on this reset: an empty HitInfo lets the first terrain hit in whatever
// its distance, and a false bPickCreature does the same for the first creature. Left from the
// previous check, they would compete with the new hits.
void GameMain::PickResult::Clear() {
    bPickCreature = false;
    CurPickCreature.reset();
    CurPickPos = stage::Vector3(0.0f);
    bPickTerrain = false;
    HitInfo.reset();
}

// The result says whether the creature ray struck any collider, not whether a creature was picked.
// A ray that meets only terrain returns false with bPickTerrain set, and one that meets only a
// dead NPC returns true with no creature.
bool GameMain::ProcessRayCheck() {
    // Cleared ahead of the early return, so a check refused by the UI focus, the screen bounds or
    // the game state leaves no earlier target behind.
    m_curPickResult.Clear();
    m_RayHitResults.clear();
    stage::CameraView* camera = GameData::GetInstance().GetGameMainCamera();
    if (IsOutOfScreen() || camera == nullptr || InputMgr::IsFocusInUI() || !GameState::GetInstance().CanProcessInput())
        return false;

    const stage::InputState& in = stage::InputState::GetInstance();
    // Only a single touch steers the ray; with no touch, or with two and more, the mouse position
    // is taken.
    const stage::Vector3 screen = in.TouchCount() == 1
                                      ? stage::Vector3(in.GetTouch(0).position.x, in.GetTouch(0).position.y, 0.0f)
                                      : in.MousePosition();
    m_curScreenToWorldRay = camera->ScreenPointToRay(screen);

    const stage::CollisionWorld& physics = stage::CollisionWorld::Of(stage::World::GetInstance());
    stage::RayQuery query;
    query.origin = m_curScreenToWorldRay.Origin();
    query.direction = m_curScreenToWorldRay.Direction();
    query.maxDistance = GlobleConfig::s_RayMaxDis;
    query.layerMask = kTerrainRayMask;
    query.triggers = stage::TriggerOption::Ignore;
    physics.RaycastAll(query, m_RayHitResults);
    m_curPickResult.bPickTerrain = !m_RayHitResults.empty();
    for (const stage::RayHit& hit : m_RayHitResults) {
        // The nearest hit is searched for, so the order of the hits does not matter. Distances 12,
        // 7 and 9 set the position twice, at 12 and at 7, and the 9 is passed over.
        if (!m_curPickResult.HitInfo || hit.distance < m_curPickResult.HitInfo->distance) {
            m_curPickResult.HitInfo = hit;
            m_curPickResult.CurPickPos = hit.point;
        }
    }

    // The same query serves again: origin, direction and length stay, while the mask changes and
    // triggers now count. The two results are not compared by distance, so terrain in front of a
    // creature does not stop its pick here.
    query.layerMask = kCreatureRayMask;
    query.triggers = stage::TriggerOption::Hit;
    std::vector<stage::RayHit>& creatureHits = m_creatureRayHits;
    physics.RaycastAll(query, creatureHits);
    const std::shared_ptr<CBiology> mainRole = MainPlayer();
    for (const stage::RayHit& hit : creatureHits) {
        std::shared_ptr<CBiology> creature = PickableCreature(hit, mainRole.get());
        if (!creature) continue;
        // The smaller priority value wins and a tie keeps the earlier hit: values 2, 1, 1 end with
        // the second creature.
        if (!m_curPickResult.bPickCreature ||
            GetBiologySelectPrority(creature) < GetBiologySelectPrority(m_curPickResult.CurPickCreature)) {
            m_curPickResult.bPickCreature = true;
            m_curPickResult.CurPickCreature = std::move(creature);
        }
    }
    return !creatureHits.empty();
}

const GameMain::PickResult* GameMain::GetRayCheckResult() const {
    // Hits on other layers count as no result. The pointer leads to the member itself, so the next
    // ProcessRayCheck changes what it shows.
    switch (m_curPickResult.GetHitLayer()) {
        case 9:
        case 14:
        case 15:
        case 30:
        case 31: return &m_curPickResult;
        default: return nullptr;
    }
}

bool GameMain::ProcessTransparentObjs() {
    if (!GlobleConfig::s_bTransparentEnabled || !MainPlayer()) return false;
    stage::CameraView* camera = GameData::GetInstance().GetGameMainCamera();
    if (camera == nullptr || camera->Node() == nullptr) return false;

    const stage::Vector3 centre = camera->Node()->GetPlacement().WorldPosition();
    const std::vector<stage::Collider*> near =
        stage::CollisionWorld::Of(stage::World::GetInstance()).OverlapSphere(centre, kTransparentRadius,
                                                                             kTransparentMask);
    m_lstCurFrameTransObjs.clear();
    for (const stage::Collider* collider : near) {
        Entity* entity = EntityOfNode(collider->Node());
        if (entity == nullptr) continue;
        // The entity is remembered by handle and kind, not by pointer, because it may be destroyed
        // before a later call looks it up again.
        const EntityKey key{entity->GetEntityHandle(), entity->IsStaticEntity()};
        // One entity can own several colliders in the sphere; it is listed once.
        if (std::find(m_lstCurFrameTransObjs.begin(), m_lstCurFrameTransObjs.end(), key) ==
            m_lstCurFrameTransObjs.end()) {
            m_lstCurFrameTransObjs.push_back(key);
        }
    }

    // Those that left the sphere get their diffuse material back; one that
    // is gone since is only forgotten.
    for (std::size_t i = 0; i < m_lstTransparencyEntity.size();) {
        const EntityKey key = m_lstTransparencyEntity[i];
        if (std::find(m_lstCurFrameTransObjs.begin(), m_lstCurFrameTransObjs.end(), key) !=
            m_lstCurFrameTransObjs.end()) {
            // The index moves only past a kept entry, since erasing slides the next one into
            // place. With A, B, C listed and A, C near, B goes at index 1 and C is then tested at
            // index 1.
            ++i;
            continue;
        }
        if (Entity* entity = EntityManager::GetEntity(key.handle, key.bStatic)) entity->RestoreMaterial(ST_DIFFUSE);
        m_lstTransparencyEntity.erase(m_lstTransparencyEntity.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const EntityKey& key : m_lstCurFrameTransObjs) {
        // Entities already listed are skipped, so the transparent material is applied once on
        // entering the sphere and not on each call.
        if (std::find(m_lstTransparencyEntity.begin(), m_lstTransparencyEntity.end(), key) !=
            m_lstTransparencyEntity.end()) {
            continue;
        }
        if (Entity* entity = EntityManager::GetEntity(key.handle, key.bStatic)) entity->ApplyMaterial(ST_TRANSPARENT);
        m_lstTransparencyEntity.push_back(key);
    }
    return true;
}
