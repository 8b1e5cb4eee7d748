#pragma once
// One manager per resource type. It owns the resources of its type by
// resource number, counts their references, queues their downloads, delivers
// their load callbacks one per frame, keeps released resources alive for a
// cache time so that a quick re-request finds them loaded, and destroys them
// when that time has passed.
//
// A resource number is in at most one of the two maps: the live map
// (referenced, loading, or unreferenced in a manager that cannot unload) and
// the unload map (released, waiting to be destroyed). Cache time is counted
// in scaled frame time (stage::FrameClock), so nothing ages while the game's
// time scale is 0, and only loaded resources age.
//
// Callbacks never run inside LoadResource: they run in Update (or the
// factory's asynchronous delivery pass), at most one per manager per call,
// so a callback may request or release resources of any manager, its own
// included.
//
// Managers are owned through std::shared_ptr (the factory's registry); the
// download slot's continuation holds the manager weakly.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Resource/DelegateResPair.h"
#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Resource/ResType.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/ResourceLoadedCallBack.h"
#include "Utilites/Containers/DictionaryView.h"

class IDownloadSlot;

class ResourceManager : public std::enable_shared_from_this<ResourceManager> {
public:
    using ResourceMap = DictionaryView<std::uint32_t, std::shared_ptr<Resource>>;

    // strName names the manager in its log lines (its class name).
    explicit ResourceManager(ResType type, std::string strName = "ResourceManager");
    // Clears both maps without destroying the resources.
    virtual ~ResourceManager();

    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // ---- virtual operations ----
    // Sets the cache time given to resources on creation and revival.
    virtual void SetCacheTime(float seconds) { m_fCacheTime = seconds; }
    // The manager's resource class for the descriptor; none in the base.
    virtual std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor);

    // ---- the shared download slot ----
    static void SetDownloadSlot(std::shared_ptr<IDownloadSlot> slot);
    static IDownloadSlot* GetDownloadSlot();

    // ---- requests ----
    // Requests the resource (callback may be none) and returns it, or none
    // without a descriptor. Adds one reference.
    std::shared_ptr<Resource> LoadResource(const std::shared_ptr<ResInfo>& descriptor,
                                           const ResourceLoadedCallBack& callback = {});
    // Finds and references a resource, reviving a released one.
    std::shared_ptr<Resource> GetResource(const std::shared_ptr<ResInfo>& descriptor);
    // Finds a resource in either map without referencing it.
    std::shared_ptr<Resource> GetResourceRef(const std::shared_ptr<ResInfo>& descriptor) const;
    std::shared_ptr<Resource> GetResourceRef(std::uint32_t number) const;
    // Releases one reference. False for none, or for a number not live.
    bool UnLoadResource(const std::shared_ptr<Resource>& resource);
    bool UnLoadResource(std::uint32_t number);
    // Releases one reference and destroys at once when it was the last
    // (dependence bundles).
    void DestroyResource(const std::shared_ptr<ResInfo>& descriptor);

    // ---- queries over both maps ----
    std::int32_t GetRef(std::uint32_t number) const;
    float GetLoadingPercent(std::uint32_t number) const;
    bool IsLoaded(std::uint32_t number) const;

    // ---- per-frame work ----
    // Offers the first request to the download slot, delivers one finished
    // callback (unless m_bLoadAsync) and ages the released resources. The two
    // arguments are not used: ageing reads the scaled frame time.
    void Update(float fTime, float fDTime);
    // Delivers at most one finished callback; true when one was delivered.
    bool DeliverFinishedCallBack();
    // The manager has frame work: a request to offer, a finished callback to
    // deliver or a released resource ageing. It enters the frame with each
    // change that gives it work (Wake) and leaves at the end of an Update
    // that left it none; the factory's frame passes visit only managers with
    // work, and none at all while BusyCount() is 0.
    bool HasFrameWork() const { return m_bFrameWork; }
    static std::int32_t BusyCount() { return static_cast<std::int32_t>(s_busy.size()); }
    // The managers with frame work, in the order they gained it.
    static const std::vector<ResourceManager*>& Busy() { return s_busy; }
    // The manager's place in the factory's walk order, -1 while it is in
    // none (set by the factory only).
    std::int32_t WalkSlot() const { return m_nWalkSlot; }
    void SetWalkSlot(std::int32_t slot) { m_nWalkSlot = slot; }

    // ---- the let-go clocks ----
    // A released loaded resource of a manager in the walk order ages in
    // Resource::AgeClocks, which the factory's update pass counts down once
    // at its start (BeginAgeing) with the frame's scaled time, the value the
    // manager's own visit took off; the manager is woken only when one of
    // its clocks falls below 0, and destroys it in its own slot. A resource
    // that starts ageing inside that pass before its manager's slot has this
    // frame's time taken off at once, as the visit would still have done.
    // With the plain walk (a manager under two types, visited once a type)
    // or out of the walk order, a manager ages its resources in its own
    // visits, as each visit did.
    static void BeginAgeing(float dt);
    // The update walk reached the manager in this slot.
    static void NoteWalkAt(std::int32_t slot) { s_walkAt = slot; }
    static void EndAgeing() { s_ageingOpen = false; }
    static void SetListAgeing(bool byList) { s_listAgeing = byList; }
    // Moves the manager's ageing resources onto or off the clock list after
    // its slot or the walk changed.
    void SyncAgeing();
    std::int32_t AgeingCount() const { return m_nAgeing; }
    // The download slot's continuation.
    void OnDownLoadFinished(const std::shared_ptr<Resource>& resource);
    // Destroys every loaded resource of the unload map at once; false when
    // the unload map was empty.
    bool DestroyAllUnloadedResource();
    // true: destroys everything whatever its references. false: moves the
    // unreferenced live resources to the unload map with no cache time left.
    void UnLoadAll(bool bTrueUnLoad);
    // Raw-file mode only: offers the first request and runs the slot's pass
    // at once, then delivers the first finished callback.
    void LoadResourceImmediate();

    // "name:count" by descriptor name in first-seen order, joined by ",".
    std::string PrintResources() const;
    std::string PrintUnloadResources() const;

    ResType GetResType() const { return m_eType; }
    const std::string& GetName() const { return m_strName; }
    bool CanUnload() const { return m_bCanUnload; }
    float GetCacheTimeSetting() const { return m_fCacheTime; }
    bool IsLoadAsync() const { return m_bLoadAsync; }
    const ResourceMap& GetLiveMap() const { return m_mapResource; }
    const ResourceMap& GetUnloadMap() const { return m_mapUnLoad; }
    std::size_t RequestQueueCount() const { return m_RequireDownLoader.size(); }
    std::size_t FinishedQueueCount() const { return m_resDownLoadFinished.size(); }
    // Blanks the queued deliveries to this callback (their entries stay, so
    // the dependence flags still see them finish); for an owner going away.
    void ForgetFinishedCallBack(const ResourceLoadedCallBack& callback);

