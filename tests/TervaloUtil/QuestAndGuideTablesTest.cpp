// The quest, requirement and guide tables: the parsed cells and their faults,
// the quest and guide indexes, the filing by requirement kind, the
// requirement checks and texts, and what ClearData empties.

#include "WorldTablesSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CGuideStepCfgTableFixture.h"
#include "TervaloUtil/Tables/CGuideTableFixture.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CMapPointTableFixture.h"
#include "TervaloUtil/Tables/CQuestTableFixture.h"
#include "TervaloUtil/Tables/CRequirementTableFixture.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::LoadRows;
using worldtest::CleanWorld;
using worldtest::CountHolding;
using worldtest::Ids;
using IdList = std::vector<std::int32_t>;

// Gives the ids filed under a key. A missing key and an empty list both come out empty, so tests
// that care about the difference check the index's count or the null result itself.
template <class Index, class Key>
IdList Filed(const Index& index, const Key& key) {
    const auto* rows = index.Find(key);
    return rows ? Ids(*rows) : IdList{};
}

// Registers the requirements, since quests name them only by id and their kinds have to be looked
// up. Rows 4 and 5 hold an area of three parts and one of two; rows 2 and 5 share item 500 under
// different kinds.
std::shared_ptr<CRequirementTable> LoadRequirements() {
    return worldtest::LoadRegistered<CRequirementTableFixture, CRequirementTable>({
        {{"m_nID", "1"}, {"m_strType", "Talk"}},
        {{"m_nID", "2"}, {"m_strType", "Give"}, {"m_nTargetID", "500"}, {"m_nCount", "2"}},
        {{"m_nID", "3"}, {"m_strType", "Monster"}, {"m_nTargetID", "77"}, {"m_nCount", "5"}},
        {{"m_nID", "4"}, {"m_strType", "Level"}, {"m_strArea", "1.5*2*3"}},
        {{"m_nID", "5"}, {"m_strType", "Item"}, {"m_nTargetID", "500"}, {"m_nCount", "4"}, {"m_strArea", "1*2"}},
    });
}

// ---- quests ---------------------------------------------------------------

