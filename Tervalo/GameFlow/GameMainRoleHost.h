/*
 * Answers the main role's quest and task counts by asking the manager of each.
 */
#pragma once

#include "Tervalo/MainRole/MainRoleHost.h"

class GameMainRoleHost : public MainRoleHost {
public:
    std::int32_t GetQuestCount(std::int32_t nQuest) override;
    std::int32_t GetTaskCount(std::int32_t taskId) override;
    // ---- the roster's answers (GameHeroMgr, CHero)
    void UpdateAllHeroes() override;
};
