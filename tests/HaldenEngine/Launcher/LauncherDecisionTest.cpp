// The launcher's version decision and its download list, on records set up
// directly.

#include <gtest/gtest.h>

#include "LauncherTestSupport.h"

using launchertest::LauncherFilesTest;
using launchertest::RecordingFlow;

namespace {

// Checks how the launcher compares the package, local and server versions, and which files it then
// lists for download. Tests set the pairs with Local and Server, call UpdateVersionInfo or
// GenerateDownloadFileList, and read the outcome from the version resources, the recorded names
// and the RecordingFlow, which counts cache cleanings. The versions, the catalogue and the file
// list are global state, so a test sets the pairs it depends on before the call.
class LauncherDecision : public LauncherFilesTest {
protected:
    void SetUp() override {
        LauncherFilesTest::SetUp();
        flow = std::make_shared<RecordingFlow>();
        Launcher::SetGameFlow(flow);
        Launcher::InstallFileServices();
        // The package is (5, 3) in all these tests; the expected results below are worked out
        // against that pair.
        MainVersionResource::m_iPackMainVersion = 5;
        MainVersionResource::m_iPackPatchVersion = 3;
    }

    static std::shared_ptr<ResInfo> Catalogue(std::uint32_t id, const std::string& name, ResType type,
                                              std::int32_t size, std::int32_t version = 1) {
        auto info = std::make_shared<ResInfo>();
        info->nResID = id;
        info->strName = name;
        info->strUrl = "res/" + name + ".bundle";
        info->iType = type;
        info->iSize = size;
        info->iVersion = version;
        // Entered under both id and name, because the tests look resources up by name as well. The
        // url above has the form that the patch lists give as Path.
        ResInfosResource::m_mapAllResinfo.Add(id, info);
        ResInfosResource::m_mapAllResinfoByName.Add(name, info);
        return info;
    }

    static void Local(std::int32_t main, std::int32_t patch) {
        Launcher::Instance().LocalMainVersion(main);
        Launcher::Instance().LocalPatchVersion(patch);
    }
    static void Server(std::int32_t main, std::int32_t patch) {
        VersionResource::m_iMainVersion = main;
        VersionResource::m_iPatchVersion = patch;
    }
    std::vector<std::string> Recorded() const {
        std::vector<std::string> names;
        // Keeps only the names, in the order of the list, so callers can compare the sequence as
        // well.
        for (const auto& e : DownLoadFileList::Instance().Names()) names.push_back(e.first);
        return names;
    }

    std::shared_ptr<RecordingFlow> flow;
};

const std::vector<std::string> kFiveConfigNames{"res.bundle", "csv.bundle", "xml.bundle", "ulua.bundle",
                                                "patchfilelist.bundle"};

TEST_F(LauncherDecision, FirstStartOnTheServersVersionRecordsNothing) {
    Launcher& launcher = Launcher::Instance();
    launcher.m_bDownload = true;
    // The pair (0, 0) stands for a first start: the launcher takes over (5, 3), finds nothing
    // newer on the server and has no old data to clean.
    Local(0, 0);
    Server(5, 3);
    launcher.UpdateVersionInfo();
    EXPECT_EQ(launcher.LocalMainVersion(), 5);
    EXPECT_EQ(launcher.LocalPatchVersion(), 3);
    EXPECT_TRUE(Recorded().empty());
    EXPECT_EQ(flow->cacheCleared, 0);
}

TEST_F(LauncherDecision, ANewerServerRecordsTheFiveConfigurationNames) {
    Launcher& launcher = Launcher::Instance();
    launcher.m_bDownload = true;
    Local(5, 3);
    Server(5, 7);
    launcher.UpdateVersionInfo();
    EXPECT_EQ(Recorded(), kFiveConfigNames);
    EXPECT_EQ(DownloadListText(), "res.bundle\ncsv.bundle\nxml.bundle\nulua.bundle\npatchfilelist.bundle\n");
    // Once recorded, the packs and the catalogue come from the file server.
    const std::shared_ptr<ResInfo> csv = Launcher::GetConfigResEx("csv.bundle", eRT_CsvList, "config/csv.bundle", 9, false);
    // csv.bundle is one of the five recorded names, which is why it is no longer taken from the
    // package.
    EXPECT_FALSE(csv->IsLoadFromLocal());
    EXPECT_EQ(csv->nCacheflags, 2u);
}

TEST_F(LauncherDecision, AnUpdatedAppOverOlderDataCleansTheCacheFirst) {
    data.Write("downloadfilelist.txt", "old_a\nold_b\n");
    // The data on disk is at (5, 1), below the package's (5, 3), and this is what triggers the
    // cleaning.
    data.Write("MainVersion.txt", "MainVersion=5\nPatchVersion=1\nPatchFinished=1\n");
    Launcher& launcher = Launcher::Instance();
    // Both files must be read before the update, which decides on the values in memory. The two
    // old names are then in the list, so finding it empty later shows that cleaning cleared memory
    // as well as disk.
    DownLoadFileList::Instance().ReadFileList();
    launcher.ReadLocalVersion();
    launcher.m_bDownload = true;
    Server(5, 3);
    stage::LogCapture capture;
    launcher.UpdateVersionInfo();
    EXPECT_EQ(flow->cacheCleared, 1);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Info, "Succeed to Clean Cache"));
    EXPECT_EQ(launcher.LocalPatchVersion(), 3);
    EXPECT_TRUE(Recorded().empty());
    EXPECT_FALSE(std::filesystem::exists(DataFile("downloadfilelist.txt")));
    EXPECT_FALSE(std::filesystem::exists(DataFile("MainVersion.txt")));
}

