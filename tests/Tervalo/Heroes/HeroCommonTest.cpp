// The common hero panel on its shipped document: the table form (a shop
// cell's price by shelf, ranges as "???", the codex's where-to-obtain row,
// the row's skills), the hero form of a tavern hero (its hiring price, the
// level bar, the four skill slots), hiring and its callback, the tavern
// slot without a hero, and the game's openers (codex, tavern seat) with a
// skill cell's tips.

#include <memory>
#include <string>

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Town/WineHouseSceneLogic.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCommonData.h"
#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryHeroRecruit.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Shops/ShopItemInfoCtrl.h"
#include "Tervalo/Shops/ShopShelf.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CExp_HeroTableFixture.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "TervaloUtil/Tables/CShopPair.h"
#include "TervaloUtil/Tables/CShopTable.h"
#include "TervaloUtil/Tables/CShopTableFixture.h"
#include "TervaloUtil/Tables/CTournShopPair.h"
#include "TervaloUtil/Tables/CTuJianTable.h"
#include "TervaloUtil/Tables/CTuJianTableFixture.h"
#include "tests/Tervalo/Heroes/HeroScreenTestSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

// A goods cell of the shop: its shelf, its row's price and its buy button.
class PanelShopCell : public stage::CopyableComponent<PanelShopCell>, public HeroShopCell {
public:
    // Tells the panel which shelf the cell belongs to, and with it which of the two row getters
    // below holds the price.
    std::int32_t GetShopType() const override { return shelf; }
    std::shared_ptr<const CShopPair> GetShopPair() const override { return Row<CShopPair>(); }
    std::shared_ptr<const CTournShopPair> GetTournShopPair() const override { return Row<CTournShopPair>(); }
    void Button_ByItemOnButtonClick(stage::SceneNode*) override { ++buys; }

    // Builds a new row on each call from the cell's current price, so a test that changes the
    // price sees it at the panel's next read.
    template <class T>
    std::shared_ptr<const T> Row() const {
        auto row = std::make_shared<T>();
        row->m_nPrice = price;
        return row;
    }
    std::int32_t shelf = HeroShopCell::eShelfType_Shop;
    std::int32_t price = 0;
    int buys = 0;
};

