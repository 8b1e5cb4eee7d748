#pragma once
// The launcher: brings the client's files up to date before the game starts,
// when resources come from the file server, then loads the table pack and
// hands over to the start-up chain (LauncherGameFlow). Patch mode 2, the
// client's, follows the package's main version and the local patch state
// MainVersion.txt (Launcher.cpp); patch mode 1 follows a launcher INI
// (LauncherIniMode.cpp). All steps run on the main thread, each the
// continuation of a resource request. The configuration-file descriptor
// builders are those of LauncherConfigRes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Launcher/LauncherConfigRes.h"
#include "HaldenEngine/Launcher/LauncherGameFlow.h"
#include "HaldenEngine/Launcher/eResLoadStage.h"
#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Resource/ResType.h"
#include "HaldenEngine/Resource/ResourceLoadedCallBack.h"

class Resource;

class Launcher : public LauncherConfigRes {
public:
    static Launcher& Instance();

    // Progress and the last failed download.
    struct PatchInfo {
        bool m_bNewPackNotify = false;
        // The continuation and the resource of the last failed download.
        ResourceLoadedCallBack m_CallbackWhenSelected;
        std::shared_ptr<Resource> callbackRes;
        float m_fTotalPatchSize = 0.0f;
        float m_fPatchedFileSize = 0.0f;
        std::string m_strCurPatchFileName;
        float m_fCurPatchFileSize = 0.0f;
        std::string m_strDesc;
    };

    // The stored preference that keeps the table pack's version of the last
    // version bundle, so that an offline start finds the table pack that the
    // download cache holds.
    static constexpr const char* kCsvVersionPreference = "LauncherCsvVersion";

    // Tests only: a launcher as constructed; the game flow back to the base.
    static void ResetInstance();

    // The game's side of the hand-overs; null installs the base.
    static void SetGameFlow(std::shared_ptr<LauncherGameFlow> flow);
    static LauncherGameFlow& GameFlow();
    // Installs the answers of the downloaded-file list, the main version
    // file and the version record into the descriptor builders and the
    // catalogue. OnLaunch runs it.
    static void InstallFileServices();
    // The same for the launcher-INI mode: the resource address of the INI.
    static void InstallIniModeServices();

    // Called from outside.
    void OnLaunch();
    void OnResInfoLoaded2(const std::shared_ptr<Resource>& res);
    void OnFinished();

    // The steps of patch mode 2, in their order.
    void StartLoadData_MainVersion();
    void OnMainVersionFileLoaded_First(const std::shared_ptr<Resource>& res);
    void OnVersionFileLoaded(const std::shared_ptr<Resource>& res);
    void StartPatchFileList(const std::shared_ptr<Resource>& res);
    void OnPatchFileListLoad(const std::shared_ptr<Resource>& res);
    void OnFileCfgLoaded(const std::shared_ptr<Resource>& res);
    void OnPatchFinished_Fourth();
    void OnResInfoLoaded(const std::shared_ptr<Resource>& res);
    void OnResInfoLoaded_XML(const std::shared_ptr<Resource>& res);
    void AutoPatchResource(const std::shared_ptr<Resource>& res);
    void UpdateDownload(std::string path);
    void UpdateDownLoadStaute(const std::shared_ptr<Resource>& res);
    void StartLoadNecessaryRes();
    void OnResInfoLoaded1();
    void OnResInfoLoaded3(const std::shared_ptr<Resource>& res) { (void)res; OnResInfoLoaded4(); }
    void OnResInfoLoaded4();
    void OnResInfoLoaded6();

    // The local patch state.
    void ReadLocalVersion();
    void WriteLocalVersion(bool bChange);
    // The version decision, the cache clean and the download list.
    void UpdateVersionInfo();
    void CleanCache();
    // The total size in bytes of the listed files that the download cache lacks.
    std::int32_t GenerateDownloadFileList();
    void GeneratePatchedFileList();
    void InitFormular();

    // A failed download: again on the numeric address, else the warning.
    void RetryDownload(const std::shared_ptr<Resource>& res, const ResourceLoadedCallBack& continuation);
    void DownLoadFailed(const std::shared_ptr<Resource>& res, const ResourceLoadedCallBack& continuation) {
        RetryDownload(res, continuation);
    }
    // The retry the warning panel may offer: requests the resource again.
    void LoadResource(std::shared_ptr<Resource> res, ResourceLoadedCallBack continuation);
    // Hands the resource back to its manager, which destroys and forgets it
    // when that was its last reference.
    void CheckDestroyRes(const std::shared_ptr<Resource>& res);

    // main * 1000 + patch of the server, package and local pairs.
    static std::int32_t CaclVersionResourceVersion();
    static std::int32_t CaclPackVersion();
    std::int32_t CaclLocalVersion() const;
    // 0 when the local patch version is below the server's, else 1 when the
    // local main version is, else 2.
    std::int32_t GetFileUpdateState() const;
    bool CheckNetWork() const { return true; }
    void PlayCG() {}

