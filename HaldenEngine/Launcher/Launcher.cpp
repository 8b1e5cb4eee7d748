/*
 * Takes the game from start to running: it compares the local, package and server versions,
 * fetches changed files, loads the tables and hands over to the game flow. The steps are members
 * bound as callbacks; a step requests one resource and returns, and the loaded resource enters the
 * next step. They share their state in fields: m_bDownload says whether the server is used,
 * m_bPatchFinished whether the last patch was completed, and m_downloadFileList what is still to
 * fetch. An offline start runs the same steps with the local version numbers copied into
 * VersionResource.
 */
#include "HaldenEngine/Launcher/Launcher.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

#include "HaldenEngine/Config/CSVListResource.h"
#include "HaldenEngine/Config/GameXMLMgr.h"
#include "HaldenEngine/Config/SingleFileCfg.h"
#include "HaldenEngine/Launcher/DownLoadFileList.h"
#include "HaldenEngine/Launcher/MainVersionResource.h"
#include "HaldenEngine/Launcher/PathchFileList.h"
#include "HaldenEngine/Launcher/VersionResource.h"
#include "HaldenEngine/Resource/AssetDependenceResource.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/ResPathName.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/net/DownloadCache.h"
#include "Stage/prefs/AtomicFile.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/runtime/Exceptions.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Stage/runtime/TextOps.h"
#include "Stage/runtime/TextReader.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/InitGameCfg.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Text/StringHelper.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// The holder starts with a default flow, and SetGameFlow and ResetInstance put a new default there
// rather than null, so GameFlow can dereference it without a test.
std::shared_ptr<LauncherGameFlow>& FlowHolder() {
    static std::shared_ptr<LauncherGameFlow> flow = std::make_shared<LauncherGameFlow>();
    return flow;
}

// The catalogue record of a listed file: its lower-case name without the
// extension.
std::shared_ptr<ResInfo> CatalogueEntryOf(std::string_view path) {
    // Folder and extension are dropped before the lookup, so a listed "Role/Hero01.ab" asks for
    // "hero01". Paths that differ only in folder, extension or case find the same record.
    return ResInfosResource::GetResInfo(
        StringHelper::ToLowerInvariant(ResPathName::FileNameWithoutExtension(path)), false);
}

std::string Int(std::int32_t v) { return std::to_string(v); }

}  // namespace

Launcher& Launcher::Instance() {
    static Launcher launcher;
    // The comma expression makes the registration part of initialising a local static, so it runs
    // once, on the first call.
    [[maybe_unused]] static const bool kept = (ResetRegistry::Keep(&Launcher::ResetInstance), true);
    return launcher;
}

// Assigns fresh state into the same static object instead of replacing it, so references from
// Instance and steps bound by Continue still point at a live launcher.
void Launcher::ResetInstance() {
    Instance() = Launcher();
    FlowHolder() = std::make_shared<LauncherGameFlow>();
}

void Launcher::SetGameFlow(std::shared_ptr<LauncherGameFlow> flow) {
    FlowHolder() = flow ? std::move(flow) : std::make_shared<LauncherGameFlow>();
}

LauncherGameFlow& Launcher::GameFlow() { return *FlowHolder(); }

// The lambdas fetch the list and the table version when they are called, not when they are
// installed. A version that arrives later in the chain, or a list made anew after a reset, is
// therefore seen without installing them again.
void Launcher::InstallFileServices() {
    FileServices services;
    services.hasDownloadedFile = [](const std::string& name) { return DownLoadFileList::Instance().HasFile(name); };
    services.cfgFakeUrl = [](const std::string& name) { return MainVersionResource::GetCfgFakeURL(name); };
    services.csvVersion = [] { return VersionResource::m_iCsvVersion; };
    SetFileServices(std::move(services));
    ResInfosResource::SetDownloadedFileCheck(
        [](const std::string& name) { return DownLoadFileList::Instance().HasFile(name); });
}

ResourceLoadedCallBack Launcher::Continue(Step step) { return ResourceLoadedCallBack::Bind(this, step); }

// Requests one file and names the member that goes on from it. Code after a Load call must not
// count on the file being there, since only the step receives it.
void Launcher::Load(const std::shared_ptr<ResInfo>& info, Step step) {
    if (!ResourceManagerFactory::LoadResource(info, Continue(step))) {
        // No manager for the type: nothing would ever call the step.
        DebugCustom::LogError("launcher: no resource manager takes " + (info ? info->strUrl : std::string("none")));
        m_eOutcome = Outcome::Stopped;
    }
}

