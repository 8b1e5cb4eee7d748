// Asset dependences: the dependence file, numbering, requests that wait for
// their dependences and the references they hold.

#include <gtest/gtest.h>

#include "HaldenEngine/Resource/AssetDependenceResourceManager.h"
#include "HaldenEngine/Resource/ModelResourceManager.h"
#include "ResourceTestSupport.h"

using restest::CallLog;
using restest::ResourceTest;
using stage::LogCapture;
using stage::LogLevel;

namespace {

// The dependence file most tests share. Its paths begin with Assets/ and mix upper and lower case,
// while the catalogue below uses forms such as res/hero/mdl_hero.bundle, so they match only after
// the prefix is dropped and the case lowered. tex_x appears under three assets, and mdl_bad has a
// broken Size between two good entries.
constexpr const char* kFile = R"(<ResDependence>
  <Asset Path="Assets/Res/Hero/mdl_hero.bundle">
    <Dep Path="Assets/Common/Tex_X.bundle" Name="TexX" Size="10"/>
    <Dep Path="Assets/Common/shd_y.bundle" Name="ShdY" Size="20" FakePath="Fake/Y.bundle"/>
  </Asset>
  <Asset Path="Assets/Res/mdl_plain.bundle"/>
  <Asset Path="Assets/Res/mdl_bad.bundle">
    <Dep Path="Assets/Common/tex_x.bundle" Size="10"/>
    <Dep Path="Assets/Common/tex_z.bundle" Size="ten"/>
    <Dep Path="Assets/Common/tex_w.bundle" Size="5"/>
  </Asset>
  <Asset Path="Assets/Res/mdl_after.bundle">
    <Dep Path="Assets/Common/tex_x.bundle" Size=" +7 "/>
  </Asset>
</ResDependence>)";

// Sets up both managers and a catalogue of four models but reads no dependence file; a test loads
// the one it needs before its first request.
class Dependences : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        deps = std::make_shared<AssetDependenceResourceManager>();
        models = std::make_shared<ModelResourceManager>();
        // Requests by name reach a manager through the type it is registered for. Textures get
        // none here, which the last test depends on.
        ResourceManagerFactory::RegManager(eRT_Dependence, deps);
        ResourceManagerFactory::RegManager(eRT_Model, models);
        std::vector<std::shared_ptr<ResInfo>> records = {
            Info(1, "mdl_hero", eRT_Model, "res/hero/mdl_hero.bundle"), Info(2, "mdl_plain", eRT_Model, "res/mdl_plain.bundle"),
            Info(3, "mdl_bad", eRT_Model, "res/mdl_bad.bundle"), Info(4, "mdl_after", eRT_Model, "res/mdl_after.bundle")};
        // The records are written and parsed back so that they can be found by name. Their number
        // matters too: the numbering of new dependences checked below starts from four records.
        ASSERT_TRUE(ResInfosResource::ParseCatalogue(ResInfosResource::WriteCatalogue(records)));
    }

    // Gives null for a name the catalogue does not know. Looking a resource up this way does not
    // raise its count: tex_x is looked up twice below before GetRef is expected to be 1.
    std::shared_ptr<Resource> Dep(const std::string& name) {
        const auto info = ResInfosResource::GetResInfo(name, true);
        return info ? deps->GetResourceRef(info) : nullptr;
    }

    std::shared_ptr<AssetDependenceResourceManager> deps;
    std::shared_ptr<ModelResourceManager> models;
    // Collects the callbacks in the order they arrive, as texts such as "hero:Loaded".
    CallLog log;
};

