// New bag items, their price, the gain tips, the hero-exclusive unlock and
// the bag capacity.

#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemLogicCommon.h"

#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "TervaloUtil/Tables/CIntensifyTableFixture.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"

namespace {

using namespace logiccommontest;

// Rows: 2 silver, 4 hero experience, 1001 a prop of quality 3, 2001 equipment
// (gold 3), 2002 suit equipment, 3001 a skill book (gold 40), 5001 a
// custom-skill book.
class LogicCommonItemsTest : public LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        // {0} takes the item's name and {1} its count; the tips expected below are these texts
        // filled in.
        Strings({{"254", "lose {0} x{1}"}, {"255", "gain {0} x{1}"}});
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "2"}, {"m_strName", "Silver"}, {"m_strType", "Gold"}},
            {{"m_nID", "4"}, {"m_strName", "Exp"}, {"m_strType", "Gold"}, {"m_strQuality", "2*100"}},
            {{"m_nID", "1001"}, {"m_strName", "Herb"}, {"m_strType", "Prop"}, {"m_strQuality", "3*100"}},
            {{"m_nID", "2001"}, {"m_strName", "Axe"}, {"m_strType", "Equip"}, {"m_nUseGold", "3"}},
            {{"m_nID", "2002"}, {"m_strName", "Mail"}, {"m_strType", "Equip"}, {"m_nSuitID", "5"}},
            {{"m_nID", "3001"}, {"m_strName", "Book"}, {"m_strType", "Skill"}, {"m_nUseGold", "40"}},
            {{"m_nID", "5001"}, {"m_strName", "Own"}, {"m_strType", "ZCWuXue"}},
        });
        Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "7"}, {"m_strName", "Lin"}}});
    }
    void TearDown() override {
        // Only some tests install this table, so it is dropped here to keep its prices out of the
        // others.
        CIntensifyTable::m_instance = nullptr;
        LogicCommonFixture::TearDown();
    }
};

TEST_F(LogicCommonItemsTest, NewItemsTakeTheirRowsRules) {
    // Five are asked for, but a custom-skill book comes as one with an id of its own. The herb
    // below keeps its count of 5.
    const auto own = LogicCommon::CreateItem(5001, 5, 3, nullptr, false);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->m_nItemCount, 1);
    EXPECT_NE(own->nOnlyInt, 0);
    const auto herb = LogicCommon::CreateItem(1001, 5, 0, nullptr, false);
    EXPECT_EQ(herb->m_nItemCount, 5);
    EXPECT_EQ(herb->m_nQuality, 3);  // the roll is capped at 7, not at the argument
    // A skill book's price is its row's gold, 40; the 7 passed here does not change it.
    EXPECT_EQ(LogicCommon::CreateItem(3001, 1, 7, nullptr, false)->m_nPrice, 40);
    // This form leaves nOnlyInt at 0 and takes the quality as given, while the suit still comes
    // from the row.
    const auto codex = LogicCommon::CreateItem_TuJian(2002, 1, 4);
    EXPECT_EQ(codex->m_nSuitID, 5);
    EXPECT_EQ(codex->nOnlyInt, 0);
    EXPECT_EQ(codex->m_nQuality, 4);
    // Set after creation, so the row cannot supply these holes: an equal list in the copy must
    // come from the source item.
    herb->lstHole = {3, 0};
    const auto copy = LogicCommon::CreateItem(herb.get());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), herb.get());
    EXPECT_EQ(copy->lstHole, herb->lstHole);

    // An id without a row gives null from each way of creating, including a copy of an item that
    // carries such an id.
    EXPECT_EQ(LogicCommon::CreateItem(999, 1, 7, nullptr, false), nullptr);
    EXPECT_EQ(LogicCommon::CreateItem_TuJian(999, 1, 1), nullptr);
    CCharItem missing;
    missing.m_nItemID = 999;
    EXPECT_EQ(LogicCommon::CreateItem(&missing), nullptr);
    EXPECT_EQ(LogicCommon::CreateItem(nullptr), nullptr);
    // These calls have no result to check; they only have to return when given null.
    LogicCommon::SetBasePro(nullptr, true);
    LogicCommon::UpdateItemPrice(nullptr);
    LogicCommon::SetItemQuality(nullptr, 3, true);
    LogicCommon::InitHole(nullptr);

    // A missing row does not stop the roll: it gives 0 with a second argument of 0, and 1 with 7.
    EXPECT_EQ(LogicCommon::RandItemQuality(999, 0), 0);
    EXPECT_EQ(LogicCommon::RandItemQuality(999, 7), 1);
}

