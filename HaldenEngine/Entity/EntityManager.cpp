/*
 * Keeps the registry of live entities and the managers, one per kind, that make, update, cache and
 * release them. The static half hands out handles and files entities in a static or a dynamic map;
 * each manager keeps its own handle map and a cache by resource id. Creations and deletions asked
 * for while an update runs are parked and applied in the after pass, before late updates. Init
 * must register the managers first, and s_managers must mirror that registry, as the frame passes
 * walk it. Managers with nothing left to update are skipped until something changes.
 */
#include "HaldenEngine/Entity/EntityManager.h"

#include "HaldenEngine/Effect/EffectEntityFactory.h"
#include "HaldenEngine/Entity/BoneEntityFactory.h"
#include "HaldenEngine/Entity/CombineEntityFactory.h"
#include "HaldenEngine/Entity/DynamicEntityFactory.h"
#include "HaldenEngine/Entity/StaticEntityFactory.h"
#include "HaldenEngine/Entity/TerrainEntityFactory.h"
#include "HaldenEngine/Sound/SoundEntityFactory.h"

#include <utility>

#include "Stage/core/FrameClock.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

EntityManager::EntityManager(eEntityType type, bool bNeedPreUpdate, bool bNeedPostUpdate)
    : m_bNeedPreUpdate(bNeedPreUpdate), m_bNeedPostUpdate(bNeedPostUpdate), m_Type(type) {}

EntityManager::~EntityManager() = default;

EntityManager::EntityPtr EntityManager::CreateEntity(std::shared_ptr<EntityBaseInfo>, EntityInitNotify,
                                                     std::uint32_t) {
    return nullptr;
}

// ---- the registry ----

void EntityManager::Init() {
    static constexpr eEntityType kOrder[] = {eStaticEntity, eBoneEntity,    eComponentEntity, eDynamicEntity,
                                             eSoundEntity,  eTerrainEntity, eEffectEntity};
    for (eEntityType type : kOrder) {
        const FactoryMaker& maker = s_makers[static_cast<std::size_t>(type)];
        if (maker) AddFactory(maker());
    }
}

// Takes effect at the next Init, which calls the makers; managers already registered stay. A type
// outside the table is ignored.
void EntityManager::SetFactoryMaker(eEntityType type, FactoryMaker maker) {
    const auto index = static_cast<std::size_t>(type);
    if (index < s_makers.size()) s_makers[index] = std::move(maker);
}

std::array<EntityManager::FactoryMaker, 7> EntityManager::DefaultMakers() {
    std::array<FactoryMaker, 7> makers;
    makers[eStaticEntity] = [] { return std::make_shared<StaticEntityFactory>(); };
    makers[eBoneEntity] = [] { return std::make_shared<BoneEntityFactory>(); };
    makers[eComponentEntity] = [] { return std::make_shared<CombineEntityFactory>(); };
    makers[eDynamicEntity] = [] { return std::make_shared<DynamicEntityFactory>(); };
    makers[eTerrainEntity] = [] { return std::make_shared<TerrainEntityFactory>(); };
    makers[eSoundEntity] = [] { return std::make_shared<SoundEntityFactory>(); };
    makers[eEffectEntity] = [] {
        EffectEntityFactory::InstallEffectStopper();
        return std::make_shared<EffectEntityFactory>();
    };
    return makers;
}

// The order matters: caches are released while their managers still exist, then the registry and
// the list are emptied, and last the remaining entities are destroyed without a manager. The loop
// runs over a copy, so entity code run by ReleaseCache cannot upset it by changing s_managers.
void EntityManager::Shutdown() {
    const std::vector<EntityManager*> managers = s_managers;
    for (EntityManager* manager : managers) manager->ReleaseCache();
    m_mapEntityFactory.Clear();
    ListManagers();
    DeleteAllEntity();
}

