#pragma once
// The player's own character and the hub of the player's data: the saved
// player data (CharInfo), the timed statuses, the per-login flags and every
// character value and money kind with the shared set, add and subtract rule.
//
// Attribute values live in the base block's attribute store as 64-bit
// slots (see MainRoleSlots.h). Every setter of the Set family takes an
// amount and a mode (EScriptKeyWord): a negative amount is refused with a
// log line; an addition wraps like the slot's integer; a subtraction past
// zero logs and leaves 0; any other mode rewrites the value unchanged. Each
// asks for a UI refresh.

#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "HaldenEngine/Scene/CRandom.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Heroes/GameHeroMgrHost.h"
#include "Tervalo/MainRole/CMainRoleStatus.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/EScriptKeyWord.h"

#include <array>
#include <optional>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

class CCharAttr;
class CMapInfo;
class RWCharData;
class MainRoleHost;

class CMainRole : public CPlayer {
public:
    // One member of the Set family: the kind it writes, whether it works on
    // the whole 64-bit slot, its gain tip, its two log lines and its extra
    // rule.
    enum class SetTip {
        None,
        GetItemWhenShown,  // LogicCommon.ShowGetItem(item, n) when showTips
        GetItemAlways,     // LogicCommon.ShowGetItem(item, n)
        NamedWhenShown,    // text 255 with {0} = the name text, {1} = n, when showTips
        TextAlways,        // the text with {0} = n
    };
    enum class SetExtra { None, AddsSumPoints, CappedAtWaterMax };
    struct SetRule {
        const char* name;
        enumCharAttr kind;
        bool wide;
        SetTip tip;
        std::int32_t tipArg;  // the item number or the text number
        const char* negativeLog;
        const char* shortLog;
        SetExtra extra;
    };
    enum class Setter {
        Money, Sliver, CartMoney, SecretMoney, LiLian, Luck, Charm, Spirit, Knowledge, Wisdom, Wine, Prestige,
        SectsPoints, SumPoints, GoodEvil, TP, Water, BagCount,
    };
    static constexpr std::size_t kSetterCount = 18;
    static const std::array<SetRule, kSetterCount>& SetRules();

    static constexpr std::int32_t kSilverWarnAt = 1500001;
    static constexpr std::int32_t kSilverWarnLimit = 2000000;
    static constexpr std::int32_t kTextWarnSilverTooMuch = 146;
    static constexpr std::int32_t kTextAddItemInfo = 255;
    static constexpr std::int32_t kRefTimeCount = 47;

    explicit CMainRole(std::uint64_t uId);

    bool IsNative() override { return true; }
    bool IsMainRole() override { return true; }
    // The player's placement, remembered as the cell (x, z) of the last one.
    void SetPos(float x, float z, float fHeight) override;
    void Update(float fTime, float fDeltaTime) override;
    // True blocks the move this frame. A role still on the cell of its last
    // placement is never stopped by the stop flags.
    bool CheckMove(StateID from, float fDeltaTime) override;
    // Every 4 units walked (the overshoot dropped) is one outbreak step.
    void BalanceConsume(float fDistance);
    // The fly stop's 2 s timer, or the position sent twice a second while
    // walking (the remainder carried over).
    void UpdateFlyStopAndSync(float fDeltaTime);
    bool FlyStopMove() const { return m_bFlyStopMove; }
    void FlyStopMove(bool value) {
        m_bFlyStopMove = value;
        m_fFlyStopMoveTime = 0.0f;
    }

    static constexpr float kSyncInterval = 0.5f;
    static constexpr float kFlyStopSeconds = 2.0f;
    static constexpr float kOutbreakStepDistance = 4.0f;
    static constexpr float kLowestGameHeight = 10.0f;
    static inline float s_fLastSynTime = 0.0f;

    static void SetHost(std::shared_ptr<MainRoleHost> host);
    static MainRoleHost& Host();

    CharInfo& GetCharInfo() { return *m_charinfo; }
    CMainRoleStatus& GetMainRoleStatus() { return *m_cMainRoleStatus; }

