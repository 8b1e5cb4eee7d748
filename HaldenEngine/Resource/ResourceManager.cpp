/*
 * Keeps resources in a live map and an unload map, moved between them by reference count, and
 * takes requests through the shared download slot. LoadResource queues a request, Update offers
 * the first one to the slot, the slot's answer arrives in OnDownLoadFinished, and
 * DeliverFinishedCallBack hands out the callbacks queued there. The last release moves a resource
 * to the unload map, where Update destroys it once its cache time has run out. That time is
 * counted either by the clock list all managers share or in the manager's own visit. Code that
 * adds frame work must also call Wake.
 */
#include "HaldenEngine/Resource/ResourceManager.h"

#include <algorithm>
#include <utility>

#include "HaldenEngine/Resource/AssetDependenceResource.h"
#include "HaldenEngine/Resource/IDownloadSlot.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/core/FrameClock.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Text/StringHelper.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// One slot serves all managers. As a function-local static it is built on first use, so it can be
// set or asked for however early in the start-up.
std::shared_ptr<IDownloadSlot>& SlotHolder() {
    static std::shared_ptr<IDownloadSlot> slot;
    return slot;
}

}  // namespace

ResourceManager::ResourceManager(ResType type, std::string strName) : m_eType(type), m_strName(std::move(strName)) {}

// Drops the manager's own references and clocks; unlike UnLoadAll(true) it calls DestroyResource
// on nothing.
ResourceManager::~ResourceManager() {
    // Out of the busy list only: a manager may go with the process's end,
    // after the registry the hook stands in, and the hook with no manager
    // busy walks nothing.
    if (m_bFrameWork) {
        m_bFrameWork = false;
        std::erase(s_busy, this);
    }
    // The clock list must not name a manager that is gone.
    for (const auto& entry : m_mapUnLoad) StopAgeing(*entry.second);
    m_mapResource.Clear();
    m_mapUnLoad.Clear();
}

// Makes nothing: unless a derived manager supplies the resource, LoadResource ends with an error
// line and null.
std::shared_ptr<Resource> ResourceManager::CreateResource(const std::shared_ptr<ResInfo>&) { return nullptr; }

void ResourceManager::SetDownloadSlot(std::shared_ptr<IDownloadSlot> slot) {
    if (slot) ResetRegistry::Register([] { SlotHolder().reset(); });
    SlotHolder() = std::move(slot);
}

IDownloadSlot* ResourceManager::GetDownloadSlot() { return SlotHolder().get(); }