protected:
    std::vector<std::shared_ptr<Resource>> tempResources;
    std::deque<std::shared_ptr<Resource>> m_RequireDownLoader;
    ResType m_eType;
    bool m_bCanUnload = true;
    float m_fCacheTime = 30.0f;
    ResourceMap m_mapResource;
    ResourceMap m_mapUnLoad;
    // The entries m_mapUnLoad has room for (ReserveUnloadRoom).
    std::int32_t m_nUnloadRoom = 0;
    Resource::FinishedQueue m_resDownLoadFinished;
    // Callbacks go through the factory's asynchronous delivery pass.
    bool m_bLoadAsync = false;

private:
    bool HasWorkLeft() const;
    bool AgesByList() const { return s_listAgeing && m_nWalkSlot >= 0 && m_bCanUnload; }
    void StartAgeing(Resource& resource);
    void StopAgeing(Resource& resource);
    void DestroyDueResources();
    void AgeInVisit(float dt);
    std::int32_t m_nAgeing = 0;
    bool m_bAgeDue = false;
    std::int64_t m_nAgedPass = -1;
    static inline std::int64_t s_agePass = 0;
    static inline float s_ageDt = 0.0f;
    static inline bool s_ageingOpen = false;
    static inline bool s_listAgeing = true;
    static inline std::int32_t s_walkAt = -1;
    static inline std::size_t s_clockRoom = 0;
    void ReserveUnloadRoom();
    void Wake();
    void Rest();
    bool m_bFrameWork = false;
    std::int32_t m_nWalkSlot = -1;
    static inline std::vector<ResourceManager*> s_busy;

    // The resource is one this manager still holds (not destroyed or
    // replaced by a later resource of the same number).
    bool Holds(const std::shared_ptr<Resource>& resource) const;
    void Enqueue(const std::shared_ptr<Resource>& resource);
    bool OfferFirstRequest(bool bCheckWaiting);
    static std::string PrintMap(const ResourceMap& map);

    std::string m_strName;
};
