// One resource: its full address, what it keeps after reading and finishing,
// its callbacks, cache time, instances and destruction.

#include "HaldenEngine/Resource/Resource.h"

#include <gtest/gtest.h>

#include "HaldenEngine/Resource/AssetDependenceResource.h"
#include "HaldenEngine/Resource/LoadedBundleAsset.h"
#include "ResourceTestSupport.h"
#include "Stage/assets/TextAsset.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"

using restest::CallLog;
using restest::MakeZip;
using restest::ResourceTest;
using stage::LogCapture;
using stage::LogLevel;

namespace {

// Exercises single resources without a manager, calling by hand the steps that take one from
// descriptor to destruction. Content goes in through ReadSetResource, SetByte or the raw file
// reader; LoadResourceWhenDownloaded turns it into an asset, OnDownLoadFinished moves waiting
// callbacks to a queue, and DestroyResource lets the content go. Address settings, raw mode, the
// reader and the totals are static, so they are shared by all resources and a test sets those it
// depends on.
class OneResource : public ResourceTest {};

TEST_F(OneResource, FullAddressByPlace) {
    GlobleConfig::SetPlatformLoadPath("file:///pkg/");
    GlobleConfig_IP::s_FileServerBasePath = "http://files.example/Tervalo/Windows/V3/";
    struct Case {
        const char* what;
        bool local;
        std::uint32_t cache;
        bool append;
        bool fake;
        bool raw;
        const char* expected;
    };
    // The rows show which setting wins. Raw mode and a complete address both ignore the
    // replacement path. Otherwise the replacement is used when it is on, and the base is the
    // package only for a local resource with cache flags 0; the rest start from the file server.
    const Case cases[] = {
        {"package", true, 0, true, false, false, "file:///pkg/res/mdl_a.bundle"},
        {"package, replacement on", true, 0, true, true, false, "file:///pkg/fake/mdl_a.bundle"},
        {"download cache", true, 2, true, false, false, "http://files.example/Tervalo/Windows/V3/res/mdl_a.bundle"},
        {"file server", false, 0, true, true, false, "http://files.example/Tervalo/Windows/V3/fake/mdl_a.bundle"},
        {"complete address", false, 2, false, true, false, "res/mdl_a.bundle"},
        {"raw files", true, 0, true, true, true, "res/mdl_a.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlobleConfig_IP::m_bUseFakeURL = c.fake;
        GlobleConfig::SetLoadRawResource(c.raw);
        auto info = Info(1, "mdl_a", eRT_Model, "Res\\MDL_A.bundle");
        info->strFakeUrl = "fake/mdl_a.bundle";
        info->m_bLoadFromLcoal = c.local;
        info->nCacheflags = c.cache;
        info->bNeedAppendURL = c.append;
        Resource res(info);
        EXPECT_EQ(res.GetFullUrl(), c.expected);
        EXPECT_EQ(info->strUrl, "res/mdl_a.bundle");  // normalised in the shared descriptor
    }
}

TEST_F(OneResource, ServerBaseSwitchesToTheNumericAddress) {
    GlobleConfig_IP::s_FileServer = "files.example";
    GlobleConfig_IP::s_FileServerIP = "10.0.0.7";
    GlobleConfig_IP::s_FileServerBasePath = "http://files.example/t/";
    auto info = Info(1, "mdl_a");
    // Cache flag 2 makes the address start from the server base, as in the download cache row
    // above. With a package address the switch would not show.
    info->nCacheflags = 2;
    Resource res(info);
    EXPECT_FALSE(res.IsChangeBaseServer());
    res.ChangeServerBase();
    EXPECT_TRUE(res.IsChangeBaseServer());
    EXPECT_EQ(res.GetFullUrl(), "http://10.0.0.7/t/res/mdl_a.bundle");

    GlobleConfig_IP::s_FileServer.clear();  // nothing to replace, no endless loop
    res.ChangeServerBase();
    EXPECT_EQ(res.GetFullUrl(), "http://10.0.0.7/t/res/mdl_a.bundle");
}

TEST_F(OneResource, ADependenceBundleStaysOpenAsItsOwnAsset) {
    auto dep = std::make_shared<AssetDependenceResource>(Info(1, "tex_common", eRT_Dependence));
    EXPECT_EQ(dep->GetResLoadPriority(), eRLP_Highest);
    dep->ReadSetResource(stage::BundleFile::FromBytes(MakeZip({{"x", "1"}}), "tex_common"));
    // A dependence keeps its bundle open and presents it, wrapped, as its own asset. The plain
    // resource below instead takes out the asset that bears its name and unloads the bundle.
    EXPECT_TRUE(dep->LoadResourceWhenDownloaded());
    ASSERT_NE(dep->GetBundle(), nullptr);
    const auto asBundle = std::dynamic_pointer_cast<LoadedBundleAsset>(dep->GetLoadedAsset());
    ASSERT_NE(asBundle, nullptr);
    EXPECT_EQ(asBundle->Bundle(), dep->GetBundle());
    EXPECT_FALSE(dep->GetBundle()->IsUnloaded());

    auto other = std::make_shared<Resource>(Info(2, "mdl_a"));
    other->ReadSetResource(stage::BundleFile::FromBytes(MakeZip({{"mdl_a", "1"}}), "mdl_a"));
    // Fetched before the load step, because afterwards the resource no longer hands the bundle out
    // and its unloaded state could not be checked.
    const auto bundle = other->GetBundle();
    EXPECT_TRUE(other->LoadResourceWhenDownloaded());
    EXPECT_EQ(other->GetBundle(), nullptr);
    EXPECT_TRUE(bundle->IsUnloaded());
    const auto text = std::dynamic_pointer_cast<stage::TextAsset>(other->GetLoadedAsset());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "1");
}

TEST_F(OneResource, AParsedResourceHoldsNothingYetIsValid) {
    Resource res(Info(1, "cfg"));
    res.SetByte({1, 2, 3});
    EXPECT_TRUE(res.IsValildResource());
    // Drops the bytes but marks the resource as parsed, and that mark keeps it valid. A validity
    // check that looked for content alone would reject it.
    res.UnloadParesedResource();
    EXPECT_FALSE(res.GetBytes().has_value());
    EXPECT_TRUE(res.IsParsed());
    EXPECT_TRUE(res.IsValildResource());
}

TEST_F(OneResource, CallbacksAreQueuedInTheOrderAddedEachWithTheResource) {
    auto res = std::make_shared<Resource>(Info(1, "mdl_a"));
    CallLog log;
    const auto a = log.Make("a");
    const auto b = log.Make("b");
    res->AddCallBackEvent(a);
    res->AddCallBackEvent(ResourceLoadedCallBack());  // none: ignored
    res->AddCallBackEvent(b);
    res->AddCallBackEvent(a);  // twice: runs twice
    EXPECT_EQ(res->WaitingCallBackCount(), 3u);
    res->SetByte({1});
    Resource::FinishedQueue queue;
    // Moves the three waiting callbacks to the queue without running them; that is left to whoever
    // owns the queue, here the loop below. Each entry carries the resource to call it with.
    res->OnDownLoadFinished(queue, true);
    ASSERT_EQ(queue.size(), 3u);
    for (DelegateResPair& entry : queue) {
        EXPECT_EQ(entry.m_resInfo, res);
        entry.m_callBackFun(entry.m_resInfo);
    }
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:Loaded", "b:Loaded", "a:Loaded"}));
    EXPECT_EQ(res->WaitingCallBackCount(), 0u);
}

void FreeCallback(const std::shared_ptr<Resource>&) {}

// Two methods with the same signature let the removal test show that a match needs both the same
// object and the same method.
struct Holder {
    void OnLoaded(const std::shared_ptr<Resource>&) {}
    void OnOther(const std::shared_ptr<Resource>&) {}
};

TEST_F(OneResource, RemovingCallbacks) {
    Resource res(Info(1, "mdl_a"));
    Holder h1;
    Holder h2;
    res.AddCallBackEvent(&FreeCallback);
    res.AddCallBackEvent(ResourceLoadedCallBack::Bind(&h1, &Holder::OnLoaded));
    res.AddCallBackEvent(ResourceLoadedCallBack::Bind(&h2, &Holder::OnLoaded));
    // Kept in a variable because a lambda is recognised only through this wrapper or a copy of it;
    // one with the same text written elsewhere does not match.
    const ResourceLoadedCallBack lambda([](const std::shared_ptr<Resource>&) {});
    res.AddCallBackEvent(lambda);

    res.RemoveCallBackEvent(ResourceLoadedCallBack::Bind(&h1, &Holder::OnOther));  // not added
    res.RemoveCallBackEvent(ResourceLoadedCallBack([](const std::shared_ptr<Resource>&) {}));  // another lambda
    EXPECT_EQ(res.WaitingCallBackCount(), 4u);
    res.RemoveCallBackEvent(ResourceLoadedCallBack::Bind(&h1, &Holder::OnLoaded));
    res.RemoveCallBackEvent(&FreeCallback);
    res.RemoveCallBackEvent(lambda);
    EXPECT_EQ(res.WaitingCallBackCount(), 1u);
    // Adding an empty callback does nothing, but removing with one clears the whole list, so an
    // unset delegate passed here drops other callers' callbacks too.
    res.RemoveCallBackEvent(ResourceLoadedCallBack());  // none: all
    EXPECT_EQ(res.WaitingCallBackCount(), 0u);
}

TEST_F(OneResource, OnlyALoadedResourceAges) {
    Resource res(Info(1, "mdl_a"));
    res.SetCacheTime(1.0f);
    // The resource is not loaded, so the 5 s are not taken off at all and the full 1 s remains.
    EXPECT_FALSE(res.UpdatingCacheTime(5.0f));
    EXPECT_FLOAT_EQ(res.GetCacheTime(), 1.0f);
    res.SetByte({1});
    auto shared = std::make_shared<Resource>(Info(2, "mdl_b"));
    shared->SetByte({1});
    Resource::FinishedQueue queue;
    shared->SetCacheTime(1.0f);
    shared->OnDownLoadFinished(queue, true);
    // 1.0 - 1.0 leaves 0, which is not yet expired; a further 0.25 s makes it -0.25 and the answer
    // true.
    EXPECT_FALSE(shared->UpdatingCacheTime(1.0f));
    EXPECT_TRUE(shared->UpdatingCacheTime(0.25f));
}

TEST_F(OneResource, SizeCheck) {
    auto info = Info(1, "mdl_a");
    info->iSize = 10;
    Resource res(info);
    res.SetByte({1, 2});
    // The argument is compared with the descriptor's iSize, not with the two bytes held. A
    // mismatch also discards the bytes, so content of the wrong size cannot be used later.
    EXPECT_TRUE(res.CheckSize(10));
    LogCapture capture;
    EXPECT_FALSE(res.CheckSize(9));
    EXPECT_FALSE(res.GetBytes().has_value());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "下载的资源--res/mdl_a.bundle---大小和服务器不一致"));
}