std::shared_ptr<ResInfo> Launcher::ConfigFile(const std::string& name, std::int32_t type, std::int32_t version,
                                              bool bRandCacheNumber) {
    return GetConfigResEx(name, type, GlobleConfig_IP::s_ConfigPath + name, version, bRandCacheNumber);
}

// Returns true when a retry or the download warning has taken over; the caller must then return at
// once. The same step is bound again and runs from its top with the new result, so the steps call
// this before they change anything. Offline it always returns false, and each step has to cope
// with what it was given.
bool Launcher::RetryIfFailed(const std::shared_ptr<Resource>& res, Step step) {
    if (!m_bDownload) return false;
    // A file that arrived but could not be read counts as failed too: going
    // on would take its old or default values for the server's.
    if (res && res->m_bDownloadSucceed && !res->IsFailed()) return false;
    RetryDownload(res, Continue(step));
    return true;
}

void Launcher::OnLaunch() {
    InstallFileServices();
    DebugCustom::Log("vexalauncher: launcher version = " + Int(m_nPatchVer));
    // Asked once per launch: the steps go by this field and not by the network's state of the
    // moment. OnMainVersionFileLoaded_First may still turn it on to complete an unfinished patch.
    m_bDownload = GameFlow().NetIsOk();
    if (m_nPatchVer == 2) {
        // The names recorded by earlier runs have to be in memory before the first request,
        // because the services installed above answer from this list.
        DownLoadFileList::Instance().ReadFileList();
        StartLoadData_MainVersion();
    } else if (m_nPatchVer == 1) {
        InstallIniModeServices();
        LoadLocalCfg();
        OnCall_LauncherINI_Init();
    }
}

// Patch mode 2 is a chain of resource requests whose continuations are the
// next steps: the package's main version file, the local patch state
// MainVersion.txt, the server's version bundle, the patch file list, the
// single-file configuration, the catalogue and the XML pack; then the
// changed files of the package's main version are downloaded one at a time
// and recorded in the downloaded-file list, MainVersion.txt takes the
// server's versions, the table pack loads, the fight formulas are
// registered and the start-up chain takes over. A download that fails is
// requested again on the file server's numeric address; when that fails too
// the download warning is shown and the launcher waits there.
void Launcher::StartLoadData_MainVersion() {
    // Bounds the restarts: each pass adds one, and once the count is 4 a further call does
    // nothing. OnMainVersionFileLoaded_First is what can send the chain back here.
    if (m_nReLoadCnt >= 4) return;
    ++m_nReLoadCnt;
    DebugCustom::Log("vexalauncher: start load mainversion");
    std::shared_ptr<ResInfo> info =
        ConfigFile(GlobleConfig_IP::m_strMainVerInfo, eRT_MainVersionInfo, GlobleConfig_IP::s_iVersion, false);
    info->SetLoadFromLocal(true);
    info->nCacheflags = 0;
    Load(info, &Launcher::OnMainVersionFileLoaded_First);
}

void Launcher::OnMainVersionFileLoaded_First(const std::shared_ptr<Resource>& res) {
    // Has to come before the branches below, since PatchFinished from the file decides whether an
    // offline start may go on.
    ReadLocalVersion();
    if (!res || !res->IsLoaded()) {
        // Without the package's versions every later decision (the base
        // path, the cache clean, the patch list) would work on -1.
        DebugCustom::LogError("launcher: the package's main version file did not load: " +
                              (res ? res->GetFullUrl() : std::string("none")));
        m_eOutcome = Outcome::Stopped;
        return;
    }
    InitGameCfg::AddFileServerBasePathVersion(MainVersionResource::GetPackMainVersion());
    if (GameFlow().VerPatch() != 0) {
        std::string& base = GlobleConfig_IP::s_FileServerBasePath;
        // Drops the last character, the closing slash, so that the suffix joins the folder name: a
        // base ending in "v3/" then ends in "v3Test/".
        if (!base.empty()) base.pop_back();
        base += "Test/";
        DebugCustom::Log("Launcher: VerPatch " + std::to_string(GameFlow().VerPatch()) +
                         ", the file server's test folder " + base);
    }
    if (m_bDownload) {
        std::shared_ptr<ResInfo> info =
            ConfigFile(GlobleConfig_IP::m_strVersionsFile, eRT_VersionInfo, GlobleConfig_IP::s_iVersion, true);
        info->nCacheflags = 0;
        info->SetLoadFromLocal(false);
        Load(info, &Launcher::OnVersionFileLoaded);
        GameFlow().SetLoadInfo(eResLoadStage_Version);
    } else if (m_bPatchFinished != 0) {
        // Offline with a complete patch, the package's own file stands in for the version bundle.
        // The next step accepts it because its retry check and its saving of the table version
        // both do nothing while m_bDownload is false.
        OnVersionFileLoaded(res);
    } else if (GameFlow().NetIsOk()) {
        DebugCustom::LogError("patch: 强制移动网络继续上次未完成的更新");
        // The network was down at launch and is up now: the chain starts over in download mode,
        // because a patch broken off earlier may have left old and new files mixed.
        m_bDownload = true;
        StartLoadData_MainVersion();
    } else {
        DebugCustom::LogError("patch: 提示网络不可用，必须完成上次的完整更新");
        m_eOutcome = Outcome::NoNetwork;
    }
}