TEST_F(LogicCommonItemsTest, EquipmentPriceIsKeptAtTheIntensifyLimitAndSinglePreciseBelowIt) {
    Install<CIntensifyTable, CIntensifyTableFixture>({{{"m_nLevel", "9"}, {"m_nPriceAdd", "100"}}});
    CommonXML::Instance().m_sEquipIntensify.nMaxLevel = 10;
    CCharItem axe;
    axe.m_nItemID = 2001;
    axe.m_nQuality = 5;
    axe.m_nPrice = 77;
    // Level 10 equals nMaxLevel, so the price is not worked out anew and the 77 set by hand stays.
    axe.m_nQiangHuaLevel = 10;
    LogicCommon::UpdateItemPrice(&axe);
    EXPECT_EQ(axe.m_nPrice, 77);
    // One level below the limit the price is computed: 100 from the row of level 9, plus the part
    // from quality and gold.
    axe.m_nQiangHuaLevel = 9;
    LogicCommon::UpdateItemPrice(&axe);
    // 5 * 3 * 0.6 is 8.999... in double but 9 in single precision.
    const std::string f32 = logictest::PythonText(
        "import struct; f=lambda x: struct.unpack('f', struct.pack('f', x))[0]; "
        "print(int(f(f(f(5.0)*f(3.0))*f(0.6))), end='')");
    EXPECT_EQ(f32, "9");
    EXPECT_EQ(axe.m_nPrice, 100 + std::stoi(f32));
    // Quality 6 is limited by nMaxLevelEx (0 here): the price stays.
    LogicCommon::SetItemQuality(&axe, 6, true);
    // Still the 100 + 9 from before the quality changed.
    EXPECT_EQ(axe.m_nPrice, 109);
}

TEST_F(LogicCommonItemsTest, TheEquipmentPriceAddsTheGemsInItsHoles) {
    // Replaces the item rows from SetUp with the axe and two gems.
    Install<CItemTable, CItemTableFixture>({
        {{"m_nID", "2001"}, {"m_strName", "Axe"}, {"m_strType", "Equip"}, {"m_nUseGold", "3"}},
        {{"m_nID", "6001"}, {"m_strName", "Jade"}, {"m_strType", "Material"}, {"m_nUseGold", "250"}},
        {{"m_nID", "6002"}, {"m_strName", "Star"}, {"m_strType", "Material"}, {"m_nUseGold", "2000000000"}},
    });
    Install<CIntensifyTable, CIntensifyTableFixture>({{{"m_nLevel", "0"}, {"m_nPriceAdd", "100"}}});
    CommonXML::Instance().m_sEquipIntensify.nMaxLevel = 10;
    CCharItem axe;
    axe.m_nItemID = 2001;
    axe.m_nQuality = 5;
    // The two 6001 gems add 250 each; 0 and -1 stand for holes that add nothing.
    axe.lstHole = {6001, 0, 6001, -1};
    LogicCommon::UpdateItemPrice(&axe);
    // 100 for level 0, 500 for the gems and 9 for the axe itself, from quality 5 and gold 3.
    EXPECT_EQ(axe.m_nPrice, 100 + 500 + 9);
    // Golds that pass the int32 range together: summed wide, the price held
    // at the largest int32 instead of wrapping negative.
    axe.lstHole = {6002, 6002, 6002};
    // Three times 2000000000 is far above 2147483647, so the sum needs 64 bits.
    EXPECT_EQ(axe.GetHoleGemPrice(), 6000000000);
    LogicCommon::UpdateItemPrice(&axe);
    EXPECT_EQ(axe.m_nPrice, 2147483647);
}

