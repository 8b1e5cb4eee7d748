// The status attribute parse, the station's vectors, gates, weather and block
// names, the sound enumerations and the preset heroes' index.

#include "TablesTestSupport.h"

#include "Fight/CFightingLV2.h"
#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CSoundTableFixture.h"
#include "TervaloUtil/Tables/CSpecificHeroTableFixture.h"
#include "TervaloUtil/Tables/CStationTableFixture.h"
#include "TervaloUtil/Tables/CStatusTableFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::CleanTables;
using tabletest::Export;
using tabletest::Load;
using tabletest::ReadCells;

// Checks how status, station, sound and preset-hero rows are parsed, and which bad cells are
// logged, skipped or replaced by a default. StatusOf turns one attribute cell into a table with
// the single row 7, and the status tests create a FightNames before it because attribute names
// resolve through CFightingLV2's statics. A LogCapture is set up before each load whose errors are
// checked, so that messages from parsing are caught. CountOf counts the messages containing a
// given text, which separates one complaint from the overall error count.
std::size_t CountOf(const LogCapture& log, std::string_view part) {
    const auto messages = log.Messages();
    return static_cast<std::size_t>(std::count_if(messages.begin(), messages.end(), [part](const std::string& m) {
        return m.find(part) != std::string::npos;
    }));
}

// The fight's name tables, filled as at start-up and emptied afterwards.
struct FightNames {
    FightNames() { CFightingLV2::LoadString(); }
    // Tests also change cell types through SetDataType, so the statics are reset here, where it
    // happens even if an ASSERT ends the test early.
    ~FightNames() { CFightingLV2::ResetStatics(); }
};

// Attribute names and cell types decide how the cell is read, so a test sets both before it calls
// this.
std::shared_ptr<CStatusTable> StatusOf(std::string_view cell) {
    CStatusTableFixture f;
    f.Row({{"m_nID", "7"}, {"m_strLV2Attr", cell}});
    return Load<CStatusTable>(f.Text());
}

TEST(StatusTable, AttributesByNameOrCaptionInTheCellsOrder) {
    CleanTables clean;
    FightNames names;
    LogCapture log;
    // "攻击" is a caption and "HPMax" a name; both resolve. "Crit" has one piece and "MPMax#1#2"
    // three, so neither is an entry. "未知" has the right shape but no attribute, and it alone is
    // logged.
    const auto t = StatusOf("攻击#10|HPMax#5|未知#3|Crit|MPMax#1#2");
    const auto& lv2 = t->GetStatusPair(7)->GetLV2();
    ASSERT_EQ(lv2.Count(), 2);
    std::vector<std::pair<std::int32_t, std::int32_t>> got;
    for (const auto& [attr, value] : lv2) got.emplace_back(attr, value._iVal());
    // Attribute 3 comes before 1 because iteration follows the cell, not the attribute number; a
    // container sorted by key would fail here.
    EXPECT_EQ(got, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 10}, {1, 5}}));
    EXPECT_EQ(CountOf(log, "错误的数据类型，请检查字符串! info =未知#3"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "entries of another count are skipped silently";
}

TEST(StatusTable, TheAttributesCellTypeDecidesTheValue) {
    CleanTables clean;
    FightNames names;
    LogCapture log;
    // The cell type set for an attribute selects how its text is read and which member of the
    // value is filled. HPMax is left as LoadString set it.
    CFightingLV2::SetDataType(eFightingLV2_Attack, CsvEx::Typefloat);
    CFightingLV2::SetDataType(eFightingLV2_Def, CsvEx::TypeString);
    CFightingLV2::SetDataType(eFightingLV2_Hit, CsvEx::TypeBool);
    CFightingLV2::SetDataType(eFightingLV2_Crit, CsvEx::TypeInt64);
    CFightingLV2::SetDataType(eFightingLV2_Dodge, CsvEx::TypeUint);
    const auto t = StatusOf("Attack#2.5|Def#9|Hit#257|Crit#9000000000|Dodge#-1|HPMax#x|HPMax#4|HPMax#6");
    const auto& lv2 = t->GetStatusPair(7)->GetLV2();
    EXPECT_EQ(lv2.Find(eFightingLV2_Attack)->_fVal(), 2.5f);
    // Unlike an unknown name, which adds no entry, a text-typed attribute is logged and still gets
    // one.
    EXPECT_EQ(lv2.Find(eFightingLV2_Def)->_lVal(), 0) << "a text-typed attribute stores 0";
    EXPECT_EQ(CountOf(log, "错误的数据类型，请检查字符串! info =Def#9"), 1u);
    // 257 is 0x101, so its low byte is 1.
    EXPECT_EQ(lv2.Find(eFightingLV2_Hit)->_sbVal(), 1) << "a bool keeps the low byte";
    // 9000000000 does not fit in 32 bits, so this also shows that the value is not narrowed on the
    // way.
    EXPECT_EQ(lv2.Find(eFightingLV2_Crit)->_lVal(), 9000000000LL);
    EXPECT_EQ(lv2.Find(eFightingLV2_Dodge)->_iVal(), -1);
    // "HPMax#x" fails before it takes the key, so "HPMax#4" is the first entry stored and
    // "HPMax#6" is the repeat.
    EXPECT_EQ(lv2.Find(eFightingLV2_HPMax)->_iVal(), 4) << "a value that does not read is skipped, a repeat too";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"x\" is not a number"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "HPMax is given twice"));
}