void EntityManager::AddFactory(std::shared_ptr<EntityManager> manager) {
    if (!manager) return;
    const auto type = static_cast<std::int32_t>(manager->m_Type);
    m_mapEntityFactory.Add(type, std::move(manager));
    ListManagers();
}

// Must follow every change of the registry, as s_managers holds plain pointers into it. The idle
// bits go by position in that list, so they are forgotten before it is refilled, and the passes
// are woken for the new managers.
void EntityManager::ListManagers() {
    ForgetIdleManagers();
    s_managers.clear();
    for (const auto& entry : m_mapEntityFactory) s_managers.push_back(entry.second.get());
    WakePasses();
}

EntityManager* EntityManager::GetFactory(eEntityType type) {
    std::shared_ptr<EntityManager> manager;
    m_mapEntityFactory.TryGetValue(static_cast<std::int32_t>(type), manager);
    return manager.get();
}

std::uint32_t EntityManager::CreateEntity(eEntityType type, EntityInitNotify notify,
                                          std::shared_ptr<EntityBaseInfo> info, bool) {
    EntityManager* manager = GetFactory(type);
    if (manager == nullptr) return kInvalidHandle;
    // The handle is used up even when creation fails, so numbers can have gaps. Counting up from 0
    // makes the first one 1, and DeleteEntity takes 0 for no entity.
    const std::uint32_t handle = ++s_uHandle;
    EntityPtr entity = manager->GetOrCreateEntity(info, notify, handle);
    if (!entity) return kInvalidHandle;
    if (GlobleConfig::IsUpdating()) {
        m_mapDelayAdd.Set(handle, entity);
        WakeAfterPass();
        return handle;
    }
    if (info->m_bStatic) Entity::NoteChange();
    (info->m_bStatic ? m_mapStaticEntity : m_mapDynamicEntity).Set(handle, entity);
    // The kind's time fills in only where the entity has none: with 30 for the kind, an entity at
    // 0 gets 30 and one at 5 keeps 5.
    if (entity->GetCacheTime() <= 0.0f && manager->m_fGlobalCacheTime > 0.0f)
        entity->SetCacheTime(manager->m_fGlobalCacheTime);
    return handle;
}

// Parked entities are looked up first, whatever bStatic says, so a handle works as soon as
// CreateEntity returns it. For the others the flag must match the map the entity lives in, or the
// result is null. The pointer is borrowed.
Entity* EntityManager::GetEntity(std::uint32_t uHandle, bool bStatic) {
    EntityPtr entity;
    if (m_mapDelayAdd.TryGetValue(uHandle, entity)) return entity.get();
    (bStatic ? m_mapStaticEntity : m_mapDynamicEntity).TryGetValue(uHandle, entity);
    return entity.get();
}

void EntityManager::DeleteEntity(std::uint32_t uHandle, bool bStatic, bool bCache) {
    if (uHandle == 0) return;
    EntityPtr delayed;
    // A parked entity is in neither main map yet, so it can be taken out and released at once,
    // even during an update.
    if (m_mapDelayAdd.TryGetValue(uHandle, delayed)) {
        m_mapDelayAdd.Remove(uHandle);
        Entity::NoteChange();
        if (!__DeleteEntity(delayed, bCache)) {
            const auto& info = delayed->GetEntityBaseInfo();
            DebugCustom::LogWarning("DelayAdd Entity Delete fail " + (info ? info->m_strName.Value() : std::string()));
        }
        return;
    }
    if (GlobleConfig::IsUpdating()) {
        m_listDelay.push_back(DelayDeleteEntity{bStatic, uHandle, bCache});
        WakeAfterPass();
        return;
    }
    if (!_DeleteEntity(uHandle, bStatic, bCache) && GlobleConfig::m_bLogOtherInfo)
        DebugCustom::LogWarning(std::string("_DeleteEntity fail ") + (bStatic ? "static" : "dynamic"));
}

