// The launcher from start to finish against a file server on the loopback
// address: the sample package and file-server tree made by the python3
// fixture, the real HTTP client with its download cache, the download helper
// and the resource managers, run frame by frame. Each case checks what the
// launcher leaves in MainVersion.txt and downloadfilelist.txt.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "HaldenEngine/Download/DownLoadHelper.h"
#include "HaldenEngine/Download/DownLoadHelperManager.h"
#include "LauncherTestSupport.h"
#include "Stage/core/FrameLoop.h"
#include "Stage/net/CurlHttpClient.h"
#include "Stage/net/DownloadCache.h"
#include "Stage/runtime/SafePath.h"
#include "tests/HaldenEngine/Download/DownloadTestSupport.h"
#include "tests/Stage/net/NetTestSupport.h"
#include "tests/TestPaths.h"

using launchertest::ReadFile;
using launchertest::RecordingFlow;

namespace {

constexpr const char* kKey = "E2eFileKey-For-The-Launcher-0042";
constexpr const char* kIV = "e2e-launcher-iv!";

const std::string kFiveNames = "res.bundle\ncsv.bundle\nxml.bundle\nulua.bundle\npatchfilelist.bundle\n";
const std::string kAllPatches = "mdl_sword\nmdl_shield\nmdl_helmet\ndep_common\nmdl_boots\n";
const std::string kState57 = "MainVersion=5\nPatchVersion=7\nPatchFinished=1\n";

// The tree is made once for the whole suite.
const std::filesystem::path& Tree() {
    static nettest::TempDir dir;
    static bool made = [] {
        const std::string cmd = std::string(TERVALO_PYTHON) + " " + TERVALO_FIXTURES_DIR +
                                "/launcher_fileserver.py " + dir.Path().string() + " " + kKey + " " + kIV;
        return std::system(cmd.c_str()) == 0;
    }();
    EXPECT_TRUE(made) << "the fixture script failed";
    return dir.Path();
}

// The file server: serves the fixture's tree, counts requests by path, and
// can refuse requests addressed by host name, refuse everything, serve
// another version bundle, or look at the client's files while a patch
// downloads.
class FileServer {
public:
    FileServer() {
        server_.Routes().Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        server_.Start();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(server_.Port()); }
    std::string HostName() const { return "http://localhost:" + std::to_string(server_.Port()); }

    int Hits(const std::string& part) {
        std::lock_guard<std::mutex> lock(mutex_);
        int n = 0;
        for (const auto& [path, count] : hits_) n += path.find(part) != std::string::npos ? count : 0;
        return n;
    }
    int TotalHits() { return Hits("/"); }
    void ClearHits() {
        std::lock_guard<std::mutex> lock(mutex_);
        hits_.clear();
    }

    std::atomic<bool> refuseAll{false};
    std::atomic<bool> refuseHostName{false};
    std::filesystem::path versionsFile;  // empty: the tree's own
    // Called (on the server's thread) for each art bundle requested.
    std::function<void(const std::string& path)> onArtRequest;

private:
    void Serve(const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++hits_[req.path];
        }
        const std::string host = req.get_header_value("Host");
        if (refuseAll || (refuseHostName && host.rfind("localhost", 0) == 0)) {
            res.status = 503;
            return;
        }
        const stage::SafePathResult rel = stage::SafePath::CheckRelative(req.path.substr(1));
        if (!rel) {
            res.status = 400;
            return;
        }
        std::filesystem::path file = Tree() / "fileserver" / rel.path;
        if (!versionsFile.empty() && file.filename() == "versions.bundle") file = versionsFile;
        if (rel.path.find("/res/") != std::string::npos && onArtRequest) onArtRequest(rel.path);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            res.status = 404;
            return;
        }
        res.set_content(ReadFile(file), "application/octet-stream");
    }

    nettest::LoopbackServer server_;
    std::mutex mutex_;
    std::map<std::string, int> hits_;
};

