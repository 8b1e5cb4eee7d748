/*
 * Finds, sorts and updates the player's tasks in place: a lookup goes from the current main role
 * to its other-data block and returns pointers into the slots there, not copies. Task ids are
 * turned into table rows where a task's kind or needed amount matters, and the amounts reached
 * come from the task counters. Calls by index pass one range test first, while the searches walk
 * the slots in order and step over empty ones.
 */
#include "Tervalo/Quests/GameTaskMgr.h"

#include <string>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/TaskPoolNet.h"
#include "Utilites/Config/DeveloperTools.h"
#include "TervaloUtil/Tables/CTaskPoolExTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

std::shared_ptr<const CTaskPoolExPair> TaskRow(std::int32_t nTaskID) {
    const std::shared_ptr<CTaskPoolExTable>& table = CTaskPoolExTable::Instance();
    return table ? table->GetTaskPoolExPair(nTaskID) : nullptr;
}

}  // namespace

OtherDataInfo* GameTaskMgr::Other() {
    // The raw pointer returned outlives this local hold on the role, so callers use it at once and
    // fetch it again on the next call.
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetCharInfo().m_otherinfo : nullptr;
}

bool GameTaskMgr::InRange(std::int32_t nIndex) {
    // The unsigned cast lets one comparison refuse both ends: -1 becomes 4294967295, which is not
    // below 8.
    if (static_cast<std::uint32_t>(nIndex) < static_cast<std::uint32_t>(kSlots)) return true;
    DebugCustom::LogError("task index error ," + std::to_string(nIndex));
    return false;
}

void GameTaskMgr::ResetAll() {
    if (!DeveloperTools::Allow("GameTaskMgr.ResetAll")) return;
    OtherDataInfo* other = Other();
    if (other == nullptr) return;
    // emplace builds a default task in each slot, so afterwards the slots count as filled and
    // GetTask returns them.
    for (std::optional<CTaskInfo>& slot : other->m_lstTaskInfo) slot.emplace();
}

CTaskInfo* GameTaskMgr::GetTask(std::int32_t nIndex) {
    // Tested before the role is looked up, so a bad index is logged even when there is no role.
    if (!InRange(nIndex)) return nullptr;
    OtherDataInfo* other = Other();
    if (other == nullptr) return nullptr;
    std::optional<CTaskInfo>& slot = other->m_lstTaskInfo[static_cast<std::size_t>(nIndex)];
    return slot ? &*slot : nullptr;
}

void GameTaskMgr::DoneTask(std::int32_t nIndex) {
    if (!InRange(nIndex) || Other() == nullptr) return;
    TaskPoolNet::ReqDoneTask(nIndex);
}

void GameTaskMgr::SetServerTaskByIndex(const S_TaskInfo& taskinfo, std::int32_t nIndex) {
    // GetTask gives null for an empty slot, so only a slot that already holds a task takes the
    // server's data.
    if (CTaskInfo* slot = GetTask(nIndex)) slot->SetServerData(taskinfo);
}

GameTaskMgr::Slots* GameTaskMgr::GetTaskList() {
    OtherDataInfo* other = Other();
    return other ? &other->m_lstTaskInfo : nullptr;
}

std::vector<CTaskInfo*> GameTaskMgr::GetSortTaskList() {
    std::vector<CTaskInfo*> result;
    Slots* slots = GetTaskList();
    if (slots == nullptr) return result;
    std::array<std::vector<CTaskInfo*>, eTaskState_max> groups;
    GameTaskCountMgr& counters = GameTaskCountMgr::GetInstance();
    for (std::optional<CTaskInfo>& slot : *slots) {
        if (!slot) continue;
        const std::shared_ptr<const CTaskPoolExPair> row = TaskRow(slot->nTaskID);
        if (!row) continue;
        // Finish is what remains when no test below applies. Their order matters: a main task
        // stays in the main group even once rewarded. With 5 needed and no reward counted, a task
        // count of 3 gives Doing and 5 stays Finish.
        eTaskStateType group = eTaskState_Finish;
        if (row->IsMainTask()) group = eTaskState_Main;
        else if (row->IsRoundTask()) group = eTaskState_Round;
        else if (counters.GetTaskCount(row->m_nRewardValue) >= 1) group = eTaskState_Reward;
        else if (counters.GetTaskCount(row->m_nTaskValue) < row->m_nNeedCount) group = eTaskState_Doing;
        groups[static_cast<std::size_t>(group)].push_back(&*slot);
    }
    // Within a group the tasks keep their slot order. Entry 0 of the groups stays empty, as the
    // enum starts at 1.
    for (const eTaskStateType group :
         {eTaskState_Main, eTaskState_Round, eTaskState_Finish, eTaskState_Doing, eTaskState_Reward}) {
        const std::vector<CTaskInfo*>& members = groups[static_cast<std::size_t>(group)];
        result.insert(result.end(), members.begin(), members.end());
    }
    return result;
}

CTaskInfo* GameTaskMgr::GetTaskByID(std::int32_t nTaskID) {
    Slots* slots = GetTaskList();
    if (slots == nullptr) return nullptr;
    for (std::optional<CTaskInfo>& slot : *slots) {
        if (slot && slot->nTaskID == nTaskID) return &*slot;
    }
    return nullptr;
}

CTaskInfo* GameTaskMgr::GetMainTask() {
    Slots* slots = GetTaskList();
    if (slots == nullptr) return nullptr;
    for (std::optional<CTaskInfo>& slot : *slots) {
        if (!slot) continue;
        const std::shared_ptr<const CTaskPoolExPair> row = TaskRow(slot->nTaskID);
        if (row && row->IsMainTask()) return &*slot;
    }
    return nullptr;
}

std::int32_t GameTaskMgr::GetTaskIndex(const CTaskInfo* pInfo) {
    Slots* slots = GetTaskList();
    if (slots == nullptr || pInfo == nullptr) return -1;
    for (std::int32_t i = 0; i < kSlots; ++i) {
        const std::optional<CTaskInfo>& slot = (*slots)[static_cast<std::size_t>(i)];
        if (slot && &*slot == pInfo) return i;
    }
    return -1;
}
