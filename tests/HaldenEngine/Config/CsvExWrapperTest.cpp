/*
 * Exercises a CSV table base class through two small subclasses, then the registry that creates
 * such tables on demand. A stream load parses bytes into cells, lets the subclass copy them into
 * its own records, then drops the cells and sets the loaded flag. A file load keeps the cells and
 * leaves the flag alone, and a save writes the records back through the cells. The registry tests
 * share a singleton and a global raw-mode switch, which their fixture puts back after each test.
 */
#include "HaldenEngine/Config/CsvExWrapper.h"
#include "HaldenEngine/Config/CsvManager.h"

#include "ConfigTestSupport.h"
#include "Stage/core/LogSink.h"
#include "Utilites/Config/GlobleConfig.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using cftest::Bytes;
using stage::LogCapture;
using stage::LogLevel;
using stage::TextEncoding;

// A table class built the way every table class is.
class SampleTable : public CsvExWrapper {
public:
    static std::shared_ptr<CsvExWrapper> CreateTable() { return std::make_shared<SampleTable>(); }

    // Rows are stored by the id in column 0, so if an id came twice the later row's name would
    // replace the earlier one.
    void _Load() override {
        ++loads;
        for (int r = 0; r < m_csv->GetRows(); ++r) {
            records[m_csv->GetIntData(r, 0)] = m_csv->GetData(r, 1);
        }
    }
    void _Save() override {
        // The base call has to come before the rows are added. In the save test the two loaded
        // rows are still held as cells, yet the file is expected to list each row once.
        CsvExWrapper::_Save();
        // The map is ordered by id, so rows are saved in ascending id order, whatever order they
        // were loaded or added in.
        for (const auto& [id, name] : records) {
            const int row = m_csv->AddRow();
            m_csv->SetData(row, 0, std::to_string(id));
            m_csv->SetData(row, 1, name);
        }
    }
    void ClearData() override { records.clear(); }

    std::map<int, std::string> records;
    int loads = 0;
};

// Holds no data. It stands for a wrong type in a typed lookup and for a second creator that must
// lose.
class OtherTable : public CsvExWrapper {};

// Three header lines come before the data, so this text gives two data rows of two columns.
constexpr std::string_view kText = "编号,名称\nid,name\nint,string\n1,剑\n2,刀\n";

TEST(CsvExWrapper, StreamLoadFillsRecordsAndDropsCells) {
    SampleTable t;
    LogCapture log;
    ASSERT_TRUE(t.Load(Bytes(kText), TextEncoding::Utf8, "csv/Sample"));
    EXPECT_EQ(t.records, (std::map<int, std::string>{{1, "剑"}, {2, "刀"}}));
    EXPECT_EQ(t.GetName(), "csv/sample");
    EXPECT_EQ(t.GetFileNums(), 0) << "the cells are dropped after _Load";
    EXPECT_EQ(t.GetCsv().GetCols(), 2) << "the header stays";
    EXPECT_TRUE(t.IsLoaded());
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"csv: load succeed,type = (anonymous namespace)::SampleTable"});

    // While loaded, a stream load changes nothing and reports success.
    EXPECT_TRUE(t.Load(Bytes("x\ny\nint\n9\n"), TextEncoding::Utf8, "csv/Other"));
    EXPECT_EQ(t.loads, 1);
    EXPECT_EQ(t.GetName(), "csv/other") << "the byte form names the table before the stream form looks";
    // With the flag cleared the next stream load is carried out. Left set, that load would be
    // passed over like the one above.
    t.SetLoad(false);
    EXPECT_TRUE(t.Load_Server(Bytes("x,y\nid,name\nint,string\n3,弓\n"), TextEncoding::Utf8, ""));
    EXPECT_EQ(t.GetName(), "csv/other") << "an empty name keeps the previous one";
    EXPECT_EQ(t.records.at(3), "弓");
}

TEST(CsvExWrapper, FailedStreamLoad) {
    SampleTable t;
    // Put in by hand, so that a failed load that wiped the records could be told from one that
    // leaves them alone.
    t.records[7] = "old";
    LogCapture log;
    EXPECT_FALSE(t.Load(Bytes("a,a\nb,c\nint,int\n"), TextEncoding::Utf8, "csv/x"));
    EXPECT_FALSE(t.IsLoaded());
    EXPECT_EQ(t.loads, 0);
    EXPECT_EQ(t.records.size(), 1u) << "the records it had stay";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "csv: load error!,type = (anonymous namespace)::SampleTable"));
    StreamWrapper none;
    EXPECT_FALSE(t.Load(none, TextEncoding::Utf8));
}

