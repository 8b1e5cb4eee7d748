// The launcher's chain of steps over the scripted download slot: which files
// it asks for in which order, its branches and its retries.

#include <gtest/gtest.h>

#include "LauncherTestSupport.h"

using launchertest::Bytes;
using launchertest::LauncherFilesTest;
using launchertest::RecordingFlow;

namespace {

// Runs the launcher's chain of steps frame by frame over bundles built in memory. The fixture
// installs a fake download slot, which records fetches and can fail chosen names, and a recording
// flow that answers network checks and notes the launcher's calls. A case alters bundles, saved
// state or answers first, then calls OnLaunch and steps frames until the outcome is no longer
// Running. Results are read from the fetch list, the flow's records and the text files in the data
// folder. Slot and flow must be in place before OnLaunch.
std::vector<std::uint8_t> TextBundle(const std::string& entry, const std::vector<std::uint8_t>& bytes) {
    return restest::MakeZip({{entry, std::string(bytes.begin(), bytes.end())}});
}
std::vector<std::uint8_t> TextBundle(const std::string& entry, const std::string& text) {
    return restest::MakeZip({{entry, text}});
}

class LauncherFlow : public LauncherFilesTest {
protected:
    void SetUp() override {
        LauncherFilesTest::SetUp();
        slot = std::make_shared<restest::FakeDownloadSlot>();
        ResourceManager::SetDownloadSlot(slot);
        // The registry gets a raw pointer, so the fixture's shared_ptr has to keep the slot alive
        // for as long as frames are stepped.
        SingletonManager::GetInstance().AddSingleton("DownLoadHelperManager", slot.get());
        ResourceManagerFactory::InstallFrameHooks();
        launchertest::RegisterVersionModeManagers();

        flow = std::make_shared<RecordingFlow>();
        Launcher::SetGameFlow(flow);
        // The first case expects these two values in the base path, followed by the platform
        // folder and "V" with the main version.
        GlobleConfig_IP::s_FileServerIP = "http://10.0.0.1";
        GlobleConfig_IP::m_strProjectName = "Tervalo";
        GlobleConfig::m_bLauncher = true;

        // Same main version on both sides, patch 3 in the package and 7 on the server, so by
        // default a case has patches 4 to 7 to catch up on.
        Package(5, 3);
        ServerVersions(5, 7);
        // The list's one entry is patch 6, which lies between 3 and 7, so exactly one art file is
        // due.
        slot->bundles["patchfilelist.bundle"] = TextBundle(
            "patchfilelist", R"(<l><Patch MainVersion="5" PatchVersion="6"><File Path="res/mdl_a.bundle" Size="9"/></Patch></l>)");
        slot->bundles["filecfg.bundle"] = TextBundle("filecfg", R"(<cfg><pack name="p" Diamond="d"/></cfg>)");
        auto record = std::make_shared<ResInfo>();
        record->nResID = 11;
        record->strName = "mdl_a";
        // The address and size agree with the patch entry above. The slot records this file as
        // mdl_a, the record's name, and not under its bundle file name.
        record->strUrl = "res/mdl_a.bundle";
        record->iType = eRT_Model;
        record->iSize = 9;
        const std::vector<std::shared_ptr<ResInfo>> records{record};
        slot->bundles["res.bundle"] = TextBundle("res", ResInfosResource::WriteCatalogue(records));
        // Packs that are not real packs: their walks end at once, logged.
        slot->bundles["xml.bundle"] = TextBundle("xml", Bytes().I32(0).Get());
        slot->bundles["csv.bundle"] = TextBundle("csv", Bytes().I32(0).Get());
    }

    void Package(std::int32_t main, std::int32_t patch) {
        slot->bundles["mainversion.bundle"] = TextBundle("mainversion", Bytes().I32(main).I32(patch).Get());
    }
    void ServerVersions(std::int32_t main, std::int32_t patch) {
        // Main and patch are the third and fourth of six 32-bit numbers. A payload too short to
        // hold them, such as the text "short" used below, makes the file count as failed.
        slot->bundles["versions.bundle"] =
            TextBundle("versions", Bytes().I32(12).I32(40).I32(main).I32(patch).I32(0).I32(0).Get());
    }