class LauncherEndToEnd : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(Tree().empty()); }
    void TearDown() override { StopClient(); }

    // One start of the client: everything in memory is new, the persistent
    // data folder and the download cache are what earlier starts left.
    Launcher::Outcome Launch(std::vector<bool> net, bool byHostName = false) {
        StopClient();
        launchertest::ResetLauncherStatics();
        DownLoadHelperManager::ResetInstance();
        DownLoadHelper::ResetToDefaults();
        frame = std::make_unique<dltest::ClientFrame>();
        stage::AppFolders::SetPersistentDataPath(data.Path());
        stage::KeyValueStore::ResetInstance();
        CipherSettings::SetFileKey(kKey);
        CipherSettings::SetIV(kIV);

        stage::HttpClientOptions options;
        options.cacheFolder = cache.Path();
        options.packageFolder = Tree();
        options.stallTimeoutSeconds = 10.0;
        stage::HttpClient::SetInstance(std::make_shared<stage::CurlHttpClient>(options));
        launchertest::RegisterVersionModeManagers();

        GlobleConfig::SetPlatformLoadPath("file://");
        GlobleConfig::m_bLauncher = true;
        GlobleConfig_IP::s_FileServer = server.HostName();
        GlobleConfig_IP::s_FileServerIP = server.Address();
        GlobleConfig_IP::m_bResServerUseURL = byHostName;
        GlobleConfig_IP::m_strProjectName = "Tervalo";
        GlobleConfig_IP::m_curPlatform = 2;

        flow = std::make_shared<RecordingFlow>();
        flow->realCache = true;
        flow->net = std::move(net);
        Launcher::SetGameFlow(flow);

        Launcher::Instance().OnLaunch();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Launcher::Instance().GetOutcome() == Launcher::Outcome::Running &&
               std::chrono::steady_clock::now() < end) {
            frame->Loop().Step(0.05);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return Launcher::Instance().GetOutcome();
    }

    void StopClient() {
        if (!frame) return;
        frame.reset();
        launchertest::ResetLauncherStatics();
        stage::AppFolders::ResetToDefaults();
    }

    std::string MainVersionText() const { return ReadFile(data / "MainVersion.txt"); }
    std::string DownloadListText() const { return ReadFile(data / "downloadfilelist.txt"); }
    bool HasDownloadList() const { return std::filesystem::exists(data / "downloadfilelist.txt"); }

    FileServer server;
    nettest::TempDir data;
    nettest::TempDir cache;
    std::unique_ptr<dltest::ClientFrame> frame;
    std::shared_ptr<RecordingFlow> flow;
};

TEST_F(LauncherEndToEnd, FirstStartDownloadsThePatchesOfThePackagesMainVersion) {
    std::vector<std::string> statesDuringPatch;
    std::mutex m;
    server.onArtRequest = [&](const std::string&) {
        std::lock_guard<std::mutex> lock(m);
        statesDuringPatch.push_back(ReadFile(data / "MainVersion.txt"));
    };
    ASSERT_EQ(Launch({true}), Launcher::Outcome::Finished);
    EXPECT_EQ(MainVersionText(), kState57);
    EXPECT_EQ(DownloadListText(), kFiveNames + kAllPatches);
    // While the patch downloads, the state says it is unfinished.
    ASSERT_FALSE(statesDuringPatch.empty());
    for (const std::string& s : statesDuringPatch) EXPECT_EQ(s, "MainVersion=5\nPatchVersion=3\nPatchFinished=0\n");
    // Each changed bundle once; main 4 and 6, and patches up to the
    // package's own, are left alone.
    EXPECT_EQ(server.Hits("/res/mdl_sword.bundle"), 1);
    EXPECT_EQ(server.Hits("/res/dep_common.bundle"), 1);
    EXPECT_EQ(server.Hits("/res/"), 5);
    EXPECT_EQ(server.Hits("/Tervalo/Windows/V5/config/versions.bundle"), 1);
    // The dependence bundle is kept under main * 1000 + its patch.
    EXPECT_TRUE(stage::HttpClient::GetInstance().IsCached("dep_common.bundle", 5006));
    EXPECT_EQ(flow->runGame, 1);
    EXPECT_FALSE(flow->warning);
}

TEST_F(LauncherEndToEnd, FirstStartOnTheServersOwnVersionRecordsNothing) {
    server.versionsFile = Tree() / "variants" / "versions-5-3.bundle";
    ASSERT_EQ(Launch({true}), Launcher::Outcome::Finished);
    EXPECT_EQ(MainVersionText(), "MainVersion=5\nPatchVersion=3\nPatchFinished=1\n");
    EXPECT_FALSE(HasDownloadList());
    EXPECT_EQ(server.Hits("/res/"), 0);
    // The configuration came from the package, only the version bundle and
    // the single-file configuration from the server.
    EXPECT_EQ(server.TotalHits(), 2);
}

TEST_F(LauncherEndToEnd, NothingToPatch) {
    ASSERT_EQ(Launch({true}), Launcher::Outcome::Finished);
    server.ClearHits();
    ASSERT_EQ(Launch({true}), Launcher::Outcome::Finished);
    EXPECT_EQ(MainVersionText(), kState57);
    EXPECT_EQ(DownloadListText(), kFiveNames + kAllPatches);
    EXPECT_EQ(server.Hits("/res/"), 0);
    // Fetched anew at every start: the version bundle and the single-file
    // configuration; the recorded packs come from the download cache.
    EXPECT_EQ(server.TotalHits(), 2);
}

