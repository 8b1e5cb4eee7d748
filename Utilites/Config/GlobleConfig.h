#pragma once
// The engine and game settings with their defaults: loading modes, log
// switches, list separators, rate divisors, tuning values, fixed names and
// the table of animation action names with their state numbers.
//
// Process-wide statics, read and written on the main thread. Accessors that
// only read or write their field keep the names the rest of the client uses.

#include <cstdint>
#include <string>
#include <string_view>

#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Defines/eAngerFlag.h"
#include "Utilites/Defines/eAnimStateType.h"
#include "Utilites/Config/eVexaOperationMode.h"
#include "Utilites/Defines/stAnimStateInfo.h"

class GlobleConfig {
public:
    // ---- loading and run modes ----
    // Stand-alone mode: no socket set-up, no message sending, creatures driven locally.
    static inline bool m_bLocalVersion = false;
    static inline bool m_bIsLoadUI = true;
    // Development mode: assets from the project folders instead of bundles.
    static inline bool m_bLoadRawResource = false;
    // Bundles from the application's own package instead of the file server.
    static inline bool m_bLoadResourceFromLocalPackage = false;
    static inline std::string m_strPlatformLoadPath;
    static inline bool m_bDebugMoney = false;
    static inline bool m_bEnableEditorModel = true;
    // While true, the entity manager defers creations and deletions.
    static inline bool m_bUpdating = false;
    static inline bool m_bLauncher = false;
    static inline bool m_bDownLoadFailed = false;
    static inline bool m_bInitCsvOk = false;
    static inline bool m_bInitResOk = false;

    static bool LocalVersion() { return m_bLocalVersion; }
    static void LocalVersion(bool v) { m_bLocalVersion = v; }
    static bool IsLoadUI() { return m_bIsLoadUI; }
    static void IsLoadUI(bool v) { m_bIsLoadUI = v; }
    static bool IsLoadRawResource() { return m_bLoadRawResource; }
    static void SetLoadRawResource(bool v) { m_bLoadRawResource = v; }
    static bool IsLoadResourceFromLocalBundle() { return m_bLoadResourceFromLocalPackage; }
    static void SetLoadResourceFromLocalBundle(bool v) { m_bLoadResourceFromLocalPackage = v; }
    static const std::string& GetPlatformLoadPath() { return m_strPlatformLoadPath; }
    static void SetPlatformLoadPath(std::string_view v) { m_strPlatformLoadPath = v; }
    static void SetDebugMoney(bool v) { m_bDebugMoney = v; }
    // Only in raw-resource mode: a development build's switch never reaches a
    // build that reads bundles.
    static bool IsDebugMoney() { return IsLoadRawResource() && m_bDebugMoney; }
    static bool IsEditorModelEnable() { return m_bEnableEditorModel; }
    static void SetEditorModelEnable(bool v) { m_bEnableEditorModel = v; }
    static bool IsUpdating() { return m_bUpdating; }
    static void SetUpdating(bool v) { m_bUpdating = v; }
    // Assets are downloaded from the file server.
    static bool IsLoadResourceFromHttp() { return !m_bLoadRawResource && !m_bLoadResourceFromLocalPackage; }
    // Records a failed download, except a checked one while the launcher runs
    // (the launcher shows its own retry panel).
    static void DownLoadFailed(bool bCheck);

    // ---- diagnostics switches ----
    static inline bool m_bLogAction = false;
    static inline bool m_bLogKeyAction = false;
    static inline bool m_bLogState = false;
    static inline bool m_bLogAllState = false;
    static inline bool m_bLogAttackInfo = false;
    static inline bool m_bLogMoveInfo = false;
    static inline bool m_bLogOtherInfo = false;
    static inline bool m_bLogResource = false;
    static inline bool m_bLogResDepend = false;

    // ---- separators, texts and divisors ----
    static inline char m_cSplitSymbol_Part = '|';
    static inline char m_cSplitSymbol_Var = '#';
    static inline char m_cSplitSymbol_VarLink = '*';
    static inline std::string m_strColor_Prefix = "[";
    static inline std::string m_strColor_Suffix = "]";
    static inline std::string m_strColor_Default = "[ffffff]";
    static inline float m_fRate_Per_100 = 100.0f;
    static inline float m_fRate_Per_1000 = 1000.0f;
    static inline float m_fRate_Per_10000 = 10000.0f;
    static inline int TransScaler = 100000;
    static inline std::string m_strCommond_Default = "#summonmonster 1022 1 2 1";

