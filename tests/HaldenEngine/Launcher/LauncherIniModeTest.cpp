// The launcher-INI patch mode, run through the real download helper against
// a scripted file server and a package folder: its order of files, its check
// retries and download passes, the server-list-only path, and the files it
// reads and writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "HaldenEngine/Config/CsvListResourceManager.h"
#include "HaldenEngine/Launcher/LauncherCfg.h"
#include "HaldenEngine/Launcher/LauncherINI.h"
#include "HaldenEngine/Launcher/LauncherINIResourceManager.h"
#include "HaldenEngine/Launcher/LauncherLocalVersion.h"
#include "HaldenEngine/Launcher/LauncherLog.h"
#include "HaldenEngine/Launcher/LauncherLocalVersionResourceManager.h"
#include "HaldenEngine/Launcher/LauncherServerListResourceManager.h"
#include "HaldenEngine/Launcher/LauncherVerLog.h"
#include "HaldenEngine/Launcher/LauncherVerLogResourceManager.h"
#include "HaldenEngine/Launcher/LauncherVersion.h"
#include "HaldenEngine/Launcher/LauncherVersionResourceManager.h"
#include "HaldenEngine/Resource/ResInfosResourceManager.h"
#include "LauncherTestSupport.h"
#include "tests/HaldenEngine/Download/DownloadTestSupport.h"

namespace {

using launchertest::Bytes;
using stage::FakeReply;

// UTF-8 byte order mark, expected at the start of the launcher.ini, localversion.txt and
// serverlist.ini that the launcher writes. The expectations wrap it in std::string wherever a
// literal follows, because two character pointers cannot be added.
constexpr const char* kBom = "\xEF\xBB\xBF";
// The text that LauncherLog must hold for eLLog_Faild once the check retries are used up. It tells
// the player that the update failed and to check the network.
constexpr const char* kSorry = "更新失败了,请检查网络";

class IniFlow : public launchertest::RecordingFlow {
public:
    // Records the call and does not pass it on to the base flow, so the tests can check both the
    // order and the exact percentages.
    void SetLauncherLoadInfo(eLauncherLogType type, float percent) override {
        shown.emplace_back(type, percent);
    }
    // Counts the request and starts nothing, so a run that ends in a restart stays ended and the
    // test can look at the state it left.
    void OnStartLauncher() override { ++restarts; }

    // The progress values shown with the download text, in order.
    std::vector<float> DownloadProgress() const {
        // Keeps the download entries and drops other log types shown in between. Three files that
        // all arrive give 0, 1/3, 2/3 and 1.
        std::vector<float> out;
        for (const auto& [type, percent] : shown) {
            if (type == eLLog_Download) out.push_back(percent);
        }
        return out;
    }

