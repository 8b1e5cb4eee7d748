// The item requests and replies: the shared lock on every request but the
// quick sell, the bodies as python3's json reads them, and the replies,
// their bodies built by python3's json, as the router hands them over, result by result, with what each does to the
// bag, the money, the drinking record and the lock.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemInfoNet.h"
#include "Tervalo/Items/StoreLogic.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqGetTreasureBoxPos.h"
#include "Tervalo/Messages/Msg_C_S_ReqIntensifyEquip.h"
#include "Tervalo/Messages/Msg_C_S_ReqItemDestroy.h"
#include "Tervalo/Messages/Msg_C_S_ReqItemSell.h"
#include "Tervalo/Messages/Msg_C_S_ReqQuickSellItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryUseItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryUseItemEx.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Items/ItemBodiesSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace {

using Log = std::vector<std::string>;

// The fixture builds a main role with a bag, a roster and an undrawn bag screen, then sends
// requests through ItemInfoNet and hands it replies through the real router. Requests are read
// from the message queue. Replies are judged by the tips on the host and by their effect on the
// role. The managers are process-wide singletons, so ResetWorld runs both before and after each
// test, and the set-up that depends on them must follow it.
class ItemInfoNetTest : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        ResetWorld();
        // Has to follow ResetWorld, which puts NetworkUtility back to its defaults and would drop
        // this callback.
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        // The reset also discarded the block factories, so they are registered again before the
        // role is created.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        ASSERT_TRUE(role);
        // The bag screen, not drawn: the replies reach it.
        logictest::Install(screens);
        host->RegisterIn(*screens);
        screens->registry[eUI_Store] = &bag;
        // Comes after ResetWorld because the router that hands over the replies is replaced there.
        ItemInfoNet::Install();
        // Texts with places are filled from other texts: "locked {0}" takes "by item", and "{0}:
        // {1} +{2}" takes a hero, an attribute and an amount.
        Strings({{"49", "bag short"},       {"105", "by item"},     {"166", "base"},       {"168", "strength"},
                 {"17", "hit"},             {"282", "data error"},  {"289", "no material"}, {"292", "no item"},
                 {"297", "low level"},      {"301", "failed"},      {"351", "work max"},   {"505", "drunk"},
                 {"547", "{0}: {1} +{2}"},  {"722", "replaced"},    {"756", "locked destroy"},
                 {"757", "locked sell"},    {"758", "locked {0}"},  {"1086", "bag max"},   {"1180", "no type"},
                 {"1181", "no count"},      {"1182", "no quality"}, {"1238", "pets full"}, {"61", "max level"},
                 {"290", "no hero"},        {"300", "no money"}});
        // Item 5 is a prop and 6 is equipment, which decides whether several of them stack. Pills
        // 40 and 41 raise an attribute, while 42 gives a buff.
        logiccommontest::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "5"}, {"m_strType", "Prop"}},
            {{"m_nID", "6"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"}},
            {{"m_nID", "40"}, {"m_strType", "DanYao"}, {"m_strChildType", "AddPro"}, {"m_strAddPro", "1*2*3"}},
            {{"m_nID", "41"}, {"m_strType", "DanYao"}, {"m_strChildType", "AddPro"}, {"m_strAddPro", "2*3*9"}},
            {{"m_nID", "42"}, {"m_strType", "DanYao"}, {"m_strChildType", "AddBuff"}},
        });
        logiccommontest::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "2"}, {"m_strName", "Lin"}}});
    }
    void TearDown() override {
        ItemInfoNet::ResetInstance();
        // The hub is emptied while the bag screen it can reach still exists, and before the role
        // goes.
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        CQualityTable::ResetStatics();
        // TearDown also runs when an ASSERT in SetUp failed, so the role may be null here.
        if (role) role->Destroy();
        role.reset();
        ResetWorld();
        LogicCommonFixture::TearDown();
    }
    // Clears the state that tests share through singletons: roster, players, messages, network
    // callbacks, data blocks, router and lock. Whatever a test sets on one of these must be set
    // after this call.
    static void ResetWorld() {
        GameHeroMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        GameMain::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        DataBlockFactoryManager::ResetInstance();
        JasonMsgRouter::ResetInstance();
        LogicCommonNet::ResetInstance();
        // The lock is freed last, after its owner has been reset, so the first request of a test
        // is not dropped.
        LogicCommonNet::IsLock(false);
    }
    void Hold(std::int32_t id, std::int64_t onlyID) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = id;
        item->nOnlyInt = onlyID;
        item->m_nItemCount = 1;
        item->m_nQuality = 1;
        // The item goes straight into the bag, while HoldNew goes through the role, which records
        // the new mark.
        role->GetBag()->AddItem(item);
    }
    // An item that came into the bag and is marked new (a prop joins its
    // stack, equipment stays apart).
    void HoldNew(std::int32_t id, std::int64_t onlyID) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = id;
        item->nOnlyInt = onlyID;
        item->m_nQuality = 1;
        // The amount is the argument 1, as the item's own count is not set in this helper.
        role->AddItem(item, 1, eType_Pack, false, false, false, 1);
        // Later checks that a mark is gone prove something only if it was there to begin with.
        ASSERT_TRUE(role->IsNewAddItem(onlyID));
    }
    bool Holds(std::int64_t onlyID) const { return role->GetBag()->IsHaveItemByOnlyID(onlyID); }
    static void Route(std::int16_t number, const std::string& slots) { itembodies::Route(number, slots); }
    // Taking the messages empties the queue, so each call sees only what was sent since the last
    // one.
    static std::vector<std::shared_ptr<MsgBase>> Queued() { return msgtest::TakeQueued(); }

    std::shared_ptr<CMainRole> role;
    std::shared_ptr<logictest::ScreenRows> screens = std::make_shared<logictest::ScreenRows>();
    StoreLogic bag;
};