TEST_F(LauncherDecision, CleaningCases) {
    struct Case {
        std::int32_t localMain, localPatch;
        bool cleaned;
    };
    // Package (5, 3).
    const Case cases[] = {{5, 1, true}, {4, 9, true}, {5, 3, false}, {5, 6, false}, {6, 0, false}, {0, 0, false}};
    // The main version is compared first: (4, 9) is older than (5, 3) despite its higher patch,
    // while (5, 6) and (6, 0) are not older. The pair (0, 0) is a first start and is exempt.
    for (const Case& c : cases) {
        flow->cacheCleared = 0;
        // Set again in each round, because UpdateVersionInfo writes the local pair itself, for
        // example when it cleans.
        Local(c.localMain, c.localPatch);
        Launcher::Instance().m_bDownload = true;
        Server(9, 9);
        Launcher::Instance().UpdateVersionInfo();
        EXPECT_EQ(flow->cacheCleared, c.cleaned ? 1 : 0) << c.localMain << "," << c.localPatch;
    }
}

TEST_F(LauncherDecision, OfflineTheServerPairBecomesTheLocalPairAndTheTablePackKeepsItsVersion) {
    // Offline, the table pack's version comes from this stored preference, so it must be there
    // before the update.
    stage::KeyValueStore::GetInstance().SetInt(Launcher::kCsvVersionPreference, 12);
    Launcher& launcher = Launcher::Instance();
    launcher.m_bDownload = false;
    Local(5, 7);
    Server(0, 0);
    launcher.UpdateVersionInfo();
    EXPECT_EQ(VersionResource::m_iMainVersion, 5);
    EXPECT_EQ(VersionResource::m_iPatchVersion, 7);
    EXPECT_EQ(VersionResource::m_iCsvVersion, 12);
    // Main times 1000 plus patch: 5 * 1000 + 7.
    EXPECT_EQ(Launcher::CaclVersionResourceVersion(), 5007);
    EXPECT_TRUE(Recorded().empty());
}

