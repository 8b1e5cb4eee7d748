// The near-camera transparency: the entities near the main camera are drawn
// transparent while they stay near it.

#include <algorithm>

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Scene/ShaderType.h"
#include "Stage/physics/Collider.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Camera/NearCameraTransparency.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Config/GlobleConfig.h"

// Two lists drive this: m_lstCurFrameTransObjs is rebuilt from the sphere query on each pass,
// while m_lstTransparencyEntity lasts between passes and holds what has been made transparent.
// Comparing them both ways means an entity's material changes only when it enters or leaves the
// sphere, not on each frame it stays. A return of false leaves both lists as they were.
bool NearCameraTransparency::ProcessTransparentObjs() {
    if (!GlobleConfig::s_bTransparentEnabled || !GamePlayerMgr::GetInstance().GetMaster()) return false;
    stage::CameraView* camera = GameData::GetInstance().GetGameMainCamera();
    if (camera == nullptr || camera->Node() == nullptr) return false;

    const stage::Vector3 centre = camera->Node()->GetPlacement().WorldPosition();
    const std::vector<stage::Collider*> near =
        stage::CollisionWorld::Of(stage::World::GetInstance()).OverlapSphere(centre, kTransparentRadius,
                                                                             kTransparentMask);
    m_lstCurFrameTransObjs.clear();
    for (const stage::Collider* collider : near) {
        Entity* entity = GamePointMgr::EntityOfNode(collider->Node());
        if (entity == nullptr) continue;
        const EntityKey key{entity->GetEntityHandle(), entity->IsStaticEntity()};
        // Several colliders can lead to one entity, so a key is added only once.
        if (std::find(m_lstCurFrameTransObjs.begin(), m_lstCurFrameTransObjs.end(), key) ==
            m_lstCurFrameTransObjs.end()) {
            m_lstCurFrameTransObjs.push_back(key);
        }
    }

    // Those that left the sphere get their diffuse material back; one that
    // is gone since is only forgotten.
    for (std::size_t i = 0; i < m_lstTransparencyEntity.size();) {
        // The key is copied because the erase below shifts the list. After an erase i stays put,
        // since the next key has moved into its place: with A, B, C listed and only B near, A goes
        // at 0, B is kept at 0, C goes at 1.
        const EntityKey key = m_lstTransparencyEntity[i];
        if (std::find(m_lstCurFrameTransObjs.begin(), m_lstCurFrameTransObjs.end(), key) !=
            m_lstCurFrameTransObjs.end()) {
            ++i;
            continue;
        }
        if (Entity* entity = EntityManager::GetEntity(key.handle, key.bStatic)) entity->RestoreMaterial(ST_DIFFUSE);
        m_lstTransparencyEntity.erase(m_lstTransparencyEntity.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const EntityKey& key : m_lstCurFrameTransObjs) {
        if (std::find(m_lstTransparencyEntity.begin(), m_lstTransparencyEntity.end(), key) !=
            m_lstTransparencyEntity.end()) {
            continue;
        }
        if (Entity* entity = EntityManager::GetEntity(key.handle, key.bStatic)) entity->ApplyMaterial(ST_TRANSPARENT);
        m_lstTransparencyEntity.push_back(key);
    }
    // True means the pass ran, even with nothing near.
    return true;
}