TEST_F(ItemInfoNetTest, EveryRequestButTheQuickSellWaitsForTheLockAndTakesIt) {
    // Each entry pairs a name for the failure message with one request, so all of them go through
    // the same two steps.
    const std::vector<std::pair<const char*, std::function<void()>>> locked = {
        {"sell", [] { ItemInfoNet::ReqSellItem(9000000001, 3); }},
        {"use", [] { ItemInfoNet::ReqUseItem(9000000001); }},
        {"intensify", [] { ItemInfoNet::ReqIntrensifyItem(12, 9000000001); }},
        {"destroy", [] { ItemInfoNet::ReqDestroyItem(9000000001); }},
        {"use on a hero", [] { ItemInfoNet::ReqUseItemEx(9000000001, 12); }},
        {"treasure box", [] { ItemInfoNet::ReqGetTreasureBoxPos(7001); }},
    };
    for (const auto& [what, send] : locked) {
        // A request made under the lock is dropped, not kept for later: after the lock is freed
        // and the request repeated, exactly one message is queued.
        LogicCommonNet::IsLock(true);
        send();
        EXPECT_TRUE(Queued().empty()) << what << " is dropped while the lock is set";
        LogicCommonNet::IsLock(false);
        send();
        EXPECT_EQ(Queued().size(), 1u) << what;
        EXPECT_TRUE(LogicCommonNet::IsLock()) << what << " takes the lock";
    }
    // The loop ends with the lock held by its last request, so this quick sell is made while it is
    // set.
    ItemInfoNet::ReqQuickSellItem({3}, 10);
    EXPECT_EQ(Queued().size(), 1u) << "the quick sell goes under the lock";
    // Freed first, so that a lock found set afterwards could only come from the quick sell.
    LogicCommonNet::IsLock(false);
    ItemInfoNet::ReqQuickSellItem({3}, 10);
    EXPECT_EQ(Queued().size(), 1u);
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "and takes none";
}

