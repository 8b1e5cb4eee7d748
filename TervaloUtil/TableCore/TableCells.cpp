/*
 * Splits compound cells into pieces, reads their numbers and logs what does not read through the
 * TableCellRef passed in. The list readers skip a bad piece alone, while the entry readers go
 * through Values or IntEntry, where one bad piece drops the entire entry. EachPiece hands even an
 * empty text to its callback once, as one empty piece, so the list readers return early on an
 * empty cell. Nothing is kept between calls.
 */
#include "TervaloUtil/TableCore/TableCells.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"

#include <algorithm>

namespace {

std::string PieceFault(std::string_view piece) {
    return "the piece \"" + std::string(piece) + "\" is not a number; it is skipped";
}

// A piece of an entry of several values that does not read.
void EntryFault(const TableCellRef& at, std::string_view entry, std::string_view piece) {
    at.FaultWith([&] { return "the entry \"" + std::string(entry) + "\": " + PieceFault(piece); });
}

}  // namespace

std::vector<std::int32_t> TableCells::IntPieces(std::string_view cell, char sep, const TableCellRef& at,
                                                bool skipEmpty) {
    std::vector<std::int32_t> out;
    if (cell.empty()) return out;
    EachPiece(cell, sep, [&](std::string_view piece) {
        std::int32_t v = 0;
        // With skipEmpty, the two empty pieces of "1||3|" are left out before the parser sees
        // them, so 1 and 3 remain and nothing is logged.
        if (skipEmpty && piece.empty()) return;
        if (Int32Piece(piece, v)) {
            out.push_back(v);
        } else {
            at.FaultWith([&] { return PieceFault(piece); });
        }
    });
    return out;
}

std::string TableCells::FirstPiece(std::string_view cell) {
    // Without a '|' find gives npos, and substr cuts that length down to the whole cell.
    return std::string(cell.substr(0, cell.find('|')));
}

std::uint32_t TableCells::UInt32Bits(std::string_view cell) {
    std::int32_t bits = 0;
    // The signed reading comes first so that "-1" keeps its bits; "4294967295" does not fit an
    // int32 and falls through to the unsigned reading.
    if (stage::TryParseInt32(cell, bits)) return static_cast<std::uint32_t>(bits);
    std::uint32_t value = 0;
    return stage::TryParseUInt32(cell, value) ? value : 0u;
}

void TableCells::LineBreaks(std::string& text) {
    std::size_t at = text.find("\\n");
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    // For the characters a, backslash, n, b the mark is at 1: "a" and a break go out, from becomes
    // 3, and the append after the loop adds the tail "b".
    for (; at != std::string::npos; at = text.find("\\n", from)) {
        out.append(text, from, at - from);
        out += '\n';
        from = at + 2;
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

std::string TableCells::EscapeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

bool TableCells::Int32Piece(std::string_view piece, std::int32_t& out) noexcept {
    return stage::TryParseInt32(piece, out);
}

bool TableCells::FloatPiece(std::string_view piece, float& out) noexcept {
    return stage::TryParseFloat(piece, out);
}

std::vector<std::string_view> TableCells::Pieces(std::string_view text, char sep) {
    return stage::SplitView(text, sep);
}

std::size_t TableCells::PieceCount(std::string_view text, char sep) noexcept {
    // One more than the separators, so "a||b" counts three and an empty text counts one, just as
    // EachPiece hands them out.
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), sep)) + 1;
}

std::vector<std::int32_t> TableCells::IntList(std::string_view cell, char sep, const TableCellRef& at) {
    return IntPieces(cell, sep, at, false);
}

std::vector<std::int32_t> TableCells::FilledIntList(std::string_view cell, char sep, const TableCellRef& at) {
    return IntPieces(cell, sep, at, true);
}

std::vector<std::int32_t> TableCells::PositiveIntList(std::string_view cell, char sep, const TableCellRef& at) {
    std::vector<std::int32_t> out = FilledIntList(cell, sep, at);
    // This runs after the unreadable pieces were logged, so readable numbers of 0 or below go
    // without a message.
    std::erase_if(out, [](std::int32_t v) { return v <= 0; });
    return out;
}

std::vector<float> TableCells::FloatList(std::string_view cell, char sep, const TableCellRef& at) {
    std::vector<float> out;
    if (cell.empty()) return out;
    EachPiece(cell, sep, [&](std::string_view piece) {
        float v = 0.0f;
        if (FloatPiece(piece, v)) {
            out.push_back(v);
        } else {
            at.FaultWith([&] { return PieceFault(piece); });
        }
    });
    return out;
}