// Holds the shipped panel document, the panel's logic and one goods cell. A test opens the panel
// for a table hero, a shop cell or a tavern slot and reads the widgets back. HeroCommonData
// remembers what is selected between those calls, so it is reset both before and after each test.
class HeroCommonTest : public heroscreentest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        HeroCommonData::ResetInstance();
        // The level text has two places. The tests expect "Lv5" for level 5, with the second place
        // left empty.
        Strings({{"277", "Lv{0}{1}"}});
        // Hero 10: attack a range, defence one value, comprehension a range,
        // two row skills. Hero 20: every value plain.
        tablefixture::Install<CHeroTable, CHeroTableFixture>(
            {{{"m_nID", "10"}, {"m_strName", "Lin"}, {"m_strAttack", "10*20"}, {"m_strDef", "5"},
              {"m_strWuXinRate", "40*60"}, {"m_strDefineSkill", "11|12"}, {"m_fSpeed", "1.5"}},
             {{"m_nID", "20"}, {"m_strName", "Wu"}, {"m_strAttack", "30"}, {"m_strWuXinRate", "50"}}});
        tablefixture::Install<CTuJianTable, CTuJianTableFixture>(
            {{{"m_nID", "1"}, {"m_strType", "Hero"}, {"m_nItemID", "10"}, {"m_strDesc", "Found in the hills"}},
             {{"m_nID", "2"}, {"m_strType", "Hero"}, {"m_nItemID", "20"}}});
        // Quality 1 asks for silver only, quality 2 for money; quality 1 tops
        // out at level 5.
        tablefixture::Install<CQualityTable, CQualityTableFixture>(
            {{{"m_nQuality", "1"}, {"m_nSprice", "500"}, {"m_nMprice", "0"}, {"m_nHeroMaxLv", "5"}},
             {{"m_nQuality", "2"}, {"m_nSprice", "0"}, {"m_nMprice", "50"}, {"m_nHeroMaxLv", "30"}}});
        // The bar reads the row of the next level: level 5 finds a need of 800 in row 6, and level
        // 6 finds no row 7.
        tablefixture::Install<CExp_HeroTable, CExp_HeroTableFixture>(
            {{{"m_nLevel", "5"}, {"m_nNeedExp", "400"}}, {{"m_nLevel", "6"}, {"m_nNeedExp", "800"}}});
        // The document is loaded before the logic is set up on it. A failed assertion here also
        // keeps the test body from running on a panel without widgets.
        ASSERT_NE(screendoc::LoadScreen("HeroCommon"), nullptr);
        panel.InitLogic("HeroCommon");
        logic->registry[eUI_HeroCommon] = &panel;
        // Starts hidden, so a later IsShow proves that the call under test opened the panel.
        panel.SetVisible(false);
        cellNode = fx.GetWorld().CreateNode("ShopCell");
        cell = cellNode->AddComponent<PanelShopCell>();
    }
    void TearDown() override {
        HeroCommonData::ResetInstance();
        // A test that sends a request may leave the network lock set, which would reach into the
        // next test.
        LogicCommonNet::IsLock(false);
        // The unary plus turns each lambda into a plain function pointer. Every lambda has a type
        // of its own, and the list needs a single one. The item and shop tables are not in the
        // list; the tests that install them clear them themselves.
        for (auto reset : {+[] { CHeroTable::m_instance = nullptr; }, +[] { CTuJianTable::m_instance = nullptr; },
                           +[] { CQualityTable::m_instance = nullptr; }, +[] { CExp_HeroTable::m_instance = nullptr; }})
            reset();
        ScreenFixture::TearDown();
    }
    HeroCommonUI& Ui() { return *panel.GetUI(); }
    static std::string Text(const stage::TextLabel* label) { return label ? label->Text() : "<none>"; }
    static bool Shown(const stage::SceneNode* node) { return node != nullptr && node->ActiveSelf(); }
    // A widget is shown when its node is; a null widget counts as hidden, so the callers need no
    // check of their own.
    static bool Shown(const stage::NodeComponent* widget) { return widget != nullptr && Shown(widget->Node()); }
    // The tavern: slot i holds a hero of table id 10 with the quality given.
    void Tavern(std::initializer_list<std::int32_t> qualities) {
        HeroDataInfo& block = *role->GetCharInfo().m_heroinfo;
        std::int64_t id = 500;
        // Unique ids run from 501 in slot order, while the table id is 10 for each hero. The first
        // quality given belongs to slot 0.
        for (std::int32_t quality : qualities) {
            auto hero = std::make_shared<CHero>();
            hero->SetServerData(rostertest::Record(++id, 10, eHS_WineHouse), true);
            // Set after the server record has been loaded, so that the record cannot replace the
            // quality asked for.
            hero->SetQuality(quality);
            block.m_lstShopHero.push_back(hero);
        }
        // Runs after the loop, so the manager takes up the heroes just placed in the role's data;
        // the tests then reach them by slot index.
        GameHeroMgr::Instance().InitHeroMgr();
    }

    HeroCommonLogic panel;
    stage::SceneNode* cellNode = nullptr;
    PanelShopCell* cell = nullptr;
};

