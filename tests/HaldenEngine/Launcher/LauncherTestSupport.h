#pragma once
// What every launcher test starts from: no version, patch or catalogue
// records, an empty downloaded-file list, a fresh launcher with the base
// game flow, and a persistent data folder of its own (with its own stored
// preferences).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "HaldenEngine/Config/CSVListResource.h"
#include "HaldenEngine/Config/CsvListResourceManager.h"
#include "HaldenEngine/Config/GameXMLMgr.h"
#include "HaldenEngine/Config/SingleFileCfg.h"
#include "HaldenEngine/Config/SingleFileCfgResourceManager.h"
#include "HaldenEngine/Config/XMLManager.h"
#include "HaldenEngine/Config/XMLResourceManager.h"
#include "HaldenEngine/Launcher/DownLoadFileList.h"
#include "HaldenEngine/Launcher/Launcher.h"
#include "HaldenEngine/Launcher/MainVersionResource.h"
#include "HaldenEngine/Launcher/MainVersionResourceManager.h"
#include "HaldenEngine/Launcher/PathFileListResourceManager.h"
#include "HaldenEngine/Launcher/PathchFileList.h"
#include "HaldenEngine/Launcher/VersionResource.h"
#include "HaldenEngine/Launcher/VersionResourceManager.h"
#include "HaldenEngine/Resource/AssetDependenceResourceManager.h"
#include "HaldenEngine/Resource/ModelResourceManager.h"
#include "HaldenEngine/Resource/ResInfosResourceManager.h"
#include "Stage/net/HttpClient.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/KeyValueStore.h"
#include "tests/HaldenEngine/Resource/ResourceTestSupport.h"
#include "tests/Stage/TempDir.h"

namespace launchertest {

// The game's side of the launcher, recording what it is asked. The network
// answers come from a queue (the last answer repeats).
class RecordingFlow : public LauncherGameFlow {
public:
    // Takes the next queued answer, or repeats the last one when the queue is empty. With net set
    // to false, true the calls give false, true, true and so on; with nothing queued the network
    // counts as up.
    bool NetIsOk() override {
        const bool answer = net.empty() ? lastNet : net.front();
        if (!net.empty()) net.erase(net.begin());
        lastNet = answer;
        ++netChecks;
        return answer;
    }
    std::int32_t VerPatch() override { return verPatch; }
    void SetLoadInfo(eResLoadStage stage) override { stages.push_back(stage); }
    void SetGameDownLoadWarm(bool visible) override { warning = visible; }
    void SetLauncherInfoVisable(bool show) override { launcherPicture.push_back(show); }
    // Reports the end of loading at once, from inside the call, so the launcher can go on without
    // any real loading.
    void LoadOthers() override {
        ++loadOthers;
        Launcher::Instance().OnFinished();
    }
    void RunGame() override { ++runGame; }
    std::vector<FormulaRow> FormulaRows() override { return formulas; }
    // Kept as id:formula, so id 7 with a+b is recorded as 7:a+b.
    bool AddFormular(std::int32_t id, const std::string& formula) override {
        added.push_back(std::to_string(id) + ":" + formula);
        return true;
    }
    // The real cache decides alone when realCache is set. Otherwise a name in cachedAnyVersion
    // matches first, and then the exact name@version in cached.
    bool IsCached(const std::string& fileName, std::int32_t version) override {
        if (realCache) return LauncherGameFlow::IsCached(fileName, version);
        if (cachedAnyVersion.count(fileName) != 0) return true;
        return cached.count(fileName + "@" + std::to_string(version)) != 0;
    }
    // A copy of a name in cachedAnyVersion counts as cached at every
    // version; dropping one records it.
    bool DropCached(const std::string& fileName, std::int32_t version) override {
        dropped.push_back(fileName);
        cachedAnyVersion.erase(fileName);
        // Entries in cached are left alone, so a name listed there still counts as cached at its
        // version after the drop.
        return realCache ? LauncherGameFlow::DropCached(fileName, version) : true;
    }
    bool ClearDownloadCache() override {
        ++cacheCleared;
        return realCache ? LauncherGameFlow::ClearDownloadCache() : true;
    }