TEST_F(Dependences, TheFileIsReadIntoAddressesNamesAndNumbers) {
    LogCapture capture;
    AssetDependenceResource::LoadResDepend(kFile);
    const auto& map = AssetDependenceResource::m_resDepRecord;
    ASSERT_TRUE(map.ContainsKey("res/hero/mdl_hero.bundle"));
    const auto& hero = *map.Get("res/hero/mdl_hero.bundle");
    ASSERT_EQ(hero.size(), 2u);
    // The address has lost Assets/ and is in lower case, and the name is the file name without its
    // extension, not the Name attribute TexX.
    EXPECT_EQ(hero[0]->strUrl, "common/tex_x.bundle");
    EXPECT_EQ(hero[0]->strName, "tex_x");
    EXPECT_EQ(hero[0]->iType, eRT_Dependence);
    EXPECT_EQ(hero[0]->nResID, 3004u);  // four catalogue records
    EXPECT_EQ(hero[1]->strName, "shd_y");
    EXPECT_EQ(hero[1]->strFakeUrl, "Fake/Y.bundle");  // as written
    // shd_y is the next new dependence after tex_x, yet its number is two higher, so numbers given
    // here are not consecutive.
    EXPECT_EQ(hero[1]->nResID, 3006u);
    // m_Record runs beside m_resDepRecord under the same key and holds the size and the asset
    // name, the latter as written in the file.
    const auto& records = *AssetDependenceResource::m_Record.Get("res/hero/mdl_hero.bundle");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].m_strPath, "common/shd_y.bundle");
    EXPECT_EQ(records[1].m_strAssetName, "ShdY");
    EXPECT_EQ(records[1].m_iSize, 20);

    // An asset listed without dependences gets an empty list and not a missing key.
    EXPECT_TRUE(map.Get("res/mdl_plain.bundle")->empty());
    // A Size that is no number ends its asset element: the dependence before
    // it stays, its own descriptor stays without a record, the rest is skipped.
    const auto& bad = *map.Get("res/mdl_bad.bundle");
    ASSERT_EQ(bad.size(), 2u);
    EXPECT_EQ(bad[0]->nResID, 0u);  // tex_x was known already: not numbered again
    EXPECT_EQ(bad[1]->strName, "tex_z");
    EXPECT_EQ(AssetDependenceResource::m_Record.Get("res/mdl_bad.bundle")->size(), 1u);
    // tex_w comes after the broken Size in the same asset, so it was not read and never entered
    // the catalogue.
    EXPECT_EQ(ResInfosResource::GetResInfo("tex_w", true), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "without a numeric Size"));
    // The next element is read as usual.
    EXPECT_EQ(AssetDependenceResource::m_Record.Get("res/mdl_after.bundle")->at(0).m_iSize, 7);

    // Read once: a second identical call changes nothing.
    const std::int32_t count = ResInfosResource::GetResCount();
    AssetDependenceResource::LoadResDepend(kFile);
    EXPECT_EQ(ResInfosResource::GetResCount(), count);
    EXPECT_EQ(map.Get("res/hero/mdl_hero.bundle")->size(), 2u);
}

TEST_F(Dependences, AnAssetListedTwiceGetsTheDependencesOfBoth) {
    AssetDependenceResource::LoadResDepend(R"(<ResDependence>
        <A Path="Assets/Res/mdl_plain.bundle"><D Path="Assets/c/tex_1.bundle" Size="1"/></A>
        <A Path="Assets/Res/mdl_bad.bundle"><D Path="Assets/c/tex_9.bundle" Size="1"/></A>
        <A Path="assets/res/MDL_PLAIN.bundle"><D Path="Assets/c/tex_2.bundle" Size="1"/></A>
    </ResDependence>)");
    // The third element differs from the first only in case, so both lead to the same key. Its
    // dependence is added behind the first one, although another asset stands between them.
    const auto& plain = *AssetDependenceResource::m_resDepRecord.Get("res/mdl_plain.bundle");
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0]->strName, "tex_1");
    EXPECT_EQ(plain[1]->strName, "tex_2");
    EXPECT_EQ(AssetDependenceResource::m_resDepRecord.Get("res/mdl_bad.bundle")->size(), 1u);
}

TEST_F(Dependences, WrongRootsAndRawModeReadNothing) {
    LogCapture capture;
    AssetDependenceResource::LoadResDepend("<Other><A Path=\"x\"/></Other>");
    AssetDependenceResource::LoadResDepend("<ResDependence/>");
    AssetDependenceResource::LoadResDepend("<ResDependence><A Path=");
    EXPECT_EQ(AssetDependenceResource::m_resDepRecord.Count(), 0);
    // Only the text that breaks off logs an error. A different root and a root without assets are
    // passed over silently.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);  // the reader's error
    // While raw resources are loaded, even the well-formed kFile leaves the record empty.
    GlobleConfig::SetLoadRawResource(true);
    AssetDependenceResource::LoadResDepend(kFile);
    EXPECT_EQ(AssetDependenceResource::m_resDepRecord.Count(), 0);
}

