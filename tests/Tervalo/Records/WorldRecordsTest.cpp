// The map, trap, NPC, quest, life-skill, other-data, mail, fog-of-war and
// ranking records, and the plain records that carry no conversions.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Tervalo/Records/Point.h"
#include "Tervalo/Records/SOtherDataInfo.h"
#include "Tervalo/Records/SPLTeam.h"
#include "Tervalo/Records/SPLTeamMemberInfo.h"
#include "Tervalo/Records/STopCharData.h"
#include "Tervalo/Records/STop_THouse.h"
#include "Tervalo/Records/STySDRoute.h"
#include "Tervalo/Records/SWarOfFogDataInfo.h"
#include "Tervalo/Records/S_EnterBuildInfo.h"
#include "Tervalo/Records/S_GMailData.h"
#include "Tervalo/Records/S_GrowDataInfo.h"
#include "Tervalo/Records/S_MapInfo.h"
#include "Tervalo/Records/S_MapMonsterInfo.h"
#include "Tervalo/Records/S_MapPointNpcShowInfo.h"
#include "Tervalo/Records/S_NpcVisitData.h"
#include "Tervalo/Records/S_SceneItemPoint.h"
#include "Tervalo/Records/S_TaskCntInfo.h"
#include "Tervalo/Records/S_TrapDataInfo.h"
#include "Tervalo/Records/S_ZuiJiuDataInfo.h"
#include "tests/Tervalo/Records/RecordTestSupport.h"

namespace {

using nlohmann::json;
using recordtest::Read;
using recordtest::Write;

// Parses the written text again, so tests can look up single members and compare whole bodies
// without depending on member order or spacing.
template <class R>
json Written(const R& record) {
    return json::parse(Write(record));
}

// The key is 9000 plus the id, so a test can tell from the key alone which map it got back. Point
// 5 is marked done to give the done array one pair.
S_MapInfo Map(uint16_t id) {
    S_MapInfo map;
    map.ustMapID = id;
    map.nMaxCount = 4;
    map.lMapKey = 9000 + id;
    map.dicDone.Set(5, true);
    return map;
}

// Rewards get the ids 100, 101 and so on, which lets a test see which of them were kept.
S_GMailData MailWithRewards(int count) {
    S_GMailData mail;
    mail.lMailOnlyID = 77;
    for (int i = 0; i < count; ++i) {
        S_ExperienceReward reward;
        reward.m_nItemID = 100 + i;
        reward.m_nItemCount = 1;
        mail.lstRewardItem.push_back(reward);
    }
    return mail;
}

// Builds a JSON array that repeats one number, for inputs too long to spell out. A count of 0
// gives "[]".
std::string Ints(int count, int value) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + std::to_string(value);
    return out + "]";
}

}  // namespace

TEST(WorldRecordsTest, MapInfoReadsDonePairsAndKeepsAnAbsentKey) {
    const auto body = Written(Map(3));
    EXPECT_FALSE(body.contains("5") || body.contains("5DE"));
    EXPECT_EQ(body.size(), 8u);  // slots 1 to 4 and 6 to 9

    // The done points are one flat list of id and flag: 5 is done and 7 is present but not done.
    // That is why the flags are dereferenced here instead of testing only whether Find returned
    // something.
    const auto whole = Read<S_MapInfo>(R"({"8DE":[5,1,7,0],"9MY":"12"})");
    EXPECT_TRUE(*whole.dicDone.Find(5));
    EXPECT_FALSE(*whole.dicDone.Find(7));
    EXPECT_EQ(whole.lMapKey, 12);
    // The 7 at the end has no flag and is dropped; the complete pair before it is kept.
    const auto odd = Read<S_MapInfo>(R"({"8DE":[5,1,7]})");
    EXPECT_EQ(odd.dicDone.Count(), 1);
    EXPECT_NE(odd.dicDone.Find(5), nullptr);

    // With no ninth slot, InitJson leaves the key at 4242 and does not reset it to 0, while the
    // map id is still converted from its slot.
    S_MapInfo held{JsonRaw{}};
    held.lMapKey = 4242;
    held.strJ1 = "3";
    held.InitJson();
    EXPECT_EQ(held.lMapKey, 4242);
    EXPECT_EQ(held.ustMapID, 3);
}