void Launcher::OnVersionFileLoaded(const std::shared_ptr<Resource>& res) {
    if (RetryIfFailed(res, &Launcher::OnVersionFileLoaded)) return;
    if (m_bDownload) {
        // Saved only when the number has just come from the server; UpdateVersionInfo reads it
        // back on an offline start.
        stage::KeyValueStore& prefs = stage::KeyValueStore::GetInstance();
        prefs.SetInt(kCsvVersionPreference, VersionResource::m_iCsvVersion);
        prefs.Flush();
    }
    // Must run before the next request: it settles the local numbers, and offline it also fills
    // the VersionResource numbers from which CaclVersionResourceVersion builds the file version.
    UpdateVersionInfo();
    DebugCustom::Log("patch: LocalMainVersion " + Int(m_nLocalMainVersion) + " LocalPatchVersion " +
                     Int(m_nLocalPatchVersion) + "server MainVersion =" + Int(VersionResource::m_iMainVersion) +
                     " patchVersion " + Int(VersionResource::m_iPatchVersion));
    StartPatchFileList(res);
}

// Called directly the first time, with the resource that has just passed the same check in
// OnVersionFileLoaded, so the check lets it through.
void Launcher::StartPatchFileList(const std::shared_ptr<Resource>& res) {
    if (RetryIfFailed(res, &Launcher::StartPatchFileList)) return;
    Load(ConfigFile(GlobleConfig_IP::m_strPathchFileList, eRT_PatchVersionFileList, CaclVersionResourceVersion(), false),
         &Launcher::OnPatchFileListLoad);
    GameFlow().SetLoadInfo(eResLoadStage_Patch);
}

void Launcher::OnPatchFileListLoad(const std::shared_ptr<Resource>& res) {
    if (m_bDownload) {
        if (RetryIfFailed(res, &Launcher::OnPatchFileListLoad)) return;
        std::shared_ptr<ResInfo> info = ConfigFile(GlobleConfig_IP::s_strSingleFileCfgFile, eRT_SingleFileCfg,
                                                   CaclVersionResourceVersion(), true);
        info->nCacheflags = 0;
        info->SetLoadFromLocal(false);
        Load(info, &Launcher::OnFileCfgLoaded);
        return;
    }
    // Offline, a configuration that can be read here lets the chain go on at once, with the patch
    // list's resource passed along. Only otherwise is the package's copy requested.
    if (SingleFileCfg::ReadFileCfg(false)) {
        OnFileCfgLoaded(res);
        return;
    }
    std::shared_ptr<ResInfo> info =
        ConfigFile(GlobleConfig_IP::s_strSingleFileCfgFile, eRT_SingleFileCfg, GlobleConfig_IP::s_iVersion, false);
    info->SetLoadFromLocal(true);
    info->nCacheflags = 0;
    Load(info, &Launcher::OnFileCfgLoaded);
}

void Launcher::OnFileCfgLoaded(const std::shared_ptr<Resource>& res) {
    if (RetryIfFailed(res, &Launcher::OnFileCfgLoaded)) return;
    OnPatchFinished_Fourth();
}

void Launcher::OnPatchFinished_Fourth() {
    Load(ConfigFile(GlobleConfig_IP::s_ResInfoFile, eRT_ResInfos, CaclVersionResourceVersion(), false),
         &Launcher::OnResInfoLoaded);
    GameFlow().SetLoadInfo(eResLoadStage_ResInfo);
}

void Launcher::OnResInfoLoaded(const std::shared_ptr<Resource>& res) {
    if (RetryIfFailed(res, &Launcher::OnResInfoLoaded)) return;
    const std::shared_ptr<ResInfo> info = res ? res->GetResInfo() : nullptr;
    // The steps after this one look files up in the catalogue, so a missing resource or one of
    // another type ends the start here.
    if (!info || info->iType != eRT_ResInfos) {
        DebugCustom::LogError((res ? res->GetFullUrl() : std::string()) + " resType error");
        m_eOutcome = Outcome::Stopped;
        return;
    }
    OnResInfoLoaded_XML(res);
}

