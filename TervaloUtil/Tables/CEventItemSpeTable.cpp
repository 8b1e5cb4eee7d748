/*
 * Reads up to two event numbers from the info cell of an event item row. Both start at 0, so a
 * missing or unreadable piece leaves 0 in its place.
 */
#include "TervaloUtil/Tables/CEventItemSpeTable.h"

#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"

void CEventItemSpeTable::InitData(const std::shared_ptr<CEventItemSpePair>& row) {
    row->m_nEventID1 = 0;
    row->m_nEventID2 = 0;
    if (row->m_strEventInfo.empty()) return;
    // Only the first two pieces count; the others are never read.
    const auto pieces = TableCells::Pieces(row->m_strEventInfo, GlobleConfig::SplitSymbol_Part());
    // The pointers let one loop fill both fields, the first piece going to m_nEventID1. A bad
    // first piece does not stop the second from being read.
    std::int32_t* ids[] = {&row->m_nEventID1, &row->m_nEventID2};
    for (std::size_t i = 0; i < pieces.size() && i < 2; ++i) {
        if (!TableCells::Int32Piece(pieces[i], *ids[i])) {
            *ids[i] = 0;
            TableCellRef(kCsvName, row->m_nID, 1, row->m_strEventInfo).Fault("an event id is not a number");
        }
    }
}
