/*
 * Rebuilds the achievement lists from the table in one pass, listing one row per counter, and
 * answers the alert by running that same pass. Table order decides which tier of a counter is seen
 * first; GameAchieveMgr supplies the reached and claimed states.
 */
#include "Tervalo/Quests/AchievementData.h"

#include <algorithm>

#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Quests/GameAchieveMgr.h"
#include "TervaloUtil/Tables/CAchievementTable.h"

bool AchievementData::IsPaidType(const CAchievementPair& row) {
    const eAchievement_Type type = CAchievementTable::GetType(row.m_strType);
    return type == eAchievement_Type::eType_VIP || type == eAchievement_Type::eType_MonthVIP ||
           type == eAchievement_Type::eType_ChongZhi;
}

void AchievementData::UpdateAchieve(bool bShowVp) {
    m_vecAllInfo.clear();
    m_vecCanReward.clear();
    m_vecNoFinish.clear();
    const std::shared_ptr<CAchievementTable>& table = CAchievementTable::Instance();
    if (!table) return;
    GameAchieveMgr& mgr = GameAchieveMgr::GetInstance();
    std::vector<std::int32_t>& used = m_usedTasks;
    used.clear();
    for (const std::shared_ptr<CAchievementPair>& row : table->m_lst) {
        if (!row) continue;
        const auto at = std::lower_bound(used.begin(), used.end(), row->m_nTaskID);
        // A counter enters the sorted set only when one of its rows is listed. With targets 10, 20
        // and 30, a count of 25 and the first tier claimed, 10 is passed over, 20 becomes
        // claimable and 30 is skipped here.
        if (at != used.end() && *at == row->m_nTaskID) continue;
        if (!bShowVp && IsPaidType(*row)) continue;
        if (!mgr.IsReached(*row)) {
            m_vecNoFinish.push_back(row);
            used.insert(at, row->m_nTaskID);
        } else if (!mgr.IsDone(*row)) {
            m_vecCanReward.push_back(row);
            used.insert(at, row->m_nTaskID);
        }
    }
    m_vecAllInfo = m_vecCanReward;
    m_vecAllInfo.insert(m_vecAllInfo.end(), m_vecNoFinish.begin(), m_vecNoFinish.end());
}

bool AchievementData::IsHaveFinishAchieve() {
    UpdateAchieve(LogicCommon::IsOpenRc());
    return !m_vecCanReward.empty();
}