TEST_F(HeroCommonTest, AShopHeroShowsItsShelfsPriceAndBuysThroughItsCell) {
    struct Case {
        std::int32_t shelf;
        std::int32_t price;
        bool shown;
    };
    // The tournament shelf reads its own table's row; a price of 0 hides it.
    for (const Case& c : {Case{HeroShopCell::eShelfType_Tourn, 120, true}, Case{HeroShopCell::eShelfType_Shop, 70, true},
                          Case{HeroShopCell::eShelfType_Tourn, 0, false}}) {
        // The same cell is changed between the cases, so each ShowHeroInfo must read the shelf and
        // price anew.
        cell->shelf = c.shelf;
        cell->price = c.price;
        panel.ShowHeroInfo(10, true, cell);
        EXPECT_TRUE(panel.IsShow());
        EXPECT_TRUE(Shown(Ui().GetHeroBuyObject()));
        EXPECT_FALSE(Shown(Ui().GetHeroRecruitObject()));
        EXPECT_FALSE(Shown(Ui().GetHeroFromObject())) << "a shop hero never shows where to obtain it";
        EXPECT_EQ(Shown(Ui().GetLabel_BuyGoldObject()), c.shown) << c.price;
        if (c.shown) {
            EXPECT_EQ(Text(Ui().GetLabel_BuyGoldObject()), std::to_string(c.price));
        }
    }
    // The last case had a price of 0, which hid the price but did not detach the cell. The panel
    // passes the click on, and the cell counts one buy.
    panel.Button_BuyHeroOnButtonClick(nullptr);
    EXPECT_EQ(cell->buys, 1);

    // A cell gone since: no price, and the buy button does nothing.
    cell->price = 90;
    // A price of 90 would be shown, so a hidden label further down can be explained only by the
    // missing cell.
    panel.ShowHeroInfo(10, true, cell);
    // The pointer named cell is dead from here on and must not be used again. The panel's data is
    // expected to answer null for it instead of handing it out.
    fx.GetWorld().DestroyImmediate(cellNode);
    EXPECT_EQ(HeroCommonData::GetInstance().CurShopItemCtrl(), nullptr);
    panel.Refresh(false);
    EXPECT_FALSE(Shown(Ui().GetLabel_BuyGoldObject()));
    // There is no cell left to count the click, so the check is simply that the call returns.
    panel.Button_BuyHeroOnButtonClick(nullptr);
}

// The shop's own goods cell is the panel's shop cell, with its shelf's row
// price, and its buy panel behind the panel's button.
TEST_F(HeroCommonTest, TheShopsHeroGoodsCellIsThePanelsShopCell) {
    tablefixture::Install<CShopTable, CShopTableFixture>({{{"m_nID", "2"}, {"m_strName", "Lin"}, {"m_strType", "Hero"},
                                                           {"m_nSubjectMatterID", "10"}, {"m_nPrice", "300"}}});
    stage::SceneNode* goodsNode = fx.GetWorld().CreateNode("ShopItem");
    auto* goods = goodsNode->AddComponent<ShopItemInfoCtrl>();
    // The goods are built from shop row 2, whose subject is hero 10 and whose price of 300 the
    // panel shows below.
    goods->UpdateShopItemInfo(ShopGoods::From(*CShopTable::m_instance->GetShopPair(2)), nullptr, 0, true);
    ASSERT_NE(goods->GetShopPair(), nullptr);
    EXPECT_EQ(goods->GetCartShopPair(), nullptr) << "the cell is of the shop's own shelf";

    EXPECT_FALSE(panel.IsShow());
    panel.ShowHeroInfo(10, true, goods);
    EXPECT_TRUE(panel.IsShow());
    EXPECT_TRUE(Shown(Ui().GetHeroBuyObject()));
    EXPECT_EQ(Text(Ui().GetLabel_BuyGoldObject()), "300");
    // The panel keeps the very cell it was given, which its buy button then works through.
    EXPECT_EQ(HeroCommonData::GetInstance().CurShopItemCtrl(), goods);
    panel.SetVisible(false);
    EXPECT_FALSE(panel.IsShow());
    // The fixture does not reset the shop table, so the test that installed it does.
    CShopTable::m_instance = nullptr;
}

