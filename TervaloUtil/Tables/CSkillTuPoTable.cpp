#include "TervaloUtil/Tables/CSkillTuPoTable.h"

#include "Stage/runtime/StringSplit.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"

#include <array>

namespace {

constexpr std::int32_t kQualities = 7;

// Two number pieces, or false (logged when a piece does not read).
bool NumberPair(const std::vector<std::string_view>& pieces, std::int32_t& a, std::int32_t& b,
                const TableCellRef& at) {
    if (pieces.size() != 2) return false;
    if (TableCells::Int32Piece(pieces[0], a) && TableCells::Int32Piece(pieces[1], b)) return true;
    at.Fault("a piece is no number");
    return false;
}

}  // namespace

void CSkillTuPoTable::InitData(const std::shared_ptr<CSkillTuPoPair>& row) {
    const std::array<const std::string*, kQualities + 1> cells{
        nullptr,           &row->m_strQuality1, &row->m_strQuality2, &row->m_strQuality3,
        &row->m_strQuality4, &row->m_strQuality5, &row->m_strQuality6, &row->m_strQuality7};
    const char part = GlobleConfig::SplitSymbol_Part();
    const char link = GlobleConfig::SplitSymbol_VarLink();
    row->m_dicQuality.Clear();
    for (std::int32_t n = 1; n <= kQualities; ++n) {
        const std::string& cell = *cells[static_cast<std::size_t>(n)];
        if (cell.empty()) continue;
        const TableCellRef at(kCsvName, row->m_nID, n, cell);
        const auto i = static_cast<std::size_t>(n);
        // The whole cell as one pair is also the quality's material.
        std::int32_t item = 0;
        std::int32_t count = 0;
        if (NumberPair(stage::SplitView(cell, link), item, count, at)) {
            row->m_nItemID[i] = item;
            row->m_nItemCount[i] = count;
        }
        std::vector<CSkillTuPoInfo> needs;
        for (std::string_view entry : stage::SplitView(cell, part)) {
            CSkillTuPoInfo info;
            if (NumberPair(stage::SplitView(entry, link), info.m_nQuality, info.m_nCount, at)) needs.push_back(info);
        }
        row->m_dicQuality.Set(n, std::move(needs));
    }
}

std::vector<CSkillTuPoInfo> CSkillTuPoPair::GetNeedQuality(std::int32_t nQuality) const {
    const auto* needs = m_dicQuality.Find(nQuality);
    return needs != nullptr ? *needs : std::vector<CSkillTuPoInfo>{};
}

void CSkillTuPoPair::GetNeedMaterialByQuality(std::int32_t nQuality, std::int32_t& nItemID, std::int32_t& nCount) const {
    if (nQuality < 1 || nQuality > kQualities) return;
    nItemID = m_nItemID[static_cast<std::size_t>(nQuality)];
    nCount = m_nItemCount[static_cast<std::size_t>(nQuality)];
}