void Launcher::OnResInfoLoaded_XML(const std::shared_ptr<Resource>& res) {
    if (RetryIfFailed(res, &Launcher::OnResInfoLoaded_XML)) return;
    Load(ConfigFile(GlobleConfig_IP::s_XMLPackFile, eRT_XMLRes, CaclVersionResourceVersion(), false),
         &Launcher::AutoPatchResource);
    GameFlow().SetLoadInfo(eResLoadStage_XML);
}

void Launcher::AutoPatchResource(const std::shared_ptr<Resource>& res) {
    if (RetryIfFailed(res, &Launcher::AutoPatchResource)) return;
    // The dependence table comes out of the XML pack that has just loaded, so this cannot move to
    // an earlier step.
    AssetDependenceResource::LoadResDepend(GameXMLMgr::Instance().GetFileEx("ResDepend.xml").Value());
    DebugCustom::Log("launcher:start Patching...");
    m_PatchInfo.m_fTotalPatchSize = static_cast<float>(GenerateDownloadFileList());
    if (m_bDownload && !m_downloadFileList.empty()) {
        // The mark goes to disk before the first download, with the old version numbers (false).
        // If the game is closed halfway, the next start finds PatchFinished=0 and does not go on
        // offline with half a patch.
        m_bPatchFinished = 0;
        GameFlow().SetLauncherInfoVisable(true);
        WriteLocalVersion(false);
        // Counted before UpdateDownload, which takes the first path out of the list.
        m_iRequestDownloadedFileNum = static_cast<std::int32_t>(m_downloadFileList.size());
        UpdateDownload(m_downloadFileList.front());
    } else {
        // Nothing to fetch, or no server: the patch counts as complete, and StartLoadNecessaryRes
        // writes that down with the current versions.
        m_bPatchFinished = 1;
        StartLoadNecessaryRes();
    }
}

void Launcher::UpdateDownload(std::string path) {
    // The path is taken by value: callers pass the list's own element, which
    // the removal below destroys.
    const auto it = std::find(m_downloadFileList.begin(), m_downloadFileList.end(), path);
    if (it != m_downloadFileList.end()) m_downloadFileList.erase(it);
    const std::shared_ptr<ResInfo> info = CatalogueEntryOf(path);
    if (!info) {
        // Listed files were found in the catalogue; one that went missing
        // since is passed over rather than waited for.
        DebugCustom::LogError(path + "not found download file in res records.");
        // A passed-over file lowers the target instead of raising the count. With two files, the
        // first loading and the second missing, the target falls from 2 to 1 and the first file's
        // count of 1 then ends the patch. With a single missing file the target falls to 0,
        // nothing will arrive any more, and the branch below ends the patch itself.
        m_iRequestDownloadedFileNum = std::max(0, m_iRequestDownloadedFileNum - 1);
        if (!m_downloadFileList.empty()) {
            UpdateDownload(m_downloadFileList.front());
        } else if (m_iDownloadedFileNum >= m_iRequestDownloadedFileNum) {
            m_bPatchFinished = 1;
            GameFlow().SetLauncherInfoVisable(false);
            StartLoadNecessaryRes();
        }
        return;
    }
    info->SetLoadFromLocal(false);
    Load(info, &Launcher::UpdateDownLoadStaute);
}

void Launcher::UpdateDownLoadStaute(const std::shared_ptr<Resource>& res) {
    // A failed file returns here before it is recorded or counted, so the totals cover arrived
    // files only.
    if (RetryIfFailed(res, &Launcher::UpdateDownLoadStaute)) return;
    // The next download is started only from here, on the arrival of the one before, which keeps
    // them one at a time. The arrived file is recorded and counted after that, so UpdateDownload
    // can still see a count that is one short.
    if (!m_downloadFileList.empty()) UpdateDownload(m_downloadFileList.front());
    const std::shared_ptr<ResInfo> info = res ? res->GetResInfo() : nullptr;
    DebugCustom::Log("Patching Resource:" + (res ? res->GetFullUrl() : std::string()));
    if (info) {
        // Recording each file as it arrives, rather than all at the end, lets a later start know
        // the files of a patch that was broken off.
        DownLoadFileList::Instance().AddFile(info->strName);
        DebugCustom::Log(info->strName + " FileSize " + Int(info->iSize));
        m_PatchInfo.m_fPatchedFileSize += static_cast<float>(info->iSize);
    }
    if (m_PatchInfo.m_fTotalPatchSize > 0.0f) {
        DebugCustom::Log("PatchPercent %" +
                         stage::FloatToString(m_PatchInfo.m_fPatchedFileSize / m_PatchInfo.m_fTotalPatchSize * 100.0f));
    }
    // The patch needs the file downloaded, not held in memory; the game requests it again when it
    // uses it.
    ResourceManagerFactory::UnLoadResource(res);
    ++m_iDownloadedFileNum;
    if (m_iDownloadedFileNum == m_iRequestDownloadedFileNum) {
        DebugCustom::Log("Patching Finished...");
        m_bPatchFinished = 1;
        GameFlow().SetLauncherInfoVisable(false);
        ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
        StartLoadNecessaryRes();
    }
}

