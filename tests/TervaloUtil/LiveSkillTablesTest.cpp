// The life-skill tables: kinds and their grants, recipes and the matching of
// offered materials, material levels, and the tools with their texts.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CLiveSkillExTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillMatTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillTableFixture.h"
#include "TervaloUtil/Tables/CLiveSkillToolTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::CleanTables;
using tabletest::Cells;
using tabletest::LoadRows;
using Offer = stage::OrderedMap<std::int32_t, std::int32_t>;
using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

std::shared_ptr<CLiveSkillTable> LiveSkills(const std::vector<Cells>& rows) {
    return LoadRows<CLiveSkillTableFixture, CLiveSkillTable>(rows);
}

std::shared_ptr<CLiveSkillToolTable> Tools(const std::vector<Cells>& rows) {
    return LoadRows<CLiveSkillToolTableFixture, CLiveSkillToolTable>(rows);
}

// The callers list an item at most once per offer, since the map is keyed by item id.
Offer MakeOffer(const Pairs& pairs) {
    Offer out;
    for (const auto& [item, count] : pairs) out.Add(item, count);
    return out;
}

// Flattens the map in its iteration order, so comparisons check order as well as content.
Pairs Entries(const Offer& map) { return Pairs(map.begin(), map.end()); }

// Texts 834 to 837, 842 and 867 to 871 in the string table the tools read.
void LoadToolTexts(std::string_view rate1 = "一{0}") {
    // The tables are registered before the string table is fetched by its id. The rate1 parameter
    // replaces only text 867, which lets a test plant a text that cannot be formatted.
    AllTableDefines::RegisteAllTables();
    CStringTableFixture f;
    f.Row({{"m_nID", "834"}, {"m_strInfo", "强化{0}"}});
    f.Row({{"m_nID", "835"}, {"m_strInfo", "打造{0}"}});
    f.Row({{"m_nID", "836"}, {"m_strInfo", "升级{0}"}});
    f.Row({{"m_nID", "837"}, {"m_strInfo", "升阶{0}"}});
    f.Row({{"m_nID", "842"}, {"m_strInfo", "{0}%多{1}"}});
    f.Row({{"m_nID", "867"}, {"m_strInfo", rate1}});
    f.Row({{"m_nID", "868"}, {"m_strInfo", "二{0}"}});
    f.Row({{"m_nID", "869"}, {"m_strInfo", "三{0}"}});
    f.Row({{"m_nID", "870"}, {"m_strInfo", "四{0}"}});
    f.Row({{"m_nID", "871"}, {"m_strInfo", "五{0}"}});
    const std::string text = f.Text();
    CsvManager::GetInstance().GetOrCreateGetCsv(eTable_String)->Load(tabletest::Bytes(text), stage::TextEncoding::Utf8,
                                                                       CStringTable::kCsvName);
}

// In the cell, "\\n" is a backslash followed by n; loading turns it into a real line break and the
// export turns it back. The kind is taken from the piece before '|', so rows 1 and 3 share kind 3
// and the later one is found.
TEST(LiveSkillTables, DescriptionLinesAndTheKindIndex) {
    CleanTables clean;
    const auto t = LiveSkills({{{"m_nID", "1"}, {"m_strType", "DiaoYu|钓鱼"}, {"m_strDesc", "A\\nB"}},
                               {{"m_nID", "2"}, {"m_strType", "CaiYao"}},
                               {{"m_nID", "3"}, {"m_strType", "DiaoYu"}},
                               {{"m_nID", "4"}, {"m_strType", ""}}});
    EXPECT_EQ(t->GetLiveSkillPair(1)->m_strDesc, "A\nB");
    EXPECT_NE(tabletest::Export(*t).find("A\\nB"), std::string::npos) << "the export writes the pair back";
    EXPECT_EQ(t->GetLiveSkillPairByType(3)->m_nID, 3) << "the later row of a kind";
    EXPECT_EQ(t->GetLiveSkillPairByType(1)->m_nID, 2);
    EXPECT_EQ(t->GetLiveSkillPairByType(0)->m_nID, 4) << "an empty kind is filed under 0";
    EXPECT_EQ(t->GetLiveSkillPairByType(5), nullptr);

    t->ClearData();
    // The index shares its rows with the table, so it has to be emptied with them; otherwise a
    // lookup by kind would still find a row after ClearData().
    EXPECT_TRUE(t->m_dicLiveSkill.Empty()) << "emptied with the rows it points at";
    EXPECT_EQ(t->GetLiveSkillPairByType(3), nullptr);
    EXPECT_EQ(LiveSkills({})->GetLiveSkillPairByType(3), nullptr);
}

