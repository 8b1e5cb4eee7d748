// Every game table loads a file of distinct cells of each kind and exports
// it back; python3 writes the files and reads the exports with its own CSV
// reader.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "tests/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using tabletest::CleanTables;

// Sends every described table through a round trip that an independent CSV reader judges. The
// schemas are written out as text, a Python script generates one CSV per table from that, each
// file is loaded and saved again, and the script then checks the exports. The kind names given
// here are part of that text format, so the script has to know the same words. A second test
// covers when a table's instance accessor starts to return something.
const char* KindName(TableCellKind kind) {
    switch (kind) {
        case TableCellKind::Int32: return "Int32";
        case TableCellKind::UInt32: return "UInt32";
        case TableCellKind::Int64: return "Int64";
        case TableCellKind::Float: return "Float";
        case TableCellKind::Bool: return "Bool";
        case TableCellKind::Text: return "Text";
        case TableCellKind::TextLines: return "TextLines";
        case TableCellKind::FirstPiece: return "FirstPiece";
        case TableCellKind::Vector: return "Vector";
    }
    // The switch has no default label, so a compiler that warns about unhandled enumerators can
    // point at a newly added kind.
    return "?";
}

std::string Python(const std::string& args) {
    const auto script = std::filesystem::path(TERVALO_SOURCE_DIR) / "tests/TervaloUtil/data/table_round_trip.py";
    // Error output is folded into the captured text, so a Python traceback appears in the failure
    // message. It also means that a stray warning would spoil the exact comparison of the check
    // result.
    const auto result = externaltool::RunCommand(externaltool::Python() + " " + script.string() + " " + args + " 2>&1");
    EXPECT_EQ(result.status, 0) << result.out;
    return result.out;
}

TEST(GameTablesRoundTrip, PythonReadsTheExportOfEveryGameTable) {
    CleanTables clean;
    stage::LogCapture log;
    const auto folder = externaltool::TempPath("game_tables");
    std::filesystem::create_directories(folder);
    const auto schemas = folder / "schemas.txt";
    std::ostringstream s;
    std::size_t count = 0;
    for (const TableSchema* t : AllTableDefines::DescribedSchemas()) {
        // Drops the first four characters of the CSV name; substr throws if a name is shorter than
        // that.
        const std::string name(t->csvName.substr(4));
        s << "T " << t->number << ' ' << name << ' ' << (t->exports ? 1 : 0) << '\n';
        for (const TableColumn& c : t->columns) {
            s << "C " << c.index << ' ' << KindName(c.kind) << ' ' << TableSchema::TypeWord(c.kind) << ' '
              << (c.kind == TableCellKind::FirstPiece ? c.sample : "") << '\n';
        }
        ++count;
    }
    // The schema list has to be on disk before gen runs, and gen before the loop below, which
    // reads the files it makes.
    externaltool::WriteFile(schemas, s.str());
    Python("gen " + schemas.string() + " " + folder.string());
    for (const TableSchema* t : AllTableDefines::DescribedSchemas()) {
        const auto base = folder / std::to_string(t->number);
        // Binary mode keeps the line ends as they are in the file, with no translation by the
        // platform.
        std::ifstream in(base.string() + ".csv", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto table = t->create();
        ASSERT_TRUE(table->Load(tabletest::Bytes(text), stage::TextEncoding::Utf8, t->csvName)) << t->csvName;
        ASSERT_TRUE(table->Save(base.string() + ".out", stage::TextEncoding::Utf8, true, false)) << t->csvName;
    }
    // The number in the expected answer ties the script to the schemas listed above, so a table it
    // passed over fails the test.
    EXPECT_EQ(Python("check " + schemas.string() + " " + folder.string()), "ok " + std::to_string(count) + "\n");
}

TEST(GameTablesRoundTrip, InstanceIsNullUntilThePackMadeTheTable) {
    CleanTables clean;
    AllTableDefines::RegisteAllTables();
    std::size_t withoutInstance = 0;
    for (const TableSchema* t : AllTableDefines::DescribedSchemas()) {
        if (t->instance == nullptr) {
            ++withoutInstance;
            continue;
        }
        // Registering alone must not make a table: the accessor stays null until GetOrCreateGetCsv
        // is asked for the number, and then returns that same object.
        EXPECT_EQ(t->instance(), nullptr) << t->csvName;
        const auto made = CsvManager::GetInstance().GetOrCreateGetCsv(t->number);
        EXPECT_EQ(t->instance(), made) << t->csvName;
    }
    EXPECT_GE(withoutInstance, 4u) << "7, 22, 24 and 38 at least";
}

}  // namespace
