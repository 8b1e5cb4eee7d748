/*
 * Parses the list cells of an NPC operation row and indexes station activation rows by station.
 * InitOperate reads the shop, event, condition, recipe and removal cells in that order, and a bad
 * condition stops it before the last two. IndexStation works from plain fields and does not depend
 * on that parse.
 */
#include "TervaloUtil/Tables/CNpcOperateTable.h"

#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

#include <array>

namespace {

constexpr std::array<TableValueKind, 2> kPair{TableValueKind::Int32, TableValueKind::Int32};
constexpr std::array<TableValueKind, 3> kTriple{TableValueKind::Int32, TableValueKind::Int32, TableValueKind::Int32};

// A box sells item and count at no price, and names a piece of another form;
// every other shop takes item, count and price and skips other pieces.
void ParseShop(CNpcOperatePair& row, const TableCellRef& at) {
    const char part = GlobleConfig::SplitSymbol_Part();
    const char link = GlobleConfig::SplitSymbol_VarLink();
    // The type decides the entry's shape, so a box cell written with three numbers per piece would
    // be reported, not read.
    if (CNpcOperateTable::GetOperateType(row.m_strOperateType) != eNpcOperate_OperateType::eOperateType_Box) {
        for (const auto& e : TableCells::IntEntries<3>(row.m_strShopInfo, part, link, at)) {
            row.m_lstShopInfo.push_back({e[0], e[1], e[2]});
        }
        return;
    }
    TableCells::Entries(
        row.m_strShopInfo, part, link, kPair, at,
        [&row](const std::array<TableValue, 2>& v) { row.m_lstShopInfo.push_back({v[0].i, v[1].i, 0}); },
        [&row](std::string_view) {
            DebugCustom::LogError("NpcOperate.csv ID：" + std::to_string(row.m_nID) +
                                  "ShopInfo 格式错误，应该为itemID*count|ItemID*count");
        });
}

// False when a piece is not a condition: the rest of the row's parse stops.
bool ParseConditions(CNpcOperatePair& row, const TableCellRef& at) {
    // Pieces after a bad one still reach the callbacks, so this flag makes them do nothing. For
    // good, bad, good, the first condition is kept, one error is logged and the third piece is
    // dropped.
    bool whole = true;
    TableCells::Entries(
        row.m_strOpeCondition, GlobleConfig::SplitSymbol_Part(), GlobleConfig::SplitSymbol_VarLink(), kTriple, at,
        [&row, &whole](const std::array<TableValue, 3>& v) {
            if (whole) row.m_lstOpeCondition.push_back({v[0].i, v[1].i, v[2].i});
        },
        [&row, &whole](std::string_view) {
            if (whole) DebugCustom::LogError("NpcOperate.csv 条件激活格式错误，请检查" + row.m_strOpeCondition);
            whole = false;
        });
    return whole;
}

}  // namespace

void CNpcOperateTable::InitOperate(const std::shared_ptr<CNpcOperatePair>& row) {
    const char part = GlobleConfig::SplitSymbol_Part();
    const char link = GlobleConfig::SplitSymbol_VarLink();
    // Binds the table name and row id, so each parse below names just its column and cell.
    const auto at = [&row](int column, std::string_view cell) { return TableCellRef(kCsvName, row->m_nID, column, cell); };
    row->m_lstShopInfo.clear();
    ParseShop(*row, at(5, row->m_strShopInfo));
    row->m_lstOpeID.clear();
    for (std::int32_t id : TableCells::IntList(row->m_strEventOpe, part, at(8, row->m_strEventOpe))) {
        row->m_lstOpeID.push_back({id, eEventType_Operate});
    }
    // These three are emptied before the conditions are parsed, because the early return would
    // otherwise leave old recipes and removals on the row.
    row->m_lstOpeCondition.clear();
    row->m_lstLiveSkillEx.clear();
    row->m_dicRemoveItem.Clear();
    if (!ParseConditions(*row, at(15, row->m_strOpeCondition))) return;
    row->m_lstLiveSkillEx = TableCells::IntList(row->m_strLiveSkillEx, part, at(17, row->m_strLiveSkillEx));
    const TableCellRef removed = at(21, row->m_strRemoveItem);
    for (const auto& e : TableCells::IntEntries<2>(row->m_strRemoveItem, part, link, removed)) {
        // A repeated item keeps its first count instead of adding up: (7,2) followed by (7,5)
        // leaves 2.
        TableCells::AddPair(row->m_dicRemoveItem, e[0], e[1], TableCells::Repeat::KeepFirst, removed);
    }
}

// The first activation row of a station wins.
void CNpcOperateTable::IndexStation(const std::shared_ptr<CNpcOperatePair>& row) {
    // A row needs both a station and a task to count as an activation row; a station row without a
    // task is never indexed.
    if (row->m_nStationID < 1 || row->m_nTaskID < 1) return;
    if (GetOperateType(row->m_strOperateType) != eNpcOperate_OperateType::eOperateType_Station) return;
    m_dicStationOpe.TryAdd(row->m_nStationID, row);
}

// The index holds rows, which die with m_lst.
void CNpcOperateTable::ClearStations() { m_dicStationOpe.Clear(); }

std::shared_ptr<const CNpcOperatePair> CNpcOperateTable::GetStationNpcOpePair(std::int32_t nStationID) const {
    const auto* row = m_dicStationOpe.Find(nStationID);
    // Null means that no activation row was filed for the station.
    return row ? *row : nullptr;
}