    std::set<std::string> cachedAnyVersion;
    std::vector<std::string> dropped;
    // Answers still to be given by NetIsOk, first one first; each call removes one.
    std::vector<bool> net;
    bool lastNet = true;
    int netChecks = 0;
    std::int32_t verPatch = 0;
    std::vector<eResLoadStage> stages;
    // Holds only the latest state, unlike the lists, which keep every call.
    bool warning = false;
    std::vector<bool> launcherPicture;
    int loadOthers = 0;
    int runGame = 0;
    std::vector<FormulaRow> formulas;
    std::vector<std::string> added;
    // Entries are written as name@version, for example a.bundle@3.
    std::set<std::string> cached;
    int cacheCleared = 0;
    // Ask the HTTP client's download cache instead of `cached`.
    bool realCache = false;
};

// Called both before and after a test, so that neither an earlier test nor this one leaves records
// behind. LauncherCfg is not among the things reset; tests that use it do that themselves.
inline void ResetLauncherStatics() {
    restest::ResetResourceStatics();
    Launcher::ResetInstance();
    Launcher::ResetToDefaults();
    DownLoadFileList::ResetInstance();
    VersionResource::ResetStatics();
    MainVersionResource::ResetStatics();
    PathchFileList::ResetStatics();
    CSVListResource::ResetStatics();
    GameXMLMgr::ResetInstance();
    XMLManager::ResetInstance();
    SingleFileCfg::ResetTarget();
    stage::KeyValueStore::ResetInstance();
    stage::HttpClient::ResetInstance();
}

// The managers the version-file launch path loads through, and the XML
// manager its table packs land in.
inline void RegisterVersionModeManagers() {
    ResourceManagerFactory::RegManager(eRT_ResInfos, std::make_shared<ResInfosResourceManager>());
    ResourceManagerFactory::RegManager(eRT_CsvList, std::make_shared<CsvListResourceManager>());
    ResourceManagerFactory::RegManager(eRT_Dependence, std::make_shared<AssetDependenceResourceManager>());
    ResourceManagerFactory::RegManager(eRT_XMLRes, std::make_shared<XMLResourceManager>());
    ResourceManagerFactory::RegManager(eRT_Model, std::make_shared<ModelResourceManager>());
    ResourceManagerFactory::RegManager(eRT_MainVersionInfo, std::make_shared<MainVersionResourceManager>());
    ResourceManagerFactory::RegManager(eRT_PatchVersionFileList, std::make_shared<PathFileListResourceManager>());
    ResourceManagerFactory::RegManager(eRT_VersionInfo, std::make_shared<VersionResourceManager>());
    ResourceManagerFactory::RegManager(eRT_SingleFileCfg, std::make_shared<SingleFileCfgResourceManager>());
    // ResetLauncherStatics resets both of these instances, so the link has to be made after it,
    // and again for each test.
    XMLManager::GetInstance().SetXmlMgr(&GameXMLMgr::Instance());
}

// Binary mode keeps CR LF and the byte order mark as they are on disk. A file that cannot be
// opened gives an empty string and no error.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Little-endian bytes of the version files, written field by field.
class Bytes {
public:
    Bytes& I32(std::int32_t v) {
        // The cast to unsigned makes the shift well defined for negative numbers: 258 becomes 02
        // 01 00 00 and -1 becomes FF FF FF FF.
        for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& Str(const std::string& s) {
        // The length in bytes goes first and no terminator follows: "ab" becomes 02 00 00 00 61
        // 62.
        I32(static_cast<std::int32_t>(s.size()));
        out_.insert(out_.end(), s.begin(), s.end());
        return *this;
    }
    // Adds the bytes without a length, for parts that are not length-prefixed strings.
    Bytes& Raw(const std::string& s) {
        out_.insert(out_.end(), s.begin(), s.end());
        return *this;
    }
    // Refers to the builder's own buffer, so it must not be kept longer than the builder, least of
    // all when that is a temporary.
    const std::vector<std::uint8_t>& Get() const { return out_; }

private:
    std::vector<std::uint8_t> out_;
};

class LauncherFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLauncherStatics();
        stage::AppFolders::SetPersistentDataPath(data.Path());
        // Reset a second time, now that the path is set, so that the store's next use starts with
        // this test's folder.
        stage::KeyValueStore::ResetInstance();
    }
    void TearDown() override {
        // The statics go before the path is put back, so the shared instances are dropped while
        // this test's folder is still the current one.
        ResetLauncherStatics();
        stage::AppFolders::ResetToDefaults();
    }

    std::filesystem::path DataFile(const std::string& name) const { return data.Path() / name; }
    std::string MainVersionText() const { return ReadFile(DataFile("MainVersion.txt")); }
    std::string DownloadListText() const { return ReadFile(DataFile("downloadfilelist.txt")); }

    // One folder for each test object, so files written by one test are not seen by another.
    stagetest::TempDir data;
};

}  // namespace launchertest