TEST(WorldRecordsTest, MapWithoutDonePointsWritesNoArray) {
    S_MapInfo map;
    map.ustMapID = 2;
    const auto body = Written(map);
    EXPECT_TRUE(body["8DE"].is_null());
    EXPECT_TRUE(Read<S_MapInfo>(body.dump()).dicDone.Empty());
    // With one done point the member is the array [5,1], so null stands only for a map without
    // any.
    EXPECT_EQ(Written(Map(2))["8DE"], json::parse("[5,1]"));
}

TEST(WorldRecordsTest, MapMonstersAreKeyedByOnlyId) {
    // Id 40 comes twice. The first entry stays, so the difficulty is 1 and not 2, and 41 between
    // them is not affected.
    const auto record = Read<S_MapMonsterInfo>(
        R"({"1MD":"8","2MR":[{"1OD":"40","4MF":"1"},{"1OD":"41"},{"1OD":"40","4MF":"2"}]})");
    EXPECT_EQ(record.nMapID, 8);
    ASSERT_EQ(record.dicMonster.Count(), 2);
    EXPECT_EQ(record.dicMonster.Find(40)->nMonsterDiff, 1);
}

TEST(WorldRecordsTest, NewSceneItemPointHasNoKindAndCountOne) {
    const auto body = Written(S_SceneItemPoint{});
    EXPECT_EQ(body["5TE"], "22");
    EXPECT_EQ(body["8CT"], "1");
    S_SceneItemPoint point;
    point.m_fPosX = 1.5f;
    point.m_fPosY = 2.5f;
    point.m_fPosZ = 3.5f;
    S_SceneItemPoint copy;
    copy.InitData(point);
    // 1.5, 2.5 and 3.5 are exact in binary, so the copied floats can be compared with plain
    // equality.
    EXPECT_EQ(copy.m_fPosX, 1.5f);
    EXPECT_EQ(copy.m_fPosY, 2.5f);
    EXPECT_EQ(copy.m_fPosZ, 3.5f);
}

TEST(WorldRecordsTest, TrapsWithoutHuntEntriesLeaveTheHuntArrayNull) {
    S_TrapDataInfo data;
    S_TrapInfo trap;
    trap.lTrapOnlyID = 600;
    data.dicTrapInfo.Set(trap.lTrapOnlyID, trap);
    const auto body = Written(data);
    ASSERT_TRUE(body["3TO"].is_array());
    EXPECT_EQ(body["3TO"].size(), 1u);
    // The record has two maps and each is written by its own rule: one trap gives an array of one,
    // while the empty hunt map gives null beside it.
    EXPECT_TRUE(body["4HO"].is_null());
    const auto back = Read<S_TrapDataInfo>(body.dump());
    EXPECT_NE(back.dicTrapInfo.Find(600), nullptr);
    EXPECT_TRUE(back.dicHuntMapInfo.Empty());
}

TEST(WorldRecordsTest, VisitQualitiesTravelAsTwelveNumbers) {
    S_NpcVisitData three;
    three.lstVisitQuality = {4, 5, 6};
    // Three qualities are filled up with zeros to twelve, and the fifteen below are cut to the
    // first twelve.
    EXPECT_EQ(Written(three)["3VQ"], json::parse("[4,5,6,0,0,0,0,0,0,0,0,0]"));
    S_NpcVisitData fifteen;
    for (int i = 1; i <= 15; ++i) fifteen.lstVisitQuality.push_back(i);
    EXPECT_EQ(Written(fifteen)["3VQ"], json::parse("[1,2,3,4,5,6,7,8,9,10,11,12]"));
    // The padding is not taken off again: three qualities come back as twelve, nine of them zeros,
    // so a round trip does not restore the length.
    EXPECT_EQ(Read<S_NpcVisitData>(Written(three).dump()).lstVisitQuality.size(), 12u);

    // InitJson appends to the list and does not clear it first: {9} and the slot {1, 2} give {9,
    // 1, 2}. Calling it twice on one record would therefore add the slot's values twice.
    S_NpcVisitData held{JsonRaw{}};
    held.lstVisitQuality = {9};
    held.strJ3 = std::vector<int32_t>{1, 2};
    held.InitJson();
    EXPECT_EQ(held.lstVisitQuality, (std::vector<int32_t>{9, 1, 2}));
}

