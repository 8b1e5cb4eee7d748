#include "HaldenEngine/Resource/Resource.h"

#include <algorithm>
#include <utility>

#include "HaldenEngine/Resource/AssetDependenceResource.h"
#include "HaldenEngine/Resource/LoadedBundleAsset.h"
#include "Stage/assets/AssetFolder.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/runtime/SafePath.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/World.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Text/StringHelper.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

const ResInfo& NoDescriptor() {
    static const ResInfo none;
    return none;
}

}  // namespace

Resource::Resource(std::shared_ptr<ResInfo> descriptor) : m_resInfo(std::move(descriptor)) {
    ++ms_uTotalNums;
    if (!m_resInfo) {
        DebugCustom::LogError("resource made without a descriptor");
        return;
    }
    m_resInfo->strUrl = StringHelper::ConvFileName(m_resInfo->strUrl);
    ComputeFullUrl();
}

Resource::Resource() = default;

Resource::~Resource() = default;

const ResInfo& Resource::Info() const { return m_resInfo ? *m_resInfo : NoDescriptor(); }

bool Resource::IsLoadLocalRes() { return GlobleConfig::IsLoadRawResource(); }

void Resource::SetReadSetLocalResourceCallBack(ReadSetLocalResource reader) {
    m_ReadSetLocalResource = std::move(reader);
    m_LocalFolder = nullptr;
}

void Resource::SetReadSetLocalResourceFolder(std::shared_ptr<const stage::AssetFolder> folder) {
    if (!folder) {
        m_ReadSetLocalResource = nullptr;
        m_LocalFolder = nullptr;
        return;
    }
    m_ReadSetLocalResource = [folder](const std::string& path, AssetType) { return folder->LoadAsset(path); };
    m_LocalFolder = std::move(folder);
}

std::shared_ptr<stage::Asset> Resource::LoadAssetAtPath(const std::string& path, AssetType type) {
    if (!m_ReadSetLocalResource) return nullptr;
    const stage::SafePathResult checked = stage::SafePath::CheckRelative(path);
    if (!checked) {
        DebugCustom::LogError("refused raw asset path " + path + " (" + stage::PathRefusalName(checked.refusal) + ")");
        return nullptr;
    }
    return m_ReadSetLocalResource(checked.path, type);
}

void Resource::ResetStatics() {
    ms_uTotalNums = 0;
    ms_uTotalSize = 0;
    m_ReadSetLocalResource = nullptr;
    m_LocalFolder = nullptr;
    ms_strTemplateExtension = ".json";
}

std::string Resource::AddressForBase() const {
    const ResInfo& info = Info();
    if (GlobleConfig_IP::m_bUseFakeURL && !info.strFakeUrl.empty()) return info.strFakeUrl;
    return info.strUrl;
}

void Resource::ComputeFullUrl() {
    const ResInfo& info = Info();
    if (IsLoadLocalRes()) {
        m_strFullUrl = info.strUrl;
        ReplaceAll(m_strFullUrl, GlobleConfig_IP::s_strBundleExtension, ms_strTemplateExtension);
    } else if (info.m_bLoadFromLcoal && info.nCacheflags == 0) {
        m_strFullUrl = GlobleConfig::GetPlatformLoadPath() + AddressForBase();
    } else if (info.bNeedAppendURL) {
        m_strFullUrl = GlobleConfig_IP::s_FileServerBasePath + AddressForBase();
    } else {
        m_strFullUrl = info.strUrl;
    }
}

void Resource::AddSize() { ms_uTotalSize += static_cast<std::uint32_t>(Info().iSize); }

std::shared_ptr<stage::Asset> Resource::LoadRawObject() {
    const std::string path = "Assets/" + m_strFullUrl;
    std::shared_ptr<stage::Asset> obj = LoadAssetAtPath(path, AssetType::ObjectTemplate);
    if (!obj) DebugCustom::LogError("failed to load " + path);
    return obj;
}

bool Resource::HasContentOrLog(bool ownContent) {
    if (m_LoadedAsset || m_AssertBundle || ownContent || m_ObjectNoPack) return true;
    DebugCustom::LogError("failed to load " + Info().strUrl);
    return false;
}