// The local pointer keeps the entity alive after the map lets go of it, until the manager has
// cached or destroyed it. False means an unknown handle, a bStatic that does not match or a kind
// without a manager.
bool EntityManager::_DeleteEntity(std::uint32_t uHandle, bool bStatic, bool bCache) {
    EntityMap& map = bStatic ? m_mapStaticEntity : m_mapDynamicEntity;
    EntityPtr entity;
    if (!map.TryGetValue(uHandle, entity)) return false;
    if (bStatic) Entity::NoteChange();
    map.Remove(uHandle);
    return __DeleteEntity(entity, bCache);
}

bool EntityManager::__DeleteEntity(const EntityPtr& entity, bool) {
    EntityManager* manager = GetFactory(entity->GetEntityType());
    if (manager == nullptr) return false;
    // The caller's cache wish is not what decides: the entity's own time is.
    manager->RemoveEntity(entity->GetEntityHandle(), false);
    return true;
}

void EntityManager::ImpAddEntity() {
    if (m_mapDelayAdd.Count() > 0) Entity::NoteChange();
    for (const auto& entry : m_mapDelayAdd)
        (entry.second->IsStaticEntity() ? m_mapStaticEntity : m_mapDynamicEntity).Set(entry.first, entry.second);
    m_mapDelayAdd.Clear();
}

void EntityManager::ImpDeleteEntity() {
    // A deletion may ask for more; those wait for the next pass.
    std::vector<DelayDeleteEntity> pending;
    // The loop runs over the swapped-out list, so requests pushed meanwhile cannot disturb it. A
    // handle queued twice is deleted once: the second try finds no entry and returns false.
    pending.swap(m_listDelay);
    for (const DelayDeleteEntity& d : pending) _DeleteEntity(d.uHandle, d.bStatic, d.bCache);
}

// Parked entities are moved in first so that they are destroyed too. No manager is asked, so
// nothing goes to a cache and Shutdown can call this after dropping them all. The snapshots keep
// the loop steady if OnDestroy changes a map.
void EntityManager::DeleteAllEntity() {
    ImpAddEntity();
    Entity::NoteChange();
    for (EntityMap* map : {&m_mapStaticEntity, &m_mapDynamicEntity}) {
        for (const EntityPtr& entity : Snapshot(*map)) {
            entity->OnDestroy();
            entity->Destroy();
        }
        map->Clear();
    }
    m_preloadedEntity.Clear();
}

// Resource types without a case, eRT_UnKnown among them, count as static. eDynamicEntity is never
// returned, so a caller that wants one must name it.
eEntityType EntityManager::GetEntityTypeByResType(ResType type) {
    switch (type) {
        case eRT_Bone: return eBoneEntity;
        case eRT_Effect: return eEffectEntity;
        case eRT_Terrain: return eTerrainEntity;
        case eRT_SkinnedCompenont:
        case eRT_AttachCompenont: return eComponentEntity;
        case eRT_Sound: return eSoundEntity;
        default: return eStaticEntity;
    }
}

void EntityManager::SetGlobalCacheTime(eEntityType type, float fSeconds) {
    if (EntityManager* manager = GetFactory(type)) manager->m_fGlobalCacheTime = fSeconds;
}

void EntityManager::ForceClearAllCachedEntity() {
    for (std::size_t i = 0; i < s_managers.size(); ++i) s_managers[i]->ForceClearCachedEntity();
}

std::uint32_t EntityManager::GetEntitysNum() {
    return static_cast<std::uint32_t>(m_mapStaticEntity.Count() + m_mapDynamicEntity.Count());
}

void EntityManager::AddPreLoadEntity(ePreloadResType type, std::uint32_t uHandle) {
    std::shared_ptr<std::vector<std::uint32_t>> list;
    if (!m_preloadedEntity.TryGetValue(type, list)) {
        list = std::make_shared<std::vector<std::uint32_t>>();
        m_preloadedEntity.Set(type, list);
    }
    list->push_back(uHandle);
}

