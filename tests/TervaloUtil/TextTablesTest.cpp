// The string table (91) and the screen-label table (63).

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CString_UITableFixture.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::CleanTables;
using tabletest::Export;
using tabletest::Load;
using tabletest::ReadCells;

// Checks the text enumeration against fixed numbers, then the string table's reading and writing
// of line breaks and enum cells, the label table's lookup by text, and the life of the shared
// instance. Fixture tests load a table directly; the last two go through the registered tables and
// the manager, because Instance() finds its table there. The name map is static and needs
// LoadEnumType before its direct use in the first test.
TEST(TextTables, TheTextNamesAreTheDescribedEnumeration) {
    const auto entries = TableEnumTraits<eString_EnumType>::Entries();
    ASSERT_EQ(entries.size(), 1272u) << "None, 1,270 names, Max";
    EXPECT_EQ(eEnumType_Quality1, 1);
    EXPECT_EQ(eEnumType_HeroUpStarExpMax, 1270);
    EXPECT_EQ(eEnumType_Max, 1271);
    EXPECT_EQ(eEnumType_WarmAlarm, 57);
    EXPECT_EQ(eEnumType_GameDataError1, 110);
    EXPECT_EQ(eEnumType_NotLoginErrMsg, 1142);
    // The name used in cells and the member name differ for this entry only by the trailing blank,
    // so trimming either would change which cells match.
    EXPECT_EQ(entries[80].csv, "RestorHPItemHasCD ") << "member 80 is named with its trailing blank";
    EXPECT_EQ(entries[80].member, "RestorHPItemHasCD");
    CleanTables clean;
    CStringTable::LoadEnumType();
    // None and Max are not in the map: 1272 entries less 2.
    EXPECT_EQ(CStringTable::m_dicEnumType.Count(), 1270);
    EXPECT_EQ(CStringTable::GetEnumType("HeroUpStarExpMax"), eEnumType_HeroUpStarExpMax);

    // A load after a change to the map gives the full map again, in order;
    // one after a load leaves it as it is.
    const auto first = [] { return CStringTable::m_dicEnumType.begin()->first; };
    CStringTable::m_dicEnumType.Remove(first());
    // One name out and one in leaves the count at 1270, so the count alone could not reveal the
    // change. The checks of the first key and of "Extra" do that.
    CStringTable::m_dicEnumType.Set("Extra", eEnumType_Quality1);
    CStringTable::LoadEnumType();
    EXPECT_EQ(CStringTable::m_dicEnumType.Count(), 1270);
    EXPECT_EQ(first(), "Quality1");
    EXPECT_EQ(CStringTable::m_dicEnumType.Find("Extra"), nullptr);
    // An equal stamp after the next call shows that a full map is left alone and not filled again
    // with equal content.
    const std::uint32_t stamp = CStringTable::m_dicEnumType.Stamp();
    CStringTable::LoadEnumType();
    EXPECT_EQ(CStringTable::m_dicEnumType.Stamp(), stamp);
}

TEST(TextTables, GetStringGivesTheTextWithLineBreaksOrTheEmptyText) {
    CleanTables clean;
    CStringTableFixture f;
    // In the cell this is a backslash followed by the letter n, two characters, which the load
    // turns into one line break.
    f.Row({{"m_nID", "1"}, {"m_strEnumType", "Quality1|品质"}, {"m_strInfo", "白色\\n第二行"},
           {"m_strInfoES", "old\\nform"}});
    f.Row({{"m_nID", "2"}, {"m_strInfo", "a\\b \\\\n c\\"}});
    const auto t = Load<CStringTable>(f.Text());
    EXPECT_EQ(t->GetString(eEnumType_Quality1), "白色\n第二行");
    EXPECT_EQ(t->GetStringPair(1)->m_strInfoES, "old\nform");
    EXPECT_EQ(t->GetStringPair(1)->strInfo(), "白色\n第二行");
    EXPECT_EQ(t->GetString(2), "a\\b \\\n c\\") << "a lone backslash stays";
    // Neither 0 nor Max has a row, and both give an empty text, so callers need no check before
    // using the result. GetStringPair does return null for a missing id.
    EXPECT_EQ(t->GetString(0), "");
    EXPECT_EQ(t->GetString(eEnumType_Max), "");
    EXPECT_EQ(t->GetStringPair(3), nullptr);
    EXPECT_TRUE(t->CanLoad());

    const auto rows = ReadCells(Export(*t));
    // The part after "|" is not kept from the input: the export writes the enum name on both
    // sides, so "Quality1|品质" comes back as "Quality1|Quality1".
    EXPECT_EQ(rows.at(0), (std::vector<std::string>{"1", "Quality1|Quality1", "白色\\n第二行", "old\\nform"}))
        << "line breaks are written back as backslash and n";
    EXPECT_EQ(rows.at(1).at(2), "a\\b \\\\n c\\");
}

