// The background downloader: its list, its queue walk, and its tick driven
// through the real download helper against a scripted file server, with the
// device's reachability scripted through the application settings.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "HaldenEngine/Config/GameXMLMgr.h"
#include "HaldenEngine/Download/BackDownLoadHost.h"
#include "HaldenEngine/Download/BackDownLoadMgr.h"
#include "HaldenEngine/Launcher/DownLoadFileList.h"
#include "Stage/input/AppInfo.h"
#include "Stage/prefs/AppFolders.h"
#include "tests/HaldenEngine/Download/DownloadTestSupport.h"
#include "tests/Stage/TempDir.h"

namespace {

using stage::NetworkReachability;

class ScriptedHost : public BackDownLoadHost {
public:
    bool IsGameLogicInited() override { return inited; }
    bool HasMainRole() override { return mainRole; }
    stage::NullableString WorldMapSceneName(std::int32_t mapId) override {
        const auto it = rows.find(mapId);
        if (it == rows.end()) return nullptr;
        return it->second;
    }

    bool inited = true;
    bool mainRole = true;
    std::map<std::int32_t, std::string> rows;
};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the queue holds, scene by scene, in walk order.
std::vector<std::pair<std::string, std::vector<std::string>>> Queue() {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto& [scene, list] : BackDownLoadMgr::Instance().GetBackDownloadFileList()) {
        out.emplace_back(scene, list ? *list : std::vector<std::string>{});
    }
    return out;
}

class BackDownLoadTest : public dltest::DownloadTest {
protected:
    void SetUp() override {
        dltest::DownloadTest::SetUp();
        DownLoadFileList::ResetInstance();
        BackDownLoadMgr::ResetInstance();
        stage::AppInfo::ResetInstance();
        stage::AppFolders::SetPersistentDataPath(data.Path());
        GlobleConfig_IP::m_bUseDownloadScene = true;
        host = std::make_shared<ScriptedHost>();
        BackDownLoadMgr::SetHost(host);
        ResourceManagerFactory::RegManager(eRT_Model, std::make_shared<dltest::PlainManager>());
        loop->AddHandler(
            stage::FramePhase::Frame,
            [] { BackDownLoadMgr::Instance().CheckBackDownLoad(stage::FrameClock::GetInstance().UnscaledDeltaTime()); },
            0, "game frame");
    }
    void TearDown() override {
        dltest::DownloadTest::TearDown();
        BackDownLoadMgr::ResetInstance();
        DownLoadFileList::ResetInstance();
        stage::AppInfo::ResetInstance();
        stage::AppFolders::ResetToDefaults();
    }

    // A catalogue entry of a model bundle that the file server offers.
    std::shared_ptr<ResInfo> Catalogue(const std::string& name, std::int32_t size = 100, bool served = true) {
        auto info = std::make_shared<ResInfo>();
        info->nResID = ++lastId;
        info->strName = name;
        info->iType = eRT_Model;
        info->iSize = size;
        info->strUrl = "res/" + name + ".bundle";
        ResInfosResource::m_mapAllResinfo.Set(info->nResID, info);
        ResInfosResource::m_mapAllResinfoByName.Set(name, info);
        if (served) http->Script(ServerUrl(name), stage::FakeReply::Ok(dltest::BundleOf(name)));
        return info;
    }

    static void Reach(NetworkReachability r) { stage::AppInfo::GetInstance().SetReachability(r); }
    std::string Recorded() const { return ReadAll(data.Path() / "downloadfilelist.txt"); }
    std::size_t Fetches() const { return http->Requested().size(); }

    stagetest::TempDir data;
    std::shared_ptr<ScriptedHost> host;
};

constexpr const char* kList = R"(<list>
  <scene name="town"><file path="res/mdl_a.bundle"/><file path="res/mdl_b.bundle"/></scene>
  <scene name="cave"><file path="res/mdl_c.bundle"/></scene>
</list>)";