// An entry is level, attribute and value. It qualifies when its level is not above the given one,
// and the last qualifying entry in cell order wins, not the highest. Row 2 at level 12 qualifies
// for both 10 and 5 and answers with 5 and value 50 because that entry is written last. Cells
// therefore have to list their levels in rising order to grant the best one.
TEST(LiveSkillTables, GrantsByLevelTakeTheLastQualifyingEntry) {
    CleanTables clean;
    LogCapture log;
    const auto t = LiveSkills({{{"m_nID", "1"}, {"m_strActivePro", "1*3*10|5*4*50|10*5*100"}},
                               {{"m_nID", "2"}, {"m_strActivePro", "10*5*100|5*4*50"}},
                               {{"m_nID", "3"}, {"m_strActivePro", "1*3|2*x*1|7*8*9"}}});
    struct Case {
        std::int32_t id, level, expectLevel, expectValue;
    };
    for (const Case& c : {Case{1, 7, 5, 50}, Case{1, 10, 10, 100}, Case{1, 0, 0, 0}, Case{2, 12, 5, 50},
                          Case{2, 4, 0, 0}, Case{3, 7, 7, 9}}) {
        const CliveSkillActPro pro = t->GetLiveSkillPair(c.id)->GetLiveSkillActPro(c.level);
        EXPECT_EQ(pro.m_nLevel, c.expectLevel) << c.id << " at " << c.level;
        EXPECT_EQ(pro.m_nActValue, c.expectValue) << c.id << " at " << c.level;
        // With no qualifying entry the result is a value with all three numbers 0, so callers test
        // the level and not a pointer.
        if (c.expectLevel == 0) {
            EXPECT_EQ(pro.m_nActPro, 0);
        }
    }
    // "1*3" is too short and "2*x*1" holds no number; each costs one error and is skipped, and
    // 7*8*9 is still read.
    EXPECT_EQ(t->GetLiveSkillPair(3)->m_lstActProInfo.size(), 1u) << "the rest of the cell is read";
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LiveSkill.csv ID:3 激活属性配置出错：1*3|2*x*1|7*8*9"));
}

