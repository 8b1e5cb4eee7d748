// The bag and warehouse requests and replies: the shared lock, the request
// bodies as python3's json reads them, and the replies, their bodies built
// by python3's json, as the router hands them over: moves between the bag
// and the warehouse, lock flags of bag items only, and the result texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/StoreNet.h"
#include "Tervalo/PlayerData/ePackType.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Items/ItemBodiesSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"

namespace {

// Drives the bag and warehouse messages through the send queue, the router and a real main role. A
// request is read back from the queue, a reply goes in through Route as a message number and its
// slots, and the outcome is then read from the role's two packs, the lock, the tips and the redraw
// flag. Apart from the role, this state lives in singletons, so Reset runs both before and after a
// test.
class StoreNetTest : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        // Must come first: the lines below register into the singletons that this drops.
        Reset();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        ASSERT_TRUE(role);
        StoreNet::Install();
        // Each id has its own text, so a tip tells which result branch chose it: for a move, 16
        // picks text 123, 18 picks 302 and 19 picks 301.
        Strings({{"123", "bag full"}, {"282", "data error"}, {"292", "no item"}, {"301", "take failed"},
                 {"302", "put failed"}});
        logiccommontest::Install<CItemTable, CItemTableFixture>({{{"m_nID", "5"}, {"m_strType", "Prop"}}});
    }
    void TearDown() override {
        StoreNet::ResetInstance();
        // A fatal failure in SetUp still leads here, so the role may be null.
        if (role) role->Destroy();
        role.reset();
        Reset();
        LogicCommonFixture::TearDown();
    }
    static void Reset() {
        GamePlayerMgr::ResetInstance();
        GameMain::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        DataBlockFactoryManager::ResetInstance();
        JasonMsgRouter::ResetInstance();
        LogicCommonNet::ResetInstance();
        // With an argument IsLock sets the lock, without one it reads it. A lock left set would
        // make the next test's first request be dropped.
        LogicCommonNet::IsLock(false);
        UIUpdate::ResetInstance();
    }
    // Puts one item of table row 5 into the pack; tests tell items apart by onlyID, not by the
    // row. The pack holds the same object, not a copy, so a lock reply's change can be read
    // through the returned pointer.
    std::shared_ptr<CCharItem> Hold(CPack* pack, std::int64_t onlyID) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = 5;
        item->nOnlyInt = onlyID;
        item->m_nItemCount = 1;
        item->m_nQuality = 1;
        pack->AddItem(item);
        return item;
    }
    static void Route(std::int16_t number, const std::string& slots) { itembodies::Route(number, slots); }

    std::shared_ptr<CMainRole> role;
};

TEST_F(StoreNetTest, BothRequestsWaitForTheLockAndWriteTheirSlots) {
    LogicCommonNet::IsLock(true);
    StoreNet::ReqMoveItemToBag(9000000001, eType_Pack, eType_Spoil);
    StoreNet::ReqLockItem(9000000001, true);
    EXPECT_TRUE(msgtest::TakeQueued().empty()) << "dropped while the lock is set";

    LogicCommonNet::IsLock(false);
    // The id is above 4294967295, so a 32-bit slot on the way would change the digits in the body.
    // The request sets the lock itself, as the next line checks.
    StoreNet::ReqMoveItemToBag(9000000001, eType_Pack, eType_Spoil);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    auto sent = msgtest::TakeQueued();
    ASSERT_EQ(sent.size(), 1u);
    // The source pack comes before the target: eType_Pack is written as 0 and eType_Spoil as 1.
    EXPECT_EQ(bodies::BodyPairs(*sent.front()), "1OD=\"9000000001\" 2SE=\"0\" 3DE=\"1\"\n");

    for (const auto& [lock, body] : {std::pair{true, "1ID=\"77\" 2LK=\"1\"\n"}, {false, "1ID=\"77\" 2LK=\"0\"\n"}}) {
        // The request before this one left the lock set; without the release this one would be
        // dropped and the size check would fail.
        LogicCommonNet::IsLock(false);
        StoreNet::ReqLockItem(77, lock);
        sent = msgtest::TakeQueued();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(bodies::BodyPairs(*sent.front()), body);
        EXPECT_TRUE(LogicCommonNet::IsLock());
    }
}

