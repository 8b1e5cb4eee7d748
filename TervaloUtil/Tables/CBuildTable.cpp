/*
 * Resolves the type of each building row and gathers fly targets and a hero count for the whole
 * table. InitData adds to both, so it must run once per row.
 */
#include "TervaloUtil/Tables/CBuildTable.h"

#include <algorithm>

void CBuildTable::InitData(const std::shared_ptr<CBuildPair>& row) {
    CBuildPair& r = *row;
    r.m_eBuildType = GetBuildType(r.m_strBuildType);
    // Needs the type resolved above; a room without a positive map number is no fly target.
    if (r.m_eBuildType == eBuild_BuildType::eBuildType_Room && r.m_nFlyMapID > 0) {
        m_lstFlyToMapID.push_back(r.m_nFlyMapID);
    }
    if (r.m_eBuildType == eBuild_BuildType::eBuildType_Hero) ++m_nHeroCount;
}

bool CBuildTable::IsFlyToMap(std::int32_t nMapID) const {
    return nMapID > 0 && std::find(m_lstFlyToMapID.begin(), m_lstFlyToMapID.end(), nMapID) != m_lstFlyToMapID.end();
}

std::int32_t CBuildTable::GetBuildCountByMap(std::int32_t nMapID) const {
    return static_cast<std::int32_t>(
        std::count_if(m_lst.begin(), m_lst.end(), [nMapID](const auto& row) { return row->m_nMapID == nMapID; }));
}
