/*
 * Gives the client one shared set of switches, tuning values and names, with no object to create,
 * since all members are static. A setting lives in a single holder object, and where it has both a
 * public reference and an accessor, the two lead to the same field. The fixed names, the main
 * light and the two animation tables stand outside the holder. The name strings feed the name
 * table when it is built, and Init derives the record table from it; GetActionParam followed by
 * GetStateInfo then leads from an action name to its animator path and hash.
 */
#pragma once
// The engine and game settings with their defaults: loading modes, log
// switches, list separators, rate divisors, tuning values, fixed names and
// the table of animation action names with their state numbers.
//
// Process-wide, read and written on the main thread. The settings and their
// defaults are the fields of GlobleConfigValues (what each one means is said
// there); the static names below are references bound to the one holder's
// fields, so callers keep writing GlobleConfig::m_bLauncher. Accessors that
// only read or write their field keep the names the rest of the client uses.

#include <cstdint>
#include <string>
#include <string_view>

#include "Stage/scene/ComponentRef.h"
#include "Utilites/Config/GlobleConfigValues.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Defines/eAngerFlag.h"
#include "Utilites/Defines/eAnimStateType.h"
#include "Utilites/Config/eVexaOperationMode.h"
#include "Utilites/Defines/stAnimStateInfo.h"

namespace stage {
// Declared without its header because the class below only names it as the argument of
// ComponentRef; code that uses the light's own members needs the full type.
class LightSource;
}

// The holder has to come first: the initializer of a static member can only name members declared
// above it, and each reference below names s_values. The holder is private, so outside code reads
// it as a whole through Values() and changes it field by field through the references and setters.
// A new setting needs its field in GlobleConfigValues and a reference or accessor here;
// ResetToDefaults then covers it without a change, because it replaces the whole holder.
class GlobleConfig {
    // Declared before the names bound to its fields.
    static inline GlobleConfigValues s_values;

public:
    // The settings as they stand now.
    static const GlobleConfigValues& Values() { return s_values; }

    // ---- loading and run modes ----
    static inline bool& m_bLocalVersion = s_values.m_bLocalVersion;
    // These are references, not copies: after IsLoadUI(true), both this name and
    // Values().m_bIsLoadUI read true. Taking one with plain auto makes a copy that no longer
    // follows the setting.
    static inline bool& m_bIsLoadUI = s_values.m_bIsLoadUI;
    // This flag and the next one choose where assets come from. The file server is used when both
    // are false, so setting either one turns IsLoadResourceFromHttp() off. They are separate
    // fields and can both be true.
    static inline bool& m_bLoadRawResource = s_values.m_bLoadRawResource;
    static inline bool& m_bLoadResourceFromLocalPackage = s_values.m_bLoadResourceFromLocalPackage;
    static inline std::string& m_strPlatformLoadPath = s_values.m_strPlatformLoadPath;
    // The stored switch alone. IsDebugMoney() also asks for raw-resource mode, so code that reads
    // this name directly skips that condition.
    static inline bool& m_bDebugMoney = s_values.m_bDebugMoney;
    static inline bool& m_bEnableEditorModel = s_values.m_bEnableEditorModel;
    static inline bool& m_bUpdating = s_values.m_bUpdating;
    // Read by DownLoadFailed, which leaves a checked failure unrecorded while this is true. It has
    // to be set before such a failure is reported to have that effect.
    static inline bool& m_bLauncher = s_values.m_bLauncher;
    // DownLoadFailed only ever raises this flag. A later success does not lower it by itself; it
    // goes back to false through a write to this name or through ResetToDefaults.
    static inline bool& m_bDownLoadFailed = s_values.m_bDownLoadFailed;
    static inline bool& m_bInitCsvOk = s_values.m_bInitCsvOk;
    static inline bool& m_bInitResOk = s_values.m_bInitResOk;