TEST_F(StoreNetTest, RefusalsShowTheirTextsAndEveryReplyReleasesTheLock) {
    struct Case {
        std::int16_t number;
        const char* slots;
        const char* tip;  // "" for none
    };
    // The item really is in the bag, so a refusal that moved or locked it anyway would show in the
    // checks after the loop.
    Hold(role->GetBag(), 77);
    // The same number means different things per message: result 1 is silent for a move but gives
    // "no item" for a lock.
    for (const Case& c : std::vector<Case>{{1037, "RT=1 OD=77 SE=0 DE=1", ""},
                                           {1037, "RT=16 OD=77 SE=0 DE=1", "bag full"},
                                           {1037, "RT=18 OD=77 SE=0 DE=1", "put failed"},
                                           {1037, "RT=19 OD=77 SE=0 DE=1", "take failed"},
                                           {1037, "RT=7 OD=77 SE=0 DE=1", "data error"},
                                           {1278, "RT=1 ID=77 LK=1", "no item"},
                                           {1278, "RT=3 ID=77 LK=1", "data error"}}) {
        host->tips.clear();
        // Stands in for the request that would have set the lock before its reply.
        LogicCommonNet::IsLock(true);
        Route(c.number, c.slots);
        EXPECT_EQ(host->tips, c.tip[0] ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.slots;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.slots;
    }
    EXPECT_TRUE(role->GetBag()->IsHaveItemByOnlyID(77)) << "no refusal moves the item";
    EXPECT_FALSE(role->GetBag()->GetItemByOnlyeID(77)->m_bIsLock);
}

TEST_F(StoreNetTest, AMoveGoesBetweenThePacksAndRedrawsEvenForAGoneItem) {
    Hold(role->GetBag(), 77);
    LogicCommonNet::IsLock(true);
    // SE=0 and DE=1 name the bag as source and the warehouse as target, the same numbers the
    // request writes.
    Route(1037, "RT=0 OD=77 SE=0 DE=1");
    EXPECT_FALSE(role->GetBag()->IsHaveItemByOnlyID(77));
    EXPECT_TRUE(role->GetCangkuBag()->IsHaveItemByOnlyID(77));
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    EXPECT_FALSE(LogicCommonNet::IsLock());

    // The first move raised the flag; it is lowered so that the check below can only see the
    // second reply's redraw.
    UIUpdate::Instance().NeedUpdateUI(false);
    LogicCommonNet::IsLock(true);
    // No pack holds id 78, yet the reply must still release the lock, or later requests would stay
    // blocked.
    Route(1037, "RT=0 OD=78 SE=0 DE=1");
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI()) << "the screens redraw though nothing moved";
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(StoreNetTest, ALockReplySetsTheFlagOfABagItemOnly) {
    auto held = Hold(role->GetBag(), 77);
    auto stored = Hold(role->GetCangkuBag(), 88);
    Route(1278, "RT=0 ID=77 LK=1");
    EXPECT_TRUE(held->m_bIsLock);
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    Route(1278, "RT=0 ID=77 LK=0");
    EXPECT_FALSE(held->m_bIsLock) << "unlocked";

    // Lowered once for both replies below, so the last check covers the warehouse item 88 as well
    // as the unknown id 99.
    UIUpdate::Instance().NeedUpdateUI(false);
    Route(1278, "RT=0 ID=88 LK=1");
    EXPECT_FALSE(stored->m_bIsLock) << "a warehouse item is not changed";
    Route(1278, "RT=0 ID=99 LK=1");
    EXPECT_FALSE(UIUpdate::Instance().NeedUpdateUI()) << "an id the bag lacks changes nothing";
}

}  // namespace