    // ---- identity (the base block); empty values without the block
    std::string IDFA() const;
    void IDFA(const std::string& value);
    std::int64_t OnlyID() const;
    void OnlyID(std::int64_t value);
    std::string AccountName() const;
    void AccountName(const std::string& value);
    // The base block keeps it only in protected form; never logged.
    std::string Password() const;
    void Password(const std::string& value);
    std::string Name() const;
    void Name(const std::string& value);
    std::int32_t Sex() const;
    void Sex(std::int32_t value);
    std::int32_t Register() const;
    void Register(std::int32_t value);
    std::int32_t Young() const;
    void Young(std::int32_t value);

    // ---- attributes
    // The slot; 0 without the store or the kind.
    std::int64_t GetCharAttr(enumCharAttr kind) const;
    // Money and silver pass the silver warning; the view range is re-applied.
    void SetCharAttr(enumCharAttr kind, std::int64_t value);

    std::int32_t GetMoney() const { return Get32(eCharAttr_Money); }
    std::int32_t GetSliver() const { return Get32(eCharAttr_Sliver); }
    std::int32_t GetCartMoney() const { return Get32(eCharAttr_CartMoney); }
    std::int32_t GetSecretMoney() const { return Get32(eCharAttr_SecretMoney); }
    std::int32_t GetLuck() const { return Get32(eCharAttr_Luck); }
    std::int32_t GetCharm() const { return Get32(eCharAttr_Charm); }
    std::int32_t GetSpirit() const { return Get32(eCharAttr_Spirit); }
    std::int32_t GetKnowledge() const { return Get32(eCharAttr_Knowledge); }
    std::int32_t GetWisdom() const { return Get32(eCharAttr_Wisdom); }
    std::int32_t GetWine() const { return Get32(eCharAttr_Wine); }
    std::int32_t GetPrestige() const { return Get32(eCharAttr_Prestige); }
    std::int32_t GetGoodEvil() const { return Get32(eCharAttr_GoodEvil); }
    std::int32_t GetTP() const { return Get32(eCharAttr_TP); }
    std::int32_t GetWater() const { return Get32(eCharAttr_Water); }
    std::int32_t GetSectsPoints() const { return Get32(eCharAttr_Points); }
    std::int32_t GetSumPoints() const { return Get32(eCharAttr_SumPoints); }
    std::int32_t GetBagCount() const { return Get32(eCharAttr_BagCount); }
    std::int64_t GetLiLianExp() const { return GetCharAttr(eCharAttr_Exp); }
    std::int32_t GetMaxBattleHero() const;

    // The one rule of the Set family.
    void Set(Setter which, std::int64_t nValue, int nMode, bool bShowTips = true);
    void SetMoney(std::int32_t n, int mode, bool showTips) { Set(Setter::Money, n, mode, showTips); }
    void SetSliver(std::int32_t n, int mode, bool showTips) { Set(Setter::Sliver, n, mode, showTips); }
    void SetCartMoney(std::int32_t n, int mode, bool showTips) { Set(Setter::CartMoney, n, mode, showTips); }
    void SetSecretMoney(std::int64_t n, int mode, bool showTips) { Set(Setter::SecretMoney, n, mode, showTips); }
    void SetLiLian(std::int64_t n, int mode) { Set(Setter::LiLian, n, mode); }
    void SetLuck(std::int32_t n, int mode) { Set(Setter::Luck, n, mode); }
    void SetCharm(std::int32_t n, int mode) { Set(Setter::Charm, n, mode); }
    void SetSpirit(std::int32_t n, int mode) { Set(Setter::Spirit, n, mode); }
    void SetKnowledge(std::int32_t n, int mode) { Set(Setter::Knowledge, n, mode); }
    void SetWisdom(std::int32_t n, int mode) { Set(Setter::Wisdom, n, mode); }
    void SetWine(std::int32_t n, int mode) { Set(Setter::Wine, n, mode); }
    void SetPrestige(std::int32_t n, int mode) { Set(Setter::Prestige, n, mode); }
    void SetSectsPoints(std::int32_t n, int mode) { Set(Setter::SectsPoints, n, mode); }
    void SetSumPoints(std::int32_t n, int mode) { Set(Setter::SumPoints, n, mode); }
    void SetGoodEvil(std::int32_t n, int mode) { Set(Setter::GoodEvil, n, mode); }
    void SetTP(std::int32_t n, int mode) { Set(Setter::TP, n, mode); }
    void SetWater(std::int32_t n, int mode) { Set(Setter::Water, n, mode); }
    void SetBagCount(std::int32_t n, int mode) { Set(Setter::BagCount, n, mode); }
    void AddLiLianExp(std::int64_t n) { SetLiLian(n, SKW_SETADD); }
    void DecLiLianExp(std::int64_t n) { SetLiLian(n, SKW_SETSUB); }