void Launcher::StartLoadNecessaryRes() {
    DebugCustom::Log("launcher: start Res Loading...");
    // Now the server's versions become the local ones. Written any earlier, they would make the
    // next start skip the files of a patch that was never completed.
    if (m_bPatchFinished == 1) WriteLocalVersion(true);
    OnResInfoLoaded1();
}

void Launcher::OnResInfoLoaded1() {
    // The launcher-INI mode takes the table pack from the INI's resource address.
    Load(m_nPatchVer == 1
             ? GetConfigRes(GlobleConfig_IP::s_CsvPackFile, eRT_CsvList)
             : ConfigFile(GlobleConfig_IP::s_CsvPackFile, eRT_CsvList, VersionResource::m_iCsvVersion, false),
         &Launcher::OnResInfoLoaded2);
    GameFlow().SetLoadInfo(eResLoadStage_Csv);
}

void Launcher::OnResInfoLoaded2(const std::shared_ptr<Resource>& res) {
    if (res && (!res->m_bDownloadSucceed || res->IsFailed())) {
        // A table pack that did not arrive is retried like the other files;
        // going on would start the game without its tables.
        if (m_bDownload) {
            // Uses Retry with a fresh resource instead of RetryIfFailed, which would ask again for
            // the same one.
            Retry(res, Continue(&Launcher::OnResInfoLoaded2), true);
        } else {
            DebugCustom::LogError("launcher: the table pack did not load: " + res->GetFullUrl());
            m_eOutcome = Outcome::Stopped;
        }
        return;
    }
    // Lets the chain go on once only: a call before the tables are parsed does nothing, and
    // neither does one after they were handed over.
    if (!CSVListResource::ResParsed || m_bTablesHandedOver) return;
    m_bTablesHandedOver = true;
    // Tables with failures are logged and do not stop the start; a pack that failed to load was
    // dealt with above.
    if (CSVListResource::ResFailed) DebugCustom::LogError("launcher: tables with failures:\n" + CSVListResource::ResFailure);
    GlobleConfig::m_bInitCsvOk = true;
    OnResInfoLoaded4();
}

void Launcher::OnResInfoLoaded4() {
    InitFormular();
    AssetDependenceResource::LoadResDepend(GameXMLMgr::Instance().GetFileEx("ResDepend.xml").Value());
    OnResInfoLoaded6();
    GameFlow().SetLoadInfo(eResLoadStage_Cfg);
}

void Launcher::OnResInfoLoaded6() {
    // Both flags are set before LoadOthers, so whatever it starts already finds tables and
    // resources marked ready.
    GlobleConfig::m_bInitCsvOk = true;
    GlobleConfig::m_bInitResOk = true;
    GameFlow().SetLoadInfo(eResLoadStage_Other);
    GameFlow().LoadOthers();
    if (bHasDownloadFailed) DebugCustom::LogError("下载失败后纠正成功进入游戏");
}

void Launcher::OnFinished() {
    DebugCustom::Log("Vexalauncher: Res Loading Finished");
    // Set before RunGame, so code run from there sees a finished launcher.
    m_eOutcome = Outcome::Finished;
    GameFlow().RunGame();
}

