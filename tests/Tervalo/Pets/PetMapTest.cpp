// The pet map's entry dialog and screen on their documents: the entry
// checks, the cost label and confirmation, the search spot and the arrow,
// the searches used up, the hero panel and the map tip.

#include <gtest/gtest.h>

#include "Stage/ui/ValueSlider.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Pets/MainPetMapLogic.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/World/GuildArrowCtrl.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CExp_HeroTableFixture.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "TervaloUtil/Tables/CRefreshConsumeTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Pets/PetScreensSupport.h"

namespace pettest {
namespace {

// Drives the entry dialog, the message box and the pet map screen through their public calls, and
// reads the outcome from the tips the host logged, the requests that were sent and the state of
// the widgets. SetUp gives the tests one shared configuration, and each test then changes the
// counts, silver or replies it is about. Server answers are played in with MapReply, and the tests
// call Refresh or UpdateUI before they read widgets that depend on them. SentOpes hands out the
// requests since its last call, so an empty list means that nothing new was sent.
class PetMapTest : public PetScreensTest {
protected:
    void SetUp() override {
        PetScreensTest::SetUp();
        // These limits set the edges the tests probe: hero level 30, map 12, three searches
        // counted by quest 880, and a radius of 3, which allows a search up to 6 away.
        SPetCfg& cfg = CommonXML::Instance().m_sPetCfg;
        cfg.nOpenPetMapLv = 30;
        cfg.nPetMapID = 12;
        cfg.nPetSearchMax = 3;
        cfg.nSearchQuestID = 880;
        CommonXML::Instance().m_nMonsterRadius = 3;
        // The row id is matched with the entry count: 0 costs nothing and 1 costs 500. Higher
        // counts have no row, which the label and the entry check treat differently.
        Install<CRefreshConsumeTable, CRefreshConsumeTableFixture>({{{"m_nid", "0"}, {"m_nPetMapSilver", "0"}},
                                                                    {{"m_nid", "1"}, {"m_nPetMapSilver", "500"}}});
        Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({{{"m_nMapId", "12"}, {"m_strMapName", "Meadow"}}});
        Strings({{"11", "short "}, {"57", "warm"}, {"123", "bag full"}, {"675", "closed"}, {"970", "opens at {0}"},
                 {"1255", "Pay {0}?"}, {"1248", "go home?"}, {"1249", "no searches"}, {"1250", "too far"},
                 {"1253", "spot"}, {"1254", "found"}, {"182", "Entering {0}"}});
        role->IsOpenPet(true);
        role->m_pMainHero = AddHero(41, 30);
        Open(box, "MessageBox", eUI_MessageBox);
        // The box starts hidden, so a later true IsShow means that a question was asked.
        box.SetVisible(false);
        Open(ask, "PetMapAsk", eUI_PetMapAsk);
        Open(map, "MainPetMap", eUI_MainPetMap);
        // Eight is the fewest free places that pass the entry check; seven gives "bag full".
        LeaveFree(8);
    }
    void TearDown() override {
        // The entry and search counts live in singletons, so without these resets a count set by
        // one test would still hold in the next.
        GameTaskCountMgr::ResetInstance();
        GameQuestMgr::ResetInstance();
        GameLogicManager::ResetInstance();
        MainProbeData::GetInstance().IsCanShowTips(false);
        CRefreshConsumeTable::m_instance = nullptr;
        CWorldMapCfgTable::m_instance = nullptr;
        PetScreensTest::TearDown();
    }
    // Fills the bag until n places are free.
    void LeaveFree(std::int32_t n) {
        CPack& bag = *role->GetBag();
        std::int64_t only = 50000;
        // The bag's own free count is read again before every add, so the loop ends by what the
        // bag reports. It only adds: with n or fewer places already free, nothing changes.
        while (ItemLogicCommon::GetNullBagCount(bag) > n) {
            auto item = std::make_shared<CCharItem>();
            item->m_nItemID = 1;
            item->m_nItemCount = 1;
            item->nOnlyInt = ++only;
            bag.AddItem(item);
        }
    }
    bool Effect() {
        // A missing component counts as switched off, so this can be asked before an effect
        // exists.
        auto* fx = map.View()->GetSprite_FindEffectObject()->Node()->GetComponent<UIEffectCtrl>();
        return fx != nullptr && fx->Enabled();
    }
    bool ArrowShown() { return map.View()->GetGuildArrowObject()->ActiveSelf(); }
    bool On(const stage::NodeComponent* w) { return w->Node()->ActiveSelf(); }