TEST(TextTables, TheTrailingBlankOfMember80Counts) {
    CleanTables clean;
    CStringTableFixture f;
    f.Row({{"m_nID", "80"}, {"m_strEnumType", "RestorHPItemHasCD "}, {"m_strInfo", "cd"}});
    f.Row({{"m_nID", "81"}, {"m_strEnumType", "RestorHPItemHasCD"}, {"m_strInfo", "cd"}});
    const auto t = Load<CStringTable>(f.Text());
    // Started after the load, so the single message expected below belongs to the export.
    LogCapture log;
    const auto rows = ReadCells(Export(*t));
    EXPECT_EQ(rows.at(0).at(1), "RestorHPItemHasCD |RestorHPItemHasCD");
    // Without the blank the name matches no member, so the cell is written empty and the name is
    // logged.
    EXPECT_EQ(rows.at(1).at(1), "");
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"错误的枚举类型！str=RestorHPItemHasCD"});
}

TEST(TextTables, GetString_UIPairMatchesTheLabelTextExactlyAndTheEarlierRowWins) {
    CleanTables clean;
    CString_UITableFixture f;
    f.Row({{"m_nID", "5"}, {"m_strInfo", "确定"}, {"m_strInfoES", "ok"}, {"StrInfoComCore", "core"}});
    f.Row({{"m_nID", "6"}, {"m_strInfo", "确定"}});
    f.Row({{"m_nID", "7"}, {"m_strInfo", "Close"}});
    LogCapture log;
    const auto t = Load<CString_UITable>(f.Text());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "a repeated label text is no fault";
    EXPECT_EQ(t->GetString_UIPair("确定")->m_nID, 5);
    EXPECT_EQ(t->GetString_UIPair("确定")->strInfo(), "确定");
    EXPECT_EQ(t->m_lst.size(), 3u);
    // The row that loses the lookup by text is still in the list and in the map by id.
    EXPECT_EQ(t->m_dic.Count(), 3);
    // Covers another case, a trailing blank, the empty text and an id given as text; none of them
    // may match.
    for (const char* miss : {"close", "Close ", "", "5"}) EXPECT_EQ(t->GetString_UIPair(miss), nullptr) << miss;
    EXPECT_EQ(ReadCells(Export(*t)).at(0), (std::vector<std::string>{"5", "确定", "ok", "core"}));
}

TEST(TextTables, InstanceIsNullAndUncachedUntilThePackMadeTheTable) {
    CleanTables clean;
    // Registering makes the tables known but creates none, so Instance() stays null until
    // GetOrCreateGetCsv runs. A null kept at this point would hide the table made later.
    AllTableDefines::RegisteAllTables();
    EXPECT_EQ(CStringTable::Instance(), nullptr);
    EXPECT_EQ(CStringTable::m_instance, nullptr) << "nothing cached";
    const auto made = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_String);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(CStringTable::Instance(), made);
    // Takes the table out of the manager only; Instance() goes on returning the one it cached.
    CsvManager::GetInstance().RemoveCSV(eTable_String);
    const std::weak_ptr<CsvExWrapper> alive = made;
    EXPECT_EQ(CStringTable::Instance(), alive.lock()) << "the instance keeps the table";
}

TEST(TextTables, ClearingTheLabelTableByNameThenLookingUp) {
    CleanTables clean;
    AllTableDefines::RegisteAllTables();
    CString_UITableFixture f;
    f.Row({{"m_nID", "5"}, {"m_strInfo", "确定"}});
    const std::string text = f.Text();
    const auto table = CsvManager::GetInstance().GetOrCreateGetCsv(AllTableDefines::GetTableType("string_ui"));
    ASSERT_TRUE(table->Load(tabletest::Bytes(text), stage::TextEncoding::Utf8, "csv/String_UI"));
    // Holds the row weakly, so the check after ClearData fails if the list or an index still owns
    // it.
    const std::weak_ptr<const CString_UIPair> row = CString_UITable::Instance()->GetString_UIPair("确定");
    table->ClearData();
    EXPECT_TRUE(row.expired());
    EXPECT_EQ(CString_UITable::Instance()->GetString_UIPair("确定"), nullptr);
    EXPECT_TRUE(CString_UITable::Instance()->m_dicEx.Empty());
    // A cleared table still counts as loaded, so this flag does not tell whether it has rows.
    EXPECT_TRUE(table->IsLoaded());
}

}  // namespace