TEST_F(ItemInfoNetTest, RequestBodiesHoldTheirSlotsAsDecimalTexts) {
    const auto next = [] {
        LogicCommonNet::IsLock(false);
        auto q = Queued();
        return q.empty() ? std::string("<none>") : bodies::BodyPairs(*q.front());
    };
    // The id is larger than 32 bits can hold, so a narrowing anywhere on the way would change the
    // text. In the expected text the digit before each slot name is its place in the body.
    ItemInfoNet::ReqSellItem(9000000001, 3);
    EXPECT_EQ(next(), "1OD=\"9000000001\" 2ST=\"3\"\n");
    ItemInfoNet::ReqUseItem(9000000001);
    EXPECT_EQ(next(), "1OD=\"9000000001\"\n");
    // A hero id of 0 is still written as a text, not left out.
    ItemInfoNet::ReqIntrensifyItem(0, 9000000001);
    EXPECT_EQ(next(), "1HD=\"0\" 2ID=\"9000000001\"\n");
    ItemInfoNet::ReqDestroyItem(-5);
    EXPECT_EQ(next(), "1OD=\"-5\"\n");
    ItemInfoNet::ReqUseItemEx(9000000001, 12);
    EXPECT_EQ(next(), "1ID=\"9000000001\" 2HD=\"12\"\n");
    ItemInfoNet::ReqGetTreasureBoxPos(7001);
    EXPECT_EQ(next(), "1ID=\"7001\"\n");
    ItemInfoNet::ReqQuickSellItem({}, 10);
    EXPECT_EQ(next(), "1QY=null 2IE=\"10\"\n") << "no quality: the list is not written";
    // The quality list has six places in the body: longer lists are cut, and the two entries of
    // the last case are followed by four zeros. Its entries are plain numbers, unlike the quoted
    // single values.
    ItemInfoNet::ReqQuickSellItem({1, 2, 3, 4, 5, 6, 7, 8}, 11);
    EXPECT_EQ(next(), "1QY=[1, 2, 3, 4, 5, 6] 2IE=\"11\"\n") << "the first six of eight";
    ItemInfoNet::ReqQuickSellItem({4, 5}, 11);
    EXPECT_EQ(next(), "1QY=[4, 5, 0, 0, 0, 0] 2IE=\"11\"\n");
}

TEST_F(ItemInfoNetTest, ResultCodesShowTheirTextsAndReleaseTheLock) {
    // One reply, with the slots given to the body builder and the single tip expected from it.
    struct Case {
        std::int16_t number;
        const char* slots;
        const char* tip;  // "" for none
    };
    // A result code has no meaning of its own without the reply's number: 3 is a locked item for
    // 1034, 1035 and 1194, but a missing count for 1516. Codes without a text of their own, such
    // as 8 for 1034, show the data error.
    const std::vector<Case> cases = {
        {1034, "OD=77 RT=3", "locked sell"},
        {1034, "OD=77 RT=7", "failed"},
        {1034, "OD=77 RT=8", "data error"},
        {1035, "RT=1", ""},
        {1035, "RT=2", "data error"},
        {1035, "RT=3", "locked by item"},
        {1035, "RT=4", "no material"},
        {1035, "RT=5", "bag max"},
        {1035, "RT=6", "no item"},
        {1035, "RT=7", "failed"},
        {1035, "RT=9", "work max"},
        {1035, "RT=13", "low level"},
        {1035, "RT=16", "bag short"},
        {1035, "RT=21", "replaced"},
        {1035, "RT=29", "pets full"},
        {1036, "ED=77 RT=4", "no material"},
        {1036, "ED=77 RT=8", "max level"},
        {1036, "ED=77 RT=14", "no money"},
        {1036, "ED=77 RT=17", "no hero"},
        {1036, "ED=77 RT=2", "data error"},
        {1194, "RT=3 OD=77", "locked destroy"},
        {1194, "RT=7 OD=77", "failed"},
        {1194, "RT=9 OD=77", "data error"},
        {1195, "RT=6", "no item"},
        {1195, "RT=13", "low level"},
        {1195, "RT=33", "drunk"},
        {1195, "RT=1", "data error"},
        {1516, "RT=1", "no quality"},
        {1516, "RT=2", "no type"},
        {1516, "RT=3", "no count"},
        {1516, "RT=16", "bag short"},
        {1516, "RT=5", ""},
    };
    // The replies that name an item name this one, so a refusal that wrongly removed it or cleared
    // its mark would show at the end.
    HoldNew(5, 77);
    for (const Case& c : cases) {
        host->tips.clear();
        // The lock is set anew for every case, so each reply has to release it by itself.
        LogicCommonNet::IsLock(true);
        Route(c.number, c.slots);
        // The whole list is compared, so a second tip would fail as well as a wrong one.
        EXPECT_EQ(host->tips, c.tip[0] ? Log{c.tip} : Log{}) << c.number << " " << c.slots;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.number << " " << c.slots;
    }
    EXPECT_TRUE(Holds(77)) << "no refusal above takes the item";
    EXPECT_TRUE(role->IsNewAddItem(77)) << "nor reaches the bag screen";
}