// A call that returns a resource has added exactly one reference, here for a new resource and in
// GetResource for a known one, so each such call needs its own release. The callback is not run by
// this method, even when the resource is loaded already; it is queued, so the caller normally has
// the pointer first.
std::shared_ptr<Resource> ResourceManager::LoadResource(const std::shared_ptr<ResInfo>& descriptor,
                                                        const ResourceLoadedCallBack& callback) {
    if (!descriptor) return nullptr;
    // Changes the caller's own descriptor, and does so first because the dependence lookup and
    // CreateResource below work from these strings.
    descriptor->strName = StringHelper::ToLowerInvariant(descriptor->strName);
    descriptor->strUrl = StringHelper::ConvFileName(descriptor->strUrl);

    if (GlobleConfig::m_bLogResDepend && descriptor->iType != eRT_Dependence) {
        DebugCustom::LogWarning("try request load resource " + GlobleConfig::GetPlatformLoadPath() +
                                descriptor->strUrl);
    }
    // The answer ends up in m_bWaitingDependResource, which holds the request back in
    // OfferFirstRequest and the callback back in DeliverFinishedCallBack.
    const bool bWait = AssetDependenceResource::LoadBundleDependence_Local(descriptor->strUrl);
    if (GlobleConfig::m_bLogResource) DebugCustom::Log("Request LoadResource " + descriptor->strUrl);

    std::shared_ptr<Resource> res = GetResource(descriptor);
    if (!res) {
        res = CreateResource(descriptor);
        if (!res) {
            DebugCustom::LogError(m_strName + " makes no resource for " + descriptor->strUrl);
            return nullptr;
        }
        res->AddCallBackEvent(callback);
        res->SetCacheTime(m_fCacheTime);
        res->AddRef();
        m_mapResource.Set(descriptor->nResID, res);
        ReserveUnloadRoom();
        Enqueue(res);
        res->m_bWaitingDependResource = bWait;
        return res;
    }

    res->m_bWaitingDependResource = bWait;
    switch (res->GetResState()) {
        case eRS_Loaded:
            if (res->AssetGivenBack()) {
                // Its object went to the copy its first user made.
                res->LoadAgainAfterGiveBack();
                res->AddCallBackEvent(callback);
                Enqueue(res);
                break;
            }
            // No download will end for a resource that is loaded, so a callback added to its
            // waiting list would stay there; it goes straight to the finished queue.
            m_resDownLoadFinished.push_back(DelegateResPair{callback, res});
            Wake();
            if (GlobleConfig::m_bLogResource)
                DebugCustom::Log("add to resource loaded queue directly " + res->GetFullUrl());
            break;
        case eRS_Failed:
            res->SetResInfo(descriptor);
            res->AddCallBackEvent(callback);
            // A failed resource asked for twice before its new attempt ends
            // is fetched once; both callbacks wait for that attempt.
            Enqueue(res);
            break;
        // Already queued or being fetched: the callback joins the others and no second request is
        // made.
        case eRS_Loading: res->AddCallBackEvent(callback); break;
    }
    return res;
}

void ResourceManager::Enqueue(const std::shared_ptr<Resource>& resource) {
    // The flag outlives the stay in the queue. OfferFirstRequest takes the resource out when the
    // slot accepts it, but the flag stays set until OnDownLoadFinished, so a request made during
    // the download is not queued again.
    if (resource->m_bRequestPending) return;
    resource->m_bRequestPending = true;
    m_RequireDownLoader.push_back(resource);
    Wake();
}

bool ResourceManager::HasWorkLeft() const {
    if (!m_RequireDownLoader.empty() || !m_resDownLoadFinished.empty()) return true;
    // With the clock list, resources that merely wait need no visits, only those whose time is up.
    // Without it every visit takes time off, so a single waiting resource keeps the manager busy.
    if (AgesByList()) return m_bAgeDue;
    return m_bCanUnload && m_mapUnLoad.Count() > 0;
}

void ResourceManager::BeginAgeing(float dt) {
    // The new pass number makes each manager's m_nAgedPass out of date, which tells StartAgeing
    // that the manager has not aged yet in this pass. These four values are set before the early
    // return because a clock may start later in the pass even if the list is empty now.
    ++s_agePass;
    s_ageDt = dt;
    s_walkAt = -1;
    s_ageingOpen = true;
    if (Resource::AgeClocks().Empty()) return;
    Resource::AgeClocks().CountDown(dt, [](void* owner, stage::FrameClocks::Id) {
        auto* manager = static_cast<ResourceManager*>(owner);
        manager->m_bAgeDue = true;
        manager->Wake();
    });
}

// Does nothing for a resource that has a clock already or is still loading; the latter gets its
// clock from OnDownLoadFinished.
void ResourceManager::StartAgeing(Resource& resource) {
    if (resource.AgeClock() >= 0 || !resource.IsLoaded() || !AgesByList()) return;
    stage::FrameClocks& clocks = Resource::AgeClocks();
    resource.SetAgeClock(clocks.Add(resource.GetCacheTime(), this));
    ++m_nAgeing;
    // Told only when the shared list goes from empty to one clock; StopAgeing reports the way back
    // to empty.
    if (clocks.Count() == 1) ResourceManagerFactory::BusyChanged();
    // Inside the update pass, before this manager's ageing: the list was
    // counted down already, and the visit would still take this frame's
    // time off.
    if (s_ageingOpen && m_nAgedPass != s_agePass && m_nWalkSlot >= s_walkAt) {
        // With 30 seconds of cache time and a frame of 0.02, the clock goes on from 29.98, just as
        // if it had been in the list when the pass began.
        const float left = resource.GetCacheTime() - s_ageDt;
        resource.SetCacheTime(left);
        if (left < 0.0f) {
            m_bAgeDue = true;
            Wake();
        }
    }
}

