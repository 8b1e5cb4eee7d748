// The life skills' levels: the one level-up rule with its tips and debug
// lines, the experience bar, the tools' slots and the fallbacks without the
// master block.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/LifeSkills/MainRoleLiveSkills.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "TervaloUtil/Tables/CExp_CollectTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace {

// The fixture runs the level-up code against tables and records it builds itself, with no game
// around it. A test sets the records in master directly, calls skills, then reads the records, the
// returned value and the texts queued in tips. The second object, none, has a getter that returns
// null and stands for play before the player data arrives. The tables, the hub and the screen
// caches are shared statics, so SetUp fills them and TearDown empties them again.
class LiveSkillLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tip screen is entered in the host's registry under its screen number, so code that
        // looks the tips up by that number reaches this test's own object and its queue can be
        // read here.
        tipsHost->registry[eUI_MessageTips] = &tips;
        logictest::Install(tipsHost);
        CStringTable::m_instance = std::make_shared<CStringTable>();
        // Each text tells which row was used, so a wrong row number shows as a wrong tip. Row 478,
        // the gain text for brewing, is left empty on purpose: one test needs a kind whose gain
        // tip has no text. Rows 444 and 442 are the ones the book kinds fill with a gain and a
        // name.
        for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{
                 {407, "fish up"}, {433, "hunt up"}, {483, "grow up"}, {475, "carving +{0}"}, {476, "cooking +{0}"},
                 {480, "carving up"}, {482, "cooking up"}, {478, ""}, {484, "brewing up"},
                 {444, "+{0} {1}"}, {442, "{0} up"}, {477, "drink +{0}"}}) {
            auto row = std::make_shared<CStringPair>();
            row->m_nID = n;
            row->m_strInfo = text;
            CStringTable::m_instance->m_dic.Set(n, row);
        }
        // Levels 2 = 100, 3 = 150, 4 = 200 in every column used here; the
        // mining column runs one level further than herb collecting.
        Curve({{"1", "0", "0"}, {"2", "100", "100"}, {"3", "150", "150"}, {"4", "200", "200"}, {"5", "0", "250"}});
    }
    void TearDown() override {
        // The hub and the caches can still point at tips, which is a member and dies with the
        // fixture right after this method. They are cleared first so that no later test reaches a
        // destroyed screen.
        Logic::Hub() = LogicHubRows{};
        // The tip screen found through the host goes with this test.
        LogicInstanceCaches::ResetCaches();
        CStringTable::ResetStatics();
        // The table instance is static and would carry this test's rows into the next one.
        CExp_CollectTable::m_instance = nullptr;
    }
    // Rows of level, the shared column and the mining column.
    static void Curve(const std::vector<std::vector<std::string>>& rows) {
        std::vector<tablefixture::Cells> cells;
        for (const auto& r : rows) {
            // Every need column but mining's takes the second value of the row, so the tests can
            // use the same numbers for each skill. Mining takes the third, which lets one row give
            // the two columns different needs, as row 5 does with 0 and 250.
            cells.push_back({{"m_nLevel", r[0]},
                             {"m_nCollectExp", r[1]},
                             {"m_nCollectKuangExp", r[2]},
                             {"m_nFishExp", r[1]},
                             {"m_nGrowExp", r[1]},
                             {"m_nHuntExp", r[1]},
                             {"m_nDiaoZhuoExp", r[1]},
                             {"m_nCookExp", r[1]},
                             {"m_nNiangJiuExp", r[1]},
                             {"m_nHeJiuExp", r[1]},
                             {"m_nShuExp", r[1]}});
        }
        tablefixture::Install<CExp_CollectTable, CExp_CollectTableFixture>(cells);
    }
    std::vector<std::string> Tips() const { return {tips.Queue().begin(), tips.Queue().end()}; }

    std::shared_ptr<logictest::ScreenRows> tipsHost = std::make_shared<logictest::ScreenRows>();
    MessageTipsLogic tips;
    MasterDataInfo master{nullptr};
    // The block is fetched through a callable rather than held as a pointer. This one hands out
    // the address of the master member, so records changed between two calls are seen by the next
    // call.
    MainRoleLiveSkills skills{[this] { return &master; }};
    MainRoleLiveSkills none{[] { return static_cast<MasterDataInfo*>(nullptr); }};
};