    static char SplitSymbol_Part() { return m_cSplitSymbol_Part; }
    static char SplitSymbol_Var() { return m_cSplitSymbol_Var; }
    static char SplitSymbol_VarLink() { return m_cSplitSymbol_VarLink; }
    static const std::string& Color_Prefix() { return m_strColor_Prefix; }
    static void Color_Prefix(std::string_view v) { m_strColor_Prefix = v; }
    static const std::string& Color_Suffix() { return m_strColor_Suffix; }
    static void Color_Suffix(std::string_view v) { m_strColor_Suffix = v; }
    static const std::string& Color_Default() { return m_strColor_Default; }
    static float RatePer_100() { return m_fRate_Per_100; }
    static float RatePer_1000() { return m_fRate_Per_1000; }
    static float RatePer_10000() { return m_fRate_Per_10000; }
    static const std::string& DefaultCommond() { return m_strCommond_Default; }
    static void DefaultCommond(std::string_view v) { m_strCommond_Default = v; }

    // ---- world, creature and display tuning ----
    static inline float m_fVerifyHeight = 0.3f;
    static inline int m_iInActiveHeight = -10000;
    static inline float s_RayMaxDis = 100.0f;
    static inline bool s_bTransparentEnabled = false;
    static inline float s_fIntervalRandomMin = 5.0f;
    static inline float s_fIntervalRandomMax = 10.0f;
    static inline uint16_t s_nInvalidSkillID = 0;
    static inline int m_nMonsterOnlyIDStart = 0;
    static inline int m_nTrapOnlyIDStart = 0;
    static inline int m_nDoneTime_FunsProcess = 30;
    static inline float m_fdelay_check_status_time = 0.25f;
    static inline float m_fdelay_check_auras_time = 1.0f;
    static inline float m_fMonsterThinkIntervalMin = 1.0f;
    static inline float m_fMonsterThinkIntervalMax = 3.0f;
    static inline float m_fHitTargetHighLightShowTime = 0.1f;
    static inline int m_nFBMonserAddPro = 0;
    static inline bool m_bShowHPProgress = true;
    static inline bool m_bCloseHUD = false;
    static inline bool m_bOptimzieLoad = true;
    static inline bool m_bCanCreateEffect = true;
    static inline bool m_bOptimeshSkinMesh = false;
    static inline bool m_bAsyncResource = true;
    static inline uint16_t m_eVexaOperationMode = eVexaOperation_Normal;
    static inline uint16_t m_eAutoBattleLockTarget = 0;
    static inline bool g_CloseMonsterTrigger = false;
    static inline bool m_bOpenTimeManger = false;
    static inline bool m_bOpenTimeManger_Hero = false;

    static float VerifyHeight() { return m_fVerifyHeight; }
    static void VerifyHeight(float v) { m_fVerifyHeight = v; }
    static int FunsProcessDoneTime() { return m_nDoneTime_FunsProcess; }
    static float Delay_Check_Status_Time() { return m_fdelay_check_status_time; }
    static void Delay_Check_Status_Time(float v) { m_fdelay_check_status_time = v; }
    static float Delay_check_auras_time() { return m_fdelay_check_auras_time; }
    static void Delay_check_auras_time(float v) { m_fdelay_check_auras_time = v; }
    static float MonsterThinkIntervalMin() { return m_fMonsterThinkIntervalMin; }
    static void MonsterThinkIntervalMin(float v) { m_fMonsterThinkIntervalMin = v; }
    static float MonsterThinkIntervalMax() { return m_fMonsterThinkIntervalMax; }
    static void MonsterThinkIntervalMax(float v) { m_fMonsterThinkIntervalMax = v; }
    static float HitTargetHighLightShowTime() { return m_fHitTargetHighLightShowTime; }
    static void HitTargetHighLightShowTime(float v) { m_fHitTargetHighLightShowTime = v; }
    static int FBMonserAddPro() { return m_nFBMonserAddPro; }
    static void FBMonserAddPro(int v) { m_nFBMonserAddPro = v; }
    static bool ShowHPProgress() { return m_bShowHPProgress; }
    static void ShowHPProgress(bool v) { m_bShowHPProgress = v; }
    static uint16_t VexaOperationMode() { return m_eVexaOperationMode; }
    // Stores the mode and moves the auto-battle target lock to the mode's
    // own: 0 for the normal mode, 3 for touch; other modes keep it.
    static void VexaOperationMode(uint16_t mode);
    static uint16_t AutoBattleLockTarget() { return m_eAutoBattleLockTarget; }
    static void AutoBattleLockTarget(uint16_t v) { m_eAutoBattleLockTarget = v; }
    static bool CloseMonsterTrigger() { return g_CloseMonsterTrigger; }
    static void CloseMonsterTrigger(bool v) { g_CloseMonsterTrigger = v; }
    static bool OpenTimeManger() { return m_bOpenTimeManger; }
    static void OpenTimeManger(bool v) { m_bOpenTimeManger = v; }
    static bool OpenTimeManger_Hero() { return m_bOpenTimeManger_Hero; }
    static void OpenTimeManger_Hero(bool v) { m_bOpenTimeManger_Hero = v; }

