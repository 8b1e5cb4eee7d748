// The common item tips on their shipped document: the table item's cell,
// source line and description area, the description pairs of equipment,
// wines and event foods, a missing row closing the window, and a skill
// secret's panel, counts and sale checks, with the warning box.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/SpringPanel.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/Messages/Msg_C_S_ReqSellSecret.h"
#include "Tervalo/PlayerData/CSecretActiveInfo.h"
#include "Tervalo/PlayerData/CSkillSecret.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "TervaloUtil/Tables/CEventFoodTableFixture.h"
#include "TervaloUtil/Tables/CEventJiuTableFixture.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "TervaloUtil/Tables/CTuJianTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "tests/Tervalo/Items/ItemTipsTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

using itemtipstest::Install;

// The fixture drives the item tips screen on its loaded document and reads back the labels, clip
// area and button states that a call leaves. SetUp fills small tables, then loads the tips screen
// and the message box, initialises them, registers both with the host and hides them. Tests open
// the window through ShowItemDetail or ShowSecretSkillDetail. Refused sales are read from the tips
// list, and sent ones are gathered from the message queue by Sales.
class ItemCommonTipsTest : public itemtipstest::ItemTipsFixture {
protected:
    void SetUp() override {
        ItemTipsFixture::SetUp();
        tips = std::make_unique<logiccommontest::TipsScreen>();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        LogicCommonNet::IsLock(false);
        // Item 1001 lists quality 3 first and then 4, so a test can tell the item's own first
        // quality from one passed in. None of the rows has a name, so the cell shows bare colour
        // tags for them.
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "1001"}, {"m_strType", "Prop"}, {"m_strShow", "Prop"}, {"m_strQuality", "3*60|4*40"}},
            {{"m_nID", "2001"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"}, {"m_strDesc", "A coat"}},
            {{"m_nID", "6001"}, {"m_strType", "Food"}, {"m_strChildType", "EventFood"}, {"m_strShow", "Food"}},
            {{"m_nID", "7001"}, {"m_strType", "HeJiu"}, {"m_strChildType", "EventJiu"}},
        });
        Install<CTuJianTable, CTuJianTableFixture>(
            {{{"m_nID", "1"}, {"m_strType", "Food"}, {"m_nItemID", "6001"}, {"m_strDesc", "Kitchen"}}});
        // Map 9 has no row here although the wine's list names it, which gives the tests a map
        // that must be passed over.
        Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({{{"m_nMapId", "1"}, {"m_strMapName", "Lake"}},
                                                              {{"m_nMapId", "2"}, {"m_strMapName", "Hill"}},
                                                              {{"m_nMapId", "3"}, {"m_strMapName", "Gate"}}});
        Install<CEventFoodTable, CEventFoodTableFixture>({{{"m_nID", "6001"}, {"m_nMapID", "2"}}});
        // The maps are listed out of numeric order, so the text shows whether the list's order is
        // kept.
        Install<CEventJiuTable, CEventJiuTableFixture>({{{"m_nID", "7001"}, {"m_strMapID", "3|9|1|2"}}});
        // The price of 15 makes the totals easy to check: three copies come to 45.
        Install<CSkillSecretTable, CSkillSecretTableFixture>(
            {{{"m_nID", "40"}, {"m_strName", "Palm"}, {"m_nQuality", "2"}, {"m_nPrice", "15"}, {"m_strDesc", "a|b|c"}}});
        // The {0} in texts 489 and 490 takes the map names, as in "Cooked at Hill".
        Strings({{"57", "Warning"}, {"62", "Suit"}, {"153", "Base"}, {"154", "Random"}, {"488", "Other"},
                 {"489", "Cooked at {0}"}, {"490", "Sold at {0}"}, {"516", "Item"}, {"518", "Equipment"},
                 {"1098", "no count"}, {"1099", "pick a secret"}, {"1100", "too few"}, {"1102", "not at its top level"}});
        root = screendoc::LoadScreen("ItemCommonTips");
        ASSERT_NE(root, nullptr);
        // The cell's name label shows the quality given.
        ASSERT_NE(root->FindChild("ItemInfo/Item_name"), nullptr);
        screen.InitLogic("ItemCommonTips");
        // The registries get the addresses of fixture members, so the screens stay owned by the
        // fixture and must not be deleted through the host.
        host->registry[eUI_ItemCommonTips] = &screen;
        boxRoot = screendoc::LoadScreen("MessageBox");
        ASSERT_NE(boxRoot, nullptr);
        box.InitLogic("MessageBox");
        host->registry[eUI_MessageBox] = &box;
        // Both windows start hidden, so a later IsShow that is true comes from the call under
        // test.
        box.SetVisible(false);
        screen.SetVisible(false);
    }
    void TearDown() override {
        MsgMgrInstance::ResetInstance();
        MsgMgr::ResetInstance();
        NetworkUtility::ResetToDefaults();
        LogicCommonNet::IsLock(false);
        ItemTipsFixture::TearDown();
    }
    ItemCommonTipsUI& Ui() { return *screen.GetItemCommonTipsUI(); }
    // The tests compare only y and w, the two parts that change with what the window shows.
    stage::Vector4 Clip() { return Ui().GetScrollView_EquipDetailInfoObject()->Node()->GetComponent<stage::ClipPanel>()->BaseClipRegion(); }
    std::string CellName() {
        return Ui().GetItemInfoObject()->FindChild(UICommon::s_strName)->GetComponent<stage::TextLabel>()->Text();
    }
    // The player holds copies of secret 40 at a fitting level.
    void HoldSecret(std::int32_t count, std::int32_t level) {
        CSkillSecret held;
        held.SetSkillSecretID(40);
        held.SetCount(count);
        // The count is given twice, on the secret itself and as the argument of the add.
        role->AddSkillSecret(&held, count, false);
        // The level is kept on the active record, so adding the secret must have made one. A
        // failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(role->GetSecretActiveInfo(40), nullptr);
        role->GetSecretActiveInfo(40)->SetLevel(level);
    }
    // Each pair becomes one "title: text" string in the original order, so whole descriptions
    // compare as lists.
    static std::vector<std::string> Pairs(const ItemCommonTipsLogic::Description& d) {
        std::vector<std::string> out;
        for (const auto& [title, text] : d) out.push_back(title + ": " + text);
        return out;
    }
    // The secret sales sent so far, as "<id> x<count>"; the lock is freed.
    const std::vector<std::string>& Sales() {
        // Taking the queue empties it, and messages of other types are dropped with it. The sales
        // found are appended to the member, so the returned list covers the whole test and not
        // just the time since the last call.
        for (const auto& m : msgtest::TakeQueued()) {
            if (auto* r = dynamic_cast<Msg_C_S_ReqSellSecret*>(m.get()))
                sales.push_back(std::to_string(r->nSecretID) + " x" + std::to_string(r->nSellCount));
        }
        // A lock left by one sale would otherwise still be set when the test tries the next.
        LogicCommonNet::IsLock(false);
        return sales;
    }

    // Built in SetUp after the base fixture is ready, not together with the other members.
    std::unique_ptr<logiccommontest::TipsScreen> tips;
    std::vector<std::string> sales;
    stage::SceneNode* root = nullptr;
    stage::SceneNode* boxRoot = nullptr;
    ItemCommonTipsLogic screen;
    MessageBoxLogic box;
};

