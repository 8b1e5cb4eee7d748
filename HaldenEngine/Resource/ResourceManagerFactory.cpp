#include "HaldenEngine/Resource/ResourceManagerFactory.h"

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "HaldenEngine/Resource/ResInfosResource.h"
#include "Stage/core/FrameClock.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/FramePassHooks.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// How many walks over the managers are running (nested ones included).
std::size_t& WalkDepth() {
    static std::size_t depth = 0;
    return depth;
}

// Managers let go of while a walk runs: the walks hold the managers by
// address, so these stay until the outermost walk ends.
std::vector<std::shared_ptr<ResourceManager>>& Held() {
    static std::vector<std::shared_ptr<ResourceManager>> held;
    return held;
}

void HoldWhileWalking(std::shared_ptr<ResourceManager> manager) {
    if (WalkDepth() > 0 && manager) Held().push_back(std::move(manager));
}

template <class Map>
void HoldAllWhileWalking(const Map& managers) {
    for (const auto& entry : managers) HoldWhileWalking(entry.second);
}

using Registry = DictionaryView<std::int32_t, std::shared_ptr<ResourceManager>>;

// The walk slots follow the registry's order; they are set again after each
// change of the registry, or at the end of the outermost walk when a walk
// runs (so a walk visits the managers as it found them, like a list taken
// at its start).
const Registry*& SlottedRegistry() {
    static const Registry* registry = nullptr;
    return registry;
}

bool& ReslotPending() {
    static bool pending = false;
    return pending;
}

// A manager registered under two types is visited once a type: the frame
// passes then walk the whole registry, as the walks over busy managers
// would visit it once.
bool& PlainWalk() {
    static bool plain = false;
    return plain;
}

void SyncAgeing(const Registry* registry) {
    ResourceManager::SetListAgeing(!PlainWalk());
    for (const std::shared_ptr<ResourceManager>& gone : Held()) gone->SyncAgeing();
    if (registry != nullptr) {
        for (const auto& entry : *registry) entry.second->SyncAgeing();
    }
}

void Reslot() {
    ReslotPending() = false;
    PlainWalk() = false;
    for (const std::shared_ptr<ResourceManager>& gone : Held()) gone->SetWalkSlot(-1);
    const Registry* registry = SlottedRegistry();
    if (registry == nullptr) return;
    for (const auto& entry : *registry) entry.second->SetWalkSlot(-1);
    std::int32_t slot = 0;
    for (const auto& entry : *registry) {
        if (entry.second->WalkSlot() >= 0) PlainWalk() = true;
        entry.second->SetWalkSlot(slot++);
    }
    SyncAgeing(registry);
}

void NoteRegistryChange(const Registry& registry) {
    SlottedRegistry() = &registry;
    if (WalkDepth() > 0) {
        ReslotPending() = true;
    } else {
        Reslot();
    }
}

// A manager out of the registry leaves the walk order at once, or with the
// outermost walk's end (it is held till then).
void LeaveWalkOrder(ResourceManager& manager) {
    if (WalkDepth() == 0) manager.SetWalkSlot(-1);
}

void EndWalk() {
    if (--WalkDepth() != 0) return;
    if (ReslotPending()) Reslot();
    if (!Held().empty()) {
        // Let go after the lists are clear: a manager's end may walk again.
        const std::vector<std::shared_ptr<ResourceManager>> gone = std::move(Held());
        Held().clear();
    }
}

// The registered managers with frame work, in the registry's order. Each
// next one is looked for after the visit before it, so a manager that a
// visit gives work is visited in the same walk when it comes later, as in a
// walk over the whole registry that asks each manager in turn; one
// registered meanwhile has no slot before the walk ends.
class BusyWalk {
public:
    BusyWalk() { ++WalkDepth(); }
    ~BusyWalk() { EndWalk(); }
    BusyWalk(const BusyWalk&) = delete;
    BusyWalk& operator=(const BusyWalk&) = delete;

    ResourceManager* Next() {
        ResourceManager* next = nullptr;
        for (ResourceManager* manager : ResourceManager::Busy()) {
            const std::int32_t slot = manager->WalkSlot();
            if (slot > last_ && (next == nullptr || slot < next->WalkSlot())) next = manager;
        }
        if (next != nullptr) last_ = next->WalkSlot();
        return next;
    }

private:
    std::int32_t last_ = -1;
};

}  // namespace

void ResourceManagerFactory::RegManager(ResType type, std::shared_ptr<ResourceManager> manager) {
    if (!manager) {
        DebugCustom::LogError("no manager given for " + ResTypeName(type));
        return;
    }
    m_mapResMgr.Add(static_cast<std::int32_t>(type), std::move(manager));
    NoteRegistryChange(m_mapResMgr);
}