    static bool LocalVersion() { return m_bLocalVersion; }
    // Getter and setter share one name here and in many pairs below, and the argument decides:
    // LocalVersion() reads, LocalVersion(true) stores.
    static void LocalVersion(bool v) { m_bLocalVersion = v; }
    static bool IsLoadUI() { return m_bIsLoadUI; }
    static void IsLoadUI(bool v) { m_bIsLoadUI = v; }
    static bool IsLoadRawResource() { return m_bLoadRawResource; }
    // Leaves the local-package flag alone. With both flags true, SetLoadRawResource(false) does
    // not yet switch to the file server; SetLoadResourceFromLocalBundle(false) is needed as well.
    static void SetLoadRawResource(bool v) { m_bLoadRawResource = v; }
    static bool IsLoadResourceFromLocalBundle() { return m_bLoadResourceFromLocalPackage; }
    static void SetLoadResourceFromLocalBundle(bool v) { m_bLoadResourceFromLocalPackage = v; }
    // Hands out the live string, not a copy. A caller that keeps the reference sees the text
    // change at the next SetPlatformLoadPath, so a path that must stay the same has to be copied.
    // The other getters returning a string reference work the same way.
    static const std::string& GetPlatformLoadPath() { return m_strPlatformLoadPath; }
    // The characters are copied into the holder, so the caller's buffer may go away after the
    // call. The view must not be made from a null char pointer.
    static void SetPlatformLoadPath(std::string_view v) { m_strPlatformLoadPath = v; }
    // Stores the switch in either mode. Set to true outside raw-resource mode, it has no effect on
    // IsDebugMoney() at first, but takes effect as soon as SetLoadRawResource(true) runs.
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
    static inline bool& m_bLogAction = s_values.m_bLogAction;
    // The log switches have no accessors and are read and written through these names. Nothing
    // here ties one to another: setting m_bLogAllState does not set m_bLogState.
    static inline bool& m_bLogKeyAction = s_values.m_bLogKeyAction;
    static inline bool& m_bLogState = s_values.m_bLogState;
    static inline bool& m_bLogAllState = s_values.m_bLogAllState;
    static inline bool& m_bLogAttackInfo = s_values.m_bLogAttackInfo;
    static inline bool& m_bLogMoveInfo = s_values.m_bLogMoveInfo;
    static inline bool& m_bLogOtherInfo = s_values.m_bLogOtherInfo;
    static inline bool& m_bLogResource = s_values.m_bLogResource;
    static inline bool& m_bLogResDepend = s_values.m_bLogResDepend;

    // ---- separators, texts and divisors ----
    static inline char& m_cSplitSymbol_Part = s_values.m_cSplitSymbol_Part;
    // The separators have reading accessors but no setters; a change goes through these names and
    // reaches each later call of the SplitSymbol accessors.
    static inline char& m_cSplitSymbol_Var = s_values.m_cSplitSymbol_Var;
    static inline char& m_cSplitSymbol_VarLink = s_values.m_cSplitSymbol_VarLink;
    static inline std::string& m_strColor_Prefix = s_values.m_strColor_Prefix;
    static inline std::string& m_strColor_Suffix = s_values.m_strColor_Suffix;
    // Unlike the prefix and the suffix, this text has no setter, so it is changed through this
    // name.
    static inline std::string& m_strColor_Default = s_values.m_strColor_Default;
    // The rates are floats so that dividing an int by one keeps the fraction: with a divisor of
    // 1000, 250 gives 0.25, where an int divisor would give 0. A rate must not be set to zero, or
    // such a quotient is no longer finite.
    static inline float& m_fRate_Per_100 = s_values.m_fRate_Per_100;
    static inline float& m_fRate_Per_1000 = s_values.m_fRate_Per_1000;
    static inline float& m_fRate_Per_10000 = s_values.m_fRate_Per_10000;
    // An int, unlike the rates above: int arithmetic with it stays int, and a division drops the
    // fraction, as 7 over 2 gives 3. Convert one side to float first where the fraction matters.
    static inline int& TransScaler = s_values.TransScaler;
    static inline std::string& m_strCommond_Default = s_values.m_strCommond_Default;

    static char SplitSymbol_Part() { return m_cSplitSymbol_Part; }
    static char SplitSymbol_Var() { return m_cSplitSymbol_Var; }
    static char SplitSymbol_VarLink() { return m_cSplitSymbol_VarLink; }
    static const std::string& Color_Prefix() { return m_strColor_Prefix; }
    static void Color_Prefix(std::string_view v) { m_strColor_Prefix = v; }
    static const std::string& Color_Suffix() { return m_strColor_Suffix; }
    static void Color_Suffix(std::string_view v) { m_strColor_Suffix = v; }
    static const std::string& Color_Default() { return m_strColor_Default; }
    // The rate accessors return the value itself, so a result kept by a caller does not follow a
    // later change of the field.
    static float RatePer_100() { return m_fRate_Per_100; }
    static float RatePer_1000() { return m_fRate_Per_1000; }
    static float RatePer_10000() { return m_fRate_Per_10000; }
    static const std::string& DefaultCommond() { return m_strCommond_Default; }
    static void DefaultCommond(std::string_view v) { m_strCommond_Default = v; }