    // Every type and percent pair in the order shown; back() is therefore the last thing the
    // player saw.
    std::vector<std::pair<eLauncherLogType, float>> shown;
    int restarts = 0;
};

// Packs one text as a zip with a single entry, the form in which both the package folder and the
// file server hold the launcher files here.
std::vector<std::uint8_t> Bundle(const std::string& entry, const std::string& text) {
    return restest::MakeZip({{entry, text}});
}

// The INI in the package, and by default also the server's answer. Its addresses must agree with
// the constants below, since the replies are scripted under those and an unscripted address
// answers 404.
const std::string kPackageIni =
    "title=Tervalo\npropjectname=Tervalo\nplatname=Windows\niniurl=http://ini.example\n"
    "serverlisturl=http://files.example/serverlist.bundle\nversionurl=http://files.example/version.bundle\n"
    "resinfourl=http://files.example/res.bundle\nverlogurl=http://files.example/verlog.bundle\n"
    "resurl=http://files.example/patch\n";
// The iniurl value above is only the host; the request goes to a path below it with the Tervalo
// and Windows values in lower case.
const std::string kServerIniUrl = "http://ini.example/tervalo/windows.bundle";
const std::string kServerList = "http://files.example/serverlist.bundle";
const std::string kVersionText = "http://files.example/version.bundle";
const std::string kCatalogue = "http://files.example/res.bundle";
const std::string kVerLog = "http://files.example/verlog.bundle";
// The INI's resurl followed by the server's version number: newver=12 in versionText gives
// patch/12/. A test that changes newver would need replies under another base.
const std::string kPatchBase = "http://files.example/patch/12/";

class LauncherIniModeTest : public dltest::DownloadTest {
protected:
    void SetUp() override {
        // Drops the Launcher and HttpClient instances among others, so it has to come before
        // anything that is set on them, such as the flow and the patch version below.
        launchertest::ResetLauncherStatics();
        // ResetLauncherStatics does not cover LauncherCfg, so without this the addresses and
        // versions read by one test would still be there in the next.
        LauncherCfg::ResetInstance();
        dltest::DownloadTest::SetUp();
        stage::AppFolders::SetPersistentDataPath(data.Path());
        GlobleConfig::SetPlatformLoadPath("file://" + packageFolder.Path().string() + "/");
        GlobleConfig::m_bLauncher = true;

        ResourceManagerFactory::RegManager(eRT_launch_ini, std::make_shared<LauncherINIResourceManager>());
        ResourceManagerFactory::RegManager(eRT_launch_serverlist, std::make_shared<LauncherServerListResourceManager>());
        ResourceManagerFactory::RegManager(eRT_launch_verlog, std::make_shared<LauncherVerLogResourceManager>());
        ResourceManagerFactory::RegManager(eRT_launch_version, std::make_shared<LauncherVersionResourceManager>());
        ResourceManagerFactory::RegManager(eRT_launch_localversion,
                                           std::make_shared<LauncherLocalVersionResourceManager>());
        ResourceManagerFactory::RegManager(eRT_ResInfos, std::make_shared<ResInfosResourceManager>());
        ResourceManagerFactory::RegManager(eRT_CsvList, std::make_shared<CsvListResourceManager>());
        ResourceManagerFactory::RegManager(eRT_Model, std::make_shared<dltest::PlainManager>());

        flow = std::make_shared<IniFlow>();
        // The launcher and the test share this flow, so its records can still be read after the
        // run.
        Launcher::SetGameFlow(flow);
        Launcher::Instance().m_nPatchVer = 1;

        Package("launcher.bundle", "launcher", kPackageIni);
        // Version 10 is below the server's 12, so a full run has something to patch unless a test
        // writes its own local text. There is no resversion line, which is why the first saved
        // copy says resversion=0.
        Package("localversion.bundle", "localversion", "version=10\nshowversion=1.0\n");
    }

    void TearDown() override {
        // The base fixture is taken down first and the folders are put back last, so the data path
        // does not go on pointing at this test's temporary folder.
        dltest::DownloadTest::TearDown();
        launchertest::ResetLauncherStatics();
        LauncherCfg::ResetInstance();
        stage::AppFolders::ResetToDefaults();
    }

    void Package(const std::string& file, const std::string& entry, const std::string& text) {
        const auto bytes = Bundle(entry, text);
        nettest::WriteFile(packageFolder / ("config/launcher/" + file), std::string(bytes.begin(), bytes.end()));
    }
    // Adds one successful reply for the address. Replies are used in the order scripted, and the
    // last one goes on answering: the server INI is served once by Run, yet three starts of the
    // mode can read it.
    void Serve(const std::string& url, const std::string& entry, const std::string& text) {
        http->Script(url, FakeReply::Ok(Bundle(entry, text)));
    }
    // The catalogue on the file server, with the model bundles that it
    // serves under the patch base (all but the missing ones).
    void Catalogue() {
        std::vector<std::shared_ptr<ResInfo>> records;
        for (const std::string& name : models) {
            auto record = std::make_shared<ResInfo>();
            // The number is counted up before use, so no two models of a catalogue share an
            // nResID.
            record->nResID = ++lastId;
            record->strName = name;
            record->strUrl = "res/" + name + ".bundle";
            record->iType = eRT_Model;
            records.push_back(record);
            // A missing model keeps its catalogue record, so the launcher does ask for it and gets
            // a 404. A name without any record, such as mdl_unknown, is not requested at all.
            if (!missing.count(name)) http->Script(kPatchBase + record->strUrl, FakeReply::Ok(dltest::BundleOf(name)));
        }
        const std::vector<std::uint8_t> bytes = ResInfosResource::WriteCatalogue(records);
        http->Script(kCatalogue, FakeReply::Ok(restest::MakeZip({{"res", std::string(bytes.begin(), bytes.end())}})));
    }

