// The launcher's patch mode 1, the launcher-INI mode: the launcher INI names
// the server addresses; the server's copy of it and the server list are
// fetched and, unless m_bOnlyServerList, the client version is compared with
// the server's, every file the version log lists since the client version
// is downloaded and the new client version is recorded before the table
// pack loads. With m_bOnlyServerList (its value from construction) the
// start-up chain restarts in local-bundle mode after the server list. A
// failed launcher file starts the mode again, a failed download pass
// fetches the failed files again; the third failure of either shows the
// failure text.
//
// Steps, each a continuation of the request before it: the local INI and
// version text (or the packaged ones), the server's INI, the server version
// text and server list, the catalogue, the version check, the version log,
// then one download pass over the files it lists; the new client version is
// recorded and the launcher's shared end loads the table pack.

#include "HaldenEngine/Launcher/Launcher.h"

#include <algorithm>
#include <string>

#include "HaldenEngine/Launcher/LauncherCfg.h"
#include "HaldenEngine/Launcher/LauncherINI.h"
#include "HaldenEngine/Launcher/LauncherLocalVersion.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/ResPathName.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/runtime/TextOps.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Text/StringHelper.h"

namespace {

constexpr float kNoProgress = -0.1f;

bool Failed(const std::shared_ptr<Resource>& res) { return !res || !res->m_bDownloadSucceed; }

Launcher_Config& Ini() { return LauncherCfg::Instance().m_LauncherINI; }
Version_Config& Versions() { return LauncherCfg::Instance().m_VersionCfg; }


}  // namespace

void Launcher::InstallIniModeServices() {
    FileServices services;
    services.launcherResUrl = [] { return LauncherCfg::Instance().m_LauncherINI.strResURL; };
    SetFileServices(std::move(services));
}

std::shared_ptr<ResInfo> Launcher::IniModeFile(const std::string& name, std::int32_t type, bool bFromServer,
                                               const std::string& address) {
    auto info = std::make_shared<ResInfo>();
    info->nCacheflags = 0;
    info->iSize = 0;
    info->nResID = static_cast<std::uint32_t>(GetConfigResIDByType(type));
    info->iVersion = GlobleConfig_IP::s_iVersion;
    info->iType = static_cast<ResType>(type);
    info->strName = name;
    if (bFromServer) {
        info->SetLoadFromLocal(false);
        info->strUrl = address;
        info->bNeedAppendURL = false;
    } else {
        info->SetLoadFromLocal(true);
        info->strUrl = GlobleConfig_IP::s_strlauncherPath + name;
    }
    return info;
}

bool Launcher::CheckFailed(const std::shared_ptr<Resource>& res) {
    if (!Failed(res)) return false;
    // Released first, so the mode's next start asks for a new resource at
    // the address it then reads, not for this one again.
    CheckDestroyRes(res);
    OnLauncherCheckFailed();
    return true;
}

// 1
bool Launcher::LoadLocalCfg() {
    GameFlow().SetLauncherLoadInfo(eLLog_LocalCfg, kNoProgress);
    m_bInitLauncherINI = LauncherINI::ReadLauncherINI();
    m_bInitVersion = LauncherLocalVersion::ReadVersionFile();
    m_bFirstGame = !m_bInitLauncherINI && !m_bInitVersion;
    return true;
}

// 2
void Launcher::OnCall_LauncherINI_Init() {
    GameFlow().SetLauncherLoadInfo(eLLog_LocalCfg, kNoProgress);
    if (m_bInitLauncherINI) {
        OnCall_VersionINI_Init(nullptr);
        return;
    }
    Load(IniModeFile(GlobleConfig_IP::s_strLauncherFile, eRT_launch_ini, false, std::string()),
                &Launcher::OnCall_VersionINI_Init);
}

// 3
void Launcher::OnCall_VersionINI_Init(const std::shared_ptr<Resource>& res) {
    CheckDestroyRes(res);
    if (!m_bInitVersion) {
        Load(IniModeFile(GlobleConfig_IP::s_strLocVersionFile, eRT_launch_localversion, false, std::string()),
                    &Launcher::OnCall_Config_Loaded);
        return;
    }
    Launch_LauncherINI_Start();
}

void Launcher::OnCall_Config_Loaded(const std::shared_ptr<Resource>& res) {
    CheckDestroyRes(res);
    Launch_LauncherINI_Start();
}

