/*
 * Reads the seven quality cells of a row into lists of needed quality and count, and into one item
 * and count per quality. InitData fills both forms, and the two getters read them by quality
 * number, counted from 1. The lists live in a map, while the item pairs sit in separate numbered
 * fields.
 */
#include "TervaloUtil/Tables/CSkillTuPoTable.h"

#include "Stage/runtime/StringSplit.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"

#include <array>
#include <tuple>
#include <utility>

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
    struct Quality {
        const std::string* cell;
        std::int32_t* item;
        std::int32_t* count;
    };
    CSkillTuPoPair& r = *row;
    // Ties each cell to the fields it fills. The order matters, since position n - 1 stands for
    // quality n, as it does in GetNeedMaterialByQuality.
    const std::array<Quality, kQualities> qualities{{{&r.m_strQuality1, &r.m_nItemID1, &r.m_nItemCount1},
                                                     {&r.m_strQuality2, &r.m_nItemID2, &r.m_nItemCount2},
                                                     {&r.m_strQuality3, &r.m_nItemID3, &r.m_nItemCount3},
                                                     {&r.m_strQuality4, &r.m_nItemID4, &r.m_nItemCount4},
                                                     {&r.m_strQuality5, &r.m_nItemID5, &r.m_nItemCount5},
                                                     {&r.m_strQuality6, &r.m_nItemID6, &r.m_nItemCount6},
                                                     {&r.m_strQuality7, &r.m_nItemID7, &r.m_nItemCount7}}};
    const char part = GlobleConfig::SplitSymbol_Part();
    const char link = GlobleConfig::SplitSymbol_VarLink();
    // Removes the lists of an earlier run, because a cell that is now empty is skipped below and
    // would keep its old one.
    row->m_dicQuality.Clear();
    for (std::int32_t n = 1; n <= kQualities; ++n) {
        const Quality& q = qualities[static_cast<std::size_t>(n - 1)];
        const std::string& cell = *q.cell;
        if (cell.empty()) continue;
        const TableCellRef at(kCsvName, row->m_nID, n, cell);
        // The whole cell as one pair is also the quality's material.
        std::int32_t item = 0;
        std::int32_t count = 0;
        // "101*5" is one pair: the item becomes 101 with count 5, and the list below also gets
        // {101, 5}. "1*2|3*4" falls into three pieces at the link sign, so the item fields are
        // left alone and the list gets two entries.
        if (NumberPair(stage::SplitView(cell, link), item, count, at)) {
            *q.item = item;
            *q.count = count;
        }
        std::vector<CSkillTuPoInfo> needs;
        for (std::string_view entry : stage::SplitView(cell, part)) {
            CSkillTuPoInfo info;
            if (NumberPair(stage::SplitView(entry, link), info.m_nQuality, info.m_nCount, at)) needs.push_back(info);
        }
        // Stored even when no entry was read.
        row->m_dicQuality.Set(n, std::move(needs));
    }
}

// Returns a copy, which is empty both for an unknown quality and for one without readable needs.
std::vector<CSkillTuPoInfo> CSkillTuPoPair::GetNeedQuality(std::int32_t nQuality) const {
    const auto* needs = m_dicQuality.Find(nQuality);
    return needs != nullptr ? *needs : std::vector<CSkillTuPoInfo>{};
}

void CSkillTuPoPair::GetNeedMaterialByQuality(std::int32_t nQuality, std::int32_t& nItemID, std::int32_t& nCount) const {
    const std::array<std::pair<std::int32_t, std::int32_t>, kQualities> materials{
        {{m_nItemID1, m_nItemCount1}, {m_nItemID2, m_nItemCount2}, {m_nItemID3, m_nItemCount3}, {m_nItemID4, m_nItemCount4},
         {m_nItemID5, m_nItemCount5}, {m_nItemID6, m_nItemCount6}, {m_nItemID7, m_nItemCount7}}};
    // Outside 1 to 7 the outputs are not written, so the caller must set them beforehand.
    if (nQuality < 1 || nQuality > kQualities) return;
    std::tie(nItemID, nCount) = materials[static_cast<std::size_t>(nQuality - 1)];
}