TEST(CsvExWrapper, FileLoadRetriesAsUtf8AndAlwaysRunsLoad) {
    cftest::TempDir dir;
    cftest::WriteFile(dir / "t.csv", kText);
    SampleTable t;
    LogCapture quiet;
    // Read as UTF-16 first the text has no usable header; the retry as UTF-8 reads it.
    EXPECT_TRUE(t.Load((dir / "t.csv").string(), TextEncoding::Utf16LE));
    EXPECT_EQ(t.records.size(), 2u);
    EXPECT_EQ(t.GetFileNums(), 2) << "a file load keeps the cells";
    EXPECT_FALSE(t.IsLoaded()) << "and leaves the flag alone";
    EXPECT_EQ(t.GetOpenPath(), (dir / "t.csv").string());

    // Rows that fail the row check still reach _Load.
    cftest::WriteFile(dir / "odd.csv", "a,b\nid,name\nint,string\n1,x\n2\n");
    SampleTable odd;
    quiet.Clear();
    // The last row has one cell where the header has two. The result is false, although _Load has
    // already run and filled the records.
    EXPECT_FALSE(odd.Load((dir / "odd.csv").string(), TextEncoding::Utf8));
    EXPECT_EQ(odd.loads, 1);
    EXPECT_EQ(odd.records.at(1), "x");
    // A load in UTF-8 is not tried a second time in UTF-8.
    EXPECT_EQ(quiet.Count(LogLevel::Error), 2u) << "one failed read, with its row check and path";
}

TEST(CsvExWrapper, SaveWritesRecordsBackToTheOpenPath) {
    cftest::TempDir dir;
    cftest::WriteFile(dir / "t.csv", kText);
    SampleTable t;
    ASSERT_TRUE(t.Load((dir / "t.csv").string(), TextEncoding::Default));
    t.records[3] = "弓";
    EXPECT_TRUE(t.Save("", TextEncoding::Utf8, false, false));
    // The empty path stands for the path of the load. The written file gains a UTF-8 byte order
    // mark that the input did not have, and ends without a line break.
    EXPECT_EQ(cftest::ReadFile(dir / "t.csv"), "\xEF\xBB\xBF编号,名称\nid,name\nint,string\n1,剑\n2,刀\n3,弓");
    // Opening failed, still true: the writer logged it.
    LogCapture log;
    // The folder exists but the file does not, which is enough for the open to fail. The caller
    // learns nothing from the return value; only the log tells.
    EXPECT_TRUE(t.Save((dir / "none.csv").string(), TextEncoding::Utf8, false, false));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(CsvExWrapper, CommaHelpers) {
    EXPECT_EQ(CsvExWrapper::LoadStringWithComma("a;b；c"), "a,b,c");
    // Separators are replaced one for one, so the empty item between two commas survives as two
    // semicolons.
    EXPECT_EQ(CsvExWrapper::SaveStringWithComma("a,b,,c"), "a;b;;c");
}

class CsvManagerTest : public ::testing::Test {
protected:
    // Registrations outlive a test, and the first creator for a number wins, so a leftover one
    // would beat the next test's own.
    void TearDown() override {
        CsvManager::ResetInstance();
        GlobleConfig::SetLoadRawResource(false);
    }
};

TEST_F(CsvManagerTest, CreatesOnlyOnRequest) {
    CsvManager& m = CsvManager::GetInstance();
    EXPECT_TRUE(m.IsAutoUpdate());
    int made = 0;
    m.AddCSVCreate(5, [&] { ++made; return SampleTable::CreateTable(); }, "csv/Sample");
    m.AddCSVCreate(5, [] { return std::make_shared<OtherTable>(); }, "csv/Again");
    EXPECT_EQ(m.GetCsv<SampleTable>(5), nullptr) << "GetCsv never creates";
    const auto t = m.GetOrCreateGetCsv(5);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(m.GetOrCreateGetCsv(5), t);
    EXPECT_EQ(made, 1) << "the first creator wins and runs once";
    EXPECT_EQ(m.GetCsv<SampleTable>(5), t);
    EXPECT_EQ(m.GetOrCreateGetCsv(6), nullptr);

    LogCapture log;
    EXPECT_EQ(m.GetCsv<OtherTable>(5), nullptr) << "a table of another class";
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);

    EXPECT_TRUE(m.GetTableNameByType(5).IsNull()) << "names are kept only when reading raw";
    EXPECT_EQ(m.GetTablesName(), nullptr);

    const std::shared_ptr<SampleTable> kept = m.GetCsv<SampleTable>(5);
    m.RemoveCSV(5);
    EXPECT_EQ(m.GetCsv<SampleTable>(5), nullptr);
    EXPECT_NE(kept, nullptr) << "a kept Instance outlives the registry's reference";
    // Holding kept also keeps its address in use, so the new table cannot land on the same address
    // and pass for the old one.
    EXPECT_NE(m.GetOrCreateGetCsv(5), kept) << "asked again, the table is created anew";
    m.Destroy();
    EXPECT_EQ(m.GetCsv<SampleTable>(5), nullptr);
}

TEST_F(CsvManagerTest, RawModeRecordsNames) {
    // Switched on before the registrations, because a name is recorded while its table is being
    // added.
    GlobleConfig::SetLoadRawResource(true);
    CsvManager& m = CsvManager::GetInstance();
    LogCapture log;
    m.AddCSVCreate(1, SampleTable::CreateTable, "csv/AltarBuff");
    m.AddCSVCreate(2, SampleTable::CreateTable, "csv/Item");
    m.AddCSVCreate(1, SampleTable::CreateTable, "csv/Again");
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"csv/Again重复注册"});
    EXPECT_EQ(m.GetTableNameByType(1), "csv/AltarBuff");
    ASSERT_NE(m.GetTablesName(), nullptr);
    EXPECT_EQ(m.GetTablesName()->Count(), 2);
}

}  // namespace