TEST_F(ItemCommonTipsTest, ATableItemShowsItsFirstQualityAndItsSourceChoosesTheArea) {
    auto* spring = Ui().GetScrollView_EquipDetailInfoObject()->Node()->AddComponent<stage::SpringPanel>();
    // The target starts away from zero, so the zero expected below can only come from showing an
    // item.
    spring->target = stage::Vector3(4.0f, 9.0f, 0.0f);
    screen.ShowItemDetail(1001, 0, 1);
    EXPECT_TRUE(screen.IsShow());
    // Quality 0 picks the first entry of "3*60|4*40", which is 3. Across these tests the colour
    // number is the quality plus 18: 2 gives c20, 3 gives c21 and 4 gives c22.
    EXPECT_EQ(CellName(), "[c21][-]");
    EXPECT_EQ(spring->target, stage::Vector3(0.0f));
    // Item 1001 has no row in the source table, so the source line is hidden and the description
    // area gets the larger w, 416 against 330.
    EXPECT_FALSE(Ui().GetLabel_ItemFromObject()->Node()->ActiveSelf());
    EXPECT_EQ(Clip().y, -47.0f);
    EXPECT_EQ(Clip().w, 416.0f);
    EXPECT_FALSE(Ui().GetSecretDetailObject()->ActiveSelf());
    // The quality passed in is shown as it is, although this row has no quality list.
    screen.ShowItemDetail(6001, 4, 2);
    EXPECT_EQ(CellName(), "[c22][-]");
    EXPECT_EQ(Ui().GetLabel_ItemFromObject()->Text(), "Kitchen");
    EXPECT_TRUE(Ui().GetLabel_ItemFromObject()->Node()->ActiveSelf());
    EXPECT_EQ(Ui().GetLabel_ItemTypeObject()->Text(), "Food");
    EXPECT_EQ(Clip().y, -3.0f);
    EXPECT_EQ(Clip().w, 330.0f);
    // The event food row puts 6001 on map 2, which gives a single description row naming Hill.
    ASSERT_EQ(screen.DescRows().size(), 1u);
    EXPECT_EQ(screen.DescRows()[0].Get()->FindChild("Label_Desc")->GetComponent<stage::TextLabel>()->Text(),
              "Cooked at Hill");
    // A missing row or an id below 1 closes the window.
    for (const std::int32_t id : {4242, 0, -5}) {
        // The window is opened again on each pass, so every bad id has to close it from the open
        // state.
        screen.ShowItemDetail(1001, 0, 1);
        screen.ShowItemDetail(id, 0, 1);
        EXPECT_FALSE(screen.IsShow()) << id;
    }
}

