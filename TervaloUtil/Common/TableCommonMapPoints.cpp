// The map-point rules of TableCommon that read only the tables and the
// player's state: a map's point list for the minimap and the pass rule of
// the map colliders.

#include "TervaloUtil/Common/TableCommon.h"

#include "TervaloUtil/Tables/CMapColliderTable.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"

namespace {

// A time window of the day clock in units of 600: start included, end
// excluded; a start above the end spans the day's end.
bool InTimeWindow(const CMapColliderCondition& con, std::int64_t nClock) {
    const std::int64_t t = nClock / 600;
    const std::int32_t nStart = con.nValue1;
    const std::int32_t nEnd = con.nValue2;
    if (nStart <= nEnd) return nStart <= t && t < nEnd;
    return t >= nStart || t < nEnd;
}

}  // namespace

std::shared_ptr<TableCommon::MapPointList> TableCommon::GetListMapPoint(std::int32_t nMapID, bool bCanDone) const {
    if (nMapID <= 0) return nullptr;
    const auto& maps = CWorldMapCfgTable::Instance();
    const auto row = maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
    if (!row || row->m_nSceneID <= 0) return nullptr;
    auto list = std::make_shared<MapPointList>();
    const auto& points = CMapPointTable::Instance();
    if (!points) return list;
    const bool bFilter = bCanDone && m_player->HasRoleData();
    for (const auto& point : points->m_lst) {
        if (!point || point->m_nSceneID != row->m_nSceneID) continue;
        if (bFilter) {
            if (m_player->IsMapPointDone(nMapID, point->m_nID).value_or(false)) continue;
            if (point->m_nPrePointID > 0 && !m_player->IsMapPointDone(nMapID, point->m_nPrePointID).value_or(false))
                continue;
            if (CMapPointTable::GetMatchType(point->m_strMatchType) == eMapPoint_MatchType::eMatchType_NavPoint)
                continue;
        }
        list->push_back(point);
    }
    return list;
}

bool TableCommon::IsCanPassCollider(std::int32_t nID, std::string& strText, ColliderVerdictMemo& memo) const {
    if (memo.id == nID && ColliderVerdictStands(memo)) return memo.pass;
    const auto& table = CMapColliderTable::Instance();
    const auto row = table ? table->GetMapColliderPair(nID) : nullptr;
    memo.kept = row == nullptr || !row->m_pConTask;
    memo.pass = IsCanPassCollider(nID, strText);
    if (!memo.kept) {
        memo.table.reset();
        return memo.pass;
    }
    memo.table = table;
    memo.stamp = table ? table->m_dic.Stamp() : 0;
    memo.id = nID;
    memo.timed = row != nullptr && row->m_pConTime.has_value();
    // The clock is read again, not passed down: the verdict keyed on it is
    // the one the plain check just gave for this same clock.
    if (memo.timed) memo.window = m_player->GameClock() / 600;
    return memo.pass;
}

bool TableCommon::ColliderVerdictStands(const ColliderVerdictMemo& memo) const {
    const auto& table = CMapColliderTable::Instance();
    if (!memo.kept || memo.table != table || (table && memo.stamp != table->m_dic.Stamp())) return false;
    return !memo.timed || memo.window == m_player->GameClock() / 600;
}

bool TableCommon::IsCanPassCollider(std::int32_t nID, std::string& strText) const {
    const auto& table = CMapColliderTable::Instance();
    const auto row = table ? table->GetMapColliderPair(nID) : nullptr;
    if (!row) return true;
    const auto refuse = [&] {
        strText = row->m_strDesc;
        return false;
    };
    // The time condition decides where the task condition leaves it open.
    const auto byTime = [&] {
        if (!row->m_pConTime) return true;
        return InTimeWindow(*row->m_pConTime, m_player->GameClock()) ? true : refuse();
    };
    if (!row->m_pConTask) return byTime();
    const CMapColliderCondition& task = *row->m_pConTask;
    switch (task.m_nType) {
    case 4:
        return m_player->IsExploreExPointDone(task.nValue1) ? true : refuse();
    case 3:
        if (task.nValue1 < 1 || m_player->QuestCount(task.nValue1) != task.nValue2) return true;
        return row->m_pConTime ? byTime() : refuse();
    case 1: {
        if (task.nValue1 < 1) return true;
        const std::int32_t nState = m_player->QuestCount(task.nValue1);
        if (nState < 0) return true;
        if (nState == 0 || nState < task.nValue2) return refuse();
        return byTime();
    }
    default:
        return true;
    }
}
