/*
 * Parses each recipe's material cell and answers queries over the rows by skill type, level and
 * offered materials. InitData must have run on a row before it is queried, because it fills the
 * need map that the material checks read and the type that the level filters and the fail lookup
 * compare. Rows with a positive id are recipes; those with a negative id are found only by the
 * fail lookup.
 */
#include "TervaloUtil/Tables/CLiveSkillExTable.h"

#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>
#include <array>

namespace {

using Rows = std::vector<std::shared_ptr<const CLiveSkillExPair>>;
using Offer = stage::OrderedMap<std::int32_t, std::int32_t>;

constexpr int kNeedMatColumn = 6;

template <class Keep>
Rows RecipesWhere(const std::vector<std::shared_ptr<CLiveSkillExPair>>& rows, Keep keep) {
    Rows out;
    for (const auto& row : rows) {
        if (row->m_nID > 0 && keep(*row)) out.push_back(row);
    }
    return out;
}

}  // namespace

void CLiveSkillExTable::InitData(const std::shared_ptr<CLiveSkillExPair>& row) {
    CLiveSkillExPair& r = *row;
    r.m_dicNeedMaterial.Clear();
    r.m_lstMaterial.clear();
    const TableCellRef at(kCsvName, r.m_nID, kNeedMatColumn, r.m_strNeedMat);
    static constexpr std::array kinds{TableValueKind::Int32, TableValueKind::Int32};
    TableCells::Entries(
        r.m_strNeedMat, GlobleConfig::SplitSymbol_Part(), GlobleConfig::SplitSymbol_VarLink(), kinds, at,
        [&r, &at](const std::array<TableValue, 2>& v) {
            // A repeated item needs the counts of all its entries together.
            TableCells::AddPair(r.m_dicNeedMaterial, v[0].i, v[1].i, TableCells::Repeat::Sum, at);
            // The list keeps each entry as written while the map sums them: (5,2) and (5,3) give
            // two list items but one need of 5 for item 5.
            r.m_lstMaterial.push_back({v[0].i, v[1].i});
        },
        [&r](std::string_view) { DebugCustom::LogError("NeedMaterial Error" + r.m_strNeedMat); });
    r.m_eLiveSkillType = GetType(r.m_strType);
}

Rows CLiveSkillExTable::GetLiveSkillExListByLevel(std::int32_t nType, std::int32_t nLevel) const {
    return RecipesWhere(m_lst, [=](const CLiveSkillExPair& r) {
        return static_cast<std::int32_t>(r.m_eLiveSkillType) == nType && r.m_nLevel <= nLevel;
    });
}

Rows CLiveSkillExTable::GetLiveListByLevel(std::int32_t nType, std::int32_t nLevel) const {
    return RecipesWhere(m_lst, [=](const CLiveSkillExPair& r) {
        return static_cast<std::int32_t>(r.m_eLiveSkillType) == nType && r.m_nLevel == nLevel;
    });
}

std::shared_ptr<const CLiveSkillExPair> CLiveSkillExTable::GetLiveSkillExPairBySameMat(const Offer* offered,
                                                                                     const Rows* candidates) {
    if (candidates == nullptr) return nullptr;
    for (const auto& row : *candidates) {
        // The first match in candidate order wins, so an empty offer picks the first recipe with a
        // positive id; a null offer matches nothing.
        if (row != nullptr && row->m_nID > 0 && row->IsSameMaterial(offered)) return row;
    }
    return nullptr;
}

std::int32_t CLiveSkillExTable::GetFailLiveSkillExPair(std::int32_t nType) const {
    for (const auto& row : m_lst) {
        // Returned ids are negative, so the 0 below can only mean that the type has no such row.
        if (row->m_nID < 0 && static_cast<std::int32_t>(row->m_eLiveSkillType) == nType) return row->m_nID;
    }
    return 0;
}

std::int32_t CLiveSkillExPair::GetMaterialCount(const Offer* offered) const {
    if (offered == nullptr) return 0;
    std::int32_t count = 0;
    for (const auto& [item, offer] : *offered) {
        const std::int32_t* need = m_dicNeedMaterial.Find(item);
        // Surplus is capped at the need and unneeded items add nothing: need {1:3, 2:2} with offer
        // {1:5, 3:4} counts 3.
        if (need != nullptr && *need >= 1 && offer >= 1) count += std::min(*need, offer);
    }
    return count;
}

bool CLiveSkillExPair::IsSameMaterial(const Offer* offered) const {
    if (offered == nullptr) return false;
    // Needed items left out of the offer do not matter, so an empty offer matches.
    for (const auto& [item, offer] : *offered) {
        const std::int32_t* need = m_dicNeedMaterial.Find(item);
        // Counts must be equal, not just sufficient: with a need of 3, offers of 2 and 4 both
        // fail.
        if (need == nullptr || *need != offer) return false;
    }
    return true;
}
