#pragma once
// The start record the root script hands the game-state machine: the run
// modes it starts in and the stand-in role of a local (offline) start. The
// member values are those the record is made with; the root script sets
// the ones it uses.

#include <cstdint>
#include <string>

struct stChangeLandInfo {
    bool m_bLocalVersion = true;
    bool m_bAutoAttack = true;
    std::uint32_t m_uSceneID = 0;
    int m_x = 150;
    int m_y = 90;
    float m_dir = 0.0f;
    int m_iTimes = 0;
    int m_iProfessional = 2;
    int m_iSex = 1;
    int m_iHP = 1000;
    int m_iMP = 1000;
    int m_iLV = 50;
    int m_iMaxHP = 1000;
    int m_iMaxMP = 1000;
    int m_iMoveSpeed = 0;
    int m_iRidePlayerID = -1;
    int m_iEquipLeft = -1;
    int m_iEquipRight = -1;
    int m_singlePlayerNpcId = 10006;
    int m_singlePlayerBreakId = 10214;
    int m_singlePlayerMonsterId = 1000;
    int m_singlePlayerPetId1 = 201010;
    int m_singlePlayerPetId2 = 201031;
    int m_singlePlayerPetId3 = 201071;
    int m_singlePlayerPetId4 = 201091;
    int m_singlePlayerSkill1 = 600001;
    int m_singlePlayerSkill2 = 600002;
    int m_singlePlayerSkill3 = 600003;
    int m_singlePlayerSkill4 = 600015;
    int m_singlePlayerSkill5 = 600021;
    int m_singlePlayerSkill6 = 600031;
    int m_singlePlayerSkill7 = 600100;
    int m_singlePlayerSkill8 = 601072;
    int m_singlePlayerSkill9 = 600505;
    bool m_bLogState = true;
    bool m_bLogAction = false;
    bool m_bLoadRawResource = true;
    bool m_bLoadLocalBundle = true;
    bool m_bDebugMoney = false;
    std::string m_strPlatformLoadPath;
    bool m_bShowFPS = true;
    bool m_bLogFile = true;
    bool m_bLogLua = true;

    bool operator==(const stChangeLandInfo&) const = default;
};
