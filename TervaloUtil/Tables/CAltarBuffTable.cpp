/*
 * Turns the bonus cell of an altar buff row into the map m_dicAddProLV2. The cell is cut into
 * entries and each entry into an attribute and a value; a bad entry is reported and left out while
 * the rest still load.
 */
#include "TervaloUtil/Tables/CAltarBuffTable.h"

#include "Stage/runtime/NumberText.h"
#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

#include <array>

namespace {

constexpr int kAddProColumn = 30;

}  // namespace

// Attribute to bonus; an entry of another count is logged with the row.
void CAltarBuffTable::Init(const std::shared_ptr<CAltarBuffPair>& row) {
    CAltarBuffPair& r = *row;
    // Cleared before the empty check, so a row with an empty cell ends with an empty map.
    r.m_dicAddProLV2.Clear();
    if (r.m_strAddProLV2.empty()) return;
    const TableCellRef at(kCsvName, r.m_nID, kAddProColumn, r.m_strAddProLV2);
    std::array<std::int32_t, 2> kv{};
    for (std::string_view entry : TableCells::Pieces(r.m_strAddProLV2, GlobleConfig::SplitSymbol_Part())) {
        // The count is checked first so that this fault gets its own message; IntEntry then has to
        // read just the two numbers.
        if (TableCells::Pieces(entry, GlobleConfig::SplitSymbol_VarLink()).size() != kv.size()) {
            DebugCustom::LogError("AltarBuff.CSV ID=" + stage::IntegerToString(r.m_nID) + r.m_strAddProLV2 +
                                  " Error!!!");
            continue;
        }
        if (!TableCells::IntEntry(entry, GlobleConfig::SplitSymbol_VarLink(), kv, at)) continue;
        // TryAdd refuses a key that is already there, which is what keeps the first value.
        if (!r.m_dicAddProLV2.TryAdd(std::int32_t(kv[0]), std::int32_t(kv[1]))) {
            at.Fault("the attribute " + std::to_string(kv[0]) + " is given twice; the first is kept");
        }
    }
}

std::int32_t CAltarBuffPair::GetKeepTime(bool /*bShow*/) const { return m_nKeepTimeOfStatus; }
