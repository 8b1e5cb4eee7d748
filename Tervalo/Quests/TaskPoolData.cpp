/*
 * Decides whether a held task is done and whether its reward was taken, by comparing the numbers
 * in its table row with live counts. The tests start from HeldTaskRow and read through ValueOf,
 * which picks the source by the row's kind; IsHaveFinishTask combines both tests over the slots.
 */
#include "Tervalo/Quests/TaskPoolData.h"

#include <memory>

#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/GameTaskMgr.h"
#include "TervaloUtil/Tables/CTaskPoolExTable.h"

namespace {

// The row of a task a slot holds; null when no slot holds it or it has none.
std::shared_ptr<const CTaskPoolExPair> HeldTaskRow(std::int32_t nTaskID) {
    if (GameTaskMgr::GetInstance().GetTaskByID(nTaskID) == nullptr) return nullptr;
    const std::shared_ptr<CTaskPoolExTable>& table = CTaskPoolExTable::Instance();
    return table ? table->GetTaskPoolExPair(nTaskID) : nullptr;
}

bool RowDone(const CTaskPoolExPair& row) {
    // A value id below 1 is never looked up, so such a row is not done even with a need count of
    // 0.
    if (row.m_nTaskValue < 1) return false;
    // A need of 10 is met at 10 and still met at 12.
    return TaskPoolData::ValueOf(row, row.m_nTaskValue) >= row.m_nNeedCount;
}

}  // namespace

std::int32_t TaskPoolData::ValueOf(const CTaskPoolExPair& row, std::int32_t nID) {
    if (row.IsMainTask()) return GameQuestMgr::GetInstance().GetQuestCount(nID);
    return GameTaskCountMgr::GetInstance().GetTaskCount(nID);
}

bool TaskPoolData::IsDoneTask(std::int32_t nTaskID) {
    const std::shared_ptr<const CTaskPoolExPair> row = HeldTaskRow(nTaskID);
    return row && RowDone(*row);
}

bool TaskPoolData::IsDoneTaskReward(std::int32_t nTaskID) {
    const std::shared_ptr<const CTaskPoolExPair> row = HeldTaskRow(nTaskID);
    if (!row || row->m_nTaskValue <= 0 || row->m_nRewardValue <= 0) return false;
    if (!RowDone(*row)) return false;
    return ValueOf(*row, row->m_nRewardValue) > 0;
}

bool TaskPoolData::IsHaveFinishTask() {
    GameTaskMgr::Slots* slots = GameTaskMgr::GetInstance().GetTaskList();
    if (slots == nullptr) return false;
    for (const std::optional<CTaskInfo>& slot : *slots) {
        if (slot && IsDoneTask(slot->nTaskID) && !IsDoneTaskReward(slot->nTaskID)) return true;
    }
    return false;
}
