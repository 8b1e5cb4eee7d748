// The world-map rules of TableCommon: random-map lists, monster levels and
// area progress.

#include "TervaloUtil/Common/TableCommon.h"

#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CWorldMapAreaCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Logging/DebugCustom.h"

// Null means the map has no random list: the id is 0 or less, the table is absent, or the row
// lacks m_bResetMapPoint. A positive id without a row is answered differently, with the ids of all
// maps that carry the flag, and that list can be empty.
std::shared_ptr<const std::vector<std::int32_t>> TableCommon::GetRandMap(std::int32_t nMapID) const {
    const auto& maps = CWorldMapCfgTable::Instance();
    if (nMapID <= 0 || !maps) return nullptr;
    const auto row = maps->GetWorldMapCfgPair(nMapID);
    if (!row) {
        auto all = std::make_shared<std::vector<std::int32_t>>();
        for (const auto& map : maps->m_lst) {
            if (map && map->m_bResetMapPoint) all->push_back(map->m_nMapId);
        }
        return all;
    }
    if (!row->m_bResetMapPoint) return nullptr;
    // The result points at the list inside the row and shares ownership of the row, so the list
    // lives as long as the caller holds it and nothing is copied.
    if (!row->m_lstRandMapDiff.empty()) return {row, &row->m_lstRandMapDiff};
    const auto top = maps->GetWorldMapCfgPair(m_player->TopExploreMapID());
    if (!top) return nullptr;
    return std::make_shared<std::vector<std::int32_t>>(top->GetListRandMonster());
}

std::vector<std::int32_t> TableCommon::GetRandMonsterLevel(std::int32_t nMapID, bool /*bRandMap*/) const {
    std::vector<std::int32_t> levels;
    const auto& points = CSceneMapPointTable::Instance();
    // The point table is only a gate: none of its rows is read, but while it has none the list
    // stays empty and no error is logged.
    if (!points || points->m_lst.empty()) return levels;
    const auto& maps = CWorldMapCfgTable::Instance();
    const auto row = maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
    if (!row) {
        DebugCustom::LogError("GetRandMonsterID，nMapID=" + std::to_string(nMapID));
        return levels;
    }
    levels.push_back(row->m_nRandMonsterMaxLevel);
    return levels;
}

std::int32_t TableCommon::RandMonsterMaxLevel(const CWorldMapCfgPair* pair) {
    return pair ? pair->m_nRandMonsterMaxLevel : 0;
}

// One unlocked map opens the whole area. Entries with an id of 0 or less are passed over, so an
// area made only of those stays locked.
bool TableCommon::IsUnLock(const CWorldMapAreaCfgPair* pair) const {
    if (pair == nullptr) return false;
    for (const CMapAreaInfo& info : pair->m_lstAreaInfo) {
        if (info.m_nMapID > 0 && m_player->IsMapUnLock(info.m_nMapID)) return true;
    }
    return false;
}

// A later area of the list wins over an earlier one.
std::int32_t TableCommon::GetRecommendMapID(const std::vector<std::shared_ptr<const CWorldMapAreaCfgPair>>& lstMap,
                                            std::int32_t nCurMapAreaID) const {
    std::int32_t result = 0;
    for (const auto& area : lstMap) {
        if (!area || area->m_nID < nCurMapAreaID || area->m_lstAreaInfo.empty()) continue;
        const auto& infos = area->m_lstAreaInfo;
        std::ptrdiff_t last = -1;
        for (std::size_t i = 0; i < infos.size(); ++i) {
            const std::int32_t id = infos[i].m_nMapID;
            // The loop does not stop at a gap, so last ends on the final map that is both unlocked
            // and fully explored, whatever lies before it.
            if (id > 0 && m_player->IsMapUnLock(id) && m_player->IsMapFirstFullExplored(id)) {
                last = static_cast<std::ptrdiff_t>(i);
            }
        }
        if (last >= 0) {
            const bool isLast = static_cast<std::size_t>(last) + 1 == infos.size();
            // With maps 11, 12 and 13 and last at index 1, the candidate is 12 + 1 = 13; at index
            // 2 it is the area's m_nUnLockMapID.
            const std::int32_t candidate =
                isLast ? area->m_nUnLockMapID : infos[static_cast<std::size_t>(last)].m_nMapID + 1;
            // A candidate of 0 or less keeps the recommendation of an earlier area.
            if (candidate >= 1) result = candidate;
        } else if (m_player->IsMapUnLock(infos.front().m_nMapID)) {
            result = infos.front().m_nMapID;
        }
    }
    // The id of an area's first map is taken unchecked above, so a negative one is turned into 0
    // here, the answer for no recommendation.
    return result < 0 ? 0 : result;
}

bool TableCommon::IsPassMapArena(std::int32_t nMapArenaMapID) const {
    const auto& areas = CWorldMapAreaCfgTable::Instance();
    if (nMapArenaMapID <= 0 || !areas) return false;
    // The temporary shared pointer lives until the call returns, so the raw pointer stays valid
    // throughout the check.
    return IsPassMapArena(areas->GetWorldMapAreaCfgPair(nMapArenaMapID).get());
}

bool TableCommon::IsPassMapArena(const CWorldMapAreaCfgPair* pPair) const {
    // An area without maps counts as not passed; otherwise the loop below would run zero times and
    // answer true.
    if (pPair == nullptr || pPair->m_lstAreaInfo.empty()) return false;
    for (const CMapAreaInfo& info : pPair->m_lstAreaInfo) {
        if (!m_player->HasMapRecord(info.m_nMapID) || !m_player->IsMapFirstFullExplored(info.m_nMapID)) return false;
    }
    return true;
}