TEST(WorldRecordsTest, NpcShowCarriesANumberAndSendsNothingWhenEmpty) {
    const auto read = Read<S_MapPointNpcShowInfo>(R"({"1QD":1207,"2NW":[40,1,41,0]})");
    EXPECT_EQ(read.nQuestID, 1207);
    EXPECT_EQ(read.dicNpcShow.Count(), 2);
    // The quest id is a JSON number in both directions, unlike the ids that the other records here
    // write as texts.
    EXPECT_TRUE(Written(read)["1QD"].is_number());

    S_MapPointNpcShowInfo empty;
    empty.nQuestID = 5;
    empty.strJ1 = 99;
    empty.strJ2 = std::vector<int32_t>{1, 1};
    // With no NPC in the map WriteJson changes neither slot: strJ1 stays 99 although nQuestID is
    // 5, so the quest id is not sent on its own either.
    empty.WriteJson();
    EXPECT_EQ(empty.strJ1, 99);
    EXPECT_EQ(*empty.strJ2, (std::vector<int32_t>{1, 1}));
}

TEST(WorldRecordsTest, NewTaskCounterHasNoTaskAndNoDay) {
    const S_TaskCntInfo counter;
    // Task and day start at -1, so a fresh counter differs from one for task 0 or day 0, while the
    // count itself starts at 0.
    EXPECT_EQ(counter.nTaskID, -1);
    EXPECT_EQ(counter.nCnt, 0);
    EXPECT_EQ(counter.nDay, -1);
}

TEST(WorldRecordsTest, LifeSkillAndBuildingRecords) {
    S_GrowDataInfo grow;
    grow.nLevel = 3;
    const auto body = Written(grow);
    EXPECT_TRUE(body["3GO"].is_null());
    EXPECT_TRUE(Read<S_GrowDataInfo>(body.dump()).dicGrowMapInfo.Empty());

    S_GrowMapInfo plot;
    plot.nGrowMapID = 6;
    plot.fPosX = 10.25f;
    plot.fPosY = -7.5f;
    grow.dicGrowMapInfo.Set(6, plot);
    // The plot is found again under its key 6. Both coordinates are exact in binary, so equality
    // also shows that the fraction and the sign survive.
    const auto back = Read<S_GrowDataInfo>(Write(grow));
    ASSERT_NE(back.dicGrowMapInfo.Find(6), nullptr);
    EXPECT_EQ(back.dicGrowMapInfo.Find(6)->fPosX, 10.25f);
    EXPECT_EQ(back.dicGrowMapInfo.Find(6)->fPosY, -7.5f);

    S_EnterBuildInfo build;
    build.nEnterID = 3;
    build.lstEnterData = {12, 15};
    EXPECT_EQ(Written(build)["2EA"], json::parse("[12,15]"));
    // Building data without entries is written as null, the same rule as for the empty plot map
    // above.
    EXPECT_TRUE(Written(S_EnterBuildInfo{})["2EA"].is_null());
}

TEST(WorldRecordsTest, OtherDataHasItsFixedLengths) {
    const SOtherDataInfo other;
    EXPECT_EQ(other.nData_Quest.size(), 6000u);
    EXPECT_EQ(other.nData_TaskCnt.size(), 1200u);
    EXPECT_EQ(other.nData_Time.size(), 500u);
    EXPECT_EQ(other.nCamp.size(), 4u);
    EXPECT_EQ(other.nData_LevelGift.size(), 50u);
    // The eight task slots exist from construction on, although the other slots of a record are
    // usually filled by WriteJson; the ASSERT guards the dereference.
    ASSERT_TRUE(other.strJ13);
    EXPECT_EQ(other.strJ13->size(), 8u);
    const auto body = Written(other);
    EXPECT_EQ(body["1QT"].size(), 6000u);
    EXPECT_EQ(body["3TE"].size(), 500u);
    // The times are written as texts, so an unset one is "0" and not the number 0.
    EXPECT_EQ(body["3TE"][0], "0");
    EXPECT_EQ(body["13TO"].size(), 8u);
}

