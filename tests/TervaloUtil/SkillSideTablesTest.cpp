// The tables beside the skill rows: special attributes by stage, the ten-draw
// boxes, breakthrough needs and quality raising.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CSkillQualityLvUpTableFixture.h"
#include "TervaloUtil/Tables/CSkillSpeAttrTableFixture.h"
#include "TervaloUtil/Tables/CSkillTenConBoxTableFixture.h"
#include "TervaloUtil/Tables/CSkillTuPoTableFixture.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::Load;

// Loads four tables that sit beside the skill rows from fixture text and compares the parsed rows,
// lookups and exported cells with fixed values. Each test writes rows into a fixture, passes its
// text to Load and then queries the returned table. A CleanSkillTables is declared first in each
// test: it resets the statics of the four tables when built and again when destroyed, which comes
// after the table and fixture have gone and also happens when an ASSERT leaves the test early.
struct CleanSkillTables : tabletest::CleanTables {
    CleanSkillTables() { Reset(); }
    ~CleanSkillTables() { Reset(); }
    static void Reset() {
        CSkillSpeAttrTable::ResetStatics();
        CSkillTenConBoxTable::ResetStatics();
        CSkillTuPoTable::ResetStatics();
        CSkillQualityLvUpTable::ResetStatics();
    }
};

TEST(SkillSideTables, SpecialAttributeStagesTakeAValueAloneAsFullRate) {
    CleanSkillTables clean;
    CSkillSpeAttrTableFixture f;
    // Entries are split at "|". "500" becomes {1000, 500}, "300*800" becomes {300, 800}, "1*2*3"
    // is dropped and "40" becomes {1000, 40}. Of the type cell, the piece before "|" decides.
    f.Row({{"m_nID", "1"}, {"m_strType", "AttrLv1|ignored"}, {"m_strSpeAttr", "500|300*800|1*2*3|40"}, {"m_nAttrIndex", "3"}});
    f.Row({{"m_nID", "2"}, {"m_strType", "Dam"}});
    LogCapture log;
    const auto t = Load<CSkillSpeAttrTable>(f.Text());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "a three-piece entry is skipped silently";

    const CSkillSpeAttrPair& a = *t->GetSkillSpeAttrPair(1);
    EXPECT_EQ(a.m_eSpeAttrType, eSkillSpeAttr_Type::eType_AttrLv1);
    EXPECT_EQ(a.m_lstSpePro, (std::vector<CSkillSpePro>{{1000, 500}, {300, 800}, {1000, 40}}));
    // Stages count from 1, so stage 2 is list element 1. The dropped entry leaves no gap: the cell
    // has four entries but stage 4 is null.
    ASSERT_NE(a.GetSpePro(2), nullptr);
    EXPECT_EQ(*a.GetSpePro(2), (CSkillSpePro{300, 800}));
    EXPECT_EQ(a.GetSpePro(4), nullptr);
    EXPECT_EQ(a.GetSpePro(0), nullptr);
    EXPECT_EQ(a.GetSpePro(-1), nullptr);

    const CSkillSpeAttrPair& b = *t->GetSkillSpeAttrPair(2);
    EXPECT_EQ(b.m_eSpeAttrType, eSkillSpeAttr_Type::eType_Dam);
    EXPECT_TRUE(b.m_lstSpePro.empty());
    EXPECT_EQ(b.GetSpePro(1), nullptr);
    EXPECT_EQ(t->GetSkillSpeAttrPair(3), nullptr);
}

TEST(SkillSideTables, SpecialAttributeExportReproducesTheCells) {
    CleanSkillTables clean;
    CSkillSpeAttrTableFixture f;
    f.Row({{"m_nID", "7"}, {"m_strType", "DodgeDam"}, {"m_strSpeAttr", "500|300*800"}, {"m_nAttrIndex", "0"},
           {"m_strDesc", "闪避"}});
    const auto t = Load<CSkillSpeAttrTable>(f.Text());
    const auto rows = tabletest::ReadCells(tabletest::Export(*t));
    ASSERT_EQ(rows.size(), 1u);
    // The type is written twice, and loading takes the piece before "|". A full-rate stage goes
    // back to "500", not "1000*500".
    EXPECT_EQ(rows[0], (std::vector<std::string>{"7", "DodgeDam|DodgeDam", "500|300*800", "0", "闪避"}));
}