    // Runs the launcher until it stops, restarts or hands over.
    void Run(bool onlyServerList) {
        // Replies scripted by a test come first; these answer after them.
        for (const auto& [url, entry, text] : {std::tuple{kServerIniUrl, "launcher", &serverIni},
                                               std::tuple{kServerList, "serverlist", &serverList},
                                               std::tuple{kVersionText, "version", &versionText},
                                               std::tuple{kVerLog, "verlog", &verlog}}) {
            // The loop holds pointers to the optionals, so it sees what the test assigned before
            // calling Run. An empty optional scripts nothing and leaves the address at 404.
            if (*text) Serve(url, entry, **text);
        }
        // Built here and not in SetUp, so that changes a test makes to models and missing still
        // count.
        Catalogue();
        // Four zero bytes, made with the count constructor because a literal would end at its
        // first zero. This reply is queued after those a test scripted for the same address.
        Serve(kPatchBase + "config/csv.bundle", "csv", std::string(4, '\0'));

        Launcher& launcher = Launcher::Instance();
        // Set before OnLaunch so that the choice already holds when the mode starts.
        launcher.m_bOnlyServerList = onlyServerList;
        launcher.OnLaunch();
        // The limit of 2000 frames turns a launcher that never ends into failed expectations
        // instead of a test that hangs.
        for (int i = 0; i < 2000 && launcher.GetOutcome() == Launcher::Outcome::Running; ++i) Frame(0.1);
    }

    // A file that does not exist reads as empty text, so comparing with a non-empty text also
    // proves that the file was written.
    std::string Local(const std::string& name) const { return launchertest::ReadFile(data.Path() / name); }
    bool Shown(eLauncherLogType type) const {
        return std::any_of(flow->shown.begin(), flow->shown.end(), [type](const auto& s) { return s.first == type; });
    }

