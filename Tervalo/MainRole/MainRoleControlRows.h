#pragma once
// What the main role's control texts (message 1014) ask of the logic hub,
// filled by the hub at start-up (Tervalo/GameFlow/GameServicesFlowRows.cpp):
// the feature switches, their second list and the gyro's set-up. An empty
// row reads nothing.

#include <functional>
#include <string_view>

struct MainRoleControlRows {
    // GameLogicManager.ParseVersionByServerContorl: the feature switches.
    std::function<void(std::string_view text)> parseSwitches;
    // GameLogicManager.ParseVersionByServerContorlEx: their second list.
    std::function<void(std::string_view text)> parseSwitchesEx;
    // GameLogicManager.ParseGyroConfig: the gyro's set-up.
    std::function<void(std::string_view text)> parseGyroConfig;

    static MainRoleControlRows& Hub();
};
