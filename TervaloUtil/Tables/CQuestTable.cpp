/*
 * Parses the monster cell of quest rows, files the rows under NPC, sect, collect point and
 * requirement kind, and looks them up again. FileQuest needs the row's collect list to be filled
 * already. SetQuestByType is a separate step that needs the requirement table loaded, and
 * GetQuestList finds nothing until it has run. The hidden and shown NPC lists are translated to
 * map point ids at each call.
 */
#include "TervaloUtil/Tables/CQuestTable.h"

#include "TervaloUtil/TableCore/TableCells.h"
#include "TervaloUtil/TableCore/TableIndex.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CRequirementTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

#include <array>

namespace {

using Rows = std::vector<std::shared_ptr<CQuestPair>>;

constexpr std::array<TableValueKind, 4> kMonster{TableValueKind::Int32, TableValueKind::Float, TableValueKind::Float,
                                                 TableValueKind::Int32};

bool IsOpenSectQuest(const CQuestPair& row) {
    return CQuestTable::GetQuestType(row.m_strQuestType) == eQuest_QuestType::eQuestType_Sects && row.m_nStateID == 0;
}

std::vector<std::int32_t> PointsOf(const std::vector<std::int32_t>& npcs) {
    std::vector<std::int32_t> out;
    const auto& points = CMapPointTable::Instance();
    if (!points) return out;
    for (std::int32_t npc : npcs) {
        // An NPC without a map point is left out, so the result can be shorter than the input and
        // positions do not correspond.
        if (const auto point = points->GetMapPointPairByNpcID(npc)) out.push_back(point->m_nID);
    }
    return out;
}

}  // namespace

void CQuestTable::ParseTaskMonster(const std::shared_ptr<CQuestPair>& row) {
    row->m_lstTaskMonster.clear();
    const std::string& cell = row->m_strTaskMonster;
    const std::string where = "Quest.csv ID:" + std::to_string(row->m_nID);
    TableCells::Entries(
        cell, GlobleConfig::SplitSymbol_Part(), GlobleConfig::SplitSymbol_VarLink(), kMonster,
        TableCellRef(kCsvName, row->m_nID, 21, cell),
        [&](const std::array<TableValue, 4>& v) {
            // A number below 1 in first place rejects this entry alone; the other entries of the
            // cell are still added.
            if (v[0].i < 1) {
                DebugCustom::LogError(where + " 创建怪物难度配置出错：" + cell);
                return;
            }
            row->m_lstTaskMonster.push_back({v[0].i, v[1].f, v[2].f, v[3].i});
        },
        [&](std::string_view) { DebugCustom::LogError(where + " 创建怪物配置出错：" + cell); });
}

// A row is filed under its NPC, and once more (under key 0 when it has no
// NPC) when it shows collect points; a sect quest in state 0 likewise under
// the sect index. The type is asked once, so an unknown name logs once.
void CQuestTable::FileQuest(const std::shared_ptr<CQuestPair>& row) {
    const bool openSect = IsOpenSectQuest(*row);
    const auto fileNpc = [&] {
        if (openSect) TableIndex::AddToList(m_dicQuestSects, row->m_nNPC, row);
        TableIndex::AddToList(m_dicQuestNpc, row->m_nNPC, row);
    };
    // A row with NPC 5 and collect points {3, 0} is filed under NPC 5 here and again at the end,
    // and once under point 3. With NPC 0 and the same points it is filed once, under key 0.
    if (row->m_nNPC >= 1) fileNpc();
    if (row->m_lstShowCollect.empty()) return;
    for (std::int32_t id : row->m_lstShowCollect) {
        if (id > 0) TableIndex::AddToList(m_dicQuestCollect, id, row);
    }
    fileNpc();
}

// Every index holds rows, which die with m_lst.
void CQuestTable::ClearQuestIndexes() {
    m_dicQuestNpc.Clear();
    m_dicQuestSects.Clear();
    m_dicQuestCollect.Clear();
    m_dicQuest.Clear();
}

void CQuestTable::SetQuestByType(const std::shared_ptr<CQuestPair>& row) {
    const auto& requirements = CRequirementTable::Instance();
    // The flag makes repeated calls harmless. It is set only once the requirement table exists, so
    // a call that came too early can be repeated. It sits on the row, so clearing the index while
    // keeping the rows would leave them unfiled.
    if (!row || !requirements || row->m_bFiledByType) return;
    row->m_bFiledByType = true;
    for (std::int32_t id : row->m_lstRequire) {
        const auto req = requirements->GetRequirementPair(id);
        if (!req) continue;
        const eRequirement_Type kind = CRequirementTable::GetType(req->m_strType);
        // The row is added once per known requirement, so two requirements of different kinds put
        // it under both.
        TableIndex::AddToList(m_dicQuest, kind, row);
    }
}

std::shared_ptr<const CQuestPair> CQuestTable::GetQuestByQuestID(std::int32_t nID) const {
    for (const auto& row : m_lst) {
        // Takes the first row in table order whatever its state; GetQuestByStateID is the one that
        // tells states apart.
        if (row->m_nQuestID == nID) return row;
    }
    return nullptr;
}

std::shared_ptr<const CQuestPair> CQuestTable::GetQuestByStateID(std::int32_t nID, std::int32_t nState) const {
    // The index narrows the search to one list, which is then scanned for the state; the first
    // match wins.
    const Rows* rows = m_dicQuestStateIDs.Find(nID);
    if (rows == nullptr) return nullptr;
    for (const auto& row : *rows) {
        if (row->m_nQuestID == nID && row->m_nStateID == nState) return row;
    }
    return nullptr;
}

// The pointer leads into the index itself, so it must not be kept past ClearQuestIndexes; null
// means no quest of that kind was filed.
const Rows* CQuestTable::GetQuestList(eRequirement_Type eType) const { return m_dicQuest.Find(eType); }

std::vector<std::int32_t> CQuestPair::GetHideNpcList() const { return PointsOf(m_lstHideNpc); }

std::vector<std::int32_t> CQuestPair::GetShowNpcList() const { return PointsOf(m_lstShowNpc); }

bool CQuestPair::IsMainQuest() const {
    return CQuestTable::GetQuestType(m_strQuestType) == eQuest_QuestType::eQuestType_Main;
}