TEST_F(HeroCommonTest, ATableHeroShowsItsRangesAsUnknownAndItsRowSkills) {
    panel.ShowHeroInfo(10, false, nullptr);
    // The plain values are those of a hero made from the row.
    const std::unique_ptr<CHero> made = CHero::Make();
    GameHeroMgr::CreateHeroPair(made.get(), 10);
    // Captures the hero by reference: once it is refilled for hero 20 further down, the same
    // helper gives that hero's numbers.
    auto number = [&](std::int32_t attr) { return LogicCommon::GetAbbrNumber(made->GetAttribute(attr)); };
    EXPECT_EQ(Text(Ui().GetLabel_AttackObject()), "???");
    EXPECT_EQ(Text(Ui().GetLabel_DefObject()), number(4));
    EXPECT_EQ(Text(Ui().GetLabel_SpeedObject()), number(14)) << "speed has no range: always a number";
    EXPECT_EQ(Text(Ui().GetLabel_FanJiObject()), number(18));
    EXPECT_EQ(Text(Ui().GetLabel_SkillSpeedObject()), "1.5");
    EXPECT_EQ(Text(Ui().GetLabel_WuXinObject()), "???");
    // A table hero has no level or experience of its own, so both texts are emptied and the bar is
    // hidden.
    EXPECT_EQ(Text(Ui().GetLabel_LvObject()), "");
    EXPECT_EQ(Text(Ui().GetLabel_ValueObject()), "");
    EXPECT_FALSE(Shown(Ui().GetSlider_HeroLevelUpObject()));
    for (const stage::TextLabel* l : {Ui().GetLabel_KnifeObject(), Ui().GetLabel_SwordObject(), Ui().GetLabel_BoxingObject(),
                                      Ui().GetLabel_GunObject(), Ui().GetLabel_QiGongObject(), Ui().GetLabel_NeiGongObject()})
        EXPECT_EQ(Text(l), "0");
    // The codex says where to obtain hero 10; hero 20's row has no text.
    EXPECT_TRUE(Shown(Ui().GetHeroFromObject()));
    EXPECT_EQ(Text(Ui().GetLabel_FromObject()), "Found in the hills");
    EXPECT_FALSE(Shown(Ui().GetHeroBuyObject()));
    // Cells 1 and 2 carry the row's skills as their names, 3 and 4 hide.
    EXPECT_EQ(Ui().GetSkillItem1Object()->Node()->Name(), "11");
    EXPECT_EQ(Ui().GetSkillItem2Object()->Node()->Name(), "12");
    EXPECT_TRUE(Shown(Ui().GetSkillItem2Object()));
    EXPECT_FALSE(Shown(Ui().GetSkillItem3Object()));
    EXPECT_FALSE(Shown(Ui().GetSkillItem4Object()));

    panel.ShowHeroInfo(20, false, nullptr);
    GameHeroMgr::CreateHeroPair(made.get(), 20);
    const std::string attack = number(3);
    EXPECT_NE(attack, "???");
    EXPECT_EQ(Text(Ui().GetLabel_AttackObject()), attack);
    // The comprehension rate is kept in hundredths, so 50 reads as 0.5.
    EXPECT_EQ(Text(Ui().GetLabel_WuXinObject()), "0.5");
    EXPECT_FALSE(Shown(Ui().GetHeroFromObject())) << "a codex row without a text";
    EXPECT_FALSE(Shown(Ui().GetSkillItem1Object()));

    // A hero without a row leaves the panel as it was.
    panel.ShowHeroInfo(99, false, nullptr);
    // The attack text is still that of hero 20, so the failed lookup ended before any widget was
    // touched.
    EXPECT_EQ(Text(Ui().GetLabel_AttackObject()), attack);
}

