#pragma once
// One team member as the team screen shows it; a cleared member is level 1
// on no map (all bits of the map id set), in no group.

#include <array>
#include <cstdint>

class SPLTeamMemberInfo {
public:
    void ClearInit() {
        nMP = 0;
        nMPMax = 0;
        nHP = 0;
        nHPMax = 0;
        x = 0;
        y = 0;
        ucProfession = 0;
        ucSex = 0;
        nFightingPower = 0;
        shLv = 1;
        dwMapID = UINT32_MAX;
        shTeamGroupPosIndex = -1;
        shGroupID = -1;
    }

    uint32_t dwMapID = 0;
    int32_t nHP = 0;
    int32_t nHPMax = 0;
    int32_t nMP = 0;
    int32_t nMPMax = 0;
    int16_t shLv = 0;
    int16_t x = 0;
    int16_t y = 0;
    uint8_t ucProfession = 0;
    uint8_t ucSex = 0;
    int8_t bIsTeamMaster = 0;
    int8_t bIsGroupMaster = 0;
    std::array<uint8_t, 33> szName{};
    int16_t shTeamGroupPosIndex = 0;
    int16_t shGroupID = 0;
    int32_t nFightingPower = 0;
};