void Resource::ReadSetResourceLocalRaw() {
    AddSize();
    std::shared_ptr<stage::Asset> obj = LoadAssetAtPath("Assets/" + m_strFullUrl, AssetType::ObjectTemplate);
    if (std::dynamic_pointer_cast<stage::NodeTemplate>(obj)) m_ObjectNoPack = std::move(obj);
}

void Resource::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    SetAsset(std::move(bundle));
    AddSize();
    LoadAsset();
}

void Resource::ReadSetAsyncResource(std::shared_ptr<stage::BundleFile> bundle,
                                    std::shared_ptr<stage::Asset> requested) {
    AddSize();
    if (Info().iType == eRT_Dependence) {
        // A dependence bundle stays open whichever way it was read.
        SetAsset(std::move(bundle));
        LoadAsset();
        return;
    }
    m_LoadedAsset = std::dynamic_pointer_cast<stage::NodeTemplate>(requested) ? std::move(requested) : nullptr;
    if (bundle) bundle->Unload(false);
}

void Resource::ReadSetResource_NoRead(std::shared_ptr<stage::BundleFile> bundle) {
    SetAsset(std::move(bundle));
    AddSize();
    LoadAsset();
}

void Resource::LoadAsset() {
    if (!m_AssertBundle) return;
    if (Info().iType == eRT_Dependence) {
        m_LoadedAsset = std::make_shared<LoadedBundleAsset>(m_AssertBundle);
    } else {
        m_LoadedAsset = m_AssertBundle->LoadAsset(AssetEntryName(*m_AssertBundle));
    }
}

std::string Resource::AssetEntryName(const stage::BundleFile&) const { return Info().strName; }

void Resource::SetAsset(std::shared_ptr<stage::BundleFile> bundle) { m_AssertBundle = std::move(bundle); }

void Resource::SetAsset_LocalRaw(std::shared_ptr<stage::Asset> object) { m_ObjectNoPack = std::move(object); }

void Resource::SetByte(std::vector<std::uint8_t> bytes) { m_byte = std::move(bytes); }

bool Resource::LoadResourceWhenDownloaded() {
    const bool held =
        IsLoadLocalRes() ? m_ObjectNoPack != nullptr : (m_AssertBundle != nullptr || m_LoadedAsset != nullptr);
    if (Info().iType != eRT_Dependence) UnloadAssetBundle();
    return held;
}

bool Resource::IsValildResource() {
    if (IsLoadLocalRes()) return m_ObjectNoPack != nullptr;
    return m_byte.has_value() || m_AssertBundle != nullptr || m_LoadedAsset != nullptr || m_bParesedResource;
}

void Resource::OnDownLoadFinished(FinishedQueue& finished, bool bDecoded) {
    const bool valid = bDecoded && IsValildResource();
    m_eCurState = valid ? eRS_Loaded : eRS_Failed;
    if (!valid) {
        DebugCustom::LogError(m_strFullUrl + " failed to load State:" + ResourceStateName(m_eCurState));
    } else if (m_callBacks.empty()) {
        // Whole, but its requester let it go while it loaded (a screen that
        // closed first): nothing failed, so it is no warning.
        DebugCustom::Log(m_strFullUrl + " loaded, State:" + ResourceStateName(m_eCurState) +
                         ": nothing waits for it any more");
    }
    if (Info().bOnlyDownload) m_eCurState = eRS_Failed;
    // Queued whatever the outcome, so that every caller learns it; the
    // manager delivers them later, so a callback sees the final state.
    std::vector<ResourceLoadedCallBack> waiting = std::move(m_callBacks);
    m_callBacks.clear();
    const std::shared_ptr<Resource> self = weak_from_this().lock();
    for (ResourceLoadedCallBack& cb : waiting) finished.push_back(DelegateResPair{std::move(cb), self});
}

void Resource::UnloadParesedResource() {
    if (!m_bUnloadABAfterLoaded) return;
    if (m_AssertBundle) {
        m_AssertBundle->Unload(false);
        m_AssertBundle.reset();
    }
    m_LoadedAsset.reset();
    m_byte.reset();
    m_bParesedResource = true;
}

void Resource::UnloadAssetBundle() {
    if (!m_AssertBundle) return;
    m_AssertBundle->Unload(false);
    m_AssertBundle.reset();
}

bool Resource::GiveBackAsset() {
    if (!IsLoaded() || GetRef() > 1 || Info().iType == eRT_Dependence) return false;
    UnloadAssetBundle();
    m_LoadedAsset.reset();
    m_ObjectNoPack.reset();
    m_bAssetGivenBack = true;
    return true;
}