// The rows are built to fail one condition at a time. Row 4 has an activation level but no grant
// cell, so neither active list takes it; row 2 has a level but an add-damage value of 0, so only
// row 4 is in that list.
TEST(LiveSkillTables, ActiveListsFilterInFileOrder) {
    CleanTables clean;
    const auto t = LiveSkills({{{"m_nID", "1"}, {"m_strActivePro", "1*3*10"}, {"m_bActShow", "True"}},
                               {{"m_nID", "2"}, {"m_strActivePro", "1*3*10"}, {"m_nActLevel", "5"},
                                {"m_nInjuryTimePer", "10"}, {"m_nAddDamPer", "0"}},
                               {{"m_nID", "3"}, {"m_nInjuryTimePer", "10"}, {"m_nAddDamPer", "4"}},
                               {{"m_nID", "4"}, {"m_nActLevel", "1"}, {"m_nAddDamPer", "3"}, {"m_nDecDamPer", "2"}}});
    const auto ids = [](const std::vector<std::shared_ptr<const CLiveSkillPair>>& rows) {
        std::vector<std::int32_t> out;
        for (const auto& r : rows) out.push_back(r->m_nID);
        return out;
    };
    EXPECT_EQ(ids(t->GetActiveLiveSkill(true)), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(ids(t->GetActiveLiveSkill(false)), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(ids(t->GetActiveLiveInjuryList()), (std::vector<std::int32_t>{2})) << "3 has no activation level";
    EXPECT_EQ(ids(t->GetActiveLiveAddDamList()), (std::vector<std::int32_t>{4}));
    EXPECT_EQ(ids(t->GetActiveLiveDecDamList()), (std::vector<std::int32_t>{4}));
}

TEST(LiveSkillTables, RecipeNeedsSumRepeatedItemsAndListEveryEntry) {
    CleanTables clean;
    LogCapture log;
    const auto t = LoadRows<CLiveSkillExTableFixture, CLiveSkillExTable>(
        {{{"m_nID", "1"}, {"m_strType", "DanYao"}, {"m_strNeedMat", "101*2|102*1|101*3"}, {"m_strDropID", "7|8"}},
         {{"m_nID", "2"}, {"m_strType", "PengRen"}, {"m_strNeedMat", "101*2|5|103*1"}}});
    const auto& one = *t->GetLiveSkillExPair(1);
    // The map sums what the list keeps apart: 101 is needed 2 + 3 = 5 times in the map, while the
    // list holds three entries with the last one still at 3.
    EXPECT_EQ(Entries(one.m_dicNeedMaterial), (Pairs{{101, 5}, {102, 1}}));
    ASSERT_EQ(one.m_lstMaterial.size(), 3u);
    EXPECT_EQ(one.m_lstMaterial[2].nItemID, 101);
    EXPECT_EQ(one.m_lstMaterial[2].nCount, 3);
    EXPECT_EQ(one.m_lstDropID, (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ(one.m_eLiveSkillType, eLiveSkillEx_Type::eType_DanYao);
    // The piece "5" has no count; it is logged and skipped, and 103 after it is still read.
    EXPECT_EQ(Entries(t->GetLiveSkillExPair(2)->m_dicNeedMaterial), (Pairs{{101, 2}, {103, 1}}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "summing a repeated item is the rule, no fault";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NeedMaterial Error101*2|5|103*1"));
}

TEST(LiveSkillTables, OfferedMaterialsAreCountedAndMatched) {
    CleanTables clean;
    const auto t = LoadRows<CLiveSkillExTableFixture, CLiveSkillExTable>(
        {{{"m_nID", "1"}, {"m_strNeedMat", "101*5|102*1"}}});
    const CLiveSkillExPair& recipe = *t->GetLiveSkillExPair(1);
    const Offer counted = MakeOffer({{101, 7}, {102, 1}, {103, 4}});
    // Surplus is not counted and items outside the recipe add nothing: 7 of item 101 count as the
    // 5 needed, 102 adds 1 and 103 adds 0, which makes 6.
    EXPECT_EQ(recipe.GetMaterialCount(&counted), 6);
    const Offer none = MakeOffer({{101, 0}});
    EXPECT_EQ(recipe.GetMaterialCount(&none), 0);
    EXPECT_EQ(recipe.GetMaterialCount(nullptr), 0);

    struct Case {
        Pairs offer;
        bool same;
    };
    // The match runs from the offer to the recipe, not back. 101*5 alone matches although 102 is
    // missing, and an empty offer matches since it holds nothing to disagree. An item the recipe
    // lacks, or 4 where 5 are needed, breaks the match. A true result thus does not mean that the
    // recipe is complete.
    for (const Case& c : {Case{{{101, 5}}, true}, Case{{{101, 5}, {103, 1}}, false}, Case{{{101, 4}}, false},
                          Case{{}, true}, Case{{{101, 5}, {102, 1}}, true}}) {
        const Offer offer = MakeOffer(c.offer);
        EXPECT_EQ(recipe.IsSameMaterial(&offer), c.same) << c.offer.size();
    }
    EXPECT_FALSE(recipe.IsSameMaterial(nullptr));
}

// Rows with a negative id are the failure rows of their kind. They stay out of the recipe lists
// and are reached through GetFailLiveSkillExPair, which returns an id and not a row, with 0 for a
// kind that has none.
TEST(LiveSkillTables, RecipeListsByKindLevelAndTheFailureRow) {
    CleanTables clean;
    const auto t = LoadRows<CLiveSkillExTableFixture, CLiveSkillExTable>(
        {{{"m_nID", "-3"}, {"m_strType", "PengRen"}},
         {{"m_nID", "10"}, {"m_strType", "PengRen"}, {"m_nLevel", "1"}, {"m_strNeedMat", "101*2"}},
         {{"m_nID", "11"}, {"m_strType", "PengRen"}, {"m_nLevel", "3"}, {"m_strNeedMat", "101*2"}},
         {{"m_nID", "12"}, {"m_strType", "DanYao"}, {"m_nLevel", "1"}},
         {{"m_nID", "-4"}, {"m_strType", "PengRen"}}});
    const auto ids = [](const std::vector<std::shared_ptr<const CLiveSkillExPair>>& rows) {
        std::vector<std::int32_t> out;
        for (const auto& r : rows) out.push_back(r->m_nID);
        return out;
    };
    const auto cooking = t->GetLiveSkillExListByLevel(3, 3);
    EXPECT_EQ(ids(cooking), (std::vector<std::int32_t>{10, 11})) << "failures left out";
    // The two lists treat the level differently: the one above takes recipes up to level 3, so 10
    // at level 1 is included, while this one takes level 3 exactly.
    EXPECT_EQ(ids(t->GetLiveListByLevel(3, 3)), (std::vector<std::int32_t>{11}));
    EXPECT_EQ(t->GetFailLiveSkillExPair(3), -3) << "the first failure row of the kind";
    EXPECT_EQ(t->GetFailLiveSkillExPair(2), 0);

    const Offer offer = MakeOffer({{101, 2}});
    // Recipes 10 and 11 need the same materials, so the order of the candidates decides and the
    // first one answers.
    EXPECT_EQ(CLiveSkillExTable::GetLiveSkillExPairBySameMat(&offer, &cooking)->m_nID, 10);
    const Offer nothing;
    EXPECT_EQ(CLiveSkillExTable::GetLiveSkillExPairBySameMat(&nothing, &cooking)->m_nID, 10)
        << "an empty offer matches the first candidate; the making screens must ask for a material";
    const std::vector<std::shared_ptr<const CLiveSkillExPair>> empty;
    // No candidates and no list at all both give null, so the result has to be checked before use.
    EXPECT_EQ(CLiveSkillExTable::GetLiveSkillExPairBySameMat(&offer, &empty), nullptr);
    EXPECT_EQ(CLiveSkillExTable::GetLiveSkillExPairBySameMat(&offer, nullptr), nullptr);
}

// The four levels differ from each other and from 1, so a kind reading the wrong column would
// show. Kinds 1, 2, 3 and 5 have a column each; kind 4 and the unknown kinds 0 and 9 get level 1.
TEST(LiveSkillTables, MaterialLevelOfEachMakingKind) {
    CleanTables clean;
    const auto t = LoadRows<CLiveSkillMatTableFixture, CLiveSkillMatTable>(
        {{{"m_nItemID", "101"}, {"m_nPengRenLevel", "2"}, {"m_nJiulevel", "3"}, {"m_nLianDanLevel", "4"},
          {"m_nDiaoZhuoLevel", "5"}}});
    const auto& mat = *t->GetLiveSkillMatPair(101);
    const std::pair<std::int32_t, std::int32_t> cases[] = {{1, 5}, {2, 4}, {3, 2}, {4, 1}, {5, 3}, {0, 1}, {9, 1}};
    for (const auto& [kind, level] : cases) EXPECT_EQ(mat.GetMatLevel(kind), level) << kind;
}

TEST(LiveSkillTables, ToolRatesExperienceMakeCountsAndMaterials) {
    CleanTables clean;
    LogCapture log;
    const auto t = Tools({{{"m_nID", "3"}, {"m_strZaoTaiQualityRate", "30|0|70"}, {"m_strDuanZaoQualityRate", "0|5|0|8"},
                           {"m_nZaoTaiAddExp", "11"}, {"m_nTuDiAddExp", "12"}, {"m_nYaoDingMakeCount", "2"},
                           {"m_strYaoDingNeed", "7*1|8*2|7*9"}, {"m_strTuDiQualityRate", "20*0"}},
                          {{"m_nID", "1"}, {"m_strTuDiQualityRate", "20"}}});
    const auto& tool = *t->GetLiveSkillToolPair(3);
    // The highest tool id, not the last one loaded: row 3 comes before row 1 here.
    EXPECT_EQ(t->m_nMaxLevel, 3);
    // Qualities count from 1, so quality 3 of 30|0|70 is 70. A quality of 0, one past the end of
    // the cell, or a kind without rates such as 5 gives 0 instead of failing.
    EXPECT_EQ(tool.GetQualityRate(1, 3), 70);
    EXPECT_EQ(tool.GetQualityRate(3, 0), 0);
    EXPECT_EQ(tool.GetQualityRate(3, 5), 0);
    EXPECT_EQ(tool.GetQualityRate(5, 1), 0);
    EXPECT_EQ(tool.GetAddExp(1), 11);
    EXPECT_EQ(tool.GetAddExp(3), 0);
    EXPECT_EQ(tool.GetAddExp(5), 12);
    EXPECT_EQ(tool.GetMakeCount(2), 2);
    EXPECT_EQ(tool.GetMakeCount(1), 0);
    // Unlike the recipes, which sum a repeated item, the tool needs keep its first count: 7 stays
    // at 1 and the later 9 is dropped with the one error counted below.
    EXPECT_EQ(Entries(tool.GetNeedMaterial(2)), (Pairs{{7, 1}, {8, 2}})) << "a repeated item keeps the first";
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(tool.GetNeedMaterial(9).Empty());
    EXPECT_EQ(std::make_pair(tool.m_nTuDiRate, tool.m_nTuDiAddCount), std::make_pair(20, 0));
    EXPECT_EQ(tool.GetTuDiDesc(), "");
    const auto& one = *t->GetLiveSkillToolPair(1);
    // The cell "20" lacks its second number, and then even the first is not kept: both fields stay
    // 0. This leaves no error, since the count above covers both rows.
    EXPECT_EQ(std::make_pair(one.m_nTuDiRate, one.m_nTuDiAddCount), std::make_pair(0, 0));
    EXPECT_EQ(Tools({})->m_nMaxLevel, 0);
    t->ClearData();
    // After clearing, the maximum still describes the rows that are gone, so it does not tell
    // whether the table holds tools.
    EXPECT_EQ(t->m_nMaxLevel, 3) << "kept by ClearData";
}

TEST(LiveSkillTables, ToolTextsFormatTheirValues) {
    CleanTables clean;
    // The texts have to be in the string table before the descriptions below are asked for, as the
    // tool rows carry only numbers.
    LoadToolTexts();
    const auto t = Tools({{{"m_nID", "1"}, {"m_strZaoTaiQualityRate", "30|0|70"}, {"m_strDuanZaoQualityRate", "0|5|0|8"},
                           {"m_strJiuZaoQualityRate", "1|2|3|4|5|6"}, {"m_strTuDiQualityRate", "20*2"}}});
    const auto& tool = *t->GetLiveSkillToolPair(1);
    // Kind 3 leaves out rates of 0 but keeps the numbering: in 0|5|0|8 the 5 is second and takes
    // text 835, the 8 is fourth and takes 837.
    EXPECT_EQ(tool.GetQualityRateDescList(3), (std::vector<std::string>{"打造5", "升阶8"}));
    // Kind 1 does show a rate of 0, and takes its texts from 867 onwards.
    EXPECT_EQ(tool.GetQualityRateDescList(1), (std::vector<std::string>{"一30", "二0", "三70"}));
    // Texts 867 to 871 cover five qualities, so the sixth number of the cell has no text to go
    // with.
    EXPECT_EQ(tool.GetQualityRateDescList(4).size(), 5u) << "a sixth rate is not shown";
    EXPECT_TRUE(tool.GetQualityRateDescList(5).empty());
    // Text 842 takes both numbers of the cell 20*2: the rate fills {0} and the count fills {1}.
    EXPECT_EQ(tool.GetTuDiDesc(), "20%多2");
}

TEST(LiveSkillTables, AToolTextThatDoesNotFormatIsShownAsItStands) {
    CleanTables clean;
    // The text asks for {3} while a rate line has a single value to fill in, so formatting fails.
    LoadToolTexts("%s{3}");
    const auto t = Tools({{{"m_nID", "1"}, {"m_strZaoTaiQualityRate", "30"}}});
    // Capturing starts after the loading, so the error found below comes from building the
    // description.
    LogCapture log;
    // The line is still listed with its raw text, and the rate 30 does not appear in it; the error
    // names text 867 so that the faulty row can be found.
    EXPECT_EQ(t->GetLiveSkillToolPair(1)->GetQualityRateDescList(1), (std::vector<std::string>{"%s{3}"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "867"));
}

}  // namespace