TEST_F(LiveSkillLevelsTest, GainsClimbSeveralLevelsCarryTheSurplusAndStopAtTheMaximum) {
    // A row's need is the price of reaching that level. From level 1 with 50, a gain of 250 makes
    // 300: 100 goes for level 2, 150 for level 3, and the 50 left is short of the 200 for level 4.
    master.m_pFishData.SetData(1, 50, 0);
    stage::LogCapture log;
    skills.AddFishExp(250);
    EXPECT_EQ(master.GetFishLevel(), 3);
    EXPECT_EQ(master.GetFishExp(), 50);
    EXPECT_EQ(Tips(), std::vector<std::string>{"fish up"}) << "one tip however many levels";
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "Fish Level:3")) << "no separators";

    tips.ClearlstTipsInfo();
    // Here 150 + 100 = 250 covers the 200 for level 4. The shared column has 0 in row 5, so level
    // 4 is the last one and the 50 over is dropped instead of kept.
    master.m_pFishData.SetData(3, 150, 0);
    skills.AddFishExp(100);
    EXPECT_EQ(master.GetFishLevel(), 4);
    EXPECT_EQ(master.GetFishExp(), 0) << "the surplus goes at the maximum";
    tips.ClearlstTipsInfo();
    // Tips and log are both emptied before the gain at the maximum, so the two checks for nothing
    // below see only what that call does.
    log.Clear();
    skills.AddFishExp(500);
    EXPECT_EQ(master.GetFishLevel(), 4);
    EXPECT_EQ(master.GetFishExp(), 0);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(log.Count(), 0u) << "nothing at the maximum, not even the debug line";

    // Below the next need only the experience grows.
    master.m_pGrowData.SetData(1, 0);
    // One short of the 100 for level 2, so the level stays and no tip appears.
    skills.AddGrowExp(99);
    EXPECT_EQ(master.GetGrowLevel(), 1);
    EXPECT_EQ(master.GetGrowExp(), 99);
    EXPECT_TRUE(Tips().empty());
    skills.AddHuntExp(100);
    EXPECT_EQ(master.GetHuntLevel(), 2);
    EXPECT_EQ(Tips(), std::vector<std::string>{"hunt up"});
}