    stagetest::TempDir data;
    std::shared_ptr<IniFlow> flow;
    // What the file server offers; nothing: the address answers 404.
    std::optional<std::string> serverIni = kPackageIni;
    // The line ends are CR LF on purpose: the saved serverlist.ini must keep them unchanged.
    std::optional<std::string> serverList = std::string("[servers]\r\nmain=1\r\n");
    // The header leads to version 12 and the entries form the chain 10 to 11 (index 1) and 11 to
    // 12 (index 2). The spaces around 1.2 must be gone in the saved showversion.
    std::optional<std::string> versionText = std::string(
        "newver=12|newresver=40|newshowver= 1.2 \nindex=1|cur=10|next=11\nindex=2|cur=11|next=12|mainver=1\n");
    // One file for each step of the chain, so a client at version 10 needs both.
    std::optional<std::string> verlog =
        std::string("maxindex=2\nindex=1\nfilename=res/mdl_a.bundle\nindex=2\nfilename=res/mdl_b.bundle\n");
    std::vector<std::string> models{"mdl_a", "mdl_b"};
    // Names from models that get no reply under the patch base.
    std::set<std::string> missing;
};

// The server offers all the files here too, so the two requests show that this path stops by
// itself after the server list and not for want of an answer.
TEST_F(LauncherIniModeTest, ServerListOnlyRestartsTheStartUpChainInLocalBundleMode) {
    Run(true);
    EXPECT_EQ(Launcher::Instance().GetIniModeEnd(), Launcher::IniModeEnd::Restarted);
    EXPECT_EQ(flow->restarts, 1);
    EXPECT_TRUE(GlobleConfig::IsLoadResourceFromLocalBundle());
    EXPECT_EQ(http->Requested(), (std::vector<std::string>{kServerIniUrl, kServerList}));
    EXPECT_EQ(Local("launcher.ini"), kBom + kPackageIni);
    EXPECT_EQ(Local("localversion.txt"), std::string(kBom) + "version=10\nshowversion=1.0\nresversion=0\n");
    EXPECT_EQ(Local("serverlist.ini"), std::string(kBom) + "[servers]\r\nmain=1\r\n");
    // True because the data folder held no local version when the run began; the equal-version
    // test writes one first and expects false.
    EXPECT_TRUE(Launcher::Instance().m_bFirstGame);

    // The launcher takes no further step.
    Frames(50);
    EXPECT_EQ(http->Requested().size(), 2u);
    EXPECT_EQ(flow->runGame, 0);
}

TEST_F(LauncherIniModeTest, APatchDownloadsTheLoggedFilesAndRecordsTheServerVersion) {
    // Five different names and one repeat lead to three downloads. Config\CSV.bundle is matched
    // despite its case and backslash, and mdl_a is fetched once although both steps list it.
    // config/res.bundle is not fetched in the pass, nor is mdl_unknown, which the catalogue does
    // not have.
    verlog = "maxindex=2\nindex=1\nfilename=res/mdl_a.bundle\nfilename=Config\\CSV.bundle\nindex=2\n"
             "filename=res/mdl_b.bundle\nfilename=res/mdl_a.bundle\nfilename=config/res.bundle\n"
             "filename=res/mdl_unknown.bundle\n";
    Run(false);
    ASSERT_EQ(Launcher::Instance().GetOutcome(), Launcher::Outcome::Finished);
    EXPECT_EQ(flow->runGame, 1);

    // The launcher files in their order, then the pass (the helper takes its
    // requests by load priority), then the table pack through the INI's
    // resource address.
    std::vector<std::string> requested = http->Requested();
    // Five launcher files, three files of the pass and one more request for the table pack make
    // nine.
    ASSERT_EQ(requested.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(requested.begin(), requested.begin() + 5),
              (std::vector<std::string>{kServerIniUrl, kVersionText, kServerList, kCatalogue, kVerLog}));
    std::vector<std::string> pass(requested.begin() + 5, requested.begin() + 8);
    // The order within the pass is not part of what is checked, so both sides are compared sorted.
    std::sort(pass.begin(), pass.end());
    EXPECT_EQ(pass, (std::vector<std::string>{kPatchBase + "config/csv.bundle", kPatchBase + "res/mdl_a.bundle",
                                              kPatchBase + "res/mdl_b.bundle"}));
    EXPECT_EQ(requested.back(), kPatchBase + "config/csv.bundle");
    EXPECT_EQ(Local("localversion.txt"), std::string(kBom) + "version=12\nshowversion=1.2\nresversion=40\n");
    EXPECT_EQ(Local("MainVersion.txt"), "MainVersion=0\nPatchVersion=0\nPatchFinished=1\n");
    // Three files give four values, as 0 is shown before the first one ends. The floats are
    // compared exactly, so the expected values are written as the same divisions.
    EXPECT_EQ(flow->DownloadProgress(), (std::vector<float>{0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
    // The fetch-only mark left the catalogue's descriptors with the pass.
    const std::shared_ptr<ResInfo> a = ResInfosResource::GetResInfo("mdl_a", false);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->bOnlyDownload);
    // The catalogue was written with res/mdl_a.bundle; the descriptor in use carries the full
    // address with the version folder.
    EXPECT_EQ(a->strUrl, kPatchBase + "res/mdl_a.bundle");
    EXPECT_TRUE(Shown(eLLog_Finished));
}

TEST_F(LauncherIniModeTest, AnEqualClientVersionLoadsNoVersionLogAndKeepsTheLocalText) {
    // Has neither a byte order mark nor a final line end, unlike what the launcher writes, so any
    // rewriting of the file would show in the comparison.
    const std::string local = "version=12\nshowversion=mine";
    nettest::WriteFile(data.Path() / "localversion.txt", local);
    Run(false);
    ASSERT_EQ(Launcher::Instance().GetOutcome(), Launcher::Outcome::Finished);
    EXPECT_EQ(http->RequestCount(kVerLog), 0u);
    EXPECT_EQ(Local("localversion.txt"), local);
    // The packaged INI was read (no local copy) and released just before the
    // server's, which shares its number: the server's is fetched all the same.
    EXPECT_EQ(http->RequestCount(kServerIniUrl), 1u);
    EXPECT_FALSE(Launcher::Instance().m_bFirstGame);
    // The package's local version bundle was not needed.
    EXPECT_EQ(LauncherCfg::Instance().m_VersionCfg.strCShowVersion, "mine");
}

TEST_F(LauncherIniModeTest, ALauncherFileFailingThreeTimesShowsTheFailureText) {
    // With no text to serve, the address answers 404 on each attempt.
    serverList.reset();
    stage::LogCapture log;
    Run(true);
    EXPECT_EQ(Launcher::Instance().GetIniModeEnd(), Launcher::IniModeEnd::Sorry);
    EXPECT_EQ(Launcher::Instance().m_nReTry_Check, 3);
    // The mode started again after the first and the second failure; each
    // failure is four attempts of the download helper.
    EXPECT_EQ(http->RequestCount(kServerIniUrl), 3u);
    // Three starts of the mode times four attempts make twelve. The server INI arrives at its
    // first attempt each time, hence the three above.
    EXPECT_EQ(http->RequestCount(kServerList), 12u);
    for (const char* n : {"1", "2", "3"}) {
        EXPECT_TRUE(log.Contains(stage::LogLevel::Info, std::string("Vexalauncher: checkretry count = ") + n)) << n;
    }
    ASSERT_FALSE(flow->shown.empty());
    EXPECT_EQ(flow->shown.back().first, eLLog_Faild);
    EXPECT_EQ(LauncherLog::Instance().GetLog(eLLog_Faild), kSorry);
    EXPECT_EQ(flow->restarts, 0);
    // The server-list-only path turns local bundle mode on only when it succeeds; a run that ends
    // in the failure text leaves it off.
    EXPECT_FALSE(GlobleConfig::IsLoadResourceFromLocalBundle());
}

TEST_F(LauncherIniModeTest, ALauncherFileThatComesBackLetsTheModeGoOn) {
    // Four failed attempts, then the file arrives on the mode's second start.
    for (int i = 0; i < 4; ++i) http->Script(kServerIniUrl, FakeReply::Failed("HTTP 503", 503));
    Run(true);
    EXPECT_EQ(Launcher::Instance().GetIniModeEnd(), Launcher::IniModeEnd::Restarted);
    EXPECT_EQ(Launcher::Instance().m_nReTry_Check, 1);
    EXPECT_EQ(http->RequestCount(kServerIniUrl), 5u);
}

TEST_F(LauncherIniModeTest, TheModesNextStartUsesTheAddressesItReadsThen) {
    const std::string old = "http://files.example/old.bundle";
    std::string first = kPackageIni;
    // find must succeed here: replace throws if the address is not in the text.
    first.replace(first.find(kServerList), kServerList.size(), old);
    // Scripted before Run, so the first start reads this INI and the second reads the unchanged
    // one that Run adds.
    Serve(kServerIniUrl, "launcher", first);
    Run(true);
    EXPECT_EQ(Launcher::Instance().GetIniModeEnd(), Launcher::IniModeEnd::Restarted);
    // The old address has no reply and fails its four attempts in the first start. A second start
    // that kept it would ask it again and raise this count.
    EXPECT_EQ(http->RequestCount(old), 4u);
    EXPECT_EQ(http->RequestCount(kServerList), 1u);
}

TEST_F(LauncherIniModeTest, FailedPatchFilesAreFetchedAgainInTwoMorePassesThenTheFailureText) {
    // The default models go, so the catalogue holds just the ten that the version log names.
    models.clear();
    verlog = "maxindex=1\nindex=1\n";
    for (int i = 0; i < 10; ++i) {
        models.push_back("mdl_" + std::to_string(i));
        *verlog += "filename=res/mdl_" + std::to_string(i) + ".bundle\n";
    }
    // Both stay in the catalogue and in the version log; only their replies are left out.
    missing = {"mdl_3", "mdl_7"};
    stage::LogCapture log;
    Run(false);

    EXPECT_EQ(Launcher::Instance().GetIniModeEnd(), Launcher::IniModeEnd::Sorry);
    EXPECT_EQ(Launcher::Instance().m_nReTry_Down, 3);
    // A file that arrived in the first pass is not asked for again in the later ones.
    EXPECT_EQ(http->RequestCount(kPatchBase + "res/mdl_0.bundle"), 1u);
    // Three passes of four attempts each.
    EXPECT_EQ(http->RequestCount(kPatchBase + "res/mdl_3.bundle"), 12u);
    EXPECT_EQ(http->RequestCount(kPatchBase + "res/mdl_7.bundle"), 12u);
    // The second and third passes: exactly the two, progress from 0 of 2.
    std::vector<float> progress = flow->DownloadProgress();
    // Ten files show eleven values, from 0 to 10 of 10, so a failed file moves the progress on as
    // well. Each later pass has two files and shows three values.
    ASSERT_EQ(progress.size(), 11u + 3u + 3u);
    EXPECT_EQ(std::vector<float>(progress.begin() + 11, progress.end()),
              (std::vector<float>{0.0f, 0.5f, 1.0f, 0.0f, 0.5f, 1.0f}));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "Vexalauncher: down faild count = 2"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "Vexalauncher: downretry count = 3"));
    EXPECT_EQ(flow->shown.back().first, eLLog_Faild);
    // The version is not recorded, and the game does not start.
    EXPECT_EQ(Local("localversion.txt"), std::string(kBom) + "version=10\nshowversion=1.0\nresversion=0\n");
    EXPECT_EQ(flow->runGame, 0);
}

TEST_F(LauncherIniModeTest, AFailedPackFileIsFetchedAgainAtItsOwnAddress) {
    verlog = "maxindex=1\nindex=1\nfilename=config/csv.bundle\n";
    // Four failures fill the first pass for this file; the second pass gets the good reply that
    // Run queues behind them.
    for (int i = 0; i < 4; ++i) http->Script(kPatchBase + "config/csv.bundle", FakeReply::Failed("HTTP 503", 503));
    Run(false);
    EXPECT_EQ(Launcher::Instance().GetOutcome(), Launcher::Outcome::Finished);
    EXPECT_EQ(Launcher::Instance().m_nReTry_Down, 1);
    // The pack has no model record to take its address from, so this makes sure that the second
    // pass keeps the config/ folder in it.
    EXPECT_EQ(http->RequestCount(kPatchBase + "csv.bundle"), 0u);
}

TEST_F(LauncherIniModeTest, ServerIniAddressesMustBeHttpOrHttps) {
    // The server's INI tries to send the later downloads elsewhere.
    serverIni = "serverlisturl=file:///etc/passwd\nversionurl=ftp://evil.example/v\nresurl=//evil.example/\n"
                "verlogurl=HTTPS://files.example/verlog2.bundle\ntitle=Other\n";
    stage::LogCapture log;
    Run(true);
    EXPECT_EQ(Launcher::Instance().GetIniModeEnd(), Launcher::IniModeEnd::Restarted);
    EXPECT_EQ(http->Requested(), (std::vector<std::string>{kServerIniUrl, kServerList}));
    const Launcher_Config& ini = LauncherCfg::Instance().m_LauncherINI;
    // A refused value leaves the field as the packaged INI had set it, so the download still goes
    // to the known server list.
    EXPECT_EQ(ini.strServerListURL, kServerList);
    EXPECT_EQ(ini.strVersionListURL, kVersionText);
    EXPECT_EQ(ini.strResURL, "http://files.example/patch");
    // The scheme is compared ignoring case, but the value is kept as written.
    EXPECT_EQ(ini.strVerLogURL, "HTTPS://files.example/verlog2.bundle");
    EXPECT_EQ(ini.strTitleName, "Other");
    // One error for each of the three refused addresses.
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 3u);
}

