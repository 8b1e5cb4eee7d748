#pragma once
// The done and rewarded tests of the task slots: a main task is counted by
// the quest state of its quest, any other task by its task counter. The
// main screen's alert dot asks whether a slot waits for its reward. Main
// thread only.

#include <cstdint>

#include "Utilites/Core/InstanceHolder.h"

class CTaskPoolExPair;

class TaskPoolData : public InstanceHolder<TaskPoolData> {
public:
    static constexpr std::int32_t kSlots = 8;

    // False when no slot holds the task, it has no row or its value is
    // below 1; else its state or counter reached the row's need count.
    bool IsDoneTask(std::int32_t nTaskID);
    // True for a done task whose reward state or counter is above 0.
    bool IsDoneTaskReward(std::int32_t nTaskID);
    // A slot holds a done task whose reward was not taken.
    bool IsHaveFinishTask();

    // The quest state (main task) or the task counter (other tasks) at nID.
    static std::int32_t ValueOf(const CTaskPoolExPair& row, std::int32_t nID);
};
