// The level-gift screen on its shipped document: the gift's texts, reward
// cells reused in order and emptied when surplus, the hero cell, the
// countdown, the purchase with its bag check, and the game's answers that
// open it from the HUD and close it at the gift's withdrawal.

#include <gtest/gtest.h>

#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/Messages/Msg_S_C_AckDeleteLevelGift.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCommonData.h"
#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Records/S_LevelGiftInfo.h"
#include "Tervalo/Shops/LevelRewardLogic.h"
#include "Tervalo/UI/ShowItemCtrl.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "tests/Tervalo/Shops/VPRcTestSupport.h"

namespace {

using rctest::Log;

constexpr std::int64_t kNow = 1893456000;

class LevelRewardLogicTest : public rctest::RcFixture {
protected:
    // The recharge screen of the base fixture is hidden and the gift screen loaded hidden too, so
    // a test decides what is open. The clock stands at kNow, so the default span of 600 seconds
    // reads 00:10:00.
    void SetUp() override {
        RcFixture::SetUp();
        rc.SetVisible(false);
        CServerTime& clock = CServerTime::Instance();
        clock.SetServerTime_Local(clock.secondToDataTime(kNow));
        Products({{{"m_nID", "8"}, {"m_strName", "Gift"}, {"m_strSendString", "s8"}, {"m_strRMB", "￥68"}}});
        tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "12"}, {"m_strName", "Hero12"}}});
        Load(gift, "LevelReward");
        gift.SetVisible(false);
    }
    // Puts a gift on offer in two steps: the gift's data, then its quest counter 930 at 1. Both
    // are needed, since the screen closes itself when the counter says the gift is no longer on
    // offer.
    static void Offer(const std::string& rewards, std::int32_t nHeroID, std::int32_t needTime = 600,
                      std::int64_t start = kNow, std::int32_t nDiamondID = 8) {
        S_LevelGiftInfo info;
        info.nID = 3;
        info.strName = "Gift";
        info.strDesc = "desc";
        info.nDiamondID = nDiamondID;
        info.strRewardItem = rewards;
        info.nNeedTime = needTime;
        info.lStartTime = start;
        info.nHeroID = nHeroID;
        info.nQuestID = 930;
        LevelRewardData::GetInstance().InitGiftData(info);
        GameQuestMgr::GetInstance().SetQuest_Server(930, 1);
    }
    // The item cells: "name:id" when shown, "-" when emptied or hidden.
    Log Items() const {
        Log out;
        // Walks all cells, hidden ones included, so a surplus cell appears as a dash in its place
        // and does not shorten the list.
        for (const auto& ref : gift.ItemCells()) {
            stage::SceneNode* cell = ref.Get();
            const auto* ctrl = cell->GetComponent<ShowItemCtrl>();
            out.push_back(cell->ActiveSelf() && ctrl->GetItemID() > 0
                              ? cell->Name() + ":" + std::to_string(ctrl->GetItemID())
                              : "-");
        }
        return out;
    }

    // The hero table was installed by this fixture, so its instance is dropped here, ahead of the
    // base fixture's own teardown.
    void TearDown() override {
        CHeroTable::m_instance = nullptr;
        RcFixture::TearDown();
    }

    LevelRewardLogic gift;
};

TEST_F(LevelRewardLogicTest, TheGiftsTextsRewardsAndCountdown) {
    Offer("1001*2|5*1", 0);
    gift.ShowLevelReward(true);
    ASSERT_TRUE(gift.IsShow());
    EXPECT_EQ(Text("LevelReward/Label_Name"), "Gift");
    EXPECT_EQ(Text("LevelReward/Label_Silver"), "￥68");
    EXPECT_EQ(Text("LevelReward/Label_Desc"), "desc");
    EXPECT_EQ(Text("LevelReward/Label_Time"), "00:10:00");
    // A shown cell carries its item's id as name, so both halves agree. The counts of 2 and 1 are
    // not part of this log.
    EXPECT_EQ(Items(), (Log{"1001:1001", "5:5"}));
    EXPECT_FALSE(gift.HeroCell()->ActiveSelf()) << "no hero";

    // The new gift has one reward fewer than the last and names hero 12. That checks both
    // directions at once: an item cell that must empty and a hero cell that must appear.
    Offer("7*1", 12);
    gift.Refresh();
    EXPECT_EQ(Items(), (Log{"7:7", "-"})) << "the surplus cell is emptied";
    EXPECT_TRUE(gift.HeroCell()->ActiveSelf());
    EXPECT_EQ(gift.HeroCell()->Name(), "12");

    // Both a span of 0 and a start of 0 give an empty countdown, and the screen then hides the
    // label instead of showing a blank one.
    for (const auto& [need, start] : {std::pair<int, std::int64_t>{0, kNow}, {600, 0}}) {
        Offer("7*1", 0, need, start);
        gift.Refresh();
        EXPECT_FALSE(Shown("LevelReward/Label_Time")) << need << " " << start;
    }
}