    void Frame() {
        stage::FrameClock& clock = stage::FrameClock::GetInstance();
        // The clock moves first because all three passes are given its time. Each frame is 0.1
        // seconds of simulated time, so no case waits in real time.
        clock.Advance(0.1);
        SingletonManager& registry = SingletonManager::GetInstance();
        registry.SingletonsBeforeUpdate(clock.UnscaledTime(), clock.UnscaledDeltaTime());
        registry.SingletonsUpdate(clock.UnscaledTime(), clock.UnscaledDeltaTime());
        registry.SingletonAfterUpdate(clock.UnscaledTime(), clock.UnscaledDeltaTime());
    }
    // The frame limit turns a launcher that hangs into a failed outcome check instead of an
    // endless test.
    void Run(int frames = 200) {
        for (int i = 0; i < frames && Launcher::Instance().GetOutcome() == Launcher::Outcome::Running; ++i) Frame();
        // Five more frames after the end, so that a late fetch or a second hand-over would still
        // show up in the records.
        Frames(5);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    std::shared_ptr<restest::FakeDownloadSlot> slot;
    std::shared_ptr<RecordingFlow> flow;
};

TEST_F(LauncherFlow, PatchNeededFetchesTheFilesInOrderAndHandsOver) {
    flow->formulas = {{1, "x"}};
    Launcher::Instance().OnLaunch();
    Run();
    EXPECT_EQ(Launcher::Instance().GetOutcome(), Launcher::Outcome::Finished);
    // The order is part of the contract: the server's versions are asked for only after the
    // package's own, and the art file comes after the catalogue that describes it and before the
    // table pack.
    EXPECT_EQ(slot->fetched,
              (std::vector<std::string>{"mainversion.bundle", "versions.bundle", "patchfilelist.bundle", "filecfg.bundle",
                                        "res.bundle", "xml.bundle", "mdl_a", "csv.bundle"}));
    // The recorded patch is the server's 7, although the last entry in the patch list is 6.
    EXPECT_EQ(MainVersionText(), "MainVersion=5\nPatchVersion=7\nPatchFinished=1\n");
    // The five configuration names come first, then the art files. ulua.bundle is listed although
    // it is not among the files fetched above.
    EXPECT_EQ(DownloadListText(), "res.bundle\ncsv.bundle\nxml.bundle\nulua.bundle\npatchfilelist.bundle\nmdl_a\n");
    EXPECT_EQ(flow->launcherPicture, (std::vector<bool>{true, false}));
    EXPECT_EQ(flow->added, (std::vector<std::string>{"1:x"}));
    EXPECT_EQ(flow->loadOthers, 1);
    EXPECT_EQ(flow->runGame, 1);
    EXPECT_EQ(flow->stages, (std::vector<eResLoadStage>{eResLoadStage_Version, eResLoadStage_Patch,
                                                         eResLoadStage_ResInfo, eResLoadStage_XML, eResLoadStage_Csv,
                                                         eResLoadStage_Other, eResLoadStage_Cfg}));
    EXPECT_FALSE(flow->warning);
    EXPECT_TRUE(GlobleConfig::m_bInitCsvOk);
    EXPECT_TRUE(GlobleConfig::m_bInitResOk);
    EXPECT_EQ(GlobleConfig_IP::s_FileServerBasePath, "http://10.0.0.1/Tervalo/Windows/V5/");
}

TEST_F(LauncherFlow, TheVerPatchSettingUsesTheTestFolder) {
    flow->verPatch = 1;
    Launcher::Instance().OnLaunch();
    Run();
    // A verPatch of 1 adds "Test" to the version folder; the rest of the path is as in the case
    // before.
    EXPECT_EQ(GlobleConfig_IP::s_FileServerBasePath, "http://10.0.0.1/Tervalo/Windows/V5Test/");
}

TEST_F(LauncherFlow, OfflineOnAnIncompletePatchStopsAfterTheMainVersionFile) {
    // PatchFinished=0 marks an update that was begun and not completed. Without a network the
    // launcher must not go on from such a half-updated state.
    data.Write("MainVersion.txt", "MainVersion=5\nPatchVersion=5\nPatchFinished=0\n");
    flow->lastNet = false;
    stage::LogCapture capture;
    Launcher::Instance().OnLaunch();
    Run();
    EXPECT_EQ(Launcher::Instance().GetOutcome(), Launcher::Outcome::NoNetwork);
    EXPECT_EQ(slot->fetched, (std::vector<std::string>{"mainversion.bundle"}));
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "patch: 提示网络不可用，必须完成上次的完整更新"));
    // The state is left as it was, so the next start still finds the patch unfinished.
    EXPECT_EQ(MainVersionText(), "MainVersion=5\nPatchVersion=5\nPatchFinished=0\n");
    EXPECT_EQ(flow->runGame, 0);
}

