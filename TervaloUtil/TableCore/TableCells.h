#pragma once
// The cell parsers of the configuration tables, shared by the generated table
// code and the tables' hand-written hooks.
//
// Compound cells are split keeping empty pieces (stage::Split), and every
// number piece is read by the runtime's number rules (Stage/runtime/
// NumberText). An empty cell is an empty list without a word; a piece that
// does not read, or an entry with the wrong number of values, is skipped and
// logged with the table, the key, the column and the cell, and the load goes
// on. The data are expected to be free of such faults, so none of them ever
// fails a table.

#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "TervaloUtil/TableCore/TableCellRef.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The kind of one value of an entry: what its piece is read as.
enum class TableValueKind : std::uint8_t { Int32, Float };

// One value of an entry, read as its kind.
struct TableValue {
    std::int32_t i = 0;
    float f = 0.0f;
};

// A minimum and a maximum written "min*max".
struct TableRange {
    std::int32_t nMin = 0;
    std::int32_t nMax = 0;
    bool operator==(const TableRange&) const = default;
};

class TableCells {
public:
    // What a pair map does with a key that its cell lists twice.
    enum class Repeat {
        KeepFirst,  // the first entry stays; the later one is logged and dropped
        Sum,        // the values are added up
    };

    // An enumerated cell: the text before the first '|' (the whole cell when
    // it has none).
    static std::string FirstPiece(std::string_view cell);

    // An unsigned cell holds an int cell's bits ("-1" is 4294967295); the
    // unsigned decimals that the export writes read back as the same bits.
    // Anything else is 0.
    static std::uint32_t UInt32Bits(std::string_view cell);

    // Every backslash followed by n made a line break; a lone backslash stays.
    static void LineBreaks(std::string& text);
    // The reverse, for the export: every line break made a backslash and n.
    static std::string EscapeLineBreaks(std::string_view text);

    // One number piece, by the runtime's rules (white space around, a sign).
    static bool Int32Piece(std::string_view piece, std::int32_t& out) noexcept;
    static bool FloatPiece(std::string_view piece, float& out) noexcept;

    // "1|2|3": the numbers of the pieces.
    static std::vector<std::int32_t> IntList(std::string_view cell, char sep, const TableCellRef& at);
    static std::vector<float> FloatList(std::string_view cell, char sep, const TableCellRef& at);
    // "1||3|": the numbers of the pieces that are not empty.
    static std::vector<std::int32_t> FilledIntList(std::string_view cell, char sep, const TableCellRef& at);
    // "5|0|-2|7": the numbers above 0 (5, 7); empty pieces are skipped too.
    static std::vector<std::int32_t> PositiveIntList(std::string_view cell, char sep, const TableCellRef& at);

    // Which entries a pair map takes.
    enum class Take {
        All,
        Positive,  // an entry whose value is not above 0 is left out, silently (a refund of nothing)
    };

    // "1001*2|1002*5": key and value per entry, in the cell's order.
    static stage::OrderedMap<std::int32_t, std::int32_t> PairMap(std::string_view cell, char entrySep, char valueSep,
                                                                 Repeat repeat, const TableCellRef& at,
                                                                 Take take = Take::All);
    // One entry into a pair map by the repeat rule (a kept first logs the later one).
    static void AddPair(stage::OrderedMap<std::int32_t, std::int32_t>& map, std::int32_t key, std::int32_t value,
                        Repeat repeat, const TableCellRef& at);

    // One entry of kinds.size() values ("1001*2*50"); false (logged) when the
    // count differs or a piece does not read, and out is then left alone.
    static bool Values(std::string_view entry, char sep, std::span<const TableValueKind> kinds,
                       std::span<TableValue> out, const TableCellRef& at);