    // ---- settings that nothing reads, kept with their defaults ----
    static int Rate_INTchangetoFLOAT() { return s_iRate_INTchangetoFLOAT; }
    static void Rate_INTchangetoFLOAT(int v) { s_iRate_INTchangetoFLOAT = v; }
    static const std::string& BoundSymbol() { return s_strBoundSymbol; }
    static void BoundSymbol(std::string_view v) { s_strBoundSymbol = v; }
    static const std::string& Event_Thinking() { return s_strEvent_Thinking; }
    static void Event_Thinking(std::string_view v) { s_strEvent_Thinking = v; }
    static const std::string& Event_OnTimer() { return s_strEvent_OnTimer; }
    static void Event_OnTimer(std::string_view v) { s_strEvent_OnTimer = v; }
    static const std::string& Event_Beattacked() { return s_strEvent_Beattacked; }
    static void Event_Beattacked(std::string_view v) { s_strEvent_Beattacked = v; }
    static float NormalMoveRate() { return s_fNormalMoveRate; }
    static void NormalMoveRate(float v) { s_fNormalMoveRate = v; }
    static float UpdateEnmityRate() { return s_fUpdateEnmityRate; }
    static void UpdateEnmityRate(float v) { s_fUpdateEnmityRate = v; }
    static float EffectScalRate() { return s_fEffectScalRate; }
    static void EffectScalRate(float v) { s_fEffectScalRate = v; }
    static bool CheckBugFlag() { return s_bCheckBugFlag; }
    static void CheckBugFlag(bool v) { s_bCheckBugFlag = v; }
    static float ClickTimeRate() { return s_fClickTimeRate; }
    static void ClickTimeRate(float v) { s_fClickTimeRate = v; }
    static bool OnlyUseAIThinking() { return s_bOnlyUseAIThinking; }
    static void OnlyUseAIThinking(bool v) { s_bOnlyUseAIThinking = v; }
    static int FBLayerAndDfficulty() { return s_iFBLayerAndDfficulty; }
    static void FBLayerAndDfficulty(int v) { s_iFBLayerAndDfficulty = v; }
    static int FBLayerAndDfficultyVar() { return s_iFBLayerAndDfficultyVar; }
    static void FBLayerAndDfficultyVar(int v) { s_iFBLayerAndDfficultyVar = v; }
    static int AITimerMaxCount() { return s_iAITimerMaxCount; }
    static void AITimerMaxCount(int v) { s_iAITimerMaxCount = v; }
    static int AICount() { return s_iAICount; }
    static void AICount(int v) { s_iAICount = v; }
    static int TaskDfficulty() { return s_iTaskDfficulty; }
    static void TaskDfficulty(int v) { s_iTaskDfficulty = v; }
    static uint64_t HeroPhotoOnlyId() { return s_uHeroPhotoOnlyId; }
    static void HeroPhotoOnlyId(uint64_t v) { s_uHeroPhotoOnlyId = v; }
    static int HeroPhotoItemId() { return s_iHeroPhotoItemId; }
    static void HeroPhotoItemId(int v) { s_iHeroPhotoItemId = v; }
    static float AutoBattleDistance() { return s_fAutoBattleDistance; }
    static void AutoBattleDistance(float v) { s_fAutoBattleDistance = v; }
    static eAngerFlag AngerFlag() { return s_eAngerFlag; }
    static void AngerFlag(eAngerFlag v) { s_eAngerFlag = v; }
    static int AutoRotAttackView() { return s_iAutoRotAttackView; }
    static void AutoRotAttackView(int v) { s_iAutoRotAttackView = v; }
    static float DefaultSendMoveMeassageTime() { return s_fDefaultSendMoveMeassageTime; }
    static void DefaultSendMoveMeassageTime(float v) { s_fDefaultSendMoveMeassageTime = v; }
    static float NormalAttackInterval() { return s_fNormalAttackInterval; }
    static void NormalAttackInterval(float v) { s_fNormalAttackInterval = v; }
    static uint64_t LastFrameBeginTime() { return s_uLastFrameBeginTime; }
    static void LastFrameBeginTime(uint64_t v) { s_uLastFrameBeginTime = v; }
    static int ServerMapTileSize() { return 1; }
    // The count of frames the engine has rendered.
    static int GetCurRenderTimes();

