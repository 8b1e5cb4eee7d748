/*
 * Reads achievement progress from the main role's quest states and guards the claim. Rows come
 * from the table and counters through Master and Value; a missing role or record reads as 0.
 * DoneAchieve tests everything on the client before it lets AchievementNet send.
 */
#include "Tervalo/Quests/GameAchieveMgr.h"

#include <string>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Quests/AchievementNet.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "TervaloUtil/Tables/CAchievementTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

std::shared_ptr<const CAchievementPair> AchieveRow(std::int32_t nAchID) {
    const std::shared_ptr<CAchievementTable>& table = CAchievementTable::Instance();
    return table ? table->GetAchievementPair(nAchID) : nullptr;
}

}  // namespace

// Only a weak reference is kept, so the role is not held alive here; once it has expired, the next
// call fetches it again.
std::shared_ptr<CMainRole> GameAchieveMgr::Master() {
    std::shared_ptr<CMainRole> role = m_pMaster.lock();
    if (!role) {
        role = GamePlayerMgr::GetInstance().GetMaster();
        m_pMaster = role;
    }
    return role;
}

std::int32_t GameAchieveMgr::Value(std::int32_t nID) {
    const std::shared_ptr<CMainRole> role = Master();
    OtherDataInfo* other = role ? role->GetCharInfo().m_otherinfo : nullptr;
    // The range must hold before the id is used as an index. The id is the index itself: counter
    // 1200 is element 1200, not the first one.
    if (other == nullptr || !InRange(nID)) return 0;
    return other->m_Data_Quest[static_cast<std::size_t>(nID)];
}

std::int32_t GameAchieveMgr::GetAchieveQuest(std::int32_t nQuestID) {
    if (!Master()) return 0;
    if (!InRange(nQuestID)) {
        DebugCustom::LogError("nQuestID out range,id = " + std::to_string(nQuestID));
        return 0;
    }
    return Value(nQuestID);
}

std::int32_t GameAchieveMgr::GetAchieve(std::int32_t nAchID) {
    const std::shared_ptr<const CAchievementPair> row = Master() ? AchieveRow(nAchID) : nullptr;
    return row ? GetAchieveQuest(row->m_nTaskID) : 0;
}

bool GameAchieveMgr::IsDone(const CAchievementPair& row) {
    return GameQuestMgr::IsQuestDone(GetAchieveQuest(row.m_nFinishTaskID));
}

bool GameAchieveMgr::IsReached(const CAchievementPair& row) { return GetAchieveQuest(row.m_nTaskID) >= row.m_nValue; }

void GameAchieveMgr::DoneAchieve(std::int32_t nAchID) {
    const std::shared_ptr<const CAchievementPair> row = Master() ? AchieveRow(nAchID) : nullptr;
    if (!row) return;
    // Both ids are tested up front because Value turns a bad one into a silent 0, and with a
    // target of 0 that would count as reached.
    if (!InRange(row->m_nTaskID)) {
        DebugCustom::LogError("m_nTaskID out range,id = " + std::to_string(row->m_nTaskID));
        return;
    }
    if (!InRange(row->m_nFinishTaskID)) {
        DebugCustom::LogError("m_nFinishTaskID out range,id = " + std::to_string(row->m_nFinishTaskID));
        return;
    }
    if (GameQuestMgr::IsQuestDone(Value(row->m_nFinishTaskID))) return;
    if (Value(row->m_nTaskID) >= row->m_nValue) AchievementNet::ReqDoneAchievement(nAchID);
}