    // A list of records, one per entry of N values; make builds a record from
    // the values ([](const std::array<TableValue, N>& v) { return R{v[0].i, v[1].f}; }).
    template <std::size_t N, class Make>
    static auto Records(std::string_view cell, char entrySep, char valueSep,
                        const std::array<TableValueKind, N>& kinds, const TableCellRef& at, Make make) {
        using R = decltype(make(std::declval<const std::array<TableValue, N>&>()));
        std::vector<R> out;
        if (cell.empty()) return out;
        std::array<TableValue, N> values{};
        EachPiece(cell, entrySep, [&](std::string_view entry) {
            if (Values(entry, valueSep, kinds, values, at)) out.push_back(make(values));
        });
        return out;
    }

    // The entries of N values of a cell, each handed to take in the cell's
    // order, for hooks whose tables log an entry of another count in their own
    // words: such an entry goes to wrongCount(entry) and is skipped; a piece
    // that does not read is logged here and its entry skipped.
    template <std::size_t N, class Take, class WrongCount>
    static void Entries(std::string_view cell, char entrySep, char valueSep, const std::array<TableValueKind, N>& kinds,
                        const TableCellRef& at, Take take, WrongCount wrongCount) {
        if (cell.empty()) return;
        std::array<TableValue, N> values{};
        EachPiece(cell, entrySep, [&](std::string_view entry) {
            if (PieceCount(entry, valueSep) != N) {
                wrongCount(entry);
            } else if (Values(entry, valueSep, kinds, values, at)) {
                take(values);
            }
        });
    }

    // One record of N values, or the record's start values (logged) when the
    // cell does not hold one; an empty cell gives them silently.
    template <std::size_t N, class R, class Make>
    static R Record(std::string_view cell, char sep, const std::array<TableValueKind, N>& kinds,
                    const TableCellRef& at, Make make) {
        std::array<TableValue, N> values{};
        if (cell.empty() || !Values(cell, sep, kinds, values, at)) return R{};
        return make(values);
    }

    // "a*b": both numbers. Another count of pieces gives false silently (a
    // cell may leave the pair out), a piece that does not read gives false
    // logged; a and b are left alone then.
    static bool IntPair(std::string_view cell, char sep, std::int32_t& a, std::int32_t& b, const TableCellRef& at);
    // The entries of exactly N int32 values ("5*100*200|6*1": one entry), in
    // the cell's order. The tables whose rules skip an entry of another count
    // without a word use it; a piece that does not read skips its entry, logged.
    template <std::size_t N>
    static std::vector<std::array<std::int32_t, N>> IntEntries(std::string_view cell, char entrySep, char valueSep,
                                                               const TableCellRef& at) {
        std::vector<std::array<std::int32_t, N>> out;
        if (cell.empty()) return out;
        std::array<std::int32_t, N> values{};
        EachPiece(cell, entrySep, [&](std::string_view entry) {
            if (IntEntry(entry, valueSep, values, at)) out.push_back(values);
        });
        return out;
    }
    // One such entry: false, without a word, when it holds another count.
    static bool IntEntry(std::string_view entry, char sep, std::span<std::int32_t> out, const TableCellRef& at);

    // "min*max".
    static TableRange Range(std::string_view cell, char sep, const TableCellRef& at);
    // "x|y|z", three floats.
    static stage::Vector3 Vector(std::string_view cell, char sep, const TableCellRef& at);
    // The export's form of a vector: the three floats joined by sep.
    static std::string VectorText(const stage::Vector3& v, char sep);

    static std::vector<std::string_view> Pieces(std::string_view text, char sep);
    // How many pieces Pieces would give.
    static std::size_t PieceCount(std::string_view text, char sep) noexcept;
    // The pieces Pieces would give, each handed to f in order, without a list.
    template <class F>
    static void EachPiece(std::string_view text, char sep, F&& f) {
        for (;;) {
            const std::size_t end = text.find(sep);
            if (end == std::string_view::npos) {
                f(text);
                return;
            }
            f(text.substr(0, end));
            text.remove_prefix(end + 1);
        }
    }

private:
    static std::vector<std::int32_t> IntPieces(std::string_view cell, char sep, const TableCellRef& at,
                                               bool skipEmpty);
};
