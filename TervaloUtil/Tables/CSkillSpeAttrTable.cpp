/*
 * Turns a row's stage text into a list of rate and value pairs, and finds one pair by its stage
 * number, counted from 1. ParseData has to run on a row before GetSpePro can return anything for
 * it.
 */
#include "TervaloUtil/Tables/CSkillSpeAttrTable.h"

#include "Stage/runtime/StringSplit.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

// A stage written as the value alone has the full rate.
constexpr std::int32_t kFullRate = 1000;

}  // namespace

void CSkillSpeAttrTable::ParseData(const std::shared_ptr<CSkillSpeAttrPair>& row) {
    row->m_eSpeAttrType = GetType(row->m_strType);
    row->m_lstSpePro.clear();
    if (row->m_strSpeAttr.empty()) return;
    const TableCellRef at(kCsvName, row->m_nID, 2, row->m_strSpeAttr);
    // With "500*30|40" the list becomes {500, 30} and {1000, 40}.
    for (std::string_view entry : stage::SplitView(row->m_strSpeAttr, GlobleConfig::SplitSymbol_Part())) {
        const auto pieces = stage::SplitView(entry, GlobleConfig::SplitSymbol_VarLink());
        CSkillSpePro pro{kFullRate, 0};
        bool ok = false;
        if (pieces.size() == 1) {
            ok = TableCells::Int32Piece(pieces[0], pro.m_nProValue);
        } else if (pieces.size() == 2) {
            ok = TableCells::Int32Piece(pieces[0], pro.m_nProRate) && TableCells::Int32Piece(pieces[1], pro.m_nProValue);
        } else {
            continue;  // not a stage entry: skipped
        }
        if (!ok) {
            at.Fault("a stage piece is no number");
            // A skipped entry takes no slot, so stage numbers count the entries that were read.
            continue;
        }
        row->m_lstSpePro.push_back(pro);
    }
}

const CSkillSpePro* CSkillSpeAttrPair::GetSpePro(std::int32_t nBigLv) const {
    // The test below 1 comes first because a negative number cast to size_t would turn into a huge
    // one.
    if (nBigLv < 1 || static_cast<std::size_t>(nBigLv) > m_lstSpePro.size()) return nullptr;
    return &m_lstSpePro[static_cast<std::size_t>(nBigLv - 1)];
}