// ---- the files' texts ----

class LauncherIniTextTest : public launchertest::LauncherFilesTest {
protected:
    // The base fixture does not reset LauncherCfg, which all the readers below write into, so it
    // is done here and again in TearDown.
    void SetUp() override {
        LauncherFilesTest::SetUp();
        LauncherCfg::ResetInstance();
    }
    void TearDown() override {
        LauncherCfg::ResetInstance();
        LauncherFilesTest::TearDown();
    }
};

TEST_F(LauncherIniTextTest, IniKeysMatchIgnoringCaseAndValuesAreTrimmed) {
    // Lines without an equals sign and unknown keys are skipped, and a later iniurl replaces an
    // earlier one. A value ends at the second equals sign: Android=ignored gives Android, and the
    // address loses the =1 of its query.
    EXPECT_TRUE(LauncherINI::ReadLauncherINI(
        "\r\nno equals here\r\nINIURL = https://Ini.Example/a \r\nlinetype= 3 \r\npublisher=1\r\ncloserecharge=0\r\n"
        "platname=Android=ignored\r\nresurl=http://a/b?p=1\r\nunknown=x\r\niniurl=http://later\r\n"));
    // A reference into the shared configuration, so the later reads in this test show through it
    // without fetching it again.
    const Launcher_Config& ini = LauncherCfg::Instance().m_LauncherINI;
    EXPECT_EQ(ini.strPlatURL, "http://later");
    EXPECT_EQ(ini.nLineType, 3);
    EXPECT_TRUE(ini.bPublisher);
    EXPECT_FALSE(ini.bCloseRecharge);
    EXPECT_EQ(ini.strPlatName, "Android");
    EXPECT_EQ(ini.strResURL, "http://a/b?p");

    // A number that does not parse ends the reading; what came before stays.
    stage::LogCapture log;
    // T comes before the bad number and is stored; U comes after it and is not reached. linetype
    // keeps the 3 from the first read.
    EXPECT_FALSE(LauncherINI::ReadLauncherINI("title=T\nlinetype=three\ntitle=U\n"));
    EXPECT_EQ(ini.strTitleName, "T");
    EXPECT_EQ(ini.nLineType, 3);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "linetype"));

    EXPECT_FALSE(LauncherINI::ReadLauncherINI());  // no local copy yet
    LauncherINI::WriteLauncherINI("title=Saved\n");
    EXPECT_EQ(launchertest::ReadFile(DataFile("launcher.ini")), std::string(kBom) + "title=Saved\n");
    // title is the first key in the file, directly behind the byte order mark, so this succeeds
    // only if the mark is skipped.
    EXPECT_TRUE(LauncherINI::ReadLauncherINI());
    EXPECT_EQ(ini.strTitleName, "Saved");
}

