#pragma once
// Every setting of GlobleConfig with its default, written once: a fresh
// GlobleConfigValues is the defaults, and GlobleConfig::ResetToDefaults
// assigns one. GlobleConfig's static names are forwards to these fields.

#include <cstdint>
#include <string>

#include "Utilites/Config/eVexaOperationMode.h"
#include "Utilites/Defines/eAngerFlag.h"

struct GlobleConfigValues {
    // ---- loading and run modes ----
    // Stand-alone mode: no socket set-up, no message sending, creatures driven locally.
    bool m_bLocalVersion = false;
    bool m_bIsLoadUI = true;
    // Development mode: assets from the project folders instead of bundles.
    bool m_bLoadRawResource = false;
    // Bundles from the application's own package instead of the file server.
    bool m_bLoadResourceFromLocalPackage = false;
    std::string m_strPlatformLoadPath;
    bool m_bDebugMoney = false;
    bool m_bEnableEditorModel = true;
    // While true, the entity manager defers creations and deletions.
    bool m_bUpdating = false;
    bool m_bLauncher = false;
    bool m_bDownLoadFailed = false;
    bool m_bInitCsvOk = false;
    bool m_bInitResOk = false;

    // ---- diagnostics switches ----
    bool m_bLogAction = false;
    bool m_bLogKeyAction = false;
    bool m_bLogState = false;
    bool m_bLogAllState = false;
    bool m_bLogAttackInfo = false;
    bool m_bLogMoveInfo = false;
    bool m_bLogOtherInfo = false;
    bool m_bLogResource = false;
    bool m_bLogResDepend = false;

    // ---- separators, texts and divisors ----
    char m_cSplitSymbol_Part = '|';
    char m_cSplitSymbol_Var = '#';
    char m_cSplitSymbol_VarLink = '*';
    std::string m_strColor_Prefix = "[";
    std::string m_strColor_Suffix = "]";
    std::string m_strColor_Default = "[ffffff]";
    float m_fRate_Per_100 = 100.0f;
    float m_fRate_Per_1000 = 1000.0f;
    float m_fRate_Per_10000 = 10000.0f;
    int TransScaler = 100000;
    std::string m_strCommond_Default = "#summonmonster 1022 1 2 1";

    // ---- world, creature and display tuning ----
    float m_fVerifyHeight = 0.3f;
    int m_iInActiveHeight = -10000;
    float s_RayMaxDis = 100.0f;
    bool s_bTransparentEnabled = false;
    bool s_bXRayEnabled = false;
    float s_fIntervalRandomMin = 5.0f;
    float s_fIntervalRandomMax = 10.0f;
    std::uint16_t s_nInvalidSkillID = 0;
    int m_nMonsterOnlyIDStart = 0;
    int m_nTrapOnlyIDStart = 0;
    int m_nDoneTime_FunsProcess = 30;
    float m_fdelay_check_status_time = 0.25f;
    float m_fdelay_check_auras_time = 1.0f;
    float m_fMonsterThinkIntervalMin = 1.0f;
    float m_fMonsterThinkIntervalMax = 3.0f;
    float m_fHitTargetHighLightShowTime = 0.1f;
    int m_nFBMonserAddPro = 0;
    bool m_bShowHPProgress = true;
    bool m_bCloseHUD = false;
    bool m_bOptimzieLoad = true;
    bool m_bCanCreateEffect = true;
    bool m_bOptimeshSkinMesh = false;
    bool m_bAsyncResource = true;
    std::uint16_t m_eVexaOperationMode = eVexaOperation_Normal;
    std::uint16_t m_eAutoBattleLockTarget = 0;
    bool g_CloseMonsterTrigger = false;
    bool m_bOpenTimeManger = false;
    bool m_bOpenTimeManger_Hero = false;

    // ---- settings that nothing reads, kept with their defaults ----
    int s_iRate_INTchangetoFLOAT = 1000;
    std::string s_strBoundSymbol = "_";
    std::string s_strEvent_Thinking = "Event_Thinking";
    std::string s_strEvent_OnTimer = "Event_OnTimer";
    std::string s_strEvent_Beattacked = "Event_Beattacked";
    float s_fNormalMoveRate = 5.5f;
    float s_fUpdateEnmityRate = 1.0f;
    float s_fEffectScalRate = 10.0f;
    bool s_bCheckBugFlag = false;
    float s_fClickTimeRate = 0.25f;
    bool s_bOnlyUseAIThinking = false;
    int s_iFBLayerAndDfficulty = 0;
    int s_iFBLayerAndDfficultyVar = 304;
    int s_iAITimerMaxCount = 20;
    int s_iAICount = 10;
    int s_iTaskDfficulty = 0;
    std::uint64_t s_uHeroPhotoOnlyId = 123456789;
    int s_iHeroPhotoItemId = 7200;
    float s_fAutoBattleDistance = 20.0f;
    eAngerFlag s_eAngerFlag = eAnger_AttackAndFightTime;
    int s_iAutoRotAttackView = 4;
    float s_fDefaultSendMoveMeassageTime = 0.5f;
    float s_fNormalAttackInterval = 0.5f;
    std::uint64_t s_uLastFrameBeginTime = 0;

    bool operator==(const GlobleConfigValues&) const = default;
};