TEST_F(ItemCommonTipsTest, QualityZeroShowsTheItemsFirst) {
    screen.ShowItemDetail(1001, 0, 1);
    EXPECT_TRUE(screen.IsShow());
    EXPECT_EQ(CellName(), "[c21][-]") << "quality 0 is the item's first";
}

TEST_F(ItemCommonTipsTest, DescriptionPairsOfEquipmentWinesAndEventFoods) {
    CCharItem coat;
    coat.m_nItemID = 2001;
    coat.m_nQuality = 1;
    const std::vector<std::string> equip = Pairs(ItemCommonTipsLogic::GetEquipDetailInfo(coat, nullptr, true));
    // Stops the test before the first element is read from a list that is too short.
    ASSERT_GE(equip.size(), 2u);
    EXPECT_EQ(equip[0], "Equipment: A coat");
    // The random entry is searched for, since its place among the pairs is not part of the rule.
    EXPECT_NE(std::find(equip.begin(), equip.end(), "Random: ???"), equip.end());
    CCharItem wine;
    // The list 3|9|1|2 gives Gate, Lake and Hill: the row order of the map table plays no part,
    // and the missing map leaves no empty place between separators.
    wine.m_nItemID = 7001;
    // Map 9 has no row; the last listed map has no separator.
    EXPECT_EQ(Pairs(ItemCommonTipsLogic::GetEquipDetailInfo(wine, nullptr, false)),
              (std::vector<std::string>{"Other: Sold at Gate\xE3\x80\x81Lake\xE3\x80\x81Hill"}));
    CCharItem food;
    food.m_nItemID = 6001;
    EXPECT_EQ(Pairs(ItemCommonTipsLogic::GetEquipDetailInfo(food, nullptr, false)),
              (std::vector<std::string>{"Other: Cooked at Hill"}));
}

// A skill book's bonuses, then its relations in several lines without a
// title, each kind under a title of its own.
TEST_F(ItemCommonTipsTest, ASkillBookListsItsBonusesAndEachKindOfRelation) {
    Install<CItemTable, CItemTableFixture>({{{"m_nID", "3002"}, {"m_strType", "Skill"}},
                                            {{"m_nID", "3005"}, {"m_strType", "Skill"}}});
    // Strengthening entries read as id#number~share and restraining ones as id*share, and the
    // share is shown as a percentage: 0.15 becomes +15%, 0.125 keeps its half as +12.5%, and a
    // restraining 0.2 becomes -20%. Skill 3006 has no item row, so its name Staff can only come
    // from the skill table.
    Install<CSkillTable, CSkillTableFixture>({
        {{"m_nID", "3002"}, {"m_strName", "Palm"}, {"m_nExtraAtt", "8"},
         {"m_strStrengthenSkill", "3005#1~0.15|3006#1~0.125"}, {"m_strKeZhiSkill", "3006*0.2"}},
        {{"m_nID", "3005"}, {"m_strName", "Blade"}},
        {{"m_nID", "3006"}, {"m_strName", "Staff"}},
    });
    Strings({{"184", "Extra attack"}, {"221", "Adds"}, {"983", "Strengthens"}, {"984", "Restrains"}});
    CCharItem book;
    book.m_nItemID = 3002;
    // The bonus text ends with a line break, while the relation texts have breaks only between
    // their lines.
    EXPECT_EQ(Pairs(ItemCommonTipsLogic::GetEquipDetailInfo(book, nullptr, false)),
              (std::vector<std::string>{"Adds: Extra attack +8\n", "Strengthens: Blade +15%\nStaff +12.5%",
                                        "Restrains: Staff -20%"}));
    book.m_nItemID = 3005;
    EXPECT_TRUE(ItemCommonTipsLogic::GetEquipDetailInfo(book, nullptr, false).empty()) << "no bonus, no relation";
}