// 4
void Launcher::Launch_LauncherINI_Start() {
    GameFlow().SetLauncherLoadInfo(eLLog_ServerCfg, kNoProgress);
    DebugCustom::Log("Vexalauncher: start Check Version...");
    const Launcher_Config& ini = Ini();
    const std::string address = ini.strPlatURL + "/" + ini.strPropjectName + "/" + ini.strPlatName +
                                GlobleConfig_IP::s_strBundleExtension;
    Load(IniModeFile(GlobleConfig_IP::s_strLauncherFile, eRT_launch_ini, true, address),
                &Launcher::OnCall_Launch_VersionList);
}

// 5
void Launcher::OnCall_Launch_VersionList(const std::shared_ptr<Resource>& res) {
    if (CheckFailed(res)) return;
    CheckDestroyRes(res);
    if (m_bOnlyServerList) {
        OnCall_ServerList(nullptr);
        return;
    }
    Load(IniModeFile(GlobleConfig_IP::s_strVersionFile, eRT_launch_version, true, Ini().strVersionListURL),
                &Launcher::OnCall_ServerList);
}

// 6
void Launcher::OnCall_ServerList(const std::shared_ptr<Resource>& res) {
    if (!m_bOnlyServerList) {
        if (CheckFailed(res)) return;
        CheckDestroyRes(res);
    }
    Load(IniModeFile(GlobleConfig_IP::s_strServerListFile, eRT_launch_serverlist, true, Ini().strServerListURL),
                &Launcher::OnCall_ResInfo);
}

// 7
void Launcher::OnCall_ResInfo(const std::shared_ptr<Resource>& res) {
    GameFlow().SetLauncherLoadInfo(eLLog_Version, kNoProgress);
    if (CheckFailed(res)) return;
    CheckDestroyRes(res);
    if (m_bOnlyServerList) {
        GlobleConfig::SetLoadResourceFromLocalBundle(true);
        m_eOutcome = Outcome::Stopped;
        m_eIniModeEnd = IniModeEnd::Restarted;
        GameFlow().OnStartLauncher();
        return;
    }
    std::shared_ptr<ResInfo> info = IniModeFile(GlobleConfig_IP::s_ResInfoFile, eRT_ResInfos, true, Ini().strResinfourl);
    info->nCacheflags = 2;
    info->nResID = static_cast<std::uint32_t>(-1);
    info->iVersion = Versions().nResVersion;
    Load(info, &Launcher::OnCall_CheckVersion);
}

// 8
void Launcher::OnCall_CheckVersion(const std::shared_ptr<Resource>& res) {
    if (CheckFailed(res)) return;
    CheckDestroyRes(res);
    Launcher_Config& ini = Ini();
    ini.strResURL = ini.strResURL + "/" + std::to_string(Versions().nSVersion) + "/";
    if (Versions().nCVersion == Versions().nSVersion) {
        OnLauncherFinished(false);
        return;
    }
    Launch_VersionLog();
}

// 9
void Launcher::Launch_VersionLog() {
    DebugCustom::Log("Vexalauncher: start Patching...");
    Load(IniModeFile(GlobleConfig_IP::s_strVersionLogFile, eRT_launch_verlog, true, Ini().strVerLogURL),
                &Launcher::OnCall_VersionLog);
}

// 10
void Launcher::OnCall_VersionLog(const std::shared_ptr<Resource>& res) {
    if (CheckFailed(res)) return;
    CheckDestroyRes(res);
    StartUpdate();
}

void Launcher::StartUpdate() {
    const LauncherCfg& cfg = LauncherCfg::Instance();
    m_vecNeedDownList = cfg.m_VersionLog.GetNeedUpdateList(cfg.m_VersionList.GetCurVerIndex(cfg.m_VersionCfg.nCVersion),
                                                           cfg.m_VersionLog.nMaxIndex);
    TryDownRes();
}