void ResourceManager::StopAgeing(Resource& resource) {
    const stage::FrameClocks::Id id = resource.AgeClock();
    if (id < 0) return;
    // Read before the clock is removed: afterwards GetCacheTime falls back to m_fCache, which
    // still has the value from before the countdown. With 30 set and 12.5 left on the clock, 12.5
    // must be written back or the resource would start again from 30.
    const float left = resource.GetCacheTime();
    Resource::AgeClocks().Remove(id);
    resource.SetAgeClock(stage::FrameClocks::kNone);
    resource.SetCacheTime(left);
    --m_nAgeing;
    if (Resource::AgeClocks().Empty()) ResourceManagerFactory::BusyChanged();
}

// Brings the waiting resources in line with the present way of ageing: all get clocks, or all give
// them up and carry their remaining time into the manager's own visits, for which it must be
// awake.
void ResourceManager::SyncAgeing() {
    const bool byList = AgesByList();
    bool ageingInVisits = false;
    for (const auto& entry : m_mapUnLoad) {
        if (byList) {
            StartAgeing(*entry.second);
        } else {
            StopAgeing(*entry.second);
            ageingInVisits = true;
        }
    }
    if (byList && m_nAgeing > 0) {
        // Any clock already below 0 is destroyed in the next visit.
        for (const auto& entry : m_mapUnLoad) {
            if (entry.second->AgeClock() >= 0 && entry.second->GetCacheTime() < 0.0f) m_bAgeDue = true;
        }
    }
    if (ageingInVisits || m_bAgeDue) Wake();
}

// m_bFrameWork mirrors membership of s_busy, so a manager is listed once however often it is
// woken. The factory hears only of the first manager to get busy and, through Rest, of the last to
// stop.
void ResourceManager::Wake() {
    if (m_bFrameWork) return;
    m_bFrameWork = true;
    s_busy.push_back(this);
    if (s_busy.size() == 1) ResourceManagerFactory::BusyChanged();
}

void ResourceManager::Rest() {
    m_bFrameWork = false;
    std::erase(s_busy, this);
    if (s_busy.empty()) ResourceManagerFactory::BusyChanged();
}

// Not a plain lookup: it adds a reference, and a resource found in the unload map goes back to the
// live map.
std::shared_ptr<Resource> ResourceManager::GetResource(const std::shared_ptr<ResInfo>& descriptor) {
    if (!descriptor) return nullptr;
    std::shared_ptr<Resource> res;
    if (m_mapResource.TryGetValue(descriptor->nResID, res)) {
        res->AddRef();
        return res;
    }
    if (m_mapUnLoad.TryGetValue(descriptor->nResID, res)) {
        res->AddRef();
        m_mapUnLoad.Remove(descriptor->nResID);
        StopAgeing(*res);
        m_mapResource.Set(descriptor->nResID, res);
        // The full time is given again: with m_fCacheTime at 30, a resource that had 3 seconds
        // left starts from 30 at its next release.
        res->SetCacheTime(m_fCacheTime);
        return res;
    }
    return nullptr;
}

std::shared_ptr<Resource> ResourceManager::GetResourceRef(const std::shared_ptr<ResInfo>& descriptor) const {
    if (!descriptor) return nullptr;
    return GetResourceRef(descriptor->nResID);
}

// Looks in both maps without adding a reference or bringing a waiting resource back, so the
// pointer does not keep the resource from being destroyed.
std::shared_ptr<Resource> ResourceManager::GetResourceRef(std::uint32_t number) const {
    std::shared_ptr<Resource> res;
    if (m_mapResource.TryGetValue(number, res)) return res;
    if (m_mapUnLoad.TryGetValue(number, res)) return res;
    return nullptr;
}

