// The main role's codex and reward tiers, the NPC box shops and their one
// request, the NPC gifts, the hero-search items and the treasure-map box,
// with and without the data blocks.

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/PlayerData/CTuJianInfo.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqCreateBoxShop.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/PlayerData/CNpcGiveData.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Records/S_NpcGiveData.h"
#include "Tervalo/Records/S_TreasureBox.h"
#include "TervaloUtil/Tables/CNpcOperateTableFixture.h"
#include "TervaloUtil/Tables/CNpcTableFixture.h"
#include "TervaloUtil/Tables/CTuJianRewardTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace {

using logiccommontest::Install;

constexpr std::int32_t kHero = 1;

// The NPCs of the box-shop requests (89) queued so far.
std::vector<std::int32_t> BoxShopRequests() {
    // Queue order is kept, so a test can compare both which NPCs were asked for and how often.
    std::vector<std::int32_t> npcs;
    for (const Msg_C_S_ReqCreateBoxShop* msg : msgtest::Queued<Msg_C_S_ReqCreateBoxShop>()) npcs.push_back(msg->nNpcID);
    return npcs;
}

class MainRoleCodexTest : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        // The factories must be registered before the role is made: a role takes its data blocks
        // from them on construction, and one built earlier would have none.
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        MsgMgrInstance::ResetInstance();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        role = std::make_unique<CMainRole>(1001);
    }
    void TearDown() override {
        // The role goes first, while the managers and tables it may use are still in place.
        role.reset();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        // The tables are static pointers, so rows installed by one test would otherwise still be
        // found by the next.
        CTuJianRewardTable::m_instance = nullptr;
        CNpcTable::m_instance = nullptr;
        CNpcOperateTable::m_instance = nullptr;
        DataBlockFactoryManager::ResetInstance();
        LogicCommonFixture::TearDown();
    }
    // Dereferences the block unchecked, so it suits the fixture's role and not one from
    // RoleWithoutData.
    OtherDataInfo& Other() { return *role->GetCharInfo().m_otherinfo; }
    // A role made without the block factories has no blocks at all.
    static std::unique_ptr<CMainRole> RoleWithoutData() {
        // The reset drops the factories for every role made afterwards in the same test; the next
        // SetUp registers them again. The fixture's role already has its blocks.
        DataBlockFactoryManager::ResetInstance();
        return std::make_unique<CMainRole>(1002);
    }
    // The order inside m_strOperate matters. For NPC 5, 0 and 99 have no operation row and 70 is
    // an Ask, so 71 is the first box and 72 is never reached. For NPC 6 the first box is 73, which
    // has no goods, and the search does not go on to 71.
    static void Shops() {
        // NPC 5: an ask, then two boxes; 6: an empty box; 7: no box; 8: no operations.
        Install<CNpcOperateTable, CNpcOperateTableFixture>({
            {{"m_nID", "70"}, {"m_strOperateType", "Ask"}},
            {{"m_nID", "71"}, {"m_strOperateType", "Box"}, {"m_strShopInfo", "300*2|301*1"}},
            {{"m_nID", "72"}, {"m_strOperateType", "Box"}, {"m_strShopInfo", "302*9"}},
            {{"m_nID", "73"}, {"m_strOperateType", "Box"}},
        });
        Install<CNpcTable, CNpcTableFixture>({
            {{"m_nID", "5"}, {"m_strOperate", "0|70|99|71|72"}},
            {{"m_nID", "6"}, {"m_strOperate", "73|71"}},
            {{"m_nID", "7"}, {"m_strOperate", "70"}},
            {{"m_nID", "8"}},
        });
    }

    std::unique_ptr<CMainRole> role;
};

TEST_F(MainRoleCodexTest, AnEntryIsActivatedOnceAndANewTypeGetsItsRecord) {
    // The first entry of a type also creates that type's record, with a claimed count of 0.
    EXPECT_TRUE(role->AddTuJian(kHero, 40));
    const CTuJianInfo* record = role->GetActiveTuJian(kHero);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetCurDoneCnt(), 0);
    EXPECT_EQ(record->CurTuJianShowType(), eTuJian_Type::eType_Hero);

    // A repeated entry answers false and is not counted again: 40, 40, 41 leaves a count of 2.
    EXPECT_FALSE(role->AddTuJian(kHero, 40));
    EXPECT_TRUE(role->AddTuJian(kHero, 41));
    EXPECT_EQ(role->GetActiveTuJianCount(kHero), 2);
    EXPECT_TRUE(role->IsActiveTuJian(kHero, 41));
    // Entries are kept per type, so 41 under the hero type says nothing about type 2.
    EXPECT_FALSE(role->IsActiveTuJian(2, 41));
    EXPECT_EQ(role->GetActiveTuJianCount(2), 0);

    // The claimed count is set, and the answer is false all the same.
    EXPECT_FALSE(role->SetTuJianDoneCnt(kHero, 3));
    EXPECT_EQ(record->GetCurDoneCnt(), 3);
    // Setting the count of a type with no entries must not create a record for it.
    EXPECT_FALSE(role->SetTuJianDoneCnt(2, 3));
    EXPECT_EQ(role->GetActiveTuJian(2), nullptr);
}

