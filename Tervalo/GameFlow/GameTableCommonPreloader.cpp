/*
 * Does the engine work behind the shared rules' preloading: builds instance pools under the
 * persistent folders, creates hidden entities that stay registered as game-persistent, and reports
 * to the launch bar. CreatePreloadEntity starts a load and returns; the end of the load comes
 * through the notify, which hides the entity before telling the caller.
 */
#include "Tervalo/GameFlow/GameTableCommonPreloader.h"

#include <memory>

#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Entity/EntityParentSingleton.h"
#include "HaldenEngine/Resource/ResInfo.h"
#include "ImitatorLib/CachInfo.h"
#include "Tervalo/GameFlow/GameLaunch.h"

void GameTableCommonPreloader::BuildCacheInfo(ResInfo& info, Parent parent, bool bLog) {
    EntityParentSingleton& folders = EntityParentSingleton::GetInstance();
    // Starts as null so that folder is defined even if parent matches no case.
    stage::SceneNode* folder = nullptr;
    switch (parent) {
        case Parent::Bone: folder = folders.BoneEntityPersistGoParent.Get(); break;
        case Parent::Effect: folder = folders.EffectEntityPersistGoParent.Get(); break;
        case Parent::Static: folder = folders.StaticEntityObjParent.Get(); break;
    }
    PrefabPoolSetting setting;
    setting._logMessages = bLog;
    // setting is a local passed by address, so the pointer is valid only during this call.
    info.BuildCacheInfo(folder, nullptr, &setting);
}

bool GameTableCommonPreloader::IsInstantiateLog() const { return CachInfo::g_bResInstantiateLog; }

void GameTableCommonPreloader::CreatePreloadEntity(Kind kind, std::uint32_t nResID, ResType resType,
                                                   std::int32_t nLayer, std::function<void()> onReady) {
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_nResID = nResID;
    info->m_eResType = resType;
    info->m_bStatic = false;
    info->ilayer = nLayer;
    auto hide = [ready = std::move(onReady)](Entity* entity, const std::any&) {
        // Hiding comes before ready, so the caller hears of an entity that is already inactive.
        // ready also runs for a null entity, which lets a caller counting replies move on.
        if (entity != nullptr) entity->SetActive(false);
        if (ready) ready();
    };
    // Static and Bone are matched by name and everything else becomes an effect entity, so a new
    // Kind would need its own branch here.
    const eEntityType type = kind == Kind::Static ? eStaticEntity : kind == Kind::Bone ? eBoneEntity : eEffectEntity;
    const std::uint32_t handle = EntityManager::CreateEntity(type, std::move(hide), std::move(info));
    // Only a valid handle is registered, and this has to follow CreateEntity, which is what
    // supplies the handle.
    if (handle != EntityManager::kInvalidHandle)
        EntityManager::AddPreLoadEntity(EntityManager::preloadResType_GamePersist, handle);
}

std::int32_t GameTableCommonPreloader::GetTotalNecessaryFileCount() const {
    return GameLaunch::Instance().GetTotalNecessaryFileCount();
}

void GameTableCommonPreloader::DrawResLoadeInfo(float fPercent) { GameLaunch::Instance().DrawResLoadeInfo(fPercent); }