void ResourceManager::ReserveUnloadRoom() {
    // Every resource held may be let go and wait in the unload map: its room
    // is made here, as resources are made, and not in the frame that lets
    // one go (and its let-go clock's). Doubled, so a run of loads reserves a few times only.
    const std::int32_t held = m_mapResource.Count() + m_mapUnLoad.Count();
    // A room of 16 lasts until the 17th resource, which raises it to 34 and adds the difference of
    // 18 to s_clockRoom.
    if (held <= m_nUnloadRoom) return;
    const std::int32_t room = std::max<std::int32_t>(16, 2 * held);
    // The let-go clocks get the same room, summed over the managers.
    s_clockRoom += static_cast<std::size_t>(room - m_nUnloadRoom);
    m_nUnloadRoom = room;
    m_mapUnLoad.Reserve(m_nUnloadRoom);
    Resource::AgeClocks().Reserve(s_clockRoom);
}

// True means that a resource was given, not that it was let go. Only the step from one reference
// to none moves it; while m_bCanUnload is off it stays in the live map with a count of 0, where
// UnLoadAll(false) can find it later.
bool ResourceManager::UnLoadResource(const std::shared_ptr<Resource>& resource) {
    if (!resource) return false;
    if (GlobleConfig::m_bLogResource) DebugCustom::Log("Try UnLoadResource " + resource->GetFullUrl());
    const std::int32_t before = resource->GetRef();
    resource->SubRef();
    if (before == 1 && m_bCanUnload && resource->GetResInfo()) {
        const std::uint32_t id = resource->GetResInfo()->nResID;
        std::shared_ptr<Resource> live;
        // Only the very resource moves: a stale handle of a destroyed
        // resource must not push out a newer one of the same number.
        if (m_mapResource.TryGetValue(id, live) && live == resource) {
            m_mapResource.Remove(id);
            m_mapUnLoad.Set(id, resource);
            if (AgesByList()) {
                StartAgeing(*resource);
            } else {
                Wake();
            }
            if (GlobleConfig::m_bLogResource)
                DebugCustom::Log("Push to Resource UnLoad queue " + resource->GetFullUrl());
        }
    }
    return true;
}

// Searches the live map only, so a resource already waiting in the unload map gives false and its
// count is left alone.
bool ResourceManager::UnLoadResource(std::uint32_t number) {
    std::shared_ptr<Resource> res;
    if (!m_mapResource.TryGetValue(number, res)) return false;
    return UnLoadResource(res);
}

// Releases one reference like UnLoadResource, but the last one destroys the resource at once, with
// no cache time. If the slot is already fetching it, OnDownLoadFinished later finds it no longer
// held and drops the result.
void ResourceManager::DestroyResource(const std::shared_ptr<ResInfo>& descriptor) {
    if (!descriptor) return;
    std::shared_ptr<Resource> res;
    if (!m_mapResource.TryGetValue(descriptor->nResID, res)) return;
    const std::int32_t before = res->GetRef();
    res->SubRef();
    if (before == 1 && m_bCanUnload) {
        m_mapResource.Remove(descriptor->nResID);
        // Not fetched any more once destroyed.
        if (std::erase(m_RequireDownLoader, res) > 0) res->m_bRequestPending = false;
        res->DestroyResource();
    }
}

std::int32_t ResourceManager::GetRef(std::uint32_t number) const {
    // A count of 0 can mean an unknown number as well as a resource waiting in the unload map.
    const std::shared_ptr<Resource> res = GetResourceRef(number);
    return res ? res->GetRef() : 0;
}

float ResourceManager::GetLoadingPercent(std::uint32_t number) const {
    const std::shared_ptr<Resource> res = GetResourceRef(number);
    return res ? res->GetDownLoadProcess() : 0.0f;
}