TEST_F(LauncherFlow, TheNetworkComingBackResumesAnIncompletePatch) {
    data.Write("MainVersion.txt", "MainVersion=5\nPatchVersion=5\nPatchFinished=0\n");
    // The first network check answers no and the next one yes, which lets the waiting launcher go
    // on within the same start.
    flow->net = {false, true};
    stage::LogCapture capture;
    Launcher::Instance().OnLaunch();
    Run();
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "patch: 强制移动网络继续上次未完成的更新"));
    EXPECT_EQ(Launcher::Instance().GetOutcome(), Launcher::Outcome::Finished);
    // The chain continues from where it stood: the package's file is not loaded a second time.
    EXPECT_EQ(slot->FetchCount("mainversion.bundle"), 1);
    EXPECT_EQ(slot->FetchCount("versions.bundle"), 1);
    EXPECT_EQ(slot->FetchCount("mdl_a"), 1);
    EXPECT_EQ(MainVersionText(), "MainVersion=5\nPatchVersion=7\nPatchFinished=1\n");
}

TEST_F(LauncherFlow, OfflineOnACompletePatchPlaysOnTheLocalVersions) {
    data.Write("MainVersion.txt", "MainVersion=5\nPatchVersion=7\nPatchFinished=1\n");
    flow->lastNet = false;
    Launcher::Instance().OnLaunch();
    Run();
    EXPECT_EQ(Launcher::Instance().GetOutcome(), Launcher::Outcome::Finished);
    // Neither versions.bundle nor mdl_a is asked for: the saved state takes the place of the
    // server's answer, and no patch is due.
    EXPECT_EQ(slot->fetched, (std::vector<std::string>{"mainversion.bundle", "patchfilelist.bundle", "filecfg.bundle",
                                                        "res.bundle", "xml.bundle", "csv.bundle"}));
    EXPECT_EQ(VersionResource::m_iMainVersion, 5);
    // 7 comes from the saved state; the package itself has patch 3.
    EXPECT_EQ(VersionResource::m_iPatchVersion, 7);
    EXPECT_EQ(MainVersionText(), "MainVersion=5\nPatchVersion=7\nPatchFinished=1\n");
    EXPECT_FALSE(std::filesystem::exists(DataFile("downloadfilelist.txt")));
}

TEST_F(LauncherFlow, AFailedDownloadTriesTheNumericAddressThenShowsTheWarning) {
    slot->fail.insert("versions.bundle");
    stage::LogCapture capture;
    Launcher::Instance().OnLaunch();
    Run();
    EXPECT_EQ(Launcher::Instance().GetOutcome(), Launcher::Outcome::DownloadWarning);
    EXPECT_TRUE(flow->warning);
    // One attempt for each address, and then the launcher waits for the player instead of trying
    // on.
    EXPECT_EQ(slot->FetchCount("versions.bundle"), 2);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error,
                                 "versions Download Failed，Retry ? OR Check you network state "));
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "versions retry download "));
    EXPECT_EQ(Launcher::Instance().m_PatchInfo.m_strDesc, "Failed Download versions");
    EXPECT_EQ(flow->runGame, 0);

    // The panel's retry goes on from the same step once the file comes.
    slot->fail.clear();
    Launcher& launcher = Launcher::Instance();
    // The warning keeps the failed step's own callbacks in m_PatchInfo, and handing them back to
    // LoadResource repeats just that step. The failure has to be lifted first, or the retry would
    // end at the warning again.
    launcher.LoadResource(launcher.m_PatchInfo.callbackRes, launcher.m_PatchInfo.m_CallbackWhenSelected);
    // Drops the messages of the failed attempts, so the check below can only match what is logged
    // from here on.
    capture.Clear();
    Run();
    EXPECT_EQ(launcher.GetOutcome(), Launcher::Outcome::Finished);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "下载失败后纠正成功进入游戏"));
}