TEST_F(Dependences, UnsafeAddressesRefuseTheirElement) {
    LogCapture capture;
    AssetDependenceResource::LoadResDepend(R"(<ResDependence>
        <A Path="Assets/../../etc/mdl_up.bundle"><D Path="Assets/c/tex_1.bundle" Size="1"/></A>
        <A Path="Assets/Res/mdl_plain.bundle"><D Path="/etc/passwd" Size="1"/></A>
        <A Path="Assets/Res/mdl_bad.bundle"><D Path="Assets/c/tex_2.bundle" FakePath="..\x" Size="1"/></A>
        <A Path="Assets/Res/mdl_after.bundle"><D Path="Assets/c/tex_3.bundle" Size="1"/></A>
    </ResDependence>)");
    // An unsafe address on the asset refuses the whole element, so its dependence tex_1 is not put
    // in the catalogue either.
    EXPECT_FALSE(AssetDependenceResource::m_resDepRecord.ContainsKey("../../etc/mdl_up.bundle"));
    // When the dependence is the unsafe one, its asset stays known with an empty list. A bad
    // FakePath is enough for that, even if the Path beside it is fine.
    EXPECT_TRUE(AssetDependenceResource::m_resDepRecord.Get("res/mdl_plain.bundle")->empty());
    EXPECT_TRUE(AssetDependenceResource::m_resDepRecord.Get("res/mdl_bad.bundle")->empty());
    EXPECT_EQ(AssetDependenceResource::m_resDepRecord.Get("res/mdl_after.bundle")->size(), 1u);
    EXPECT_EQ(ResInfosResource::GetResInfo("tex_1", true), nullptr);
    EXPECT_EQ(ResInfosResource::GetResInfo("tex_2", true), nullptr);
    // One message for each of the first three elements, logged as information and not as errors.
    EXPECT_EQ(capture.Count(LogLevel::Info), 3u);
}

TEST_F(Dependences, AnAssetLoadsAfterItsDependences) {
    AssetDependenceResource::LoadResDepend(kFile);
    std::vector<bool> depsLoadedAtCallback;
    auto hero = ResourceManagerFactory::LoadResource(
        std::string_view("mdl_hero"), ResourceLoadedCallBack([&](const std::shared_ptr<Resource>& r) {
            // The three states are recorded inside the callback, because a check after the frames
            // could not tell whether the dependences were ready before hero was.
            depsLoadedAtCallback = {Dep("tex_x")->IsLoaded(), Dep("shd_y")->IsLoaded(), r->IsLoaded()};
        }));
    ASSERT_NE(hero, nullptr);
    // The request returns its resource at once, still unloaded and marked as waiting.
    EXPECT_TRUE(hero->m_bWaitingDependResource);
    ASSERT_NE(Dep("tex_x"), nullptr);
    // The waiting request already holds one reference on each dependence, before anything is
    // loaded.
    EXPECT_EQ(Dep("tex_x")->GetRef(), 1);
    EXPECT_EQ(Dep("shd_y")->GetRef(), 1);
    // m_lstRequest holds the addresses of the requests still waiting, and it must be empty again
    // once hero is released.
    EXPECT_EQ(AssetDependenceResource::m_lstRequest, (std::vector<std::string>{"res/hero/mdl_hero.bundle"}));

    Frames(3);  // tex_x loaded and delivered; shd_y still loading
    EXPECT_TRUE(Dep("tex_x")->IsLoaded());
    EXPECT_TRUE(hero->m_bWaitingDependResource);
    // One loaded dependence out of two is not enough: hero must not be fetched before shd_y is
    // done.
    EXPECT_EQ(slot->FetchCount("mdl_hero"), 0);
    Frame();
    Frame();  // shd_y's finished entry: the request is released and offered
    EXPECT_FALSE(hero->m_bWaitingDependResource);
    EXPECT_TRUE(AssetDependenceResource::m_lstRequest.empty());
    EXPECT_EQ(slot->offers.back(), "mdl_hero");
    Frames(2);
    EXPECT_EQ(depsLoadedAtCallback, (std::vector<bool>{true, true, true}));
    // A dependence keeps its bundle open for the bundles loaded after it.
    EXPECT_NE(Dep("shd_y")->GetBundle(), nullptr);
}