void EntityManager::DeletePreloadEntity(ePreloadResType type) {
    std::shared_ptr<std::vector<std::uint32_t>> list;
    if (!m_preloadedEntity.TryGetValue(type, list)) return;
    // The handles are taken out first, so the stored list is already empty, and can be added to,
    // while the deletions run. With bStatic false, only parked and dynamic entities are found.
    const std::vector<std::uint32_t> handles = std::move(*list);
    list->clear();
    for (std::uint32_t h : handles) DeleteEntity(h, false, false);
}

void EntityManager::DeleteAllPreloadEntity() {
    for (ePreloadResType type : {preloadResType_GamePersist, preloadResType_RoleDepend, preloadResType_SceneDepend})
        DeletePreloadEntity(type);
}

// The passes walk the list by index: a shutdown inside a pass empties it
// and ends the walk. No kind walks its entities early today, so the pass
// before the update is visited only while a kind asks for it (ListManagers).
void EntityManager::SingletonBeforeUpdate(float fTime, float fDTime) {
    for (std::size_t i = 0; i < s_managers.size(); ++i) s_managers[i]->PreUpdate(fTime, fDTime);
}

void EntityManager::SingletonUpdate(float fTime, float fDTime) {
    // Both stamps only grow: one that moved during the pass differs from
    // what the memo keeps, so the next pass visits every manager again.
    // While every manager's last walk left nothing and both stand, the walk
    // below would skip them all: read the stamps and leave.
    const std::uint64_t wake = Entity::UpdateWorkStamp();
    if (s_idle.all && s_idle.wake == wake && s_idle.tree == stage::World::GetInstance().TreeVersion()) return;
    const std::uint64_t tree = stage::World::GetInstance().TreeVersion();
    const std::uint64_t standing = s_idle.tree == tree && s_idle.wake == wake ? s_idle.managers : 0;
    const std::uint32_t list = s_listChanges;
    std::uint64_t idle = 0;
    for (std::size_t i = 0; i < s_managers.size(); ++i) {
        // One bit per position in the list. Managers past the 64th get none and so are visited on
        // each full walk.
        const std::uint64_t bit = i < 64 ? std::uint64_t{1} << i : 0;
        if ((standing & bit) != 0) {
            idle |= bit;
            continue;
        }
        EntityManager* manager = s_managers[i];
        manager->UpdateStanding(fTime, fDTime, tree, wake);
        if (manager->UpdateIdle()) idle |= bit;
    }
    // If the list changed during the walk, the bits no longer fit its positions and are thrown
    // away.
    s_idle.managers = list == s_listChanges ? idle : 0;
    s_idle.tree = tree;
    s_idle.wake = wake;
    const std::size_t count = s_managers.size();
    // Every manager's bit must be set: three managers need binary 111, so 101 is not enough. A
    // count of 64 is handled apart because shifting a 64-bit value by 64 is undefined.
    s_idle.all = list == s_listChanges && count <= 64 &&
                 idle == (count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1);
}

// Parked additions go in before queued deletions, and late updates run after both, so they already
// see the result.
void EntityManager::SingletonAfterUpdate(float fTime, float fDTime) {
    ImpAddEntity();
    ImpDeleteEntity();
    for (std::size_t i = 0; i < s_managers.size(); ++i) {
        if (s_managers[i]->HasLateWork()) s_managers[i]->LateUpdate(fTime, fDTime);
    }
    RestAfterPass();
}

bool EntityManager::HasAfterWork() {
    if (m_mapDelayAdd.Count() > 0 || !m_listDelay.empty()) return true;
    for (const EntityManager* manager : s_managers)
        if (manager->HasLateWork()) return true;
    return false;
}

// Only switches off. Work that turns up later must switch the pass on again through WakeAfterPass,
// as CreateEntity, DeleteEntity and PushToPool do, or it would stay waiting.
void EntityManager::RestAfterPass() {
    if (!HasAfterWork()) SingletonManager::SetEntityManagerWork(FramePass::After, false);
}