// MainVersion.txt: UTF-8 without a byte-order mark, exactly the three lines
// "MainVersion=<n>", "PatchVersion=<n>", "PatchFinished=<0|1>", each ended
// by a line feed, replaced whole (WriteLocalVersion). Reading skips empty
// lines, skips (logged) a line that does not split at '=' into exactly two
// pieces, compares the trimmed key ignoring case and parses the trimmed
// value as a decimal int32; a value that does not parse ends the reading
// (logged). Absent values keep 0, 0 and 1. A byte-order mark and CR LF line
// ends are accepted. Opening for reading creates the file empty when it is
// missing.
void Launcher::ReadLocalVersion() {
    const std::optional<std::filesystem::path> path =
        DownLoadFileList::LocalFilePath(GlobleConfig_IP::m_strPersistVersionInfo);
    if (!path) return;
    std::error_code ec;
    if (!std::filesystem::exists(*path, ec)) stage::AtomicFile::Write(*path, std::string_view());
    std::string error;
    std::optional<stage::TextReader> reader = stage::TextReader::OpenFile(*path, stage::TextEncoding::Utf8, error);
    if (!reader) {
        DebugCustom::LogError(error);
        return;
    }
    std::string_view line;
    try {
        while (reader->ReadLine(line)) {
            if (line.empty()) continue;
            const std::vector<std::string_view> pieces = stage::SplitView(line, '=');
            // A line such as "MainVersion=3=1" gives three pieces and is passed over, while
            // "PatchVersion = 5" gives two and, once trimmed, the number 5.
            if (pieces.size() != 2) {
                DebugCustom::LogError(path->string() + " read error");
                continue;
            }
            // Both are views into the current line, so they are used up within this pass of the
            // loop.
            const std::string_view key = stage::TrimView(pieces[0]);
            const std::string_view value = stage::TrimView(pieces[1]);
            if (stage::EqualsIgnoreCaseAscii(key, "MainVersion")) {
                m_nLocalMainVersion = stage::ParseInt32(value);
            } else if (stage::EqualsIgnoreCaseAscii(key, "PatchVersion")) {
                m_nLocalPatchVersion = stage::ParseInt32(value);
            } else if (stage::EqualsIgnoreCaseAscii(key, "PatchFinished")) {
                m_bPatchFinished = stage::ParseInt32(value);
            }
        }
    } catch (const stage::RuntimeError& e) {
        // Values parsed before the bad one stay in their fields. Numbers left at 0 and 0 make
        // UpdateVersionInfo take the package's.
        DebugCustom::LogError(e.what());
    }
}

void Launcher::WriteLocalVersion(bool bChange) {
    // With false only PatchFinished carries news: the numbers written are still those of the last
    // completed state. With true the server's numbers are taken over first, also in memory.
    if (bChange) {
        m_nLocalMainVersion = VersionResource::m_iMainVersion;
        m_nLocalPatchVersion = VersionResource::m_iPatchVersion;
    }
    const std::optional<std::filesystem::path> path =
        DownLoadFileList::LocalFilePath(GlobleConfig_IP::m_strPersistVersionInfo);
    if (!path) return;
    const std::string text = "MainVersion=" + Int(m_nLocalMainVersion) + "\nPatchVersion=" +
                             Int(m_nLocalPatchVersion) + "\nPatchFinished=" + Int(m_bPatchFinished) + "\n";
    if (!stage::AtomicFile::Write(*path, text)) DebugCustom::LogError("could not write " + path->string());
}

void Launcher::UpdateVersionInfo() {
    const std::int32_t packMain = MainVersionResource::GetPackMainVersion();
    const std::int32_t packPatch = MainVersionResource::GetPackPatchVersion();
    // Both numbers 0 stands for no stored version. Taking the package's here, before the
    // comparison below, keeps a first start from being treated as a package update and cleaning
    // the cache.
    if (m_nLocalMainVersion == 0 && m_nLocalPatchVersion == 0) {
        DebugCustom::Log("patch:本地没有版本号， 设置本地版本号");
        m_nLocalMainVersion = packMain;
        m_nLocalPatchVersion = packPatch;
    }
    // True when the package is newer than the local state. Local 3.5 against package 4.0 cleans
    // the cache and becomes 4.0; local 3.5 against package 3.2 is left alone, since its patches go
    // beyond the package.
    if ((m_nLocalMainVersion == packMain && m_nLocalPatchVersion < packPatch) || m_nLocalMainVersion < packMain) {
        DebugCustom::Log("patch:小版本更新，删除之前的一些下载的文件记录，重新设置本地版本号");
        CleanCache();
        m_nLocalMainVersion = packMain;
        m_nLocalPatchVersion = packPatch;
    }
    if (m_bDownload) {
        // When the server is ahead, the packs that change with a version are put on the
        // downloaded-file list before any of them is requested, so that they are taken from the
        // server. Names already listed are left as they are.
        if (CaclLocalVersion() < CaclVersionResourceVersion()) {
            DownLoadFileList& list = DownLoadFileList::Instance();
            list.AddFile(GlobleConfig_IP::s_ResInfoFile);
            list.AddFile(GlobleConfig_IP::s_CsvPackFile);
            list.AddFile(GlobleConfig_IP::s_XMLPackFile);
            list.AddFile(GlobleConfig_IP::s_uLuaPackFile);
            list.AddFile(GlobleConfig_IP::m_strPathchFileList);
        }
    } else {
        // No version bundle was fetched, so the last local state stands in for the server's.
        // CaclVersionResourceVersion then gives the version under which the files were last
        // requested.
        VersionResource::m_iMainVersion = m_nLocalMainVersion;
        VersionResource::m_iPatchVersion = m_nLocalPatchVersion;
        // The table pack was cached under the version of the last version
        // bundle; without it an offline start could not find the pack.
        const stage::KeyValueStore& prefs = stage::KeyValueStore::GetInstance();
        if (prefs.HasKey(kCsvVersionPreference)) {
            VersionResource::m_iCsvVersion = prefs.GetInt(kCsvVersionPreference, VersionResource::m_iCsvVersion);
        }
    }
}

