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

#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Stage/ui/PointerRouter.h"
#include "Tervalo/UI/CenterEffectUI.h"
#include "Tervalo/UI/GameUIKinds.h"
#include "Tervalo/UI/InputMessageBoxLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIGameMainUI.h"
#include "TervaloUtil/Screens/ScreenBundleFolder.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "UILoadTestSupport.h"

namespace {

// Loads the main UI from bundle files on disk and drives it frame by frame until it reports that
// the screens are in. Both tests first put the bundle bytes into the slot and a matching catalogue
// into ResInfosResource, then install the launch answers and the report callback, and only then
// instantiate the main document, which starts the loading. One test checks the loaded screens
// themselves; the other uses the fixture's loader and works the pop-ups on top of the result.
class WholeUITest : public uitest::UILoadTest {
protected:
    // Raised by the callback in LoadMainUI; it is also what ends the frame loop there.
    int reports = 0;
    // A field, so the bundle object lives as long as the test and not just through LoadMainUI.
    std::shared_ptr<stage::BundleFile> main;
    stage::SceneNode* root = nullptr;
    // Loads "ui_game_main" with every screen's bundle and runs frames until
    // the container reports.
    void LoadMainUI() {
        // The ASSERT macros need a function that returns void, so results leave through the
        // fixture's fields.
        const std::filesystem::path folder(kScreenBundleFolder);
        std::vector<std::shared_ptr<ResInfo>> records;
        // Screen numbers start at 1 and include the last one. The number also serves as the
        // record's id, and the record name links the catalogue entry to its bytes in the slot.
        for (std::int32_t n = 1; n <= eUI_SelectServer; ++n) {
            const std::string record = UIGameMainUI::ResourceName(AllUIsName(n).substr(4));
            records.push_back(Info(static_cast<std::uint32_t>(n), record, eRT_UI, "ui/" + record + ".bundle"));
            slot->bundles[record] = Read(folder / (record + ".bundle"));
            // Read gives an empty vector for a file that cannot be opened, so a missing bundle
            // stops here under its own name instead of as a load that never finishes.
            ASSERT_FALSE(slot->bundles[record].empty()) << record;
        }
        ASSERT_TRUE(ResInfosResource::ParseCatalogue(ResInfosResource::WriteCatalogue(records)));
        GameMain::FillTransitions();
        GameLaunch::InstallAnswers();
        GameMain::InstallWorldRows();
        // The count is raised before the launch is told, and the launch call is part of the
        // replaced report: without it the start-up would not learn that the UI is complete.
        UIGameMainUI::LoadedReport() = [&] {
            ++reports;
            GameLaunch::Instance().OnUIInstantiateComplete();
        };
        main = stage::BundleFile::Open(folder / "ui_game_main.bundle");
        ASSERT_NE(main, nullptr);
        auto tmpl = main->LoadAsset<stage::NodeTemplate>("ui_game_main");
        ASSERT_NE(tmpl, nullptr);
        root = stage::World::GetInstance().Instantiate(*tmpl);
        ASSERT_NE(root, nullptr);
        // The limit of 400 frames turns a load that never reports into a failed check instead of
        // an endless loop.
        for (int i = 0; i < 400 && reports == 0; ++i) Frame();
        ASSERT_EQ(reports, 1);
    }
    // Binary mode and stream-buffer iterators keep the bytes as they are, with no line-end
    // conversion and no skipped white space.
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
    // This local count hides the fixture's field of the same name, and the callback below raises
    // the local one.
    int reports = 0;
    GameMain::FillTransitions();
    GameLaunch::InstallAnswers();
    GameMain::InstallWorldRows();
    UIGameMainUI::LoadedReport() = [&] {
            ++reports;
            GameLaunch::Instance().OnUIInstantiateComplete();
        };