TEST(WorldRecordsTest, OtherDataCountersFillOnlyWhatArrives) {
    // 7000 numbers arrive for an array of 6000. The surplus is ignored and the last valid index,
    // 5999, is filled.
    const auto full = Read<SOtherDataInfo>(R"({"1QT":)" + Ints(7000, 3) + "}");
    EXPECT_EQ(full.nData_Quest[5999], 3);

    SOtherDataInfo held{JsonRaw{}};
    held.nData_Quest.fill(8);
    // Ten values replace indexes 0 to 9 and nothing else. Index 10 keeps its 8, so a short array
    // does not clear the rest.
    held.strJ1 = std::vector<int32_t>(10, 1);
    held.InitJson();
    EXPECT_EQ(held.nData_Quest[9], 1);
    EXPECT_EQ(held.nData_Quest[10], 8);

    // The friends are the pairs 4 to 10 and 5 to 20; the 6 has no partner and is dropped. The text
    // "x" is no number and gives a time of 0.
    const auto friends = Read<SOtherDataInfo>(R"({"12FD":[4,10,5,20,6],"3TE":["17","x"]})");
    EXPECT_EQ(friends.lstFriend.Count(), 2);
    EXPECT_EQ(*friends.lstFriend.Find(5), 20);
    EXPECT_EQ(friends.nData_Time[0], 17);
    EXPECT_EQ(friends.nData_Time[1], 0);
}

TEST(WorldRecordsTest, TaskSlotsAlwaysTravelAsEightEntries) {
    // Two entries arrive and are filled up to eight. The null at index 0 stays an empty slot, so
    // the task with id 9 keeps index 1, both when read and when written again.
    const auto read = Read<SOtherDataInfo>(R"({"13TO":[null,{"1TE":"2","2TD":"9"}]})");
    ASSERT_EQ(read.strJ13->size(), 8u);
    EXPECT_FALSE((*read.strJ13)[0]);
    EXPECT_EQ((*read.strJ13)[1]->nTaskID, 9);
    const auto body = Written(read);
    ASSERT_EQ(body["13TO"].size(), 8u);
    EXPECT_TRUE(body["13TO"][0].is_null());
    EXPECT_EQ(body["13TO"][1]["2TD"], "9");
    EXPECT_TRUE(body["13TO"][7].is_null());
}

TEST(WorldRecordsTest, MailWritesExactlyThreeRewards) {
    // Of five rewards the first three are written, so index 2 holds id 102. A single reward is
    // followed by two nulls, which the reader leaves out again, giving back one.
    const auto five = Written(MailWithRewards(5));
    ASSERT_EQ(five["10RM"].size(), 3u);
    EXPECT_EQ(five["10RM"][2]["1ID"], "102");
    const auto one = Written(MailWithRewards(1));
    ASSERT_EQ(one["10RM"].size(), 3u);
    EXPECT_TRUE(one["10RM"][1].is_null() && one["10RM"][2].is_null());
    EXPECT_EQ(Read<S_GMailData>(one.dump()).lstRewardItem.size(), 1u);

    // Slots filled by hand while the fields behind them are empty: WriteJson leaves them as they
    // are and does not clear them.
    SOtherDataInfo other;
    other.strJ10.emplace(1);
    other.strJ12 = std::vector<int32_t>{3, 4};
    other.WriteJson();
    EXPECT_EQ(other.strJ10->size(), 1u);
    EXPECT_EQ(*other.strJ12, (std::vector<int32_t>{3, 4}));
}