TEST_F(LevelRewardLogicTest, TheScreenClosesOnceNoGiftIsOnOffer) {
    Offer("7*1", 0);
    gift.ShowLevelReward(true);
    // The counter at -1 marks the gift as done. The screen notices this on its next refresh, not
    // at the moment the counter changes.
    GameQuestMgr::GetInstance().SetQuest_Server(930, -1);
    gift.Refresh();
    EXPECT_FALSE(gift.IsShow());

    // Offering again also sets the counter back to 1, without which the screen could not stay open
    // for the second half.
    Offer("7*1", 0);
    gift.ShowLevelReward(true);
    Msg_S_C_AckDeleteLevelGift withdrawn;
    // With result 2 the screen closes, yet the countdown and gift id 3 can still be read below.
    // The HUD's button therefore has a gift to open.
    withdrawn.nResult = 2;
    LevelRewardData::AckDeleteLevelGift(withdrawn);
    EXPECT_FALSE(gift.IsShow()) << "the withdrawal closes it";
    GameMainLogic::ShowLevelReward();
    EXPECT_TRUE(gift.IsShow()) << "the HUD's button opens it";
    EXPECT_EQ(LevelRewardData::GetInstance().GetLevelRewardTime(), "00:10:00");
    ASSERT_NE(GameMainLogic::OfferedLevelGift(), nullptr);
    EXPECT_EQ(GameMainLogic::OfferedLevelGift()->m_nID, 3);
}

TEST_F(LevelRewardLogicTest, BuyingNeedsRoomForTheRewards) {
    Offer("1001*1|5*1", 0);
    gift.ShowLevelReward(true);
    Click("LevelReward/Button_Buy");
    EXPECT_NE(OrderSent(), "<none>");
    EXPECT_TRUE(gift.IsShow()) << "the screen stays open while the purchase runs";

    // A bag limit of one and a single foreign item leave no room for the two rewards. The second
    // click must then give a tip, send no order and close the screen.
    CommonXML::Instance().m_nBagMaxCount = 1;
    auto item = std::make_shared<CCharItem>();
    item->m_nItemID = 5000;
    item->nOnlyInt = 99001;
    role->GetBag()->m_dicPackItem.Set(item->nOnlyInt, item);
    Click("LevelReward/Button_Buy");
    EXPECT_EQ(TakeTips(), Log{"row123"});
    EXPECT_EQ(OrderSent(), "<none>");
    EXPECT_FALSE(gift.IsShow());
}

TEST_F(LevelRewardLogicTest, TheRechargeScreensGiftCellOpensTheScreen) {
    // The recharge screen finds the gift screen through the host's registry, so the one under test
    // is entered there under its id.
    host->registry[eUI_LevelReward] = &gift;
    Offer("7*1", 0);
    CDiamondTable::Instance()->InitServerData("1");
    rc.SetVisible(true);
    Click("VPRc/Toggle_LevelGift");
    // VPRcItem_8 is the cell of product 8, the one the gift names. Its button leads to the gift
    // screen, where the purchase is made.
    Click("VPRc/ScrollView_VPRc/Grid_VPRc/VPRcItem_8/Button_Buy");
    EXPECT_TRUE(gift.IsShow());
}

TEST_F(LevelRewardLogicTest, TheHeroCellShowsAPreviewHeroThatNeverJoinsTheRoster) {
    HeroCommonLogic panel;
    // The node must exist before InitLogic is called with its name.
    stage::World::GetInstance().CreateNode("HeroCommon");
    panel.InitLogic("HeroCommon");
    panel.SetVisible(false);
    host->registry[eUI_HeroCommon] = &panel;
    Offer("7*1", 12);
    gift.ShowLevelReward(true);
    // Counted after the gift screen is open and right before the click, so any change would come
    // from opening the preview.
    const std::int32_t heroes = GameHeroMgr::Instance().GetHeroCount();
    UIMessageManager::GetInstance().OnClick(gift.HeroCell());
    EXPECT_TRUE(panel.IsShow());
    EXPECT_EQ(HeroCommonData::GetInstance().CurHeroID(), 12);
    EXPECT_EQ(GameHeroMgr::Instance().GetHeroCount(), heroes);
    // The panel is local to this test. Its entry is removed before it goes out of scope, or the
    // registry would keep a pointer to a dead object.
    host->registry.erase(eUI_HeroCommon);
    HeroCommonData::ResetInstance();
}

}  // namespace