    auto main = stage::BundleFile::Open(folder / "ui_game_main.bundle");
    ASSERT_NE(main, nullptr);
    auto tmpl = main->LoadAsset<stage::NodeTemplate>("ui_game_main");
    ASSERT_NE(tmpl, nullptr);
    stage::SceneNode* root = stage::World::GetInstance().Instantiate(*tmpl);
    ASSERT_NE(root, nullptr);
    UIGameMainUI* ui = root->GetComponent<UIGameMainUI>();
    ASSERT_NE(ui, nullptr);
    // The waiting list is filled by the instantiation itself, as no frame has run yet; the same
    // number of loaded objects is expected after the report.
    EXPECT_EQ(ui->WaittingLoadUIs().size(), 101u);
    for (int i = 0; i < 400 && reports == 0; ++i) Frame();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(ui->WaittingLoadUIObjs().size(), 101u);
    for (const std::string& name : screens) {
        // A name alone does not prove that the right node was found, since a widget in another
        // screen may share it. The tag, "UI/" plus the screen's name, tells the root apart.
        stage::SceneNode* found = stage::World::GetInstance().Find(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->Tag(), "UI/" + name) << name;
    }
    // Further frames must not repeat the report.
    Frames(3);
    EXPECT_EQ(reports, 1);
}

TEST_F(WholeUITest, ThePopUpsLoadUnderTheMainUIAndTheBoxesAnswerClicks) {
    LoadMainUI();
    stage::PointerRouter& router = stage::PointerRouter::GetInstance();
    // The router clicks by full path, while tests know the short name. A node that is not found
    // gives a readable text as its path, so the failed click can be traced.
    auto path = [](const std::string& name) {
        stage::SceneNode* n = stage::World::GetInstance().Find(name);
        return n ? n->Path() : "<" + name + " not found>";
    };
    MessageBoxLogic box;
    InputMessageBoxLogic input;
    MessageTipsLogic tips;
    // The boxes attach to nodes by name, so this has to follow LoadMainUI, which brings those
    // nodes into the world.
    box.InitLogic("MessageBox");
    input.InitLogic("InputMessageBox");
    tips.InitLogic("MessageTips");

    std::vector<std::string> calls;
    box.Show("Title", "Info", [&](bool b) { calls.push_back(b ? "box yes" : "box no"); }, eTypeYesNo);
    // No frame runs between click and checks: the click itself closes the box and calls back with
    // false.
    EXPECT_TRUE(router.SimulateClick(path("MessageBox/Buttons/Button_No")));
    EXPECT_FALSE(box.IsShow());
    input.Show("Title", "Type", eTypeConfirm, [&](bool b) { calls.push_back(b ? "input confirm" : "input cancel"); });
    EXPECT_TRUE(router.SimulateClick(path("InputMessageBox/Button_Confirm")));
    EXPECT_FALSE(input.IsShow());
    // One entry per box, in click order, shows that neither answered twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"box no", "input confirm"}));

    tips.ShowTips("tip");
    // The tip's line is looked for after an update, and it has to hang under the panel of the
    // loaded screen.
    tips.UpdateUI(0.0f, 0.1f);
    ASSERT_EQ(tips.Lines().size(), 1u);
    EXPECT_EQ(tips.Lines().front()->Parent(), stage::World::GetInstance().Find("MessageTips/Panel_MessageTips"));

    stage::SceneNode* centre = root->FindChild("Center/CenterEffect");
    ASSERT_NE(centre, nullptr);
    ASSERT_NE(centre->GetComponent<CenterEffectUI>(), nullptr);
    EXPECT_TRUE(centre->ActiveInHierarchy());
    stage::World::GetInstance().RunFrame();  // the components' start
    ASSERT_NE(CenterEffectUI::Instance(), nullptr) << "the main UI carries the centre effects";
    EXPECT_EQ(CenterEffectUI::GetNpcSelEffName(), "ui_eff_npc_select");
    // The effect is queued at once, before another frame runs.
    CenterEffectUI::ShowEffect(CenterEffectUI::e_effect_HeroStar);
    EXPECT_EQ(CenterEffectUI::Instance()->Queue().size(), 1u);
}

}  // namespace