void Resource::LoadAgainAfterGiveBack() {
    m_bAssetGivenBack = false;
    m_bDownloadSucceed = false;
    m_eCurState = eRS_Loading;
}

void Resource::AddCallBackEvent(const ResourceLoadedCallBack& callback) {
    if (callback) m_callBacks.push_back(callback);
}

void Resource::RemoveCallBackEvent(const ResourceLoadedCallBack& callback) {
    if (!callback) {
        m_callBacks.clear();
        return;
    }
    for (auto it = m_callBacks.rbegin(); it != m_callBacks.rend(); ++it) {
        if (*it == callback) {
            m_callBacks.erase(std::next(it).base());
            return;
        }
    }
}

bool Resource::UpdatingCacheTime(float deltaTime) {
    if (!IsLoaded()) return false;
    const float left = GetCacheTime() - deltaTime;
    SetCacheTime(left);
    return left < 0.0f;
}

void Resource::ChangeServerBase() {
    bChangedServerBase = true;
    ReplaceAll(m_strFullUrl, GlobleConfig_IP::s_FileServer, GlobleConfig_IP::s_FileServerIP);
}

bool Resource::CheckSize(std::int64_t downloadedBytes) {
    if (downloadedBytes == Info().iSize) return true;
    DebugCustom::LogError("下载的资源--" + m_strFullUrl + "---大小和服务器不一致");
    m_byte.reset();
    m_AssertBundle.reset();
    return false;
}

stage::SceneNode* Resource::Instantiate() {
    const ResInfo& info = Info();
    if (IsLoadLocalRes()) {
        const auto tmpl = std::dynamic_pointer_cast<stage::NodeTemplate>(m_ObjectNoPack);
        if (!tmpl) {
            DebugCustom::LogWarning("failed to  instantiate " + info.strUrl);
            return nullptr;
        }
        if (info.m_CacheInfo && GlobleConfig::m_bOptimzieLoad)
            return info.m_CacheInfo->Instantiate(*tmpl, false, 0, 0, 0);
        return stage::World::GetInstance().Instantiate(*tmpl);
    }
    std::shared_ptr<stage::NodeTemplate> tmpl;
    if (m_AssertBundle) tmpl = std::dynamic_pointer_cast<stage::NodeTemplate>(m_AssertBundle->MainAsset());
    if (!tmpl) tmpl = std::dynamic_pointer_cast<stage::NodeTemplate>(m_LoadedAsset);
    if (!tmpl) return nullptr;
    if (info.m_CacheInfo) return info.m_CacheInfo->Instantiate(*tmpl, false, 0, 0, 0);
    return stage::World::GetInstance().Instantiate(*tmpl);
}

void Resource::DestroyPoolIfNotPersistent() {
    if (m_resInfo && m_resInfo->m_CacheInfo && m_resInfo->m_CacheInfo->DestroyPool()) m_resInfo->m_CacheInfo.reset();
}

void Resource::DestroyResource() {
    const ResInfo& info = Info();
    if (GlobleConfig::m_bLogResource) DebugCustom::LogError("DestroyResource  " + info.strUrl);
    --ms_uTotalNums;
    ms_uTotalSize -= static_cast<std::uint32_t>(info.iSize);
    if (m_resInfo && m_resInfo->m_cookData) {
        m_resInfo->m_cookData->UnloadResource();
        m_resInfo->m_cookData.reset();
    }
    if (IsLoadLocalRes()) {
        if (m_resInfo && m_resInfo->m_CacheInfo) {
            m_resInfo->m_CacheInfo->DestroyPool();
            m_resInfo->m_CacheInfo.reset();
        } else {
            m_ObjectNoPack.reset();
        }
    } else {
        AssetDependenceResource::DestroyResource(*this);
        if (m_AssertBundle) {
            DestroyPoolIfNotPersistent();
            m_AssertBundle->Unload(true);
            m_AssertBundle.reset();
            m_LoadedAsset.reset();
        } else if (m_LoadedAsset) {
            DestroyPoolIfNotPersistent();
            m_LoadedAsset.reset();
        }
    }
    m_byte.reset();
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kResourceStandingReset = ResetRegistry::Standing(&Resource::ResetStatics);