bool ResourceManager::IsLoaded(std::uint32_t number) const {
    const std::shared_ptr<Resource> res = GetResourceRef(number);
    return res && res->IsLoaded();
}

// Offers at most one request, the oldest. While that one waits for its dependences, the requests
// behind it wait too, unless bCheckWaiting is false.
bool ResourceManager::OfferFirstRequest(bool bCheckWaiting) {
    if (m_RequireDownLoader.empty()) return false;
    const std::shared_ptr<Resource> first = m_RequireDownLoader.front();
    if (bCheckWaiting && first->m_bWaitingDependResource) return false;
    IDownloadSlot* slot = GetDownloadSlot();
    if (slot == nullptr) {
        static bool warned = false;
        if (!warned) DebugCustom::LogError("no download slot installed; resource requests wait");
        warned = true;
        return false;
    }
    // The download may outlast the manager, so the slot gets a weak reference and does not keep
    // the manager alive. This needs a manager owned by a std::shared_ptr; otherwise the weak
    // reference is empty and every finished download ends in the error line.
    std::weak_ptr<ResourceManager> self = weak_from_this();
    const bool accepted = slot->HelpMe(first, [self](const std::shared_ptr<Resource>& res) {
        if (const std::shared_ptr<ResourceManager> mgr = self.lock()) {
            mgr->OnDownLoadFinished(res);
        } else if (res) {
            DebugCustom::LogError("download finished after its manager went away: " + res->GetFullUrl());
        }
    });
    // Taken out only after the slot accepts, so a refused request keeps its place and is offered
    // again.
    if (accepted) m_RequireDownLoader.pop_front();
    return accepted;
}

void ResourceManager::Update(float, float) {
    OfferFirstRequest(true);
    // An asynchronous manager's callbacks are left to the delivery pass that ResourceAsync runs.
    if (!m_bLoadAsync) DeliverFinishedCallBack();
    if (m_bCanUnload) {
        // Collected first and destroyed afterwards, because destroying removes entries from the
        // map being walked.
        tempResources.clear();
        if (AgesByList()) {
            // Counted down at the pass's start; what starts ageing from here
            // on waits for the next frame, as after the visit's own walk.
            m_nAgedPass = s_agePass;
            // The flag only says that some clock ran out. Each clock is checked again, since a
            // request may have taken its resource back in the meantime.
            if (m_bAgeDue) {
                m_bAgeDue = false;
                for (const auto& entry : m_mapUnLoad) {
                    const Resource& res = *entry.second;
                    if (res.AgeClock() >= 0 && res.GetCacheTime() < 0.0f) tempResources.push_back(entry.second);
                }
            }
        } else {
            const float dt = stage::FrameClock::GetInstance().DeltaTime();
            for (const auto& entry : m_mapUnLoad) {
                if (entry.second->UpdatingCacheTime(dt)) tempResources.push_back(entry.second);
            }
        }
        for (const std::shared_ptr<Resource>& res : tempResources) {
            if (GlobleConfig::m_bLogResource) DebugCustom::LogError("do resource unload " + res->GetFullUrl());
            StopAgeing(*res);
            res->DestroyResource();
            m_mapUnLoad.Remove(res->GetResInfo()->nResID);
        }
        // Cleared again so that the list does not keep destroyed resources alive until the next
        // visit.
        tempResources.clear();
    }
    if (m_bFrameWork && !HasWorkLeft()) Rest();
}

// Blanks the callback but leaves the entry, so the queue keeps its order and the entry still
// informs the resources that depend on it. Callbacks waiting in a resource that is still loading
// are not touched.
void ResourceManager::ForgetFinishedCallBack(const ResourceLoadedCallBack& callback) {
    if (!callback) return;
    for (DelegateResPair& entry : m_resDownLoadFinished) {
        if (entry.m_callBackFun == callback) entry.m_callBackFun = {};
    }
}

