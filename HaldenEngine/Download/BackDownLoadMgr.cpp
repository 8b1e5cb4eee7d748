#include "HaldenEngine/Download/BackDownLoadMgr.h"

#include <utility>

#include "HaldenEngine/Config/GameXMLMgr.h"
#include "HaldenEngine/Download/BackDownLoadHost.h"
#include "HaldenEngine/Launcher/DownLoadFileList.h"
#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/ResPathName.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/ResourceManager.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/runtime/Utf8.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Text/StringHelper.h"
#include "Utilites/Text/XML.h"
#include "Utilites/Core/KeptInstance.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::string LowerName(std::string_view path) {
    return StringHelper::ToLowerInvariant(ResPathName::FileNameWithoutExtension(path));
}

}  // namespace

BackDownLoadMgr& BackDownLoadMgr::Instance() {
    return KeptInstance<BackDownLoadMgr>::Get([](std::unique_ptr<BackDownLoadMgr>& made) {
        made = std::make_unique<BackDownLoadMgr>();
        ResetRegistry::Register(&BackDownLoadMgr::ResetInstance);
    });
}

void BackDownLoadMgr::ResetInstance() {
    KeptInstance<BackDownLoadMgr>::Reset();
    m_fCheckBackDownLoadTime = 0.0f;
    HostSlot<BackDownLoadHost>::Set(nullptr);
}

void BackDownLoadMgr::SetHost(std::shared_ptr<BackDownLoadHost> host) { HostSlot<BackDownLoadHost>::Set(std::move(host)); }

BackDownLoadHost& BackDownLoadMgr::Host() { return HostSlot<BackDownLoadHost>::Get(); }

void BackDownLoadMgr::InstallXmlReader() {
    GameXMLMgr::Instance().SetStartupReader("BackDownLoadMgr",
                                            [](const stage::NullableString& text) { Instance().LoadXML(text); });
}

bool BackDownLoadMgr::IsActive() {
    return GlobleConfig::IsLoadResourceFromHttp() && GlobleConfig_IP::m_bUseDownloadScene;
}

void BackDownLoadMgr::LoadXML(const stage::NullableString& text) {
    if (!IsActive()) return;
    ReadXML(text);
    InitCheck();
}

// The queue is the root's children (whatever the root's tag) that are
// `scene` elements with a `name`, and their `file` children with a `path` (a
// resource file path whose file name without extension is the catalogue
// name). Tags are compared exactly and other elements are ignored. A scene's
// list is made at its first appearance, with or without files (InitCheck
// prunes the empty ones), and a scene named twice continues that list.
void BackDownLoadMgr::ReadXML(const stage::NullableString& text) {
    m_dicBackDownLoadFile.Clear();
    if (text.IsNull()) {
        DebugCustom::LogError("BackDownLoadMgr.ReadXML: no text for backdownloadfile.xml");
        return;
    }
    const XML::Result doc = XML::Read(text.Value());
    if (!doc) {
        DebugCustom::LogError("BackDownLoadMgr.ReadXML: " + doc.error);
        return;
    }
    for (const XML::Element& scene : doc.root->children) {
        if (scene.tag != "scene") continue;
        const stage::NullableString name = scene.Attribute("name");
        if (name.IsNull()) {
            // A scene has no key without its name; the list ends here, as far
            // as it was read.
            DebugCustom::LogError("BackDownLoadMgr.ReadXML: a scene without a name ends the list");
            return;
        }
        if (!m_dicBackDownLoadFile.ContainsKey(name.Value())) {
            m_dicBackDownLoadFile.Set(name.Value(), std::make_shared<FileList>());
        }
        for (const XML::Element& file : scene.children) {
            if (file.tag != "file") continue;
            const stage::NullableString path = file.Attribute("path");
            if (path.IsNullOrEmpty()) {
                DebugCustom::LogError("BackDownLoadMgr.ReadXML: skipped a file without a path in scene " +
                                      stage::ToValidUtf8(name.Value()));
                continue;
            }
            InsertFile(name.Value(), path.Value());
        }
    }
}

void BackDownLoadMgr::InsertFile(const std::string& scene, const std::string& path) {
    if (const std::shared_ptr<FileList>* list = m_dicBackDownLoadFile.Find(scene); list && *list) {
        (*list)->push_back(path);
        return;
    }
    auto list = std::make_shared<FileList>();
    list->push_back(path);
    m_dicBackDownLoadFile.Set(scene, std::move(list));
}

void BackDownLoadMgr::InitCheck() {
    if (!IsActive()) return;
    const DownLoadFileList& downloaded = DownLoadFileList::Instance();
    std::vector<std::string> emptied;
    for (const auto& [scene, list] : m_dicBackDownLoadFile) {
        if (list) {
            std::erase_if(*list, [&](const std::string& path) {
                return downloaded.HasFile(ResPathName::FileNameWithoutExtension(path));
            });
        }
        if (!list || list->empty()) emptied.push_back(scene);
    }
    for (const std::string& scene : emptied) m_dicBackDownLoadFile.Remove(scene);
}

