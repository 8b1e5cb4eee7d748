#include "HaldenEngine/Config/CsvEx.h"

#include "ConfigTestSupport.h"
#include "Stage/core/LogSink.h"
#include "Stage/runtime/NumberText.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "tests/TestPaths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using cftest::Bytes;
using stage::LogCapture;
using stage::LogLevel;
using stage::TextEncoding;
using Rows = std::vector<std::vector<std::string>>;

constexpr std::string_view kHeader = "编号,名称,数值\nid,name,value\nint,string,float\n";

bool LoadText(CsvEx& csv, std::string_view text, TextEncoding enc = TextEncoding::Utf8) {
    return csv.LoadBytes(Bytes(text), enc);
}

std::vector<std::string> Cells(std::string_view line) {
    std::vector<std::string> cells;
    CsvEx::SplitCells(line, cells);
    return cells;
}

TEST(CsvExCells, CellRules) {
    struct Case {
        std::string_view line;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,c", {"a", "", "c"}},
        {"a,b,", {"a", "b", ""}},
        {",a", {"", "a"}},
        {"  a  ,b", {"a  ", "b"}},
        {"a, ", {"a"}},                            // a last cell of spaces only is no cell
        {"\"x,y\",z", {"x,y", "z"}},               // a quoted cell may hold commas
        {"\"\",b", {"", "b"}},                     // empty quoted cell, then the next cell
        {"a,\"\"", {"a", ""}},                     // empty quoted cell ending the line
        {"a,\"", {"a"}},                           // lone quote at the end: never closed, no cell
        {"\"open,cell", {"open,cell"}},            // an unclosed quote runs to the end
        {"\"a\"\"b\",c", {"a\"\"b", "c"}},         // a doubled quote stays two quotes
        {"say \"hi\",x", {"say \"hi\"", "x"}},     // a quote inside a plain cell is a character
        {"\"ab\"c", {"ab", "c"}},                  // closing quote among the last two characters
        {"\"ab\"cd", {"ab\"cd"}},                  // ... but not three from the end
        {"\"ab\"中", {"ab", "中"}},                // one CJK character is one UTF-16 unit
        {"\"ab\"中文", {"ab\"中文"}},
        {"\"ab\"😀", {"ab\"😀"}},                  // a character above U+FFFF is two units
        {"", {}},
        {",", {"", ""}},
        {"\t a", {"\t a"}},                        // only U+0020 is skipped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cells(c.line), c.cells) << c.line;
    }
}

TEST(CsvExRead, HeaderOnlyAndBlankLines) {
    CsvEx csv;
    ASSERT_TRUE(LoadText(csv, kHeader));
    EXPECT_EQ(csv.GetRows(), 0);
    EXPECT_EQ(csv.GetCols(), 3);
    EXPECT_TRUE(csv.CheckCSV());
    EXPECT_EQ(csv.GetArrCName()[0], "编号");
    EXPECT_EQ(csv.GetIndexType(), (std::vector<CsvEx::eTypes>{CsvEx::TypeInt, CsvEx::TypeString, CsvEx::Typefloat}));

    CsvEx rows;
    ASSERT_TRUE(LoadText(rows, std::string(kHeader) + "1,a,2\n , ,,\n\n,x,\n   \n3,b,4"));
    EXPECT_EQ(rows.Rows(), (Rows{{"1", "a", "2"}, {"", "x", ""}, {"3", "b", "4"}}));
}

