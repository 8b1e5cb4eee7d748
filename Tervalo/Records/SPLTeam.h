#pragma once
// A team with its members and the dungeon it is in; a cleared team has no id,
// no group and no dungeon, and shares its items at random.

#include <array>
#include <cstdint>

enum ETeamItemMode : int32_t {
    ETeam_ItemFree = 0,
    ETeam_ItemRoll = 1,
    ETeam_ItemMaster = 2,
    ETeam_ItemRand = 3,
};

class SPLTeam {
public:
    void ClearInfo() {
        bIsBigTeam = 0;
        bIsGroup = 0;
        m_nOnlyID = 0;
        shTeamID = -1;
        shGroupID = -1;
        byPosition = 3;
        eItemMode = ETeam_ItemRand;
        m_iDungeonMapID = -1;
        m_iDungeonID = -1;
    }

    int16_t shTeamID = 0;
    int16_t shGroupID = 0;
    uint8_t bIsBigTeam = 0;
    uint8_t bIsGroup = 0;
    uint8_t byPosition = 0;
    std::array<int32_t, 20> dwTeamMemberID{};
    ETeamItemMode eItemMode = ETeam_ItemFree;
    int64_t m_nOnlyID = 0;
    int32_t m_iDungeonMapID = 0;
    int32_t m_iDungeonID = 0;
};
