// The server's master record: its typed fields from the slots, the pair
// slots, the twelve visit slots, and the way back from the block.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Stage/core/LogSink.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Records/SMasterDataInfo.h"
#include "tests/Tervalo/Records/RecordTestSupport.h"

namespace {

using recordtest::Read;
using recordtest::Write;
using stage::LogCapture;
using stage::LogLevel;

// Builds visit items with the ids 100, 101 and so on, each marked active. The comma is put in
// front of every item but the first, so a count of 0 gives "[]".
std::string VisitItems(int count) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        out += (i ? "," : "") + std::string(R"({"1VD":")") + std::to_string(100 + i) + R"(","2IE":"1"})";
    }
    return out + "]";
}

}  // namespace

TEST(MasterRecordTest, OnlyTheBuildingGivesEmptyMapsAndZeros) {
    const auto record = Read<SMasterDataInfo>(R"({"17ED":"42"})");
    EXPECT_EQ(record.nEnterBuildID, 42);
    EXPECT_TRUE(record.dicCollectMat.Empty());
    EXPECT_TRUE(record.dicMatRefTime.Empty());
    EXPECT_TRUE(record.dicTaskNpc.Empty());
    EXPECT_TRUE(record.dicMapMonster.Empty());
    EXPECT_TRUE(record.dicEnterBuildInfo.Empty());
    EXPECT_TRUE(record.dicLiveSkill.Empty());
    EXPECT_TRUE(record.lstVisitItem.empty());
    EXPECT_EQ(record.nActiveGiftID, 0);
    EXPECT_EQ(record.lAdsDaysEndTime, 0);
    // The tool levels are a fixed array of six, so with no slot given they are six zeros and not
    // an empty list.
    EXPECT_EQ(record.lstLiveSkillToolLv, (std::array<int32_t, 6>{}));
    // The fish data exists even though its member is absent; the ASSERT guards the dereference on
    // the next line.
    ASSERT_TRUE(record.pFishData.has_value());
    EXPECT_EQ(record.pFishData->nLevel, 0);
}

TEST(MasterRecordTest, PairSlotsTakeTheirTextsTwoAtATime) {
    // In 14ME, "x" is no number and gives the value 0, and "1003" has no partner and is dropped,
    // which leaves two entries. In 15TC any number but 0 means true, so "2" does. The seven levels
    // and three event ids are cut to the array sizes of 6 and 2.
    const auto record = Read<SMasterDataInfo>(
        R"({"14ME":["1001","5000","1002","x","1003"],"15TC":["77","0","78","2"],"27LV":[1,2,3,4,5,6,7],"31SD":[9,8,7]})");
    ASSERT_EQ(record.dicMatRefTime.Count(), 2);
    EXPECT_EQ(record.dicMatRefTime.Get(1001), 5000);
    EXPECT_EQ(record.dicMatRefTime.Get(1002), 0);
    EXPECT_FALSE(record.dicTaskNpc.Get(77));
    EXPECT_TRUE(record.dicTaskNpc.Get(78));
    EXPECT_EQ(record.lstLiveSkillToolLv, (std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(record.lstSpeEventID, (std::array<int32_t, 2>{9, 8}));

    SMasterDataInfo flags;
    flags.dicTaskNpc.Set(int64_t{5}, true);
    flags.dicTaskNpc.Set(int64_t{6}, false);
    const auto parsed = nlohmann::json::parse(Write(flags));
    // Written pairs are texts, with a flag as "1" or "0". The false entry for 6 is written too, so
    // a reader can tell it from a key that was never set.
    EXPECT_EQ(parsed["15TC"], nlohmann::json::parse(R"(["5","1","6","0"])"));
    EXPECT_TRUE(parsed["14ME"].is_null()) << "an empty map leaves its slot as it was";
    // A fixed array has no empty state, so it is written whole even when nothing was set, unlike
    // the maps.
    EXPECT_EQ(parsed["27LV"], nlohmann::json::parse("[0,0,0,0,0,0]"));
    EXPECT_EQ(parsed["17ED"], "0");
}

TEST(MasterRecordTest, AtMostTwelveVisitItemsAndAlwaysTwelveSlotsWritten) {
    const auto fourteen = Read<SMasterDataInfo>(R"({"34VI":)" + VisitItems(14) + "}");
    ASSERT_EQ(fourteen.lstVisitItem.size(), 12u);
    // The ids run from 100 to 113 and the surplus is cut at the end, so index 11 holds 111 and the
    // items 112 and 113 are gone.
    EXPECT_EQ(fourteen.lstVisitItem[11].nVisitItemID, 111);
    EXPECT_TRUE(fourteen.lstVisitItem[0].bItemActive);

    SMasterDataInfo three;
    // emplace_back returns the new item, whose id is set in place: 7, 8 and 9, so index 2 is
    // written as "9".
    for (int i = 0; i < 3; ++i) three.lstVisitItem.emplace_back().nVisitItemID = 7 + i;
    const auto parsed = nlohmann::json::parse(Write(three));
    ASSERT_EQ(parsed["34VI"].size(), 12u);
    EXPECT_EQ(parsed["34VI"][2]["1VD"], "9");
    EXPECT_TRUE(parsed["34VI"][3].is_null());
    EXPECT_TRUE(parsed["34VI"][11].is_null());
    EXPECT_EQ(Read<SMasterDataInfo>(Write(three)).lstVisitItem.size(), 3u) << "trailing nulls are no items";

    // A null between items keeps the later ones in their slots.
    const auto gap = Read<SMasterDataInfo>(R"({"34VI":[{"1VD":"1"},null,{"1VD":"3"}]})");
    ASSERT_EQ(gap.lstVisitItem.size(), 3u);
    EXPECT_EQ(gap.lstVisitItem[1].nVisitItemID, 0);
    EXPECT_EQ(gap.lstVisitItem[2].nVisitItemID, 3);
}

TEST(MasterRecordTest, RepeatedIdsKeepTheFirstWithOneLogLine) {
    LogCapture log;
    const auto record = Read<SMasterDataInfo>(
        R"({"7BO":[{"1TE":"2","2LL":"5"},{"1TE":"2","2LL":"9"}],"14ME":["1","10","1","20"]})");
    EXPECT_EQ(record.dicBookInfo.Get(2).nLevel, 5);
    EXPECT_EQ(record.dicMatRefTime.Get(1), 10);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SMasterDataInfo.dicBookInfo: key 2 given twice"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SMasterDataInfo.dicMatRefTime: key 1 given twice"));
}