TEST_F(LauncherIniTextTest, AddressesNeedTheirScheme) {
    // Two slashes are required, the scheme has to stand at the very start, and control characters
    // (0x01 and 0x7F here) are refused anywhere in the address.
    const std::vector<std::pair<std::string, bool>> cases{
        {"http://a", true},          {"https://a/b", true},   {"HTTP://A", true},    {"http:/a", false},
        {"file:///etc/passwd", false}, {"ftp://a", false},    {"", false},           {"a/http://b", false},
        {"http://a/\x01", false},    {"https://a\x7f", false},
    };
    for (const auto& [value, accepted] : cases) EXPECT_EQ(LauncherINI::IsAcceptedAddress(value), accepted) << value;
}

TEST_F(LauncherIniTextTest, ServerVersionHeaderAndEntries) {
    // The header line fills the version configuration and each index line adds one entry. Unknown
    // words and lines without a known key are skipped, and resver=41 in an entry leaves the
    // header's 40 alone.
    EXPECT_TRUE(LauncherVersion::ReadVersionFile(
        "\nnewver=12|newresver=40|newshowver=1.2.0\nindex=3|cur=10|next=11|mainver=1\n"
        "index=4| cur = 11 |next=12|resver=41|showver=1.2.0|other\nnothing here\n"));
    const LauncherCfg& cfg = LauncherCfg::Instance();
    EXPECT_EQ(cfg.m_VersionCfg.nSVersion, 12);
    EXPECT_EQ(cfg.m_VersionCfg.nResVersion, 40);
    EXPECT_EQ(cfg.m_VersionCfg.strSShowVersion, "1.2.0");
    ASSERT_EQ(cfg.m_VersionList.vecVersionData.Count(), 2);
    // Only the fields that the line names are set; those it leaves out, such as showver, are
    // expected at their defaults.
    SVersion_Info first;
    first.nIndex = 3;
    first.nOldVer = 10;
    first.nNewVer = 11;
    first.bMainVer = true;
    EXPECT_EQ(cfg.m_VersionList.vecVersionData[0], first);
    EXPECT_EQ(cfg.m_VersionList.vecVersionData[1].nOldVer, 11);
    EXPECT_EQ(cfg.m_VersionList.vecVersionData[1].strShowVer, "1.2.0");
    // The lookup goes by the version an entry leads to: 12 is the target of index 4, while 10 is
    // only a starting version and gives -1.
    EXPECT_EQ(cfg.m_VersionList.GetCurVerIndex(12), 4);
    EXPECT_EQ(cfg.m_VersionList.GetCurVerIndex(10), -1);

    // A broken entry is not appended and ends the reading.
    stage::LogCapture log;
    EXPECT_FALSE(LauncherVersion::ReadVersionFile("index=5|cur=x\nindex=6\n"));
    // Still two: entry 5 is dropped for its bad number, entry 6 is not reached, and the entries of
    // the earlier read remain.
    EXPECT_EQ(cfg.m_VersionList.vecVersionData.Count(), 2);
    EXPECT_FALSE(LauncherVersion::ReadVersionFile("newver\n"));
}

