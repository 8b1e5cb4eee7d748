/*
 * Keeps one resource's instances in a named spawn pool. BuildCacheInfo must come first: it settles
 * the folder node, and the folder's name becomes the pool's name. Instantiate then makes the
 * template pool on demand and spawns from it, and DestroyInstance hands instances back. The spawn
 * pool is looked up by name on each use, so no pointer to it is stored.
 */
#include "ImitatorLib/CachInfo.h"

#include "ImitatorLib/ImitatorHelper.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SpawnPool.h"
#include "Stage/scene/World.h"

namespace {

stage::PrefabPoolOptions ToOptions(const PrefabPoolSetting& s) {
    // The four settings not passed keep the facility's defaults.
    stage::PrefabPoolOptions o;
    o.logMessages = s._logMessages;
    o.preloadAmount = s.preloadAmount;
    o.limitInstances = s.limitInstances;
    o.limitAmount = s.limitAmount;
    o.limitFIFO = s.limitFIFO;
    o.cullDespawned = s.cullDespawned;
    o.cullAbove = s.cullAbove;
    o.cullDelay = s.cullDelay;
    return o;
}

}  // namespace

void CachInfo::BuildCacheInfo(const std::string& strResName, stage::SceneNode* persistCacheParentFolder,
                              stage::SceneNode* noPersistCacheParentFolder, const PrefabPoolSetting* setting) {
    if (persistCacheParentFolder != nullptr) {
        m_parentObj = stage::NodeRef(persistCacheParentFolder);
        m_bPersistCache = true;
    } else {
        // A resource "Tree" without a persistent folder asks for a node named "TreeFolder".
        m_parentObj = stage::NodeRef(stage::World::GetInstance().CreateNode(strResName + g_cachePostfixString,
                                                                            noPersistCacheParentFolder));
    }
    // The first settings win: a later build does not replace them, and a null setting means the
    // defaults.
    if (!m_prefabSetting) m_prefabSetting = setting != nullptr ? *setting : PrefabPoolSetting{};
    stage::SceneNode* parent = m_parentObj.Get();
    m_spawnPool = parent->Name();
    if (stage::SpawnPool::Has(m_spawnPool)) {
        // Resources on one persistent folder share its pool, so finding it there is normal. For a
        // folder of its own it is logged, and the existing pool is used either way.
        if (!m_bPersistCache) ImitatorHelper::LogError(m_spawnPool + " pool already exist,did not to create again");
        return;
    }
    stage::SpawnPool::Create(*parent, m_spawnPool);
}

stage::SpawnPool* CachInfo::GetSpawnPool() const {
    return m_spawnPool.empty() ? nullptr : stage::SpawnPool::Find(m_spawnPool);
}

void CachInfo::WarnSpawnNull(const stage::NodeTemplate& gameObj) const {
    if (g_bResInstantiateLog) ImitatorHelper::LogWarning(gameObj.Root().Name() + " Spawn null");
}

// Needs an existing spawn pool, which Instantiate checks before calling.
stage::PrefabPool* CachInfo::TemplatePool(const stage::NodeTemplate& gameObj) {
    stage::SpawnPool* pool = GetSpawnPool();
    // The saved pointer is only compared with what the pool reports now, so one left from an
    // earlier pool is dropped, not returned.
    if (m_prefabPool != nullptr && pool != nullptr && pool->GetPrefabPool(gameObj) == m_prefabPool) return m_prefabPool;
    m_prefabPool = nullptr;
    if (pool->GetPrefabPool(gameObj) != nullptr) {
        ImitatorHelper::LogError(gameObj.Root().Name() + " Already exist,but not saved reference ");
        return nullptr;
    }
    m_prefabPool = pool->CreatePrefabPool(gameObj, ToOptions(m_prefabSetting.value_or(PrefabPoolSetting{})));
    return m_prefabPool;
}

stage::SceneNode* CachInfo::Instantiate(const stage::NodeTemplate& gameObj, bool bPos, float x, float y, float z) {
    stage::SpawnPool* pool = GetSpawnPool();
    if (pool == nullptr) {
        WarnSpawnNull(gameObj);
        return nullptr;
    }
    // Called for its effect: the template pool must exist with this resource's settings before
    // Spawn. The result is ignored, so a spawn is tried even after the error inside.
    TemplatePool(gameObj);
    const stage::Vector3 at{x, y, z};
    stage::SceneNode* n = pool->Spawn(gameObj, bPos ? &at : nullptr);
    if (n == nullptr) WarnSpawnNull(gameObj);
    return n;
}

void CachInfo::DestroyInstance(stage::SceneNode* objTrans) {
    stage::SpawnPool* pool = GetSpawnPool();
    if (pool != nullptr && objTrans != nullptr) pool->Despawn(*objTrans);
}

bool CachInfo::DestroyPool() {
    // Other resources may still have instances in a shared pool.
    if (m_bPersistCache) return false;
    if (!stage::SpawnPool::Destroy(m_spawnPool)) ImitatorHelper::LogError("Failed to DestroyPool");
    m_prefabPool = nullptr;
    return true;
}