void ResourceManagerFactory::UnRegManager(ResType type) {
    std::shared_ptr<ResourceManager> manager;
    if (!m_mapResMgr.TryGetValue(static_cast<std::int32_t>(type), manager)) return;
    manager->UnLoadAll(true);
    m_mapResMgr.Remove(static_cast<std::int32_t>(type));
    LeaveWalkOrder(*manager);
    NoteRegistryChange(m_mapResMgr);
    HoldWhileWalking(std::move(manager));
}

ResourceManager* ResourceManagerFactory::GetManager(ResType type) {
    std::shared_ptr<ResourceManager> manager;
    m_mapResMgr.TryGetValue(static_cast<std::int32_t>(type), manager);
    return manager.get();
}

namespace {

// The managers as one walk found them: a callback run by a manager may
// register or remove one (a removed one stays alive until the outermost
// walk ends). Each nesting depth of walks reuses its own list, so the walks
// of an idle frame allocate nothing once the lists have grown, and touch no
// reference count.
class ManagerWalk {
public:
    template <class Map>
    explicit ManagerWalk(const Map& managers) : list_(Take()) {
        for (const auto& entry : managers) list_.push_back(entry.second.get());
    }
    ~ManagerWalk() {
        list_.clear();
        EndWalk();
    }
    ManagerWalk(const ManagerWalk&) = delete;
    ManagerWalk& operator=(const ManagerWalk&) = delete;

    auto begin() const { return list_.cbegin(); }
    auto end() const { return list_.cend(); }

private:
    using List = std::vector<ResourceManager*>;
    // A deque keeps the outer walks' lists in place while a nested one adds its own.
    static std::deque<List>& Pool() {
        static std::deque<List> pool;
        return pool;
    }
    static List& Take() {
        std::deque<List>& pool = Pool();
        // A walk over busy managers counts in the depth without a list.
        while (pool.size() <= WalkDepth()) pool.emplace_back();
        return pool[WalkDepth()++];
    }

    List& list_;
};

}  // namespace

void ResourceManagerFactory::ForgetCallBack(const ResourceLoadedCallBack& callback) {
    if (!callback) return;
    for (const auto& entry : m_mapResMgr) {
        if (entry.second) entry.second->ForgetFinishedCallBack(callback);
    }
}

std::vector<ResType> ResourceManagerFactory::RegisteredTypes() {
    std::vector<ResType> types;
    for (const auto& entry : m_mapResMgr) types.push_back(static_cast<ResType>(entry.first));
    return types;
}

std::shared_ptr<Resource> ResourceManagerFactory::LoadResource(std::uint32_t number,
                                                               const ResourceLoadedCallBack& callback) {
    const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(number);
    if (!info || GetManager(info->iType) == nullptr) return nullptr;
    return LoadResource(info, callback);
}

std::shared_ptr<Resource> ResourceManagerFactory::LoadResource(std::string_view name,
                                                               const ResourceLoadedCallBack& callback) {
    const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(name, false);
    if (!info || GetManager(info->iType) == nullptr) return nullptr;
    return LoadResource(info, callback);
}

std::shared_ptr<Resource> ResourceManagerFactory::LoadResource(const std::shared_ptr<ResInfo>& descriptor,
                                                               const ResourceLoadedCallBack& callback) {
    if (!descriptor) return nullptr;
    ResourceManager* manager = GetManager(descriptor->iType);
    if (manager == nullptr) {
        DebugCustom::LogError("not found right res type " + ResTypeName(descriptor->iType));
        return nullptr;
    }
    return manager->LoadResource(descriptor, callback);
}

std::int32_t ResourceManagerFactory::GetRefCount(const std::shared_ptr<ResInfo>& descriptor) {
    if (!descriptor) return 0;
    ResourceManager* manager = GetManager(descriptor->iType);
    return manager != nullptr ? manager->GetRef(descriptor->nResID) : 0;
}

float ResourceManagerFactory::GetLoadingPercent(const std::shared_ptr<ResInfo>& descriptor) {
    if (!descriptor) return 0.0f;
    ResourceManager* manager = GetManager(descriptor->iType);
    if (manager == nullptr) return 0.0f;
    if (manager->IsLoaded(descriptor->nResID)) return 1.0f;
    return manager->GetLoadingPercent(descriptor->nResID);
}

bool ResourceManagerFactory::IsLoaded(const std::shared_ptr<ResInfo>& descriptor) {
    if (!descriptor) return false;
    ResourceManager* manager = GetManager(descriptor->iType);
    return manager != nullptr && manager->IsLoaded(descriptor->nResID);
}

void ResourceManagerFactory::UnLoadResource(const std::shared_ptr<Resource>& resource) {
    if (!resource || !resource->GetResInfo()) return;
    if (ResourceManager* manager = GetManager(resource->GetResInfo()->iType)) manager->UnLoadResource(resource);
}