TEST_F(LogicCommonItemsTest, GainTipsNameTheItemAndAlwaysRefreshTheScreens) {
    // Money takes neither the gain nor the lose text: the signed amount follows the name, and an
    // amount of 0 leaves the name alone.
    ItemLogicCommon::ShowGetItem(2, -30, true, 0, 0);
    ItemLogicCommon::ShowGetItem(2, 0, true, 0, 0);
    ItemLogicCommon::ShowGetItem(1001, 2, true, 0, 0);
    // The last argument, 5, overrides the herb's own quality of 3, which the call above used
    // because it passed 0.
    ItemLogicCommon::ShowGetItem(1001, -2, true, 0, 5);
    ItemLogicCommon::ShowGetItem(4, 9, true, 0, 0);  // no hero: no tip
    S_Hero lin = rostertest::Record(88, 7);
    lin.nQuality = 4;
    GameHeroMgr::Instance().AddHero(&lin, lin.bState);
    // The fourth argument picks the hero by id. Record 88 uses hero row 7, so the tip opens with
    // Lin in the colour of quality 4.
    ItemLogicCommon::ShowGetItem(4, 9, true, 88, 0);
    // Unlike ShowGetItem, this one keeps the gain text and the minus sign for a negative count.
    ItemLogicCommon::ShowGetItem_Quality(1001, -2, true, 0, 5);
    ItemLogicCommon::ShowGetItem_Quality(2, 5, true, 0, 0);
    // Eight calls give seven tips, as the experience without a hero gives none. The colour number
    // is the quality plus 18: 2 gives c20, 3 gives c21 and 5 gives c23, while silver, with no
    // quality in its row, gets c19.
    EXPECT_EQ(host->tips, (std::vector<std::string>{"Silver-30", "Silver", "gain [c21]Herb[-] x2",
                                                    "lose [c23]Herb[-] x2", "[c22]Lin[-]gain [c20]Exp[-] x9",
                                                    "gain [c23]Herb[-] x-2", "[c19]Silver[-]+5"}));
    host->tips.clear();
    // Lowered by hand, so that the check below proves the call raised it although no tip was asked
    // for.
    UIUpdate::Instance().NeedUpdateUI(false);
    ItemLogicCommon::ShowGetItem(2, 5, false, 0, 0);
    EXPECT_TRUE(host->tips.empty());
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    UIUpdate::Instance().NeedUpdateUI(false);
    // An id without a row ends the call before the refresh.
    ItemLogicCommon::ShowGetItem(999, 5, true, 0, 0);
    EXPECT_FALSE(UIUpdate::Instance().NeedUpdateUI());
    // A money kind's gain tip, as the player-state pushes show it.
    ItemLogicCommon::ShowGetItem(2, 7, true, -1, -1);
    EXPECT_EQ(host->tips, (std::vector<std::string>{"Silver+7"}));
}

TEST_F(LogicCommonItemsTest, SecretTipsAndBadGainTexts) {
    Install<CSkillSecretTable, CSkillSecretTableFixture>(
        {{{"m_nID", "1"}, {"m_strName", "Low"}, {"m_nQuality", "0"}}, {{"m_nID", "2"}, {"m_strName", "High"}, {"m_nQuality", "5"}}});
    ItemLogicCommon::ShowGetSecret(1, 2, true);
    ItemLogicCommon::ShowGetSecret(2, -3, true);
    ItemLogicCommon::ShowGetSecret(2, 0, true);
    ItemLogicCommon::ShowGetSecret(9, 1, true);
    // Only counts above zero use the gain text: -3 is shown as a loss of 3, and 0 as a loss of 0.
    // Id 9 has no row and adds no tip; quality 0 gets the lowest colour, c19.
    EXPECT_EQ(host->tips, (std::vector<std::string>{"gain [c19]Low[-] x2", "lose [c23]High[-] x3", "lose [c23]High[-] x0"}));
    UIUpdate::Instance().NeedUpdateUI(false);
    ItemLogicCommon::ShowGetSecret(0, 1, true);
    EXPECT_FALSE(UIUpdate::Instance().NeedUpdateUI());
    // TearDown in this fixture does not drop this table, so the test does it itself.
    CSkillSecretTable::m_instance = nullptr;

    // A gain text asking for a third argument is refused, not read past.
    host->tips.clear();
    Strings({{"255", "gain {2}"}});
    ItemLogicCommon::ShowGetItem(1001, 2, true, 0, 0);
    // The tip is dropped as a whole, yet the refresh still happens because the item itself is
    // known.
    EXPECT_TRUE(host->tips.empty());
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
}