TEST_F(Dependences, ARequestWhoseDependencesAreLoadedDoesNotWait) {
    AssetDependenceResource::LoadResDepend(kFile);
    ResourceManagerFactory::LoadResource(std::string_view("mdl_hero"));
    // Enough frames for hero and both its dependences, so tex_x is loaded before mdl_after, which
    // needs only that one, is requested.
    Frames(8);
    auto after = ResourceManagerFactory::LoadResource(std::string_view("mdl_after"));
    EXPECT_FALSE(after->m_bWaitingDependResource);
    EXPECT_TRUE(AssetDependenceResource::CheckAllDependResLoaded("res/mdl_after.bundle"));
    // An address without an entry in the file has nothing to wait for and counts as satisfied.
    EXPECT_TRUE(AssetDependenceResource::CheckAllDependResLoaded("res/not_listed.bundle"));
    // A dependence that is already loaded still gains a reference: one from hero and one from
    // mdl_after.
    EXPECT_EQ(Dep("tex_x")->GetRef(), 2);
}

TEST_F(Dependences, EveryRequestHoldsAReferenceOnEachDependenceAndADestructionReturnsOne) {
    AssetDependenceResource::LoadResDepend(kFile);
    auto hero = ResourceManagerFactory::LoadResource(std::string_view("mdl_hero"));
    // The second request comes while the first is still pending, and it takes its own reference on
    // each dependence.
    ResourceManagerFactory::LoadResource(std::string_view("mdl_hero"));
    Frames(8);
    ASSERT_TRUE(hero->IsLoaded());
    EXPECT_EQ(Dep("tex_x")->GetRef(), 2);
    // Two requests need two unloads before hero counts as unused and can be destroyed.
    models->UnLoadResource(hero);
    models->UnLoadResource(hero);
    EXPECT_TRUE(models->DestroyAllUnloadedResource());
    // Requested twice, destroyed once: one reference more than before.
    EXPECT_EQ(Dep("tex_x")->GetRef(), 1);
    EXPECT_EQ(Dep("shd_y")->GetRef(), 1);
    // The remaining reference keeps tex_x loaded after hero has been destroyed.
    EXPECT_TRUE(Dep("tex_x")->IsLoaded());
}

TEST_F(Dependences, AFailedDependenceReleasesItsWaitersInsteadOfHoldingTheQueue) {
    AssetDependenceResource::LoadResDepend(kFile);
    // Makes the fetch of shd_y fail, while tex_x loads as usual.
    slot->fail.insert("shd_y");
    LogCapture capture;
    auto hero = ResourceManagerFactory::LoadResource(std::string_view("mdl_hero"), log.Make("hero"));
    auto plain = ResourceManagerFactory::LoadResource(std::string_view("mdl_plain"), log.Make("plain"));
    Frames(12);
    EXPECT_TRUE(Dep("shd_y")->IsFailed());
    // Hero is still delivered as loaded, and before plain, which was requested after it and has no
    // dependences. A request left waiting would have kept both out of the log.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"hero:Loaded", "plain:Loaded"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "dependence common/shd_y.bundle failed; res/hero/mdl_hero.bundle loads without it"));

    // Asked for again, the failed dependence is fetched again.
    slot->fail.clear();
    // Hero itself is loaded by now, but a new request goes through its dependences again and so
    // restarts the failed one.
    ResourceManagerFactory::LoadResource(std::string_view("mdl_hero"));
    Frames(4);
    EXPECT_TRUE(Dep("shd_y")->IsLoaded());
    // One failed fetch and one that succeeded.
    EXPECT_EQ(slot->FetchCount("shd_y"), 2);
}

