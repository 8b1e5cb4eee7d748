// NPC operations, quest offers, requirements, gifts, dialogue texts and the
// start-up preloading of the shared table rules.

#include "TableCommonSupport.h"

#include "HaldenEngine/Resource/ResInfo.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CEventTableFixture.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CNpcOperateTableFixture.h"
#include "TervaloUtil/Tables/CNpcTableFixture.h"
#include "TervaloUtil/Tables/CPreloadResourceTableFixture.h"
#include "TervaloUtil/Tables/CQuestTableFixture.h"
#include "TervaloUtil/Tables/CRequirementTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CTaskPair.h"

#include <gtest/gtest.h>

namespace {

using namespace tablecommontest;

// Flattens an operation list to its m_nID values, in list order, so a test can compare it with
// literals. The optional is dereferenced unchecked, so the caller must pass one that holds a list;
// the answers without a list are tested with has_value instead.
std::vector<std::int32_t> Ids(const std::optional<TableCommon::EventList>& lst) {
    std::vector<std::int32_t> out;
    for (const auto* e : *lst) out.push_back(e->m_nID);
    return out;
}

// Tables and player state shared by the NPC tests. The base constructor has already put the fakes
// in place, so this one may write through player. The rows lean on each other by id: NPC 1 lists
// operations, NPCs 7 and 8 are named by quests, and quest rows 10 and 11 name requirements 6 and
// 7. Changing one row can shift the expected ids of several tests.
struct Npcs : CleanCommon {
    Npcs() {
        Install<CRequirementTableFixture, CRequirementTable>({
            {{"m_nID", "1"}, {"m_strType", "Level"}, {"m_nCount", "30"}},
            {{"m_nID", "2"}, {"m_strType", "Item"}, {"m_nTargetID", "5"}, {"m_nCount", "2"}},
            {{"m_nID", "3"}, {"m_strType", "Prestige"}, {"m_nCount", "10"}},
            {{"m_nID", "4"}, {"m_strType", "SectOffer"}, {"m_nTargetID", "3"}, {"m_nCount", "100"}},
            {{"m_nID", "5"}, {"m_strType", "Talk"}, {"m_nTaskID", "300"}, {"m_nCount", "1"}},
            {{"m_nID", "6"}, {"m_strType", "Give"}, {"m_nTargetID", "5"}, {"m_nCount", "2"}},
            {{"m_nID", "7"}, {"m_strType", "Give"}, {"m_nTargetID", "6"}, {"m_nCount", "3"}},
        });
        Install<CNpcOperateTableFixture, CNpcOperateTable>({
            {{"m_nID", "1"}, {"m_strOperateType", "Ask"}, {"m_nSectsID", "5"}},
            {{"m_nID", "2"}, {"m_strOperateType", "AddSects"}, {"m_nSectsID", "3"}},
            {{"m_nID", "3"}, {"m_strOperateType", "Ask"}, {"m_nSectsID", "-1"}},
            {{"m_nID", "4"}, {"m_strOperateType", "AddItem"}, {"m_nTaskID", "9"}, {"m_nDefineTaskID", "2"}},
            {{"m_nID", "5"}, {"m_strOperateType", "Rank"}, {"m_nNeedLevel", "40"}},
            {{"m_nID", "6"}, {"m_strOperateType", "TaskSects"}},
        });
        // Operation 77 has no row in the table above, and no expected list holds it. NPCs 7 and 8
        // carry nothing but their key and are reached through m_nNPC of the quests.
        Install<CNpcTableFixture, CNpcTable>({
            {{"m_nID", "1"}, {"m_strOperate", "1|2|3|4|5|6|77"}},
            {{"m_nID", "7"}},
            {{"m_nID", "8"}},
        });
        // The row key m_nID and m_nQuestID are different numbers: player->quests goes by the quest
        // id, while offers and drawn sect quests are compared by the row key.
        Install<CQuestTableFixture, CQuestTable>({
            {{"m_nID", "1"}, {"m_nQuestID", "100"}, {"m_strQuestType", "Sects"}, {"m_nNPC", "7"}},
            {{"m_nID", "2"}, {"m_nQuestID", "101"}, {"m_strQuestType", "Main"}, {"m_nNPC", "7"}},
            {{"m_nID", "3"}, {"m_nQuestID", "102"}, {"m_strQuestType", "Main"}, {"m_nNPC", "7"}, {"m_nLevel", "50"}},
            {{"m_nID", "4"}, {"m_nQuestID", "103"}, {"m_strQuestType", "Main"}, {"m_nNPC", "7"}},
            {{"m_nID", "5"}, {"m_nQuestID", "104"}, {"m_strQuestType", "Sects"}, {"m_nNPC", "7"}, {"m_nLevel", "20"},
             {"m_nReqLevelLimit", "25"}},
            {{"m_nID", "6"}, {"m_nQuestID", "105"}, {"m_strQuestType", "Sects"}, {"m_nNPC", "7"}, {"m_nLevel", "10"}},
            {{"m_nID", "10"}, {"m_nQuestID", "200"}, {"m_strQuestType", "Main"}, {"m_nNPC", "8"}, {"m_strRequirement", "6"}},
            {{"m_nID", "11"}, {"m_nQuestID", "201"}, {"m_strQuestType", "Main"}, {"m_nNPC", "8"}, {"m_nStateID", "2"},
             {"m_strFinishRequire", "7"}},
        });
        // Quest 9 at 1 keeps operation 4 on the NPC's list, -1 marks quest 103 as done, and quest
        // 201 at 2 equals the m_nStateID of row 11, so its finish requirement is open for gifts.
        player->quests = {{9, 1}, {103, -1}, {201, 2}};
        player->haveSectQuest = true;
    }
};

TEST_F(Npcs, OperationsAreFilteredBySectQuestsAndOpenings) {
    const auto npc = CNpcTable::Instance()->GetNpcPair(1);
    EXPECT_EQ(Ids(Common().GetEventInfo(npc.get())), (std::vector<std::int32_t>{2, 3, 4}));
    // The list points into m_lstOpeID of the row, so it may be used as long as that row is alive.
    // Index 1 is operation 2, since operation 1 was filtered out.
    EXPECT_EQ(Common().GetEventInfo(npc.get())->front(), &npc->m_lstOpeID[1]) << "the row's own entries";
    // State 2 equals m_nDefineTaskID of operation 4 and takes it off the list, and level 40 just
    // reaches m_nNeedLevel of operation 5, so 2, 3, 4 turns into 2, 3, 5.
    player->quests[9] = 2;
    player->level = 40;
    player->sects = -1;
    EXPECT_EQ(Ids(Common().GetEventInfo(npc.get())), (std::vector<std::int32_t>{2, 3, 5}));

    // The same entries now go through the sub-menu overload, which filters by other rules:
    // operation 4 is back although quest 9 is still at 2, and operation 3 is gone.
    CNpcOperatePair menu;
    menu.m_lstOpeID = npc->m_lstOpeID;
    EXPECT_EQ(Ids(Common().GetEventInfo(&menu)), (std::vector<std::int32_t>{2, 4, 5})) << "sub-menu: -1 is a sect";
    // Operation 2 carries sect 3, so it drops out once the player is in that sect.
    player->sects = 3;
    EXPECT_EQ(Ids(Common().GetEventInfo(&menu)), (std::vector<std::int32_t>{4, 5}));
    player->hero = false;
    EXPECT_FALSE(Common().GetEventInfo(npc.get()).has_value());
    // The cast picks the overload, as a bare nullptr would fit both pointer types.
    EXPECT_FALSE(Common().GetEventInfo(static_cast<const CNpcPair*>(nullptr)).has_value());
}

// Of the six quests of NPC 7, rows 1, 5 and 6 are sect quests, row 3 needs level 50 against the
// player's 30, and row 4 is done. That leaves row 2, which is reported by its row key and not by
// quest id 101.
TEST_F(Npcs, QuestOffersLeaveOutInactiveSectQuestsDoneQuestsAndUnmetOnes) {
    const auto offers = Common().GetNpcQuest(7);
    ASSERT_TRUE(offers.has_value());
    EXPECT_EQ(*offers, (std::vector<CNpcEventInfo>{{2, eEventType_Quest}}));
    player->quests[104] = 1;  // taken, at a state its row does not offer
    // The fake answers 0 for a quest it does not hold, so a stored 0 reads the same as no entry
    // and row 1 stays out.
    player->quests[100] = 0;
    EXPECT_EQ(Common().GetNpcQuest(7)->size(), 1u);
    EXPECT_FALSE(Common().GetNpcQuest(99).has_value());
}

// Level 30, prestige 10 and sect offer 100 sit exactly on their limits and pass, so the comparison
// is "at least". The bag holds one of item 5 where two are needed, so requirement 2 fails.
TEST_F(Npcs, RequirementsCompareByType) {
    player->bag[5] = 1;
    player->prestige = 10;
    player->sects = 3;
    player->sectOffer = 100;
    player->quests[300] = 1;
    EXPECT_TRUE(Common().CheckRequire(1));
    EXPECT_FALSE(Common().CheckRequire(2));
    EXPECT_TRUE(Common().CheckRequire(3));
    EXPECT_TRUE(Common().CheckRequire(4));
    EXPECT_TRUE(Common().CheckRequire(5));
    EXPECT_FALSE(Common().CheckRequire(6)) << "a give requirement is no precondition";
    EXPECT_FALSE(Common().CheckRequire(99));
    // The offer is still 100; the sect alone decides here, since requirement 4 names sect 3.
    player->sects = 2;
    EXPECT_FALSE(Common().CheckRequire(4));
    // The level still meets requirement 1, so it is the missing hero that makes it fail.
    player->hero = false;
    EXPECT_FALSE(Common().CheckRequire(1));
    EXPECT_FALSE(Common().CheckRequire(static_cast<const CQuestPair*>(nullptr)));
}

// The return value tells whether the gift matched a give requirement of that NPC, not whether
// anything was sent: a gift that is held back or too small shows a tip and still answers true.
// Item 9, which no requirement asks for, and NPC 1, which has no quest, answer false.
TEST_F(Npcs, GiftsShowTheLimitTipsOrSendTheRequestOnce) {
    player->inProgress = 10;
    // Requirement 6 belongs to quest 200, which is not taken yet, so ten quests in progress stop
    // the gift with a tip and no request goes out.
    EXPECT_TRUE(Common().CheckGiveItem(8, 5, 2));
    EXPECT_EQ(services->tips, (std::vector<std::int32_t>{568}));
    EXPECT_TRUE(services->gives.empty());

    // Quest 201 is already at state 2, so this gift would finish it. Two of item 6 fall short of
    // the three in requirement 7, which brings the second tip; three are enough and send the one
    // request.
    EXPECT_TRUE(Common().CheckGiveItem(8, 6, 2)) << "a finish requirement is not held by the quest limit";
    EXPECT_EQ(services->tips.back(), 592);
    EXPECT_TRUE(Common().CheckGiveItem(8, 6, 3));
    ASSERT_EQ(services->gives.size(), 1u);
    EXPECT_EQ(services->gives[0], std::make_tuple(8, 6, 3, false));
    EXPECT_FALSE(Common().CheckGiveItem(8, 9, 1));
    EXPECT_FALSE(Common().CheckGiveItem(1, 5, 1));
}

// Rows 1, 5 and 6 are the sect quests of NPC 7. At level 30 row 5 is over its limit, which leaves
// 1 and 6, and the queued draw 1 takes the second of them. An empty m_nReqLevelLimit sets no upper
// bound.
TEST_F(Npcs, SectQuestsFitTheLevelLimitsUnlessOneIsHeld) {
    player->level = 30;
    Draws({1});
    EXPECT_EQ(Common().RandSectsQuest(7)->m_nID, 6) << "quest 5 is limited to level 25";
    // Level 5 is below the 10 of row 6 and the 20 of row 5, so row 1 is the single candidate and
    // the answer holds without a queued draw.
    player->level = 5;
    EXPECT_EQ(Common().RandSectsQuest(7)->m_nID, 1);
    player->level = 0;
    // A held quest is found by its row key without regard to level: row 5 needs level 20 and the
    // player has 0.
    player->sectQuest = 5;
    EXPECT_EQ(Common().RandSectsQuest(7)->m_nID, 5);
    player->sectQuest = 0;
    // Both quests of NPC 8 are of type Main, so there is nothing to draw from.
    EXPECT_EQ(Common().RandSectsQuest(8), nullptr);
}

// The arguments are numbered by what is switched on and have no fixed place: with name and title
// on, the title fills {1}; with the name off, it fills {0} and the event items move up to {1}.
TEST_F(CleanCommon, TalkTextsFillTheNameTitleAndEventItems) {
    Install<CItemTableFixture, CItemTable>({{{"m_nID", "5"}, {"m_strName", "Pill"}}, {{"m_nID", "6"}, {"m_strName", "Herb"}}});
    Install<CEventTableFixture, CEventTable>({{{"m_nID", "3"}, {"m_strNeedItem", "5*1|6*2"}}});
    Install<CStringTableFixture, CStringTable>({{{"m_nID", "1260"}, {"m_strInfo", "no event"}}});
    struct Case {
        bool name, title, event;
        std::int32_t eventID;
        std::string format, expected;
    };
    // The items 5*1|6*2 of event 3 show as joined names without their counts. Event 0 has no row,
    // so text 1260 replaces the whole talk. The last case has one argument for two places, and the
    // format comes back unfilled.
    for (const Case& c : std::vector<Case>{
             {true, true, false, 0, "{0}/{1}", "Lin/Sister"},
             {true, false, false, 0, "{0}!", "Lin!"},
             {false, true, false, 0, "{0}!", "Sister!"},
             {false, true, true, 0, "{0}/{1}", "no event"},
             {false, true, true, 3, "{0}/{1}", "Sister/Pill、Herb"},
             {false, false, true, 3, "{0}/{1}", "{0}/{1}"},
             {true, false, false, 0, "{0}/{1}", "{0}/{1}"},
         }) {
        CTaskPair talk;
        talk.m_strQuest = c.format;
        talk.m_strFemale = "Sister";
        talk.m_bShowRoleName = c.name;
        talk.m_bShowSexTitle = c.title;
        talk.m_bIsEvent = c.event;
        // Sex 1 selects m_strFemale as the title.
        player->sex = 1;
        player->eventID = c.eventID;
        stage::LogCapture quiet;
        EXPECT_EQ(Common().GetTalk(&talk), c.expected) << c.name << c.title << c.event << c.eventID;
    }
}

// Records what the rules ask of the preloader and loads nothing. The ready callbacks are kept
// instead of called, so a test decides when a load finishes and how often.
struct FakePreloader : TableCommonPreloader {
    std::vector<std::pair<std::uint32_t, Parent>> pools;
    struct Made {
        Kind kind;
        std::uint32_t id;
        ResType resType;
        std::int32_t layer;
        std::function<void()> ready;
    };
    std::vector<Made> made;
    std::vector<float> drawn;
    // Together with the number of filed resource types this makes the divisor of the loading bar.
    std::int32_t necessary = 3;
    void BuildCacheInfo(ResInfo& info, Parent parent, bool) override { pools.emplace_back(info.nResID, parent); }
    void CreatePreloadEntity(Kind kind, std::uint32_t id, ResType type, std::int32_t layer,
                             std::function<void()> ready) override {
        made.push_back({kind, id, type, layer, std::move(ready)});
    }
    std::int32_t GetTotalNecessaryFileCount() const override { return necessary; }
    void DrawResLoadeInfo(float f) override { drawn.push_back(f); }
};

// Sets up a catalogue of four resources and a preload table that names them. TableCommon owns the
// preloader; the raw pointer stays usable until the base destructor resets that instance.
struct Preload : CleanCommon {
    FakePreloader* preloader = nullptr;
    Preload() {
        auto p = std::make_unique<FakePreloader>();
        preloader = p.get();
        Common().SetPreloader(std::move(p));
        std::vector<std::shared_ptr<ResInfo>> records;
        for (auto [id, name, type] : std::vector<std::tuple<std::uint32_t, std::string, ResType>>{
                 {11, "mdl_a", eRT_Model}, {12, "bone_b", eRT_Bone}, {13, "eff_c", eRT_Effect}, {14, "tex_d", eRT_Tex}}) {
            auto info = std::make_shared<ResInfo>();
            info->nResID = id;
            info->strName = name;
            info->iType = type;
            records.push_back(info);
        }
        ResInfosResource::ResetCatalogue();
        // The names in the preload table are resolved through this catalogue, so it has to be
        // filled before ParseData runs. The fatal ASSERT macros cannot be used in a constructor,
        // hence EXPECT_TRUE.
        EXPECT_TRUE(ResInfosResource::ParseCatalogue(ResInfosResource::WriteCatalogue(records)));
        // Row 3 names a resource the catalogue does not hold; it has to drop out without holding
        // up rows 4 and 5.
        Install<CPreloadResourceTableFixture, CPreloadResourceTable>({
            {{"m_nID", "1"}, {"m_strResName", "mdl_a"}}, {{"m_nID", "2"}, {"m_strResName", "bone_b"}},
            {{"m_nID", "3"}, {"m_strResName", "missing"}}, {{"m_nID", "4"}, {"m_strResName", "eff_c"}},
            {{"m_nID", "5"}, {"m_strResName", "tex_d"}},
        });
    }
    // The base Reset does not touch the catalogue, so it is emptied here to keep these records out
    // of the next test.
    ~Preload() { ResInfosResource::ResetCatalogue(); }
};

// ParseData takes the rows out of m_lst and files them by resource type, under the ids of the
// catalogue and not the row keys: mdl_a is filed as 11, not 1.
TEST_F(Preload, ResourcesAreFiledByTypePooledAndPreloaded) {
    stage::LogCapture quiet;
    Common().ParseData();
    const auto& table = *CPreloadResourceTable::Instance();
    EXPECT_TRUE(table.m_lst.empty());
    EXPECT_EQ(table.m_preloadTable.Get(eRT_Model).m_resIDList, (std::vector<std::uint32_t>{11}));
    EXPECT_EQ(table.m_preloadTable.Get(eRT_Tex).m_resIDList, (std::vector<std::uint32_t>{14}));
    using P = TableCommonPreloader::Parent;
    EXPECT_EQ(preloader->pools, (std::vector<std::pair<std::uint32_t, P>>{{11, P::Static}, {12, P::Bone}, {13, P::Effect}, {14, P::Effect}}));
    ASSERT_EQ(preloader->made.size(), 3u) << "textures are pooled, not preloaded";
    using K = TableCommonPreloader::Kind;
    // Kind and resource type are set separately: the model becomes a Static entity that is
    // requested as eRT_Bone.
    EXPECT_EQ(preloader->made[0].kind, K::Static);
    EXPECT_EQ(preloader->made[0].resType, eRT_Bone);
    EXPECT_EQ(preloader->made[1].kind, K::Bone);
    EXPECT_EQ(preloader->made[2].kind, K::Effect);
    EXPECT_EQ(preloader->made[2].resType, eRT_Effect);
    EXPECT_EQ(preloader->made[2].layer, 9);
}

// Each ready call moves the bar by one step. 4 types + 3 necessary files - 1 gives 6 steps, so the
// first call draws 0.3 + 0.4 / 6, about 0.367, the sixth reaches 0.7, and the seventh and eighth
// stay there.
TEST_F(Preload, TheBarMovesFromStageTenToStageElevenAndNoFurther) {
    stage::LogCapture quiet;
    Common().ParseData();
    for (int i = 0; i < 8; ++i) preloader->made[0].ready();
    ASSERT_EQ(preloader->drawn.size(), 8u);
    // EXPECT_EQ compares floats exactly, so the terms are spelled out in this form and order; a
    // shortened 0.4f / 6 could differ in the last bit.
    EXPECT_EQ(preloader->drawn[0], 0.3f + (0.7f - 0.3f) * 1.0f / 6.0f) << "4 types and 3 necessary files";
    EXPECT_EQ(preloader->drawn[5], 0.7f);
    EXPECT_EQ(preloader->drawn[7], 0.7f);
}

TEST_F(Preload, ADivisorOfZeroAnswersTheEnd) {
    preloader->necessary = 0;
    // One type + 0 necessary files - 1 is 0. The record goes straight into the table by type,
    // because ParseData would file four types and make the divisor 3.
    CPreloadResourceTable::Instance()->m_preloadTable.Add(eRT_Model, PreloadRecord{});
    Common().CalcLoadPercent();
    EXPECT_EQ(preloader->drawn, (std::vector<float>{0.7f}));
}

}  // namespace