TEST_F(HeroCommonTest, ATavernHeroShowsItsHiringPriceLevelBarAndSkillSlots) {
    Tavern({1, 2});
    const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().GetShopHeroByIndex(0);
    ASSERT_TRUE(hero);
    hero->SetLevel(5);
    hero->SetExp(100);
    // Each selected slot gets an id of its own, so the order of the cells can be read from the
    // names. The cells take slots 0, 3, 5 and 4 in turn: the third cell shows slot 5 and the
    // fourth shows slot 4.
    for (const auto& [slot, id] : {std::pair{0, 31}, {3, 34}, {5, 36}, {4, 35}})
        hero->GetHeroInfo().m_vSelSkill[static_cast<std::size_t>(slot)] = id;
    panel.ShowWineHouse(0);
    ASSERT_TRUE(panel.IsShow());
    EXPECT_EQ(HeroCommonData::GetInstance().CurSelIndex(), 0);
    // Silver only: the silver icon and its price, no money icon.
    EXPECT_TRUE(Shown(Ui().GetHeroRecruitObject()));
    EXPECT_FALSE(Shown(Ui().GetHeroFromObject()));
    // Quality 1 costs 500 silver and 0 money, so the silver price fills the label and picks the
    // icon.
    EXPECT_EQ(Text(Ui().GetLabel_RecruitObject()), "500");
    EXPECT_TRUE(Shown(Ui().GetSprite_SliverIconObject()));
    EXPECT_FALSE(Shown(Ui().GetSprite_MoneyIconObject()));
    // Level 5 is quality 1's highest: a full bar, the next row's need.
    EXPECT_EQ(Text(Ui().GetLabel_LvObject()), "Lv5");
    EXPECT_TRUE(Shown(Ui().GetSlider_HeroLevelUpObject()));
    // Experience alone would give 100 / 800 = 0.125. The bar is full because the hero stands at
    // its quality's highest level, while the text goes on showing the two numbers.
    EXPECT_FLOAT_EQ(Ui().GetSlider_HeroLevelUpObject()->Value(), 1.0f);
    EXPECT_EQ(Text(Ui().GetLabel_ValueObject()), "100/800");
    // First external art, ultimate, movement, inner art.
    EXPECT_EQ(Ui().GetSkillItem1Object()->Node()->Name(), "31");
    EXPECT_EQ(Ui().GetSkillItem2Object()->Node()->Name(), "34");
    EXPECT_EQ(Ui().GetSkillItem3Object()->Node()->Name(), "36");
    EXPECT_EQ(Ui().GetSkillItem4Object()->Node()->Name(), "35");

    // Slot 1: money; a level without a next experience row reads "MAX".
    const std::shared_ptr<CHero> rich = GameHeroMgr::Instance().GetShopHeroByIndex(1);
    // Quality 2 allows level 30, so "MAX" here comes from the missing row for level 7 and not from
    // the quality's limit.
    rich->SetLevel(6);
    panel.ShowWineHouse(1);
    EXPECT_EQ(Text(Ui().GetLabel_RecruitObject()), "50");
    EXPECT_TRUE(Shown(Ui().GetSprite_MoneyIconObject()));
    EXPECT_FALSE(Shown(Ui().GetSprite_SliverIconObject()));
    EXPECT_EQ(Text(Ui().GetLabel_ValueObject()), "MAX");
    EXPECT_FLOAT_EQ(Ui().GetSlider_HeroLevelUpObject()->Value(), 1.0f);
}

TEST_F(HeroCommonTest, HiringSendsThePanelsSlotAndTheServersAnswerHidesThePanel) {
    Tavern({1, 2});
    // Exactly the price of a quality 2 hero, which is enough for the request to be sent.
    role->SetMoney(50, SKW_SET, false);
    panel.ShowWineHouse(1);
    panel.Button_RecruitOnButtonClick(nullptr);
    const auto sent = Sent<Msg_C_S_ReqTryHeroRecruit>();
    ASSERT_EQ(sent.size(), 1u);
    // The request names the tavern slot, not the hero's id.
    EXPECT_EQ(sent[0]->m_nIndex, 1);
    const S_Hero record = rostertest::Record(900);
    // The hired hero has to be in the roster before the answer is handled, since the answer names
    // it by its new id 900 together with the tavern slot 1.
    GameHeroMgr::Instance().AddHero(&record, eHS_Normal);
    GameHeroMgr::Instance().AckRecruitHero(1, 900);
    EXPECT_FALSE(panel.IsShow());
    // Apart from closing the panel, the answer marks the interface for a refresh.
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
}