TEST_F(MainRoleCodexTest, ARewardIsReadyWhenTheNextTierIsReached) {
    // Twelve entries with one tier claimed: the next tier is 1 + 1 = 2, whose hero reward asks for
    // 10, and 12 reaches it.
    for (std::int32_t id = 1; id <= 12; ++id) role->AddTuJian(kHero, id);
    role->SetTuJianDoneCnt(kHero, 1);
    Install<CTuJianRewardTable, CTuJianRewardTableFixture>({
        {{"m_nID", "1"}, {"m_strHeroReward", "5|1*1"}},
        {{"m_nID", "2"}, {"m_strHeroReward", "10|1*1"}, {"m_strSkillReward", "1|1*1"}},
    });
    EXPECT_TRUE(role->IsHaveReward(kHero));
    role->AddTuJian(2, 7);  // tier 1 has no skill reward
    EXPECT_FALSE(role->IsHaveReward(2));
    // Type 2 reads the skill column. With one tier claimed, tier 2 is next and asks for 1 entry,
    // which entry 7 meets.
    role->SetTuJianDoneCnt(2, 1);
    EXPECT_TRUE(role->IsHaveReward(2));
    // Types outside the codex's range answer false instead of reading some reward column.
    for (std::int32_t type : {0, 8, -1}) EXPECT_FALSE(role->IsHaveReward(type)) << type;

    role->SetTuJianDoneCnt(kHero, 2);  // past the last tier
    EXPECT_FALSE(role->IsHaveReward(kHero));

    role->SetTuJianDoneCnt(kHero, 1);
    // Installing again replaces the whole table, so the row of tier 2 is gone while the claimed
    // count still points to it.
    Install<CTuJianRewardTable, CTuJianRewardTableFixture>({{{"m_nID", "1"}, {"m_strHeroReward", "5|1*1"}}});
    EXPECT_FALSE(role->IsHaveReward(kHero));  // tier 2 missing
    Install<CTuJianRewardTable, CTuJianRewardTableFixture>({
        {{"m_nID", "1"}, {"m_strHeroReward", "5|1*1"}},
        {{"m_nID", "2"}, {"m_strHeroReward", "13|1*1"}},
    });
    EXPECT_FALSE(role->IsHaveReward(kHero));  // 12 of 13
}

TEST_F(MainRoleCodexTest, ABoxShopIsRequestedOnceAtTheFirstBoxOperation) {
    Shops();
    for (std::int32_t npc : {6, 7, 8, 9, 0, -5}) role->AddBoxShop(npc);
    EXPECT_TRUE(BoxShopRequests().empty());  // empty goods, no box, no operations, no row

    role->AddBoxShop(5);
    EXPECT_EQ(BoxShopRequests(), std::vector<std::int32_t>{5});

    // The goods are put straight into the data block; once the role holds a shop for the NPC,
    // another AddBoxShop has nothing to ask for.
    ASSERT_TRUE(Other().AddBoxShop(5, {CNpcShopInfo{300, 2, 30}, CNpcShopInfo{301, 1, 0}}));
    role->AddBoxShop(5);
    // Still the single request from the first call.
    EXPECT_EQ(BoxShopRequests().size(), 1u);
}

TEST_F(MainRoleCodexTest, BoxShopGoodsAreListedWithoutPriceAndCountedDown) {
    Shops();
    // An empty list and no value differ: NPC 5 has a box operation but no stored shop yet, while 9
    // and 0 have no NPC row.
    EXPECT_EQ(role->GetBoxShopInfo(5), std::optional<std::vector<CNpcShopInfo>>(std::vector<CNpcShopInfo>{}));
    EXPECT_EQ(role->GetBoxShopInfo(9), std::nullopt);
    EXPECT_EQ(role->GetBoxShopInfo(0), std::nullopt);

    Other().AddBoxShop(5, {CNpcShopInfo{300, 2, 30}, CNpcShopInfo{301, 1, 50}});
    // The third number is the price, stored as 30 and 50 but listed as 0.
    const std::vector<CNpcShopInfo> goods{CNpcShopInfo{300, 2, 0}, CNpcShopInfo{301, 1, 0}};
    EXPECT_EQ(role->GetBoxShopInfo(5), std::optional<std::vector<CNpcShopInfo>>(goods));

    // Taking 5 of the 2 in stock stops at 0 and does not go negative.
    EXPECT_EQ(role->RemoveBoxShopItem(5, 300, 5), 0);
    EXPECT_EQ(role->GetBoxShopItemCount(5, 300), 0);
    // The return value is not the stock left: taking 0 returns 0 here although one piece remains.
    EXPECT_EQ(role->RemoveBoxShopItem(5, 301, 0), 0);
    EXPECT_EQ(role->GetBoxShopItemCount(5, 301), 1);
    EXPECT_EQ(role->RemoveBoxShopItem(6, 301, 1), 0);
    EXPECT_EQ(role->GetBoxShopItemCount(6, 301), 0);
    // Neither the removal nor the count may create a shop for an NPC that had none.
    EXPECT_FALSE(Other().HasBoxShop(6));
}