    std::int32_t LocalMainVersion() const { return m_nLocalMainVersion; }
    void LocalMainVersion(std::int32_t v) { m_nLocalMainVersion = v; }
    std::int32_t LocalPatchVersion() const { return m_nLocalPatchVersion; }
    void LocalPatchVersion(std::int32_t v) { m_nLocalPatchVersion = v; }

    // Where the launcher stands, for the loading display and tests.
    enum class Outcome {
        Running,
        Finished,        // OnFinished ran
        NoNetwork,       // an incomplete patch and no network
        DownloadWarning, // a download failed on both addresses
        Stopped,         // a file of the wrong kind or a broken package; the
                         // launcher-INI mode's two ends (IniModeEnd)
    };
    Outcome GetOutcome() const { return m_eOutcome; }

    // ---- patch mode 1, the launcher-INI mode ----
    // How the mode ended (the outcome is then Stopped): its retries used up
    // and the failure text shown, or the start-up chain restarted in
    // local-bundle mode after the server list.
    enum class IniModeEnd { None, Sorry, Restarted };
    IniModeEnd GetIniModeEnd() const { return m_eIniModeEnd; }

    bool LoadLocalCfg();
    void OnCall_LauncherINI_Init();
    void OnCall_VersionINI_Init(const std::shared_ptr<Resource>& res);
    void OnCall_Config_Loaded(const std::shared_ptr<Resource>& res);
    void Launch_LauncherINI_Start();
    void OnCall_Launch_VersionList(const std::shared_ptr<Resource>& res);
    void OnCall_ServerList(const std::shared_ptr<Resource>& res);
    void OnCall_ResInfo(const std::shared_ptr<Resource>& res);
    void OnCall_CheckVersion(const std::shared_ptr<Resource>& res);
    void Launch_VersionLog();
    void OnCall_VersionLog(const std::shared_ptr<Resource>& res);
    void StartUpdate();
    void TryDownRes();
    // The end of one patch file's download; the failed one is fetched again
    // by its path (the descriptor's name would not find a pack file again).
    void Call_DownFinish(const std::shared_ptr<Resource>& res);
    void Call_DownFinish(const std::shared_ptr<Resource>& res, const std::string& path);
    void OnLauncherDownFailed();
    void OnLauncherCheckFailed();
    void OnLauncherFinished(bool bWriteVer);
    void OnSorry();

    bool m_bInitLauncherINI = false;
    bool m_bInitVersion = false;
    bool m_bFirstGame = false;
    std::vector<std::string> m_vecNeedDownList;
    std::vector<std::string> m_vecFailList;
    std::int32_t m_nCurDownloadedCnt = 0;
    std::int32_t m_nReTry_Check = 0;
    std::int32_t m_nReTry_Down = 0;
    std::int32_t m_nRetry_Max = 3;
    bool m_bOnlyServerList = true;

    // Fields, with their values at construction.
    std::vector<std::string> m_downloadFileList;
    std::int32_t m_iDownloadedFileNum = 0;
    std::int32_t m_iRequestDownloadedFileNum = 0;
    std::int32_t m_nLocalMainVersion = 0;
    std::int32_t m_nLocalPatchVersion = 0;
    std::int32_t m_bPatchFinished = 1;
    bool m_bDownload = false;
    std::int32_t m_nReLoadCnt = -1;
    std::int32_t m_nPatchVer = 2;
    PatchInfo m_PatchInfo;
    bool bHasDownloadFailed = false;

private:
    Launcher() = default;

    using Step = void (Launcher::*)(const std::shared_ptr<Resource>&);
    ResourceLoadedCallBack Continue(Step step);
    void Load(const std::shared_ptr<ResInfo>& info, Step step);
    // The descriptor of a configuration bundle at "config/" + name.
    static std::shared_ptr<ResInfo> ConfigFile(const std::string& name, std::int32_t type, std::int32_t version,
                                               bool bRandCacheNumber);
    // m_bDownload and the resource did not arrive (or arrived unreadable):
    // the retry runs and true is returned.
    bool RetryIfFailed(const std::shared_ptr<Resource>& res, Step step);
    // A launcher file of the launcher-INI mode: from the app package at
    // "config/launcher/" + name, or from the file server at the complete
    // address.
    static std::shared_ptr<ResInfo> IniModeFile(const std::string& name, std::int32_t type, bool bFromServer,
                                                const std::string& address);
    // A launcher file of the launcher-INI mode did not arrive: released, and
    // the check failure runs.
    bool CheckFailed(const std::shared_ptr<Resource>& res);
    // The end of a download pass once every path of it has ended.
    void EndDownloadPassIfDone();
    // RetryDownload; bFreshResource retries with a new resource of the same
    // descriptor (for a resource that cannot be read twice).
    void Retry(const std::shared_ptr<Resource>& res, const ResourceLoadedCallBack& continuation, bool bFreshResource);

    Outcome m_eOutcome = Outcome::Running;
    IniModeEnd m_eIniModeEnd = IniModeEnd::None;
    // The hand-over after the table pack runs once, whoever reports the
    // parsed pack first.
    bool m_bTablesHandedOver = false;
};