TEST_F(LauncherEndToEnd, PatchNeeded) {
    std::filesystem::create_directories(data.Path());
    nettest::WriteFile(data / "MainVersion.txt", "MainVersion=5\nPatchVersion=5\nPatchFinished=1\n");
    nettest::WriteFile(data / "downloadfilelist.txt", kFiveNames + "mdl_sword\nmdl_shield\nmdl_helmet\n");
    std::vector<std::string> requested;
    std::mutex m;
    server.onArtRequest = [&](const std::string& path) {
        std::lock_guard<std::mutex> lock(m);
        requested.push_back(path + " " + ReadFile(data / "MainVersion.txt"));
    };
    ASSERT_EQ(Launch({true}), Launcher::Outcome::Finished);
    EXPECT_EQ(MainVersionText(), kState57);
    EXPECT_EQ(DownloadListText(), kFiveNames + kAllPatches);
    const std::string unfinished = "MainVersion=5\nPatchVersion=5\nPatchFinished=0\n";
    EXPECT_EQ(requested, (std::vector<std::string>{"Tervalo/Windows/V5/res/dep_common.bundle " + unfinished,
                                                   "Tervalo/Windows/V5/res/mdl_sword.bundle " + unfinished,
                                                   "Tervalo/Windows/V5/res/mdl_boots.bundle " + unfinished}));
    EXPECT_EQ(flow->launcherPicture, (std::vector<bool>{true, false}));
}

TEST_F(LauncherEndToEnd, OfflineWithACompletePatch) {
    ASSERT_EQ(Launch({true}), Launcher::Outcome::Finished);
    server.ClearHits();
    server.refuseAll = true;
    ASSERT_EQ(Launch({false}), Launcher::Outcome::Finished);
    EXPECT_EQ(MainVersionText(), kState57);
    EXPECT_EQ(DownloadListText(), kFiveNames + kAllPatches);
    // The recorded packs came from the download cache, the rest from the package.
    EXPECT_EQ(server.TotalHits(), 0);
    EXPECT_EQ(flow->runGame, 1);
    EXPECT_TRUE(CSVListResource::ResParsed);
    EXPECT_FALSE(CSVListResource::ResFailed);
}

TEST_F(LauncherEndToEnd, OfflineWithAnIncompletePatchStops) {
    std::filesystem::create_directories(data.Path());
    const std::string state = "MainVersion=5\nPatchVersion=5\nPatchFinished=0\n";
    const std::string list = kFiveNames + "mdl_sword\n";
    nettest::WriteFile(data / "MainVersion.txt", state);
    nettest::WriteFile(data / "downloadfilelist.txt", list);
    {
        stage::LogCapture capture;
        ASSERT_EQ(Launch({false}), Launcher::Outcome::NoNetwork);
        EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "patch: 提示网络不可用，必须完成上次的完整更新"));
    }
    EXPECT_EQ(MainVersionText(), state);
    EXPECT_EQ(DownloadListText(), list);
    EXPECT_EQ(server.TotalHits(), 0);

    // The device says it is online but the server cannot be reached: every
    // file is tried on the host name and on the numeric address, then the
    // launcher waits at the download warning.
    server.refuseAll = true;
    ASSERT_EQ(Launch({true}, true), Launcher::Outcome::DownloadWarning);
    EXPECT_TRUE(flow->warning);
    EXPECT_EQ(server.Hits("versions.bundle"), 8);
    EXPECT_EQ(MainVersionText(), state);
    EXPECT_EQ(DownloadListText(), list);
    EXPECT_EQ(flow->runGame, 0);
}

TEST_F(LauncherEndToEnd, AnUpdatedAppOverOlderDataCleansTheCache) {
    std::filesystem::create_directories(data.Path());
    nettest::WriteFile(data / "MainVersion.txt", "MainVersion=5\nPatchVersion=1\nPatchFinished=1\n");
    nettest::WriteFile(data / "downloadfilelist.txt", "old_name\nmdl_cloak\n");
    stage::DownloadCache(cache.Path()).Store("mdl_cloak.bundle", 5001, {1, 2, 3});
    ASSERT_EQ(Launch({true}), Launcher::Outcome::Finished);
    EXPECT_FALSE(stage::DownloadCache(cache.Path()).Has("mdl_cloak.bundle", 5001));
    EXPECT_EQ(MainVersionText(), kState57);
    EXPECT_EQ(DownloadListText(), kFiveNames + kAllPatches);
}

TEST_F(LauncherEndToEnd, DownloadsRefusedOnTheHostNameGoToTheNumericAddress) {
    server.refuseHostName = true;
    stage::LogCapture capture;
    ASSERT_EQ(Launch({true}, true), Launcher::Outcome::Finished);
    EXPECT_EQ(MainVersionText(), kState57);
    EXPECT_EQ(DownloadListText(), kFiveNames + kAllPatches);
    EXPECT_FALSE(flow->warning);
}

}  // namespace
