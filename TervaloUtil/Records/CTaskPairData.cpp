/*
 * Reads one objective's ids and count range from two '|' cells.
 */
#include "TervaloUtil/Records/CTaskPairData.h"

#include "TervaloUtil/TableCore/TableCells.h"

void CTaskPairData::Init(std::string_view strData, std::string_view strNum, const TableCellRef& at) {
    lst = TableCells::IntList(strData, '|', at);
    if (strNum.empty()) return;
    const auto pieces = TableCells::Pieces(strNum, '|');
    if (pieces.size() != 2) return;
    // Both ends are read into locals first, so "5|x" logs a fault and leaves nMin and nMax as they
    // were.
    int32_t lo = 0;
    int32_t hi = 0;
    if (!TableCells::Int32Piece(pieces[0], lo) || !TableCells::Int32Piece(pieces[1], hi)) {
        at.Fault("the range is no pair of numbers");
        return;
    }
    nMin = lo;
    nMax = hi;
}
