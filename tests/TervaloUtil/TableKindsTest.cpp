// The table pattern on the small tables described for the tests: every cell
// kind, the enumeration converters, the export and the data faults.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "Stage/runtime/StringSplit.h"
#include "tests/TervaloUtil/CKindsTableFixture.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::CleanTables;
using tabletest::Export;
using tabletest::Load;
using tabletest::ReadCells;

// The name line stands twice, and the type line has no final line break. The numeric indexes into
// exported rows follow this column order: 0 is m_nID, 5 m_strName, 7 m_strType and 10 m_strNameES.
constexpr std::string_view kHeader =
    "m_nID,m_uMask,m_lValue,m_fRate,m_bOpen,m_strName,m_strDesc,m_strType,m_vecPos,unused9,m_strNameES\n"
    "m_nID,m_uMask,m_lValue,m_fRate,m_bOpen,m_strName,m_strDesc,m_strType,m_vecPos,unused9,m_strNameES\n"
    "int,uint,int64,float,bool,string,string,string,Vector3,string,string";

TEST(TableKinds, EachCellKindLoadsAndExportsItsOwnForm) {
    CleanTables clean;
    CKindsTableFixture f;
    // The same backslash-n stays two characters in m_strName and becomes a line break in
    // m_strDesc, where a backslash before another letter is kept.
    f.Row({{"m_nID", "7"}, {"m_uMask", "-1"}, {"m_lValue", "-9000000000"}, {"m_fRate", "0.10"},
           {"m_bOpen", "TRUE"}, {"m_strName", "剑\\n盾"}, {"m_strDesc", "a\\nb\\c"}, {"m_strType", "WuPin|物品"},
           {"m_vecPos", "1|2.50|-3"}, {"m_strNameES", "old"}});
    f.Row({{"m_nID", "8"}, {"m_uMask", "4294967295"}, {"m_bOpen", "1"}, {"m_strType", "Gold|金"}});
    // The row above holds the largest value that fits in 32 bits; one more, 4294967296, does not
    // fit and loads as 0, as does the float cell x.
    f.Row({{"m_nID", "9"}, {"m_uMask", "4294967296"}, {"m_fRate", "x"}, {"m_bOpen", "false"}});
    EXPECT_EQ(f.Text().substr(0, kHeader.size()), kHeader) << "the fixture is full width with its header lines";

    LogCapture log;
    const auto t = Load<CKindsTable>(f.Text());
    ASSERT_EQ(t->m_lst.size(), 3u);
    const CKindsPair& a = *t->m_lst[0];
    // -1 has all 32 bits set, which reads as 2^32 - 1 when unsigned.
    EXPECT_EQ(a.m_uMask, 4294967295u) << "an int cell's bits";
    EXPECT_EQ(a.m_lValue, -9000000000LL);
    EXPECT_EQ(a.m_fRate, 0.1f);
    EXPECT_TRUE(a.m_bOpen);
    EXPECT_EQ(a.m_strName, "剑\\n盾") << "a text column keeps backslash and n";
    EXPECT_EQ(a.m_strDesc, "a\nb\\c");
    // Loading keeps the part before the bar, so 物品 is gone from here on and the export has to
    // build the second part anew.
    EXPECT_EQ(a.m_strType, "WuPin");
    EXPECT_EQ(a.m_vecPos, stage::Vector3(1.0f, 2.5f, -3.0f));
    EXPECT_EQ(t->m_lst[1]->m_uMask, 4294967295u) << "the unsigned decimal reads back as the same bits";
    EXPECT_FALSE(t->m_lst[1]->m_bOpen) << "\"1\" is no bool";
    EXPECT_EQ(t->m_lst[2]->m_uMask, 0u);
    EXPECT_EQ(t->m_lst[2]->m_fRate, 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "unreadable plain cells are 0 without a word";

    const auto rows = ReadCells(Export(*t));
    ASSERT_EQ(rows.size(), 3u);
    // The export settles on one form for each kind: -1 is written unsigned, 0.10 and 2.50 lose
    // their last zero, TRUE becomes True, and the line break in m_strDesc turns back into
    // backslash-n.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"7", "4294967295", "-9000000000", "0.1", "True", "剑\\n盾", "a\\nb\\c",
                                                 "WuPin|WuPin", "1|2.5|-3", "", "old"}));
    EXPECT_EQ(rows[1][1], "4294967295");
    EXPECT_EQ(rows[1][4], "False");
    EXPECT_EQ(rows[1][7], "Gold|HuoBi") << "the stored name, then the member's name";
    EXPECT_EQ(rows[2][7], "") << "an empty name exports an empty cell";
    EXPECT_EQ(rows[2][8], "0|0|0");
}

