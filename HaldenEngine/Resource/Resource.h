#pragma once
// The base of every loaded file. It holds the file's descriptor and full
// address, the loading state, what the download produced (a bundle, the asset
// taken from it, the object read raw from the project's files in raw-file
// mode, or raw bytes), a reference count, the time it may linger after its
// last release, the download progress and the callbacks that wait for it.
//
// The download slot fills a resource through the read operations; its manager
// owns it (std::shared_ptr), counts its references, finishes it, ages it and
// destroys it. Subclasses per resource type override the read, finish and
// destroy operations; a type that overrides nothing loads one asset, named
// by its descriptor, from its bundle.
//
// Finishing always settles the resource: a resource whose content could not
// be used ends failed, and its waiting callbacks are queued so that they see
// the failure (a request of a failed resource queues it again).

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Stage/core/FrameClocks.h"
#include "HaldenEngine/Resource/DelegateResPair.h"
#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Resource/ResLoadPriority.h"
#include "HaldenEngine/Resource/ResourceLoadedCallBack.h"
#include "HaldenEngine/Resource/eResourceState.h"

namespace stage {
class Asset;
class AssetFolder;
class BundleFile;
class SceneNode;
}  // namespace stage

class Resource : public std::enable_shared_from_this<Resource> {
public:
    // The kind of object the raw-asset reader is asked for.
    enum class AssetType { ObjectTemplate, TextAsset, Texture };

    // Raw-asset reader of raw-file mode: (project path, asset type) → the
    // object read, or null. The host installs it where project files can be
    // read; the path it gets has passed the path gate (relative, no "..").
    using ReadSetLocalResource = std::function<std::shared_ptr<stage::Asset>(const std::string& path, AssetType type)>;

    using FinishedQueue = std::deque<DelegateResPair>;

    // Counted in ms_uTotalNums; the descriptor is normalised and the full
    // address computed.
    explicit Resource(std::shared_ptr<ResInfo> descriptor);
    // Initial values only: no descriptor, not counted.
    Resource();
    virtual ~Resource();

    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    // ---- statics ----
    // Raw-file mode (GlobleConfig::IsLoadRawResource).
    static bool IsLoadLocalRes();
    static bool IsLocalLoadResType() { return true; }
    static void SetReadSetLocalResourceCallBack(ReadSetLocalResource reader);
    // Installs the reader over a project folder (the folder that holds
    // "Assets/"): object templates and text assets as the folder makes them.
    static void SetReadSetLocalResourceFolder(std::shared_ptr<const stage::AssetFolder> folder);
    // The reader's result; null without a reader or for a path that the
    // path gate refuses (logged).
    static std::shared_ptr<stage::Asset> LoadAssetAtPath(const std::string& path, AssetType type);

    // The extension that raw-file mode puts in place of the bundle extension
    // (the object-template documents of the project's folders).
    static inline std::string ms_strTemplateExtension = ".json";

    // Resources constructed with a descriptor minus resources destroyed.
    static inline std::uint32_t ms_uTotalNums = 0;
    // iSize of the resources read minus those destroyed.
    static inline std::uint32_t ms_uTotalSize = 0;

    // Tests only: counters and reader back to their start.
    static void ResetStatics();

    // ---- reading, by the download slot ----
    virtual void ReadSetResourceLocalRaw();
    // Takes the bundle and the named asset from it.
    virtual void ReadSetResource(std::shared_ptr<stage::BundleFile> bundle);
    // The bundle and the asset of a finished asynchronous asset load.
    virtual void ReadSetAsyncResource(std::shared_ptr<stage::BundleFile> bundle,
                                      std::shared_ptr<stage::Asset> requested);
    // The bundle of a finished web request.
    virtual void ReadSetResource_NoRead(std::shared_ptr<stage::BundleFile> bundle);
    void LoadAsset();
    void SetAsset(std::shared_ptr<stage::BundleFile> bundle);
    void SetAsset_LocalRaw(std::shared_ptr<stage::Asset> object);
    void SetByte(std::vector<std::uint8_t> bytes);

    // ---- finishing, by the manager ----
    virtual bool LoadResourceWhenDownloaded();
    // Settles the state and appends one entry per waiting callback, in the
    // order added, to the manager's finished queue. bDecoded is the answer of
    // LoadResourceWhenDownloaded: a resource that could not be decoded ends
    // failed even when it holds something.
    virtual void OnDownLoadFinished(FinishedQueue& finished, bool bDecoded);
    virtual bool IsValildResource();
    void UnloadParesedResource();
    void UnloadAssetBundle();
    // For the only holder, once it made the one copy it needs of the loaded
    // object: the object is dropped (the resource stays loaded and counted,
    // with its dependences), and a later request fetches it again. False,
    // and nothing dropped, for a dependence bundle, a resource not loaded or
    // one that another holder also asked for.
    bool GiveBackAsset();
    bool AssetGivenBack() const { return m_bAssetGivenBack; }
    // The manager's step for a request after GiveBackAsset: loading again.
    void LoadAgainAfterGiveBack();

    // ---- callbacks ----
    // A none callback is ignored; adding one twice makes it run twice.
    void AddCallBackEvent(const ResourceLoadedCallBack& callback);
    // Removes the last occurrence of that callback; none removes them all.
    void RemoveCallBackEvent(const ResourceLoadedCallBack& callback);
    std::size_t WaitingCallBackCount() const { return m_callBacks.size(); }