TEST_F(LogicCommonItemsTest, TheFiftiethSuitItemUnlocksTheHeroExclusiveSystemOnce) {
    // The unlock is recorded as the count of quest 40, which the checks below read.
    CommonXML::Instance().m_nHeroExclusiveOpenSysVar = 40;
    GameQuestMgr& quests = GameQuestMgr::GetInstance();
    CPack* bag = host->role->GetBag();
    ASSERT_NE(bag, nullptr);
    // The suit items the bag holds, up to that count.
    auto fillSuits = [&](std::int32_t count) {
        // Starts at the number already held, so a call only tops the bag up: going from 49 to 50
        // adds one item, with nOnlyInt 549, and no id repeats.
        for (std::int32_t id = bag->GetSuitItemCount(); id < count; ++id) {
            auto item = std::make_shared<CCharItem>();
            item->m_nItemID = 2002;
            item->nOnlyInt = 500 + id;
            item->m_nSuitID = 5;
            bag->AddItem(item);
        }
    };
    fillSuits(49);
    // A suit item is announced here, but with 49 in the bag the count is one short.
    ItemLogicCommon::ShowGetItem(2002, 1, false, 0, 0);
    ItemLogicCommon::ShowGetItem(2001, 1, false, 0, 0);
    EXPECT_EQ(quests.GetQuestCount(40), 0);
    fillSuits(50);
    ItemLogicCommon::ShowGetItem(2001, 1, false, 0, 0);  // not a suit item
    EXPECT_EQ(quests.GetQuestCount(40), 0);
    // Both conditions now hold: the announced item belongs to a suit and the bag has 50 of them.
    ItemLogicCommon::ShowGetItem(2002, 1, false, 0, 0);
    EXPECT_EQ(quests.GetQuestCount(40), 1);
    // Opened once: a quest that is set stays as it is.
    quests.SetQuestCount(40, 3, false);
    // The count is above the threshold again, so the unlock would write 1 over the 3 if it did not
    // look at the present value first.
    fillSuits(51);
    ItemLogicCommon::ShowGetItem(2002, 1, false, 0, 0);
    EXPECT_EQ(quests.GetQuestCount(40), 3);
}

TEST_F(LogicCommonItemsTest, BagCapacityAddsTheGeniusCellsAndCaps) {
    CommonXML& rules = CommonXML::Instance();
    // Zero in these two rules means no limit; otherwise the 390 below could not be reached.
    rules.m_nMaxItemBagCount = 0;
    rules.m_nBagMaxCount = 0;
    EXPECT_EQ(ItemLogicCommon::GetBagCount(), 300) << "no bought cells and no main hero";
    // A negative number of bought cells adds nothing, so the result is 300 and not 295.
    host->role->SetCharAttr(eCharAttr_BagCount, -5);
    EXPECT_EQ(ItemLogicCommon::GetBagCount(), 300);
    host->role->SetCharAttr(eCharAttr_BagCount, 90);
    EXPECT_EQ(ItemLogicCommon::GetBagCount(), 390);
    // Limits the bought cells alone: 90 is cut to 50, and 300 + 50 = 350.
    rules.m_nMaxItemBagCount = 50;
    EXPECT_EQ(ItemLogicCommon::GetBagCount(), 350);
    // Limits the total, after the bought cells have been cut: 350 comes down to 340.
    rules.m_nBagMaxCount = 340;
    EXPECT_EQ(ItemLogicCommon::GetBagCount(), 340);
    host->DropRole();
    EXPECT_EQ(ItemLogicCommon::GetBagCount(), 300) << "without the role only the base cells";
}

}  // namespace