// Cache, list and version file go together: a list left behind would name copies that are gone.
// The version file is written again later in the same start by WriteLocalVersion.
void Launcher::CleanCache() {
    DebugCustom::Log("launcher CleanCache");
    DebugCustom::Log(GameFlow().ClearDownloadCache() ? "Succeed to Clean Cache" : "Failed to Clean Cache");
    DownLoadFileList::Instance().ClearFileList();
    DownLoadFileList::Instance().ClearPatchVersionFile();
}

// Fills m_downloadFileList and returns the bytes still to fetch. It walks the patch lists of the
// package's main version and, on the way, changes the catalogue records of the files it takes.
std::int32_t Launcher::GenerateDownloadFileList() {
    const std::int32_t packMain = MainVersionResource::GetPackMainVersion();
    const std::int32_t packPatch = MainVersionResource::GetPackPatchVersion();
    std::int64_t total = 0;
    for (const auto& [key, list] : PathchFileList::GetFileDictionary()) {
        if (key.m_nMainVersion != packMain || !list) continue;
        for (const FileDetail& file : list->GetFileList()) {
            const std::shared_ptr<ResInfo> info = CatalogueEntryOf(file.strPath);
            if (!info) {
                DebugCustom::LogError(file.strPath + "not found download file in res records.");
                continue;
            }
            // A dependence file's version is raised to that of the patch listing it and never
            // lowered, so with several lists the highest wins whatever their order. This comes
            // before the cache test, which must ask for the raised version.
            if (info->iType == eRT_Dependence) {
                const std::int32_t version = ResInfo::CaclVersion(packMain, key.m_nPatchVersion);
                if (info->iVersion < version) info->iVersion = version;
            }
            const bool cached = GameFlow().IsCached(ResPathName::FileName(info->strUrl), info->iVersion);
            // Only patches beyond both the local state and the package are fetched. With package
            // patch 2 and local patch 4, the list of patch 4 is skipped and that of patch 5 is
            // taken.
            if (!(key.m_nPatchVersion > m_nLocalPatchVersion && key.m_nPatchVersion > packPatch)) continue;
            info->nCacheflags = 2;
            info->SetLoadFromLocal(false);
            // A file named by several patches is queued once, so it is downloaded and counted
            // once.
            if (std::find(m_downloadFileList.begin(), m_downloadFileList.end(), file.strPath) !=
                m_downloadFileList.end()) {
                continue;
            }
            m_downloadFileList.push_back(file.strPath);
            // A cached file is still queued, so it passes through the same steps and gets
            // recorded, but it adds nothing to the size to fetch.
            if (!cached) total += info->iSize;
        }
    }
    // Summed in 64 bits and then limited: a total of 3000000000 bytes is returned as 2147483647
    // instead of wrapping to a negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::int32_t>::max()));
}

void Launcher::GeneratePatchedFileList() {
    const std::int32_t packMain = MainVersionResource::GetPackMainVersion();
    for (const auto& [key, list] : PathchFileList::GetFileDictionary()) {
        if (key.m_nMainVersion <= packMain || !list) continue;
        for (const FileDetail& file : list->GetFileList()) {
            const std::shared_ptr<ResInfo> info = CatalogueEntryOf(file.strPath);
            if (!info) {
                DebugCustom::LogError(file.strPath + "not found patched file in res records.");
                continue;
            }
            info->SetLoadFromLocal(false);
        }
    }
}

void Launcher::InitFormular() {
    const std::vector<LauncherGameFlow::FormulaRow> rows = GameFlow().FormulaRows();
    for (const LauncherGameFlow::FormulaRow& row : rows) GameFlow().AddFormular(row.m_nID, row.m_strFormular);
}

void Launcher::RetryDownload(const std::shared_ptr<Resource>& res, const ResourceLoadedCallBack& continuation) {
    Retry(res, continuation, false);
}