TEST(StatusTable, OnlyTheFightAttributes1To34AreKept) {
    CleanTables clean;
    FightNames names;
    LogCapture log;
    // An unknown name reads as attribute 0, which has a cell type only here.
    CFightingLV2::SetDataType(eFightingLV2_None, CsvEx::TypeInt);
    const auto t = StatusOf("UniqueSkillPer#3|HPMax#1|未知#3");
    // Attribute 0 lies outside the range, so "未知#3" is dropped and the other two entries remain.
    // No error appears this time, since 0 has a usable cell type.
    EXPECT_EQ(t->GetStatusPair(7)->GetLV2().Count(), 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(StatusOf("")->GetStatusPair(7)->GetLV2().Empty());
    EXPECT_EQ(CStatusTable::GetSpecialType("MyStateAttack"), eStatus_SpecialType::eSpecialType_MyStateAttack);
    // Pins the numbering: an enumerator slipped in ahead of the last one would normally move this
    // value.
    EXPECT_EQ(static_cast<int>(eStatus_SpecialType::eSpecialType_Max), 31);
    EXPECT_EQ(CStatusTable::GetStatusType("CiShi2"), eStatus_StatusType::eStatusType_CiShi2);
}

TEST(StationTable, VectorsGatesWeatherAndLists) {
    CleanTables clean;
    LogCapture log;
    CStationTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_vecMapPos", "1|2"}, {"m_vecRelivePos", "1|2|3"}, {"m_strGateInfo", "5*100*200|6*1"},
           {"m_strWeather", "1*30|2*20|3*1*1"}, {"m_strNeedMoney", "10|20"}, {"m_strWeatherSwitch", "6|18"}});
    const auto t = Load<CStationTable>(f.Text());
    const auto row = t->GetStationPair(1);
    // A vector needs three pieces. "1|2" is not padded to (1, 2, 0) but becomes zero as a whole.
    EXPECT_EQ(row->m_vecMapPos, stage::Vector3(0.0f));
    EXPECT_EQ(row->m_vecRelivePos, stage::Vector3(1.0f, 2.0f, 3.0f));
    // A gate entry needs three pieces, the gate number and then x and y, with z set to 0; "6*1" is
    // too short and adds no gate.
    ASSERT_EQ(row->m_dicGateInfo.Count(), 1);
    EXPECT_EQ(*row->m_dicGateInfo.Find(5), stage::Vector3(100.0f, 200.0f, 0.0f));
    // Weather entries are pairs of kind and number, so "3*1*1" is left out. The order is that of
    // the cell.
    EXPECT_EQ(row->ListWeatherInfo, (std::vector<WeatherInfo>{{eLittleRain, 30}, {eLightningRain, 20}}));
    EXPECT_EQ(row->m_lstNeedMoney, (std::vector<std::int32_t>{10, 20}));
    EXPECT_EQ(row->ListTimeSwitch, (std::vector<std::int32_t>{6, 18}));
    // The export writes each vector as x|y|z; the one that did not read as zeros.
    const auto cells = ReadCells(Export(*t));
    // Cell positions count from 0, so these are the twelfth and fourth columns.
    EXPECT_EQ(cells[0][11], "1|2|3");
    EXPECT_EQ(cells[0][3], "0|0|0");
}