// Delivers one entry per call and says whether it did. An entry held back by its dependences is
// passed over, not waited for: with A waiting and B ready, B is delivered and A stays in front for
// the next call. A blanked entry uses up a call as well.
bool ResourceManager::DeliverFinishedCallBack() {
    for (std::size_t i = 0; i < m_resDownLoadFinished.size(); ++i) {
        // Refers into the queue, so it must not be used after the entry is moved out and erased
        // below.
        const std::shared_ptr<Resource>& res = m_resDownLoadFinished[i].m_resInfo;
        if (res && (res->m_bDownloadSucceed || res->IsFailed())) {
            // A failed dependence finishes too: its waiters go on without it.
            AssetDependenceResource::SetFlagWhenDependResourceLoaded(res);
            if (res->m_bDownloadSucceed && res->m_bWaitingDependResource) continue;
        }
        // Out of the queue before the call: the callback may add entries.
        DelegateResPair entry = std::move(m_resDownLoadFinished[i]);
        m_resDownLoadFinished.erase(m_resDownLoadFinished.begin() + static_cast<std::ptrdiff_t>(i));
        if (entry.m_callBackFun) {
            if (GlobleConfig::m_bLogResDepend && entry.m_resInfo) {
                DebugCustom::LogError("Res Loaded Callback " + entry.m_resInfo->GetFullUrl());
            }
            entry.m_callBackFun(entry.m_resInfo);
        }
        return true;
    }
    return false;
}

// Compares the resource itself, not just its number, since a newer resource may have taken the
// number of a destroyed one.
bool ResourceManager::Holds(const std::shared_ptr<Resource>& resource) const {
    if (!resource || !resource->GetResInfo()) return false;
    std::shared_ptr<Resource> held;
    const std::uint32_t id = resource->GetResInfo()->nResID;
    if (m_mapResource.TryGetValue(id, held) && held == resource) return true;
    return m_mapUnLoad.TryGetValue(id, held) && held == resource;
}

void ResourceManager::OnDownLoadFinished(const std::shared_ptr<Resource>& resource) {
    if (!resource) return;
    // Cleared before the check below, so that even a resource no longer held can be queued again.
    resource->m_bRequestPending = false;
    if (!Holds(resource)) {
        // Destroyed while its download ran: nothing waits for it any more.
        DebugCustom::LogWarning("download finished for a destroyed resource " + resource->GetFullUrl());
        return;
    }
    const bool bDecoded = resource->LoadResourceWhenDownloaded();
    const std::shared_ptr<ResInfo>& info = resource->GetResInfo();
    const bool bOnlyDownload = info && info->bOnlyDownload;
    const bool bHttpFailed = GlobleConfig::IsLoadResourceFromHttp() && !resource->m_bDownloadSucceed;
    if (!bDecoded && !bOnlyDownload && !bHttpFailed) {
        // Fetched, but nothing usable came of it: always worth a line, since
        // the resource ends failed for its callers.
        DebugCustom::LogError("OnDownLoadFinished failed load " + resource->GetFullUrl());
    }
    // Must come before StartAgeing, which ignores a resource whose state is not yet loaded.
    resource->OnDownLoadFinished(m_resDownLoadFinished, bDecoded);
    // Released while it loaded: it ages from now on.
    if (resource->GetResInfo() && m_mapUnLoad.ContainsKey(resource->GetResInfo()->nResID)) StartAgeing(*resource);
    Wake();
}

// Destroys without waiting for the cache time. Entries that are loading or failed stay and are
// logged with their state, so true means that the map had entries, not that one was destroyed.
bool ResourceManager::DestroyAllUnloadedResource() {
    if (m_mapUnLoad.Count() == 0) return false;
    std::vector<std::shared_ptr<Resource>> all;
    all.reserve(static_cast<std::size_t>(m_mapUnLoad.Count()));
    for (const auto& entry : m_mapUnLoad) {
        if (GlobleConfig::m_bLogResource) DebugCustom::LogError("do resource unload " + entry.second->GetFullUrl());
        all.push_back(entry.second);
    }
    for (const std::shared_ptr<Resource>& res : all) {
        if (res->IsLoaded()) {
            StopAgeing(*res);
            res->DestroyResource();
            m_mapUnLoad.Remove(res->GetResInfo()->nResID);
        } else {
            DebugCustom::Log(res->GetFullUrl() + " " + ResourceStateName(res->GetResState()));
        }
    }
    return true;
}

