// The cell parsers that generated code and hooks share.

#include "TervaloUtil/TableCore/TableCells.h"

#include "Stage/core/LogSink.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;

// Feeds literal cell texts to the shared cell parsers and compares both the parsed value and the
// log lines they leave. A LogCapture collects the messages, and kAt supplies the table, key and
// column that a message names. A bad piece costs that piece and one log line while its good
// neighbours survive, whereas a range or vector falls back whole to its default.
const TableCellRef kAt("csv/T", 5, 2, "cell");

TEST(TableCells, FirstPieceAndUnsignedBits) {
    EXPECT_EQ(TableCells::FirstPiece("WuPin|物品|x"), "WuPin");
    EXPECT_EQ(TableCells::FirstPiece("WuPin"), "WuPin");
    EXPECT_EQ(TableCells::FirstPiece("|x"), "");
    EXPECT_EQ(TableCells::FirstPiece(""), "");
    // The cell is read as 32 bits, so a negative int32 wraps: -1 gives 4294967295 and -2147483648
    // gives 2147483648. One past the unsigned maximum gives 0, the same as text that is no number.
    const std::pair<std::string_view, std::uint32_t> bits[] = {
        {"-1", 4294967295u}, {"4294967295", 4294967295u}, {"-2147483648", 2147483648u}, {" 7 ", 7u},
        {"4294967296", 0u},  {"x", 0u},                   {"", 0u},
    };
    for (const auto& [cell, v] : bits) EXPECT_EQ(TableCells::UInt32Bits(cell), v) << cell;
}

TEST(TableCells, LineBreaksAndTheirEscape) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\\nb", "a\nb"}, {"\\n\\n", "\n\n"}, {"lone \\ stays", "lone \\ stays"}, {"end\\", "end\\"},
        {"\\\\n", "\\\n"}, {"", ""},
    };
    for (const auto& [cell, text] : cases) {
        std::string s = cell;
        // LineBreaks edits the string in place, so the cell is copied first. A doubled backslash
        // is no escape of its own: in \\n the first backslash stays and the second joins the n as
        // a line break.
        TableCells::LineBreaks(s);
        EXPECT_EQ(s, text) << cell;
        EXPECT_EQ(TableCells::EscapeLineBreaks(s), cell) << "writing back restores the cell";
    }
}

TEST(TableCells, ListsKeepTheGoodPiecesAndLogTheOthers) {
    LogCapture log;
    EXPECT_EQ(TableCells::IntList("1| 2 |-3", '|', kAt), (std::vector<std::int32_t>{1, 2, -3}));
    EXPECT_TRUE(TableCells::IntList("", '|', kAt).empty());
    EXPECT_EQ(log.Count(), 0u);
    // Three pieces are refused with one log line each: the empty one, 2147483648 (one above the
    // int32 maximum) and the hexadecimal 0x1. An empty cell, by contrast, is an empty list without
    // a message.
    EXPECT_EQ(TableCells::IntList("1||2147483648|0x1|4", '|', kAt), (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(log.Count(), 3u);
    log.Clear();
    EXPECT_EQ(TableCells::FloatList("0.5;1e3;-0", ';', kAt), (std::vector<float>{0.5f, 1000.0f, -0.0f}));
    EXPECT_EQ(TableCells::FloatList("1;a", ';', kAt), (std::vector<float>{1.0f}));
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{"csv/T: key 5, column 2 \"cell\": the piece \"a\" is not a number; it is skipped"});
}

TEST(TableCells, PairMapsKeepTheCellsOrderAndTheirRepeatPolicy) {
    LogCapture log;
    // Key 9 comes before key 3 because the map keeps cell order, not key order. The second 9 is
    // dropped and logged here; under Sum it adds up to 1 + 5 = 6.
    const auto first = TableCells::PairMap("9*1|3*2|9*5", '|', '*', TableCells::Repeat::KeepFirst, kAt);
    EXPECT_EQ((std::vector<std::pair<std::int32_t, std::int32_t>>(first.begin(), first.end())),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{9, 1}, {3, 2}}));
    EXPECT_EQ(log.Count(), 1u);
    log.Clear();
    const auto sum = TableCells::PairMap("9*1|3*2|9*5", '|', '*', TableCells::Repeat::Sum, kAt);
    EXPECT_EQ(*sum.Find(9), 6);
    EXPECT_EQ(log.Count(), 0u) << "summing is the table's rule, no fault";
}

TEST(TableCells, RecordsRangesAndVectors) {
    LogCapture log;
    struct Item {
        std::int32_t id;
        float weight;
    };
    constexpr std::array<TableValueKind, 2> kinds{TableValueKind::Int32, TableValueKind::Float};
    const auto make = [](const std::array<TableValue, 2>& v) { return Item{v[0].i, v[1].f}; };
    // Piece "2" lacks its weight and "3*x" has a weight that is no number, so both are skipped
    // with a log line and 4*2 moves up to index 1.
    const auto items = TableCells::Records<2>("1*0.5|2|3*x|4*2", '|', '*', kinds, kAt, make);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].id, 4);
    EXPECT_EQ(items[1].weight, 2.0f);
    EXPECT_EQ(log.Count(), 2u);
    const Item one = TableCells::Record<2, Item>("7*1.5", '*', kinds, kAt, make);
    EXPECT_EQ(one.id, 7);
    EXPECT_EQ(TableCells::Range("3*9", '*', kAt), (TableRange{3, 9}));
    EXPECT_EQ(TableCells::Range("3", '*', kAt), TableRange{});
    EXPECT_EQ(TableCells::Vector("1|-2.5|3", '|', kAt), stage::Vector3(1.0f, -2.5f, 3.0f));
    EXPECT_EQ(TableCells::Vector("1|2", '|', kAt), stage::Vector3(0.0f));
    EXPECT_EQ(TableCells::VectorText(stage::Vector3(1.0f, 0.1f, -1e-5f), '|'), "1|0.1|-1E-05");
}

}  // namespace
