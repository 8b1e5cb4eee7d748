// The fight modulus, custom skill module and formula tables.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CCharModulusTableFixture.h"
#include "TervaloUtil/Tables/CCustomSkillModuleTableFixture.h"
#include "TervaloUtil/Tables/CFormularTableFixture.h"

#include <gtest/gtest.h>

namespace {

using tabletest::CleanTables;
using tabletest::Load;

// Checks tables that the fight figures come from: a wide row of coefficients, min*max range cells,
// and tables fetched by their number. The first two tests load a table of their own through Load,
// while the last registers all tables and goes through CsvManager, loading text into the table it
// gets back. The coefficient test builds its row from the schema, so cells and columns stay
// matched by field.
TEST(FightTables, ModulusRowsHandOutTheirCoefficientsInColumnOrder) {
    CleanTables clean;
    stage::LogCapture log;
    const auto& schema = CCharModulusTable::Schema();
    CCharModulusTableFixture f;
    std::vector<std::string> cells;
    std::vector<std::pair<std::string_view, std::string_view>> row{{"m_nID", "1"}, {"m_strType", "PuTongGongji|普通"}};
    for (const TableColumn& c : schema.columns) {
        // Columns 0 and 1 are the id and the type, so coefficients start at 2. Each cell is its
        // column number plus a half, which makes a shifted or swapped column show up as a wrong
        // value.
        if (c.index >= 2) cells.push_back(std::to_string(c.index) + ".5");
    }
    std::size_t i = 0;
    // The row holds string views into cells, so this second pass waits until cells has stopped
    // growing; a push_back that reallocates would leave earlier views dangling.
    for (const TableColumn& c : schema.columns) {
        if (c.index >= 2) row.emplace_back(c.field, cells[i++]);
    }
    f.Row(row);
    f.Row({{"m_nID", "2"}, {"m_strType", "Nope"}});
    const auto t = Load<CCharModulusTable>(f.Text());
    const auto& one = *t->GetCharModulusPair(1);
    EXPECT_EQ(one.m_strType, "PuTongGongji");
    EXPECT_EQ(CCharModulusTable::GetType(one.m_strType), eCharModulus_Type::eType_PuTongGongji);
    const auto mods = one.GetMods();
    ASSERT_NE(mods, nullptr);
    // Columns 2 to 24 make 23 coefficients, from 2.5 to 24.5.
    ASSERT_EQ(mods->size(), 23u);
    EXPECT_EQ(mods->front(), 2.5f);
    EXPECT_EQ(mods->back(), 24.5f);
    (*mods)[0] = 99.0f;
    EXPECT_EQ(one.GetModsList().front(), 2.5f) << "the array is a copy";
    EXPECT_EQ(&one.GetModsList(), &one.m_lstMods) << "the list is the row's own";

    EXPECT_EQ(CCharModulusTable::GetType(t->GetCharModulusPair(2)->m_strType), eCharModulus_Type::eType_None);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "错误的枚举类型！str=Nope"));
    EXPECT_EQ(CCharModulusPair().GetMods(), nullptr) << "no coefficients";
}

TEST(FightTables, CustomSkillRangesNeedTwoNumbers) {
    CleanTables clean;
    CCustomSkillModuleTableFixture f;
    // A range cell reads as min*max. The lone 3 is not taken as 3 to 3: both ends stay 0, just as
    // for the empty cell.
    f.Row({{"m_nID", "1"}, {"m_strChengZhangMod", "0.5*1.5"}, {"m_strSkillPowerStartNum", "3"},
           {"m_strWeiLiMod", "1*2"}, {"m_strNanDuMod", ""}});
    const auto t = Load<CCustomSkillModuleTable>(f.Text());
    const auto& r = *t->GetCustomSkillModulePair(1);
    EXPECT_EQ(r.m_fChengZhangModMin, 0.5f);
    EXPECT_EQ(r.m_fChnengZhangModMax, 1.5f);
    EXPECT_EQ(r.m_fSkillPowerStartMin, 0.0f);
    EXPECT_EQ(r.m_fSkillPowerStartMax, 0.0f);
    EXPECT_EQ(r.m_fWeiLiModMin, 1.0f);
    EXPECT_EQ(r.m_fWeiLiModMax, 2.0f);
    EXPECT_EQ(r.m_fNanDuModMax, 0.0f);
}

TEST(FightTables, TablesWithoutInstanceAreReachedByNumber) {
    CleanTables clean;
    AllTableDefines::RegisteAllTables();
    auto& manager = CsvManager::GetInstance();
    // Asking by number comes first, so that table 22 exists when the typed lookup below wants it.
    EXPECT_NE(manager.GetOrCreateGetCsv(22), nullptr);
    const auto formulas = manager.GetCsv<CFormularTable>(22);
    ASSERT_NE(formulas, nullptr);
    CFormularTableFixture f;
    f.Row({{"m_nID", "5"}, {"m_strFormular", "a+b"}});
    ASSERT_TRUE(formulas->Load(tabletest::Bytes(f.Text()), stage::TextEncoding::Utf8, CFormularTable::kCsvName));
    EXPECT_EQ(formulas->GetFormularPair(5)->m_strFormular, "a+b");
    for (std::uint32_t n : {7u, 24u, 38u}) EXPECT_NE(manager.GetOrCreateGetCsv(n), nullptr) << n;
    EXPECT_NE(manager.GetCsv<CCustomSkillModuleTable>(7), nullptr);
}

}  // namespace