    // ---- world, creature and display tuning ----
    static inline float& m_fVerifyHeight = s_values.m_fVerifyHeight;
    static inline int& m_iInActiveHeight = s_values.m_iInActiveHeight;
    static inline float& s_RayMaxDis = s_values.s_RayMaxDis;
    static inline bool& s_bTransparentEnabled = s_values.s_bTransparentEnabled;
    static inline bool& s_bXRayEnabled = s_values.s_bXRayEnabled;
    // The scene's main light, found at start-up; null when the scene has none.
    static inline stage::ComponentRef<stage::LightSource> s_MainLight;
    // The two ends of the range are separate fields with no accessors, and nothing here orders
    // them. Code that moves the range has to write both and keep the minimum at or below the
    // maximum.
    static inline float& s_fIntervalRandomMin = s_values.s_fIntervalRandomMin;
    static inline float& s_fIntervalRandomMax = s_values.s_fIntervalRandomMax;
    // Compare this with a uint16_t id. An int of -1 can never equal it, because a uint16_t becomes
    // an int from 0 to 65535 in the comparison.
    static inline uint16_t& s_nInvalidSkillID = s_values.s_nInvalidSkillID;
    // Both start numbers are writable references, so code that counts up through the name itself
    // moves the start for all other readers. Copy the number into a local counter to leave the
    // setting as it is.
    static inline int& m_nMonsterOnlyIDStart = s_values.m_nMonsterOnlyIDStart;
    static inline int& m_nTrapOnlyIDStart = s_values.m_nTrapOnlyIDStart;
    static inline int& m_nDoneTime_FunsProcess = s_values.m_nDoneTime_FunsProcess;
    static inline float& m_fdelay_check_status_time = s_values.m_fdelay_check_status_time;
    static inline float& m_fdelay_check_auras_time = s_values.m_fdelay_check_auras_time;
    // The pair has setters below that store one end each; see the order given there when the range
    // moves.
    static inline float& m_fMonsterThinkIntervalMin = s_values.m_fMonsterThinkIntervalMin;
    static inline float& m_fMonsterThinkIntervalMax = s_values.m_fMonsterThinkIntervalMax;
    static inline float& m_fHitTargetHighLightShowTime = s_values.m_fHitTargetHighLightShowTime;
    static inline int& m_nFBMonserAddPro = s_values.m_nFBMonserAddPro;
    static inline bool& m_bShowHPProgress = s_values.m_bShowHPProgress;
    static inline bool& m_bCloseHUD = s_values.m_bCloseHUD;
    static inline bool& m_bOptimzieLoad = s_values.m_bOptimzieLoad;
    static inline bool& m_bCanCreateEffect = s_values.m_bCanCreateEffect;
    static inline bool& m_bOptimeshSkinMesh = s_values.m_bOptimeshSkinMesh;
    static inline bool& m_bAsyncResource = s_values.m_bAsyncResource;
    // A direct write here stores the mode and nothing else. VexaOperationMode(mode) also moves
    // m_eAutoBattleLockTarget, so use it where the lock has to follow the mode.
    static inline uint16_t& m_eVexaOperationMode = s_values.m_eVexaOperationMode;
    // Changed from two sides: by its own setter and by VexaOperationMode, which overwrites it for
    // the normal and touch modes. The later call wins.
    static inline uint16_t& m_eAutoBattleLockTarget = s_values.m_eAutoBattleLockTarget;
    static inline bool& g_CloseMonsterTrigger = s_values.g_CloseMonsterTrigger;
    // This flag and the one for the hero are independent; switching one leaves the other as it
    // was.
    static inline bool& m_bOpenTimeManger = s_values.m_bOpenTimeManger;
    static inline bool& m_bOpenTimeManger_Hero = s_values.m_bOpenTimeManger_Hero;