TEST_F(BackDownLoadTest, ReadsScenesAndFilesAndIgnoresEverythingElse) {
    BackDownLoadMgr& mgr = BackDownLoadMgr::Instance();
    mgr.ReadXML(R"(<anything>
        <scene name="B"><file path="b1.bundle"/><File path="ignored.bundle"/><note/></scene>
        <Scene name="ignored"><file path="x.bundle"/></Scene>
        <scene name="A"><file path="a1.bundle"/></scene>
        <scene name="B"><file path="b2.bundle"/></scene>
        <scene name="E"/>
      </anything>)");
    using Q = std::vector<std::pair<std::string, std::vector<std::string>>>;
    EXPECT_EQ(Queue(), (Q{{"B", {"b1.bundle", "b2.bundle"}}, {"A", {"a1.bundle"}}, {"E", {}}}));

    // A scene without a name ends the list where it stands; so does text
    // that is not XML, or no text at all, each with a logged error.
    stage::LogCapture log;
    mgr.ReadXML(R"(<l><scene name="k"><file path="k.bundle"/></scene><scene><file path="z"/></scene>
                   <scene name="late"><file path="l.bundle"/></scene></l>)");
    EXPECT_EQ(Queue(), (Q{{"k", {"k.bundle"}}}));
    mgr.ReadXML("<l><scene name=\"k\">");
    EXPECT_TRUE(Queue().empty());
    mgr.ReadXML(nullptr);
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 3u);
}

TEST_F(BackDownLoadTest, LoadXmlActsOnlyOnTheFileServerWithSceneDownloadOn) {
    GlobleConfig_IP::m_bUseDownloadScene = false;
    BackDownLoadMgr::Instance().LoadXML(kList);
    EXPECT_TRUE(Queue().empty());
    GlobleConfig_IP::m_bUseDownloadScene = true;
    GlobleConfig::SetLoadResourceFromLocalBundle(true);
    BackDownLoadMgr::Instance().LoadXML(kList);
    EXPECT_TRUE(Queue().empty());
    GlobleConfig::SetLoadResourceFromLocalBundle(false);

    // Handed over by the XML registry under the reader's name (the other
    // start-up files are missing here, which the registry logs).
    stage::LogCapture quiet;
    BackDownLoadMgr::InstallXmlReader();
    GameXMLMgr::Instance().AddFile("backdownloadfile.xml", kList);
    GameXMLMgr::Instance().InitAllXml();
    EXPECT_EQ(Queue().size(), 2u);
    GameXMLMgr::ResetInstance();
}

TEST_F(BackDownLoadTest, PruningDropsRecordedFilesAndEmptiedScenes) {
    DownLoadFileList::Instance().AddFile("mdl_a");
    DownLoadFileList::Instance().AddFile("mdl_b");
    DownLoadFileList::Instance().AddFile("mdl_x");
    // The file name is compared as written: "MDL_X" is not "mdl_x".
    BackDownLoadMgr::Instance().LoadXML(R"(<l><scene name="town"><file path="res/mdl_a.bundle"/>
        <file path="other/mdl_b.bytes"/></scene><scene name="cave"><file path="res/MDL_X.bundle"/></scene></l>)");
    using Q = std::vector<std::pair<std::string, std::vector<std::string>>>;
    EXPECT_EQ(Queue(), (Q{{"cave", {"res/MDL_X.bundle"}}}));

    DownLoadFileList::Instance().AddFile("MDL_X");
    BackDownLoadMgr::Instance().InitCheck();
    EXPECT_TRUE(Queue().empty());
}

TEST_F(BackDownLoadTest, NextFileSkipsEmptyScenesAndUsesUpRecordedPaths) {
    BackDownLoadMgr& mgr = BackDownLoadMgr::Instance();
    mgr.ReadXML(R"(<l><scene name="A"/><scene name="B"/><scene name="C"><file path="c.bundle"/></scene></l>)");
    // The last empty scene met before the chosen path (B) goes; A stays.
    EXPECT_EQ(mgr.GetNextFile(), "c.bundle");
    using Q = std::vector<std::pair<std::string, std::vector<std::string>>>;
    EXPECT_EQ(Queue(), (Q{{"A", {}}, {"C", {}}}));
    // Nothing left: the last scene of the map goes, one a call.
    EXPECT_EQ(mgr.GetNextFile(), "");
    EXPECT_EQ(Queue(), (Q{{"A", {}}}));
    EXPECT_EQ(mgr.GetNextFile(), "");
    EXPECT_TRUE(Queue().empty());

    DownLoadFileList::Instance().AddFile("d");
    mgr.InsertFile("D", "x/d.bundle");
    mgr.InsertFile("D", "x/e.bundle");
    EXPECT_EQ(mgr.GetNextFile(), "");
    EXPECT_EQ(mgr.GetNextFile(), "x/e.bundle");
}

