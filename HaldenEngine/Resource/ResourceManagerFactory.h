#pragma once
// The registry of resource managers by resource type and the one entry point
// through which the program requests, queries and releases resources: it
// finds the descriptor (by number or name in the catalogue), hands it to the
// manager registered for the descriptor's type, and runs the managers'
// per-frame work from the singleton registry's frame passes.
//
// A class of static members only. The registry is walked in registration
// order; the first registration of a type wins.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Resource/ResType.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/ResourceLoadedCallBack.h"
#include "HaldenEngine/Resource/ResourceManager.h"
#include "Utilites/Containers/DictionaryView.h"

class ResourceManagerFactory {
public:
    ResourceManagerFactory() = default;

    // Seconds of real time since start-up of the last collection; starts at
    // the lowest float, so the first collection is never held back.
    static inline float LastDestroyTime = std::numeric_limits<float>::lowest();
    // Collections are at least this far apart, in seconds of real time.
    static constexpr float kGCInterval = 3.0f;

    // ---- registry ----
    static void RegManager(ResType type, std::shared_ptr<ResourceManager> manager);
    // Destroys everything the manager holds and forgets it.
    static void UnRegManager(ResType type);
    static ResourceManager* GetManager(ResType type);
    // The registered types in the walk order.
    static std::vector<ResType> RegisteredTypes();

    // ---- requests and queries ----
    static std::shared_ptr<Resource> LoadResource(std::uint32_t number, const ResourceLoadedCallBack& callback = {});
    static std::shared_ptr<Resource> LoadResource(std::string_view name, const ResourceLoadedCallBack& callback = {});
    static std::shared_ptr<Resource> LoadResource(const std::shared_ptr<ResInfo>& descriptor,
                                                  const ResourceLoadedCallBack& callback = {});
    static std::int32_t GetRefCount(const std::shared_ptr<ResInfo>& descriptor);
    static float GetLoadingPercent(const std::shared_ptr<ResInfo>& descriptor);
    static bool IsLoaded(const std::shared_ptr<ResInfo>& descriptor);
    static void UnLoadResource(const std::shared_ptr<Resource>& resource);
    // Drops every queued delivery to this callback in every manager: a
    // loaded resource's callbacks wait in its manager's finished queue, out
    // of the resource's own list.
    static void ForgetCallBack(const ResourceLoadedCallBack& callback);
    static void UnLoadResource(const std::shared_ptr<ResInfo>& descriptor);

    // ---- frame passes ----
    static void SingletonUpdate(float fTime, float fDTime);
    // Puts the update hook into the singleton registry's tail slot, so the
    // managers advance inside its update pass. The hook stands in the slot
    // only while a manager has frame work: the first manager that gains
    // work puts it in (the pass under way then reaches it), and the update
    // that leaves none with work takes it out.
    static void InstallFrameHooks();
    // A manager's frame work began or ended the factory's busy spell
    // (ResourceManager::BusyCount() left 0 or came back to it).
    static void BusyChanged();
    // Whether the update hook stands in the registry's slot now.
    static bool FrameHookInstalled() { return s_hookIn; }

    // ---- housekeeping ----
    // The asynchronous delivery pass: one callback of all asynchronous
    // managers at most.
    static void AfterResLoadeAsyc();
    // Destroys released resources at once; collects at most every 3 s of
    // real time.
    static void DestroyAllUnloadedResourceAndGC();
    static void GC();
    static void UnLoadAll(bool bTrueUnload);
    static std::string PrintResources();
    static std::string PrintUnLoadResources();

    // The engine's release of unused assets, installed by the host.
    static void SetReleaseUnusedAssetsCallBack(std::function<void()> release);
    // Collections run so far.
    static std::int32_t GCCount() { return s_gcCount; }

    // Tests only: no managers, no collection yet.
    static void ResetToDefaults();

private:
    // Destroys nothing: the managers leave the registry and the walk order.
    static void ClearRegistry();
    static inline DictionaryView<std::int32_t, std::shared_ptr<ResourceManager>> m_mapResMgr;
    static inline std::function<void()> s_releaseUnusedAssets;
    static inline std::int32_t s_gcCount = 0;
    // InstallFrameHooks was called: the hook follows the busy count.
    static inline bool s_hooksWanted = false;
    static inline bool s_hookIn = false;
    static void PlaceFrameHook();
    // The update pass has work: a manager busy or a let-go clock counting.
    static bool HookWanted() { return ResourceManager::BusyCount() > 0 || !Resource::AgeClocks().Empty(); }
};
