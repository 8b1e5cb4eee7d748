/*
 * Builds the base the ranking tests run on: start-up resets the shared singletons, connects
 * message handling and loads two hidden screens, and tear-down clears that state before the
 * account fixture's own. A test can build entries with the helpers, route a reply to the installed
 * handlers, then read the outcome as plain strings: grid rows, the item tip and the requests left
 * in the send queue. Rankings, queue and quest counters sit in process-wide singletons, so the
 * resets keep one test's data out of the next. The main role is made only when a test first sets a
 * quest counter.
 */
#pragma once
// The rankings' tests share: the ranking screen and the item tips on their
// documents, the quest counter of a list's weekly reward, the replies routed
// as the server sends them, and the ranking requests queued.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/ui/AtlasLibrary.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqTop.h"
#include "Tervalo/Messages/Msg_C_S_ReqTopRankReward.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Rank/RankData.h"
#include "Tervalo/Rank/RankLogic.h"
#include "Tervalo/Rank/RankNet.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Account/AccountTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"

namespace ranktest {

// Members are protected because gtest turns each TEST_F body into a derived class, which can then
// use the screens and helpers directly.
class RankFixture : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        Strings({343, 704, 705, 706, 707, 708, 709, 710, 711, 712, 721, 1134, 1136});
        CommonXML::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkHelper::InstallCallBacks();
        JasonMsgRouter::ResetInstance();
        UIUpdate::ResetInstance();
        RankData::ResetInstance();
        RankNet::ResetInstance();
        // Runs after the router and RankNet were reset, so whatever it sets up belongs to this
        // test's instances and is not wiped by a later reset.
        RankNet::Install();
        GameQuestMgr::ResetInstance();
        auto atlas = std::make_shared<stage::SpriteAtlas>("Rank");
        // The three sprites are 31, 32 and 33 wide, so a size read from the screen tells which one
        // was picked. The four paddings differ too, which exposes swapped sides.
        for (int i = 1; i <= 3; ++i) {
            atlas->AddSprite(stage::SpriteAtlas::Sprite{.name = "RankNum" + std::to_string(i),
                                                        .width = 30 + i,
                                                        .height = 20,
                                                        .paddingLeft = 2,
                                                        .paddingBottom = 1,
                                                        .paddingRight = 3,
                                                        .paddingTop = 4});
        }
        // Added before the screen loads, so that a sprite lookup made during loading can already
        // find it.
        stage::AtlasLibrary::GetInstance().Add(atlas);
        Load(screen, "Rank");
        // Both screens start hidden, so one found visible later was opened by the test's own
        // steps.
        screen.SetVisible(false);
        Load(itemTips, "ItemInfoTips");
        itemTips.SetVisible(false);
    }
    void TearDown() override {
        // The role exists only if a test set a quest counter. It is destroyed and released before
        // the player manager that created it is reset.
        if (master) master->Destroy();
        master.reset();
        GamePlayerMgr::ResetInstance();
        GameQuestMgr::ResetInstance();
        RankNet::ResetInstance();
        RankData::ResetInstance();
        CommonXML::ResetInstance();
        MsgMgrInstance::ResetInstance();
        JasonMsgRouter::ResetInstance();
        UIUpdate::ResetInstance();
        AccountFixture::TearDown();
    }
    static RankData& Data() { return RankData::GetInstance(); }
    // The ranking requests queued, as "143 <nTopIndex> <nSectIndex>" or
    // "203 ...", in order.
    static std::vector<std::string> Sent() {
        // Queued messages of other types match neither cast and are left out, so an empty result
        // means no ranking request, not an empty queue. A request for top 2, section 1 reads "143
        // 2 1".
        std::vector<std::string> out;
        for (MsgBase* m : QueuedMsgs()) {
            if (auto* r = dynamic_cast<Msg_C_S_ReqTop*>(m))
                out.push_back("143 " + std::to_string(r->nTopIndex) + " " + std::to_string(r->nSectIndex));
            if (auto* r = dynamic_cast<Msg_C_S_ReqTopRankReward*>(m))
                out.push_back("203 " + std::to_string(r->nTopIndex) + " " + std::to_string(r->nSectIndex));
        }
        return out;
    }
    // Empties the whole queue, not just the ranking requests, so that a following Sent() shows
    // only what later steps queued.
    static void ClearSent() { MsgMgrInstance::GetInstance().m_lstMsg.Clear(); }
    // The server's clock set to now, and the reference times of a recording
    // host that the caller installs; returns now's stamp.
    static std::int64_t ServerNow(const stage::DateTime& now) {
        // Sets both clock fields and the initialised flag by hand, so no time message from a
        // server is needed. The stamp returned is in seconds: adding 60 gives a moment one minute
        // later.
        CServerTime& server = CServerTime::Instance();
        server.m_NowRealServerTime = now;
        server.m_NowServerTime = now;
        server.m_bInit = true;
        return stage::DateTime::FromServerTime(now).ToUnixTimeSeconds();
    }
    template <class M>
    static void Route(M& reply) {
        JasonMsgRouter::Instance().ProcessJasonMsg(reply);
    }
    // The requires checks are settled at compile time, so one helper serves entry types that lack
    // some of these fields. At<Entry>(3, "a", 7) gives rank 3, account 1003 and, where the fields
    // exist, value 7, level 7 and layer 70.
    template <class Entry>
    static Entry At(std::int32_t nRanking, const std::string& name, std::int32_t value = 0) {
        Entry e;
        e.nRanking = nRanking;
        e.nAccountID = 1000 + nRanking;
        e.szPlayerName = stage::NullableString(name);
        if constexpr (requires { e.nValue; }) e.nValue = value;
        if constexpr (requires { e.nLev; }) e.nLev = value;
        if constexpr (requires { e.nLayer; }) e.nLayer = value * 10;
        return e;
    }
    // The name is the same for each card, so only the account number tells two cards apart. Pass
    // 1001 to match the entry At() makes for rank 1.
    static STopCharData Card(std::int32_t nAccountID) {
        STopCharData c;
        c.nAccountID = nAccountID;
        c.szCharName = stage::NullableString("first");
        return c;
    }
    // The rows of a grid, shown or not, as "<name>" or "-<name>" when hidden.
    std::vector<std::string> Rows(const std::string& grid) const {
        std::vector<std::string> out;
        stage::SceneNode* g = Node("Rank/" + grid);
        // A missing grid yields a marker row, so a wrong path cannot pass for a grid without rows.
        if (g == nullptr) return {"<no grid>"};
        for (std::size_t i = 0; i < g->ChildCount(); ++i)
            out.push_back((g->Child(i)->ActiveSelf() ? "" : "-") + g->Child(i)->Name());
        return out;
    }

    // The quest counters live on the main role's record, made on first use.
    void QuestCount(std::int32_t nQuest, std::int32_t nCount) {
        // Later calls reuse the role. A failed ASSERT here leaves only this helper, not the
        // calling test, which then goes on with the counter unset.
        if (!master) {
            CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
            master = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
            ASSERT_NE(master, nullptr);
        }
        GameQuestMgr::GetInstance().SetQuestCount(nQuest, nCount, false);
        // Reading the counter back makes a value that was not stored fail here rather than in some
        // later check of the screen.
        ASSERT_EQ(GameQuestMgr::GetInstance().GetQuestCount(nQuest), nCount);
    }
    // The weekly reward of the list the screen shows: its quest counter.
    void RewardTaken(std::int32_t nCount) {
        // The quest is looked up from the types the screen currently holds, so the list must be
        // selected before this call. A list without a quest number above 0 fails on the next line.
        const std::int32_t nQuest = Data().GetMyRankQuest(screen.ShowType(), screen.SkillType(), screen.SectType());
        ASSERT_GT(nQuest, 0);
        QuestCount(nQuest, nCount);
    }
    // The item the tips screen shows, empty while it is hidden.
    std::string ItemTips() {
        const std::shared_ptr<CCharItem>& item = itemTips.CurICharItem();
        if (!itemTips.IsShow() || !item) return {};
        // Properties are written as type:value:maximum, so a tip may read "type 1 item 1001 q 3 lv
        // 0 base 1:20:100 hole 0 store". The order of the parts is fixed, which lets a test
        // compare the whole string.
        std::string s = "type " + std::to_string(static_cast<std::int32_t>(itemTips.CurShowType())) + " item " +
                        std::to_string(item->m_nItemID) + " q " + std::to_string(item->m_nQuality) + " lv " +
                        std::to_string(item->m_nQiangHuaLevel);
        for (const CItemProperty& p : item->lstBasePro)
            s += " base " + std::to_string(p.GetProType()) + ":" + std::to_string(p.GetProValue()) + ":" +
                 std::to_string(p.GetProValueMax());
        for (const CItemProperty& p : item->lstRandPro)
            s += " rand " + std::to_string(p.GetProType()) + ":" + std::to_string(p.GetProValue()) + ":" +
                 std::to_string(p.GetProValueMax());
        for (std::int32_t h : item->lstHole) s += " hole " + std::to_string(h);
        s += itemTips.ShowStoreItemTips() ? " store" : "";
        return s;
    }

    RankLogic screen;
    ItemInfoTipsLogic itemTips;
    // Null until QuestCount() makes the role.
    std::shared_ptr<CMainRole> master;
};

}  // namespace ranktest