TEST_F(MainRoleCodexTest, GiftsSearchItemsAndTheTreasureBox) {
    S_NpcGiveData gift;
    gift.m_nNpcID = 4;
    gift.m_nItemID = 300;
    gift.m_nItemCount = 2;
    role->SetNpcGiveDataData(&gift);
    // Null is ignored. The next call with the same NPC replaces the stored gift, so the count goes
    // from 2 to 5 and the map still holds one entry.
    role->SetNpcGiveDataData(nullptr);
    gift.m_nItemCount = 5;
    role->SetNpcGiveDataData(&gift);
    ASSERT_NE(role->GetNpcGiveDataByID(4), nullptr);
    EXPECT_EQ(role->GetNpcGiveDataByID(4)->m_nItemCount, 5);
    EXPECT_EQ(Other().m_mapNpcGiveInfo.Count(), 1);
    EXPECT_EQ(role->GetNpcGiveDataByID(3), nullptr);

    ItemDataInfo& items = *role->GetCharInfo().m_iteminfo;
    // A 0 marks a free slot, which is why 0 is not a search item even though the list contains it.
    items.m_lstSearchItem = {0, 77, 0, 99, 0};
    EXPECT_FALSE(role->IsSearchItem(0));
    EXPECT_FALSE(role->IsSearchItem(-77));
    EXPECT_TRUE(role->IsSearchItem(99));
    EXPECT_EQ(role->GetSearchOnlyID(1), 77);
    // Slots are numbered from 0 to 4, so 5 is just past the end and gives 0.
    EXPECT_EQ(role->GetSearchOnlyID(5), 0);
    auto first = role->GetSearchList();
    ASSERT_TRUE(first);
    (*first)[1] = 5;  // the copy, not the stored items
    const std::array<std::int64_t, 5> stored{0, 77, 0, 99, 0};
    EXPECT_EQ(role->GetSearchList(), (std::optional<std::array<std::int64_t, 5>>(stored)));
    EXPECT_EQ(items.m_lstSearchItem, stored);

    EXPECT_FALSE(role->IsHaveTreasureBox(0));  // the empty record holds 0
    S_TreasureBox box;
    box.nItemID = 600;
    box.nStationID = 3;
    role->SetTreasureBoxData(&box);
    // Null leaves the stored box as it was, so item 600 is still found below.
    role->SetTreasureBoxData(nullptr);
    EXPECT_TRUE(role->IsHaveTreasureBox(600));
    EXPECT_FALSE(role->IsHaveTreasureBox(601));
    ASSERT_NE(role->GetTreasureBoxData(), nullptr);
    EXPECT_EQ(role->GetTreasureBoxData()->m_nStationID, 3);
}

TEST_F(MainRoleCodexTest, WithoutTheBlocksEveryAnswerIsNeutral) {
    Shops();
    // Shops() has already installed the NPC rows, so the answers below come from the absent blocks
    // and not from absent tables.
    std::unique_ptr<CMainRole> bare = RoleWithoutData();
    ASSERT_EQ(bare->GetCharInfo().m_otherinfo, nullptr);
    EXPECT_FALSE(bare->AddTuJian(kHero, 1));
    EXPECT_FALSE(bare->IsActiveTuJian(kHero, 1));
    EXPECT_EQ(bare->GetActiveTuJian(kHero), nullptr);
    EXPECT_FALSE(bare->IsHaveReward(kHero));
    bare->AddBoxShop(5);
    EXPECT_TRUE(BoxShopRequests().empty());
    // With its blocks the role would give an empty list for this NPC; without them there is no
    // value at all.
    EXPECT_EQ(bare->GetBoxShopInfo(5), std::nullopt);
    EXPECT_EQ(bare->RemoveBoxShopItem(5, 300, 1), 0);
    EXPECT_EQ(bare->GetBoxShopItemCount(5, 300), 0);
    S_NpcGiveData gift;
    // With no block to store into, the setters drop their data and the getters keep answering
    // null.
    bare->SetNpcGiveDataData(&gift);
    EXPECT_EQ(bare->GetNpcGiveDataByID(0), nullptr);
    EXPECT_FALSE(bare->IsSearchItem(1));
    EXPECT_EQ(bare->GetSearchOnlyID(0), 0);
    EXPECT_EQ(bare->GetSearchList(), std::nullopt);
    EXPECT_EQ(bare->GetTreasureBoxData(), nullptr);
    S_TreasureBox box;
    bare->SetTreasureBoxData(&box);
    EXPECT_FALSE(bare->IsHaveTreasureBox(1));
}

}  // namespace
