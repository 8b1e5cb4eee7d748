// The registry of the 94 tables.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "HaldenEngine/Scene/SceneInfo.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::CleanTables;

// Registration has to give an unbroken run of numbers, the right name for each number and no error
// in the log. The later tests build on that: the manager's lookups go by these numbers, and
// GetTableType turns a name into one of them.
TEST(AllTableDefines, RegistersTheNinetyFourTablesInNumberOrder) {
    CleanTables clean;
    GlobleConfig::SetLoadRawResource(true);
    LogCapture log;
    AllTableDefines::RegisteAllTables();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    const auto* names = CsvManager::GetInstance().GetTablesName();
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(names->Count(), 94);
    // The counter rises with each entry, so a gap, a repeat or a swap fails at the first number
    // that is off. Together with the count of 94 this pins the numbers to exactly 1 to 94.
    std::uint32_t expected = 1;
    for (const auto& [number, name] : *names) EXPECT_EQ(number, expected++) << name;
    EXPECT_EQ(CsvManager::GetInstance().GetTableNameByType(1).Value(), "csv/AltarBuff");
    EXPECT_EQ(CsvManager::GetInstance().GetTableNameByType(63).Value(), "csv/String_UI");
    EXPECT_EQ(CsvManager::GetInstance().GetTableNameByType(90).Value(), "csv/Scene");
    EXPECT_EQ(CsvManager::GetInstance().GetTableNameByType(94).Value(), "csv/Pet_Promote");
    EXPECT_EQ(AllTableDefines::m_dic.Count(), 94);
    EXPECT_EQ(eTable_AltarBuff, 1);
    EXPECT_EQ(eTable_Pet_Promote, 94);
}

TEST(AllTableDefines, ASecondRunChangesNothingAndLogsOneError) {
    CleanTables clean;
    GlobleConfig::SetLoadRawResource(true);
    AllTableDefines::RegisteAllTables();
    // The table is fetched between the two runs, so the comparison at the end shows that the
    // second run keeps the instance already handed out.
    const auto table = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_String);
    // The capture starts after the first run and so counts the second alone. The two counts of one
    // together mean that the single entry is the error.
    LogCapture log;
    AllTableDefines::RegisteAllTables();
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(AllTableDefines::m_dic.Count(), 94);
    EXPECT_EQ(CsvManager::GetInstance().GetTablesName()->Count(), 94);
    EXPECT_EQ(CsvManager::GetInstance().GetOrCreateGetCsv(eTable_String), table);
}

TEST(AllTableDefines, GetTableTypeByLowerCaseName) {
    CleanTables clean;
    // The lookup has nothing to search until RegisteAllTables has run, so even a valid name gives
    // eTable_None.
    EXPECT_EQ(AllTableDefines::GetTableType("diamond"), eTable_None) << "before registration";
    EXPECT_EQ(AllTableDefines::GetTableType("string"), eTable_None);
    AllTableDefines::RegisteAllTables();
    // Names are matched exactly: capitals are not folded and the trailing space of "altarbuff " is
    // not trimmed. Several names may lead to one table, as the three for eTable_Diamond do, while
    // "string" and "string_ui" stay apart.
    const std::pair<std::string_view, eAllTables> cases[] = {
        {"diamond", eTable_Diamond},      {"diamond_old", eTable_Diamond}, {"mydiamonds", eTable_Diamond},
        {"String", eTable_None},          {"", eTable_None},               {"string", eTable_String},
        {"string_ui", eTable_String_UI}, {"exp_collect", eTable_Exp_Collect}, {"Diamond", eTable_None},
        {"pet_promote", eTable_Pet_Promote}, {"altarbuff ", eTable_None},
    };
    for (const auto& [name, number] : cases) EXPECT_EQ(AllTableDefines::GetTableType(name), number) << name;
}

TEST(AllTableDefines, EveryDescribedTableIsItsOwnInstanceAndTheSceneTableIsHandWritten) {
    CleanTables clean;
    AllTableDefines::RegisteAllTables();
    const auto described = AllTableDefines::DescribedSchemas();
    ASSERT_FALSE(described.empty());
    // Starting from 0 with a strict comparison rules out the number 0 and any number described
    // twice, as well as a wrong order.
    std::uint32_t last = 0;
    for (const TableSchema* s : described) {
        EXPECT_GT(s->number, last) << "number order";
        last = s->number;
        const auto made = CsvManager::GetInstance().GetOrCreateGetCsv(s->number);
        ASSERT_NE(made, nullptr) << s->csvName;
        EXPECT_EQ(made->TypeName(), s->className);
        // The instance accessor is optional in a schema. Where there is one, it must return the
        // very object the manager holds, or the two would show different rows.
        if (s->instance != nullptr) {
            EXPECT_EQ(s->instance(), made) << s->csvName;
        }
    }
    const auto scene = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Scene);
    ASSERT_NE(std::dynamic_pointer_cast<SceneInfo>(scene), nullptr);
    // Three heading rows stand before the data, so 7,town is the only record: key 7 with the name
    // town.
    EXPECT_TRUE(scene->Load(tabletest::Bytes("a,b\na,b\nint,string\n7,town\n"), stage::TextEncoding::Utf8, "csv/Scene"));
    const auto table = CsvManager::GetInstance().GetCsv<SceneInfo>(eTable_Scene);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->GetSceneData(7), nullptr);
    EXPECT_EQ(table->GetSceneData(7)->strName, "town");
    // Asking for a table under the wrong class gives null instead of a pointer of the wrong type.
    EXPECT_EQ(CsvManager::GetInstance().GetCsv<CStringTable>(eTable_Scene), nullptr) << "a class mismatch";
}

}  // namespace