// With true, everything goes at once, whatever its reference count and m_bCanUnload say. With
// false, only unreferenced resources left in the live map move to the unload map.
void ResourceManager::UnLoadAll(bool bTrueUnLoad) {
    if (bTrueUnLoad) {
        std::vector<std::shared_ptr<Resource>> all;
        for (const auto& entry : m_mapResource) all.push_back(entry.second);
        for (const auto& entry : m_mapUnLoad) {
            StopAgeing(*entry.second);
            all.push_back(entry.second);
        }
        // Emptied before anything is destroyed, so a download that ends later fails the Holds
        // check.
        m_mapResource.Clear();
        m_mapUnLoad.Clear();
        // Nothing is left to fetch for: a queued resource is destroyed too.
        for (const std::shared_ptr<Resource>& res : m_RequireDownLoader) res->m_bRequestPending = false;
        m_RequireDownLoader.clear();
        for (const std::shared_ptr<Resource>& res : all) res->DestroyResource();
    } else if (m_bCanUnload) {
        std::vector<std::shared_ptr<Resource>> idle;
        for (const auto& entry : m_mapResource) {
            if (entry.second->GetRef() == 0) idle.push_back(entry.second);
        }
        for (const std::shared_ptr<Resource>& res : idle) {
            // Destroyed by the next countdown, not here: 0 is not below 0, but after a frame of
            // 0.02 the time is -0.02.
            res->SetCacheTime(0.0f);
            const std::uint32_t id = res->GetResInfo()->nResID;
            m_mapResource.Remove(id);
            m_mapUnLoad.Set(id, res);
            if (AgesByList()) {
                StartAgeing(*res);
            } else {
                Wake();
            }
        }
    }
    DebugCustom::Log(m_strName + "---剩余资源数量---:" + std::to_string(m_mapResource.Count()));
}

// In raw-file mode, pushes one request through the slot and runs one callback within the call.
// Neither step checks for dependences, and the callback is that of the oldest finished entry,
// which need not belong to the request just offered.
void ResourceManager::LoadResourceImmediate() {
    if (!Resource::IsLoadLocalRes()) return;
    OfferFirstRequest(false);
    if (IDownloadSlot* slot = GetDownloadSlot()) {
        const stage::FrameClock& clock = stage::FrameClock::GetInstance();
        slot->RunPassNow(clock.UnscaledTime(), clock.UnscaledDeltaTime());
    }
    if (m_resDownLoadFinished.empty()) return;
    // Moved out and removed before the call, because the callback may add entries to the queue.
    DelegateResPair entry = std::move(m_resDownLoadFinished.front());
    m_resDownLoadFinished.pop_front();
    if (entry.m_callBackFun) entry.m_callBackFun(entry.m_resInfo);
}

// Counts resources per name, in the order the names first turn up, and skips those without one:
// two named a and one named b give "a:2,b:1".
std::string ResourceManager::PrintMap(const ResourceMap& map) {
    std::vector<std::pair<std::string, int>> counts;
    for (const auto& entry : map) {
        const std::shared_ptr<ResInfo>& info = entry.second->GetResInfo();
        if (!info || info->strName.empty()) continue;
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == info->strName; });
        if (it == counts.end()) {
            counts.emplace_back(info->strName, 1);
        } else {
            ++it->second;
        }
    }
    std::string out;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) out.push_back(',');
        out += counts[i].first;
        out.push_back(':');
        out += std::to_string(counts[i].second);
    }
    return out;
}

std::string ResourceManager::PrintResources() const { return PrintMap(m_mapResource); }

std::string ResourceManager::PrintUnloadResources() const { return PrintMap(m_mapUnLoad); }