// 11
void Launcher::TryDownRes() {
    if (m_vecNeedDownList.empty()) {
        OnLauncherFinished(false);
        return;
    }
    DebugCustom::Log("Vexalauncher: start down res,count = " + std::to_string(m_vecNeedDownList.size()));
    GameFlow().SetLauncherLoadInfo(eLLog_Download, 0.0f);
    m_vecFailList.clear();

    const std::string& prefix = Ini().strResURL;
    std::vector<std::pair<std::shared_ptr<ResInfo>, std::string>> requests;
    for (auto it = m_vecNeedDownList.begin(); it != m_vecNeedDownList.end();) {
        std::string path = StringHelper::ToLowerInvariant(*it);
        std::replace(path.begin(), path.end(), '\\', '/');
        std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(ResPathName::FileNameWithoutExtension(path), true);
        if (info) {
            info->nCacheflags = 2;
        } else {
            info = GetOtherFileResInfo(path);
        }
        if (!info) {
            it = m_vecNeedDownList.erase(it);
            continue;
        }
        info->SetLoadFromLocal(false);
        // Requests normalise addresses to lower case, so the prefix of an
        // earlier pass is found ignoring case.
        if (!stage::StartsWithIgnoreCaseAscii(info->strUrl, prefix)) info->strUrl = prefix + info->strUrl;
        info->bNeedAppendURL = false;
        info->bOnlyDownload = true;
        requests.emplace_back(std::move(info), *it);
        ++it;
    }

    // Every path was dropped: nothing is left to fetch, and the pass is over.
    if (m_vecNeedDownList.empty()) {
        OnLauncherFinished(true);
        return;
    }
    for (auto& [info, path] : requests) {
        const std::string listed = path;
        const ResourceLoadedCallBack done(
            [this, listed](const std::shared_ptr<Resource>& res) { Call_DownFinish(res, listed); });
        if (!ResourceManagerFactory::LoadResource(info, done)) {
            // No manager takes the type: no continuation will come, so the
            // file ends failed here rather than holding the pass open.
            DebugCustom::LogError("Vexalauncher: down failed :" + info->strUrl + " (no resource manager)");
            info->bOnlyDownload = false;
            m_vecFailList.push_back(listed);
            ++m_nCurDownloadedCnt;
        }
    }
    EndDownloadPassIfDone();
}

// 12
void Launcher::Call_DownFinish(const std::shared_ptr<Resource>& res) {
    const std::shared_ptr<ResInfo> info = res ? res->GetResInfo() : nullptr;
    Call_DownFinish(res, info ? info->strName : std::string());
}

void Launcher::Call_DownFinish(const std::shared_ptr<Resource>& res, const std::string& path) {
    const std::string address = res ? res->GetFullUrl() : std::string();
    if (Failed(res)) {
        m_vecFailList.push_back(path);
        DebugCustom::Log("Vexalauncher: down failed :" + address);
    } else {
        DebugCustom::Log("Vexalauncher: down finished :" + address);
    }
    // The fetch-only mark serves this download alone: left on a catalogue
    // descriptor, every later load of that resource by the game would end
    // failed.
    if (res && res->GetResInfo()) res->GetResInfo()->bOnlyDownload = false;
    CheckDestroyRes(res);
    ++m_nCurDownloadedCnt;
    GameFlow().SetLauncherLoadInfo(eLLog_Download, static_cast<float>(m_nCurDownloadedCnt) /
                                                       static_cast<float>(m_vecNeedDownList.size()));
    EndDownloadPassIfDone();
}

void Launcher::EndDownloadPassIfDone() {
    if (m_nCurDownloadedCnt < static_cast<std::int32_t>(m_vecNeedDownList.size())) return;
    ResourceManagerFactory::GC();
    if (!m_vecFailList.empty()) {
        OnLauncherDownFailed();
    } else {
        OnLauncherFinished(true);
    }
}

// 13
void Launcher::OnLauncherDownFailed() {
    DebugCustom::Log("Vexalauncher: down faild count = " + std::to_string(m_vecFailList.size()));
    m_vecNeedDownList = m_vecFailList;
    m_vecFailList.clear();
    m_nCurDownloadedCnt = 0;
    ++m_nReTry_Down;
    DebugCustom::Log("Vexalauncher: downretry count = " + std::to_string(m_nReTry_Down));
    if (m_nReTry_Down < m_nRetry_Max) {
        TryDownRes();
    } else {
        OnSorry();
    }
}

// 14
void Launcher::OnLauncherCheckFailed() {
    ++m_nReTry_Check;
    DebugCustom::Log("Vexalauncher: checkretry count = " + std::to_string(m_nReTry_Check));
    if (m_nReTry_Check < m_nRetry_Max) {
        OnLaunch();
    } else {
        OnSorry();
    }
}

// 15
void Launcher::OnLauncherFinished(bool bWriteVer) {
    DebugCustom::Log("Vexalauncher: finished Patching...");
    GameFlow().SetLauncherLoadInfo(eLLog_Finished, kNoProgress);
    if (bWriteVer) {
        Version_Config& versions = Versions();
        versions.nCVersion = versions.nSVersion;
        versions.strCShowVersion = versions.strSShowVersion;
        LauncherLocalVersion::WriteVersionFile();
    }
    StartLoadNecessaryRes();
}

// 16
void Launcher::OnSorry() {
    GameFlow().SetLauncherLoadInfo(eLLog_Faild, kNoProgress);
    m_eOutcome = Outcome::Stopped;
    m_eIniModeEnd = IniModeEnd::Sorry;
}