TEST_F(BackDownLoadTest, MobileDataFreezesTheTimerAndTheLocalNetworkFetchesOnItsInterval) {
    Catalogue("mdl_a");
    Catalogue("mdl_b");
    Catalogue("mdl_c");
    BackDownLoadMgr::Instance().LoadXML(kList);

    Reach(NetworkReachability::ViaLocalAreaNetwork);
    Frames(4, 1.0);
    EXPECT_FLOAT_EQ(BackDownLoadMgr::m_fCheckBackDownLoadTime, 4.0f);
    for (NetworkReachability r : {NetworkReachability::ViaCarrierDataNetwork, NetworkReachability::NotReachable}) {
        Reach(r);
        Frames(30, 1.0);
        EXPECT_FLOAT_EQ(BackDownLoadMgr::m_fCheckBackDownLoadTime, 4.0f);
        EXPECT_EQ(Fetches(), 0u);
    }

    Reach(NetworkReachability::ViaLocalAreaNetwork);
    Frames(5, 1.0);
    EXPECT_EQ(Fetches(), 0u);
    Frame(1.0);  // the timer reaches ten seconds
    EXPECT_TRUE(BackDownLoadMgr::Instance().IsDownloading());
    Frames(5, 1.0);
    ASSERT_EQ(http->Requested(), std::vector<std::string>{ServerUrl("mdl_a")});
    EXPECT_FALSE(BackDownLoadMgr::Instance().IsDownloading());
    EXPECT_EQ(Recorded(), "mdl_a\n");

    // The timer restarted at the fetch and stood still while it ran.
    Frames(40, 1.0);
    EXPECT_EQ(http->Requested(), (std::vector<std::string>{ServerUrl("mdl_a"), ServerUrl("mdl_b"), ServerUrl("mdl_c")}));
    EXPECT_EQ(Recorded(), "mdl_a\nmdl_b\nmdl_c\n");
    EXPECT_TRUE(Queue().empty());
}

TEST_F(BackDownLoadTest, NothingHappensBeforeTheGameRunsWithItsMainRole) {
    Catalogue("mdl_a");
    BackDownLoadMgr::Instance().LoadXML(kList);
    host->mainRole = false;
    Frames(30, 1.0);
    host->mainRole = true;
    host->inited = false;
    Frames(30, 1.0);
    EXPECT_EQ(BackDownLoadMgr::m_fCheckBackDownLoadTime, 0.0f);
    EXPECT_EQ(Fetches(), 0u);
}

TEST_F(BackDownLoadTest, AFailedFetchLetsBackgroundFetchingGoOn) {
    Catalogue("mdl_a", 100, false);  // the server has no such file
    Catalogue("mdl_b");
    BackDownLoadMgr::Instance().LoadXML(R"(<l><scene name="s"><file path="res/mdl_a.bundle"/>
        <file path="res/mdl_unknown.bundle"/><file path="res/mdl_b.bundle"/></scene></l>)");
    stage::LogCapture log;
    Frames(10, 1.0);
    Frames(10, 1.0);
    // One attempt and three repeats, then the fetch is over.
    EXPECT_EQ(http->RequestCount(ServerUrl("mdl_a")), 4u);
    EXPECT_FALSE(BackDownLoadMgr::Instance().IsDownloading());
    EXPECT_TRUE(GlobleConfig::m_bDownLoadFailed);
    EXPECT_EQ(Recorded(), "");

    // The catalogue does not know the next path: used up without a fetch.
    Frames(10, 1.0);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "mdl_unknown"));
    Frames(15, 1.0);
    EXPECT_EQ(http->RequestCount(ServerUrl("mdl_b")), 1u);
    EXPECT_EQ(Recorded(), "mdl_b\n");
}