TEST_F(ItemCommonTipsTest, ASecretShowsTheSellPanelOnlyWhenActiveAndCountsWithinItsCopies) {
    // Three copies set the upper limit for the count below.
    HoldSecret(3, 1);
    screen.ShowSecretSkillDetail(40, 0, false);
    EXPECT_EQ(Clip().y, -3.0f);
    EXPECT_EQ(Clip().w, 330.0f);
    EXPECT_FALSE(Ui().GetSecretDetailObject()->ActiveSelf());
    EXPECT_FALSE(Ui().GetButton_SellObject()->Node()->ActiveSelf());
    // The sell panel takes room from the description, so w falls from 330 to 192.
    screen.ShowSecretSkillDetail(40, 0, true);
    EXPECT_EQ(Clip().y, 65.0f);
    EXPECT_EQ(Clip().w, 192.0f);
    EXPECT_TRUE(Ui().GetSecretDetailObject()->ActiveSelf());
    EXPECT_EQ(CellName(), "[c20]Palm[-]");  // the colour of quality 2
    std::vector<std::int32_t> counts;
    // The count starts at 1, so four clicks give 2 and 3 and then stay at the three copies held.
    for (int i = 0; i < 4; ++i) {
        screen.Button_AddCountOnButtonClick(nullptr);
        counts.push_back(screen.SellCount());
    }
    EXPECT_EQ(counts, (std::vector<std::int32_t>{2, 3, 3, 3}));
    EXPECT_FALSE(Ui().GetButton_AddCountObject()->IsEnabledState());
    // Three copies at 15 each.
    EXPECT_EQ(Ui().GetLabel_SellPriceObject()->Text(), "45");
    // From 3 the clicks give 2 and 1, and the last two change nothing, because a sale is of at
    // least one copy.
    for (int i = 0; i < 4; ++i) screen.Button_SubCountOnButtonClick(nullptr);
    EXPECT_EQ(screen.SellCount(), 1);
    EXPECT_FALSE(Ui().GetButton_SubCountObject()->IsEnabledState());
    EXPECT_EQ(Ui().GetLabel_SellCountObject()->Text(), "1");
    // A secret without a row closes the window.
    screen.ShowSecretSkillDetail(41, 0, true);
    EXPECT_FALSE(screen.IsShow());
    // The id returns to 0, so the secret shown before does not stay chosen behind a closed window.
    EXPECT_EQ(screen.SecretID(), 0);
}

TEST_F(ItemCommonTipsTest, SellingChecksTheSecretAndAsksBelowItsTopLevel) {
    // Nothing has been shown yet, so there is no secret to sell.
    screen.StartSellSecret();
    EXPECT_EQ(tips->tips.back(), "pick a secret");
    // The secret has a table row, so it can be shown, but showing it is not enough to sell it
    // without a copy.
    screen.ShowSecretSkillDetail(40, 0, true);
    screen.StartSellSecret();  // not held
    EXPECT_EQ(tips->tips.back(), "pick a secret");
    // Level 3 counts as the top level here: the sale at this level goes without a question, and
    // the one at level 2 asks.
    HoldSecret(1, 3);
    screen.ShowSecretSkillDetail(40, 0, true);
    screen.Button_AddCountOnButtonClick(nullptr);
    EXPECT_EQ(screen.SellCount(), 1);
    // The copies are raised to 2 so that the count can reach 2, then cut to 1 behind the screen's
    // back. The sale must therefore compare the count with the copies held at that moment, not
    // with those held when the button was pressed.
    role->GetSkillSecretByID(40)->SetCount(2);
    screen.Button_AddCountOnButtonClick(nullptr);
    role->GetSkillSecretByID(40)->SetCount(1);
    screen.StartSellSecret();
    EXPECT_EQ(tips->tips.back(), "too few");
    EXPECT_TRUE(Sales().empty());
    // At the top level the sale goes at once and the window closes.
    screen.Button_SubCountOnButtonClick(nullptr);
    screen.StartSellSecret();
    EXPECT_EQ(Sales(), (std::vector<std::string>{"40 x1"}));
    EXPECT_FALSE(screen.IsShow());
    EXPECT_FALSE(box.IsShow());
    // Below it the box asks first; yes sends the sale.
    role->GetSecretActiveInfo(40)->SetLevel(2);
    screen.ShowSecretSkillDetail(40, 0, true);
    // The earlier sale was only a request, so the copy is still held and this call gets as far as
    // the question.
    screen.StartSellSecret();
    EXPECT_TRUE(box.IsShow());
    // Still the one sale from before, as the list is cumulative: the new one waits for the answer.
    EXPECT_EQ(Sales().size(), 1u);
    // The answer is passed straight to the callback in place of a click in the box. A no sends
    // nothing and keeps the chosen secret and count, since the yes that follows can still send the
    // sale.
    screen.ReqSellSecretCallBack(false);
    EXPECT_EQ(Sales().size(), 1u);
    screen.ReqSellSecretCallBack(true);
    EXPECT_EQ(Sales().size(), 2u);
    EXPECT_FALSE(screen.IsShow());
}

}  // namespace