// Either starts one more request or gives up with the warning. With bFreshResource false the same
// resource is switched to the other address and requested again; with true it is destroyed and a
// new one takes its place.
void Launcher::Retry(const std::shared_ptr<Resource>& res, const ResourceLoadedCallBack& continuation,
                     bool bFreshResource) {
    bHasDownloadFailed = true;
    const std::shared_ptr<ResInfo> info = res ? res->GetResInfo() : nullptr;
    const std::string name = info ? ResPathName::FileNameWithoutExtension(info->strName) : std::string();
    DebugCustom::LogError(name + " Download Failed，Retry ? OR Check you network state ");
    m_PatchInfo.m_strDesc = "Failed Download " + name;
    // Recorded before the decision below, so that the warning panel has the resource and the step
    // it needs to call LoadResource.
    m_PatchInfo.callbackRes = res;
    m_PatchInfo.m_CallbackWhenSelected = continuation;
    // A resource that has already changed its address has had its second try. Without a resource
    // or its descriptor there is nothing to request again, so these cases go to the warning as
    // well.
    if (!res || !info || res->IsChangeBaseServer()) {
        GameFlow().SetGameDownLoadWarm(true);
        m_eOutcome = Outcome::DownloadWarning;
        return;
    }
    if (!bFreshResource) res->ChangeServerBase();
    // With no step to go on to, the failure is recorded but nothing is requested.
    if (!continuation) return;
    // A cached copy that failed to load would answer the retry again: the
    // retry downloads the file anew.
    const std::string cachedName = stage::DownloadCache::NameFromUrl(res->GetFullUrl());
    if (GameFlow().IsCached(cachedName, info->iVersion) && GameFlow().DropCached(cachedName, info->iVersion)) {
        DebugCustom::Log(name + " cached copy dropped before the retry");
    }
    DebugCustom::LogError(name + " retry download ");
    if (!bFreshResource) {
        ResourceManagerFactory::LoadResource(info, continuation);
        return;
    }
    // The resource keeps what it made of the failed attempt; a new one of
    // the same descriptor takes the retry, on the numeric address.
    if (ResourceManager* manager = ResourceManagerFactory::GetManager(info->iType)) manager->DestroyResource(info);
    if (const std::shared_ptr<Resource> fresh = ResourceManagerFactory::LoadResource(info, continuation)) {
        // The switch also marks the new resource as retried: if it fails too, the test above leads
        // to the warning and not to another round.
        fresh->ChangeServerBase();
        m_PatchInfo.callbackRes = fresh;
    }
}

void Launcher::LoadResource(std::shared_ptr<Resource> res, ResourceLoadedCallBack continuation) {
    // Taken by value: the panel passes the two recorded fields themselves.
    m_PatchInfo.callbackRes.reset();
    m_PatchInfo.m_CallbackWhenSelected = ResourceLoadedCallBack();
    if (!res) return;
    // Takes the launcher out of the waiting state that the download warning left it in.
    m_eOutcome = Outcome::Running;
    ResourceManagerFactory::LoadResource(res->GetResInfo(), continuation);
}

void Launcher::CheckDestroyRes(const std::shared_ptr<Resource>& res) {
    if (!res) return;
    // Through the manager, so the resource is destroyed once and forgotten:
    // left in the manager's unload map, a destroyed resource would be handed
    // out again as loaded to the next request of its number (the package's
    // and the server's launcher INI share one).
    const std::shared_ptr<ResInfo>& info = res->GetResInfo();
    ResourceManager* manager = info ? ResourceManagerFactory::GetManager(info->iType) : nullptr;
    // Destroying goes by descriptor, so the manager must hold this very resource; otherwise
    // another resource under the same descriptor would be destroyed in its place.
    if (manager && manager->GetResourceRef(info) == res) {
        manager->DestroyResource(info);
    } else {
        ResourceManagerFactory::UnLoadResource(res);
    }
}

// Meaningful only after the version bundle has loaded or UpdateVersionInfo has copied the local
// numbers; the requests before that use s_iVersion.
std::int32_t Launcher::CaclVersionResourceVersion() {
    return ResInfo::CaclVersion(VersionResource::m_iMainVersion, VersionResource::m_iPatchVersion);
}

std::int32_t Launcher::CaclPackVersion() {
    return ResInfo::CaclVersion(MainVersionResource::GetPackMainVersion(), MainVersionResource::GetPackPatchVersion());
}

std::int32_t Launcher::CaclLocalVersion() const { return ResInfo::CaclVersion(m_nLocalMainVersion, m_nLocalPatchVersion); }

std::int32_t Launcher::GetFileUpdateState() const {
    if (m_nLocalPatchVersion < VersionResource::m_iPatchVersion) return 0;
    if (m_nLocalMainVersion < VersionResource::m_iMainVersion) return 1;
    return 2;
}