TEST_F(Dependences, ACycleIsCutAndBothSidesLoad) {
    AssetDependenceResource::LoadResDepend(R"(<ResDependence>
        <A Path="Assets/Res/mdl_plain.bundle"><D Path="Assets/Res/mdl_bad.bundle" Size="1"/></A>
        <A Path="Assets/Res/mdl_bad.bundle"><D Path="Assets/Res/mdl_plain.bundle" Size="1"/></A>
    </ResDependence>)");
    LogCapture capture;
    // Requesting plain asks for bad, which asks for plain again; there the chain is cut. The error
    // is logged during this call, before any frame has run.
    auto plain = ResourceManagerFactory::LoadResource(std::string_view("mdl_plain"), log.Make("plain"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "dependence cycle through res/mdl_plain.bundle cut"));
    Frames(10);
    EXPECT_TRUE(plain->IsLoaded());
    EXPECT_TRUE(ResourceManagerFactory::IsLoaded(ResInfosResource::GetResInfo("mdl_bad", false)));
    // mdl_bad was loaded as a dependence and not requested by the test, so there is one callback
    // and not two.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"plain:Loaded"}));
}

TEST_F(Dependences, LoggingIsSilentUnlessSwitchedOn) {
    AssetDependenceResource::LoadResDepend(kFile);
    {
        // The block ends this capture before the switch is turned on, so the two halves do not
        // share messages.
        LogCapture capture;
        auto hero = ResourceManagerFactory::LoadResource(std::string_view("mdl_hero"));
        Frames(8);
        ASSERT_TRUE(hero->IsLoaded());
        // Messages of other kinds are allowed; none may contain "depend" while the switch is off.
        for (const std::string& m : capture.Messages()) {
            EXPECT_EQ(m.find("depend"), std::string::npos) << m;
        }
    }
    GlobleConfig::m_bLogResDepend = true;
    LogCapture capture;
    auto after = ResourceManagerFactory::LoadResource(std::string_view("mdl_after"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "try request load resource res/mdl_after.bundle"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "    request load depend common/tex_x.bundle => res/mdl_after.bundle"));
    Frames(3);
    // The message has the error level although tex_x loaded, so with this switch on an error entry
    // does not by itself mean a failure.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Res Loaded Callback common/tex_x.bundle"));
    // Called directly with the loaded tex_x, the check reports mdl_after, whose dependence it is.
    AssetDependenceResource::CheckSatisfyRes("mdl_", Dep("tex_x"));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "res/mdl_after.bundle Depend Res common/tex_x.bundle Loaded"));
}

}  // namespace

namespace {

TEST_F(Dependences, ADependenceThatCannotBeRequestedIsNotWaitedFor) {
    // tex_q is a catalogue texture, and no texture manager is registered.
    ResInfosResource::ResetCatalogue();
    std::vector<std::shared_ptr<ResInfo>> records = {Info(2, "mdl_plain", eRT_Model, "res/mdl_plain.bundle"),
                                                     Info(20, "tex_q", eRT_Tex)};
    // tex_q is in the catalogue as a texture before the file is read, so the dependence leads to
    // that record and its type, for which no manager can be found.
    ASSERT_TRUE(ResInfosResource::ParseCatalogue(ResInfosResource::WriteCatalogue(records)));
    AssetDependenceResource::LoadResDepend(R"(<ResDependence>
        <A Path="Assets/Res/mdl_plain.bundle"><D Path="Assets/c/tex_q.bundle" Size="1"/></A>
    </ResDependence>)");
    LogCapture capture;
    auto plain = ResourceManagerFactory::LoadResource(std::string_view("mdl_plain"), log.Make("plain"));
    // A dependence nobody can load would never finish, so the asset must not wait for it. The
    // error names both, and plain loads without it.
    EXPECT_FALSE(plain->m_bWaitingDependResource);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "dependence tex_q of res/mdl_plain.bundle cannot be requested"));
    Frames(3);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"plain:Loaded"}));
}

}  // namespace
