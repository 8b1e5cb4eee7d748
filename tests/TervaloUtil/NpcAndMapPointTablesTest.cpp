// The NPC, NPC operation, monster, map point and scene map point tables: the
// parsed cells and their faults, the indexes and what ClearData keeps of them,
// the lookups and the monster team draws.

#include "WorldTablesSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CMapPointTableFixture.h"
#include "TervaloUtil/Tables/CMonsterTableFixture.h"
#include "TervaloUtil/Tables/CNpcOperateTableFixture.h"
#include "TervaloUtil/Tables/CNpcTableFixture.h"
#include "TervaloUtil/Tables/CSceneMapPointTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::Load;
using tabletest::LoadRows;
using worldtest::CleanWorld;
using worldtest::CountHolding;
using worldtest::Ids;
using Team = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Flattens the map in its iteration order, so a comparison with a Team checks the order in which
// entries were added as well as their counts.
Team Entries(const stage::OrderedMap<std::int32_t, std::int32_t>& team) {
    Team out;
    for (const auto& [id, count] : team) out.emplace_back(id, count);
    return out;
}

// ---- NPCs -----------------------------------------------------------------

TEST(NpcTable, TypesShopIconExchangeAndGamblingText) {
    CleanWorld clean;
    // Text 242 is the pattern behind the gambling text: "装备{0}" with the need info 7 becomes
    // "装备7".
    worldtest::LoadRegistered<CStringTableFixture, CStringTable>({{{"m_nID", "242"}, {"m_strInfo", "装备{0}"}}});
    // Operation 11 has the type TaskSects. NPC 1 lists 10 and 11 and so has a sect task; NPC 2
    // lists only 10 and has none.
    worldtest::LoadRegistered<CNpcOperateTableFixture, CNpcOperateTable>(
        {{{"m_nID", "10"}, {"m_strOperateType", "Ask"}}, {{"m_nID", "11"}, {"m_strOperateType", "TaskSects"}}});
    // The capture starts after the helper tables are loaded, so the error counts below cover only
    // the NPC rows and the calls on them.
    LogCapture log;
    const auto t = LoadRows<CNpcTableFixture, CNpcTable>({
        {{"m_nID", "1"}, {"m_strNPCType", "ChuanSong"}, {"m_strShopInfo", "1001*2|1002*3*40|1002*5*60"},
         {"m_strIcon", "a*b"}, {"m_strExchangItem", "3:1001*2"}, {"m_strNeedType", "Equip"}, {"m_nNeedInfo", "7"},
         {"m_nBindBuildID", "5"}, {"m_strOperate", "10|11"}},
        {{"m_nID", "2"}, {"m_strNPCType", "Ask|x"}, {"m_strExchangItem", "4:1001*2#2002*1"}, {"m_nBindBuildID", "5"},
         {"m_strOperate", "10"}},
        {{"m_nID", "3"}, {"m_strNPCType", "SoloArena"}, {"m_strExchangItem", "1001*2"}},
    });
    const auto& one = *t->GetNpcPair(1);
    const auto& two = *t->GetNpcPair(2);
    const auto& three = *t->GetNpcPair(3);
    EXPECT_EQ(CNpcTable::GetNPCType(one.m_strNPCType), eNpc_NPCType::eNPCType_ChuanSong);
    EXPECT_EQ(CNpcTable::GetNPCType(two.m_strNPCType), eNpc_NPCType::eNPCType_Ask);
    EXPECT_FALSE(three.IsSoloArena()) << "the name map knows only ChuanSong and Ask";
    EXPECT_EQ(CountHolding(log, "错误的枚举类型！str=SoloArena"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "the two-part shop piece is skipped silently";

    // A shop piece needs three parts, so "1001*2" is dropped. Both entries for 1002 are kept in
    // cell order, which is why the lookup by id has to settle for one of them, the price 40 of
    // "1002*3*40".
    EXPECT_EQ(one.m_lstShopInfo, (std::vector<CNpcShopInfo>{{1002, 3, 40}, {1002, 5, 60}}));
    EXPECT_EQ(one.GetNpcShopByID(1002)->m_nPrice, 40) << "the first of two entries";
    EXPECT_EQ(one.GetNpcShopByID(1001), nullptr);
    // Only the text before the '*' of "a*b" is kept, and the export further down writes that short
    // form.
    EXPECT_EQ(one.m_strIcon, "a");
    EXPECT_EQ(one.m_lstOpeID, (std::vector<CNpcEventInfo>{{10, eEventType_Operate}, {11, eEventType_Operate}}));

    ASSERT_NE(one.GetNpcExchangeItem(), nullptr);
    // The number before ':' is read first, and the item pairs only when a '#' separates the two
    // sides. "4:1001*2#2002*1" thus fills all five fields, "3:1001*2" just the first, and a cell
    // without ':' makes no object at all.
    EXPECT_EQ(*one.GetNpcExchangeItem(), (CNpcExchangeItemInfo{3, 0, 0, 0, 0})) << "no '#': only the npc type";
    EXPECT_EQ(*two.GetNpcExchangeItem(), (CNpcExchangeItemInfo{4, 1001, 2, 2002, 1}));
    EXPECT_EQ(three.GetNpcExchangeItem(), nullptr) << "no ':'";

    EXPECT_EQ(one.GetNPCDuBoShow(), "装备7");
    EXPECT_EQ(three.GetNPCDuBoShow(), "") << "an empty need type";
    EXPECT_TRUE(one.IsHaveSectsTask());
    EXPECT_FALSE(two.IsHaveSectsTask());

    // NPCs 1 and 2 both name building 5 and are filed under it in row order.
    EXPECT_EQ(*t->m_dicBuildNpc.Find(5), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(tabletest::ReadCells(tabletest::Export(*t))[0][3], "a") << "the shortened icon";
    t->ClearData();
    EXPECT_EQ(t->GetNpcPair(1), nullptr);
    // This index holds ids, not rows. After ClearData an id taken from it need not have a row
    // behind it, so callers must check the row lookup for null.
    EXPECT_EQ(*t->m_dicBuildNpc.Find(5), (std::vector<std::int32_t>{1, 2})) << "the id lists stay";
}

TEST(NpcOperateTable, ShopPiecesConditionsRemovedItemsAndStations) {
    CleanWorld clean;
    LogCapture log;
    // The operation type decides the form of a shop piece: Box takes two parts and leaves the
    // price at 0, Shop takes three. Rows 3 to 6 vary the station and the quest to show which rows
    // enter the station index.
    const auto t = LoadRows<CNpcOperateTableFixture, CNpcOperateTable>({
        {{"m_nID", "1"}, {"m_strOperateType", "Box"}, {"m_strShopInfo", "1*2|3*4*5|6*7"}},
        {{"m_nID", "2"}, {"m_strOperateType", "Shop"}, {"m_strShopInfo", "1*2|3*4*5"}},
        {{"m_nID", "3"}, {"m_strOperateType", "Station"}, {"m_nStationID", "7"}, {"m_nTaskID", "9"},
         {"m_strOpeCondition", "1*5*2|1*6"}, {"m_strLiveSkillEx", "4|5"}, {"m_strRemoveItem", "1001*1"}},
        {{"m_nID", "4"}, {"m_strOperateType", "Station"}, {"m_nStationID", "7"}, {"m_nTaskID", "9"}},
        {{"m_nID", "5"}, {"m_strOperateType", "Station"}, {"m_nStationID", "8"}, {"m_nTaskID", "0"}},
        {{"m_nID", "6"}, {"m_strOperateType", "Station"}, {"m_nStationID", "0"}, {"m_nTaskID", "9"}},
        {{"m_nID", "7"}, {"m_strRemoveItem", "1001*1|1001*2|1002*3|9"}, {"m_strLiveSkillEx", "4|5"}},
    });
    // Of "1*2|3*4*5|6*7" the middle piece has a part too many for a box. It is reported once and
    // the reading goes on to "6*7".
    EXPECT_EQ(t->GetNpcOperatePair(1)->m_lstShopInfo, (std::vector<CNpcShopInfo>{{1, 2, 0}, {6, 7, 0}}));
    EXPECT_EQ(CountHolding(log, "NpcOperate.csv ID：1ShopInfo 格式错误，应该为itemID*count|ItemID*count"), 1u);
    // The same kind of mismatch in a shop row, here "1*2", is passed over without an error, as the
    // total of three errors below shows.
    EXPECT_EQ(t->GetNpcOperatePair(2)->m_lstShopInfo, (std::vector<CNpcShopInfo>{{3, 4, 5}}));

    const auto& station = *t->GetNpcOperatePair(3);
    // "1*5*2" is stored before "1*6" fails, so the condition list keeps what came ahead of the
    // fault. The skill and removed item cells of this row are filled in, yet stay unread.
    EXPECT_EQ(station.m_lstOpeCondition, (std::vector<CNpcOpeCondition>{{1, 5, 2}}));
    EXPECT_EQ(CountHolding(log, "NpcOperate.csv 条件激活格式错误，请检查1*5*2|1*6"), 1u);
    EXPECT_TRUE(station.m_lstLiveSkillEx.empty()) << "the bad condition ends the row's parse";
    EXPECT_EQ(station.m_dicRemoveItem.Count(), 0u);

    const auto& removing = *t->GetNpcOperatePair(7);
    EXPECT_EQ(removing.m_lstLiveSkillEx, (std::vector<std::int32_t>{4, 5}));
    // In "1001*1|1001*2|1002*3|9" the repeat is reported but does not stop the reading, so 1002
    // still gets in.
    ASSERT_EQ(removing.m_dicRemoveItem.Count(), 2u) << "the lone piece is skipped";
    EXPECT_EQ(*removing.m_dicRemoveItem.Find(1001), 1) << "the first of a repeated item";
    EXPECT_EQ(*removing.m_dicRemoveItem.Find(1002), 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u) << "box piece, condition, repeated item";

    // Rows 3 and 4 share station 7. Row 3 is indexed although its condition cell was faulty, so a
    // parse fault does not keep a row out of the index.
    EXPECT_EQ(t->GetStationNpcOpePair(7)->m_nID, 3) << "the first station row wins";
    EXPECT_EQ(t->GetStationNpcOpePair(8), nullptr) << "quest 0";
    EXPECT_EQ(t->m_dicStationOpe.Count(), 1u) << "station 0";
    t->ClearData();
    EXPECT_EQ(t->GetStationNpcOpePair(7), nullptr) << "the index of rows dies with the rows";
    EXPECT_EQ(t->GetNpcOperatePair(3), nullptr);
}

// ---- monsters -------------------------------------------------------------

TEST(MonsterTable, SkillListsDrawAndOwnCopies) {
    CleanWorld clean;
    const auto t = LoadRows<CMonsterTableFixture, CMonsterTable>({
        {{"m_nID", "1"}, {"m_strName", "狼"}, {"m_strSkillID", "101|102|103"}, {"m_strSkillLv", "1|2"},
         {"m_strAA", "x"}, {"m_nAB", "4"}, {"m_fSpeed", "1.5"}},
        {{"m_nID", "2"}},
    });
    const auto& wolf = *t->GetMonsterPair(1);
    EXPECT_EQ(wolf.GetSkillID(2), 103);
    // The two lists are read by position and may differ in length: index 2 has the skill 103 but
    // no level. An index outside a list, negative ones included, gives 0 instead of failing.
    EXPECT_EQ(wolf.GetSkillLv(2), 0) << "the level list is shorter";
    EXPECT_EQ(wolf.GetSkillID(-1), 0);
    // The cooldown is the m_fSpeed cell of the row.
    EXPECT_EQ(wolf.GetSkillCDTime(), 1.5f);
    EXPECT_EQ(t->GetMonsterPair(2)->GetSkillID(0), 0) << "an empty skill cell";
    EXPECT_EQ(Ids(t->GetMonsterList()), (std::vector<std::int32_t>{1, 2}));

    // Queued draws stand in for chance. Each draw is an index into the row list, so 1 picks the
    // second row and 0 the first.
    stage::ChanceSource::GetInstance().QueueDraws({1, 0});
    EXPECT_EQ(t->RandomGetMonsterPair()->m_nID, 2);
    EXPECT_EQ(t->RandomGetMonsterPair()->m_nID, 1);

    // The copy takes over the name and the parsed lists, but not the raw skill text or the two
    // cells checked last, which come out empty or 0 although the row was loaded with values for
    // them.
    const auto copy = wolf.ToCopy();
    copy->m_lstSkillID.push_back(104);
    EXPECT_EQ(wolf.m_lstSkillID.size(), 3u) << "the copy owns its lists";
    EXPECT_EQ(copy->strName(), "狼");
    EXPECT_EQ(copy->m_strSkillID, "");
    EXPECT_EQ(copy->m_strAA, "");
    EXPECT_EQ(copy->m_nAB, 0);

    // The reference to the wolf does not keep its row alive, so it must not be used from here on.
    t->ClearData();
    EXPECT_TRUE(t->GetMonsterList().empty());
    // With no rows there is nothing to draw from, and the result is null.
    EXPECT_EQ(t->RandomGetMonsterPair(), nullptr);
}

TEST(MonsterTable, OneRowIsAlwaysDrawn) {
    CleanWorld clean;
    const auto t = LoadRows<CMonsterTableFixture, CMonsterTable>({{{"m_nID", "9"}}});
    // No draw is queued, so the result has to hold for whatever chance gives.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(t->RandomGetMonsterPair()->m_nID, 9);
}

// ---- map points -----------------------------------------------------------

TEST(MapPointTable, NpcPointsEnterListsAndWhatClearDataKeeps) {
    CleanWorld clean;
    LogCapture log;
    // Points 1 and 2 share an NPC, 4 has no map, 5 has a match type the name map does not know,
    // and 6 has a known type that is neither NPC nor Monster.
    const auto t = LoadRows<CMapPointTableFixture, CMapPointTable>({
        {{"m_nID", "1"}, {"m_strMatchType", "NPC"}, {"m_nNpcID", "50"}, {"m_nFlyMapID", "3"}},
        {{"m_nID", "2"}, {"m_strMatchType", "NPC"}, {"m_nNpcID", "50"}, {"m_nFlyMapID", "3"}},
        {{"m_nID", "3"}, {"m_strMatchType", "Monster"}, {"m_nFlyMapID", "3"}},
        {{"m_nID", "4"}, {"m_strMatchType", "Monster"}, {"m_nFlyMapID", "0"}},
        {{"m_nID", "5"}, {"m_strMatchType", "BoxShop"}, {"m_nNpcID", "60"}, {"m_nFlyMapID", "3"}},
        {{"m_nID", "6"}, {"m_strMatchType", "BOSS"}, {"m_nNpcID", "70"}, {"m_nFlyMapID", "3"}},
    });
    EXPECT_EQ(CountHolding(log, "重复的NpcID:50  ID:2"), 1u);
    EXPECT_EQ(CountHolding(log, "错误的枚举类型！str=BoxShop"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    // The error names the later point 2, while the lookup by NPC keeps point 1. The enter list of
    // map 3 below still holds both, since it is filed by point id and not by NPC.
    EXPECT_EQ(t->GetMapPointPairByNpcID(50)->m_nID, 1) << "the first point stays";
    EXPECT_EQ(t->GetMapPointPairByNpcID(60), nullptr);
    // BOSS is read without an error, yet only points of the type NPC enter the lookup by NPC.
    EXPECT_EQ(t->GetMapPointPairByNpcID(70), nullptr);
    EXPECT_EQ(t->GetEnterNpcList(3), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(t->GetEnterMonsterList(3), (std::vector<std::int32_t>{3}));
    // Point 4 has map 0 and is left out of the lists. A map without a list answers with an empty
    // one, so callers need no null check.
    EXPECT_TRUE(t->GetEnterMonsterList(0).empty());
    EXPECT_TRUE(t->GetEnterMonsterList(99).empty());
    // Pins the return by reference: also for an unknown map the list must outlive the call, so it
    // cannot be a local of the getter.
    static_assert(std::is_same_v<decltype(t->GetEnterMonsterList(0)), const std::vector<std::int32_t>&>);

    t->ClearData();
    EXPECT_EQ(t->GetMapPointPairByNpcID(50), nullptr);
    EXPECT_EQ(t->GetEnterMonsterList(3), (std::vector<std::int32_t>{3})) << "the id lists stay";
    EXPECT_EQ(t->GetEnterNpcList(3), (std::vector<std::int32_t>{1, 2}));
}

TEST(SceneMapPointTable, IdListsKeepTheValuesAboveZero) {
    CleanWorld clean;
    const auto t = LoadRows<CSceneMapPointTableFixture, CSceneMapPointTable>(
        {{{"m_nID", "1"}, {"m_strMonsterIDs", "5|0|-3|7"}, {"m_strAdventureIDs", "8|9"}, {"m_strBossIDs", "7"},
          {"m_strHideMapIDs", "30"}}});
    const auto& row = *t->GetSceneMapPointPair(1);
    // "5|0|-3|7" keeps 5 and 7 in cell order and drops the rest.
    EXPECT_EQ(row.m_lstMonsterID, (std::vector<std::int32_t>{5, 7}));
    EXPECT_EQ(row.m_lstAdventureID, (std::vector<std::int32_t>{8, 9}));
    EXPECT_TRUE(row.m_lstNpcID.empty());
    // 7 is in both the monster and the boss cell and 5 only in the monster cell, so the check has
    // to read the boss list.
    EXPECT_TRUE(row.IsBoss(7));
    EXPECT_FALSE(row.IsBoss(5));
    EXPECT_TRUE(row.IsHaveHideMapID(30));
    EXPECT_FALSE(row.IsHaveHideMapID(31));
    t->ClearData();
    EXPECT_EQ(t->GetSceneMapPointPair(1), nullptr);
}

// One fight: the count limits and boss ids as cell text, the draws to queue and the team in the
// order it is filled. The draws member does not own its numbers. They live as long as the array
// that is brace-initialized with them, so a case must not be copied out to outlive it.
struct TeamCase {
    const char* what;
    const char* min;
    const char* max;
    const char* bosses;
    bool bBoss;
    std::initializer_list<int> draws;
    Team expected;
};

TEST(SceneMapPointTable, MonsterTeamOfAFight) {
    // The first draw is the head count, the others pick the remaining fighters one by one. Without
    // a boss, 5 gives the lead 1001 three places and leaves two picks of 2001. With a boss the
    // lead gets one place, added last, and four picks come first. In double precision 5 x 0.6f
    // lies just above 3 and would round up to 4. A maximum of 0 takes no draw and leaves at most
    // the boss's lead.
    const TeamCase cases[] = {
        {"lead ceil(5 x 0.6f) = 3 in single precision", "5", "5", "", false, {5, 0, 0}, {{1001, 3}, {2001, 2}}},
        {"the boss flag", "5", "5", "", true, {5, 0, 0, 0, 0}, {{2001, 4}, {1001, 1}}},
        {"a lead among the bosses", "5", "5", "1001", false, {5, 0, 0, 0, 0}, {{2001, 4}, {1001, 1}}},
        {"counts 1..1", "1", "1", "", false, {1}, {{1001, 1}}},
        {"maximum 0", "1", "0", "", false, {}, {}},
        {"maximum 0 with the boss flag", "1", "0", "", true, {}, {{1001, 1}}},
    };
    for (const TeamCase& c : cases) {
        CleanWorld clean;
        const auto t = LoadRows<CSceneMapPointTableFixture, CSceneMapPointTable>(
            {{{"m_nID", "1"}, {"m_nMonsterCountMin", c.min}, {"m_nMonsterCountMax", c.max},
              {"m_strMonsterIDs", "2001"}, {"m_strBossIDs", c.bosses}}});
        stage::ChanceSource::GetInstance().QueueDraws(c.draws);
        EXPECT_EQ(Entries(t->GetSceneMapPointPair(1)->GetCurMonsterTeam(1001, c.bBoss, false)), c.expected) << c.what;
        // An empty queue shows that the fight drew as often as the case lists; a draw left over
        // would mean a step was skipped.
        EXPECT_EQ(stage::ChanceSource::GetInstance().QueuedDraws(), 0u) << c.what;
    }
}

TEST(SceneMapPointTable, ConfigTeamPicks) {
    CleanWorld clean;
    const auto t = LoadRows<CSceneMapPointTableFixture, CSceneMapPointTable>({{{"m_nID", "1"}}});
    const auto& row = *t->GetSceneMapPointPair(1);
    stage::OrderedMap<std::int32_t, std::int32_t> team;
    // Without repeats a picked entry leaves the pool. Draw 2 takes 13 from {11, 12, 13}, draw 0
    // takes 11 from {11, 12}, and the last takes 12. Five were asked for, but the picking ends
    // with the empty pool after three draws.
    stage::ChanceSource::GetInstance().QueueDraws({2, 0, 0});
    row.GetConfigTeam(team, {11, 12, 13}, 5, true);
    EXPECT_EQ(Entries(team), (Team{{13, 1}, {11, 1}, {12, 1}})) << "each entry once";
    EXPECT_EQ(stage::ChanceSource::GetInstance().QueuedDraws(), 0u);

    // With repeats the pool stays whole, so two draws of 0 take 11 twice. The team is not emptied
    // first: its 1 becomes 3 and 11 keeps its place in the order.
    stage::ChanceSource::GetInstance().QueueDraws({0, 0});
    row.GetConfigTeam(team, {11, 12}, 2, false);
    EXPECT_EQ(*team.Find(11), 3) << "repeats allowed, added to the team";
    // A count of 0 and an empty pool both leave the team as it was, and no draws are queued for
    // them.
    row.GetConfigTeam(team, {11}, 0, false);
    row.GetConfigTeam(team, {}, 3, false);
    EXPECT_EQ(Entries(team), (Team{{13, 1}, {11, 3}, {12, 1}}));
}

}  // namespace
