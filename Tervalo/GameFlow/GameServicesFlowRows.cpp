// The features' rows of the logic hub: the main role's control texts of the
// switches and the gyro.

#include <cstdint>

#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/MainRole/MainRoleControlRows.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/WorldHubRows.h"

void GameServices::InstallFlowRows() {
    MainRoleControlRows& control = MainRoleControlRows::Hub();
    control.parseSwitches = [](std::string_view text) { GameLogicManager::GetInstance().ParseVersionByServerContorl(text); };
    control.parseSwitchesEx = [](std::string_view text) {
        GameLogicManager::GetInstance().ParseVersionByServerContorlEx(text);
    };
    control.parseGyroConfig = [](std::string_view text) { GameLogicManager::GetInstance().ParseGyroConfig(text); };
}