void BackDownLoadMgr::CheckBackDownLoad(float deltaTime) {
    if (!IsActive()) return;
    BackDownLoadHost& host = Host();
    if (!host.IsGameLogicInited() || !host.HasMainRole() || !host.InWifi()) return;
    if (m_dicBackDownLoadFile.Count() == 0 || m_bDownloading) return;

    m_fCheckBackDownLoadTime += deltaTime;
    if (m_fCheckBackDownLoadTime < kCheckInterval) return;
    m_fCheckBackDownLoadTime = 0.0f;

    const std::string path = GetNextFile();
    if (path.empty()) return;
    const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(LowerName(path), false);
    if (!info) return;

    // A resource its manager already holds is in use by the game: marking the
    // shared descriptor fetch-only would make that load end failed, so it is
    // fetched as an ordinary load instead.
    const ResourceManager* manager = ResourceManagerFactory::GetManager(info->iType);
    const bool held = manager && manager->GetResourceRef(info);
    m_bMarkedOnlyDownload = !held && !info->bOnlyDownload;
    if (m_bMarkedOnlyDownload) info->bOnlyDownload = true;
    info->SetLoadFromLocal(false);
    info->nCacheflags = 2;
    m_fetchInfo = info;
    m_bDownloading = true;
    if (!ResourceManagerFactory::LoadResource(info, ResourceLoadedCallBack(&BackDownLoadMgr::OnFetched))) {
        // No manager takes the type, so no continuation will ever come: the
        // file is passed over instead of stopping background fetching.
        DebugCustom::LogError("backdownload: no resource manager takes " + info->strUrl);
        if (m_bMarkedOnlyDownload) info->bOnlyDownload = false;
        m_fetchInfo.reset();
        m_bMarkedOnlyDownload = false;
        m_bDownloading = false;
    }
}

// The first path of the first scene that still has one. Of the emptied
// scenes walked past, the last is dropped. A path recorded as downloaded
// meanwhile is used up and gives empty text.
std::string BackDownLoadMgr::GetNextFile() {
    std::string chosen;
    bool found = false;
    stage::NullableString lastEmpty;
    for (const auto& [scene, list] : m_dicBackDownLoadFile) {
        if (list && !list->empty()) {
            chosen = list->front();
            list->erase(list->begin());
            found = true;
            break;
        }
        lastEmpty = scene;
    }
    if (!lastEmpty.IsNull()) m_dicBackDownLoadFile.Remove(lastEmpty.Value());
    if (!found) return std::string();
    // Recorded meanwhile: the path is used up without a fetch.
    if (DownLoadFileList::Instance().HasFile(ResPathName::FileNameWithoutExtension(chosen))) return std::string();
    return chosen;
}

void BackDownLoadMgr::OnFetched(const std::shared_ptr<Resource>& res) { Instance().UpdateDownLoadSucceed(res); }

// A fetch that failed ends like any other: the download helper hands the
// failed resource back and the next file follows on the next interval, so one
// bad file never stops background fetching for the rest of the run. The
// fetch-only mark comes off the catalogue's descriptor, so that the scene
// load that later needs the resource loads it instead of ending failed. A
// recorded file sends every later load of that resource to the file
// server's copy.
void BackDownLoadMgr::UpdateDownLoadSucceed(const std::shared_ptr<Resource>& res) {
    m_bDownloading = false;
    if (m_fetchInfo && m_bMarkedOnlyDownload) m_fetchInfo->bOnlyDownload = false;
    m_fetchInfo.reset();
    m_bMarkedOnlyDownload = false;
    DebugCustom::Log("backdownload: Resource=" + (res ? res->GetFullUrl() : std::string()));
    if (!res) return;
    const std::shared_ptr<ResInfo>& info = res->GetResInfo();
    if (res->m_bDownloadSucceed && info && DownLoadFileList::Instance().AddFile(info->strName)) InitCheck();
    ResourceManagerFactory::UnLoadResource(res);
}

// Entering the world on a map: the scene load fetches the map scene's files,
// so they are recorded at once and the scene leaves the queue.
bool BackDownLoadMgr::CheckNeedDownLoad(std::int32_t mapId) {
    const stage::NullableString sceneName = Host().WorldMapSceneName(mapId);
    if (sceneName.IsNull()) return false;
    const std::string key = StringHelper::ToLowerInvariant(sceneName.Value());
    DownLoadFileList& downloaded = DownLoadFileList::Instance();
    if (const std::shared_ptr<FileList>* list = m_dicBackDownLoadFile.Find(key); list && *list) {
        for (const std::string& path : **list) {
            const std::string name = LowerName(path);
            if (!downloaded.HasFile(name)) downloaded.AddFile(name);
        }
    }
    m_dicBackDownLoadFile.Remove(key);
    return true;
}

void BackDownLoadMgr::ManualDownLoad(std::int32_t mapId) {
    const stage::NullableString sceneName = Host().WorldMapSceneName(mapId);
    if (sceneName.IsNull()) return;
    const std::string key = StringHelper::ToLowerInvariant(sceneName.Value());
    if (const std::shared_ptr<FileList>* list = m_dicBackDownLoadFile.Find(key); list && *list) {
        for (const std::string& path : **list) DownLoadFileList::Instance().AddFile(LowerName(path));
    }
    m_dicBackDownLoadFile.Remove(key);
}

bool BackDownLoadMgr::IsNeedDownLoad(std::int32_t mapId, std::int32_t& length) {
    length = 0;
    const stage::NullableString sceneName = Host().WorldMapSceneName(mapId);
    if (sceneName.IsNull()) return false;
    const std::string key = StringHelper::ToLowerInvariant(sceneName.Value());
    if (const std::shared_ptr<FileList>* list = m_dicBackDownLoadFile.Find(key); list && *list) {
        for (const std::string& path : **list) {
            if (const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(LowerName(path), true)) {
                length += info->iSize;
            }
        }
    }
    return length > 0;
}