    MessageBoxLogic box;
    PetMapAskLogic ask;
    MainPetMapLogic map;
};

// Every refused attempt breaks one condition while the others hold: the feature closed, then level
// 29 against 30, then 7 free places against 8. A refusal gives one tip and sends nothing.
TEST_F(PetMapTest, EntryChecksComeInOrderAndAFreeEntryIsSentAtOnce) {
    role->IsOpenPet(false);
    ask.TryEnter();
    role->IsOpenPet(true);
    role->m_pMainHero->GetHeroInfo().SetLevel(29);
    ask.TryEnter();
    role->m_pMainHero->GetHeroInfo().SetLevel(30);
    LeaveFree(7);
    ask.TryEnter();
    EXPECT_EQ(host->tips, (std::vector<std::string>{"closed", "opens at 30", "bag full"}));
    EXPECT_TRUE(SentOpes().empty());

    // Taking one entry out of the bag turns 7 free places into 8, the smallest number that is
    // accepted.
    role->GetBag()->m_dicPackItem.Remove(role->GetBag()->m_dicPackItem.begin()->first);
    ASSERT_EQ(ItemLogicCommon::GetNullBagCount(*role->GetBag()), 8);
    ask.TryEnter();
    EXPECT_FALSE(box.IsShow()) << "cost 0";
    EXPECT_EQ(SentOpes(), (std::vector<std::string>{"map 1"}));
    CWorldMapCfgTable::m_instance = nullptr;
    ask.TryEnter();
    EXPECT_TRUE(SentOpes().empty()) << "the pet map has no world-map row";
}

TEST_F(PetMapTest, TheLabelUsesTheExactRowAndTheEntryTheLastRowForALaterCount) {
    // Count 5 has no row of its own. The label wants an exact match and hides, while the entry
    // falls back to the last row and charges 500.
    GameTaskCountMgr::GetInstance().SetTask_Server(PetMapAskLogic::eResetTaskID_PetMap, 5);
    ask.SetVisible(true);
    EXPECT_FALSE(On(ask.View()->GetLabel_NeedMoneyObject()));
    // With 380 silver the tip names the gap, 500 - 380 = 120, and no question is asked.
    role->SetSliver(380, 0, false);
    ask.TryEnter();
    EXPECT_EQ(host->tips.back(), "short 120");
    EXPECT_FALSE(box.IsShow());
    // Exactly the price is enough. The request goes out only after the Yes button, not when the
    // box opens.
    role->SetSliver(500, 0, false);
    ASSERT_EQ(role->GetSliver(), 500);
    ask.TryEnter();
    EXPECT_TRUE(box.IsShow());
    EXPECT_EQ(box.GetRootObj()->FindChild("Label_MessageInfo")->GetComponent<stage::TextLabel>()->Text(), "Pay 500?");
    box.Button_YesOnButtonClick(nullptr);
    EXPECT_EQ(SentOpes(), (std::vector<std::string>{"map 1"}));

    GameTaskCountMgr::GetInstance().SetTask_Server(PetMapAskLogic::eResetTaskID_PetMap, 1);
    ask.Refresh();
    EXPECT_TRUE(On(ask.View()->GetLabel_NeedMoneyObject()));
    EXPECT_EQ(ask.View()->GetLabel_NeedMoneyObject()->Text(), "500");
}

TEST_F(PetMapTest, ASpotIsAskedForGuidedToAndSearchedWithinTwiceTheRadius) {
    map.SetVisible(true);
    EXPECT_FALSE(ArrowShown()) << "no spot, no arrow";
    EXPECT_TRUE(On(map.View()->GetButton_SearchStartObject()));
    EXPECT_FALSE(On(map.View()->GetButton_SearchObject()));
    // Without a spot the same call asks the server for one instead of searching.
    map.TrySearch();
    EXPECT_EQ(SentOpes(), (std::vector<std::string>{"map 2"}));
    // The role is 6.01 from this spot, just beyond 2 x 3 = 6, so the next try only gives a tip.
    MapReply(ePMOT_GetPos, 6.01f, 0.0f);
    EXPECT_EQ(host->tips.back(), "spot");
    map.Refresh();
    EXPECT_FALSE(On(map.View()->GetButton_SearchStartObject()));
    EXPECT_TRUE(On(map.View()->GetButton_SearchObject()));
    EXPECT_TRUE(map.View()->GetCompassObject()->ActiveSelf());
    // The arrow and the effect are checked after a frame update, which compares the role's place
    // with the spot.
    map.UpdateUI(0.0f, 0.0f);
    EXPECT_TRUE(ArrowShown());
    auto* arrow = map.View()->GetGuildArrowObject()->GetComponent<GuildArrowCtrl>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->vecTarget, stage::Vector3(6.01f, 0.0f, 0.0f));
    EXPECT_FALSE(Effect());
    map.TrySearch();
    EXPECT_EQ(host->tips.back(), "too far");
    EXPECT_TRUE(SentOpes().empty());

