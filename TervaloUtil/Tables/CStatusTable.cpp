/*
 * Reads a status row's attribute cell into a map from attribute to typed value. ParseLV2 cuts the
 * cell into entries, asks CFightingLV2 for each attribute's number and data type, and has
 * ReadValue store the value in the matching form. GetLV2 hands out the finished map, so ParseLV2
 * has to run first.
 */
#include "TervaloUtil/Tables/CStatusTable.h"

#include "Fight/CFightingLV2.h"
#include "Stage/runtime/NumberText.h"
#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

constexpr int kLV2Column = 12;

// The value by the attribute's cell type; false (logged) when its piece does
// not read. A type that holds no number stores 0.
bool ReadValue(std::string_view piece, CsvEx::eTypes type, std::string_view element, DataWeight::SingleUnion& out,
               const TableCellRef& at) {
    std::int32_t i = 0;
    bool ok = true;
    switch (type) {
        case CsvEx::Typefloat: {
            float f = 0.0f;
            ok = TableCells::FloatPiece(piece, f);
            out.Set_fVal(f);
            break;
        }
        // Both kinds are read as a signed 32-bit number and share the int slot.
        case CsvEx::TypeInt:
        case CsvEx::TypeUint:
            ok = TableCells::Int32Piece(piece, i);
            out.Set_iVal(i);
            break;
        case CsvEx::TypeBool:
            ok = TableCells::Int32Piece(piece, i);
            // Keeps the low byte, so 1 stores 1 and 256 stores 0.
            out.Set_sbVal(static_cast<std::int8_t>(i & 0xFF));
            break;
        case CsvEx::TypeInt64: {
            std::int64_t l = 0;
            ok = stage::TryParseInt64(piece, l);
            out.Set_lVal(l);
            break;
        }
        // ok stays true here: the entry is logged but not rejected, and the caller goes on with
        // the cleared value.
        default:
            DebugCustom::LogError("错误的数据类型，请检查字符串! info =" + std::string(element));
            out.Clear();
            break;
    }
    if (!ok) at.Fault("the value \"" + std::string(piece) + "\" is not a number; the attribute is skipped");
    return ok;
}

}  // namespace

void CStatusTable::ParseLV2(const std::shared_ptr<CStatusPair>& row) {
    CStatusPair& r = *row;
    r.m_dicLV2.Clear();
    if (r.m_strLV2Attr.empty()) return;
    const TableCellRef at(kCsvName, r.m_nID, kLV2Column, r.m_strLV2Attr);
    for (std::string_view element : TableCells::Pieces(r.m_strLV2Attr, GlobleConfig::SplitSymbol_Part())) {
        const auto pieces = TableCells::Pieces(element, GlobleConfig::SplitSymbol_Var());
        // An entry that is not exactly a name and a value is passed over without a log line.
        if (pieces.size() != 2) continue;
        const int attr = CFightingLV2::GetType(pieces[0]);
        DataWeight::SingleUnion value;
        if (!ReadValue(pieces[1], CFightingLV2::GetDataType(attr), element, value, at)) continue;
        // Both ends belong to the accepted range. The value has been read by now, so an entry
        // dropped here may already have logged a fault.
        if (attr < eFightingLV2_HPMax || attr > eFightingLV2_UniqueSkillPer) continue;
        if (!r.m_dicLV2.TryAdd(std::int32_t(attr), DataWeight::SingleUnion(value))) {
            at.Fault("the attribute " + std::string(pieces[0]) + " is given twice; the first is kept");
        }
    }
}

// A reference to the row's own map; running ParseLV2 again changes what it shows.
const stage::OrderedMap<std::int32_t, DataWeight::SingleUnion>& CStatusPair::GetLV2() const { return m_dicLV2; }