TEST_F(LauncherDecision, TheDownloadListTakesTheNewerPatchesOfThePackagesMainVersion) {
    Catalogue(11, "mdl_a", eRT_Model, 100);
    Catalogue(12, "mdl_b", eRT_Model, 20);
    Catalogue(13, "tex_c", eRT_Tex, 3);
    // The sizes are chosen so that a wrong total gives itself away: mdl_old would add 1000 and
    // mdl_cached 50.
    Catalogue(14, "mdl_old", eRT_Model, 1000);
    Catalogue(15, "mdl_cached", eRT_Model, 50, 4);
    const std::shared_ptr<ResInfo> dep = Catalogue(16, "dep_x", eRT_Dependence, 0, 0);
    const std::shared_ptr<ResInfo> depNew = Catalogue(17, "dep_y", eRT_Dependence, 0, 9000);
    // With local (5, 3), only patches 4, 6 and 7 of main version 5 count. Patches 2 and 3 are not
    // newer, and main versions 4 and 6 do not belong to this package.
    ASSERT_TRUE(PathchFileList::ParseFileList(R"(<l>
  <Patch MainVersion="4" PatchVersion="9"><File Path="res/mdl_old.bundle"/></Patch>
  <Patch MainVersion="5" PatchVersion="2"><File Path="res/mdl_old.bundle"/></Patch>
  <Patch MainVersion="5" PatchVersion="3"><File Path="res/mdl_old.bundle"/></Patch>
  <Patch MainVersion="5" PatchVersion="4"><File Path="res/MDL_A.bundle"/><File Path="res/mdl_cached.bundle"/></Patch>
  <Patch MainVersion="5" PatchVersion="6"><File Path="res/dep_x.bundle"/><File Path="res/missing.bundle"/><File Path="res/dep_y.bundle"/></Patch>
  <Patch MainVersion="5" PatchVersion="7"><File Path="res/mdl_b.bundle"/><File Path="res/MDL_A.bundle"/><File Path="res/tex_c.bundle"/></Patch>
  <Patch MainVersion="6" PatchVersion="1"><File Path="res/mdl_old.bundle"/></Patch>
</l>)"));
    // The key is file name and version. It matches the catalogue's version 4, so the file is still
    // listed but its 50 bytes are not added.
    flow->cached.insert("mdl_cached.bundle@4");
    Local(5, 3);
    stage::LogCapture capture;
    const std::int32_t total = Launcher::Instance().GenerateDownloadFileList();
    // The order is that of first mention, spelled as in the patch. MDL_A finds the catalogue's
    // mdl_a despite its case, and its second mention in patch 7 is dropped.
    EXPECT_EQ(Launcher::Instance().m_downloadFileList,
              (std::vector<std::string>{"res/MDL_A.bundle", "res/mdl_cached.bundle", "res/dep_x.bundle",
                                        "res/dep_y.bundle", "res/mdl_b.bundle", "res/tex_c.bundle"}));
    // A file listed twice counts once; the cached one adds nothing.
    EXPECT_EQ(total, 100 + 20 + 3);
    // A path without a catalogue entry is logged and left out, and the files after it are still
    // handled, as dep_y shows.
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "res/missing.bundlenot found download file in res records."));
    // Dependence bundles reach at least main * 1000 + patch.
    EXPECT_EQ(dep->iVersion, 5006);
    EXPECT_EQ(depNew->iVersion, 9000);
    const std::shared_ptr<ResInfo> a = ResInfosResource::GetResInfo("mdl_a", false);
    EXPECT_EQ(a->nCacheflags, 2u);
    EXPECT_FALSE(a->IsLoadFromLocal());
    // It appears only in skipped patches, so it still loads from the package.
    EXPECT_TRUE(ResInfosResource::GetResInfo("mdl_old", false)->IsLoadFromLocal());
}

TEST_F(LauncherDecision, PatchesNotAboveTheLocalPatchAreSkipped) {
    Catalogue(11, "mdl_a", eRT_Model, 100);
    Catalogue(12, "mdl_b", eRT_Model, 20);
    ASSERT_TRUE(PathchFileList::ParseFileList(R"(<l>
  <Patch MainVersion="5" PatchVersion="5"><File Path="res/mdl_a.bundle"/></Patch>
  <Patch MainVersion="5" PatchVersion="6"><File Path="res/mdl_b.bundle"/></Patch>
</l>)"));
    // The local patch 5 is above the package's 3, so it is the local one that sets the limit.
    // Patch 5 equals it and is skipped, leaving only the 20 of mdl_b.
    Local(5, 5);
    EXPECT_EQ(Launcher::Instance().GenerateDownloadFileList(), 20);
    EXPECT_EQ(Launcher::Instance().m_downloadFileList, (std::vector<std::string>{"res/mdl_b.bundle"}));
}

TEST_F(LauncherDecision, UpdateStateAndVersionNumbers) {
    Local(5, 3);
    Server(5, 7);
    // State 0 is a newer patch under the same main version, 1 a different main version and 2 no
    // difference.
    EXPECT_EQ(Launcher::Instance().GetFileUpdateState(), 0);
    Server(6, 3);
    EXPECT_EQ(Launcher::Instance().GetFileUpdateState(), 1);
    Server(5, 3);
    EXPECT_EQ(Launcher::Instance().GetFileUpdateState(), 2);
    // Both numbers are main * 1000 + patch. They agree here only because the local pair equals the
    // package's.
    EXPECT_EQ(Launcher::CaclPackVersion(), 5003);
    EXPECT_EQ(Launcher::Instance().CaclLocalVersion(), 5003);
}

TEST_F(LauncherDecision, FormulasAreRegisteredInTableOrder) {
    // The ids are out of numeric order on purpose: registering 3 before 1 shows that the table's
    // order is kept and not sorted.
    flow->formulas = {{3, "a+b"}, {1, "a*2"}};
    Launcher::Instance().InitFormular();
    EXPECT_EQ(flow->added, (std::vector<std::string>{"3:a+b", "1:a*2"}));
}

}  // namespace
