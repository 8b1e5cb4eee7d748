/*
 * Unpacks the activation cell of each live-skill row, indexes the rows by kind and filters them
 * for the active-skill queries. InitActPro has to fill a row's activation list before
 * GetActiveLiveSkill or GetLiveSkillActPro can see its entries. The injury and damage filters read
 * plain row fields and do not depend on that parse.
 */
#include "TervaloUtil/Tables/CLiveSkillTable.h"

#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

#include <array>

namespace {

using Rows = std::vector<std::shared_ptr<const CLiveSkillPair>>;

constexpr int kActiveProColumn = 8;

template <class Keep>
Rows RowsWhere(const std::vector<std::shared_ptr<CLiveSkillPair>>& rows, Keep keep) {
    Rows out;
    for (const auto& row : rows) {
        if (keep(*row)) out.push_back(row);
    }
    return out;
}

}  // namespace

void CLiveSkillTable::IndexByType(const std::shared_ptr<CLiveSkillPair>& row) {
    // The later row of a kind is the one the screens show, so it replaces the earlier.
    m_dicLiveSkill.Set(static_cast<std::int32_t>(GetType(row->m_strType)), row);
}

void CLiveSkillTable::InitActPro(const std::shared_ptr<CLiveSkillPair>& row) {
    CLiveSkillPair& r = *row;
    r.m_lstActProInfo.clear();
    static constexpr std::array kinds{TableValueKind::Int32, TableValueKind::Int32, TableValueKind::Int32};
    TableCells::Entries(
        r.m_strActivePro, GlobleConfig::SplitSymbol_Part(), GlobleConfig::SplitSymbol_VarLink(), kinds,
        TableCellRef(kCsvName, r.m_nID, kActiveProColumn, r.m_strActivePro),
        [&r](const std::array<TableValue, 3>& v) { r.m_lstActProInfo.push_back({v[0].i, v[1].i, v[2].i}); },
        [&r](std::string_view) {
            DebugCustom::LogError("LiveSkill.csv ID:" + std::to_string(r.m_nID) + " 激活属性配置出错：" +
                                  r.m_strActivePro);
        });
}

// The index holds shared pointers, so it keeps its rows alive until it is cleared here.
void CLiveSkillTable::ClearByType() { m_dicLiveSkill.Clear(); }

std::shared_ptr<const CLiveSkillPair> CLiveSkillTable::GetLiveSkillPairByType(std::int32_t nType) const {
    const auto* row = m_dicLiveSkill.Find(nType);
    return row != nullptr ? *row : nullptr;
}

Rows CLiveSkillTable::GetActiveLiveSkill(bool bShow) const {
    return RowsWhere(m_lst, [bShow](const CLiveSkillPair& r) {
        // A row whose cell gave no valid entry has an empty list and is left out whatever its show
        // flag says.
        return !r.m_lstActProInfo.empty() && r.m_bActShow == bShow;
    });
}

Rows CLiveSkillTable::GetActiveLiveInjuryList() const {
    // Both values must be positive: a row with a percentage but an activation level of 0 is not
    // listed.
    return RowsWhere(m_lst, [](const CLiveSkillPair& r) { return r.m_nActLevel > 0 && r.m_nInjuryTimePer > 0; });
}

Rows CLiveSkillTable::GetActiveLiveAddDamList() const {
    return RowsWhere(m_lst, [](const CLiveSkillPair& r) { return r.m_nActLevel > 0 && r.m_nAddDamPer > 0; });
}

Rows CLiveSkillTable::GetActiveLiveDecDamList() const {
    return RowsWhere(m_lst, [](const CLiveSkillPair& r) { return r.m_nActLevel > 0 && r.m_nDecDamPer > 0; });
}

CliveSkillActPro CLiveSkillPair::GetLiveSkillActPro(std::int32_t nLevel) const {
    CliveSkillActPro out;
    for (const CliveSkillActPro& pro : m_lstActProInfo) {
        // The last entry that qualifies wins, not the highest, so the cell must list levels in
        // ascending order. With levels 1, 5 and 10, level 7 gives the entry for 5, and level 0
        // gives a default entry.
        if (pro.m_nLevel <= nLevel) out = pro;
    }
    return out;
}