TEST(MasterRecordTest, FromTheBlockAndBackThroughJson) {
    MasterDataInfo block(nullptr);
    block.AddLiveSkill(3, 9001);
    block.AddLiveSkill(4, 9002);
    // A second value under the id 4 joins the first in one list, so three calls leave two entries
    // in the record's map.
    block.AddLiveSkill(4, 9003);
    block.SetEnterBuildID(12);
    block.AddEnterBuildInfo(12, 7);
    block.SetTaskNpc(77, false);
    // 1 << 33 does not fit in 32 bits, so this key is lost if any step of the trip narrows it.
    block.AddMatRefTime(int64_t{1} << 33, 1700000000);
    block.SetLiveSkillToolLv(5, 4);
    block.SetSpeEventID(1, 301);
    block.m_pFishData.SetData(3, 40, 9);
    block.m_pHuntData.AddTrapInfo(160001, 55, 1234, {1.5f, 2.5f}, 8);
    S_NpcVisitItem visit;
    visit.nVisitItemID = 66;
    // Slot 2 is filled while 0 and 1 stay empty, so the test notices if positions are closed up on
    // the way out or back.
    block.SetVisitItemByIndex(2, &visit);

    SMasterDataInfo record;
    // The path under test is block, record, JSON text, record, block. Values are checked here
    // after the first step and again on the second block, so a failure can be placed on one side
    // of the JSON.
    record.InitLocalData(&block);
    ASSERT_EQ(record.dicLiveSkill.Count(), 2);
    EXPECT_EQ(record.dicLiveSkill.Get(4).lstEnterData, (std::vector<int32_t>{9002, 9003}));
    EXPECT_EQ(record.dicLiveSkill.Get(3).nEnterID, 3);
    ASSERT_EQ(record.lstVisitItem.size(), 12u) << "every slot, empty ones as id 0";
    EXPECT_EQ(record.lstVisitItem[2].nVisitItemID, 66);

    const auto back = Read<SMasterDataInfo>(Write(record));
    MasterDataInfo again(nullptr);
    // `again` is a separate block that starts without any of the values above, so whatever the
    // checks find in it has come through the text.
    again.SetServerData(back);
    EXPECT_EQ(again.GetEnterBuildID(), 12);
    EXPECT_EQ(*again.GetEnterBuildList(12), (std::vector<int32_t>{7}));
    EXPECT_TRUE(again.IsHaveLiveSkill(4, 9003));
    // False was stored for this NPC explicitly and has to be carried as a value of its own.
    EXPECT_FALSE(again.IsShowTaskNpc(77));
    EXPECT_EQ(again.GetMatRefTime(int64_t{1} << 33), 1700000000);
    EXPECT_EQ(again.GetLiveSkillToolLv(5), 4);
    EXPECT_EQ(again.GetSpeEventID(1), 301);
    // 9 is the third value given to SetData, the fish count.
    EXPECT_EQ(again.GetFishCount(), 9);
    ASSERT_NE(again.GetTrapInfo(160001), nullptr);
    // 55 is the second value given to AddTrapInfo, stored under the trap's id 160001.
    EXPECT_EQ(again.GetTrapInfo(160001)->GetItemID(), 55);
    ASSERT_NE(again.GetVisitItemByIndex(2), nullptr);
    EXPECT_EQ(again.GetVisitItemByIndex(2)->m_nVisitItemID, 66);
}