TEST(QuestTable, NpcSectCollectAndStateIndexes) {
    CleanWorld clean;
    LogCapture log;
    // Quests 100 and 101 have two rows each, one per state. NPC 12 appears in rows 1 and 4, and
    // the collect cells hold two points in row 1 and a real point beside a 0 in row 2.
    const auto t = LoadRows<CQuestTableFixture, CQuestTable>({
        {{"m_nID", "1"}, {"m_nQuestID", "100"}, {"m_nNPC", "12"}, {"m_strQuestType", "Sects"}, {"m_nStateID", "0"},
         {"m_strShowCollet", "3|4"}},
        {{"m_nID", "2"}, {"m_nQuestID", "100"}, {"m_nNPC", "0"}, {"m_strShowCollet", "5|0"}, {"m_nStateID", "1"}},
        {{"m_nID", "3"}, {"m_nQuestID", "101"}, {"m_nNPC", "0"}, {"m_strQuestType", "Main"}},
        {{"m_nID", "4"}, {"m_nQuestID", "101"}, {"m_nNPC", "12"}, {"m_strQuestType", "Sects"}, {"m_nStateID", "1"}},
    });
    // A row is filed under its NPC once for each collect point, so row 1 with "3|4" stands there
    // twice, and row 4 without points once.
    EXPECT_EQ(Filed(t->m_dicQuestNpc, 12), (IdList{1, 1, 4}));
    EXPECT_EQ(Filed(t->m_dicQuestSects, 12), (IdList{1, 1})) << "sect quests in state 0 only";
    EXPECT_EQ(Filed(t->m_dicQuestCollect, 3), (IdList{1}));
    EXPECT_EQ(Filed(t->m_dicQuestCollect, 4), (IdList{1}));
    EXPECT_EQ(t->m_dicQuestCollect.Count(), 3u) << "collect point 0 is skipped";
    // Row 3 has no NPC either, but also no collect points, so it is not filed here.
    EXPECT_EQ(Filed(t->m_dicQuestNpc, 0), (IdList{2})) << "collect points without an NPC file under 0";
    EXPECT_EQ(Filed(t->m_dicQuestStateIDs, 101), (IdList{3, 4}));
    EXPECT_EQ(t->GetQuestByStateID(100, 1)->m_nID, 2);
    EXPECT_EQ(t->GetQuestByStateID(100, 7), nullptr);
    EXPECT_EQ(t->GetQuestByStateID(999, 0), nullptr);
    // Rows 3 and 4 both belong to quest 101, and the lookup without a state takes the earlier one.
    EXPECT_EQ(t->GetQuestByQuestID(101)->m_nID, 3);
    EXPECT_TRUE(t->GetQuestPair(3)->IsMainQuest());
    EXPECT_FALSE(t->GetQuestPair(1)->IsMainQuest());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(QuestTable, MonsterGroupsRewardsAndVectors) {
    CleanWorld clean;
    LogCapture log;
    // A monster group needs four parts and a difficulty above 0. In row 1 the second group fails
    // by its difficulty 0, in row 2 the first by its three parts; each time the other group is
    // kept, so a fault does not end the reading.
    const auto t = LoadRows<CQuestTableFixture, CQuestTable>({
        {{"m_nID", "1"}, {"m_strTaskMonster", "2*10.5*20*7|0*1*1*1"}, {"m_vecFlyMapPos", "1|2"},
         {"m_vecGuildArrow", "1|2|3"}},
        {{"m_nID", "2"}, {"m_strTaskMonster", "1*2*3|3*1*1*9"}, {"m_strRewardItem", "1001*2|1001*3|7|1002*1"}},
    });
    const auto& one = *t->GetQuestPair(1);
    ASSERT_EQ(one.m_lstTaskMonster.size(), 1u);
    EXPECT_EQ(one.m_lstTaskMonster[0].m_nDiff, 2);
    EXPECT_EQ(one.m_lstTaskMonster[0].m_fPosX, 10.5f);
    EXPECT_EQ(one.m_lstTaskMonster[0].m_nStationID, 7);
    // The message quotes the whole cell, not just the faulty group.
    EXPECT_EQ(CountHolding(log, "Quest.csv ID:1 创建怪物难度配置出错：2*10.5*20*7|0*1*1*1"), 1u);
    // A vector of two parts is not filled in part but stays at zero.
    EXPECT_EQ(one.m_vecFlyMapPos, stage::Vector3(0, 0, 0));
    EXPECT_EQ(one.m_vecGuildArrow, stage::Vector3(1, 2, 3));

    const auto& two = *t->GetQuestPair(2);
    EXPECT_EQ(two.m_lstTaskMonster.size(), 1u);
    EXPECT_EQ(CountHolding(log, "Quest.csv ID:2 创建怪物配置出错：1*2*3|3*1*1*9"), 1u);
    // The lone "7" is skipped and 1002 after it is still read.
    ASSERT_EQ(two.m_dicReward.Count(), 2u);
    EXPECT_EQ(*two.m_dicReward.Find(1001), 2) << "the first of a repeated reward";
    EXPECT_EQ(*two.m_dicReward.Find(1002), 1);
    EXPECT_EQ(CountHolding(log, "1001 is repeated"), 1u);

    const auto cells = tabletest::ReadCells(tabletest::Export(*t));
    // The export writes the parsed vector, not the text that was read: the cell "1|2" comes back
    // as zeros, while the full vector comes back unchanged.
    EXPECT_EQ(cells[0][25], "0|0|0");
    EXPECT_EQ(cells[0][26], "1|2|3");
}

TEST(QuestTable, FilingByRequirementKindOnceAndClearData) {
    CleanWorld clean;
    // The result can be dropped because the table is registered. It has to be there before
    // SetQuestByType runs, which needs the kind of each requirement id.
    LoadRequirements();
    const auto t = LoadRows<CQuestTableFixture, CQuestTable>({
        {{"m_nID", "6"}, {"m_nNPC", "12"}, {"m_strRequirement", "1|2|2|99"}, {"m_strShowCollet", "3"},
         {"m_nQuestID", "100"}},
        {{"m_nID", "7"}, {"m_strRequirement", "3"}},
    });
    EXPECT_EQ(t->GetQuestList(eRequirement_Type::eType_Give), nullptr) << "nothing is filed at load";
    // The second round must change nothing, since a row is filed only once. Row 6 names
    // requirement 2 twice and so stands twice under Give after the first round; filing it again
    // would make four. Requirement 99 has no row and is passed over.
    for (int round = 0; round < 2; ++round) {
        for (const auto& row : t->m_lst) t->SetQuestByType(row);
    }
    EXPECT_EQ(Ids(*t->GetQuestList(eRequirement_Type::eType_Talk)), (IdList{6}));
    EXPECT_EQ(Ids(*t->GetQuestList(eRequirement_Type::eType_Give)), (IdList{6, 6})) << "two requirements of a kind";
    EXPECT_EQ(Ids(*t->GetQuestList(eRequirement_Type::eType_Monster)), (IdList{7}));

    // These indexes give out rows, so they are emptied together with the rows, the filing by kind
    // included.
    t->ClearData();
    EXPECT_EQ(t->m_dicQuestNpc.Count(), 0u);
    EXPECT_EQ(t->m_dicQuestSects.Count(), 0u);
    EXPECT_EQ(t->m_dicQuestCollect.Count(), 0u);
    EXPECT_EQ(t->m_dicQuestStateIDs.Count(), 0u);
    EXPECT_EQ(t->GetQuestList(eRequirement_Type::eType_Talk), nullptr);
    EXPECT_EQ(t->GetQuestByStateID(100, 0), nullptr);
    EXPECT_EQ(t->GetQuestByQuestID(100), nullptr);
}

TEST(QuestTable, HiddenAndShownNpcsByTheirMapPoints) {
    CleanWorld clean;
    // Quests name NPCs, but the lists give map points, so this table has to be registered before
    // the lists are asked for.
    worldtest::LoadRegistered<CMapPointTableFixture, CMapPointTable>(
        {{{"m_nID", "31"}, {"m_strMatchType", "NPC"}, {"m_nNpcID", "50"}},
         {{"m_nID", "32"}, {"m_strMatchType", "NPC"}, {"m_nNpcID", "51"}}});
    const auto t = LoadRows<CQuestTableFixture, CQuestTable>(
        {{{"m_nID", "1"}, {"m_strHideNpc", "51|52|50"}, {"m_strShowNpc", "50"}}});
    // The order is that of the quest's cell "51|52|50", not of the map point table.
    EXPECT_EQ(t->GetQuestPair(1)->GetHideNpcList(), (IdList{32, 31})) << "NPC 52 has no point";
    EXPECT_EQ(t->GetQuestPair(1)->GetShowNpcList(), (IdList{31}));
}

// ---- requirements ---------------------------------------------------------

TEST(RequirementTable, AreaHandOverAndProgressTexts) {
    CleanWorld clean;
    const auto t = LoadRequirements();
    // "1.5*2*3" holds x, y and the radius, in this order.
    EXPECT_EQ(t->GetRequirementPair(4)->nAreaX, 1.5f);
    EXPECT_EQ(t->GetRequirementPair(4)->nRadius, 3.0f);
    EXPECT_EQ(t->GetRequirementPair(5)->nAreaY, 0.0f) << "two parts leave the area at 0";

    // The -1 shows whether the call wrote the count: it is set to 2 on a match and left alone when
    // the item or the list is missing.
    std::int32_t nCnt = -1;
    // Requirement 1 is a talk, so the search has to go on past it to the hand-over of item 500.
    const IdList talkThenGive{1, 2};
    EXPECT_TRUE(t->CheckGive(&talkThenGive, 500, nCnt));
    EXPECT_EQ(nCnt, 2);
    nCnt = -1;
    EXPECT_FALSE(t->CheckGive(&talkThenGive, 501, nCnt));
    EXPECT_FALSE(t->CheckGive(nullptr, 500, nCnt));
    EXPECT_EQ(nCnt, -1);

    // The flag matters for a hand-over: requirement 2 gives a text only when it is true, while
    // requirement 5, of the kind Item, gives one with false as well.
    EXPECT_EQ(t->GetRequireText(2, 1, false), "") << "a hand-over not shown";
    // The text is the target's name, two spaces, and the progress over the needed count. A missing
    // name leaves the spaces in place.
    EXPECT_EQ(t->GetRequireText(3, 3, true), "  3/5") << "no monster row: the name is empty";
    EXPECT_EQ(t->GetRequireText(1, 3, true), "") << "a talk has no progress text";
    EXPECT_EQ(t->GetRequireText(99, 3, true), "");
    // The name is looked up at each call, so an item table registered after the requirements still
    // supplies it.
    worldtest::LoadRegistered<CItemTableFixture, CItemTable>({{{"m_nID", "500"}, {"m_strName", "玉佩"}}});
    EXPECT_EQ(t->GetRequireText(2, 1, true), "玉佩  1/2");
    EXPECT_EQ(t->GetRequireText(5, 0, false), "玉佩  0/4");
    t->ClearData();
    EXPECT_EQ(t->GetRequireText(2, 1, true), "");
    EXPECT_FALSE(t->CheckGive(&talkThenGive, 500, nCnt));
}

// ---- guides ---------------------------------------------------------------

TEST(GuideTable, IndexesByTypeAndKindAndStepLookups) {
    CleanWorld clean;
    LogCapture log;
    // Guide 2 has a guide type the name map does not know, and guide 3 has no kind. The two
    // indexes therefore hold different guides, while the count takes in all three.
    const auto t = LoadRows<CGuideTableFixture, CGuideTable>({
        {{"m_nID", "1"}, {"m_strGuideType", "Fight"}, {"m_strFinishType", "Quest"}, {"m_strType", "Level"},
         {"m_strSteps", "7|8"}, {"m_strQuestID", "301"}},
        {{"m_nID", "2"}, {"m_strGuideType", "EnterBuild"}, {"m_strType", "Level"}},
        {{"m_nID", "3"}, {"m_strGuideType", "GameMain"}, {"m_strFinishType", "MainLevel"}},
    });
    EXPECT_EQ(Ids(*t->GetGuideList(eGuide_GuideType::eGuideType_Fight)), (IdList{1}));
    // A Fight guide is filed under GameMain as well, so guide 1 is in both lists.
    EXPECT_EQ(Ids(*t->GetGuideList(eGuide_GuideType::eGuideType_GameMain)), (IdList{1, 3}));
    EXPECT_EQ(t->GetGuideList(eGuide_GuideType::eGuideType_EnterBuild), nullptr);
    EXPECT_EQ(t->m_dicGuide.Count(), 2u) << "EnterBuild is not indexed";
    EXPECT_EQ(CountHolding(log, "错误的枚举类型！str=EnterBuild"), 1u);
    // Guide 2 is missing only from the index by guide type. Its kind Level is read on its own and
    // still files it here.
    EXPECT_EQ(Ids(*t->GetGuideListEx(eGuide_Type::eType_Level)), (IdList{1, 2}));
    EXPECT_EQ(t->GetGuideCount(), 3);

    const auto& one = *t->GetGuidePair(1);
    EXPECT_EQ(one.GetTotalSteps(), 2);
    // Steps count from 0, so "7|8" has 8 at index 1. Outside the list the answer is 0, which
    // callers can take as no step.
    EXPECT_EQ(one.GetGuideStep(1), 8);
    EXPECT_EQ(one.GetGuideStep(-1), 0);
    EXPECT_EQ(one.GetGuideStep(2), 0);
    EXPECT_EQ(one.GetQuestByIndex(0), 301);
    EXPECT_EQ(one.GetQuestByIndex(-1), 0);
    EXPECT_EQ(t->GetGuidePair(3)->GetQuestByIndex(0), 0) << "an empty list";

    t->ClearData();
    EXPECT_EQ(t->GetGuideList(eGuide_GuideType::eGuideType_Fight), nullptr);
    EXPECT_EQ(t->GetGuideListEx(eGuide_Type::eType_Level), nullptr);
    EXPECT_EQ(t->GetGuideCount(), 0);
}

TEST(GuideStepCfgTable, TipsFinishTypeVectorsAndQuests) {
    CleanWorld clean;
    LogCapture log;
    // The doubled backslash is C++ spelling: the cell itself holds a backslash and an 'n', as a
    // table file would.
    const auto t = LoadRows<CGuideStepCfgTableFixture, CGuideStepCfgTable>({
        {{"m_nIndex", "5"}, {"m_strTips", "a\\nb"}, {"m_strFinishType", "Hero"}, {"m_vecPos", "1|2"},
         {"m_strQuestID", "401|402"}, {"m_strCollectIDs", "3"}},
    });
    const auto& step = *t->GetGuideStepCfgPair(5);
    // Loading turns the two characters into a real line break, and the export turns it back, so
    // the tip stays on one line of the file.
    EXPECT_EQ(step.m_strTips, "a\nb");
    // "Hero" has no entry in the finish map, so the type becomes None. The name itself is not
    // kept, which is why the export below leaves that cell empty.
    EXPECT_EQ(CGuideStepCfgTable::GetFinishType(step.m_strFinishType), eGuideStepCfg_FinishType::eFinishType_None);
    EXPECT_EQ(CountHolding(log, "错误的枚举类型"), 0u) << "the empty finish map gives 0 without a word";
    EXPECT_EQ(step.GetQuestID(1), 402);
    EXPECT_EQ(step.GetQuestID(-1), 0);
    EXPECT_EQ(step.GetQuestID(2), 0);
    EXPECT_EQ(step.m_lstCollectIDs, (IdList{3}));

    const auto cells = tabletest::ReadCells(tabletest::Export(*t));
    EXPECT_EQ(cells[0][10], "a\\nb");
    EXPECT_EQ(cells[0][20], "") << "no name maps to the finish type";
    // As in the quest table, a position of two parts is read as zero and exported that way.
    EXPECT_EQ(cells[0][7], "0|0|0");
    t->ClearData();
    EXPECT_EQ(t->GetGuideStepCfgPair(5), nullptr);
}

}  // namespace