TEST(SkillSideTables, BoxesGoRoundByTheirCount) {
    CleanSkillTables clean;
    CSkillTenConBoxTableFixture f;
    for (int id = 1; id <= 5; ++id) {
        f.Row({{"m_nID", std::to_string(id)}, {"m_nNeedCount", std::to_string(id * 10)},
               {"m_strReward", "1001*2|1002*5"}, {"m_strRewardEx", id == 1 ? "3001*1" : ""}});
    }
    const auto t = Load<CSkillTenConBoxTable>(f.Text());
    EXPECT_EQ(t->m_nMaxBoxCount, 5);
    struct Case {
        std::int32_t count;
        std::int32_t box;  // 0: none
    };
    // The box is count % 5 + 1: 7 % 5 is 2, giving box 3, and INT32_MAX also leaves 2. The
    // remainder keeps the sign of a negative count, so -1 leads to id 0 and -2 to id -1, which no
    // row here has.
    for (const Case c : {Case{0, 1}, Case{4, 5}, Case{5, 1}, Case{7, 3}, Case{12, 3}, Case{-1, 0}, Case{-2, 0},
                         Case{INT32_MAX, 3}}) {
        const auto box = t->GetBoxPairByCount(c.count);
        EXPECT_EQ(box ? box->m_nID : 0, c.box) << c.count;
    }
    const CSkillTenConBoxPair& first = *t->GetSkillTenConBoxPair(1);
    EXPECT_EQ(first.m_dicReward.Count(), 2);
    EXPECT_EQ(*first.m_dicReward.Find(1002), 5);
    EXPECT_EQ(*first.m_dicRewardEx.Find(3001), 1);
    EXPECT_TRUE(t->GetSkillTenConBoxPair(2)->m_dicRewardEx.Empty());

    t->ClearData();
    EXPECT_TRUE(t->m_lst.empty());
    EXPECT_EQ(t->GetBoxPairByCount(0), nullptr);
}

TEST(SkillSideTables, ABoxRowNumberedZeroAnswersCountMinusOne) {
    CleanSkillTables clean;
    CSkillTenConBoxTableFixture f;
    f.Row({{"m_nID", "0"}});
    f.Row({{"m_nID", "1"}});
    const auto t = Load<CSkillTenConBoxTable>(f.Text());
    // With two rows, -1 % 2 + 1 is 0, and here a row has that id. A negative count is therefore
    // not refused as such; it finds nothing only while no row is numbered 0.
    EXPECT_EQ(t->GetBoxPairByCount(-1)->m_nID, 0);
}

TEST(SkillSideTables, BreakthroughCellsListNeedsAndOnePairIsAlsoTheMaterial) {
    CleanSkillTables clean;
    CSkillTuPoTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_strQuality1", "3*2|4*1"}, {"m_strQuality2", "20001*5"}, {"m_strQuality3", "1*2*3|5*6"}});
    LogCapture log;
    const auto t = Load<CSkillTuPoTable>(f.Text());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    const CSkillTuPoPair& row = *t->GetSkillTuPoPair(1);

    // CSkillTuPoInfo holds the count first, so the cell entry "3*2" compares as {2, 3}.
    EXPECT_EQ(row.GetNeedQuality(1), (std::vector<CSkillTuPoInfo>{{2, 3}, {1, 4}}));
    EXPECT_EQ(row.GetNeedQuality(2), (std::vector<CSkillTuPoInfo>{{5, 20001}}));
    EXPECT_EQ(row.GetNeedQuality(3), (std::vector<CSkillTuPoInfo>{{6, 5}}));
    EXPECT_TRUE(row.GetNeedQuality(4).empty());
    EXPECT_TRUE(row.GetNeedQuality(8).empty());

    std::vector<CSkillTuPoInfo> copy = row.GetNeedQuality(1);
    copy[0].m_nCount = 99;
    EXPECT_EQ(row.GetNeedQuality(1)[0].m_nCount, 2) << "a copy, not the row's list";

    struct Case {
        std::int32_t quality;
        std::int32_t item;
        std::int32_t count;
    };
    // The material is judged by the cell, not by the parsed needs: quality 3 keeps one need, but
    // its cell has two entries, so both outputs become 0. Quality 7 has an empty cell and also
    // gives zeros. Qualities 0 and 8 are out of range and leave the outputs as they were.
    for (const Case c : {Case{1, 0, 0}, Case{2, 20001, 5}, Case{3, 0, 0}, Case{7, 0, 0}, Case{0, -7, -8}, Case{8, -7, -8}}) {
        // Set anew for each case, so an untouched output can be told from one written as 0.
        std::int32_t item = -7;
        std::int32_t count = -8;
        row.GetNeedMaterialByQuality(c.quality, item, count);
        EXPECT_EQ(item, c.item) << c.quality;
        EXPECT_EQ(count, c.count) << c.quality;
    }
}

TEST(SkillSideTables, QualityRaisingRowsLoadAndExport) {
    CleanSkillTables clean;
    CSkillQualityLvUpTableFixture f;
    f.Row({{"m_nID", "3"}, {"m_nQuality", "2"}, {"m_nSkillTy", "1"}, {"m_nDropID", "900"}, {"m_strAA", "备注"}});
    const auto t = Load<CSkillQualityLvUpTable>(f.Text());
    const auto row = t->GetSkillQualityLvUpPair(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_nDropID, 900);
    EXPECT_EQ(tabletest::ReadCells(tabletest::Export(*t))[0],
              (std::vector<std::string>{"3", "2", "1", "900", "备注"}));
}

}  // namespace