TEST_F(HeroCommonTest, AnEmptyTavernSlotKeepsAShownPanelAndAHiddenOneHidden) {
    Tavern({1});
    // Slot 0 is the only one filled, so slot 3 has no hero to show.
    panel.ShowWineHouse(3);
    EXPECT_FALSE(panel.IsShow());
    panel.ShowWineHouse(0);
    panel.ShowWineHouse(3);
    EXPECT_TRUE(panel.IsShow()) << "a shown panel stays as it was";
    // The failed opening leaves the remembered slot at 0, in step with the hero still on the
    // panel.
    EXPECT_EQ(HeroCommonData::GetInstance().CurSelIndex(), 0);
    panel.Button_CloseOnButtonClick(nullptr);
    EXPECT_FALSE(panel.IsShow());
}

TEST_F(HeroCommonTest, TheCodexAndTheTavernSeatOpenThePanelAndASkillCellOpensItsTips) {
    Tavern({1});
    // The skill cell draws its skill as an item, so skill 11 needs an item row before its click
    // can open any tips.
    tablefixture::Install<CItemTable, CItemTableFixture>({{{"m_nID", "11"}, {"m_strName", "Palm"}}});
    ItemCommonTipsLogic tips;
    ASSERT_NE(screendoc::LoadScreen("ItemCommonTips"), nullptr);
    tips.InitLogic("ItemCommonTips");
    logic->registry[eUI_ItemCommonTips] = &tips;
    // Hidden at first, so the click below must be what shows the tips; it is hidden again later
    // for the opposite check.
    tips.SetVisible(false);

    panel.ShowHeroInfo(10, false, nullptr);
    ASSERT_TRUE(panel.IsShow());
    EXPECT_EQ(HeroCommonData::GetInstance().CurHeroID(), 10);
    EXPECT_FALSE(HeroCommonData::GetInstance().IsBuyHero());
    // The click goes through the message manager, as a player's would, so the test also covers the
    // handler registered for the cell.
    UIMessageManager::GetInstance().OnClick(Ui().GetSkillItem1Object()->Node());
    EXPECT_TRUE(tips.IsShow()) << "skill 11's tips";

    tips.SetVisible(false);
    // Looking at seat 0 switches the panel from the table hero to the tavern hero in that slot.
    WineHouseSceneLogic().Button_LookOnButtonClick(0);
    EXPECT_TRUE(HeroCommonData::GetInstance().IsHeroRecruit());
    EXPECT_EQ(HeroCommonData::GetInstance().CurSelHero(), GameHeroMgr::Instance().GetShopHeroByIndex(0));
    // A player-made skill's id fits no item cell: the cell is emptied and
    // its click opens nothing.
    const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().GetShopHeroByIndex(0);
    hero->GetHeroInfo().m_vSelSkill[0] = 70000;
    // Redraws the open panel from the hero's data, so the changed skill shows without opening the
    // panel again.
    panel.RefreshEx(false);
    EXPECT_EQ(Ui().GetSkillItem1Object()->Node()->Name(), "70000");
    UIMessageManager::GetInstance().OnClick(Ui().GetSkillItem1Object()->Node());
    EXPECT_FALSE(tips.IsShow());
    // The registry holds the address of a local that ends with this test, so the entry has to go
    // first.
    logic->registry.erase(eUI_ItemCommonTips);
    CItemTable::m_instance = nullptr;
}

}  // namespace