    // ---- references, time and state ----
    std::int32_t AddRef() { return ++m_iRef; }
    std::int32_t SubRef() { return --m_iRef; }
    std::int32_t GetRef() const { return m_iRef; }
    // While it ages (loaded and released) the let-go time lives in its
    // manager's clock (AgeClocks), which the frame counts down in one walk.
    float GetCacheTime() const { return m_nAgeClock >= 0 ? AgeClocks().Value(m_nAgeClock) : m_fCache; }
    void SetCacheTime(float seconds) {
        m_fCache = seconds;
        if (m_nAgeClock >= 0) AgeClocks().Set(m_nAgeClock, seconds);
    }
    // Only for a loaded resource: takes the time off and says whether the
    // cache time fell below 0.
    bool UpdatingCacheTime(float deltaTime);
    // The let-go clocks of every manager's released resources; never
    // destroyed, as managers held by statics leave it at the process's end.
    static stage::FrameClocks& AgeClocks() {
        static stage::FrameClocks& clocks = *new stage::FrameClocks;
        return clocks;
    }
    stage::FrameClocks::Id AgeClock() const { return m_nAgeClock; }
    // Set by the manager only, as the resource starts and stops ageing.
    void SetAgeClock(stage::FrameClocks::Id id) { m_nAgeClock = id; }

    eResourceState GetResState() const { return m_eCurState; }
    bool IsLoaded() const { return m_eCurState == eRS_Loaded; }
    bool IsLoading() const { return m_eCurState == eRS_Loading; }
    bool IsFailed() const { return m_eCurState == eRS_Failed; }

    const std::shared_ptr<ResInfo>& GetResInfo() const { return m_resInfo; }
    void SetResInfo(std::shared_ptr<ResInfo> descriptor) { m_resInfo = std::move(descriptor); }
    const std::string& GetFullUrl() const { return m_strFullUrl; }
    ResLoadPriority GetResLoadPriority() const { return m_ResLoadPriority; }
    float GetDownLoadProcess() const { return m_fDownLoadProcess; }
    void SetDownLoadProcess(float value) { m_fDownLoadProcess = value; }
    virtual std::shared_ptr<stage::Asset> GetAsset_NoPack() { return m_ObjectNoPack; }
    bool IsChangeBaseServer() const { return bChangedServerBase; }
    // Switches the full address from the file-server host to its numeric
    // address.
    void ChangeServerBase();
    // Whether the downloaded byte count matches the descriptor's size; a
    // mismatch is logged and drops the bytes and the bundle.
    virtual bool CheckSize(std::int64_t downloadedBytes);

    // ---- use ----
    // A new instance of the loaded object template in the world; null when
    // there is none.
    stage::SceneNode* Instantiate();
    // Frees everything the resource holds; the state is left as it was.
    virtual void DestroyResource();

    // What the download produced; for subclasses, the slot and tests.
    const std::shared_ptr<stage::BundleFile>& GetBundle() const { return m_AssertBundle; }
    const std::shared_ptr<stage::Asset>& GetLoadedAsset() const { return m_LoadedAsset; }
    const std::optional<std::vector<std::uint8_t>>& GetBytes() const { return m_byte; }
    bool IsParsed() const { return m_bParesedResource; }

    // Set by the download slot: it obtained a bundle (or the raw read found
    // its file).
    bool m_bDownloadSucceed = false;
    ResLoadPriority m_ResLoadPriority = eRLP_Normal;
    // The resource waits for its dependence bundles.
    bool m_bWaitingDependResource = false;
    // Its manager's bookkeeping: queued for the slot or being fetched, so a
    // resource is never fetched twice at the same time.
    bool m_bRequestPending = false;

protected:
    // The descriptor, or an all-defaults one for a resource made without.
    const ResInfo& Info() const;
    // The bundle entry that holds the resource's asset: the descriptor's name.
    virtual std::string AssetEntryName(const stage::BundleFile& bundle) const;
    // Destroys the descriptor's instance pool and drops it, unless the pool
    // is persistent.
    void DestroyPoolIfNotPersistent();
    // The address placed on a base path: the replacement address while
    // replacement paths are on and it is set, else strUrl.
    std::string AddressForBase() const;
    void ComputeFullUrl();
    void AddSize();
    // Raw-file mode: the project's object at "Assets/" + the full URL; null,
    // with "failed to load " + the path logged, when there is none.
    std::shared_ptr<stage::Asset> LoadRawObject();
    // True when a loaded asset, a bundle, an unpacked object or the kind's
    // own content is held; otherwise "failed to load " + the URL is logged.
    bool HasContentOrLog(bool ownContent);

    static inline ReadSetLocalResource m_ReadSetLocalResource;
    // The folder of SetReadSetLocalResourceFolder; null with another reader.
    static inline std::shared_ptr<const stage::AssetFolder> m_LocalFolder;

    bool bChangedServerBase = false;
    std::string m_strFullUrl;
    std::shared_ptr<ResInfo> m_resInfo;
    eResourceState m_eCurState = eRS_Loading;
    std::shared_ptr<stage::BundleFile> m_AssertBundle;
    bool m_bUnloadABAfterLoaded = true;
    bool m_bParesedResource = false;
    bool m_bAssetGivenBack = false;
    std::shared_ptr<stage::Asset> m_LoadedAsset;
    std::shared_ptr<stage::Asset> m_ObjectNoPack;
    std::optional<std::vector<std::uint8_t>> m_byte;
    std::int32_t m_iRef = 0;
    float m_fCache = 30.0f;
    stage::FrameClocks::Id m_nAgeClock = stage::FrameClocks::kNone;
    float m_fDownLoadProcess = 0.0f;
    std::vector<ResourceLoadedCallBack> m_callBacks;
};
