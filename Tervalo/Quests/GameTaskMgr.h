#pragma once
// The eight task slots of the player's other-data block, each naming a row
// of the task-pool table: by index or task id, the main task, the task pool
// screen's order, and the reward request. The main role is taken from the
// game state on every call; without one every answer is neutral. Main
// thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Tervalo/PlayerData/CTaskInfo.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class OtherDataInfo;
class S_TaskInfo;

// The task pool screen's groups, in display order.
enum eTaskStateType : std::int32_t {
    eTaskState_Main = 1,
    eTaskState_Round = 2,
    eTaskState_Finish = 3,
    eTaskState_Doing = 4,
    eTaskState_Reward = 5,
    eTaskState_max = 6,
};

class GameTaskMgr : public Singleton, public InstanceHolder<GameTaskMgr> {
public:
    static constexpr std::int32_t kSlots = 8;
    using Slots = std::array<std::optional<CTaskInfo>, kSlots>;

    GameTaskMgr() : Singleton(true) {}

    // Every slot a new empty one: a developer tool, so it acts only while
    // the developer setting is on.
    void ResetAll();
    // Null, logged, for an index outside 0..7.
    CTaskInfo* GetTask(std::int32_t nIndex);
    // Request 31 for the slot's reward; nothing for an index outside 0..7.
    void DoneTask(std::int32_t nIndex);
    void SetServerTaskByIndex(const S_TaskInfo& taskinfo, std::int32_t nIndex);
    Slots* GetTaskList();
    // Main task, type 2, waiting reward, in progress, rewarded; empty slots
    // and slots without a task-pool row are left out.
    std::vector<CTaskInfo*> GetSortTaskList();
    CTaskInfo* GetTaskByID(std::int32_t nTaskID);
    CTaskInfo* GetMainTask();
    // The index of that very slot object; -1 for anything else (a copy too).
    std::int32_t GetTaskIndex(const CTaskInfo* pInfo);
    bool NeedTarget(const CTaskInfo* /*pInfo*/) const { return false; }
    void CheckTask(eTaskType /*eType*/, std::int32_t /*nValue*/, std::int32_t /*nTargetID*/) {}

private:
    static OtherDataInfo* Other();
    static bool InRange(std::int32_t nIndex);
};
