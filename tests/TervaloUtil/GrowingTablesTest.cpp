// The growing and life-skill experience tables: stage cells, the seed index,
// the next stage and the time to ripeness, and the experience maxima.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CExp_CollectTableFixture.h"
#include "TervaloUtil/Tables/CGrowTableFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::CleanTables;
using tabletest::Load;
using tabletest::Cells;
using tabletest::LoadRows;
using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Loads crop rows and life-skill experience rows and checks the figures worked out from them. A
// crop's stage cell becomes a duration and a map of event rates, and the next-stage and end-time
// lookups then walk those durations. The other parts cover the index from seed item to crop, which
// is filled by loading and survives ClearData, and the highest level per skill, which behaves
// likewise. Broken cells are expected to be logged while the rest of the row stays usable.
std::shared_ptr<CGrowTable> Crops(const std::vector<Cells>& rows) {
    return LoadRows<CGrowTableFixture, CGrowTable>(rows);
}

TEST(GrowingTables, StageCellsGiveDurationsAndEvents) {
    CleanTables clean;
    LogCapture log;
    // A stage cell reads as duration#event*rate|event*rate. Without the # nothing is taken, so 60
    // gives a duration of 0, while 60# keeps its 60 and has no events. In the third cell 5*10 and
    // 6*20 are kept, and the second 5 and the one-part 7 are dropped. A bad duration does not cost
    // the cell its events, as x#5*1 shows.
    const auto t = Crops({{{"m_nID", "1"}, {"m_strBoZhong", "60"}, {"m_strFaYa", "60#"},
                           {"m_strChengZhang", "120#5*10|6*20|5*30|7"}, {"m_strChengShu", "x#5*1"}}});
    const auto& crop = *t->GetGrowPair(1);
    EXPECT_EQ(crop.m_nBoZhongTime, 0);
    EXPECT_EQ(crop.m_nFaYaTime, 60);
    EXPECT_TRUE(crop.m_dicFaYaEventRate.Empty());
    EXPECT_EQ(crop.m_nChengZhangTime, 120);
    EXPECT_EQ(Pairs(crop.m_dicChengZhangEventRate.begin(), crop.m_dicChengZhangEventRate.end()),
              (Pairs{{5, 10}, {6, 20}})) << "a repeated event keeps the first";
    EXPECT_EQ(crop.m_nChengShuTime, 0) << "a duration that is no number";
    EXPECT_EQ(Pairs(crop.m_dicChengShuEventRate.begin(), crop.m_dicChengShuEventRate.end()), (Pairs{{5, 1}}));
    const auto messages = log.Messages();
    // Whole messages are compared, so the row id, stage name and quoted cell are all part of what
    // is fixed here.
    const auto count = [&](const std::string& text) { return std::count(messages.begin(), messages.end(), text); };
    EXPECT_EQ(count("Grow.csv ID=1 BoZhong配置出错"), 1);
    EXPECT_EQ(count("Grow.csv ID=1 FaYa 事件概率配置出错 60#"), 1);
    EXPECT_EQ(count("Grow.csv ID=1 ChengZhang 事件概率配置出错 120#5*10|6*20|5*30|7"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 5u) << "and the repeated event and the duration, framework-worded";
}

TEST(GrowingTables, NextStageSkipsStagesWithoutDuration) {
    CleanTables clean;
    const auto t = Crops({{{"m_nID", "1"}, {"m_strBoZhong", "60#1*1"}, {"m_strFaYa", "0#1*1"},
                           {"m_strChengZhang", "120#1*1"}, {"m_strKaiHua", "0#1*1"}}});
    const auto& crop = *t->GetGrowPair(1);
    // Stages 1 and 3 have a duration, so 1 goes to 3 past the empty 2, and 3 runs on to 7, which
    // is returned although no duration was given for it. Input below 1 gives 1 and input from 7 up
    // gives 8. The two int32 limits make sure that stepping onward does not overflow.
    const std::pair<std::int32_t, std::int32_t> next[] = {{1, 3}, {3, 7}, {0, 1}, {-5, 1}, {6, 7},
                                                          {7, 8}, {9, 8}, {-2147483647 - 1, 1}, {2147483647, 8}};
    for (const auto& [from, to] : next) EXPECT_EQ(crop.GetNextState(from), to) << from;
}

TEST(GrowingTables, EndTimeSumsTheStagesUpToFruiting) {
    CleanTables clean;
    const auto t = Crops({{{"m_nID", "1"}, {"m_strBoZhong", "10#1*1"}, {"m_strFaYa", "20#1*1"},
                           {"m_strChengZhang", "30#1*1"}, {"m_strKaiHua", "100#1*1"}, {"m_strJieGuo", "50#1*1"},
                           {"m_strChengShu", "999#1*1"}},
                          {{"m_nID", "2"}, {"m_strFaYa", "2147483647#1*1"}, {"m_strChengZhang", "2147483647#1*1"}}});
    // The sum starts after the given stage: from 3 it is 100 + 50 = 150, from 4 it is 50, and from
    // 0 or below it is 10 + 20 + 30 + 100 + 50 = 210. The 999 of the stage after fruiting is never
    // counted, so 5 and later give 0.
    const std::pair<std::int32_t, std::int32_t> ends[] = {{3, 150}, {5, 0}, {6, 0}, {0, 210}, {-4, 210}, {4, 50}, {2147483647, 0}};
    for (const auto& [stage, seconds] : ends) EXPECT_EQ(t->GetEndTime(1, stage), seconds) << stage;
    EXPECT_EQ(t->GetEndTime(9, 1), 0) << "an unknown crop";
    // Two durations of 2147483647 add up to 4294967294, which has to be summed or checked in a
    // wider type before it is capped.
    EXPECT_EQ(t->GetEndTime(2, 0), 2147483647) << "held to the int range, never wrapped";
}

TEST(GrowingTables, IconsModelsAndTheSeedIndexThatOutlivesClearData) {
    CleanTables clean;
    LogCapture log;
    const auto t = Crops({{{"m_nID", "1"}, {"m_nItemID", "501"}, {"m_strKuWeiIcon", "Dead"}, {"m_nKuWeiModelID", "77"}},
                          {{"m_nID", "2"}, {"m_nItemID", "501"}},
                          {{"m_nID", "3"}, {"m_nItemID", "502"}}});
    const auto& crop = *t->GetGrowPair(1);
    EXPECT_EQ(crop.GetIconByType(7), "Dead");
    // Types 0 and 8 have no icon and fall back to a fixed name; a state without a model gives 0.
    EXPECT_EQ(crop.GetIconByType(0), "EmptyGrow");
    EXPECT_EQ(crop.GetIconByType(8), "EmptyGrow");
    EXPECT_EQ(crop.GetModelIDByState(7), 77);
    EXPECT_EQ(crop.GetModelIDByState(8), 0);
    EXPECT_EQ(t->GetGrowID(501), 1) << "a seed of two crops keeps the first";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "m_dicGrowAndItem"));
    EXPECT_EQ(t->GetGrowID(999), 0);
    // Afterwards an id from the seed index may lead to no row, so the result of GetGrowPair needs
    // a null check.
    t->ClearData();
    EXPECT_EQ(t->GetGrowID(502), 3) << "the seed index holds ids and stays";
    EXPECT_EQ(t->GetGrowPair(3), nullptr);
}