TEST_F(ItemInfoNetTest, AnItemTheServerDoesNotKnowLeavesTheBag) {
    // The unknown item is result 6 for the sale and the destruction but result 1 for the intensify
    // reply.
    for (const auto& [number, body] : std::vector<std::pair<std::int16_t, std::string>>{
             {1034, "OD=71 RT=6"},
             {1194, "RT=6 OD=72"},
             {1036, "HD=0 ED=73 RT=1"}}) {
        // The comparisons add 0 or 1, which gives 71 for 1034, 72 for 1194 and 71 + 2 = 73 for
        // 1036, matching the ids in the bodies.
        const std::int64_t id = 71 + (number == 1194) + 2 * (number == 1036);
        Hold(5, id);
        // Cleared first, so the flag seen below was raised by this reply.
        UIUpdate::Instance().NeedUpdateUI(false);
        host->tips.clear();
        Route(number, body);
        EXPECT_EQ(host->tips, Log{"no item"}) << number;
        EXPECT_FALSE(Holds(id)) << number;
        EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI()) << number;
    }
    // The reply to a use carries no item id, so the same tip is shown without anything to remove.
    Hold(5, 74);
    Route(1035, "RT=6");
    EXPECT_TRUE(Holds(74)) << "a use names no item";
}

TEST_F(ItemInfoNetTest, ASaleAddsItsMoneyAndADestructionItsItem) {
    // The four props share a stack, but the new marks are kept by only id, so each of the four can
    // be checked on its own.
    for (std::int64_t id = 77; id <= 80; ++id) HoldNew(5, id);
    role->SetMoney(100, SKW_SET, false);
    // The 250 of GY is added to the 100 held, giving 350. None of item 5 is left afterwards, even
    // though GD and GT name two of it.
    Route(1034, "OD=77 GY=250 GD=5 GT=2 RT=0 ST=2");
    EXPECT_EQ(role->GetMoney(), 350);
    EXPECT_EQ(role->GetItemCount(5), 0) << "a sale's gained item is not read";
    Route(1034, "OD=78 GY=0 RT=0");
    EXPECT_EQ(role->GetMoney(), 350);
    EXPECT_FALSE(role->IsNewAddItem(77)) << "the bag screen drops the new mark";
    EXPECT_FALSE(role->IsNewAddItem(78));
    EXPECT_TRUE(role->IsNewAddItem(79));

    // The gained item is read here, unlike in a sale, but only a count above 0 in GT puts it in
    // the bag.
    Route(1194, "RT=0 OD=79 GD=5 GT=0");
    EXPECT_EQ(role->GetItemCount(5), 0) << "a count of 0 adds nothing";
    Route(1194, "RT=0 OD=80 GD=5 GT=2");
    EXPECT_EQ(role->GetItemCount(5), 2);
    EXPECT_FALSE(role->IsNewAddItem(79));
    EXPECT_FALSE(role->IsNewAddItem(80));
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(ItemInfoNetTest, AQuickSaleTakesEveryListedItemOut) {
    // Equipment does not stack, so these are three separate items and 82 can stay while its
    // neighbours go.
    for (std::int64_t id = 81; id <= 83; ++id) HoldNew(6, id);
    // The entries 0 and -4 name no item and are passed over. The 0 does not end the list, since 83
    // behind it is still taken out.
    Route(1516, "RT=0 SD=81,0,83,-4");
    EXPECT_FALSE(Holds(81));
    EXPECT_TRUE(Holds(82));
    EXPECT_FALSE(Holds(83));
    EXPECT_FALSE(role->IsNewAddItem(81)) << "the bag screen drops the sold items' new marks";
    EXPECT_TRUE(role->IsNewAddItem(82));
    EXPECT_FALSE(role->IsNewAddItem(83));
}

TEST_F(ItemInfoNetTest, APillAnswerNamesTheAttributeAndLeavesTheLock) {
    S_Hero r = rostertest::Record(12, 2, eHS_Normal);
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
    // The row is made for the hero's own quality, so the hero has to exist first.
    logiccommontest::Install<CQualityTable, CQualityTableFixture>(
        {{{"m_nQuality", std::to_string(hero->GetQuality())}, {"m_nMaxCount", "5"}}});
    // Returns a copy of the row and dereferences the lookup unchecked, so it may be called only
    // with ids from the table above.
    const auto pill = [](std::int32_t id) { return *CItemTable::Instance()->GetItemPair(id); };
    // Starting from 4 tells replacing from adding: the reply's 1 must leave 1, not 5.
    hero->AddDanYaoCount(pill(40), 4, true);
    LogicCommonNet::IsLock(true);
    // Only the first two of these five replies give a tip. The others name a buff pill, a hero
    // outside the roster and an item without a row.
    Route(1198, "HD=12 ID=40 UT=1");
    Route(1198, "HD=12 ID=41 UT=2");
    Route(1198, "HD=12 ID=42 UT=1");
    Route(1198, "HD=99 ID=40 UT=1");
    Route(1198, "HD=12 ID=999 UT=1");
    // Pill 40 holds "1*2*3": kind 1 counts from text 166, so attribute 2 is text 168, "strength",
    // with 3 added. Pill 41 holds "2*3*9": kind 2 counts from 14, so attribute 3 is text 17,
    // "hit", with 9 added.
    EXPECT_EQ(host->tips, (Log{"Lin: strength +3", "Lin: hit +9"})) << "166 + 2 and 14 + 3";
    EXPECT_EQ(hero->GetDanYaoUseCount(pill(40)), 1) << "the server's count replaces the record";
    EXPECT_EQ(hero->GetDanYaoUseCount(pill(41)), 2);
    EXPECT_EQ(hero->GetDanYaoUseCount(pill(42)), 0) << "a buff pill changes no hero";
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "left to its safety time";
}

TEST_F(ItemInfoNetTest, DrinkingAndTheStoredRecords) {
    Route(1195, "RT=0 AP=5 TP=40 ZL=2 ZE=30 BD=0 CR=0");
    // TP becomes the drinking experience and ZE the current drink value.
    EXPECT_EQ(role->GetZuiJiuExp(), 40);
    EXPECT_EQ(role->GetZuiJiuValue(), 30);
    // This body has no TP, and the experience of 40 stays: the clear flag reaches only the drink
    // value.
    Route(1195, "RT=0 CR=1");
    EXPECT_EQ(role->GetZuiJiuValue(), 0) << "the clear flag clears the drink";
    EXPECT_EQ(role->GetZuiJiuExp(), 40);

    UIUpdate::Instance().NeedUpdateUI(false);
    LogicCommonNet::IsLock(true);
    // The result 3 is not a success, yet the record is taken in, the screens are told to update
    // and the lock is released.
    Route(1318, "RT=3 BD=7001,4,5,3,2");
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI()) << "stored whatever the result";
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

}  // namespace