// Python works out the expected texts: each cell is rounded to a 32-bit float by packing and
// unpacking it, then printed with %.7G. The cells reach from 1e-38 to 16777217, so both plain
// digits and exponents occur. The test needs a Python it can run.
TEST(TableKinds, FloatsExportWithSevenDigitsAsPythonWritesTheFloat32) {
    CleanTables clean;
    const std::vector<std::string> cells = {"0.1",   "1E-05",      "1e7",     "12345678", "16777217",
                                            "-2.5",  "3.14159265", "100",     "0.000123456789",
                                            "1e-38", "123456.7",   "9999999", "0"};
    CKindsTableFixture f;
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < cells.size(); ++i) ids.push_back(std::to_string(i + 1));
    for (std::size_t i = 0; i < cells.size(); ++i) f.Row({{"m_nID", ids[i]}, {"m_fRate", cells[i]}});
    const auto t = Load<CKindsTable>(f.Text());
    const auto rows = ReadCells(Export(*t));
    ASSERT_EQ(rows.size(), cells.size());

    std::string script = "import struct\nfor t in [";
    for (const std::string& c : cells) script += "'" + c + "',";
    script += "]:\n    v = struct.unpack('<f', struct.pack('<f', float(t)))[0]\n    print('%.7G' % v)\n";
    const auto py = externaltool::TempPath("floats.py");
    externaltool::WriteFile(py, script);
    const auto result = externaltool::RunCommand(externaltool::Python() + " " + py.string());
    ASSERT_EQ(result.status, 0);
    std::vector<std::string> expected = stage::Split(result.out, '\n');
    // print ends its last line with a line break, so the split leaves an empty piece at the end
    // that would spoil the count.
    expected.pop_back();
    ASSERT_EQ(expected.size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(rows[i][3], expected[i]) << cells[i];
    // 16777217 has no 32-bit float and is stored as 16777216; seven digits make that 1.677722E+07,
    // which is 16777220 when read again.
    EXPECT_EQ(rows[4][3], "1.677722E+07") << "a float needing more digits changes on the round trip";
}

// The names are state of the table class and need no instance, so the first check depends on
// starting with none loaded. An empty name stays silent even after loading, unlike an unknown one.
TEST(TableKinds, ConvertersAnswerZeroSilentlyUntilLoadedAndLogUnknownNamesAfter) {
    CleanTables clean;
    LogCapture log;
    EXPECT_EQ(CKindsTable::GetType("WuPin"), eType_None) << "before the first LoadEnumType";
    EXPECT_EQ(log.Count(), 0u);
    CKindsTable::LoadEnumType();
    EXPECT_EQ(CKindsTable::GetType("WuPin"), eType_WuPin);
    EXPECT_EQ(CKindsTable::GetType("Gold"), eType_HuoBi);
    EXPECT_EQ(CKindsTable::GetType(""), eType_None);
    EXPECT_EQ(log.Count(), 0u);
    // Matching is exact in case and spaces and goes by the stored name: Gold is converted to
    // eType_HuoBi, yet HuoBi itself is not accepted.
    for (const char* unknown : {"wupin", "WuPin ", "HuoBi", "None"}) {
        // Cleared in each round, so that Messages holds the one entry for this name.
        log.Clear();
        EXPECT_EQ(CKindsTable::GetType(unknown), eType_None) << unknown;
        EXPECT_EQ(log.Messages(), std::vector<std::string>{std::string("错误的枚举类型！str=") + unknown});
    }
}