TEST(GrowingTables, ExperienceMaximaAndLookups) {
    CleanTables clean;
    CExp_CollectTableFixture f;
    // Rows run from level 10 down to 1, so a maximum taken from the last row read would be 1. The
    // right one is the highest level whose experience is not 0: 8 for fishing and 3 for cooking.
    for (int level = 10; level >= 1; --level) {
        const std::string lv = std::to_string(level);
        const std::string fish = level <= 8 ? "100" : "0";
        f.Row(Cells{{"m_nLevel", lv}, {"m_nFishExp", fish}, {"m_nGrowExp", "5"}, {"m_nCookExp", level < 4 ? "1" : "0"},
                    {"m_nQiExp", "7"}, {"m_nNiangJiuExp", "3"}, {"m_nCollectKuangExp", "9"}});
    }
    const auto t = Load<CExp_CollectTable>(f.Text());
    EXPECT_EQ(t->m_nMaxFishLevel, 8);
    EXPECT_EQ(t->m_nMaxGrowLevel, 10);
    EXPECT_EQ(t->m_nCookMaxLevel, 3);
    EXPECT_EQ(t->m_nMaxCollectLevel, 0) << "mining gives the gathering no maximum";
    EXPECT_EQ(t->GetLiveSkillMaxLevel(4), 10) << "growing";
    EXPECT_EQ(t->GetLiveSkillMaxLevel(3), 3);
    EXPECT_EQ(t->GetLiveSkillMaxLevel(5), 10);
    EXPECT_EQ(t->GetLiveSkillMaxLevel(6), 0);
    EXPECT_EQ(t->GetBookMaxLevel(2), 10);
    EXPECT_EQ(t->GetBookMaxLevel(1), 0);
    EXPECT_EQ(t->GetBookMaxLevel(6), 0);
    // Row 2 holds 5 in its growing column, yet the lookup for growing gives 0, so that column is
    // not what is returned.
    const auto& row = *t->GetExp_CollectPair(2);
    EXPECT_EQ(row.GetLiveSkillExExp(4), 0) << "growing has no making experience";
    EXPECT_EQ(row.GetLiveSkillExExp(3), 1);
    EXPECT_EQ(row.GetLiveSkillExExp(5), 3);
    EXPECT_EQ(row.GetBookExp(2), 7);
    EXPECT_EQ(row.GetBookExp(0), 0);
    t->ClearData();
    EXPECT_EQ(t->m_nMaxFishLevel, 8) << "the maxima stay";

    // A table with no rows must leave the maxima at 0 and answer kinds 0 to 6 without a row to
    // read.
    const auto empty = Load<CExp_CollectTable>(CExp_CollectTableFixture().Text());
    for (std::int32_t kind = 0; kind <= 6; ++kind) {
        EXPECT_EQ(empty->GetLiveSkillMaxLevel(kind) + empty->GetBookMaxLevel(kind), 0) << kind;
    }
    EXPECT_EQ(empty->m_nMaxCollectLevel + empty->m_nMaxFishLevel + empty->m_nMaxHuntLevel + empty->m_nHeJiuMaxLevel, 0);
}

}  // namespace