    static float VerifyHeight() { return m_fVerifyHeight; }
    static void VerifyHeight(float v) { m_fVerifyHeight = v; }
    static int FunsProcessDoneTime() { return m_nDoneTime_FunsProcess; }
    static float Delay_Check_Status_Time() { return m_fdelay_check_status_time; }
    static void Delay_Check_Status_Time(float v) { m_fdelay_check_status_time = v; }
    static float Delay_check_auras_time() { return m_fdelay_check_auras_time; }
    static void Delay_check_auras_time(float v) { m_fdelay_check_auras_time = v; }
    static float MonsterThinkIntervalMin() { return m_fMonsterThinkIntervalMin; }
    // Each setter stores its own end without looking at the other. Moving a range from 1 to 2 up
    // to 3 to 4 with the minimum first leaves 3 to 2 in between, which matters if something reads
    // the pair between the calls. Set the maximum first when the range rises and the minimum first
    // when it falls.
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
    // Stores the lock and leaves the mode alone. After VexaOperationMode(eVexaOperation_Touch) the
    // lock is 3; AutoBattleLockTarget(1) then makes it 1, and it stays so until the next setter
    // call, direct write or reset.
    static void AutoBattleLockTarget(uint16_t v) { m_eAutoBattleLockTarget = v; }
    static bool CloseMonsterTrigger() { return g_CloseMonsterTrigger; }
    static void CloseMonsterTrigger(bool v) { g_CloseMonsterTrigger = v; }
    static bool OpenTimeManger() { return m_bOpenTimeManger; }
    static void OpenTimeManger(bool v) { m_bOpenTimeManger = v; }
    static bool OpenTimeManger_Hero() { return m_bOpenTimeManger_Hero; }
    static void OpenTimeManger_Hero(bool v) { m_bOpenTimeManger_Hero = v; }

