// Exported texts read back through the CsvEx cell rules.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/TableCore/TableExport.h"
#include "tests/TervaloUtil/CKindsTableFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::CleanTables;
using tabletest::Export;
using tabletest::Load;
using tabletest::ReadCells;

// CellForm answers how a text has to be written so that the table reader gives it back, or no
// value if that cannot be done. A comma, a leading space or a leading quote calls for surrounding
// quotes. Inner quotes are not doubled as in common CSV, so "q becomes ""q". Being the last column
// matters for a quoted text that ends in a quote.
TEST(TableExport, CellFormsOfAwkwardTexts) {
    struct Case {
        std::string_view text;
        bool last;
        std::optional<std::string> cell;
    };
    const Case cases[] = {
        {"plain", false, "plain"},
        {"", false, ""},
        {"", true, ""},
        {"trailing ", false, "trailing "},
        {"a, b", false, "\"a, b\""},
        {"a, b", true, "\"a, b\""},
        {" lead", false, "\" lead\""},
        {"\"q", false, "\"\"q\""},
        {"mid\"dle", false, "mid\"dle"},
        {"ab\"", false, "ab\""},
        {"ab\"", true, "ab\""},
        {"x,ab\"", false, "\"x,ab\"\""},
        {"x,ab\"", true, std::nullopt},   // a quoted text ending in a quote, in the last column
        {"a\",b", false, std::nullopt},   // a quote before a comma
        {"line\nbreak", false, std::nullopt},
        {"cr\r", true, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TableExport::CellForm(c.text, c.last), c.cell) << c.text << (c.last ? " (last)" : "");
    }
}

TEST(TableExport, AwkwardTextsReadBackEqualAndOnesThatCannotAreLogged) {
    CleanTables clean;
    const std::vector<std::string> texts = {"剑, 刀", " 前", "\"引", "x,ab\"", "ok"};
    CKindsTableFixture f;
    std::vector<std::string> ids, quoted;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ids.push_back(std::to_string(i + 1));
        // Each of these texts has a form in a column that is not the last, so the optional holds a
        // value; in the last column x,ab" would have none.
        quoted.push_back(*TableExport::CellForm(texts[i], false));
    }
    // A loop of its own, so that ids and quoted have stopped growing and no string moves while the
    // rows are added.
    for (std::size_t i = 0; i < texts.size(); ++i) f.Row({{"m_nID", ids[i]}, {"m_strName", quoted[i]}});
    const auto t = Load<CKindsTable>(f.Text());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(t->m_lst[i]->m_strName, texts[i]);
    // m_strNameES is the last column, where this text has no form, although it reads back from
    // m_strName in the same row. The two line breaks below differ as well: m_strDesc can write its
    // own as backslash-n, m_strName cannot.
    t->m_lst[3]->m_strNameES = "x,ab\"";
    t->m_lst[4]->m_strDesc = "two\nlines";
    t->m_lst[4]->m_strName = "one\nline";

    std::string exported;
    {
        LogCapture log;
        exported = Export(*t);
        // The columns count from 0, as the cell indexes below do. The m_strDesc text of key 5
        // brings no message, because its line break has a written form.
        EXPECT_EQ(log.Messages(), (std::vector<std::string>{
            "csv/Kinds: key 4, column 10 \"x,ab\"\": the text does not read back through the table reader; it is "
            "written as it stands",
            "csv/Kinds: key 5, column 5 \"one\nline\": the text does not read back through the table reader; it is "
            "written as it stands"}));
    }
    LogCapture quiet;
    const auto rows = ReadCells(exported);
    // Five rows become six: key 5 breaks after "one", and the next row starts with "line", which
    // puts the m_strDesc text at index 1.
    ASSERT_EQ(rows.size(), 6u) << "the line break outside the backslash-n columns splits its row";
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(rows[i][5], texts[i]);
    EXPECT_EQ(rows[4][5], "one");
    EXPECT_EQ(rows[5][1], "two\\nlines") << "a backslash-n column writes its line break back";
}

TEST(TableExport, PlainTextsAreWrittenExactlyAsTheyStand) {
    CleanTables clean;
    CKindsTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_strName", "名字 with trailing "}, {"m_strNameES", "mid\"quote"}});
    f.Row({{"m_nID", "2"}, {"m_strName", "a|b*c#d;e"}, {"m_strDesc", "x\\ny"}});
    const auto t = Load<CKindsTable>(f.Text());
    const std::string exported = Export(*t);
    // The leading line break ties the match to the start of a row. The unused column and the unset
    // texts show up as empty cells.
    EXPECT_NE(exported.find("\n1,0,0,0,False,名字 with trailing ,,,0|0|0,,mid\"quote\n"), std::string::npos) << exported;
    EXPECT_NE(exported.find("\n2,0,0,0,False,a|b*c#d;e,x\\ny,,0|0|0,,"), std::string::npos) << exported;
    // Row 1 holds a quote of its own, so the search starts at row 2.
    EXPECT_EQ(exported.find('"', exported.find("\n2,")), std::string::npos);
}

}  // namespace