// Counts its calls. DestroyPool answers true when the pool is gone and false when it survives, and
// the resource clears m_CacheInfo only on true.
struct FakePool : IResInstancePool {
    bool persistent = false;
    int destroyed = 0;
    int spawned = 0;
    bool DestroyPool() override {
        ++destroyed;
        return !persistent;
    }
    stage::SceneNode* Instantiate(const stage::NodeTemplate& t, bool, float, float, float) override {
        ++spawned;
        return stage::World::GetInstance().Instantiate(t);
    }
};

// Text in this format is decoded to a node template, while the plain text used above became a text
// asset. Sword is a child, so an instance adds one root to the world, not two.
constexpr const char* kModelDoc = R"({"format": "stage.nodes/1", "root": {"name": "Hero", "children": [{"name": "Sword"}]}})";

TEST_F(OneResource, InstancesComeFromTheTemplateOrThePool) {
    auto res = std::make_shared<Resource>(Info(1, "mdl_hero"));
    res->ReadSetResource(stage::BundleFile::FromBytes(MakeZip({{"mdl_hero", kModelDoc}}), "mdl_hero"));
    ASSERT_TRUE(res->LoadResourceWhenDownloaded());
    stage::SceneNode* a = res->Instantiate();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "Hero");
    EXPECT_EQ(stage::World::GetInstance().RootCount(), 1u);

    auto pool = std::make_shared<FakePool>();
    // The pool hangs on the shared descriptor, so it can be attached after loading; from then on
    // Instantiate goes through it.
    res->GetResInfo()->m_CacheInfo = pool;
    EXPECT_NE(res->Instantiate(), nullptr);
    EXPECT_EQ(pool->spawned, 1);
    EXPECT_EQ(res->GetRef(), 0);  // instancing changes no reference count

    // A persistent pool outlives its resource; another one goes with it.
    pool->persistent = true;
    res->DestroyResource();
    EXPECT_EQ(pool->destroyed, 1);
    EXPECT_EQ(res->GetResInfo()->m_CacheInfo, pool);
    EXPECT_EQ(res->GetLoadedAsset(), nullptr);
    // The surviving pool is still attached, yet with the asset gone there is no template to pass
    // to it, so no instance comes out.
    EXPECT_EQ(res->Instantiate(), nullptr);

    auto other = std::make_shared<Resource>(Info(2, "mdl_hero"));
    other->ReadSetResource(stage::BundleFile::FromBytes(MakeZip({{"mdl_hero", kModelDoc}}), "mdl_hero"));
    other->GetResInfo()->m_CacheInfo = std::make_shared<FakePool>();
    other->DestroyResource();
    EXPECT_EQ(other->GetResInfo()->m_CacheInfo, nullptr);
}

