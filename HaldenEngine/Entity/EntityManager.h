#pragma once
// The one place where entities are created, found, kept for reuse and
// destroyed. The static part is the registry every creator talks to: it
// hands out handles (counting up from 1; 0 names nothing, 0xFFFFFFFF is a
// failed creation), keeps the live entities by handle and runs in the
// singleton registry's frame passes. An object of this class (one per kind,
// subclassed by each kind's factory) keeps its kind's live entities and a
// cache of released ones per resource id, served again without reloading.

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Entity/EntityNotify.h"
#include "HaldenEngine/Entity/eEntityType.h"
#include "HaldenEngine/Resource/ResType.h"
#include "Utilites/Containers/DictionaryView.h"

class EntityManager {
public:
    static constexpr std::uint32_t kInvalidHandle = 0xFFFFFFFF;

    using EntityPtr = std::shared_ptr<Entity>;
    using EntityMap = DictionaryView<std::uint32_t, EntityPtr>;
    using CacheList = std::list<EntityPtr>;

    enum ePreloadResType : std::int32_t {
        preloadResType_GamePersist = 0,
        preloadResType_RoleDepend = 1,
        preloadResType_SceneDepend = 2,
        preloadResType_Max = 3,
    };

    struct DelayDeleteEntity {
        bool bStatic = false;
        std::uint32_t uHandle = 0;
        bool bCache = true;
    };

    EntityManager(eEntityType type, bool bNeedPreUpdate, bool bNeedPostUpdate);
    virtual ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // The kind's entity from the record; none without a record or for handle 0.
    virtual EntityPtr CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                                   std::uint32_t uHandle);

    // ---- the registry ----
    // Makes one manager per kind, in the order the passes visit them:
    // static, bone, component, dynamic, sound, terrain, effect. A kind
    // without a maker gets none, and its creations answer kInvalidHandle
    // without using a handle.
    static void Init();
    // The layers that own a kind's entity class install its manager's maker
    // before Init; static and terrain have theirs built in.
    using FactoryMaker = std::function<std::shared_ptr<EntityManager>()>;
    static void SetFactoryMaker(eEntityType type, FactoryMaker maker);
    static void Shutdown();
    // Installs a kind's manager; the first one of a kind stays.
    static void AddFactory(std::shared_ptr<EntityManager> manager);
    static EntityManager* GetFactory(eEntityType type);

    static std::uint32_t CreateEntity(eEntityType type, EntityInitNotify notify, std::shared_ptr<EntityBaseInfo> info,
                                      bool bLoadResourceImmediate = false);
    static Entity* GetEntity(std::uint32_t uHandle, bool bStatic);
    static void DeleteEntity(std::uint32_t uHandle, bool bStatic, bool bCache = true);
    static void ImpAddEntity();
    static void ImpDeleteEntity();
    static void DeleteAllEntity();
    static eEntityType GetEntityTypeByResType(ResType type);
    static void SetGlobalCacheTime(eEntityType type, float fSeconds);
    static void ForceClearAllCachedEntity();
    static std::uint32_t GetEntitysNum();
    static void AddPreLoadEntity(ePreloadResType type, std::uint32_t uHandle);
    static void DeletePreloadEntity(ePreloadResType type);
    static void DeleteAllPreloadEntity();
    static const EntityMap& _GetEntityMap(bool bStatic) { return bStatic ? m_mapStaticEntity : m_mapDynamicEntity; }

    static void SingletonBeforeUpdate(float fTime, float fDTime);
    static void SingletonUpdate(float fTime, float fDTime);
    static void SingletonAfterUpdate(float fTime, float fDTime);
    // Puts the three passes into the singleton registry's entity-manager slot.
    static void InstallFrameHooks();

    // Tests only: no managers, no entities, the handle counter at 0.
    static void ResetToDefaults();

    // ---- one kind ----
    EntityPtr GetOrCreateEntity(const std::shared_ptr<EntityBaseInfo>& info, const EntityInitNotify& notify,
                                std::uint32_t uHandle);
    EntityPtr TryGetEntityFromCache(const std::shared_ptr<EntityBaseInfo>& info, const EntityInitNotify& notify,
                                    std::uint32_t uHandle);
    bool PushToPool(const EntityPtr& entity);
    void RemoveEntity(std::uint32_t uHandle, bool bCache);
    void RemoveCacheEntity(const EntityBaseInfo& info, const Entity* entity);
    void ReleaseCache();
    // Every list ages; at most one cached entity is destroyed per call.
    void UpdateCacheEntity(float fDTime);
    void ForceClearCachedEntity();
    void PreUpdate(float fTime, float fDTime);
    void Update(float fTime, float fDTime);
    void LateUpdate(float fTime, float fDTime);

    const EntityMap& GetAllEntitys() const { return m_mapFastFindEntity; }
    eEntityType GetFactoryType() const { return m_Type; }
    std::uint32_t GetCacheNums() const { return m_uCurCacheNums; }
    bool IsAlwaysCached() const { return m_bAlwaysCached; }
    void SetAlwaysCached(bool b) { m_bAlwaysCached = b; }
    float GetGlobalCacheTime() const { return m_fGlobalCacheTime; }
    void SetGlobalCacheTime(float f) { m_fGlobalCacheTime = f; }