// Loading keeps the text before the bar without checking it. The export has to convert it, so the
// error appears there, and the unknown name is lost from the exported text.
TEST(TableKinds, AnUnknownEnumeratedNameLoadsAndExportsAnEmptyCell) {
    CleanTables clean;
    CKindsTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_strType", "Nope|x"}});
    LogCapture log;
    bool ok = false;
    const auto t = Load<CKindsTable>(f.Text(), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(t->m_lst.at(0)->m_strType, "Nope");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "the name is only converted on use";
    // The export comes before the log check, because it is what logs the error.
    EXPECT_EQ(ReadCells(Export(*t)).at(0).at(7), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "错误的枚举类型！str=Nope"));
}

TEST(TableKinds, ATableWithoutRowsExportsItsHeaderLinesOnly) {
    CleanTables clean;
    const auto t = Load<CKindsTable>(CKindsTableFixture().Text());
    EXPECT_TRUE(t->m_lst.empty());
    // The text starts with the UTF-8 byte order mark, and the header lines keep their final line
    // break even with no row after them.
    EXPECT_EQ(Export(*t), "\xEF\xBB\xBF" + std::string(kHeader) + "\n");
}

// Has the saved file read by Python's csv module as well, so the format is not judged by the table
// reader alone.
TEST(TableKinds, PythonCsvReadsTheExportedFile) {
    CleanTables clean;
    CKindsTableFixture f;
    // The quotes around the two names belong to the cell form and not to the loaded text; saving
    // has to put them back for the comma and for the leading space.
    f.Row({{"m_nID", "1"}, {"m_strName", "\"剑, 刀\""}, {"m_strDesc", "x\\ny"}, {"m_strType", "WuPin"}});
    f.Row({{"m_nID", "2"}, {"m_strName", "\" 前\""}, {"m_strNameES", "mid\"quote"}});
    bool ok = false;
    const auto t = Load<CKindsTable>(f.Text(), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(t->m_lst.at(1)->m_strName, " 前");
    const auto path = externaltool::TempPath("kinds.csv");
    t->Save(path.string(), stage::TextEncoding::Utf8, true, false);
    // Three header lines and two rows make the five. The text is split at line breaks before csv
    // sees it, which works because no cell here holds a raw one. Backslashes pass through two
    // layers, C++ and then Python, so four of them here stand for one in the file.
    const std::string script =
        "import csv, sys\n"
        "raw = open(sys.argv[1], 'rb').read()\n"
        "assert raw.startswith(b'\\xef\\xbb\\xbf'), 'BOM'\n"
        "assert b'\\r' not in raw and not raw.endswith(b'\\n'), 'LF, no final line end'\n"
        "rows = list(csv.reader(raw.decode('utf-8-sig').split('\\n')))\n"
        "assert len(rows) == 5, rows\n"
        "assert rows[3] == ['1', '0', '0', '0', 'False', '剑, 刀', 'x\\\\ny', 'WuPin|WuPin', '0|0|0', '', ''], rows[3]\n"
        "assert rows[4][5] == ' 前' and rows[4][10] == 'mid\"quote', rows[4]\n"
        "print('ok')\n";
    const auto py = externaltool::TempPath("kinds_csv.py");
    externaltool::WriteFile(py, script);
    // Standard error is joined to the output, so that a failed assert in the script shows up in
    // the message below.
    const auto result = externaltool::RunCommand(externaltool::Python() + " " + py.string() + " " + path.string() + " 2>&1");
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(result.out, "ok\n");
}

}  // namespace