    // ---- fixed names ----
    // Resource packages loaded by the launch chain.
    static inline const std::string s_strShaderPackage = "shd_package";
    static inline const std::string s_strAnimationPackage = "anim_package";
    static inline const std::string s_strSceneAnimationPackage = "san_package";
    static inline const std::string s_strCutScenePackage = "cut_package";
    // Scene objects.
    static inline const std::string BakeLightsForRender = "GameMainLight";
    static inline const std::string LightMapLights = "LightMapLights";
    // Animator parameters, combo states and layers.
    static inline const std::string g_strCameraShakeParamName = "fShakeCamera";
    static inline const std::string g_strTimeScaleParamName = "fTimeScale";
    static inline const std::string g_strStateAttack02 = "ComboAttack1.attack02";
    static inline const std::string g_strStateAttack03 = "ComboAttack1.attack03";
    static inline const std::string g_strBaseLayerName = "Base Layer";
    static inline const std::string g_strComboAttack1LayerName = "ComboAttack1";

    // ---- animation actions ----
    // The action names of the state table, each in its own field.
    static inline const std::string s_strBorn = "born";
    static inline const std::string s_strStand = "stand";
    static inline const std::string s_strStand_knife = "stand_knife";
    static inline const std::string s_strStand_sword = "stand_sword";
    static inline const std::string s_strStand_stick = "stand_stick";
    static inline const std::string s_strStand_darts = "stand_darts";
    static inline const std::string s_strStand_glove = "stand_glove";
    static inline const std::string s_strStandBy = "standby";
    static inline const std::string s_strSpecialStand = "SpecialStand";
    static inline const std::string s_strMove = "move";
    static inline const std::string s_strWarn = "warn";
    static inline const std::string s_strWarn_weapons = "warn_weapons";
    static inline const std::string s_strWarn_weaponl = "warn_weaponl";
    static inline const std::string s_strDodge = "dodge";
    static inline const std::string s_strDie = "die";
    static inline const std::string s_strSwordStart = "start";
    static inline const std::string s_strSwordEnd = "end";
    static inline const std::string s_strBattling = "attackby";
    static inline const std::string s_strStriked = "attacked";
    static inline const std::string s_strStriked_knife = "attacked_knife";
    static inline const std::string s_strStriked_sword = "attacked_sword";
    static inline const std::string s_strStriked_stick = "attacked_stick";
    static inline const std::string s_strStriked_darts = "attacked_darts";
    static inline const std::string s_strStriked_glove = "attacked_glove";
    static inline const std::string s_strUp = "up";
    static inline const std::string s_strSit = "sit";
    static inline const std::string s_strDig = "dig";
    static inline const std::string s_strDown = "down";
    static inline const std::string s_strRoll = "roll";
    static inline const std::string s_strAssault = "assault";
    static inline const std::string g_strAttack01 = "attack01";
    static inline const std::string g_strAttack02 = "attack02";
    static inline const std::string g_strAttack03 = "attack03";
    static inline const std::string g_strSkill01 = "skill01";
    static inline const std::string g_strSkill02 = "skill02";
    static inline const std::string g_strSkill03 = "skill03";
    static inline const std::string g_strSkill04 = "skill04";
    static inline const std::string g_strSkill05 = "skill05";
    static inline const std::string g_strSkill06 = "skill06";
    static inline const std::string g_strSkill07 = "skill07";
    static inline const std::string g_strSkill08 = "skill08";
    static inline const std::string g_strSkill09 = "skill09";
    static inline const std::string g_strSkill10 = "skill10";
    static inline const std::string g_strSuperSkill = "superskill";
    static inline const std::string s_strStun = "stun";
    static inline const std::string s_strAttack = "attack";
    static inline const std::string s_strAttack_knife = "attack_knife";
    static inline const std::string s_strAttack_sword = "attack_sword";
    static inline const std::string s_strAttack_stick = "attack_stick";
    static inline const std::string s_strAttack_darts = "attack_darts";
    static inline const std::string s_strAttack_glove = "attack_glove";
    static inline const std::string s_strAttack_comb = "attack_comb";
    static inline const std::string s_strAttack_knife_comb = "attack_knife_comb";
    static inline const std::string s_strAttack_sword_comb = "attack_sword_comb";
    static inline const std::string s_strAttack_stick_comb = "attack_stick_comb";
    static inline const std::string s_strAttack_darts_comb = "attack_darts_comb";
    static inline const std::string s_strHitAway = "hitaway";
    static inline const std::string s_strHitFly = "hitfly";
    static inline const std::string s_strMiss = "miss";
    static inline const std::string s_strMiss_knife = "miss_knife";
    static inline const std::string s_strMiss_sword = "miss_sword";
    static inline const std::string s_strMiss_stick = "miss_stick";
    static inline const std::string s_strMiss_darts = "miss_darts";
    static inline const std::string s_strSpecialMiss = "specialmiss";
    static inline const std::string s_strSpecialMiss_knife = "specialmiss_knife";
    static inline const std::string s_strSpecialMiss_sword = "specialmiss_sword";
    static inline const std::string s_strSpecialMiss_stick = "mspecialmiss_stick";
    static inline const std::string s_strSpecialMiss_darts = "specialmiss_darts";
    static inline const std::string s_strBlock = "block";
    static inline const std::string s_strBlock_knife = "block_knife";
    static inline const std::string s_strBlock_sword = "block_sword";
    static inline const std::string s_strBlock_stick = "block_stick";
    static inline const std::string s_strBlock_darts = "block_darts";
    static inline const std::string s_strSpecialBlock = "specialblock";
    static inline const std::string s_strSpecialBlock_knife = "specialblock_knife";
    static inline const std::string s_strSpecialBlock_sword = "specialblock_sword";
    static inline const std::string s_strSpecialBlock_stick = "specialblock_stick";
    static inline const std::string s_strSpecialBlock_darts = "specialblock_darts";
    // Action names outside the state table.
    static inline const std::string s_strRideLink = "ride_link";
    static inline const std::string s_strDance = "dance";
    static inline const std::string s_strPick = "stand";
    static inline const std::string s_strEnterSceneJoy = "born";
    static inline const std::string g_strAttack_comb1 = "attack1";
    static inline const std::string g_strAttack_knife_comb1 = "attack_knife1";
    static inline const std::string g_strAttack_sword_comb1 = "attack_sword1";
    static inline const std::string g_strAttack_stick_comb1 = "attack_stick1";
    static inline const std::string g_strAttack_darts_comb1 = "attack_darts1";

