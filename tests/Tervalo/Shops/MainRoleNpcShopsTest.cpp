// The NPC shops' stock: what is left of each table stock after the player's
// bought counts, the two lookups that read a negative count differently,
// and the daily reset that fills every stock again.

#include <gtest/gtest.h>

#include "Tervalo/Messages/MSG_S_C_AckSetResetTaskCount.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CNpcTableFixture.h"
#include "tests/Tervalo/Shops/ShopsTestSupport.h"

namespace {

class MainRoleNpcShopsTest : public shopstest::ShopsFixture {
protected:
    void SetUp() override {
        ShopsFixture::SetUp();
        // An entry reads item, stock and price: 1001*5*30 is item 1001, five in stock, at 30 each.
        // NPC 41 has a row but no shop text, which is different from having no row.
        tablefixture::Install<CNpcTable, CNpcTableFixture>(
            {{{"m_nID", "40"}, {"m_strShopInfo", "1001*5*30|1002*3*50"}}, {{"m_nID", "41"}}});
        MakeRole();
    }
    void TearDown() override {
        CNpcTable::ResetStatics();
        ShopsFixture::TearDown();
    }
    // Lists what is left in the order of the table's entries. The result is dereferenced without a
    // check, so the NPC must have a row.
    std::vector<std::int32_t> Left(std::int32_t npc) {
        std::vector<std::int32_t> out;
        const auto goods = role->GetNpcShopInfo(npc);
        for (const CNpcShopInfo& e : *goods) out.push_back(e.m_nCount);
        return out;
    }
};

TEST_F(MainRoleNpcShopsTest, TheStockLeftIsTheTableCountLessWhatWasBoughtNeverBelowNothing) {
    EXPECT_EQ(Left(40), (std::vector<std::int32_t>{5, 3}));
    // Seven bought from a stock of five leave 0, not -2. Item 1002 has its count set to 1, so 3 -
    // 1 = 2 remain.
    EXPECT_TRUE(role->AddNpcShopCount(40, 1001, 7));
    role->SetNpcShopCount(40, 1002, 1);
    EXPECT_EQ(Left(40), (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(role->GetNpcShopItemCount(40, 1001), 0);
    EXPECT_EQ(role->GetNpcShopItemByID(40, 1002)->m_nPrice, 50);
    EXPECT_EQ(role->GetNpcShopItemByID(40, 1002)->m_nCount, 2);

    // A negative bought count: the list reads it as none, the single
    // lookups subtract it as it stands.
    role->SetNpcShopCount(40, 1001, -2);
    EXPECT_EQ(Left(40), (std::vector<std::int32_t>{5, 2}));
    // The table's 5 less a bought count of -2 gives 7, while the list above takes -2 as none
    // bought and shows 5. The static lookup below returns the bought count itself, still -2.
    EXPECT_EQ(role->GetNpcShopItemCount(40, 1001), 7);
    EXPECT_EQ(CMainRole::GetSellItemCount(&role->GetCharInfo().m_otherinfo->GetNpcShopInfo(), 40, 1001), -2);
}

TEST_F(MainRoleNpcShopsTest, MissingNpcsRowsAndEntriesGiveTheEmptyValues) {
    // An unknown NPC gives no value at all, while a known NPC without goods gives an empty list.
    // Callers must check the first before they look into the second.
    EXPECT_FALSE(role->GetNpcShopInfo(0).has_value());
    EXPECT_FALSE(role->GetNpcShopInfo(77).has_value());
    EXPECT_TRUE(role->GetNpcShopInfo(41)->empty()) << "an NPC without goods";
    // Before the first purchase at an NPC this lookup answers 0 and not the table's 5, so a 0 from
    // it does not by itself mean sold out.
    EXPECT_EQ(role->GetNpcShopItemCount(40, 1001), 0) << "nothing bought there yet";
    role->AddNpcShopCount(40, 1001, 1);
    EXPECT_EQ(role->GetNpcShopItemCount(40, 9999), 0);
    EXPECT_FALSE(role->GetNpcShopItemByID(40, 9999).has_value());
    EXPECT_EQ(CMainRole::GetSellItemCount(nullptr, 40, 1001), 0);
}

TEST_F(MainRoleNpcShopsTest, TheDailyResetFillsEveryStockAgainAndRedraws) {
    // Four of five and all three are bought, so both stocks differ from the table before the
    // reset.
    role->AddNpcShopCount(40, 1001, 4);
    role->AddNpcShopCount(40, 1002, 3);
    MSG_S_C_AckSetResetTaskCount reset;
    GameTaskCountMgr::AckSetResetTaskCount(reset);
    EXPECT_EQ(Left(40), (std::vector<std::int32_t>{5, 3}));
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    // The reset empties the bought counts instead of setting them to zero, and the full stock
    // follows from there being nothing left to subtract.
    EXPECT_EQ(role->GetCharInfo().m_otherinfo->GetNpcShopInfo().Count(), 0);
}

}  // namespace
