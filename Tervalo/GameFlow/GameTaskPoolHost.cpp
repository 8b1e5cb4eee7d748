// The game's answers that lead to the task pool and the achievements: the
// main town HUD's main-task entry, its quest entries' timers and its two
// alert dots.

#include "Stage/scene/SceneNode.h"
#include "Tervalo/GameFlow/GameEquipHost.h"
#include "Tervalo/Quests/AchievementData.h"
#include "Tervalo/Quests/GameTaskMgr.h"
#include "Tervalo/Quests/QuestInfoCtrl.h"
#include "Tervalo/Quests/TaskItemCtrl.h"
#include "Tervalo/Quests/TaskPoolData.h"

const CTaskInfo* GameMainLogicGameHost::GetMainTask() { return GameTaskMgr::GetInstance().GetMainTask(); }

void GameMainLogicGameHost::FillTaskEntry(stage::SceneNode& entry, const CTaskInfo& task) {
    TaskItemCtrl* cell = entry.GetComponent<TaskItemCtrl>();
    if (cell == nullptr) cell = entry.AddComponent<TaskItemCtrl>();
    if (cell != nullptr) cell->UpdateItemInfo(&task, true);
}

void GameMainLogicGameHost::UpdateQuestEntryTime(stage::SceneNode& entry, const CQuestInfo& quest,
                                                 const std::string& strTime) {
    if (QuestInfoCtrl* ctrl = entry.GetComponent<QuestInfoCtrl>()) ctrl->UpdateTime(&quest, strTime);
}

bool GameMainLogicGameHost::IsHaveFinishTask() { return TaskPoolData::GetInstance().IsHaveFinishTask(); }

bool GameMainLogicGameHost::IsHaveFinishAchieve() { return AchievementData::GetInstance().IsHaveFinishAchieve(); }