void EntityManager::WakeAfterPass() { SingletonManager::SetEntityManagerWork(FramePass::After, true); }

void EntityManager::InstallFrameHooks() {
    FramePassHooks hooks;
    hooks.SingletonBeforeUpdate = &EntityManager::SingletonBeforeUpdate;
    hooks.SingletonUpdate = &EntityManager::SingletonUpdate;
    hooks.SingletonAfterUpdate = &EntityManager::SingletonAfterUpdate;
    SingletonManager::GetInstance().SetEntityManagerHooks(hooks);
    WakePasses();
}

// The update and after passes are switched on without asking, since a new list may hold work;
// RestAfterPass switches the second off again once it finds none.
void EntityManager::WakePasses() {
    bool early = false;
    for (const EntityManager* manager : s_managers) early = early || manager->m_bNeedPreUpdate;
    SingletonManager::SetEntityManagerWork(FramePass::Before, early);
    SingletonManager::SetEntityManagerWork(FramePass::Update, true);
    WakeAfterPass();
}

// Drops everything without calling OnDestroy or Destroy, unlike Shutdown. Handles start again at
// 1, so one kept from before may name a different entity afterwards.
void EntityManager::ResetToDefaults() {
    m_mapEntityFactory.Clear();
    s_managers.clear();
    ForgetIdleManagers();
    m_mapStaticEntity.Clear();
    m_mapDynamicEntity.Clear();
    m_mapDelayAdd.Clear();
    Entity::NoteChange();
    m_listDelay.clear();
    m_preloadedEntity.Clear();
    s_makers = DefaultMakers();
    s_uHandle = 0;
}

std::vector<EntityManager::EntityPtr> EntityManager::Snapshot(const EntityMap& map) {
    std::vector<EntityPtr> out;
    out.reserve(static_cast<std::size_t>(map.Count()));
    for (const auto& entry : map) out.push_back(entry.second);
    return out;
}

// ---- one kind ----

EntityManager::EntityPtr EntityManager::GetOrCreateEntity(const std::shared_ptr<EntityBaseInfo>& info,
                                                          const EntityInitNotify& notify, std::uint32_t uHandle) {
    // The cache is keyed by the description's resource id, so without a description it is not
    // asked.
    EntityPtr entity = info ? TryGetEntityFromCache(info, notify, uHandle) : nullptr;
    if (!entity) entity = CreateEntity(info, notify, uHandle);
    if (!entity) return nullptr;
    // Setting a handle again during a walk could free the old entity while the walk still holds a
    // plain pointer to it, so it is kept until the walk ends.
    if (EntityPtr old; m_bInPass && m_mapFastFindEntity.TryGetValue(uHandle, old)) m_passReleased.push_back(old);
    m_mapFastFindEntity.Set(uHandle, entity);
    Entity::NoteLiveSetChange();
    const stage::FrameClock& clock = stage::FrameClock::GetInstance();
    // The first update runs here rather than waiting for a pass. CreateEntity has not stored the
    // entity yet, so GetEntity does not find the handle during this call.
    entity->Update(clock.Time(), clock.SmoothDeltaTime());
    return entity;
}

EntityManager::EntityPtr EntityManager::TryGetEntityFromCache(const std::shared_ptr<EntityBaseInfo>& info,
                                                              const EntityInitNotify& notify,
                                                              std::uint32_t uHandle) {
    if (m_uCacheMax == 0 || m_uCurCacheNums == 0) return nullptr;
    std::shared_ptr<CacheList> list;
    if (!m_mapCache.TryGetValue(info->m_nResID, list) || list->empty()) return nullptr;
    EntityPtr entity = list->front();
    list->pop_front();
    --m_uCurCacheNums;
    if (list->empty()) m_mapCache.Remove(info->m_nResID);
    entity->ReplaceInitNotify(notify);
    entity->ReAlive(uHandle, info, entity.get());
    // The time from its former life is wiped, so that CreateEntity can give it the kind's time.
    entity->SetCacheTime(0.0f);
    return entity;
}