    bool IsUnLockMutDamage() const;
    void IsUnLockMutDamage(bool value);

    // ---- temporary money
    std::int32_t GetTempMoney() const;
    std::int32_t GetTempSilver() const;
    // Moves money (and silver) into an empty hold, without the warning.
    void CheckTempMoney();
    void ClearTempMoney();

    // ---- walking speed
    float GetAddMoveSpeed() const;
    float GetAddMoveSpeedPer() const;
    float GetBufferMoveSpeedChange() const;
    // At most 1.0.
    float GetAddMoveSpeedTotal() const;
    void SetAddMoveSpeed(std::int32_t n);
    void SetAddMoveSpeedPer(float f);

    // ---- reference times (0 to 46)
    std::int64_t GetTime(std::int32_t type) const;
    void SetTime(std::int32_t type, std::int64_t value, bool bSend);
    void SetTime_Server(std::int32_t type, std::int64_t value);

    // Background music and sound effects off, from kinds 11 and 12.
    void UpdateSoundswitch();

    // The view range to apply: the map's own exploration view, or the
    // attribute. Applying it needs the model.
    void RefeashView();

    // ---- model, view, lights and the frame's other steps

    // ---- save, load and entering the world
    // Loads the local save; true.
    bool Init();
    // The save into the data blocks; the server selection told. True.
    bool LoadDataFile();
    // Completes the loaded base block: the project name (first game), the
    // device id and the advertising id where empty. True.
    bool CheckData();
    bool CheckData_Server() { return true; }
    void ReLoadGameData() { ClearCharData(true); }
    // Every block, the custom skills and the roster emptied, then the other
    // data; with bDeleteSaveFile the save is moved aside as an error copy.
    void ClearCharData(bool bDeleteSaveFile);
    // The per-login flags, counters and references back to none. The
    // world-entry flags, the lights and the lists keep their values.
    void ClearOtherData();
    // The master block's event data alone (flying to another map).
    void ClearEventInfo();
    // The name the screen updater's timer and the exit save call.
    void SaveDataFile() { SaveData(); }
    // Nothing before the server's player data arrived; otherwise the save
    // written through the crash-safe writer and its result reported.
    void SaveData();
    // Changes no data.
    void SaveTime(std::int32_t /*type*/) {}
    // A failed write (1 to 5) shown in a message box; 0 and above 5 nothing.
    static void CheckWriteSaveFileResult(std::int32_t result);
    // The fog mask of an explorable map into its record; with bClear the fog
    // texture is cleared after.
    void SaveExploredMapData(bool bClear, std::int32_t mapId);
    // The map and position to resume from; nothing during the first game.
    void ChangeMapIDAndPos(std::int32_t mapId, float x, float y, float z);
    // Enters the world once; with split data only the second half's call
    // (bEnter) enters.
    void CheckEnterWorld(bool bEnter);
    void EnterWorld(bool bReload);
    // The first-game values; bReset gives them to a save that lacks them.
    void FirstGame(bool bReset);
    // The loaded data handed to the managers, in the order they need it.
    void ApplyDataFile();
    // The skill, weapon-class and faction restraints for the fight formulas.
    void InitKeZhiData();
    // Unlocks a map of the world-map table that is still locked.
    void UnLockMap(std::int32_t mapId);
    void CheckVIPFightSpeed();
    // The statuses' running times, once the server time is known.
    void InitStatusTime();
    // The alternate content's strong main hero.
    void SimFakeData();