    // Action name to state number, in the table's order; filled with the
    // holder's defaults.
    static DictionaryView<std::string, eAnimStateType> g_DicState;
    // State number to state record; filled by Init().
    static inline DictionaryView<int, stAnimStateInfo> g_DicStateDetail;

    // Fills g_DicStateDetail from g_DicState: the path is "Base Layer." and
    // the name ("ComboAttack1." for the three combo attacks), hashed with the
    // animator's name hash. A number already present keeps its first record.
    static void Init();
    // The state number of an action name; eAnimStateType_Max for an unknown name.
    static int GetActionParam(std::string_view strAction);
    // The record of a state number; for an unknown number, type 0, no name
    // and hash -1.
    static stAnimStateInfo GetStateInfo(int type);

    // Tests only: every setting back to its default, the state records empty.
    static void ResetToDefaults();

private:
    static DictionaryView<std::string, eAnimStateType> MakeStateTable();

    static inline int s_iRate_INTchangetoFLOAT = 1000;
    static inline std::string s_strBoundSymbol = "_";
    static inline std::string s_strEvent_Thinking = "Event_Thinking";
    static inline std::string s_strEvent_OnTimer = "Event_OnTimer";
    static inline std::string s_strEvent_Beattacked = "Event_Beattacked";
    static inline float s_fNormalMoveRate = 5.5f;
    static inline float s_fUpdateEnmityRate = 1.0f;
    static inline float s_fEffectScalRate = 10.0f;
    static inline bool s_bCheckBugFlag = false;
    static inline float s_fClickTimeRate = 0.25f;
    static inline bool s_bOnlyUseAIThinking = false;
    static inline int s_iFBLayerAndDfficulty = 0;
    static inline int s_iFBLayerAndDfficultyVar = 304;
    static inline int s_iAITimerMaxCount = 20;
    static inline int s_iAICount = 10;
    static inline int s_iTaskDfficulty = 0;
    static inline uint64_t s_uHeroPhotoOnlyId = 123456789;
    static inline int s_iHeroPhotoItemId = 7200;
    static inline float s_fAutoBattleDistance = 20.0f;
    static inline eAngerFlag s_eAngerFlag = eAnger_AttackAndFightTime;
    static inline int s_iAutoRotAttackView = 4;
    static inline float s_fDefaultSendMoveMeassageTime = 0.5f;
    static inline float s_fNormalAttackInterval = 0.5f;
    static inline uint64_t s_uLastFrameBeginTime = 0;
};

inline DictionaryView<std::string, eAnimStateType> GlobleConfig::g_DicState = GlobleConfig::MakeStateTable();
