/*
 * Checks how hero data moves between the server's record, the block the game keeps and the byte
 * stream. A typical case fills a record with the two builders below, passes it to SetServerData
 * and reads the result back, through InitLocalData for records or through Write1 and Read1 for
 * bytes. Turning records into heroes and back depends on the shared HeroDataInfo::Rows, which the
 * fixture fills before each test. Repeated hero ids and event indexes keep their first entry.
 */
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/Records/SHeroDataInfo.h"

#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/PlayerData/CGeniusInfo.h"
#include "Tervalo/PlayerData/CReward.h"
#include "tests/Tervalo/PlayerData/PlayerDataTestSupport.h"

namespace {

// The roster's stand-in: keeps the record (as the base does) and counts.
class HeroDataInfoTest : public PlayerDataTest {
protected:
    // The heroes' row is installed anew for each test, since one test below empties it.
    void SetUp() override {
        PlayerDataTest::SetUp();
        CHero::InstallHeroDataRows();
    }
};

// Gives the fields non-zero values, one of them negative, so a value lost or misplaced in a stream
// breaks the equality check. The index is the key in a queue; the event id tells apart two events
// with the same index.
S_HeroExperience Event(int index, int eventId) {
    S_HeroExperience event;
    event.nIndex = index;
    event.nEventID = eventId;
    event.lStartTime = 1700000000123;
    event.eHeroEventType = static_cast<std::int32_t>(eHeroEvent_EnumType::eEnumType_ShaGuai);
    event.nMonsterID = 33;
    event.nDecHP = -4;
    event.fNeedTime = 2.5f;
    event.bWinBattle = true;
    S_ExperienceReward& reward = event.lstRewardItem.emplace_back();
    reward.m_nItemID = 501;
    reward.m_nItemCount = 2;
    reward.m_nQuality = 3;
    return event;
}

S_HeroFrontExpEvent Queue(std::int64_t hero, std::initializer_list<std::pair<int, int>> events) {
    S_HeroFrontExpEvent queue;
    queue.lHeroOnlyID = hero;
    queue.bOver = true;
    // Pairs are index and event id, kept as given, so {{1, 10}, {1, 11}} yields two events with
    // index 1 for the duplicate test.
    for (const auto& [index, id] : events) queue.lstFrontEvent.push_back(Event(index, id));
    return queue;
}

TEST_F(HeroDataInfoTest, HeaderOnlyAndServerDataReplacesAllButTheShopPositions) {
    HeroDataInfo block(nullptr);
    EXPECT_TRUE(Body(block).empty());
    // Starts at -1, so the 0 checked below must have been written by the read.
    std::int32_t consumed = -1;
    EXPECT_TRUE(ReadBody(block, Sample("base_fresh"), 1, &consumed));
    EXPECT_EQ(consumed, 0);

    SHeroDataInfo info;
    info.lstHero.emplace_back().dwOnlyID = 1001;
    info.lstShopHero.emplace_back().dwOnlyID = 2001;
    info.m_dicFrontExpEvent.Set(1001, Queue(1001, {{1, 10}}));
    block.m_lstShopHeroPos = {3, 4};
    block.SetServerData(info);
    ASSERT_EQ(block.m_lstHero.size(), 1u);
    EXPECT_EQ(block.m_dicFrontExpEvent.Count(), 1);

    block.SetServerData(SHeroDataInfo{});
    EXPECT_TRUE(block.m_lstHero.empty());
    EXPECT_TRUE(block.m_lstShopHero.empty());
    EXPECT_TRUE(block.m_dicFrontExpEvent.Empty());
    EXPECT_EQ(block.m_lstShopHeroPos, (std::vector<std::int32_t>{3, 4}));
}

TEST_F(HeroDataInfoTest, HeroesGoThroughTheHeroesRowAndBackToTheRecord) {
    SHeroDataInfo info;
    info.lstHero.emplace_back().dwOnlyID = 1001;
    info.lstHero.emplace_back().dwOnlyID = 1002;
    info.lstShopHero.emplace_back().dwOnlyID = 2001;
    HeroDataInfo block(nullptr);
    block.SetServerData(info);
    ASSERT_EQ(block.m_lstHero.size(), 2u);
    ASSERT_EQ(block.m_lstShopHero.size(), 1u);
    EXPECT_EQ(block.m_lstHero[0]->OnlyID(), 1001);

    SHeroDataInfo local;
    local.InitLocalData(&block);
    ASSERT_EQ(local.lstHero.size(), 2u);
    EXPECT_EQ(local.lstHero[1].dwOnlyID, 1002);
    EXPECT_EQ(local.lstShopHero[0].dwOnlyID, 2001);

    // Without the heroes' row a record makes no hero and a hero writes no
    // record; the queues still go both ways.
    HeroDataInfo::Rows() = HeroDataInfo::HeroRows{};
    // The emptied row is shared and stays so until the next SetUp. The block still holds heroes
    // from the first call, so the empty lists below also show that the old ones are dropped.
    info.m_dicFrontExpEvent.Set(1001, Queue(1001, {{1, 10}}));
    block.SetServerData(info);
    EXPECT_TRUE(block.m_lstHero.empty());
    EXPECT_TRUE(block.m_lstShopHero.empty());
    EXPECT_EQ(block.m_dicFrontExpEvent.Count(), 1);
    // Put in by hand, since a block without heroes would prove nothing about the way back to a
    // record.
    block.m_lstHero.push_back(std::make_shared<CHero>());
    SHeroDataInfo none;
    none.InitLocalData(&block);
    EXPECT_TRUE(none.lstHero.empty());
    EXPECT_EQ(none.m_dicFrontExpEvent.Count(), 1);
}

TEST_F(HeroDataInfoTest, RepeatedIndexesAndHeroIdsKeepTheFirst) {
    CHeroFrontExpEvent queue;
    queue.SetServerData(Queue(7, {{1, 10}, {1, 11}, {2, 12}}));
    ASSERT_EQ(queue.m_dicFrontEvent.Count(), 2);
    EXPECT_EQ(queue.m_dicFrontEvent.Get(1).m_nEventID, 10);
    const S_HeroExperience again = Event(2, 99);
    queue.AddExpEvent(&again);
    queue.AddExpEvent(nullptr);
    EXPECT_EQ(queue.m_dicFrontEvent.Get(2).m_nEventID, 12);

    SHeroDataInfo info;
    // The dictionary holds one queue per hero, so a repeated hero 7 has to come in as a list, with
    // each element's JSON written before InitJson reads it.
    info.strJ3 = std::vector<std::optional<S_HeroFrontExpEvent>>{Queue(7, {{1, 10}}), Queue(7, {{1, 20}})};
    for (auto& element : *info.strJ3) element->WriteJson();
    info.InitJson();
    HeroDataInfo block(nullptr);
    block.SetServerData(info);
    ASSERT_EQ(block.m_dicFrontExpEvent.Count(), 1);
    EXPECT_EQ(block.m_dicFrontExpEvent.Get(7).m_dicFrontEvent.Get(1).m_nEventID, 10);
}

TEST_F(HeroDataInfoTest, EventsAndQueuesThroughTheirStreamForm) {
    CHeroExperience event;
    event.SetServerData(Event(4, 10));
    event.lstRewardItem.push_back(event.lstRewardItem.front());
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper w(memory);
    event.Write1(w);
    const std::vector<std::uint8_t> bytes = memory->ToArray();
    // The 37 is eight bytes of time, one byte for the win flag and seven four-byte values: 8 + 1 +
    // 28. The two rewards add 24, which makes 61.
    EXPECT_EQ(bytes.size(), 37u + 2 * 12u);  // nine values, two rewards of 12
    StreamWrapper r(bytes);
    CHeroExperience back;
    // Five stale rewards are in place before the read; equality with an event of two shows that
    // Read1 replaces the list and does not append.
    back.lstRewardItem.resize(5);
    ASSERT_TRUE(back.Read1(r));
    EXPECT_EQ(back, event);

    CHeroExperience reward;
    reward.SetServerData(Event(1, 1));
    auto one = std::make_shared<MemoryByteStream>();
    StreamWrapper w1(one);
    reward.lstRewardItem.front().Write1(w1);
    EXPECT_EQ(one->ToArray().size(), 12u);
    StreamWrapper r1(one->ToArray());
    CExperienceReward readReward;
    readReward.Read1(r1);
    EXPECT_EQ(readReward, reward.lstRewardItem.front());

    // Queue: hero 7, over byte 2 (true), one event; then counts of 0 and -1.
    CHeroFrontExpEvent queue;
    queue.SetServerData(Queue(7, {{3, 30}}));
    auto qmem = std::make_shared<MemoryByteStream>();
    StreamWrapper qw(qmem);
    queue.Write1(qw);
    std::vector<std::uint8_t> qbytes = qmem->ToArray();
    // Offset 8 is the over flag, right after the eight-byte hero id; a 2 there must read as true.
    qbytes[8] = 2;
    StreamWrapper qr(qbytes);
    CHeroFrontExpEvent qback;
    ASSERT_TRUE(qback.Read1(qr));
    EXPECT_TRUE(qback.m_bOver);
    EXPECT_EQ(qback.m_dicFrontEvent.Get(3).m_nEventID, 30);
    for (const char* count : {"00000000", "ffffffff"}) {
        // The bytes are little-endian: hero id 7, the flag, then the count, so ffffffff is -1.
        // Both counts read successfully as an empty queue.
        const auto empty = externaltool::FromHex(std::string("0700000000000000" "01") + count);
        StreamWrapper er(empty);
        CHeroFrontExpEvent none;
        EXPECT_TRUE(none.Read1(er));
        EXPECT_TRUE(none.m_dicFrontEvent.Empty());
    }
    // Here the count is 2147483647 with no events behind it, and Read1 has to report failure.
    const auto huge = externaltool::FromHex("0700000000000000" "01" "ffffff7f");
    StreamWrapper hr(huge);
    CHeroFrontExpEvent refused;
    EXPECT_FALSE(refused.Read1(hr));
}

TEST_F(HeroDataInfoTest, SmallRecordsCopyOnlyFromARecord) {
    CReward reward;
    reward.SetItemID(5);
    // A null source leaves the object as it was, so the 5 here and the 8 below survive.
    reward.InitData(nullptr);
    reward.SetServerData(nullptr);
    EXPECT_EQ(reward.GetItemID(), 5);
    CGeniusInfo genius;
    genius.nGeniusID = 8;
    genius.InitData(nullptr);
    EXPECT_EQ(genius.nGeniusID, 8);
}

}  // namespace
