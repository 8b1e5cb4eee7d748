// The money bar on its shipped document: the amounts, the placement for the
// game state and the map, the recharge doors and a missing view.
#include <span>

#include "HaldenEngine/Config/CsvManager.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScreenAnchor.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/CommonMoneyLogic.h"
#include "TervaloUtil/Screens/ScreenBundleFolder.h"
#include "TervaloUtil/Screens/ScreenViews.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "UIUpdateTestSupport.h"

namespace {

using uiupdatetest::FakeScreen;

// Drives the money bar's logic on its shipped document and reads the results back from labels,
// node positions and active flags. SetUp instantiates the document, adds an anchor with a strip,
// binds the logic to the root by name and registers it with the fake host. The tests then set the
// host's amounts, the game state or the recharge switch, and trigger a redraw, a refresh, a show
// or a click. Tables are loaded from fixture text through CsvManager only in the tests that need
// them. These settings live in statics and singletons, which is why TearDown resets them.
std::shared_ptr<stage::NodeTemplate> Shipped(const std::string& file, const std::string& entry) {
    auto bundle = stage::BundleFile::Open(std::filesystem::path(kScreenBundleFolder) / file);
    return bundle ? bundle->LoadAsset<stage::NodeTemplate>(entry) : nullptr;
}

template <class T, class F>
void LoadTable(const F& fixture) {
    // The creator has to be registered before the manager is asked for the table, since that
    // request may have to create it.
    CsvManager::GetInstance().AddCSVCreate(T::kNumber, T::CreateTable, "");
    // The span below only views these bytes, so the text stays in a named local until the load is
    // done.
    const std::string text = fixture.Text();
    const auto table = CsvManager::GetInstance().GetOrCreateGetCsv(T::kNumber);
    ASSERT_TRUE(table->Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                            stage::TextEncoding::Utf8, T::kCsvName));
}

class CommonMoneyLogicTest : public uiupdatetest::UIUpdateFixture {
protected:
    void SetUp() override {
        UIUpdateFixture::SetUp();
        stage::UiKinds::Register();
        ScreenViews::Register(stage::ComponentFactory::GetInstance());
        auto doc = Shipped("ui_commonmoney.bundle", "ui_CommonMoney");
        ASSERT_TRUE(doc);
        root = fx.GetWorld().Instantiate(*doc);
        // The shipped bar has no anchor; the art adds one with the strip under it.
        stage::SceneNode* anchor = fx.GetWorld().CreateNode("Anchor", root);
        anchor->AddComponent<stage::ScreenAnchor>();
        strip = fx.GetWorld().CreateNode("Strip", anchor);
        // The start position has no zero in it, so the placement test can tell that y and z are
        // overwritten as well as x.
        strip->GetPlacement().SetLocalPosition({1.0f, 2.0f, 3.0f});
        LogicCommon::IsOpenRc(true);
        bar.InitLogic("CommonMoney");
        // The host gets the address of the fixture's own bar, which is how the redraw started by
        // Update reaches it.
        host->registry[eUI_CommonMoney] = &bar;
    }
    void TearDown() override {
        LogicCommon::ResetStatics();
        CsvManager::ResetInstance();
        CWorldMapCfgTable::ResetStatics();
        CStringTable::ResetStatics();
        GameMain::ResetInstance();
        UIUpdateFixture::TearDown();
    }
    CommonMoneyUI& View() { return *bar.GetCommonMoneyUI(); }
    std::string Text(stage::TextLabel* label) { return label->Text(); }

    stage::SceneNode* root = nullptr;
    stage::SceneNode* strip = nullptr;
    CommonMoneyLogic bar;
};

TEST_F(CommonMoneyLogicTest, TheLabelsShowTheAbbreviatedMoneyAndTheDecimalTPAndSecretMoney) {
    CStringTableFixture strings;
    // Row 150 supplies the unit that is put after an abbreviated amount.
    strings.Row({{"m_nID", "150"}, {"m_strInfo", "万"}});
    LoadTable<CStringTable>(strings);
    struct Case {
        std::int32_t amount;
        std::string shown;
    };
    // Gold and diamonds are shortened from 100000 upwards: 100000 / 10000 gives 10 and the unit,
    // 1234567 gives 123 with the fraction left off, while 99999 stays whole. TP and secret money
    // keep all their digits, even at 100000 and above.
    for (const Case& c : std::vector<Case>{{99999, "99999"}, {100000, "10万"}, {1234567, "123万"}, {0, "0"}}) {
        updateHost->money = c.amount;
        updateHost->sliver = c.amount;
        updateHost->tp = 1234567;
        updateHost->secret = 100000;
        U().NeedUpdateUI(true);
        U().Update(0.0f, 0.0f);  // row 1 of the redraw is the bar's
        EXPECT_EQ(Text(View().GetLabel_GoldObject()), c.shown);
        EXPECT_EQ(Text(View().GetLabel_DiamondObject()), c.shown);
        EXPECT_EQ(Text(View().GetLabel_TPObject()), "1234567");
        EXPECT_EQ(Text(View().GetLabel_SecretObject()), "100000");
    }
    // Without a main role the gold label falls back to 0, although the host still reports 5.
    updateHost->mainRole = false;
    updateHost->money = 5;
    bar.Refresh();
    EXPECT_EQ(Text(View().GetLabel_GoldObject()), "0");
}

