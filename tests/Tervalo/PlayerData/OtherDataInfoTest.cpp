/*
 * Tests the block that holds guides, quests, timelines, shops, mails, friends and secrets, both as
 * a stored body and as a partner of the server record. Only guides, quests and played timelines
 * travel through the stored body; other values reach the block through SetServerData or single
 * calls. Stored samples for versions 1 and 2 fix the byte layout, and the remaining tests set up a
 * block by hand and look at what a merge, an update or a Clear leaves. The server-data flag is
 * shared state that makes the block decline its body, so it has to be off before a body is
 * expected to load.
 */
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Records/SOtherDataInfo.h"

#include "Tervalo/Records/S_GMailData.h"
#include "Tervalo/Records/S_TaskInfo.h"
#include "TervaloUtil/Tables/CNpcShopInfo.h"
#include "tests/Tervalo/PlayerData/WorldBlocksTestSupport.h"

namespace {

using OtherDataInfoTest = WorldBlocksTest;

// Sets the three values that are stored and also one progress entry, which is not. After a read,
// the empty m_dicReq shows that the difference is kept.
std::shared_ptr<CQuestInfo> Quest(std::int32_t id, std::int64_t start, bool track) {
    auto quest = std::make_shared<CQuestInfo>();
    quest->nQuestID = id;
    quest->m_lStartTime = start;
    quest->bTrack = track;
    quest->m_dicReq.Set(1, 5);
    return quest;
}

TEST_F(OtherDataInfoTest, StoresGuidesQuestsAndTimelinesOnly) {
    OtherDataInfo block(nullptr);
    EXPECT_EQ(block.m_strBlockType, "other");
    EXPECT_EQ(block.m_uVersion, 2u);
    block.m_dicGuide.Set(1, 3);
    block.m_dicGuide.Set(2, 4);
    block.AddQuest(Quest(10, 100, true));
    block.AddQuest(Quest(11, -5, false));
    // 2^40 does not fit into 32 bits, so it comes back unchanged only if the start time is stored
    // as 64 bits.
    block.AddQuest(Quest(12, std::int64_t{1} << 40, true));
    block.m_TLPlayedAnims.push_back("intro");
    // The counter and the mail added next are here to be left out: the size check below has no
    // room for them.
    block.m_Data_Quest[0] = 9;
    block.AddGMail(std::make_shared<CGMailData>());
    const std::vector<std::uint8_t> body = Body(block);
    // A count of 4 bytes precedes each group. Two guides take 8 bytes each, three quests 13 each
    // (id 4, start time 8, flag 1), and the timeline a length of 4 plus the 5 letters of "intro":
    // 4 + 16 + 4 + 39 + 4 + 9 = 76.
    EXPECT_EQ(body.size(), 4u + 2 * 8 + 4 + 3 * 13 + 4 + (4 + 5));
    EXPECT_EQ(body, WorldSample("other_v2"));

    OtherDataInfo back(nullptr);
    ASSERT_TRUE(ReadBody(back, body, 2));
    EXPECT_EQ(Body(back), body);
    EXPECT_EQ(back.m_dicQuest.Find(12)->get()->m_lStartTime, std::int64_t{1} << 40);
    EXPECT_TRUE(back.m_dicQuest.Find(12)->get()->m_dicReq.Empty()) << "progress comes from the server";
    EXPECT_EQ(back.m_Data_Quest[0], 0);

    // A version 1 body ends after the quests. It must be read to its last byte, and the timeline
    // list stays empty without that counting as damage.
    OtherDataInfo old(nullptr);
    std::int32_t consumed = 0;
    ASSERT_TRUE(ReadBody(old, WorldSample("other_v1"), 1, &consumed));
    EXPECT_EQ(consumed, static_cast<std::int32_t>(WorldSample("other_v1").size()));
    EXPECT_EQ(old.m_dicQuest.Count(), 3);
    EXPECT_TRUE(old.m_TLPlayedAnims.empty());
}

TEST_F(OtherDataInfoTest, DeclinesItsBodyAndStopsOnDamage) {
    for (const auto& [serverData, version] : std::vector<std::pair<bool, std::uint32_t>>{{false, 3}, {true, 2}}) {
        LoginNet::m_bUseServerData = serverData;
        OtherDataInfo block(nullptr);
        StreamWrapper r(WorldSample("other_v2"));
        // ReadBlockData takes the stored version from this field, so it is set on the block before
        // the read.
        block.m_uVersion = version;
        EXPECT_TRUE(block.ReadBlockData(r));
        EXPECT_TRUE(block.m_bBodyUnread);
        EXPECT_EQ(r.GetOffset(), 0);
        EXPECT_TRUE(block.m_dicGuide.Empty());
    }
    LoginNet::m_bUseServerData = false;
    std::vector<std::uint8_t> cut = WorldSample("other_v2");
    // The last 5 bytes are the letters of "intro", so the cut falls inside the timeline text.
    // Guides and quests come before it and are already in the block when the read fails.
    cut.resize(cut.size() - 3);
    OtherDataInfo damaged(nullptr);
    EXPECT_FALSE(ReadBody(damaged, cut, 2));
    EXPECT_TRUE(damaged.m_bBodyUnread);
    EXPECT_EQ(damaged.m_dicQuest.Count(), 3) << "what was read stays";
    OtherDataInfo huge(nullptr);
    // The first four bytes are the guide count, here 2147483647 with nothing behind it. The read
    // has to fail on the missing data.
    EXPECT_FALSE(ReadBody(huge, {0xFF, 0xFF, 0xFF, 0x7F}, 2));
}

TEST_F(OtherDataInfoTest, ServerDataMergesQuestsAndFillsTheRest) {
    OtherDataInfo block(nullptr);
    // Quest 10 is also in the server's record, quest 20 is not. The first is updated in place with
    // its track flag kept, the second is left alone.
    block.AddQuest(Quest(10, 1, false));
    block.AddQuest(Quest(20, 1, true));
    block.m_lstTaskInfo[5] = CTaskInfo{3, 30};
    block.m_lstFriend.Set(99, 1);

    SOtherDataInfo info;
    for (int i = 0; i < 10; ++i) info.nData_Quest[i] = i + 1;
    info.nData_Time[1] = (std::int64_t{1} << 32) + 5;
    info.lstFriend.Set(4, 40);
    S_QuestInfo held;
    held.nQuestID = 10;
    held.lStartTime = 500;
    S_QuestInfo fresh;
    fresh.nQuestID = 30;
    info.m_dicQuest.Set(10, held);
    info.m_dicQuest.Set(30, fresh);
    info.strJ13.emplace(12);
    for (int i = 0; i < 12; ++i) {
        S_TaskInfo task;
        task.nTaskType = 1;
        task.nTaskID = 100 + i;
        (*info.strJ13)[static_cast<std::size_t>(i)] = task;
    }
    S_GMailData mail;
    mail.lMailOnlyID = 7;
    mail.lstRewardItem.emplace_back().m_nItemID = 501;
    info.mapGMailInfo.Set(7, mail);
    S_SecretActiveInfo secret;
    secret.nSecretID = 3;
    secret.nLevel = 2;
    info.mapSecretActiveInfo.Set(3, secret);
    block.SetServerData(info);

    EXPECT_EQ(block.m_Data_Quest[9], 10);
    EXPECT_FALSE(block.m_dicQuest.Find(10)->get()->bTrack) << "a held quest keeps its flag";
    EXPECT_EQ(block.m_dicQuest.Find(10)->get()->m_lStartTime, 500);
    EXPECT_TRUE(block.m_dicQuest.ContainsKey(20)) << "a local-only quest survives";
    EXPECT_TRUE(block.m_dicQuest.Find(30)->get()->bTrack) << "a new quest arrives tracked";
    for (std::size_t i = 0; i < OtherDataInfo::kTaskSlots; ++i) EXPECT_EQ(block.m_lstTaskInfo[i]->nTaskID, 100 + int(i));
    // Friends are replaced, not merged as the quests are: 99 was only held locally and reads as 0
    // now.
    EXPECT_EQ(block.GetFriend(99), 0);
    EXPECT_EQ(block.GetFriend(4), 40);
    ASSERT_NE(block.GetGMail(7), nullptr);
    EXPECT_EQ(block.GetGMail(7)->m_lstRewardItem.at(0)->m_nItemID, 501);
    EXPECT_EQ(block.GetSecretActiveInfo(3)->GetLevel(), 2);

    // Three task entries leave the later slots; the times go out cut to 32 bits.
    info.strJ13->resize(3);
    // The shorter list reaches slots 0 to 2 only, so this local value in slot 7 has to survive the
    // second merge.
    block.m_lstTaskInfo[7] = CTaskInfo{2, 999};
    block.SetServerData(info);
    EXPECT_EQ(block.m_lstTaskInfo[7]->nTaskID, 999);
    SOtherDataInfo out;
    out.InitLocalData(&block);
    // 2^32 + 5 was received and is held in the block; its low 32 bits are 5.
    EXPECT_EQ(out.nData_Time[1], 5);
    // Quests 10, 20 and 30: the outgoing record carries the local-only one as well.
    EXPECT_EQ(out.m_dicQuest.Count(), 3);
    ASSERT_TRUE(out.strJ13.has_value());
    EXPECT_EQ((*out.strJ13)[7]->nTaskID, 999);
    EXPECT_EQ(out.mapGMailInfo.Find(7)->lstRewardItem.at(0).m_nItemID, 501);
    EXPECT_EQ(out.mapSecretActiveInfo.Find(3)->nLevel, 2);
}

// Ten elements cover indexes 0 to 9, so those counters become 3. Index 10 lies behind them and
// takes 77 from the record's own array, replacing the local 5.
TEST_F(OtherDataInfoTest, AQuestSlotOfTenElementsChangesCountersZeroToNine) {
    SOtherDataInfo counters;
    counters.nData_Quest[10] = 77;
    counters.strJ1 = std::vector<std::int32_t>(10, 3);
    counters.InitJson();
    OtherDataInfo block(nullptr);
    block.m_Data_Quest[10] = 5;
    block.SetServerData(counters);
    EXPECT_EQ(block.m_Data_Quest[9], 3);
    EXPECT_EQ(block.m_Data_Quest[10], 77) << "the record's own value past the slot";
}

TEST_F(OtherDataInfoTest, ShopsMailsGiftsAndSecrets) {
    OtherDataInfo block(nullptr);
    // Item 7 is listed twice, and 3 + 2 gives 5.
    EXPECT_TRUE(block.AddBoxShop(4, {CNpcShopInfo{7, 3, 0}, CNpcShopInfo{7, 2, 0}, CNpcShopInfo{8, 1, 0}}));
    EXPECT_EQ(block.GetBoxShopInfo().Find(4)->get()->GetItemCount(7), 5) << "an item listed twice sums";
    block.AddBoxShop(4, {CNpcShopInfo{7, 100, 0}});
    EXPECT_EQ(block.GetBoxShopInfo().Find(4)->get()->GetItemCount(7), 5) << "a held record stays";
    // Taking 5 from a stock of 1 stops at 0. The result is false here and also for the ordinary
    // removal below, so it does not tell whether enough was there.
    EXPECT_FALSE(block.RemoveBoxShopItem(4, 8, 5));
    EXPECT_EQ(block.GetBoxShopInfo().Find(4)->get()->GetItemCount(8), 0) << "never below 0";
    EXPECT_FALSE(block.RemoveBoxShopItem(4, 7, 1));
    EXPECT_EQ(block.GetBoxShopInfo().Find(4)->get()->GetItemCount(7), 4);
    // Handing over a whole record works differently from handing over a list: the block then holds
    // this very object in place of the old one.
    auto replacement = std::make_shared<CNpcShopDataInfo>();
    replacement->SetNpcID(4);
    replacement->SetItemCount(9, 1);
    block.AddBoxShop(replacement);
    EXPECT_EQ(block.GetBoxShopInfo().Find(4)->get(), replacement.get()) << "a record replaces";

    EXPECT_TRUE(block.AddNpcShopCount(2, 5, 3));
    // Counts for a shop and item add up, 3 + 4 = 7, where a second box shop list is ignored.
    block.AddNpcShopCount(2, 5, 4);
    EXPECT_EQ(block.GetNpcShopInfo().Find(2)->get()->GetItemCount(5), 7);
    EXPECT_EQ(block.GetNpcShopInfo().Find(2)->get()->GetNpcID(), 0);

    auto first = std::make_shared<CGMailData>();
    first->m_lMailOnlyID = 3;
    first->m_szTitle = "first";
    // Has the same only id as the first mail. The mail already held wins, so the title stays
    // "first", and a null mail is ignored.
    auto again = std::make_shared<CGMailData>(*first);
    again->m_szTitle = "again";
    block.AddGMail(first);
    block.AddGMail(again);
    block.AddGMail(nullptr);
    EXPECT_EQ(block.GetGMail(3)->m_szTitle, "first");
    EXPECT_EQ(block.GetFirstGMail(0), first.get());
    block.DeleteGMail(3);
    EXPECT_EQ(block.GetFirstGMail(0), nullptr);

    auto zero = std::make_shared<CSecretActiveInfo>();
    block.SetSecretActiveInfo(zero);
    EXPECT_TRUE(block.GetAllSecretActiveInfo().Empty()) << "secret 0 changes nothing";
    auto secret = std::make_shared<CSecretActiveInfo>();
    secret->SetSecretID(6);
    block.SetSecretActiveInfo(secret);
    // An update for a known secret is copied into the object the block already holds. Whoever kept
    // a pointer to that object sees level 3, and the pointer stays valid.
    auto update = std::make_shared<CSecretActiveInfo>();
    update->SetSecretID(6);
    update->SetLevel(3);
    block.SetSecretActiveInfo(update);
    EXPECT_EQ(block.GetSecretActiveInfo(6), secret.get());
    EXPECT_EQ(secret->GetLevel(), 3);

    block.AddFriend(1, 5);
    block.AddFriend(1, 6);
    EXPECT_EQ(block.GetFriend(1), 11);
}

// Clear keeps the difference between filled and empty task slots: slot 2 keeps a value, reset to
// type -1 and id 0, and slot 3 still has none.
TEST_F(OtherDataInfoTest, ClearResetsFilledTaskSlots) {
    OtherDataInfo block(nullptr);
    block.m_lstTaskInfo[2] = CTaskInfo{4, 40};
    block.m_Data_Time[3] = 9;
    block.m_TLPlayedAnims.push_back("x");
    block.Clear();
    ASSERT_TRUE(block.m_lstTaskInfo[2].has_value());
    EXPECT_EQ(block.m_lstTaskInfo[2]->nTaskType, -1);
    EXPECT_EQ(block.m_lstTaskInfo[2]->nTaskID, 0);
    EXPECT_FALSE(block.m_lstTaskInfo[3].has_value());
    EXPECT_EQ(block.m_Data_Time[3], 0);
    EXPECT_TRUE(block.m_TLPlayedAnims.empty());
}

}  // namespace
