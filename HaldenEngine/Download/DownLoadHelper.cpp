/*
 * Fetches one resource's bytes, turns them into a bundle and hands that to the resource, with a
 * raw local read as the other route. InitNewDownLoad stores the resource and starts the DownLoad
 * routine, which ends an attempt by setting a flag on Parent. After a repeat flag the manager
 * calls RestartDownLoad, which runs the routine again for the stored resource. The two request
 * members and m_res together mean "busy", so they have to be cleared before a new start is
 * accepted. OnFrame only watches the running request and reports its progress.
 */
#include "HaldenEngine/Download/DownLoadHelper.h"

#include <filesystem>

#include "HaldenEngine/Download/DownLoadHelperManager.h"
#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Resource/Resource.h"
#include "Stage/assets/AssetLoader.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/net/DownloadCache.h"
#include "Stage/net/HttpClient.h"
#include "Stage/scene/World.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// A bundle made from fetched bytes, named like a bundle opened from its file.
std::shared_ptr<stage::BundleFile> MakeBundle(std::vector<std::uint8_t> bytes, const std::string& address) {
    // Null here makes DownLoad count the attempt as failed, even though the request itself
    // succeeded.
    if (bytes.empty()) return nullptr;
    const std::string name = std::filesystem::path(stage::DownloadCache::NameFromUrl(address)).stem().string();
    return stage::BundleFile::FromBytes(std::move(bytes), name);
}

}  // namespace

// These values repeat the initialisers in the class, so a change to one needs the same change to
// the other.
void DownLoadHelper::ResetToDefaults() {
    nMaxTry = 3;
    m_bTryServerIP = true;
}

void DownLoadHelper::InitNewDownLoad(const std::shared_ptr<Resource>& res) {
    if (m_www || bundleLoadRequest || m_res || !res) return;
    m_res = res;
    if (Resource::IsLoadLocalRes()) {
        LoadReourceNotBundle();
        return;
    }
    if (GlobleConfig::m_bLogResource) DebugCustom::Log("do real Res Load  " + res->GetFullUrl());
    StartRoutine(DownLoad());
}

void DownLoadHelper::RestartDownLoad() {
    // Needs the requests already released: a leftover one would make this return without starting,
    // and the repeat would be lost.
    if (m_www || bundleLoadRequest || !m_res) return;
    StartRoutine(DownLoad());
}

void DownLoadHelper::LoadReourceNotBundle() {
    if (!m_res) return;
    // The local pointer keeps the resource alive through the read, while the helper already counts
    // as free.
    const std::shared_ptr<Resource> res = std::move(m_res);
    m_res.reset();
    res->ReadSetResourceLocalRaw();
    res->m_bDownloadSucceed = res->IsValildResource();
    if (Parent) Parent->ThankYou();
}

stage::Routine DownLoadHelper::DownLoadLocalRes() {
    co_await stage::WaitSeconds{0.1f};
    LoadReourceNotBundle();
}

bool DownLoadHelper::CanTryServerIP(const Resource& res) {
    const std::string& host = GlobleConfig_IP::s_FileServer;
    // An equal host and address would only repeat the same attempts, and an address without the
    // host name has nothing to switch.
    const std::string& ip = GlobleConfig_IP::s_FileServerIP;
    return !res.IsChangeBaseServer() && !host.empty() && !ip.empty() && host != ip &&
           res.GetFullUrl().find(host) != std::string::npos;
}