TEST(CsvExRead, HeaderFailures) {
    struct Case {
        std::string_view text;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"", {}},
        {"\nid,name\nint,int\n", {}},
        {"a,b\n", {}},
        {"a,b\nid,name\n\n", {}},
        {"a,b,a\nid,name,x\nint,int,int\n", {"第0列a和第2列a重复", "表头第一行重复！读取失败!"}},
        {"a,b,c\nid,name,id\nint,int,int\n", {"第0列id和第2列id重复", "表头第二行重复！读取失败!"}},
        {"a,,\nid,name,x\nint,int,int\n", {"第1列和第2列重复", "表头第一行重复！读取失败!"}},
        // A wide header: of two repeats, the one whose first column comes first.
        {"k,b,c,d,e,f,g,h,a,j,a,k\nid,name,x\nint,int,int\n", {"第0列k和第11列k重复", "表头第一行重复！读取失败!"}},
        {"a,b,c,d,e,f,g,h,i,j,k,l\n1,2,3,4,5,6,7,8,9,6,0,9\nint\n", {"第5列6和第9列6重复", "表头第二行重复！读取失败!"}},
        {"a,b,c\nid,name\nint,int,int\n", {"表头字段长度不符！读取失败!"}},
        {"a,b\nid,name\nint,int,int\n1,2\n", {"表头字段长度不符！读取失败!"}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        CsvEx csv;
        EXPECT_FALSE(LoadText(csv, c.text)) << c.text;
        EXPECT_EQ(csv.GetRows(), 0) << c.text;
        EXPECT_EQ(log.Messages(), c.errors) << c.text;
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors.size());
    }
}

TEST(CsvExRead, TypeNames) {
    const std::pair<std::string_view, CsvEx::eTypes> cases[] = {
        {"double", CsvEx::Typedouble}, {"float", CsvEx::Typefloat},   {"int", CsvEx::TypeInt},
        {"uint", CsvEx::TypeUint},     {"bool", CsvEx::TypeBool},     {"string", CsvEx::TypeString},
        {"int64", CsvEx::TypeInt64},   {"Vector3", CsvEx::TypeVector3}, {"Int", CsvEx::TypeUnknown},
        {"vector3", CsvEx::TypeUnknown}, {" int", CsvEx::TypeUnknown}, {"", CsvEx::TypeUnknown},
    };
    for (const auto& [name, type] : cases) {
        EXPECT_EQ(CsvEx::String2Type(name), type) << name;
        if (type != CsvEx::TypeUnknown) {
            EXPECT_EQ(CsvEx::Type2String(type), name);
        }
    }
    EXPECT_STREQ(CsvEx::Type2String(CsvEx::TypeUnknown), "");
    EXPECT_EQ(static_cast<int>(CsvEx::TypeVector3), 8);
}

TEST(CsvExRead, MirroredRowCheck) {
    CsvEx pass;
    EXPECT_TRUE(LoadText(pass, "a,b\nx,y\nint,int\n1,2\n1,2,3,4,5\n1,2"));
    EXPECT_EQ(pass.GetRows(), 3);

    LogCapture log;
    CsvEx fail;
    EXPECT_FALSE(LoadText(fail, "a,b\nx,y\nint,int\n1,2\n3,4\n5,6,7\n8,9"));
    EXPECT_EQ(fail.GetRows(), 4) << "a failed row check keeps the rows";
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].message, "表格行数：4");
    EXPECT_EQ(entries[1].message, "第1行：列数2，内容:3、4、");
    EXPECT_EQ(entries[2].message, "第2行：列数3，内容:5、6、7、");
    EXPECT_EQ(entries[3].message, "行数据格式：x、y、");
    EXPECT_EQ(entries[4].message, "Csv文件有问题");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(entries[i].level, LogLevel::Warning);
    EXPECT_EQ(entries[4].level, LogLevel::Error);
}

TEST(CsvExRead, LineEnds) {
    for (std::string_view end : {"\n", "\r", "\r\n"}) {
        std::string text;
        for (std::string_view l : {"a,b", "x,y", "int,string", "1,p", "2,q"}) {
            text += l;
            text += end;
        }
        CsvEx csv;
        ASSERT_TRUE(LoadText(csv, text));
        EXPECT_EQ(csv.Rows(), (Rows{{"1", "p"}, {"2", "q"}}));
    }
    // "\n\r" is two line ends, the second giving a blank line that is dropped.
    CsvEx mixed;
    ASSERT_TRUE(LoadText(mixed, "a,b\r\nx,y\rint,int\n\r1,2\n\r\n3,4"));
    EXPECT_EQ(mixed.Rows(), (Rows{{"1", "2"}, {"3", "4"}}));
}