TEST(StationTable, BlockNamesFindTheirStationAndEmptyOnesNone) {
    CleanTables clean;
    LogCapture log;
    CStationTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_strBlockName", "east"}});
    f.Row({{"m_nID", "2"}});
    f.Row({{"m_nID", "3"}});
    f.Row({{"m_nID", "4"}, {"m_strBlockName", "east"}});
    const auto t = Load<CStationTable>(f.Text());
    // Stations 1 and 4 share the name, and the earlier row answers.
    EXPECT_EQ(t->GetMapStationID("east"), 1);
    EXPECT_EQ(t->GetMapStationID("west"), -1);
    // Empty names are not indexed. Otherwise stations 2 and 3 would clash with each other and an
    // empty name would find station 2.
    EXPECT_EQ(t->GetMapStationID(""), -1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "the repeated name, not the unnamed stations";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the key \"east\" is repeated; the first entry is kept"));
}

TEST(SoundTable, CategoriesAndTags) {
    CleanTables clean;
    LogCapture log;
    CSoundTableFixture f;
    f.Row({{"m_nid", "3"}, {"m_strType", "BeiJing"}, {"m_nResourceID", "900"}, {"m_strDescType", "HeroVoice15"}});
    f.Row({{"m_nid", "4"}, {"m_strType", "Dig"}, {"m_strDescType", "Dig"}});
    const auto t = Load<CSoundTable>(f.Text());
    const auto row = t->GetSoundPair(3);
    // The row keeps both cells as text; the static functions turn them into enumerators when
    // asked.
    EXPECT_EQ(CSoundTable::GetType(row->m_strType), eSound_Type::eType_BeiJing);
    // The voices are numbered in sequence: 01 is 24, so 15 is 24 + 14 = 38.
    EXPECT_EQ(static_cast<int>(CSoundTable::GetDescType(row->m_strDescType)), 38);
    EXPECT_EQ(static_cast<int>(CSoundTable::GetDescType("HeroVoice01")), 24);
    EXPECT_EQ(row->m_nResourceID, 900);
    EXPECT_EQ(CSoundTable::GetDescType("Dig"), eSound_DescType::eDescType_None) << "41 has no cell text";
    // Shows that 41 stays reserved although it cannot be reached from a cell; closing the gap
    // would shift this value.
    EXPECT_EQ(static_cast<int>(eSound_DescType::eDescType_Dig_Good), 42);
    EXPECT_EQ(t->GetSoundPair(5), nullptr);
}

TEST(SpecificHeroTable, HeroesAbove0AreIndexedAndEveryRowIsFound) {
    CleanTables clean;
    LogCapture log;
    CSpecificHeroTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_nHeroID", "0"}, {"m_nStarLv", "3"}});
    f.Row({{"m_nID", "2"}, {"m_nHeroID", "-1"}});
    f.Row({{"m_nID", "3"}, {"m_nHeroID", "12"}});
    f.Row({{"m_nID", "999"}, {"m_nHeroID", "12"}});
    const auto t = Load<CSpecificHeroTable>(f.Text());
    // Hero numbers 0 and -1 are kept out of the index, and rows 3 and 999 compete for hero 12, so
    // one entry is left.
    EXPECT_EQ(t->m_dicHero.Count(), 1);
    // Find gives a pointer to the stored row pointer, hence the two dereferences. The first row
    // for the hero wins.
    EXPECT_EQ((*t->m_dicHero.Find(12))->m_nID, 3);
    EXPECT_EQ(t->GetSpecificHeroPair(1)->m_nStarLv, 3);
    // Lookup by row id does not depend on the hero number, so a row left out of the index can
    // still be reached.
    EXPECT_NE(t->GetSpecificHeroPair(2), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "hero 12 twice";
}

}  // namespace