stage::OrderedMap<std::int32_t, std::int32_t> TableCells::PairMap(std::string_view cell, char entrySep,
                                                                  char valueSep, Repeat repeat,
                                                                  const TableCellRef& at, Take take) {
    stage::OrderedMap<std::int32_t, std::int32_t> out;
    if (cell.empty()) return out;
    static constexpr std::array<TableValueKind, 2> kPair{TableValueKind::Int32, TableValueKind::Int32};
    std::array<TableValue, 2> kv{};
    EachPiece(cell, entrySep, [&](std::string_view entry) {
        if (!Values(entry, valueSep, kPair, kv, at)) return;
        // Dropping the entry before AddPair keeps it from claiming its key: "7*0|7*5" gives 7 the
        // value 5, with no repeat logged even under KeepFirst.
        if (take == Take::Positive && kv[1].i <= 0) return;
        AddPair(out, kv[0].i, kv[1].i, repeat, at);
    });
    return out;
}

void TableCells::AddPair(stage::OrderedMap<std::int32_t, std::int32_t>& map, std::int32_t key, std::int32_t value,
                         Repeat repeat, const TableCellRef& at) {
    // Find answers a pointer to the value inside the map, so Sum adds in place: "7*2|7*3" ends as
    // 5, while KeepFirst stays at 2.
    std::int32_t* held = map.Find(key);
    if (held == nullptr) {
        map.Add(key, value);
    } else if (repeat == Repeat::Sum) {
        *held += value;
    } else {
        at.FaultWith([key] { return "the key " + std::to_string(key) + " is repeated in the cell; the first entry is kept"; });
    }
}

bool TableCells::Values(std::string_view entry, char sep, std::span<const TableValueKind> kinds,
                        std::span<TableValue> out, const TableCellRef& at) {
    const std::size_t count = PieceCount(entry, sep);
    // The count must match before any piece is read, since it keeps i within kinds and read in the
    // walk below.
    if (count != kinds.size()) {
        at.FaultWith([&] {
            return "the entry \"" + std::string(entry) + "\" holds " + std::to_string(count) + " values, not " +
                   std::to_string(kinds.size()) + "; it is skipped";
        });
        return false;
    }
    // The values gather here and reach out only once all have been read, so a bad last piece
    // cannot leave out half written.
    std::array<TableValue, 16> read{};
    // An entry of more than sixteen kinds, or an out shorter than kinds, gives false without a log
    // line.
    if (kinds.size() > read.size() || out.size() < kinds.size()) return false;
    std::size_t i = 0;
    bool ok = true;
    EachPiece(entry, sep, [&](std::string_view piece) {
        // EachPiece cannot be stopped midway, so the pieces after the first bad one are passed
        // over and only that one is logged.
        if (!ok) return;
        ok = kinds[i] == TableValueKind::Int32 ? Int32Piece(piece, read[i].i) : FloatPiece(piece, read[i].f);
        if (!ok) EntryFault(at, entry, piece);
        ++i;
    });
    if (!ok) return false;
    for (std::size_t k = 0; k < kinds.size(); ++k) out[k] = read[k];
    return true;
}

bool TableCells::IntPair(std::string_view cell, char sep, std::int32_t& a, std::int32_t& b, const TableCellRef& at) {
    // IntEntry may fill part of its output before it fails; with "5*x" the 5 lands in this array,
    // and a and b keep their values.
    std::array<std::int32_t, 2> pair{};
    if (!IntEntry(cell, sep, pair, at)) return false;
    a = pair[0];
    b = pair[1];
    return true;
}

bool TableCells::IntEntry(std::string_view entry, char sep, std::span<std::int32_t> out, const TableCellRef& at) {
    if (PieceCount(entry, sep) != out.size()) return false;
    std::size_t i = 0;
    bool ok = true;
    EachPiece(entry, sep, [&](std::string_view piece) {
        if (!ok) return;
        // Numbers go straight into out, so after a false the earlier places may already hold new
        // values; use out only on true.
        ok = Int32Piece(piece, out[i++]);
        if (!ok) EntryFault(at, entry, piece);
    });
    return ok;
}

TableRange TableCells::Range(std::string_view cell, char sep, const TableCellRef& at) {
    static constexpr std::array<TableValueKind, 2> kRange{TableValueKind::Int32, TableValueKind::Int32};
    std::array<TableValue, 2> v{};
    // The empty cell is tested first because it would count as one piece, and Values would log it
    // as a wrong count.
    if (cell.empty() || !Values(cell, sep, kRange, v, at)) return {};
    return {v[0].i, v[1].i};
}

stage::Vector3 TableCells::Vector(std::string_view cell, char sep, const TableCellRef& at) {
    static constexpr std::array<TableValueKind, 3> kXyz{TableValueKind::Float, TableValueKind::Float,
                                                        TableValueKind::Float};
    std::array<TableValue, 3> v{};
    if (cell.empty() || !Values(cell, sep, kXyz, v, at)) return stage::Vector3(0.0f);
    return {v[0].f, v[1].f, v[2].f};
}

// Vector reads this text back in the same order if given the same sep, which must not be a
// character that a float's text can contain.
std::string TableCells::VectorText(const stage::Vector3& v, char sep) {
    std::string out = stage::FloatToString(v.x);
    out += sep;
    stage::AppendFloat(out, v.y);
    out += sep;
    stage::AppendFloat(out, v.z);
    return out;
}