TEST(WorldRecordsTest, FogOfWarWritesItsMapsInMapOrder) {
    SWarOfFogDataInfo fog;
    // While the map is empty, WriteJson keeps the two hand-made entries. Once three maps are set,
    // the slot is replaced, so the body has three entries and not five.
    fog.strJ1.emplace(2);
    fog.WriteJson();
    EXPECT_EQ(fog.strJ1->size(), 2u);
    // The ids go in as 7, 2, 5, an order that is neither ascending nor descending, so sorting in
    // the writer would show.
    for (uint16_t id : {7, 2, 5}) fog.dicMapData.Set(id, Map(id));
    const auto body = Written(fog);
    ASSERT_EQ(body["1MA"].size(), 3u);
    EXPECT_EQ(body["1MA"][0]["1MD"], "7");
    EXPECT_EQ(body["1MA"][1]["1MD"], "2");
    EXPECT_EQ(body["1MA"][2]["1MD"], "5");
    const auto back = Read<SWarOfFogDataInfo>(body.dump());
    // 9005 is the 9000 + id key of map 5, which shows that every entry is stored under its own id
    // after reading.
    EXPECT_EQ(back.dicMapData.Find(5)->lMapKey, 9005);
}

TEST(WorldRecordsTest, DrunkennessRoundTrips) {
    const auto read = Read<S_ZuiJiuDataInfo>(R"({"1LL":"3","2EP":"40","3VE":"-2","4BD":"901"})");
    EXPECT_EQ(read.nLevel, 3);
    EXPECT_EQ(read.nExp, 40);
    EXPECT_EQ(read.nValue, -2);
    EXPECT_EQ(read.nBuffID, 901);
    // Both sides are parsed JSON, so the comparison covers every member and value, including the
    // negative -2, but not the order of the members.
    EXPECT_EQ(Written(read), json::parse(R"({"1LL":"3","2EP":"40","3VE":"-2","4BD":"901"})"));
}

TEST(WorldRecordsTest, PlainRecordsClearToTheirRestValues) {
    SPLTeamMemberInfo member;
    member.ClearInit();
    // 4294967295 is the largest unsigned 32-bit value, which is what -1 becomes in this field; the
    // signed ids below rest at -1 itself.
    EXPECT_EQ(member.dwMapID, 4294967295u);
    EXPECT_EQ(member.shLv, 1);
    EXPECT_EQ(member.shGroupID, -1);
    SPLTeam team;
    team.m_nOnlyID = 5;
    team.ClearInfo();
    EXPECT_EQ(team.shTeamID, -1);
    EXPECT_EQ(team.shGroupID, -1);
    EXPECT_EQ(team.byPosition, 3);
    EXPECT_EQ(team.eItemMode, ETeam_ItemRand);
    EXPECT_EQ(team.m_iDungeonMapID, -1);
    EXPECT_EQ(team.m_iDungeonID, -1);
    // The only id was set to 5 before the clear and rests at 0, not at -1 like the team and group
    // ids.
    EXPECT_EQ(team.m_nOnlyID, 0);
    Point point;
    point.x = 9;
    EXPECT_EQ(point.GetSize(), 8);
    point.Clear();
    EXPECT_EQ(point.x, 0u);
    const STySDRoute route;
    EXPECT_TRUE(route.vePos.IsNull());
    EXPECT_FALSE(route.IsRotation);
}

TEST(WorldRecordsTest, RankingRows) {
    const auto first = Read<STopCharData>(R"({"1AD":"5","2CE":"Lin"})");
    // The equipment slot is absent and not an empty list when the member is missing from the body.
    EXPECT_FALSE(first.vecEquip);
    STop_THouse row;
    row.nRanking = 1;
    row.nAccountID = 2;
    row.nDBID = 3;
    row.szPlayerName = "Wen";
    row.nLev = 40;
    // 1 << 40 needs more than 32 bits, so a copy through a narrower type would change the score.
    row.nScore = 1LL << 40;
    STop_THouse copy;
    copy.InitData(row);
    // Comparing the written texts checks all written fields at once. The row's values are all set
    // and all different, so a field that is skipped or swapped by InitData shows up.
    EXPECT_EQ(Write(copy), Write(row));
}