TEST_F(LiveSkillLevelsTest, AMissingRowStopsTheClimbWithExperienceZero) {
    // Row 3 is absent while row 4 is present. A gain of 1000 pays 100 for level 2 and then finds
    // no row for level 3: the climb ends there, the 900 left is set to 0, and row 4 is not jumped
    // to.
    Curve({{"2", "100", "100"}, {"4", "200", "200"}, {"5", "100", "100"}});
    master.m_pFishData.SetData(1, 0, 0);
    skills.AddFishExp(1000);
    EXPECT_EQ(master.GetFishLevel(), 2);
    EXPECT_EQ(master.GetFishExp(), 0);
    // And without the next row nothing moves.
    tips.ClearlstTipsInfo();
    skills.AddFishExp(1000);
    EXPECT_EQ(master.GetFishLevel(), 2);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(LiveSkillLevelsTest, MakingGainsShowTheGainTipAndTheKindsLevelUp) {
    master.m_pDiaoZhuoData.SetData(1, 0);
    stage::LogCapture log;
    // The return value says whether the level rose, while the gain tip comes either way. The first
    // 40 is below the need of 100 and gives false; the next 60 makes exactly 100, which is enough,
    // and gives true.
    EXPECT_FALSE(skills.AddLiveSkillExExp(eLiveSkillEx_Type::eType_DiaoZhuo, 40));
    EXPECT_EQ(Tips(), std::vector<std::string>{"carving +40"});
    EXPECT_TRUE(skills.AddLiveSkillExExp(eLiveSkillEx_Type::eType_DiaoZhuo, 60));
    // The queue was not cleared in between, so the first gain's tip still leads. The order matters
    // too: a gain's tip comes before the level-up tip it causes.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"carving +40", "carving +60", "carving up"}));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "eType_DiaoZhuoLiveSkill Level:2"));

    // An empty gain text shows nothing, the level-up tip shows anyway.
    tips.ClearlstTipsInfo();
    master.m_pNiangJiuData.SetData(1, 0);
    EXPECT_TRUE(skills.AddLiveSkillExExp(eLiveSkillEx_Type::eType_NiangJiu, 100));
    EXPECT_EQ(Tips(), std::vector<std::string>{"brewing up"});

    // Growing has no record in this numbering; out-of-range kinds are refused.
    tips.ClearlstTipsInfo();
    // A gain of 500 would lift a level 1 record if it reached one, so the unchanged growing level
    // and the empty queue show that these kinds stop before any record or tip.
    for (const eLiveSkillEx_Type t : {eLiveSkillEx_Type::eType_ZhongZhi, eLiveSkillEx_Type::eType_None,
                                      eLiveSkillEx_Type::eType_Max}) {
        EXPECT_FALSE(skills.AddLiveSkillExExp(t, 500));
    }
    EXPECT_EQ(master.GetGrowLevel(), 1);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(LiveSkillLevelsTest, TheBarRunsToTheNextNeedOrTheMaximumsRow) {
    struct Case {
        eLiveSkill_Type type;
        int level;
        int exp;
        int maxExp;
    };
    master.m_pFishData.SetData(2, 30, 0);
    int level = 0, exp = 0, maxExp = 0;
    // At level 2 the bar's end is the need of row 3, 150, not the 100 already paid to reach level
    // 2.
    skills.GetLiveSkillExp(eLiveSkill_Type::eType_DiaoYu, level, exp, maxExp);
    EXPECT_EQ(std::make_tuple(level, exp, maxExp), std::make_tuple(2, 30, 150));
    master.m_pFishData.SetData(4, 0, 0);
    skills.GetLiveSkillExp(eLiveSkill_Type::eType_DiaoYu, level, exp, maxExp);
    EXPECT_EQ(maxExp, 200) << "at the maximum, the maximum row's need";

    // Mining stops at the herb-collecting maximum (4), although its own
    // column runs to 5.
    master.m_pCollectKuangData.SetData(4, 10);
    skills.GetLiveSkillExp(eLiveSkill_Type::eType_WaKuang, level, exp, maxExp);
    EXPECT_EQ(std::make_tuple(level, exp, maxExp), std::make_tuple(4, 10, 200));

    // Without the maximum's row the bar reads -1.
    Curve({{"2", "100", "100"}, {"3", "150", "150"}, {"4", "200", "200"}});
    // Row 4 is taken out after the install while the fishing record still stands at level 4 from
    // above, so the lookup of the maximum's own row finds nothing.
    CExp_CollectTable::m_instance->m_dic.Remove(4);
    skills.GetLiveSkillExp(eLiveSkill_Type::eType_DiaoYu, level, exp, maxExp);
    EXPECT_EQ(maxExp, -1);

    // The book kinds make their entry at level 1; unknown types leave the
    // outputs as they were.
    skills.GetLiveSkillExp(eLiveSkill_Type::eType_DuShu, level, exp, maxExp);
    // Asking for the bar of a book kind is not a pure read: it adds the missing entry to the
    // master's book map, here under 3, which the next check looks up. At level 1 with no
    // experience the bar ends at row 2's need of 100.
    EXPECT_EQ(std::make_tuple(level, exp, maxExp), std::make_tuple(1, 0, 100));
    ASSERT_NE(master.m_dicBookInfo.Find(3), nullptr);
    // A value that no record or row holds marks the outputs, so a write by any of the calls below
    // would show. The null-master object is tried in the same loop, as it too must leave them
    // alone.
    level = exp = maxExp = 77;
    for (const eLiveSkill_Type t : {eLiveSkill_Type::eType_None, eLiveSkill_Type::eType_Max}) {
        skills.GetLiveSkillExp(t, level, exp, maxExp);
        none.GetLiveSkillExp(eLiveSkill_Type::eType_DiaoYu, level, exp, maxExp);
    }
    EXPECT_EQ(std::make_tuple(level, exp, maxExp), std::make_tuple(77, 77, 77));
}

TEST_F(LiveSkillLevelsTest, LevelsByTypeToolSlotsAndTheFallbacks) {
    master.m_pCookData.SetData(5, 0);
    master.m_pZuiJiuData.SetLevel(6);
    EXPECT_EQ(skills.GetLiveSkillLevel(eLiveSkill_Type::eType_PengRen), 5);
    EXPECT_EQ(skills.GetLiveSkillLevel(eLiveSkill_Type::eType_HeJiu), 6);
    EXPECT_EQ(skills.GetLiveSkillLevel(eLiveSkill_Type::eType_ZhanBu), 1);
    EXPECT_EQ(master.m_dicBookInfo.Find(5)->GetLevel(), 1) << "a new book kind is left at level 1";
    EXPECT_EQ(skills.GetLiveSkillLevel(eLiveSkill_Type::eType_None), 0);
    EXPECT_EQ(skills.GetLiveSkillLevel(eLiveSkill_Type::eType_Max), 0);
    // This overload takes the making kinds, which are numbered apart from the life-skill types
    // used above. Growing has a level here even though it takes no gains through the making path.
    EXPECT_EQ(skills.GetLiveSkillLevel(eLiveSkillEx_Type::eType_ZhongZhi), 1);
    EXPECT_EQ(skills.GetLiveSkillLevel(eLiveSkillEx_Type::eType_PengRen), 5);

    // Kind and slot numbers do not match, so the mapping is spelled out in full. A kind with no
    // slot of its own, such as None or the number 9, falls to slot 1.
    const std::pair<eLiveSkillEx_Type, int> slots[] = {
        {eLiveSkillEx_Type::eType_DiaoZhuo, 3}, {eLiveSkillEx_Type::eType_DanYao, 2},
        {eLiveSkillEx_Type::eType_PengRen, 1},  {eLiveSkillEx_Type::eType_ZhongZhi, 5},
        {eLiveSkillEx_Type::eType_NiangJiu, 4}, {eLiveSkillEx_Type::eType_None, 1},
        {static_cast<eLiveSkillEx_Type>(9), 1}};
    for (const auto& [type, slot] : slots) {
        EXPECT_EQ(MainRoleLiveSkills::ToolSlot(type), slot) << static_cast<int>(type);
        // All slots are cleared before one is set to 7. If the wrong slot were read, the answer
        // would be the floor of 1 and not 7.
        master.ClearLiveSkillToolLv();
        master.SetLiveSkillToolLv(slot, 7);
        EXPECT_EQ(skills.GetLiveSkillToolLevel(type), 7) << static_cast<int>(type);
        master.SetLiveSkillToolLv(slot, 0);
        EXPECT_EQ(skills.GetLiveSkillToolLevel(type), 1) << "at least 1";
    }

    // Without the master block: level 1, experience 0, hunting's 1.
    EXPECT_EQ(none.GetFishLevel(), 1);
    EXPECT_EQ(none.GetFishExp(), 0);
    EXPECT_EQ(none.GetGrowExp(), 0);
    EXPECT_EQ(none.GetHuntExp(), 1);
    EXPECT_EQ(none.GetFishData(), nullptr);
    EXPECT_EQ(none.GetLiveSkillLevel(eLiveSkill_Type::eType_CaiYao), 1);
    EXPECT_EQ(none.GetLiveSkillLevel(eLiveSkill_Type::eType_HeJiu), 0);
    EXPECT_EQ(none.GetLiveSkillLevel(eLiveSkill_Type::eType_DuShu), 0);
    // With no master block there is no record to change; the two calls need only return without
    // touching one.
    none.AddFishExp(100);
    none.InitLiveInfo();
}

TEST_F(LiveSkillLevelsTest, InitLiveInfoPutsEverySkillBackToLevelOne) {
    // The brewing record starts from a cleared state rather than a raised level, so the reset is
    // checked from that side as well.
    master.m_pNiangJiuData.Clear();
    master.m_pFishData.SetData(4, 9, 3);
    master.m_pHuntData.SetData(3, 3);
    master.m_pGrowData.SetData(3, 3);
    master.m_pGrowData.AddGrowMapInfo(2, 5, 1, 0, 0, 0, {0.0f, 0.0f}, 0);
    master.m_pZuiJiuData.SetLevel(5);
    master.m_pZuiJiuData.SetZuiJiuValue(30);
    skills.InitLiveInfo();
    // The records have different types, and a braced list in a range for needs one element type,
    // so each address is cast to the shared base.
    for (const CCollectDataInfo* r : {static_cast<const CCollectDataInfo*>(&master.m_pNiangJiuData),
                                      static_cast<const CCollectDataInfo*>(&master.m_pFishData),
                                      static_cast<const CCollectDataInfo*>(&master.m_pHuntData),
                                      static_cast<const CCollectDataInfo*>(&master.m_pGrowData)}) {
        EXPECT_EQ(r->GetLevel(), 1);
        EXPECT_EQ(r->GetExp(), 0);
    }
    EXPECT_EQ(master.GetFishCount(), 0);
    EXPECT_NE(master.GetGrowMapInfo(2), nullptr) << "the plots stay";
    EXPECT_EQ(master.m_pZuiJiuData.GetLevel(), 1);
    // Only the drinking level goes back to 1; the drinking value of 30 is left as it was.
    EXPECT_EQ(master.m_pZuiJiuData.GetValue(), 30);
}

TEST_F(LiveSkillLevelsTest, DrinkingValueReachesItsThresholdAndTheReplyIsStoredWhole) {
    // These rows replace the curve from SetUp. Levels 2 and 3 have no row, which the checks for a
    // missing level below depend on.
    tablefixture::Install<CExp_CollectTable, CExp_CollectTableFixture>(
        {{{"m_nLevel", "1"}, {"m_nZuiJiuExp", "50"}, {"m_nBuffID", "17"}, {"m_nHungryBuffID", "301"}},
         {{"m_nLevel", "4"}, {"m_nZuiJiuExp", "90"}, {"m_nBuffID", "18"}, {"m_nHungryBuffID", "304"}}});
    master.m_pZuiJiuData.SetLevel(1);
    master.m_pZuiJiuData.SetZuiJiuValue(40);
    // 40 + 9 = 49 stays under row 1's threshold of 50: the answer is -1 and the value is kept.
    // With 10 it reaches exactly 50, the row's buff 17 is returned and stored, and the value
    // starts again from 0.
    EXPECT_EQ(skills.AddZuiJiuValue(9), -1);
    EXPECT_EQ(master.m_pZuiJiuData.GetValue(), 49);
    master.m_pZuiJiuData.SetZuiJiuValue(40);
    EXPECT_EQ(skills.AddZuiJiuValue(10), 17);
    EXPECT_EQ(master.m_pZuiJiuData.GetValue(), 0);
    EXPECT_EQ(master.m_pZuiJiuData.GetBuffID(), 17);
    EXPECT_TRUE(skills.IsZuiJiu());
    master.m_pZuiJiuData.SetLevel(2);
    EXPECT_EQ(skills.AddZuiJiuValue(100), -1) << "no row for the level";

    // The reply: buff 0 is stored too; a higher level adds its tip.
    EXPECT_TRUE(skills.AckZuiJiuData(5, 7, 2, 3, 0));
    EXPECT_EQ(master.m_pZuiJiuData.GetBuffID(), 0);
    EXPECT_EQ(skills.GetZuiJiuValue(), 3);
    EXPECT_EQ(Tips(), std::vector<std::string>{"drink +5"});
    EXPECT_TRUE(skills.AckZuiJiuData(6, 0, 3, 0, 18));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"drink +5", "drink +6", "brewing up"}));

    // Hunger: the cooking level's row, row 1 by default.
    master.m_pCookData.SetData(4, 0);
    EXPECT_EQ(skills.GetHungryBuff(), 304);
    master.m_pCookData.SetData(3, 0);
    EXPECT_EQ(skills.GetHungryBuff(), 0);
    // With no master block the cooking level cannot be read, so row 1 is used, giving 301. That
    // differs from a known level with no row, which gives 0.
    EXPECT_EQ(none.GetHungryBuff(), 301);
}

