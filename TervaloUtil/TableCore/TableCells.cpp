#include "TervaloUtil/TableCore/TableCells.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"

namespace {

std::string PieceFault(std::string_view piece) {
    return "the piece \"" + std::string(piece) + "\" is not a number; it is skipped";
}

}  // namespace

std::vector<std::int32_t> TableCells::IntPieces(std::string_view cell, char sep, const TableCellRef& at,
                                                bool skipEmpty) {
    std::vector<std::int32_t> out;
    if (cell.empty()) return out;
    for (std::string_view piece : Pieces(cell, sep)) {
        std::int32_t v = 0;
        if (skipEmpty && piece.empty()) continue;
        if (Int32Piece(piece, v)) {
            out.push_back(v);
        } else {
            at.Fault(PieceFault(piece));
        }
    }
    return out;
}

std::string TableCells::FirstPiece(std::string_view cell) {
    return std::string(cell.substr(0, cell.find('|')));
}

std::uint32_t TableCells::UInt32Bits(std::string_view cell) {
    std::int32_t bits = 0;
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

std::vector<std::int32_t> TableCells::IntList(std::string_view cell, char sep, const TableCellRef& at) {
    return IntPieces(cell, sep, at, false);
}

std::vector<std::int32_t> TableCells::FilledIntList(std::string_view cell, char sep, const TableCellRef& at) {
    return IntPieces(cell, sep, at, true);
}

std::vector<std::int32_t> TableCells::PositiveIntList(std::string_view cell, char sep, const TableCellRef& at) {
    std::vector<std::int32_t> out = FilledIntList(cell, sep, at);
    std::erase_if(out, [](std::int32_t v) { return v <= 0; });
    return out;
}

std::vector<float> TableCells::FloatList(std::string_view cell, char sep, const TableCellRef& at) {
    std::vector<float> out;
    if (cell.empty()) return out;
    for (std::string_view piece : Pieces(cell, sep)) {
        float v = 0.0f;
        if (FloatPiece(piece, v)) {
            out.push_back(v);
        } else {
            at.Fault(PieceFault(piece));
        }
    }
    return out;
}

stage::OrderedMap<std::int32_t, std::int32_t> TableCells::PairMap(std::string_view cell, char entrySep,
                                                                  char valueSep, Repeat repeat,
                                                                  const TableCellRef& at) {
    stage::OrderedMap<std::int32_t, std::int32_t> out;
    if (cell.empty()) return out;
    static constexpr std::array<TableValueKind, 2> kPair{TableValueKind::Int32, TableValueKind::Int32};
    std::array<TableValue, 2> kv{};
    for (std::string_view entry : Pieces(cell, entrySep)) {
        if (!Values(entry, valueSep, kPair, kv, at)) continue;
        if (std::int32_t* held = out.Find(kv[0].i)) {
            if (repeat == Repeat::Sum) {
                *held += kv[1].i;
            } else {
                at.Fault("the key " + std::to_string(kv[0].i) + " is repeated in the cell; the first entry is kept");
            }
            continue;
        }
        out.Add(kv[0].i, kv[1].i);
    }
    return out;
}

bool TableCells::Values(std::string_view entry, char sep, std::span<const TableValueKind> kinds,
                        std::span<TableValue> out, const TableCellRef& at) {
    const std::vector<std::string_view> pieces = Pieces(entry, sep);
    if (pieces.size() != kinds.size()) {
        at.Fault("the entry \"" + std::string(entry) + "\" holds " + std::to_string(pieces.size()) +
                 " values, not " + std::to_string(kinds.size()) + "; it is skipped");
        return false;
    }
    std::array<TableValue, 16> read{};
    if (kinds.size() > read.size() || out.size() < kinds.size()) return false;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const bool ok = kinds[i] == TableValueKind::Int32 ? Int32Piece(pieces[i], read[i].i)
                                                          : FloatPiece(pieces[i], read[i].f);
        if (!ok) {
            at.Fault("the entry \"" + std::string(entry) + "\": " + PieceFault(pieces[i]));
            return false;
        }
    }
    for (std::size_t i = 0; i < kinds.size(); ++i) out[i] = read[i];
    return true;
}

TableRange TableCells::Range(std::string_view cell, char sep, const TableCellRef& at) {
    static constexpr std::array<TableValueKind, 2> kRange{TableValueKind::Int32, TableValueKind::Int32};
    std::array<TableValue, 2> v{};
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

std::string TableCells::VectorText(const stage::Vector3& v, char sep) {
    std::string out = stage::FloatToString(v.x);
    out += sep;
    stage::AppendFloat(out, v.y);
    out += sep;
    stage::AppendFloat(out, v.z);
    return out;
}
