/*
 * Reads the activation costs of a meridian row, orders the rows by prerequisite and gives access
 * to them by position. Positions are indexes into m_lst, so SortByPreID has to run before any
 * index is handed out: sorting afterwards would make it point to another meridian.
 */
#include "TervaloUtil/Tables/CHero_JingMaiTable.h"

#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "TervaloUtil/Tables/BonusText.h"

#include <algorithm>

void CHero_JingMaiTable::InitActive(const std::shared_ptr<CHero_JingMaiPair>& row) {
    CHero_JingMaiPair& r = *row;
    // Both cells are a pair joined by a fixed '*': skill and level here, item and count below. The
    // 11 and 12 are the columns named in a logged fault.
    TableCells::IntPair(r.m_strActiveOfSkill, '*', r.m_nActiveSkillID, r.m_nActiveSkillLv,
                        TableCellRef(kCsvName, r.m_nID, 11, r.m_strActiveOfSkill));
    TableCells::IntPair(r.m_strActiveOfItem, '*', r.m_nActiveItemID, r.m_nActiveItemCnt,
                        TableCellRef(kCsvName, r.m_nID, 12, r.m_strActiveOfItem));
}

// Meridians with the same prerequisite keep their file order.
void CHero_JingMaiTable::SortByPreID() {
    // Lower prerequisite ids come first. With prerequisites 2, 0, 2 and 1 the rows end up as 0, 1,
    // 2, 2.
    std::stable_sort(m_lst.begin(), m_lst.end(), [](const auto& left, const auto& right) {
        return ComparisonJingMai(left.get(), right.get()) < 0;
    });
}

int CHero_JingMaiTable::ComparisonJingMai(const CHero_JingMaiPair* pLeftJingMai,
                                          const CHero_JingMaiPair* pRightJingMai) {
    if (pLeftJingMai == nullptr || pRightJingMai == nullptr) return 0;
    if (pLeftJingMai->m_nPreID < pRightJingMai->m_nPreID) return -1;
    if (pLeftJingMai->m_nPreID > pRightJingMai->m_nPreID) return 1;
    return 0;
}

// Gives the position that GetJingMaiByIndex takes. The search is linear, and an id that is not in
// the table gives 0, which is also the position of the first row.
std::int32_t CHero_JingMaiTable::GetJingMaiIndex(std::int32_t nJingMaiID) const {
    for (std::size_t i = 0; i < m_lst.size(); ++i) {
        if (m_lst[i]->m_nID == nJingMaiID) return static_cast<std::int32_t>(i);
    }
    return 0;
}

std::int32_t CHero_JingMaiTable::GetJingMaiMaxCount() const { return static_cast<std::int32_t>(m_lst.size()); }

std::shared_ptr<const CHero_JingMaiPair> CHero_JingMaiTable::GetJingMaiByIndex(std::int32_t nIndex) const {
    if (nIndex < 0 || nIndex >= GetJingMaiMaxCount()) return nullptr;
    return m_lst[static_cast<std::size_t>(nIndex)];
}

std::int32_t CHero_JingMaiPair::GetXueWeiIDByIndex(std::int32_t nIndex) const {
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_lstXueWei.size()) return 0;
    return m_lstXueWei[static_cast<std::size_t>(nIndex)];
}

std::string CHero_JingMaiPair::GetProInfo(bool bLine) const {
    return BonusText::Build(m_strCoverDesc, m_dicFightLv1, BonusText::kBaseAttributeCaptions, " ", bLine);
}