stage::Routine DownLoadHelper::DownLoad() {
    // Held locally because the manager's Destroy may clear m_res while the routine is suspended.
    const std::shared_ptr<Resource> res = m_res;
    const std::shared_ptr<ResInfo> info = res ? res->GetResInfo() : nullptr;
    if (!info) co_return;
    const std::string url = res->GetFullUrl();
    stage::HttpClient& client = stage::HttpClient::GetInstance();

    m_fCountTime = 0.0f;
    std::shared_ptr<stage::BundleFile> bundle;
    if (url.find("file://") != std::string::npos) {
        // A bundle inside the app package: read from the package folder,
        // under its own relative address.
        const std::string& path =
            GlobleConfig_IP::m_bUseFakeURL && !info->strFakeUrl.empty() ? info->strFakeUrl : info->strUrl;
        const std::shared_ptr<stage::HttpRequest> request = client.Get("file://" + path);
        bundleLoadRequest = request;
        co_await request;
        if (!request->Error().empty()) DebugCustom::LogError(request->Error() + " " + url);
        if (request->Succeeded()) bundle = MakeBundle(request->TakeBytes(), path);
    } else {
        stage::HttpGetOptions get;
        get.useCache = info->nCacheflags != 0 || info->iType == eRT_Dependence;
        get.version = info->iVersion;
        const std::shared_ptr<stage::HttpRequest> request = client.Get(url, get);
        m_www = request;
        // Without a request the bundle stays null, so this goes through the same repeat and
        // failure steps below as a failed transfer.
        if (!request) {
            DebugCustom::LogWarning("www is null");
        } else {
            co_await request;
            if (!request->Error().empty()) DebugCustom::LogError(request->Error() + " " + url);
            if (request->Succeeded()) {
                bundle = MakeBundle(request->TakeBytes(), url);
                // A copy that is no bundle must not answer the next attempt
                // again: the repeat fetches it anew.
                if (!bundle && get.useCache) {
                    client.RemoveCached(stage::DownloadCache::NameFromUrl(url), get.version);
                }
            }
        }
    }

    m_fCountTime = 0.0f;
    if (bundle) {
        res->m_bDownloadSucceed = true;
        if (info->m_bAsyncLoadAsset) {
            const std::shared_ptr<stage::AssetRequest> asset =
                stage::AssetLoader::GetInstance().LoadAssetAsync(bundle, info->strName);
            co_await asset;
            res->ReadSetAsyncResource(bundle, asset->GetAsset());
        } else {
            res->ReadSetResource(bundle);
        }
        if (Parent) Parent->ThankYou();
        // Parent has only set a flag so far; m_res must be empty before the manager offers the
        // next resource, or InitNewDownLoad would ignore it.
        m_res.reset();
        failedCount = 0;
    } else if (failedCount < nMaxTry) {
        if (Parent) Parent->PleaseYou();
        DebugCustom::LogWarning("please try " + std::to_string(failedCount) + "times, www is down loss data " + url);
        ++failedCount;
    } else if (m_bTryServerIP && CanTryServerIP(*res)) {
        res->ChangeServerBase();
        DebugCustom::LogWarning("down fail : " + url + ", trying the file server's numeric address " +
                                res->GetFullUrl());
        // The numeric address starts with a full count: with nMaxTry 3 that is up to four attempts
        // there after four on the host name.
        failedCount = 0;
        if (Parent) Parent->PleaseYou();
    } else {
        DebugCustom::LogError("down fail : " + url);
        res->m_bDownloadSucceed = false;
        if (Parent) Parent->DownFailed();
        m_res.reset();
        failedCount = 0;
    }
    // The bytes went to the resource; nothing of the transfer is kept.
    DisposeRequests();
}

void DownLoadHelper::DisposeRequests() {
    if (m_www) m_www->Dispose();
    if (bundleLoadRequest) bundleLoadRequest->Dispose();
    m_www.reset();
    bundleLoadRequest.reset();
}

// Leaves m_res alone; the manager clears it separately when it shuts down.
void DownLoadHelper::Destroy() { DisposeRequests(); }

void DownLoadHelper::OnFrame() {
    const bool www = m_www && !m_www->IsDone();
    // An unfinished HTTP request takes precedence; otherwise the package read is looked at, which
    // may be null.
    const std::shared_ptr<stage::HttpRequest>& running = www ? m_www : bundleLoadRequest;
    if (!running || running->IsDone()) return;
    const float progress = running->Progress();
    if (m_res) m_res->SetDownLoadProcess(progress);
    stage::World* world = GetWorld();
    m_fCountTime += world ? world->Clock().DeltaTime() : 0.0f;
    // Only logs and starts counting again; the request goes on. With a limit of 3 and frames of
    // 0.5 s, the sixth frame reaches exactly 3.0 and stays silent, and the seventh logs.
    if (m_fCountTime > m_fCmpTime && progress <= 0.0f) {
        const std::string url = m_res ? m_res->GetFullUrl() : running->Url();
        DebugCustom::LogWarning((www ? "www Download Timeout " : " bundleLoadRequest Download Timeout ") + url);
        m_fCountTime = 0.0f;
    }
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kDownLoadHelperStandingReset = ResetRegistry::Standing(&DownLoadHelper::ResetToDefaults);