    // ---- settings that nothing reads, kept with their defaults ----
    static int Rate_INTchangetoFLOAT() { return s_values.s_iRate_INTchangetoFLOAT; }
    // The accessors in this group go straight to the holder, and their fields have no public
    // reference like those above. The setter is therefore the way to change such a value, while
    // Values() also shows it. ResetToDefaults restores these fields with the rest.
    static void Rate_INTchangetoFLOAT(int v) { s_values.s_iRate_INTchangetoFLOAT = v; }
    static const std::string& BoundSymbol() { return s_values.s_strBoundSymbol; }
    // The text setters copy the view's characters into the holder's string. References returned
    // earlier by the matching getter stay valid but show the new text.
    static void BoundSymbol(std::string_view v) { s_values.s_strBoundSymbol = v; }
    static const std::string& Event_Thinking() { return s_values.s_strEvent_Thinking; }
    static void Event_Thinking(std::string_view v) { s_values.s_strEvent_Thinking = v; }
    static const std::string& Event_OnTimer() { return s_values.s_strEvent_OnTimer; }
    static void Event_OnTimer(std::string_view v) { s_values.s_strEvent_OnTimer = v; }
    static const std::string& Event_Beattacked() { return s_values.s_strEvent_Beattacked; }
    static void Event_Beattacked(std::string_view v) { s_values.s_strEvent_Beattacked = v; }
    static float NormalMoveRate() { return s_values.s_fNormalMoveRate; }
    static void NormalMoveRate(float v) { s_values.s_fNormalMoveRate = v; }
    static float UpdateEnmityRate() { return s_values.s_fUpdateEnmityRate; }
    static void UpdateEnmityRate(float v) { s_values.s_fUpdateEnmityRate = v; }
    static float EffectScalRate() { return s_values.s_fEffectScalRate; }
    static void EffectScalRate(float v) { s_values.s_fEffectScalRate = v; }
    static bool CheckBugFlag() { return s_values.s_bCheckBugFlag; }
    static void CheckBugFlag(bool v) { s_values.s_bCheckBugFlag = v; }
    static float ClickTimeRate() { return s_values.s_fClickTimeRate; }
    static void ClickTimeRate(float v) { s_values.s_fClickTimeRate = v; }
    static bool OnlyUseAIThinking() { return s_values.s_bOnlyUseAIThinking; }
    static void OnlyUseAIThinking(bool v) { s_values.s_bOnlyUseAIThinking = v; }
    static int FBLayerAndDfficulty() { return s_values.s_iFBLayerAndDfficulty; }
    static void FBLayerAndDfficulty(int v) { s_values.s_iFBLayerAndDfficulty = v; }
    static int FBLayerAndDfficultyVar() { return s_values.s_iFBLayerAndDfficultyVar; }
    static void FBLayerAndDfficultyVar(int v) { s_values.s_iFBLayerAndDfficultyVar = v; }
    static int AITimerMaxCount() { return s_values.s_iAITimerMaxCount; }
    static void AITimerMaxCount(int v) { s_values.s_iAITimerMaxCount = v; }
    static int AICount() { return s_values.s_iAICount; }
    static void AICount(int v) { s_values.s_iAICount = v; }
    static int TaskDfficulty() { return s_values.s_iTaskDfficulty; }
    static void TaskDfficulty(int v) { s_values.s_iTaskDfficulty = v; }
    static uint64_t HeroPhotoOnlyId() { return s_values.s_uHeroPhotoOnlyId; }
    // The id is 64 bits wide from end to end. Passing it through an int on the way would drop the
    // upper half, so callers should keep it in a uint64_t.
    static void HeroPhotoOnlyId(uint64_t v) { s_values.s_uHeroPhotoOnlyId = v; }
    static int HeroPhotoItemId() { return s_values.s_iHeroPhotoItemId; }
    static void HeroPhotoItemId(int v) { s_values.s_iHeroPhotoItemId = v; }
    static float AutoBattleDistance() { return s_values.s_fAutoBattleDistance; }
    static void AutoBattleDistance(float v) { s_values.s_fAutoBattleDistance = v; }
    static eAngerFlag AngerFlag() { return s_values.s_eAngerFlag; }
    static void AngerFlag(eAngerFlag v) { s_values.s_eAngerFlag = v; }
    static int AutoRotAttackView() { return s_values.s_iAutoRotAttackView; }
    static void AutoRotAttackView(int v) { s_values.s_iAutoRotAttackView = v; }
    static float DefaultSendMoveMeassageTime() { return s_values.s_fDefaultSendMoveMeassageTime; }
    static void DefaultSendMoveMeassageTime(float v) { s_values.s_fDefaultSendMoveMeassageTime = v; }
    static float NormalAttackInterval() { return s_values.s_fNormalAttackInterval; }
    static void NormalAttackInterval(float v) { s_values.s_fNormalAttackInterval = v; }
    static uint64_t LastFrameBeginTime() { return s_values.s_uLastFrameBeginTime; }
    // The time is unsigned, so a difference has to be taken as newer minus older. The other way
    // round, 5 minus 7 wraps to a huge number instead of giving -2.
    static void LastFrameBeginTime(uint64_t v) { s_values.s_uLastFrameBeginTime = v; }
    static int ServerMapTileSize() { return 1; }
    // The count of frames the engine has rendered.
    static int GetCurRenderTimes();

    // ---- fixed names ----
    // Resource packages loaded by the launch chain.
    static inline const std::string s_strShaderPackage = "shd_package";
    // The fixed names are constants outside the holder. ResetToDefaults does not touch them, and
    // they cannot be changed at run time as the settings can.
    static inline const std::string s_strAnimationPackage = "anim_package";
    static inline const std::string s_strSceneAnimationPackage = "san_package";
    static inline const std::string s_strCutScenePackage = "cut_package";
    // Scene objects.
    static inline const std::string BakeLightsForRender = "GameMainLight";
    static inline const std::string LightMapLights = "LightMapLights";
    // Animator parameters, combo states and layers.
    static inline const std::string g_strCameraShakeParamName = "fShakeCamera";
    static inline const std::string g_strTimeScaleParamName = "fTimeScale";
    // This and the next text are full animator paths, written out by hand: the combo layer name, a
    // dot and the action name. Init builds the same text for the same action from
    // g_strComboAttack1LayerName and g_strAttack02, so a change to either of those has to be
    // repeated here, or the two paths no longer match.
    static inline const std::string g_strStateAttack02 = "ComboAttack1.attack02";
    static inline const std::string g_strStateAttack03 = "ComboAttack1.attack03";
    // The layer names carry no dot, because Init adds it between the layer and the action. The
    // space is part of the name and goes into the hashed path: "stand" becomes "Base Layer.stand".
    static inline const std::string g_strBaseLayerName = "Base Layer";
    static inline const std::string g_strComboAttack1LayerName = "ComboAttack1";