bool EntityManager::PushToPool(const EntityPtr& entity) {
    if (!entity->IsInited()) return false;
    const auto& info = entity->GetEntityBaseInfo();
    if (!info) return false;
    std::shared_ptr<CacheList> list;
    if (!m_mapCache.TryGetValue(info->m_nResID, list)) {
        list = std::make_shared<CacheList>();
        m_mapCache.Set(info->m_nResID, list);
    }
    entity->SetActive(false);
    list->push_back(entity);
    ++m_uCurCacheNums;
    // The cached entity ages in the after pass.
    WakeAfterPass();
    return true;
}

void EntityManager::RemoveEntity(std::uint32_t uHandle, bool) {
    EntityPtr entity;
    if (!m_mapFastFindEntity.TryGetValue(uHandle, entity)) return;
    const bool toCache = entity->GetCacheTime() > 0.0f || entity->IsAlwaysCached();
    entity->OnDestroy();
    // Destroy is left out only when the entity really went to the cache: one with a time of 10
    // that is not inited fails PushToPool and is destroyed.
    if (!toCache || !PushToPool(entity)) entity->Destroy();
    m_mapFastFindEntity.Remove(uHandle);
    Entity::NoteLiveSetChange();
    if (m_bInPass) m_passReleased.push_back(std::move(entity));
}

void EntityManager::RemoveCacheEntity(const EntityBaseInfo& info, const Entity* entity) {
    std::shared_ptr<CacheList> list;
    if (!m_mapCache.TryGetValue(info.m_nResID, list)) return;
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (it->get() != entity) continue;
        list->erase(it);
        --m_uCurCacheNums;
        break;
    }
    if (list->empty()) m_mapCache.Remove(info.m_nResID);
}

// Entities cached by RemoveEntity had OnDestroy there already; it runs again here before Destroy,
// so it must cope with a second call.
void EntityManager::ReleaseCache() {
    for (const auto& entry : m_mapCache) {
        for (const EntityPtr& entity : *entry.second) {
            entity->OnDestroy();
            entity->Destroy();
        }
    }
    m_mapCache.Clear();
    m_uCurCacheNums = 0;
}

void EntityManager::UpdateCacheEntity(float fDTime) {
    if (m_mapCache.Count() == 0) return;
    // One expired entity is let go a frame. A list is emptied only here or
    // where an entity is taken from it (which removes it at once), so at most
    // the list this pass took from can be left empty: no list of ids to keep.
    bool destroyed = false;
    std::uint32_t emptied = 0;
    bool anyEmptied = false;
    for (const auto& entry : m_mapCache) {
        CacheList& list = *entry.second;
        for (auto it = list.begin(); it != list.end();) {
            // The time is counted first, so entities that are always cached age too but are not
            // let go. With three expired at once, one goes now and the others stay for later
            // frames.
            const bool expired = (*it)->UpdatingCacheTime(fDTime) && !(*it)->IsAlwaysCached();
            if (expired && !destroyed) {
                EntityPtr entity = *it;
                it = list.erase(it);
                --m_uCurCacheNums;
                entity->Destroy();
                destroyed = true;
                continue;
            }
            ++it;
        }
        if (list.empty() && !anyEmptied) {
            emptied = entry.first;
            anyEmptied = true;
        }
    }
    if (anyEmptied) m_mapCache.Remove(emptied);
}