protected:
    bool m_bNeedPreUpdate;
    bool m_bNeedPostUpdate;
    eEntityType m_Type;
    std::uint32_t m_uCacheMax = 32;
    std::uint32_t m_uCurCacheNums = 0;
    std::uint32_t m_uPushPoolMax = 64;
    DictionaryView<std::uint32_t, std::shared_ptr<CacheList>> m_mapCache;
    EntityMap m_mapFastFindEntity;
    bool m_bAlwaysCached = false;
    float m_fGlobalCacheTime = 0.0f;

private:
    static bool _DeleteEntity(std::uint32_t uHandle, bool bStatic, bool bCache);
    static bool __DeleteEntity(const EntityPtr& entity, bool bCache);
    static const std::vector<EntityManager*>& Managers() { return s_managers; }
    static void ListManagers();
    static std::vector<EntityPtr> Snapshot(const EntityMap& map);
    // Calls fn on every live entity of this kind (or on those of `only`,
    // live ones in the map's order) over a list of them, so entities may be
    // made or released meanwhile. The list's storage is kept between frames.
    template <class Fn>
    void ForEachLive(Fn&& fn, const std::vector<Entity*>* only = nullptr);

    // The entities an update walk left with work (Entity::HasUpdateWork), in
    // the map's order: while the map and the world's tree stand, the next
    // walk visits only those, as an entity regains work only by joining the
    // map or losing its object. Any change of either walks them all again.
    std::vector<Entity*> m_working;
    std::vector<Entity*> m_stillWorking;
    bool m_workKnown = false;
    std::uint32_t m_workStamp = 0;
    std::uint64_t m_workTree = 0;
    std::uint64_t m_workWake = 0;
    void UpdateStanding(float fTime, float fDTime, std::uint64_t tree, std::uint64_t wake);
    // The last walk left no entity with work.
    bool UpdateIdle() const { return m_workKnown && m_working.empty(); }
    // LateUpdate could do anything: cached entities age, or the kind walks
    // its entities late.
    bool HasLateWork() const { return m_mapCache.Count() > 0 || m_bNeedPostUpdate; }

    // The registry's memo of its update pass: the managers (by place in
    // s_managers, the first 64) whose walk left no entity with work, and
    // the tree and entity work stamps read before that pass. While both
    // stamps stand those managers are not visited.
    // `all`: every manager listed is among them, so a pass while both
    // stamps stand reads them and leaves. Read together, on one line.
    struct IdleMemo {
        std::uint64_t managers;
        std::uint64_t tree;
        std::uint64_t wake;
        bool all;
    };
    static inline IdleMemo s_idle{};
    // Moves with each new list of managers: a pass during which the list
    // changed keeps no memo.
    static inline std::uint32_t s_listChanges = 0;
    static void ForgetIdleManagers() {
        s_idle.managers = 0;
        s_idle.all = false;
        ++s_listChanges;
    }
    // The after pass has work while an entity waits to be added or deleted
    // or a kind has late work (a cached entity ageing, a late walk); it
    // leaves the registry's pass when it has none, and the calls that give
    // it work bring it back (a delayed add or delete, an entity cached).
    static bool HasAfterWork();
    static void RestAfterPass();
    static void WakeAfterPass();
    // Sets the three passes from the kinds listed: the early pass only while
    // a kind walks early, the others until their own pass finds them idle.
    static void WakePasses();

    std::vector<Entity*> m_passScratch;
    // The entities released during a pass, alive until it ends.
    std::vector<EntityPtr> m_passReleased;
    bool m_bInPass = false;
    static std::array<FactoryMaker, 7> DefaultMakers();

    static inline std::uint32_t s_uHandle = 0;
    static inline EntityMap m_mapStaticEntity;
    static inline EntityMap m_mapDynamicEntity;
    static inline std::vector<DelayDeleteEntity> m_listDelay;
    static inline EntityMap m_mapDelayAdd;
    static inline DictionaryView<std::int32_t, std::shared_ptr<EntityManager>> m_mapEntityFactory;
    static inline DictionaryView<std::int32_t, std::shared_ptr<std::vector<std::uint32_t>>> m_preloadedEntity;
    // By kind number, eStaticEntity to eEffectEntity.
    static inline std::array<FactoryMaker, 7> s_makers = DefaultMakers();
    // The registry's managers in its order, kept beside it for the passes.
    static inline std::vector<EntityManager*> s_managers;
};