void ResourceManagerFactory::UnLoadResource(const std::shared_ptr<ResInfo>& descriptor) {
    if (!descriptor) return;
    if (ResourceManager* manager = GetManager(descriptor->iType)) manager->UnLoadResource(descriptor->nResID);
}

void ResourceManagerFactory::SingletonUpdate(float fTime, float fDTime) {
    if (PlainWalk()) {
        if (ResourceManager::BusyCount() == 0) return;
        for (ResourceManager* manager : ManagerWalk(m_mapResMgr)) {
            if (manager->HasFrameWork()) manager->Update(fTime, fDTime);
        }
        return;
    }
    // The let-go clocks first, in one walk: a clock that falls due wakes its
    // manager, which the walk below then visits in its slot.
    ResourceManager::BeginAgeing(stage::FrameClock::GetInstance().DeltaTime());
    // Only the managers with work: with none, the frame touches no manager.
    if (ResourceManager::BusyCount() > 0) {
        BusyWalk walk;
        while (ResourceManager* manager = walk.Next()) {
            ResourceManager::NoteWalkAt(manager->WalkSlot());
            manager->Update(fTime, fDTime);
        }
    }
    ResourceManager::EndAgeing();
}

void ResourceManagerFactory::InstallFrameHooks() {
    s_hooksWanted = true;
    PlaceFrameHook();
}

void ResourceManagerFactory::BusyChanged() {
    if (s_hooksWanted && s_hookIn != HookWanted()) PlaceFrameHook();
}

void ResourceManagerFactory::PlaceFrameHook() {
    // The managers work in the update pass only; the other two slots stay
    // empty, so those passes never call into the factory, and the update
    // slot too while no manager has work.
    s_hookIn = HookWanted();
    FramePassHooks hooks;
    if (s_hookIn) hooks.SingletonUpdate = &ResourceManagerFactory::SingletonUpdate;
    SingletonManager::GetInstance().SetResourceManagerFactoryHooks(hooks);
}

void ResourceManagerFactory::AfterResLoadeAsyc() {
    // A finished callback waits only in a manager with frame work.
    if (ResourceManager::BusyCount() == 0) return;
    if (PlainWalk()) {
        for (ResourceManager* manager : ManagerWalk(m_mapResMgr)) {
            if (manager->IsLoadAsync() && manager->DeliverFinishedCallBack()) return;
        }
        return;
    }
    BusyWalk walk;
    while (ResourceManager* manager = walk.Next()) {
        if (manager->IsLoadAsync() && manager->DeliverFinishedCallBack()) return;
    }
}

void ResourceManagerFactory::DestroyAllUnloadedResourceAndGC() {
    bool any = false;
    for (ResourceManager* manager : ManagerWalk(m_mapResMgr)) {
        if (manager->DestroyAllUnloadedResource()) any = true;
    }
    if (!any) return;
    const float now = stage::FrameClock::GetInstance().RealtimeSinceStartup();
    if (now - LastDestroyTime > kGCInterval) {
        LastDestroyTime = now;
        GC();
    }
}

void ResourceManagerFactory::GC() {
    DebugCustom::Log("Res GC");
    ++s_gcCount;
    if (s_releaseUnusedAssets) s_releaseUnusedAssets();
    // Memory is released as the last owner lets go; there is no collector
    // to run after the engine's release.
}

void ResourceManagerFactory::UnLoadAll(bool bTrueUnload) {
    for (ResourceManager* manager : ManagerWalk(m_mapResMgr)) manager->UnLoadAll(bTrueUnload);
    if (bTrueUnload) ClearRegistry();
    if (s_releaseUnusedAssets) s_releaseUnusedAssets();
}

std::string ResourceManagerFactory::PrintResources() {
    std::string out;
    for (ResourceManager* manager : ManagerWalk(m_mapResMgr)) out += manager->PrintResources();
    return out;
}

std::string ResourceManagerFactory::PrintUnLoadResources() {
    std::string out;
    for (ResourceManager* manager : ManagerWalk(m_mapResMgr)) out += manager->PrintUnloadResources();
    return out;
}

void ResourceManagerFactory::SetReleaseUnusedAssetsCallBack(std::function<void()> release) {
    s_releaseUnusedAssets = std::move(release);
}

void ResourceManagerFactory::ClearRegistry() {
    HoldAllWhileWalking(m_mapResMgr);
    for (const auto& entry : m_mapResMgr) LeaveWalkOrder(*entry.second);
    m_mapResMgr.Clear();
    NoteRegistryChange(m_mapResMgr);
}

void ResourceManagerFactory::ResetToDefaults() {
    ClearRegistry();
    LastDestroyTime = std::numeric_limits<float>::lowest();
    s_releaseUnusedAssets = nullptr;
    s_gcCount = 0;
    s_hooksWanted = false;
    s_hookIn = false;
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kResourceManagerFactoryStandingReset = ResetRegistry::Standing(&ResourceManagerFactory::ResetToDefaults);
