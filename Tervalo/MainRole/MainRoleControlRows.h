#pragma once
// What the main role's control texts (message 1014) ask of the logic hub,
// filled by the hub at start-up (Tervalo/GameFlow/GameServicesFlowRows.cpp):
// the feature switches, their second list and the gyro's set-up. An empty
// row reads nothing.

#include <functional>
#include <string_view>
#include "Utilites/Core/HubRow.h"

struct MainRoleControlRows {
    // GameLogicManager.ParseVersionByServerContorl: the feature switches.
    HubRow<void(std::string_view text)> parseSwitches{"MainRoleControlRows.parseSwitches"};
    // GameLogicManager.ParseVersionByServerContorlEx: their second list.
    HubRow<void(std::string_view text)> parseSwitchesEx{"MainRoleControlRows.parseSwitchesEx"};
    // GameLogicManager.ParseGyroConfig: the gyro's set-up.
    HubRow<void(std::string_view text)> parseGyroConfig{"MainRoleControlRows.parseGyroConfig"};

    static MainRoleControlRows& Hub();
};