    // ---- animation actions ----
    // The action names of the state table, each in its own field.
    static inline const std::string s_strBorn = "born";
    // Each text from here to the end of the block names serves twice: as the key that
    // GetActionParam looks up and as the last part of the path that Init hashes. Changing one
    // therefore changes both the name callers must pass and the animator state that is addressed.
    // A new action also needs its state number and an entry in MakeStateTable.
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
    // From here on, constant and text can differ: s_strSwordStart holds "start", s_strSwordEnd
    // "end", s_strBattling "attackby" and s_strStriked "attacked". Lookups go by the text, so pass
    // the constant rather than a string guessed from its name.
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
    // These three are the actions on the combo layer. Init picks them by their state numbers, so a
    // further combo action needs not only a name and a table entry but also a place in that test;
    // without it, its path would start with "Base Layer.".
    static inline const std::string g_strAttack01 = "attack01";
    static inline const std::string g_strAttack02 = "attack02";
    static inline const std::string g_strAttack03 = "attack03";
    // The numbers have two digits. A name built from an index has to be padded: 1 gives "skill01"
    // and 10 gives "skill10", while "skill1" is not in the table and yields eAnimStateType_Max.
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
    // A separate state from "attack01" to "attack03", with its own number and a path on the base
    // layer.
    static inline const std::string s_strAttack = "attack";
    static inline const std::string s_strAttack_knife = "attack_knife";
    static inline const std::string s_strAttack_sword = "attack_sword";
    static inline const std::string s_strAttack_stick = "attack_stick";
    static inline const std::string s_strAttack_darts = "attack_darts";
    static inline const std::string s_strAttack_glove = "attack_glove";
    // The texts with comb in them are on the base layer despite the word: this one becomes "Base
    // Layer.attack_comb". There is none for the glove, though "attack_glove" itself exists.
    static inline const std::string s_strAttack_comb = "attack_comb";
    static inline const std::string s_strAttack_knife_comb = "attack_knife_comb";
    static inline const std::string s_strAttack_sword_comb = "attack_sword_comb";
    static inline const std::string s_strAttack_stick_comb = "attack_stick_comb";
    static inline const std::string s_strAttack_darts_comb = "attack_darts_comb";
    static inline const std::string s_strHitAway = "hitaway";
    static inline const std::string s_strHitFly = "hitfly";
    // The miss and block families cover the bare name, knife, sword, stick and darts. A name put
    // together for the glove, such as "block_glove", is unknown to the table, so code that appends
    // a weapon suffix has to expect eAnimStateType_Max.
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
    // GetActionParam does not know this name and returns eAnimStateType_Max. Passing that on to
    // GetStateInfo gives the record with the empty name and hash -1, not a path for the dance.
    static inline const std::string s_strDance = "dance";
    // Shares its text with s_strStand, so GetActionParam resolves it to eAnimStateType_Stand. It
    // needs no entry of its own in the table, where the key is already taken.
    static inline const std::string s_strPick = "stand";
    // The same text as s_strBorn, and so found in the table as eAnimStateType_Born.
    static inline const std::string s_strEnterSceneJoy = "born";
    // Not the same as g_strAttack01: this text has no zero, so "attack1" is missing from the table
    // while "attack01" gives eAnimStateType_Attack1. The four weapon texts below are missing from
    // it as well.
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

    // Tests only: every setting back to its default (a fresh holder), the
    // action table back to its names, the state records empty, no main light.
    static void ResetToDefaults();

private:
    // Builds a new table from the name constants on each call. The definition below and
    // ResetToDefaults both use it, so a reset table has the same entries as the one at start-up.
    static DictionaryView<std::string, eAnimStateType> MakeStateTable();
};

// Stands after the class because the table copies the name strings, which must already be
// constructed; they are defined earlier in this header and so are initialized first. As an inline
// variable it is one table shared by all files that include the header. The record table is not
// filled here, since that is left to Init.
inline DictionaryView<std::string, eAnimStateType> GlobleConfig::g_DicState = GlobleConfig::MakeStateTable();