TEST_F(LauncherIniTextTest, VersionLogListsAndTheNeededFiles) {
    // Names before the first index belong to no step and are dropped. An index may come again and
    // adds to its list, so index 0 ends up with a and c.
    EXPECT_TRUE(LauncherVerLog::ReadVerLog(
        "filename=before.bundle\nmaxindex=5\nindex=0\nfilename=a\nindex=2\nfilename= b \nfilename=a\n"
        "index=0\nfilename=c\nindex=7\nfilename=late\n"));
    const SVersionLog& log = LauncherCfg::Instance().m_VersionLog;
    EXPECT_EQ(log.nMaxIndex, 5);
    // The lower bound is excluded and the upper one included, so -1 is needed to get index 0.
    // Index 2 adds b; its a is already in the list. Index 7 lies above 5.
    EXPECT_EQ(log.GetNeedUpdateList(-1, 5), (std::vector<std::string>{"a", "c", "b"}));
    // With index 0 left out, a is no longer a repeat and keeps its place after b.
    EXPECT_EQ(log.GetNeedUpdateList(0, 5), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(log.GetNeedUpdateList(2, 5), std::vector<std::string>{});
}

TEST_F(LauncherIniTextTest, LocalVersionReadsAndWrites) {
    EXPECT_FALSE(LauncherLocalVersion::ReadVersionFile());
    // The key matches ignoring case, and the spaces around 7 are dropped. The resversion line is
    // not taken over, so nResVersion stays 0.
    EXPECT_TRUE(LauncherLocalVersion::ReadVersionFile("Version = 7\r\nshowversion=0.7 beta\r\nresversion=99\r\n"));
    Version_Config& cfg = LauncherCfg::Instance().m_VersionCfg;
    EXPECT_EQ(cfg.nCVersion, 7);
    EXPECT_EQ(cfg.nResVersion, 0);
    cfg.nResVersion = 3;
    LauncherLocalVersion::WriteVersionFile();
    EXPECT_EQ(launchertest::ReadFile(DataFile("localversion.txt")),
              std::string(kBom) + "version=7\nshowversion=0.7 beta\nresversion=3\n");
    // Cleared so that the 7 below can only come from the file just written.
    cfg.nCVersion = 0;
    EXPECT_TRUE(LauncherLocalVersion::ReadVersionFile());
    EXPECT_EQ(cfg.nCVersion, 7);
}

}  // namespace