TEST_F(BackDownLoadTest, AFetchedFileLoadsLaterFromTheCacheForTheScene) {
    const std::shared_ptr<ResInfo> info = Catalogue("mdl_a");
    BackDownLoadMgr::Instance().LoadXML(kList);
    Frames(15, 1.0);
    ASSERT_EQ(Recorded(), "mdl_a\n");
    EXPECT_FALSE(info->bOnlyDownload);
    EXPECT_EQ(info->nCacheflags, 2u);
    EXPECT_FALSE(info->IsLoadFromLocal());

    // The scene load asks for it: it loads, from the download cache.
    host->inited = false;
    dltest::DownloadTest::Outcome seen;
    const std::shared_ptr<Resource> res =
        ResourceManagerFactory::LoadResource(info, [&seen](const std::shared_ptr<Resource>& r) {
            ++seen.calls;
            seen.succeeded = r && r->IsLoaded();
        });
    RunUntil(seen);
    EXPECT_TRUE(seen.succeeded);
    EXPECT_EQ(http->RequestCount(ServerUrl("mdl_a")), 1u);
}

TEST_F(BackDownLoadTest, EnteringTheWorldRecordsTheMapSceneAndTheTickMovesOn) {
    Catalogue("mdl_a");
    Catalogue("mdl_b");
    Catalogue("mdl_c");
    host->rows = {{1, "TOWN"}, {2, "Cave"}};
    BackDownLoadMgr& mgr = BackDownLoadMgr::Instance();
    mgr.ReadXML(R"(<l><scene name="town"><file path="res/MDL_A.bundle"/><file path="res/mdl_b.bundle"/></scene>
        <scene name="Cave"><file path="res/mdl_c.bundle"/></scene></l>)");

    std::int32_t length = -1;
    EXPECT_TRUE(mgr.IsNeedDownLoad(1, length));
    EXPECT_EQ(length, 200);
    EXPECT_FALSE(mgr.IsNeedDownLoad(9, length));
    EXPECT_EQ(length, 0);

    EXPECT_FALSE(mgr.CheckNeedDownLoad(9));
    EXPECT_TRUE(mgr.CheckNeedDownLoad(1));
    EXPECT_EQ(Recorded(), "mdl_a\nmdl_b\n");
    // The list's "Cave" is never the lower-cased "cave" of its row.
    EXPECT_TRUE(mgr.CheckNeedDownLoad(2));
    using Q = std::vector<std::pair<std::string, std::vector<std::string>>>;
    EXPECT_EQ(Queue(), (Q{{"Cave", {"res/mdl_c.bundle"}}}));

    Frames(15, 1.0);
    EXPECT_EQ(http->Requested(), std::vector<std::string>{ServerUrl("mdl_c")});
    EXPECT_EQ(Recorded(), "mdl_a\nmdl_b\nmdl_c\n");
}

TEST_F(BackDownLoadTest, AFileRecordedDuringItsFetchDoesNotPrune) {
    Catalogue("mdl_a");
    host->rows = {{1, "cave"}};
    BackDownLoadMgr& mgr = BackDownLoadMgr::Instance();
    mgr.ReadXML(kList);
    Frame(10.0);
    ASSERT_TRUE(mgr.IsDownloading());
    // Meanwhile the player enters the world elsewhere and the fetched name
    // gets recorded; "mdl_b" is recorded too but must stay queued, since the
    // fetch's end finds its name recorded already and prunes nothing.
    DownLoadFileList::Instance().AddFile("mdl_a");
    DownLoadFileList::Instance().AddFile("mdl_b");
    Frames(5, 0.1);
    ASSERT_FALSE(mgr.IsDownloading());
    using Q = std::vector<std::pair<std::string, std::vector<std::string>>>;
    EXPECT_EQ(Queue(), (Q{{"town", {"res/mdl_b.bundle"}}, {"cave", {"res/mdl_c.bundle"}}}));
}

}  // namespace