    // ---- the per-map records of the fog-of-war block
    CMapInfo* GetMapInfoByID(std::int32_t mapId) const;
    // In the records' enumeration order; null past the end.
    CMapInfo* GetMapInfoByIndex(std::int32_t index) const;
    std::int32_t GetMapInfoCount() const;
    // A first record is made for the first world map that shows its button;
    // an existing record is replaced only with bReplace.
    void UpdateMapInfo(std::int32_t mapId, std::shared_ptr<CMapInfo> record, bool bReplace);
    std::int32_t GetNextChapterMapID() const { return 0; }

    // The save's reader and writer: the device's unless one is set (tests);
    // null goes back to the device's.
    static void SetSaveFile(RWCharData* file);
    static RWCharData& SaveFile();

    // The roster's main hero (the roster owns it), taken at world entry.
    GameHeroMgrHost::MainHero* m_pMainHero = nullptr;
    // The start of the running save, in milliseconds of the monotonic clock.
    static inline std::int64_t s_lLastTime = 0;
    static constexpr std::int32_t kTextSaveFileError = 977;
    static constexpr std::int32_t kTextSaveFileErrorCode1 = 978;
    static constexpr std::int32_t kTextSaveFileErrorCode2 = 979;
    static constexpr std::int32_t kTextSaveFileErrorCode3 = 980;
    static constexpr std::int32_t kTextWarmAlarm = 57;

    // ---- bags and items

    // ---- server control channel and feature switches

    // ---- timed statuses, buffs, fight speed and month cards

    // ---- data model: movement, stops and map flags
    bool CanMove = true;
    bool m_bIsFristMoveing = false;
    float m_fTotalDistance = 0.0f;
    bool m_bForceMove = false;
    bool m_bColliderStopMove = false;
    bool m_bBoomStopMove = false;
    bool m_bFlyStopMove = false;
    float m_fFlyStopMoveTime = 0.0f;
    std::int32_t m_nLastX = 0;
    std::int32_t m_nLastY = 0;
    bool m_bIsFlyMap = false;
    std::uint64_t m_lTrigMonster = 0;
    bool m_bIsLoadingMap = false;
    bool m_bNeedReResetPointPos = false;
    std::int32_t m_nNeedReResetMapID = 0;
    bool m_bIsRefViewModel = false;
    bool m_bIsRefStationModel = false;
    std::int32_t m_nOldStationID = 0;
    bool m_bNewExploreMap = false;
    std::int32_t m_nFlyMapBuildID = 0;
    bool m_bEnterFightMap = false;
    // ---- related objects and counters
    std::int64_t m_lPetOnlyID = 0;
    std::int32_t m_nVIPAddFightSpeed = 0;
    std::int32_t m_nAchPoint = 0;
    std::int32_t m_nCommandPoint = 0;
    std::int32_t m_nUseCommand = 0;
    std::int32_t m_nJwewl = 0;
    std::list<std::int64_t> m_lstAddNewItem;
    std::list<std::int32_t> m_lstAddNewSecret;
    // ---- life-skill bookkeeping
    bool m_bUpdateGrowTime = false;
    std::int32_t m_nGrowPauseMapID = -1;
    std::int32_t m_nBookTime = 0;
    std::int32_t m_nBookID = 0;
    std::int32_t m_nLiveSkillProgressTime = 0;
    // ---- login flags
    bool m_bEnterWorld = false;
    bool m_bUseSplitCharData = false;

    // The outbreak roll's deck (0 to 99), made on the first roll.
    std::optional<CRandom> m_outbreakDeck;
    // The range the last RefeashView chose.
    float m_fAppliedView = 0.0f;

private:
    std::int32_t Get32(enumCharAttr kind) const;
    CCharAttr* Store() const;
    void ShowTip(const std::string& text) const;

    // model, view and lights

    // save and load
    BaseDataInfo* Base() const;
    WarOfFogDataInfo* Fog() const;

    // bags

    // control channel

    // statuses and buffs

    std::unique_ptr<CharInfo> m_charinfo;
    std::unique_ptr<CMainRoleStatus> m_cMainRoleStatus;
};