TEST_F(CommonMoneyLogicTest, TheStripAndTPArePlacedForTheStateAndTheSeasonMap) {
    CWorldMapCfgTableFixture rows;
    // The value -4 marks maps 0 and 12, but only the probe on map 12 is expected to show the
    // season layout; the pet probe on map 0 is not. Map -1, used with the login state, has no row
    // at all.
    rows.Row({{"m_nMapId", "0"}, {"m_nFightBack", "-4"}});
    rows.Row({{"m_nMapId", "12"}, {"m_nFightBack", "-4"}});
    rows.Row({{"m_nMapId", "13"}, {"m_nFightBack", "0"}});
    LoadTable<CWorldMapCfgTable>(rows);
    // Only x is moved for TP, to -492 or to -430 in the season layout; the 8 and 9 must survive
    // every case.
    View().GetTPObject()->GetPlacement().SetLocalPosition({7.0f, 8.0f, 9.0f});
    struct Case {
        GameMain::eGameState state;
        std::int32_t map;
        float stripX;
        bool season;
    };
    const std::vector<Case> cases = {
        {GameMain::eFight, 13, -260.0f, false}, {GameMain::eGame, 13, -65.0f, false},
        {GameMain::eProbe, 12, -260.0f, true},  {GameMain::ePetProbe, 0, -260.0f, false},
        {GameMain::eLogin, -1, -65.0f, false},
    };
    for (const Case& c : cases) {
        GameMain::GetInstance().SetGameState(c.state);
        GameState::GetInstance().SetCurMapID(c.map);
        // Showing the bar is what applies the placement, so the state and the map are set before
        // it. The cases share one bar, so each must also undo the previous layout: the pet probe
        // after the season case brings the gold back.
        bar.SetVisible(true);
        EXPECT_EQ(root->GetComponentInChildren<stage::ScreenAnchor>()->Side(), stage::Pivot::TopRight);
        EXPECT_EQ(strip->GetPlacement().LocalPosition(), stage::Vector3(c.stripX, 0.0f, 0.0f)) << c.state;
        EXPECT_EQ(View().GetGoldObject()->ActiveSelf(), !c.season) << c.map;
        EXPECT_EQ(View().GetSecretMoneyObject()->ActiveSelf(), c.season) << c.map;
        EXPECT_EQ(View().GetTPObject()->GetPlacement().LocalPosition(),
                  stage::Vector3(c.season ? -430.0f : -492.0f, 8.0f, 9.0f));
    }
}

// One refresh with recharge closed switches the button off, and neither a later refresh nor a show
// with recharge open switches it on again.
TEST_F(CommonMoneyLogicTest, RechargeClosedAtTheFirstRefreshHidesTheDiamondButtonForGood) {
    stage::SceneNode* diamond = View().GetButton_DiamondObject()->Node();
    LogicCommon::IsOpenRc(false);
    bar.Refresh();
    EXPECT_FALSE(diamond->ActiveSelf());
    LogicCommon::IsOpenRc(true);
    bar.Refresh();
    bar.SetVisible(true);
    EXPECT_FALSE(diamond->ActiveSelf());
}

TEST_F(CommonMoneyLogicTest, EveryButtonAsksTheMinorsCheckThenOpensRechargeOrTheShop) {
    FakeScreen& recharge = Screen(eUI_VPRc, false);
    FakeScreen& shop = Screen(eUI_Shop, false);
    auto click = [&](stage::PushButton* b) { UIMessageManager::GetInstance().OnClick(b->Node()); };
    // For a minor each click stops at the check: three clicks leave three CheckYoung calls and
    // open no screen.
    updateHost->young = true;
    click(View().GetButton_GoldObject());
    click(View().GetButton_DiamondObject());
    click(View().GetButton_TPObject());
    EXPECT_EQ(updateHost->calls, (std::vector<std::string>(3, "CheckYoung")));
    EXPECT_FALSE(recharge.shown || shop.shown);

    updateHost->young = false;
    // Passing the minors' check is not enough for the gold button: with recharge closed nothing
    // opens and IsShowLeft stays false, and the same click with recharge open changes both.
    LogicCommon::IsOpenRc(false);
    click(View().GetButton_GoldObject());
    EXPECT_FALSE(recharge.shown);
    EXPECT_FALSE(CommonMoneyLogic::IsShowLeft());
    LogicCommon::IsOpenRc(true);
    click(View().GetButton_GoldObject());
    EXPECT_TRUE(recharge.shown);
    EXPECT_TRUE(CommonMoneyLogic::IsShowLeft());
    // The flag is lowered by hand so that the next check proves the diamond button opened the
    // screen itself.
    recharge.shown = false;
    click(View().GetButton_DiamondObject());
    EXPECT_TRUE(recharge.shown);
    click(View().GetButton_TPObject());
    EXPECT_TRUE(shop.shown);
}

// The view stays null when no root has the given name, so every entry point has to test for it
// before touching a label or node; the test passes if none of the calls crashes.
TEST_F(CommonMoneyLogicTest, WithoutItsRootTheBarHasNoViewAndEveryStepIsSkipped) {
    CommonMoneyLogic lost;
    lost.InitLogic("NoSuchRoot");
    EXPECT_EQ(lost.GetCommonMoneyUI(), nullptr);
    lost.CheckPos();
    lost.Refresh();
    lost.UpdateMoney(1, 2);
    lost.SetVisible(true);
    lost.Button_GoldOnButtonClick(nullptr);
}

}  // namespace
