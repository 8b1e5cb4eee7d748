// The whole UI from the build's bundles: "ui_game_main" loads every screen's
// document through the catalogue, reports once, and every screen's root,
// found by name as the controllers find it, carries that screen's tag, even
// where another screen's view has a widget of the same name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../HaldenEngine/Resource/ResourceTestSupport.h"
#include "HaldenEngine/Resource/UIResourceManager.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/GameFlow/GameData.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Tervalo/UI/GameUIKinds.h"
#include "Tervalo/UI/UIGameMainUI.h"
#include "TervaloUtil/Screens/ScreenBundleFolder.h"
#include "TervaloUtil/Screens/eAllUIs.h"

namespace {

class WholeUITest : public restest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        GameLaunch::ResetStatics();
        GameData::ResetInstance();
        stage::UiKinds::Register();
        GameUIKinds::Register();
        ResourceManagerFactory::RegManager(eRT_UI, std::make_shared<UIResourceManager>());
    }
    void TearDown() override {
        GameLaunch::ResetStatics();
        GameData::ResetInstance();
        ResourceTest::TearDown();
    }
    static std::vector<std::uint8_t> Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(WholeUITest, TheMainUILoadsEveryScreenAndEachRootCarriesItsOwnTag) {
    const std::filesystem::path folder(kScreenBundleFolder);
    std::vector<std::shared_ptr<ResInfo>> records;
    std::vector<std::string> screens;
    for (std::int32_t n = 1; n <= eUI_SelectServer; ++n) {
        const std::string name = AllUIsName(n).substr(4);  // "eUI_" off
        screens.push_back(name);
        const std::string record = UIGameMainUI::ResourceName(name);
        records.push_back(Info(static_cast<std::uint32_t>(n), record, eRT_UI, "ui/" + record + ".bundle"));
        slot->bundles[record] = Read(folder / (record + ".bundle"));
        ASSERT_FALSE(slot->bundles[record].empty()) << record;
    }
    ASSERT_TRUE(ResInfosResource::ParseCatalogue(ResInfosResource::WriteCatalogue(records)));
    int reports = 0;
    GameLaunch::Instance().SetCallbackSkin([&] { ++reports; });

    auto main = stage::BundleFile::Open(folder / "ui_game_main.bundle");
    ASSERT_NE(main, nullptr);
    auto tmpl = main->LoadAsset<stage::NodeTemplate>("ui_game_main");
    ASSERT_NE(tmpl, nullptr);
    stage::SceneNode* root = stage::World::GetInstance().Instantiate(*tmpl);
    ASSERT_NE(root, nullptr);
    UIGameMainUI* ui = root->GetComponent<UIGameMainUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->WaittingLoadUIs().size(), 101u);
    for (int i = 0; i < 400 && reports == 0; ++i) Frame();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(ui->WaittingLoadUIObjs().size(), 101u);
    for (const std::string& name : screens) {
        stage::SceneNode* found = stage::World::GetInstance().Find(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->Tag(), "UI/" + name) << name;
    }
    Frames(3);
    EXPECT_EQ(reports, 1);
}

}  // namespace