// Destroys nothing itself: it zeroes the cache times and leaves the letting go to
// UpdateCacheEntity, which takes at most one entity a frame and passes over those always cached.
void EntityManager::ForceClearCachedEntity() {
    for (const auto& entry : m_mapCache) {
        for (const EntityPtr& entity : *entry.second) {
            stage::SceneNode* obj = entity->GetObject();
            if (obj != nullptr && !obj->Name().empty()) DebugCustom::LogError("强制删除 " + obj->Name());
            entity->SetCacheTime(0.0f);
        }
    }
}

template <class Fn>
void EntityManager::ForEachLive(Fn&& fn, const std::vector<Entity*>* only) {
    // A pass started from inside a pass of this manager takes a list of its
    // own. The entities released meanwhile stay alive in m_passReleased
    // until the outer pass ends, so the plain pointers stay valid.
    std::vector<Entity*> nested;
    const bool outer = !m_bInPass;
    std::vector<Entity*>& live = outer ? m_passScratch : nested;
    m_bInPass = true;
    live.clear();
    if (only != nullptr) {
        live.insert(live.end(), only->begin(), only->end());
    } else {
        for (const auto& entry : m_mapFastFindEntity) live.push_back(entry.second.get());
    }
    // The list was copied beforehand, so fn may add or remove entities. One added now is not
    // visited; one released before its turn is still called, and fn must cope with that.
    for (Entity* entity : live) fn(*entity);
    live.clear();
    if (outer) {
        m_bInPass = false;
        // Cleared only by the outermost walk, when its plain pointers are no longer in use; this
        // may be where released entities are finally freed.
        m_passReleased.clear();
    }
}

void EntityManager::PreUpdate(float fTime, float fDTime) {
    if (!m_bNeedPreUpdate) return;
    ForEachLive([&](Entity& e) { e.PreUpdate(fTime, fDTime); });
}

void EntityManager::Update(float fTime, float fDTime) {
    UpdateStanding(fTime, fDTime, stage::World::GetInstance().TreeVersion(), Entity::UpdateWorkStamp());
}

// Visits only the entities that had work last time if nothing has changed since: of 200 entities
// with 3 working, the next walk calls 3. A change in the handle map, the scene tree or the wake
// stamp brings back the full walk.
void EntityManager::UpdateStanding(float fTime, float fDTime, std::uint64_t tree, std::uint64_t wake) {
    if (m_bInPass) {
        // A walk from inside a walk of this manager visits every entity and
        // leaves nothing known.
        m_workKnown = false;
        ForEachLive([&](Entity& e) { e.Update(fTime, fDTime); });
        return;
    }
    // Read before the walk: an entity added meanwhile is not visited, and
    // its change of the map brings the whole walk back next time; so does
    // an entity out of the list that gained work (Entity::NoteUpdateWork).
    const std::uint32_t stamp = m_mapFastFindEntity.Stamp();
    const bool onlyWorking = m_workKnown && m_workStamp == stamp && m_workTree == tree && m_workWake == wake;
    // m_working holds plain pointers that keep nothing alive. It may be used only while the handle
    // map is unchanged, which is why the stamp is compared first.
    if (onlyWorking && m_working.empty()) return;
    m_stillWorking.clear();
    ForEachLive(
        [&](Entity& e) {
            e.Update(fTime, fDTime);
            const bool work = e.HasUpdateWork();
            e.SetUpdateListed(work);
            if (work) m_stillWorking.push_back(&e);
        },
        onlyWorking ? &m_working : nullptr);
    m_working.swap(m_stillWorking);
    m_stillWorking.clear();
    m_workKnown = true;
    m_workStamp = stamp;
    m_workTree = tree;
    m_workWake = wake;
}

// Cached entities age for every kind, also where the flag keeps the live ones from being walked.
void EntityManager::LateUpdate(float fTime, float fDTime) {
    UpdateCacheEntity(fDTime);
    if (!m_bNeedPostUpdate) return;
    ForEachLive([&](Entity& e) { e.LateUpdate(fTime, fDTime); });
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kEntityManagerStandingReset = ResetRegistry::Standing(&EntityManager::ResetToDefaults);