TEST_F(LiveSkillLevelsTest, RepliesBeforeThePlayerDataDoNothingAndSayWhy) {
    stage::LogCapture log;
    EXPECT_FALSE(none.AckZuiJiuData(5, 7, 2, 3, 17));
    EXPECT_FALSE(none.SetBookExp(3, 10, 20, 2));
    EXPECT_EQ(none.AddZuiJiuValue(100), -1);
    // Three calls yield two errors in all: adding to the drinking value without the player data is
    // answered with -1, while the two replies return false.
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 2u);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(LiveSkillLevelsTest, BookKindsTakeGainsAndTheServersResult) {
    EXPECT_EQ(skills.GetBookLevel(3), 1);
    ASSERT_NE(master.m_dicBookInfo.Find(3), nullptr);
    // The arguments are the kind, the gain for the tip, the new experience and the new level. The
    // level sent equals the current 1, so the result is false; with 2 on the next call it is true.
    // The experience is replaced by 20, not raised by the gain of 10.
    EXPECT_FALSE(skills.SetBookExp(3, 10, 20, 1));
    EXPECT_EQ(Tips(), std::vector<std::string>{"+10 "}) << "no life-skill row: an empty name";
    EXPECT_TRUE(skills.SetBookExp(3, 10, 20, 2));
    EXPECT_EQ(master.m_dicBookInfo.Find(3)->GetExp(), 20);
    EXPECT_EQ(Tips().back(), " up");

    tips.ClearlstTipsInfo();
    master.m_dicBookInfo.Find(3)->SetData(1, 50, 3);
    // This path counts by itself instead of taking the server's totals: 50 + 100 = 150, less the
    // 100 for level 2, leaves 50.
    EXPECT_TRUE(skills.AddBookExp(3, 100));
    EXPECT_EQ(skills.GetBookLevel(3), 2);
    EXPECT_EQ(master.m_dicBookInfo.Find(3)->GetExp(), 50);
    EXPECT_EQ(Tips(), std::vector<std::string>{"+100 "}) << "the level-up tip needs the skill's row";
    // Kinds 6 and 0 lie outside the book kinds and are refused.
    EXPECT_FALSE(skills.AddBookExp(6, 100));
    EXPECT_FALSE(skills.AddBookExp(0, 100));

    skills.InitBookExpInfo();
    // The reset leaves an entry for each of the five kinds, not just those touched so far, and
    // puts kind 3 back from level 2 to 1.
    EXPECT_EQ(master.m_dicBookInfo.Count(), 5);
    EXPECT_EQ(skills.GetBookLevel(3), 1);
}

}  // namespace