    MapReply(ePMOT_GetPos, 0.0f, 6.0f);  // the role stands at the origin: exactly 2 x 3 away
    map.UpdateUI(0.0f, 0.0f);
    EXPECT_TRUE(Effect());
    map.TrySearch();
    EXPECT_EQ(SentOpes(), (std::vector<std::string>{"map 3"}));
    // A successful search uses up the spot, so the screen goes back to offering the start button.
    MapReply(ePMOT_Search);
    EXPECT_EQ(host->tips.back(), "found");
    EXPECT_FALSE(map.HasSpot());
    map.Refresh();
    EXPECT_TRUE(On(map.View()->GetButton_SearchStartObject()));
    EXPECT_FALSE(ArrowShown());
    EXPECT_FALSE(arrow->IsShowArrow()) << "the arrow stops turning with the spot gone";
    EXPECT_FALSE(Effect());
    // This spot is 5 away (3, 4, 5), and the arrow component fetched earlier must wake up again.
    MapReply(ePMOT_GetPos, 3.0f, 4.0f);
    map.UpdateUI(0.0f, 0.0f);
    EXPECT_TRUE(ArrowShown());
    EXPECT_TRUE(arrow->IsShowArrow()) << "a new spot turns it on again";
}

TEST_F(PetMapTest, SearchesUsedUpTipAndReturnLeavesWithoutAsking) {
    map.SetVisible(true);
    map.TryReturn();
    EXPECT_TRUE(box.IsShow()) << "searches left: asks first";
    box.Button_NoOnButtonClick(nullptr);
    // Quest 880 is the configured search counter, so 3 here means that all three searches are
    // spent.
    GameQuestMgr::GetInstance().SetQuest_Server(880, 3);
    map.Refresh();
    EXPECT_EQ(map.View()->GetLabel_SearchCntObject()->Text(), "3/3");
    map.TrySearch();
    // A spot about 1.4 away is well in range, yet the search is still refused: the used-up count
    // wins with or without a spot.
    MapReply(ePMOT_GetPos, 1.0f, 1.0f);
    map.TrySearch();
    EXPECT_EQ(host->tips, (std::vector<std::string>{"no searches", "spot", "no searches"}));
    EXPECT_TRUE(SentOpes().empty());
    map.TryReturn();
    EXPECT_FALSE(box.IsShow());
}

TEST_F(PetMapTest, TheHeroPanelAndTheMapTip) {
    Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "2"}, {"m_strName", "Lan"}}});
    Install<CQualityTable, CQualityTableFixture>({{{"m_nQuality", "2"}, {"m_nHeroMaxLv", "50"}}});
    // The only experience row has a need of 0. Dividing by it would give no usable fill, so the
    // bar must show full instead.
    Install<CExp_HeroTable, CExp_HeroTableFixture>({{{"m_nLevel", "31"}, {"m_nNeedExp", "0"}}});
    rostertest::AddMainHero(77, 2, 30, 2, 10);
    map.SetVisible(true);
    EXPECT_FLOAT_EQ(map.View()->GetSlider_JingLiObject()->Value(), 1.0f) << "0 TP: full";
    EXPECT_EQ(map.View()->GetLabel_LevelObject()->Text(), "Lv30");
    EXPECT_FLOAT_EQ(map.View()->GetSlider_ExpObject()->Value(), 1.0f) << "a need of 0 counts as no row: full, never infinite";
    CQualityTable::m_instance = nullptr;
    CExp_HeroTable::m_instance = nullptr;

    // The tip needs the current map to have a world-map row, whose name fills the {0} of the text.
    // The flag set below is switched off again in TearDown.
    GameState::GetInstance().SetCurMapID(12);
    MainProbeData::GetInstance().IsCanShowTips(true);
    map.ShowMapTips();
    EXPECT_EQ(map.View()->GetLabel_EnterMapInfoObject()->Text(), "Entering Meadow");
    EXPECT_TRUE(On(map.View()->GetLabel_EnterMapInfoObject()));
}

}  // namespace
}  // namespace pettest