TEST_F(OneResource, TotalsCountConstructionAndSizes) {
    auto info = Info(1, "mdl_a");
    info->iSize = 40;
    {
        Resource res(info);
        EXPECT_EQ(Resource::ms_uTotalNums, 1u);
        res.ReadSetResource(stage::BundleFile::FromBytes(MakeZip({{"mdl_a", "x"}}), "mdl_a"));
        EXPECT_EQ(Resource::ms_uTotalSize, 40u);
        // Takes both totals back to 0 while the object still exists. The destructor at the end of
        // the block must not subtract again, since an unsigned total would wrap round to a huge
        // number.
        res.DestroyResource();
        EXPECT_EQ(Resource::ms_uTotalNums, 0u);
        EXPECT_EQ(Resource::ms_uTotalSize, 0u);
    }
    Resource bare;
    // Shows two things: the destructor above left the total alone, and a resource without a
    // descriptor is not counted.
    EXPECT_EQ(Resource::ms_uTotalNums, 0u);
    EXPECT_EQ(bare.GetResInfo(), nullptr);
    EXPECT_FALSE(bare.IsValildResource());
}

TEST_F(OneResource, RawFilesComeThroughTheReaderOnlyOnSafePaths) {
    GlobleConfig::SetLoadRawResource(true);
    std::vector<std::string> asked;
    Resource::SetReadSetLocalResourceCallBack([&](const std::string& path, Resource::AssetType) {
        asked.push_back(path);
        return std::static_pointer_cast<stage::Asset>(
            std::make_shared<stage::NodeTemplate>(stage::NodeTemplate::CreateDetachedNode("Raw"), "raw"));
    });
    auto res = std::make_shared<Resource>(Info(1, "mdl_a", eRT_Model, "res/mdl_a.bundle"));
    res->ReadSetResourceLocalRaw();
    EXPECT_EQ(asked, (std::vector<std::string>{"Assets/res/mdl_a.json"}));
    EXPECT_TRUE(res->LoadResourceWhenDownloaded());
    ASSERT_NE(res->GetAsset_NoPack(), nullptr);
    ASSERT_NE(res->Instantiate(), nullptr);

    LogCapture capture;
    // A path that climbs out through .. and an absolute one are both refused before the reader is
    // asked, so asked keeps its one entry and each refusal logs an error.
    EXPECT_EQ(Resource::LoadAssetAtPath("Assets/../../etc/passwd", Resource::AssetType::TextAsset), nullptr);
    EXPECT_EQ(Resource::LoadAssetAtPath("/etc/passwd", Resource::AssetType::TextAsset), nullptr);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);

    Resource empty(Info(2, "mdl_b"));
    EXPECT_EQ(empty.Instantiate(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "failed to  instantiate res/mdl_b.bundle"));
}

}  // namespace

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Stage/assets/AssetFolder.h"

namespace {

TEST_F(OneResource, RawFilesFromAProjectFolder) {
    // The process number in the name keeps test runs in parallel processes from sharing a folder.
    const auto root = std::filesystem::temp_directory_path() / ("tervalo-raw-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Assets/res");
    // The unnamed stream is destroyed at the end of the statement, which closes the file and
    // writes it out before the resource reads it.
    std::ofstream(root / "Assets/res/mdl_a.json") << R"({"format": "stage.nodes/1", "root": {"name": "A"}})";
    GlobleConfig::SetLoadRawResource(true);
    Resource::SetReadSetLocalResourceFolder(std::make_shared<stage::AssetFolder>(root));
    auto res = std::make_shared<Resource>(Info(1, "mdl_a"));
    res->ReadSetResourceLocalRaw();
    ASSERT_TRUE(res->LoadResourceWhenDownloaded());
    stage::SceneNode* a = res->Instantiate();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "A");
    auto missing = std::make_shared<Resource>(Info(2, "mdl_b"));
    // A missing file shows only in the next step, which finds nothing to load and returns false.
    missing->ReadSetResourceLocalRaw();
    EXPECT_FALSE(missing->LoadResourceWhenDownloaded());
    std::filesystem::remove_all(root);
}

}  // namespace
