/*
 * Cuts the bonus cell of a suit row into CSuitActive entries, one for each group of six integers.
 * The row's list is emptied first, so parsing a row again does not double its bonuses.
 */
#include "TervaloUtil/Tables/CSuitTable.h"

#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

constexpr int kBonusColumn = 9;

}  // namespace

// One set bonus per entry of six values; the others are skipped.
void CSuitTable::InitSuitProperty(const std::shared_ptr<CSuitPair>& row) {
    CSuitPair& r = *row;
    r.lstSuitProperty.clear();
    const TableCellRef at(kCsvName, r.m_nID, kBonusColumn, r.m_strAddFightLV2);
    const auto entries = TableCells::IntEntries<6>(r.m_strAddFightLV2, GlobleConfig::SplitSymbol_Part(),
                                                   GlobleConfig::SplitSymbol_VarLink(), at);
    for (const auto& [attrType, proType, proValue, count, quality, level] : entries) {
        // Filled by position, so the six names must keep the order in which CSuitActive declares
        // its fields.
        r.lstSuitProperty.push_back({attrType, proType, proValue, count, quality, level});
    }
}
