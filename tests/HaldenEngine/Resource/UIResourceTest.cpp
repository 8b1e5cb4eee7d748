// A screen resource named in lower case finds the entry (or raw file) that
// keeps the screen's capitals, the exact one first, and its template keeps
// that name; a bundle without such an entry leaves the resource failed.

#include "HaldenEngine/Resource/UIResource.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ResourceTestSupport.h"
#include "Stage/assets/AssetFolder.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/AtlasLibrary.h"
#include "Stage/ui/UiKinds.h"

namespace {

using restest::MakeZip;
using restest::ResourceTest;

// The root name is spliced in as is, so it must hold no quote or backslash. Tests give it a name
// other than the entry's, so an expected "ui_HeroDetail" can come from the entry and not from the
// root "HeroDetail".
std::string Doc(const std::string& root) {
    return R"({"format": "stage.nodes/1", "root": {"name": ")" + root + R"("}})";
}

class UIResourceTest : public ResourceTest {
protected:
    // Runs one bundle through either way of loading. The async way also hands over the result of
    // asking the bundle for the lower-case name, and callers expect the same template from both.
    std::shared_ptr<UIResource> ReadBundle(const std::vector<std::pair<std::string, std::string>>& entries,
                                           bool async = false) {
        auto res = std::make_shared<UIResource>(Info(1, "ui_herodetail", eRT_UI));
        auto bundle = stage::BundleFile::FromBytes(MakeZip(entries), "ui_herodetail");
        if (async) {
            res->ReadSetAsyncResource(bundle, bundle->LoadAsset("ui_herodetail"));
        } else {
            res->ReadSetResource(bundle);
        }
        return res;
    }
    static std::string TemplateName(const Resource& res) {
        return res.GetLoadedAsset() ? res.GetLoadedAsset()->Name() : "<none>";
    }
};

TEST_F(UIResourceTest, TheEntryMatchesIgnoringCaseTheExactOneFirst) {
    EXPECT_EQ(TemplateName(*ReadBundle({{"ui_HeroDetail", Doc("HeroDetail")}})), "ui_HeroDetail");
    EXPECT_EQ(TemplateName(*ReadBundle({{"ui_HeroDetail", Doc("HeroDetail")}}, true)), "ui_HeroDetail");
    // The inexact entry stands first here, so taking the first match that ignores case would give
    // the wrong name.
    EXPECT_EQ(TemplateName(*ReadBundle({{"ui_HERODETAIL", Doc("A")}, {"ui_herodetail", Doc("B")}})), "ui_herodetail");
    EXPECT_EQ(TemplateName(*ReadBundle({{"ui_HeroDetail", Doc("A")}, {"ui_HERODETAIL", Doc("B")}})), "ui_HeroDetail")
        << "the first in the bundle when none is exact";
    auto none = ReadBundle({{"ui_Other", Doc("Other")}});
    EXPECT_EQ(TemplateName(*none), "<none>");
    EXPECT_EQ(UIResource::MatchEntry({"a", "b"}, "ui_x"), "");
}

TEST_F(UIResourceTest, TheAtlasesABundleCarriesAreRegisteredWithItsTemplate) {
    stage::UiKinds::RegisterFormats();
    const std::string atlas =
        R"({"format": "stage.atlas/1", "name": "HeroAtlas", "size": [64, 64], "sprites": [{"name": "a", "rect": [0, 0, 8, 8]}]})";
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "sync");
        // Emptied in each round, otherwise the async round could find the atlas that the sync
        // round registered.
        stage::AtlasLibrary::ResetInstance();
        auto res = ReadBundle({{"HeroAtlas", atlas}, {"ui_HeroDetail", Doc("HeroDetail")}}, async);
        EXPECT_EQ(TemplateName(*res), "ui_HeroDetail");
        const auto found = stage::AtlasLibrary::GetInstance().Find("HeroAtlas");
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(found->HasSprite("a"));
    }
    // The fixture's reset does not list the atlas library, so the test clears it itself.
    stage::AtlasLibrary::ResetInstance();
}

TEST_F(UIResourceTest, AnotherResourceTypeStaysExact) {
    // Same info, eRT_UI included, but the base class: the loose match comes from UIResource and
    // not from the resource type.
    auto res = std::make_shared<Resource>(Info(1, "ui_herodetail", eRT_UI));
    res->ReadSetResource(stage::BundleFile::FromBytes(MakeZip({{"ui_HeroDetail", Doc("HeroDetail")}}), "x"));
    EXPECT_EQ(res->GetLoadedAsset(), nullptr);
}

TEST_F(UIResourceTest, RawModeFindsTheFileThatKeepsTheCapitals) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("tervalo-rawui-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Assets/ui");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(root / "Assets/ui/ui_HeroDetail.json") << Doc("HeroDetail");
    GlobleConfig::SetLoadRawResource(true);
    Resource::SetReadSetLocalResourceFolder(std::make_shared<stage::AssetFolder>(root));
    // The URL is given because Info's default would start with "res/". Here
    // ui/ui_herodetail.bundle has to lead to Assets/ui/ui_HeroDetail.json.
    auto res = std::make_shared<UIResource>(Info(1, "ui_herodetail", eRT_UI, "ui/ui_herodetail.bundle"));
    res->ReadSetResourceLocalRaw();
    ASSERT_NE(res->GetAsset_NoPack(), nullptr);
    EXPECT_EQ(res->GetAsset_NoPack()->Name(), "ui_HeroDetail") << "the same name as the bundle's entry";
    auto missing = std::make_shared<UIResource>(Info(2, "ui_shop", eRT_UI, "ui/ui_shop.bundle"));
    missing->ReadSetResourceLocalRaw();
    EXPECT_EQ(missing->GetAsset_NoPack(), nullptr);
    std::filesystem::remove_all(root);
}

}  // namespace
