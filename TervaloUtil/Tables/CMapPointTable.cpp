/*
 * Files map points by NPC and by the map they lead to, and serves lookups from those indexes.
 * IndexPoint decides from the match type where a row goes; box shops and task NPCs count as NPC
 * points throughout. The lookups see just the rows that have been passed to it.
 */
#include "TervaloUtil/Tables/CMapPointTable.h"

#include "TervaloUtil/TableCore/TableIndex.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

bool IsNpcPoint(eMapPoint_MatchType t) {
    return t == eMapPoint_MatchType::eMatchType_NPC || t == eMapPoint_MatchType::eMatchType_BoxShop ||
           t == eMapPoint_MatchType::eMatchType_TaskNpc;
}

const std::vector<std::int32_t>& EnterList(const stage::OrderedMap<std::int32_t, std::vector<std::int32_t>>& index,
                                           std::int32_t nFlyMapID) {
    static const std::vector<std::int32_t> kNone;
    // Filing skips map ids below 1, so such an id goes straight to the shared empty list.
    const auto* list = nFlyMapID > 0 ? index.Find(nFlyMapID) : nullptr;
    return list ? *list : kNone;
}

}  // namespace

void CMapPointTable::IndexPoint(const std::shared_ptr<CMapPointPair>& row) {
    const eMapPoint_MatchType t = GetMatchType(row->m_strMatchType);
    // The first row of an NPC stays in the index. If rows 10 and 11 both name NPC 7, row 11 is
    // logged and not indexed, yet it still goes on to the enter list below.
    if (IsNpcPoint(t) && !m_dicNpcPoint.TryAdd(row->m_nNpcID, row)) {
        DebugCustom::LogError("重复的NpcID:" + std::to_string(row->m_nNpcID) + "  ID:" + std::to_string(row->m_nID));
    }
    if (row->m_nFlyMapID < 1) return;
    if (t == eMapPoint_MatchType::eMatchType_Monster) {
        TableIndex::AddToList(m_dicEnterMonster, row->m_nFlyMapID, row->m_nID);
    } else if (IsNpcPoint(t)) {
        TableIndex::AddToList(m_dicEnterNpc, row->m_nFlyMapID, row->m_nID);
    }
}

// The NPC index holds rows, which die with m_lst; the enter lists hold ids and
// stay.
void CMapPointTable::ClearNpcPoints() { m_dicNpcPoint.Clear(); }

std::shared_ptr<const CMapPointPair> CMapPointTable::GetMapPointPairByNpcID(std::int32_t nNpcID) const {
    const auto* row = m_dicNpcPoint.Find(nNpcID);
    return row ? *row : nullptr;
}

const std::vector<std::int32_t>& CMapPointTable::GetEnterMonsterList(std::int32_t nFlyMapID) const {
    return EnterList(m_dicEnterMonster, nFlyMapID);
}

const std::vector<std::int32_t>& CMapPointTable::GetEnterNpcList(std::int32_t nFlyMapID) const {
    return EnterList(m_dicEnterNpc, nFlyMapID);
}