TEST(CsvExRead, WideHeaderLinesSplitAtEveryComma) {
    // Lines of many widths, so that their commas and ends fall at every place
    // of a sixteen-byte block; quotes in the header are plain bytes.
    for (std::string_view end : {"\n", "\r", "\r\n"}) {
        for (int cols = 1; cols <= 20; ++cols) {
            std::vector<std::string> captions, names;
            std::vector<CsvEx::eTypes> types;
            std::string text[3];
            for (int c = 0; c < cols; ++c) {
                captions.push_back(c == 3 ? "" : "列" + std::string(static_cast<std::size_t>(c % 3), '"') + std::to_string(c));
                names.push_back("m_" + std::string(static_cast<std::size_t>(c % 5), 'x') + std::to_string(c));
                types.push_back(c % 2 == 0 ? CsvEx::TypeInt : CsvEx::TypeString);
                for (int l = 0; l < 3; ++l) text[l] += c == 0 ? "" : ",";
                text[0] += captions.back();
                text[1] += names.back();
                text[2] += CsvEx::Type2String(types.back());
            }
            CsvEx csv;
            ASSERT_TRUE(LoadText(csv, text[0] + std::string(end) + text[1] + std::string(end) + text[2] +
                                          std::string(end) + "5" + std::string(end)))
                << cols;
            EXPECT_EQ(csv.GetArrCName(), captions) << cols;
            EXPECT_EQ(csv.GetArrEName(), names) << cols;
            EXPECT_EQ(csv.GetIndexType(), types) << cols;
            EXPECT_EQ(csv.Rows(), (Rows{{"5"}})) << cols;
        }
    }
}

TEST(CsvExRead, ByteOrderMarksAgainstPythonAndIconv) {
    cftest::TempDir dir;
    ASSERT_EQ(cftest::Run(std::string("'") + TERVALO_PYTHON + "' '" + cftest::Fixture("csv_encodings.py") +
                          "' '" + dir.Path().string() + "'"),
              0);
    const Rows expected{{"1", "剑", "1.5"}, {"2", "a,b", "-3"}, {"3", "😀x", "7"}};
    for (std::string_view name :
         {"utf8", "utf8bom", "utf16le", "utf16be", "utf32le", "utf32be", "utf16le.iconv", "utf16be.iconv",
          "utf32le.iconv", "utf32be.iconv"}) {
        // The caller's encoding is UTF-8; the mark overrides it.
        CsvEx csv;
        ASSERT_TRUE(csv.Load((dir / (std::string(name) + ".csv")).string(), TextEncoding::Utf8)) << name;
        EXPECT_EQ(csv.Rows(), expected) << name;
        EXPECT_EQ(csv.GetArrCName()[0], "编号") << name << ": the mark is not part of the first caption";
    }
    // Without a mark the caller's encoding decides.
    const auto utf16 = cftest::ReadBytes(dir / "utf16le.csv");
    CsvEx bare;
    ASSERT_TRUE(bare.LoadBytes(std::span(utf16).subspan(2), TextEncoding::Utf16LE));
    EXPECT_EQ(bare.Rows(), expected);
}

TEST(CsvExRead, IllFormedBytesBecomeReplacementCharacters) {
    CsvEx csv;
    ASSERT_TRUE(LoadText(csv, "a,b\nx,y\nint,int\n1,\xE5\x89\n"));
    EXPECT_EQ(csv.GetData(0, 1), "\xEF\xBF\xBD");
}

