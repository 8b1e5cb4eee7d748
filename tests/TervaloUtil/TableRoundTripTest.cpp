// Every described table, generically: a fixture of each column's sample
// cell, load, export, read again, the same cells.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/TableCore/TableFixture.h"

#include <gtest/gtest.h>

namespace {

using tabletest::CleanTables;
using tabletest::Export;
using tabletest::ReadCells;

// Builds a two-row CSV fixture for each schema that exports, loads it into a new table, and
// compares the cells the table writes with the cells put in. The cells matrix is both the source
// of the fixture and the expected result, so no table needs its own expectations. A CleanTables in
// the loop body separates one schema's statics from the next.
std::vector<const TableSchema*> AllDescribed() {
    const auto game = AllTableDefines::DescribedSchemas();
    std::vector<const TableSchema*> all(game.begin(), game.end());
    for (const TableSchema* s : {&CKindsTable::Schema(), &CRulesTable::Schema(), &CFrozenTable::Schema()}) {
        all.push_back(s);
    }
    return all;
}

// The sample of the key column would give both rows the same key, and a repeated key drops the
// later row. Row 0 gets "1" or "k1", row 1 "2" or "k2", according to the column kind.
std::string KeyCell(const TableColumn& key, int row) {
    const std::string n = std::to_string(row + 1);
    switch (key.kind) {
        case TableCellKind::Int32:
        case TableCellKind::UInt32:
        case TableCellKind::Int64: return n;
        default: return "k" + n;
    }
}

TEST(TableRoundTrip, EveryDescribedTableWritesBackTheCellsItRead) {
    for (const TableSchema* s : AllDescribed()) {
        if (!s->exports) continue;
        CleanTables clean;
        stage::LogCapture log;
        const TableColumn* key = nullptr;
        for (const TableColumn& c : s->columns) {
            if (c.index == s->keyColumn) key = &c;
        }
        ASSERT_NE(key, nullptr) << s->csvName;
        TableFixture fixture(*s);
        std::vector<std::vector<std::string>> cells(2);
        for (int r = 0; r < 2; ++r) {
            std::vector<std::pair<std::string_view, std::string_view>> row;
            // Sized by the schema's width, so a column without a description stays empty here and
            // has to come back empty.
            cells[r].assign(static_cast<std::size_t>(s->width), "");
            for (const TableColumn& c : s->columns) {
                cells[r][static_cast<std::size_t>(c.index)] = &c == key ? KeyCell(c, r) : std::string(c.sample);
            }
            // The row holds views into cells[r], so all cells are filled before the first view is
            // taken.
            for (const TableColumn& c : s->columns) row.emplace_back(c.field, cells[r][static_cast<std::size_t>(c.index)]);
            fixture.Row(row);
        }
        const auto table = s->create();
        ASSERT_TRUE(table->Load(fixture.Bytes(), stage::TextEncoding::Utf8, s->csvName)) << s->csvName;
        EXPECT_EQ(ReadCells(Export(*table)), cells) << s->csvName;
        EXPECT_FALSE(log.Contains(stage::LogLevel::Error, "does not read back")) << s->csvName;
        EXPECT_FALSE(log.Contains(stage::LogLevel::Error, "is not a number")) << s->csvName;
        EXPECT_FALSE(log.Contains(stage::LogLevel::Error, "错误的枚举类型")) << s->csvName;
    }
}

}  // namespace