TEST_F(LauncherFlow, AnUnreadableVersionBundleCountsAsFailed) {
    // The bundle itself opens, but its five bytes cannot hold the version numbers, so a download
    // that succeeds is still treated as a failure.
    slot->bundles["versions.bundle"] = TextBundle("versions", "short");
    Launcher::Instance().OnLaunch();
    Run();
    EXPECT_EQ(Launcher::Instance().GetOutcome(), Launcher::Outcome::DownloadWarning);
    // The local state was never replaced by versions that were not read.
    EXPECT_EQ(MainVersionText(), "");
}

TEST_F(LauncherFlow, ACachedCopyThatFailsIsDroppedBeforeItsRetry) {
    slot->bundles["versions.bundle"] = TextBundle("versions", "short");
    // The same unreadable bundle as in the case before, now reported as cached. If the copy were
    // kept, the retry could be served the same bad bytes again.
    flow->cachedAnyVersion.insert("versions.bundle");
    stage::LogCapture capture;
    Launcher::Instance().OnLaunch();
    Run();
    EXPECT_EQ(flow->dropped, (std::vector<std::string>{"versions.bundle"}));
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Info, "versions cached copy dropped before the retry"));
    // Dropped once, by the first retry: the second attempt left no copy.
    EXPECT_EQ(slot->FetchCount("versions.bundle"), 2);
}

TEST_F(LauncherFlow, AMissingPackageMainVersionFileStops) {
    slot->fail.insert("mainversion.bundle");
    stage::LogCapture capture;
    Launcher::Instance().OnLaunch();
    Run();
    // Stopped and not DownloadWarning: the file belongs to the package, so there is no second
    // address to try, and the single fetch below confirms that no retry was made.
    EXPECT_EQ(Launcher::Instance().GetOutcome(), Launcher::Outcome::Stopped);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "main version file did not load"));
    EXPECT_EQ(slot->fetched, (std::vector<std::string>{"mainversion.bundle"}));
}

TEST_F(LauncherFlow, AFailedTablePackIsRetriedLikeTheOtherFiles) {
    // The table pack is the last file fetched, so this failure comes after the art file is already
    // there.
    slot->fail.insert("csv.bundle");
    Launcher::Instance().OnLaunch();
    Run();
    EXPECT_EQ(Launcher::Instance().GetOutcome(), Launcher::Outcome::DownloadWarning);
    EXPECT_EQ(slot->FetchCount("csv.bundle"), 2);
}

TEST_F(LauncherFlow, TheMainVersionFileLoadsAtMostFiveTimes) {
    Launcher& launcher = Launcher::Instance();
    // Seven calls without a frame between them, two more than the limit, so a counter without a
    // bound would end above 4.
    for (int i = 0; i < 7; ++i) {
        launcher.StartLoadData_MainVersion();
    }
    EXPECT_EQ(launcher.m_nReLoadCnt, 4);
}

TEST_F(LauncherFlow, TheLauncherINIModeIsNotOffered) {
    // Set before OnLaunch, which picks the mode; the launcher then stops without fetching even the
    // package's main version file.
    Launcher::Instance().m_nPatchVer = 1;
    stage::LogCapture capture;
    Launcher::Instance().OnLaunch();
    Run(10);
    EXPECT_TRUE(slot->fetched.empty());
    EXPECT_EQ(Launcher::Instance().GetOutcome(), Launcher::Outcome::Stopped);
}

}  // namespace