TEST(CsvExGetters, NumberRules) {
    CsvEx csv;
    ASSERT_TRUE(LoadText(csv, "c\nv\nstring\n"
                              " 7 \n12.5\n-2147483648\n2147483648\n1.0\n+5\n1e3\n-0.25\nTRUE\n true \n1\nfalse\n"
                              "abc\n9223372036854775807\n"));
    struct Case {
        int row;
        std::int32_t i;
        std::int64_t l;
        float f;
        bool b;
    };
    const Case cases[] = {
        {0, 7, 7, 7.0f, false},
        {1, 0, 0, 12.5f, false},
        {2, INT32_MIN, INT32_MIN, -2147483648.0f, false},
        {3, 0, 2147483648LL, 2147483648.0f, false},
        {4, 0, 0, 1.0f, false},
        {5, 5, 5, 5.0f, false},
        {6, 0, 0, 1000.0f, false},
        {7, 0, 0, -0.25f, false},
        {8, 0, 0, 0.0f, true},
        {9, 0, 0, 0.0f, true},
        {10, 1, 1, 1.0f, false},
        {11, 0, 0, 0.0f, false},
        {12, 0, 0, 0.0f, false},
        {13, 0, INT64_MAX, 9223372036854775807.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(csv.GetIntData(c.row, 0), c.i) << c.row;
        EXPECT_EQ(csv.GetInt64Data(c.row, 0), c.l) << c.row;
        EXPECT_EQ(csv.GetFloatData(c.row, 0), c.f) << c.row;
        EXPECT_EQ(csv.GetBoolData(c.row, 0), c.b) << c.row;
    }
    // A thousands separator inside a quoted cell is no number for either getter.
    CsvEx quoted;
    ASSERT_TRUE(LoadText(quoted, "c\nv\nstring\n\"1,000\"\n"));
    EXPECT_EQ(quoted.GetData(0, 0), "1,000");
    EXPECT_EQ(quoted.GetIntData(0, 0), 0);
    EXPECT_EQ(quoted.GetFloatData(0, 0), 0.0f);
    // Out of range.
    EXPECT_EQ(csv.GetData(99, 0), "");
    EXPECT_EQ(csv.GetData(0, 1), "");
    EXPECT_EQ(csv.GetData(-1, 0), "");
    EXPECT_EQ(csv.GetIntData(0, -1), 0);
    EXPECT_FALSE(csv.GetBoolData(99, 99));
}

// Short digit runs are read without the full number rules; every text must
// still give what those rules give, at the nine-digit edge and around it.
TEST(CsvExGetters, IntegersAgreeWithTheNumberRules) {
    const std::string_view texts[] = {
        "0", "-0", "-", "7", "000000012", "123456789", "-123456789", "999999999", "-999999999",
        "1234567890", "0000000001", "2147483647", "-2147483648", "2147483648", "-2147483649",
        "12a", "1-", "--1", "+12", "12 ", "1\t", "٣", "1.0", "1e3", "00000000000000000000042",
    };
    std::string text = "c\nv\nstring\n";
    for (const std::string_view t : texts) (text += t) += '\n';
    CsvEx csv;
    ASSERT_TRUE(LoadText(csv, text));
    ASSERT_EQ(csv.GetRows(), static_cast<int>(std::size(texts)));
    for (int r = 0; r < csv.GetRows(); ++r) {
        std::int32_t expected = 0;
        if (!stage::TryParseInt32(csv.GetData(r, 0), expected)) expected = 0;
        EXPECT_EQ(csv.GetIntData(r, 0), expected) << csv.GetData(r, 0);
    }
    EXPECT_EQ(csv.GetIntData(5, 0), 123456789);
    EXPECT_EQ(csv.GetIntData(6, 0), -123456789);
    EXPECT_EQ(csv.GetIntData(12, 0), INT32_MIN);
    EXPECT_EQ(csv.GetIntData(13, 0), 0) << "past the largest int";
    EXPECT_EQ(csv.GetIntData(18, 0), 12);
}

// The captions and names lists follow the last header read, whether it
// loaded or stopped at a repeat, and a header set afterwards replaces them.
TEST(CsvExRead, HeaderListsFollowTheLastHeaderRead) {
    LogCapture log;
    CsvEx csv;
    ASSERT_TRUE(LoadText(csv, "编号,一个很长的说明文字的列名,c\nm_nID,m_strAVeryLongColumnName,c\nint,string,bool\n1,x,true\n"));
    EXPECT_EQ(csv.GetCols(), 3);
    EXPECT_EQ(csv.GetArrCName(), (std::vector<std::string>{"编号", "一个很长的说明文字的列名", "c"}));
    EXPECT_EQ(csv.GetArrEName(), (std::vector<std::string>{"m_nID", "m_strAVeryLongColumnName", "c"}));
    EXPECT_EQ(csv.ToText(), "\xEF\xBB\xBF编号,一个很长的说明文字的列名,c\nm_nID,m_strAVeryLongColumnName,c\n"
                            "int,string,bool\n1,x,true");

    // A second header whose names repeat: its captions and names are both
    // taken as read; one whose captions repeat leaves the names as they were.
    CsvEx again;
    ASSERT_TRUE(LoadText(again, "a,b\nid,name\nint,string\n"));
    EXPECT_FALSE(LoadText(again, "p,q,r\nx,y,x\nint,int,int\n"));
    EXPECT_EQ(again.GetArrCName(), (std::vector<std::string>{"p", "q", "r"}));
    EXPECT_EQ(again.GetArrEName(), (std::vector<std::string>{"x", "y", "x"}));
    CsvEx stopped;
    ASSERT_TRUE(LoadText(stopped, "a,b\nid,name\nint,string\n"));
    EXPECT_FALSE(LoadText(stopped, "p,p\nx,y\nint,int\n"));
    EXPECT_EQ(stopped.GetArrCName(), (std::vector<std::string>{"p", "p"}));
    EXPECT_EQ(stopped.GetArrEName(), (std::vector<std::string>{"id", "name"}));
    EXPECT_EQ(stopped.GetCols(), 2);

    csv.SetCNameENameType({"A"}, {"a"}, {CsvEx::TypeInt});
    EXPECT_EQ(csv.GetCols(), 1);
    EXPECT_EQ(csv.GetArrEName(), (std::vector<std::string>{"a"}));
    std::string c, e;
    CsvEx::eTypes t = CsvEx::TypeUnknown;
    csv.GetColInfo(0, c, e, t);
    EXPECT_EQ(c + e, "Aa");
}

TEST(CsvExRows, AddSetAndClear) {
    CsvEx csv;
    LogCapture log;
    EXPECT_EQ(csv.AddRow(), -1) << "no header yet";
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    csv.SetCNameENameType({"A", "B"}, {"a", "b"}, {CsvEx::TypeInt, CsvEx::TypeString});
    EXPECT_EQ(csv.AddRow(), 0);
    EXPECT_EQ(csv.AddRow(), 1);
    csv.SetData(1, 1, "x");
    csv.SetData(1, 2, "out");
    csv.SetData(2, 0, "out");
    EXPECT_EQ(csv.Rows(), (Rows{{"", ""}, {"", "x"}}));
    std::string c = "keep", e = "keep";
    CsvEx::eTypes t = CsvEx::TypeBool;
    csv.GetColInfo(2, c, e, t);
    EXPECT_EQ(c, "keep");
    csv.GetColInfo(1, c, e, t);
    EXPECT_EQ(c + e, "Bb");
    EXPECT_EQ(t, CsvEx::TypeString);
    csv.Clear();
    EXPECT_EQ(csv.GetRows(), 0);
    EXPECT_EQ(csv.GetCols(), 2);
}

// The cells are stretches of the table's own copy of the text: they stay
// right when the loaded bytes are gone, across appending loads of UTF-8 and
// decoded UTF-16 text, and when a cell is set afterwards.
TEST(CsvExRows, CellsOutliveTheLoadedBytes) {
    CsvEx csv;
    {
        std::vector<std::uint8_t> bytes = Bytes("a,b\nx,y\nint,string\n1,\"p,q\"\n2,中\n");
        ASSERT_TRUE(csv.LoadBytes(bytes, TextEncoding::Utf8));
        std::fill(bytes.begin(), bytes.end(), std::uint8_t{'#'});
    }
    {
        std::vector<std::uint8_t> utf16{0xFF, 0xFE};
        for (char16_t u : std::u16string(u"a,b\nx,y\nint,string\n3,剑\r\n")) {
            utf16.push_back(static_cast<std::uint8_t>(u & 0xFF));
            utf16.push_back(static_cast<std::uint8_t>(u >> 8));
        }
        ASSERT_TRUE(csv.LoadBytes(utf16, TextEncoding::Utf8));
    }
    csv.SetData(1, 1, "set");
    EXPECT_EQ(csv.Rows(), (Rows{{"1", "p,q"}, {"2", "set"}, {"3", "剑"}}));
    EXPECT_EQ(csv.GetIntData(2, 0), 3);
    csv.Clear();
    EXPECT_EQ(csv.GetData(0, 0), "");
    EXPECT_EQ(csv.Rows(), Rows{});
}

// A whole table's rows are the data lines split one by one by the cell
// rules, blank ones left out, wherever the commas, quotes, spaces and line
// ends of random lines fall in the text.
TEST(CsvExRows, RowsAreTheLinesSplitOneByOne) {
    const std::string_view pieces[] = {",", ",", " ", "  ", "\"", "a", "7", "-3.5", "中", "剑气", "😀",
                                       "\n", "\r", "\r\n", "\n\r", "xyzxyzxyzxyzxyz", ",,"};
    std::mt19937 random(55);
    for (int round = 0; round < 400; ++round) {
        std::string text(kHeader);
        const int count = static_cast<int>(random() % 120);
        for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
        CsvEx csv;
        LogCapture quiet;
        csv.LoadBytes(Bytes(text), TextEncoding::Utf8);

        stage::TextReader reader(text);
        std::string_view line;
        for (int header = 0; header < 3; ++header) reader.ReadLine(line);
        Rows expected;
        while (reader.ReadLine(line)) {
            std::vector<std::string> cells = Cells(line);
            bool blank = true;
            for (const std::string& cell : cells) blank = blank && CsvEx::IsEmptyOrSpace(cell);
            if (!blank) expected.push_back(std::move(cells));
        }
        ASSERT_EQ(csv.Rows(), expected) << text;
    }
}

// Bytes handed over to the table read as the same bytes lent to it: a UTF-8
// text becomes the table's buffer, every other one (another encoding, an
// ill-formed sequence, a table already holding rows) is read as before.
TEST(CsvExRows, HandedOverBytesReadAsLentOnes) {
    const std::string body = "1,\"p,q\"\n  2,中\r\n\n3,\n";
    std::vector<std::uint8_t> utf16{0xFF, 0xFE};
    for (char16_t u : std::u16string(u"a,b\nx,y\nint,string\n3,剑\r\n")) {
        utf16.push_back(static_cast<std::uint8_t>(u & 0xFF));
        utf16.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    const std::vector<std::uint8_t> texts[] = {
        Bytes(std::string(kHeader) + body),
        Bytes("\xEF\xBB\xBF" + std::string(kHeader) + body),
        Bytes(std::string(kHeader) + "1,\xE4\xB8,x\n"),
        utf16,
        Bytes("a,a\nx,y\nint,int\n1,2\n"),
        {},
    };
    for (const std::vector<std::uint8_t>& text : texts) {
        for (const bool holdsRows : {false, true}) {
            CsvEx lent, handed;
            LogCapture quiet;
            if (holdsRows) {
                ASSERT_TRUE(LoadText(lent, std::string(kHeader) + "9,z,1\n"));
                ASSERT_TRUE(LoadText(handed, std::string(kHeader) + "9,z,1\n"));
            }
            const bool lentOk = lent.LoadBytes(std::span<const std::uint8_t>(text), TextEncoding::Utf8);
            std::vector<std::uint8_t> copy = text;
            EXPECT_EQ(handed.LoadBytes(std::move(copy), TextEncoding::Utf8), lentOk) << text.size();
            EXPECT_EQ(handed.Rows(), lent.Rows()) << text.size();
            EXPECT_EQ(handed.GetArrEName(), lent.GetArrEName());
            handed.SetData(0, 1, "set");
            lent.SetData(0, 1, "set");
            EXPECT_EQ(handed.Rows(), lent.Rows()) << text.size();
        }
    }
}

TEST(CsvExWrite, TextForm) {
    CsvEx empty;
    empty.SetCNameENameType({"编号", "名"}, {"id", "name"}, {CsvEx::TypeInt, CsvEx::TypeUnknown});
    EXPECT_EQ(empty.ToText(), "\xEF\xBB\xBF编号,名\nid,name\nint,\n");

    CsvEx csv;
    ASSERT_TRUE(LoadText(csv, "a,b,c\nx,y,z\nint,int,int\n1,\"p,q\",3\n \n4,5\n6,7,8\n"));
    // Rows 0 and 2 mirror each other; the middle row is compared with nothing.
    ASSERT_EQ(csv.Rows(), (Rows{{"1", "p,q", "3"}, {"4", "5"}, {"6", "7", "8"}}));
    // No line end after the last row; the short row padded to row 0's width;
    // the comma cell written bare.
    EXPECT_EQ(csv.ToText(), "\xEF\xBB\xBF" "a,b,c\nx,y,z\nint,int,int\n1,p,q,3\n4,5,\n6,7,8");

    CsvEx back;
    EXPECT_FALSE(back.LoadBytes(Bytes(csv.ToText()), TextEncoding::Utf8)) << "row 0 now has four cells";
    EXPECT_EQ(back.Rows(), (Rows{{"1", "p", "q", "3"}, {"4", "5", ""}, {"6", "7", "8"}}))
        << "a comma cell becomes two cells";
}

TEST(CsvExWrite, RowsWithBlankFirstCellAreSkipped) {
    CsvEx csv;
    csv.SetCNameENameType({"A", "B"}, {"a", "b"}, {CsvEx::TypeInt, CsvEx::TypeInt});
    for (int i = 0; i < 3; ++i) csv.AddRow();
    csv.SetData(0, 0, "1");
    csv.SetData(1, 0, " ");
    csv.SetData(1, 1, "lost");
    csv.SetData(2, 0, "3");
    EXPECT_EQ(csv.ToText(), "\xEF\xBB\xBF" "A,B\na,b\nint,int\n1,\n3,");
    csv.SetData(2, 0, "");
    EXPECT_EQ(csv.ToText(), "\xEF\xBB\xBF" "A,B\na,b\nint,int\n1,\n") << "a skipped last row leaves the line end before it";
}

TEST(CsvExWrite, StreamAndFile) {
    CsvEx csv;
    ASSERT_TRUE(LoadText(csv, "a,b\nx,y\nint,int\n1,2\n"));
    auto mem = std::make_shared<MemoryByteStream>();
    StreamWrapper lf(mem);
    csv.Save(lf, TextEncoding::Utf8, false);
    EXPECT_FALSE(mem->IsOpen()) << "the writer closes the stream";
    EXPECT_EQ(std::string(mem->Data().begin(), mem->Data().end()), csv.ToText());

    cftest::TempDir dir;
    const auto fresh = dir / "made/on/demand/t.csv";
    csv.Save(fresh.string(), TextEncoding::Utf8, true, false);
    EXPECT_EQ(cftest::ReadFile(fresh), csv.ToText());

    // Without bNewCreate the file must be there; its old text goes whole.
    cftest::WriteFile(dir / "old.csv", std::string(4096, 'z'));
    csv.Save((dir / "old.csv").string(), TextEncoding::Utf8, false, false);
    EXPECT_EQ(cftest::ReadFile(dir / "old.csv"), csv.ToText());

    LogCapture log;
    csv.Save((dir / "missing.csv").string(), TextEncoding::Utf8, false, false);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.csv"));
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(log.Messages()[0].rfind("Cann't Open csv  errinfo=", 0), 0u);
}

TEST(CsvExWrite, FailedWriteKeepsTheOldFile) {
    CsvEx csv;
    ASSERT_TRUE(LoadText(csv, "a,b\nx,y\nint,int\n1,2\n"));
    cftest::TempDir dir;
    // A target that cannot be replaced (a folder) and one below a file: the
    // write fails, says so, and leaves what was there.
    std::filesystem::create_directories(dir / "taken" / "inside");
    cftest::WriteFile(dir / "plain", "kept");
    LogCapture log;
    for (bool fresh : {true, false}) {
        csv.Save((dir / "taken").string(), TextEncoding::Utf8, fresh, false);
        EXPECT_TRUE(std::filesystem::is_directory(dir / "taken" / "inside"));
    }
    csv.Save((dir / "plain" / "t.csv").string(), TextEncoding::Utf8, true, false);
    EXPECT_EQ(cftest::ReadFile(dir / "plain"), "kept");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cann't Open csv  errinfo=write failed: " + (dir / "taken").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cann't Open csv  errinfo=write failed: " + (dir / "plain" / "t.csv").string()));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"plain", "taken"})) << "no temporary file stays behind";
}

TEST(CsvExRead, FileForm) {
    cftest::TempDir dir;
    const auto path = dir / "t.csv";
    cftest::WriteFile(path, "a,b\nx,y\nint,int\n1,2\n");
    // Read-only on disk: reading must not ask for write access.
    ::chmod(path.c_str(), 0444);
    CsvEx csv;
    EXPECT_TRUE(csv.Load(path.string(), TextEncoding::Utf8));
    EXPECT_EQ(csv.GetRows(), 1);

    LogCapture log;
    CsvEx none;
    EXPECT_FALSE(none.Load((dir / "nope.csv").string(), TextEncoding::Utf8));
    EXPECT_FALSE(none.Load("", TextEncoding::Utf8));
    EXPECT_EQ(log.Messages(), std::vector<std::string>{(dir / "nope.csv").string() + "Load Failed!"});

    cftest::WriteFile(dir / "bad.csv", "a,a\nx,y\nint,int\n");
    log.Clear();
    EXPECT_FALSE(none.Load((dir / "bad.csv").string(), TextEncoding::Utf8));
    EXPECT_EQ(log.Messages().back(), (dir / "bad.csv").string() + "Load Failed!");
}

TEST(CsvExRead, StreamForm) {
    CsvEx csv;
    StreamWrapper none;
    EXPECT_FALSE(csv.Load(none, TextEncoding::Utf8));
    std::vector<std::uint8_t> empty;
    StreamWrapper zero(empty);
    EXPECT_FALSE(csv.Load(zero, TextEncoding::Utf8));
    const auto bytes = Bytes("a,b\nx,y\nint,int\n1,2\n");
    StreamWrapper lf(bytes);
    EXPECT_TRUE(csv.Load(lf, TextEncoding::Utf8));
    StreamWrapper again(bytes);
    EXPECT_TRUE(csv.Load(again, TextEncoding::Utf8));
    EXPECT_EQ(csv.GetRows(), 2) << "rows are appended to those already held";
}

TEST(CsvExRead, IsEmptyOrSpace) {
    EXPECT_TRUE(CsvEx::IsEmptyOrSpace(""));
    EXPECT_TRUE(CsvEx::IsEmptyOrSpace("   "));
    EXPECT_FALSE(CsvEx::IsEmptyOrSpace("\t"));
    EXPECT_FALSE(CsvEx::IsEmptyOrSpace(" a "));
    EXPECT_FALSE(CsvEx::IsEmptyOrSpace("\xE3\x80\x80")) << "an ideographic space is not a space here";
}

}  // namespace
