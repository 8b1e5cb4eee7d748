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
#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/PlayerData/ePackType.h"
#include "Tervalo/LifeSkills/MainRoleLiveSkills.h"
#include "Tervalo/Logic/ServerSwitches.h"
#include "Tervalo/MainRole/MainRoleControlText.h"
#include "Tervalo/MainRole/CMainRoleStatus.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/EScriptKeyWord.h"
#include "Tervalo/Shops/MainRoleNpcShops.h"
#include "Tervalo/Town/CTreasureHouseData.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"

#include <array>
#include <functional>
#include <vector>
#include <optional>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>

class CCharAttr;
class CHeroExperience;
class CMapInfo;
class RWCharData;
class CCharItem;
class CItemPair;
class CPack;
class ItemDataInfo;
class MsgAckAliQueryOrSet;
class MsgBase;
class Msg_S_C_Control_Model;
class Msg_S_C_Control_ModelEX;
class Msg_S_C_AckBuffList;
class Msg_S_C_AddBuffer;
class S_CharItem;
class GameObjectHelper;
class BuildColliderCtrl;
class CFlyMapPair;
class CGMailData;
class CHero;
class CMapPointPair;
class CNpcGiveData;
class CNpcVisitData;
class CNpcVisitItem;
class CPetInfo;
class CPetPack;
class CQuestPair;
class CSecretActiveInfo;
class CSkillSecret;
class CSkillSecretPack;
class CTreasureBox;
class CTuJianInfo;
class CWorldMapCfgPair;
class FlyColliderCtrl;
class S_GMailData;
class S_NpcGiveData;
class S_NpcVisitData;
class S_NpcVisitItem;
class S_Pet;
class S_SecretActiveInfo;
class S_SkillSecret;
class S_TreasureBox;
struct CNpcShopInfo;
struct CTaskMonsterElement;
enum class eEventSpe_SpeEventType : std::int32_t;
enum class eSkillSecret_SkillType : std::int32_t;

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
    // Stops the role for an exploration burst: the burst tip shows on the
    // next pass of the screens.
    void StopForBurst();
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

    // The interface reads the main role through these (start-up): the
    // screen updater's first-game mark, save and money, the item cell's bag
    // and money kinds, the open-screen list's checks, and the buff icons'
    // diamond effects.
    static void InstallUpdaterAnswers();
    static void InstallItemCellAnswers();
    static void InstallScreenListAnswers();
    static void InstallBuffAnswers();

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
    // The player's set-up, then the main camera follows the model.
    bool InitConfigureAndChangeModel() override;
    // The fog's viewer and the hero lights found on the model, the agent's
    // speed, then the view range.
    void OnEntityLoaded(Entity* entity, const std::shared_ptr<void>& userObject) override;
    // Not under the player's control on a fight map.
    bool InUnContorl() override;
    // Scales "FogOfWarMask" to v x 0.125 (its y kept) and sets the range of
    // "Point light" to v; nothing before the model is loaded.
    void UpdateView(float fRange);
    // The day clock's hero lights. False without the light object or its
    // light; with bLerp the values are tweened (ease-out sine) under the
    // light's names, else set at once. The explore light adds 12 to the range.
    bool SetHeroLight(float fRange, float fIntensity, float fTime, bool bLerp);
    bool SetHeroExploreLight(float fRange, float fIntensity, float fTime, bool bLerp);
    // The fog's questions of the master: its fog-of-war block (whose saved
    // pictures the fog restores) and its view attribute in tiles (the brush).
    static void FillFogRows();
    void ShowMainRoleLight(bool bShow);
    // The foot-on-ground callback of the model's animation events.
    void PlayFootSound();

    // ---- positions (the base block); zero without the data
    void SavePos();
    stage::Vector3 GetLastPos() const;
    stage::Vector3 GetLastExpPos() const;
    // Stores the current position and sends it.
    void SetLastPos();
    void SetLastExpPos();

    // ---- the hero, the avatar and the world around the role
    const std::shared_ptr<CBiology>& AvatarBiology() const { return m_pAvatarBiology; }
    void AvatarBiology(std::shared_ptr<CBiology> avatar) { m_pAvatarBiology = std::move(avatar); }
    bool MainHeroIsFight() const;
    bool IsMainHero(std::int64_t onlyId) const;
    bool IsMainRoleObj(const stage::SceneNode* obj) const;
    bool IsInMainCity() const;
    std::int32_t GetBuyShopHeroCount() const;
    std::int32_t GetHeroCntByWuXin(std::int32_t value) const;
    std::int32_t GetHeroCntByStar(std::int32_t star) const;
    // Within CommonXML's view distance of the role, on the ground plane.
    bool IsInDistance(float x, float z);
    // The pointer picked the terrain and no creature.
    bool IsClickMoveInvalid() const;

    // ---- constant answers
    bool IsLockedAttack() const { return false; }
    // No skill counts as a normal attack: the fighters and the hit points
    // read it without a role too.
    static bool IsNormalAttack(std::int64_t /*skillId*/) { return false; }
    bool UpdateSkillAvailable() const { return true; }
    void Clean() {}
    void ActiveEggs(std::int32_t /*type*/) {}
    void ActiveSpecialArms() {}
    void InitBattleSoldiersList() {}

    // Runs the configured default chat command, only while the developer
    // setting (DeveloperTools) is on; otherwise one log line and nothing else.
    void SendCommand();

    static constexpr std::int32_t kFootSoundID = 23;
    static constexpr float kFogMaskScale = 0.125f;
    static constexpr float kExploreLightExtraRange = 12.0f;
    static constexpr const char* kHeroLightName = "HeroLight";
    static constexpr const char* kHeroExploreLightName = "HeroExploreLight";
    static constexpr const char* kRoleLightName = "Point light";
    static constexpr const char* kFogMaskName = "FogOfWarMask";

    // The model's animation-event component and lights, found once loaded.
    // Weak: a model made again is looked up again.
    stage::ComponentRef<GameObjectHelper> m_pHelper;
    stage::NodeRef HeroLightGo;
    stage::NodeRef HeroExploreLightGo;
    stage::NodeRef m_objRoleLight;
    std::shared_ptr<CBiology> m_pAvatarBiology;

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
    // The base data still marks the first game (false without base data).
    bool IsInFirstGame() const;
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
    // Clears the reset points of that map's record (nothing without one).
    void ClearMapPointInfo(std::int32_t nMapID) const;
    // Clears the reset points of the current map when its scene is a
    // generated one.
    void CheckClearAutoGenMapByte() const;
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
    std::shared_ptr<CHero> m_pMainHero;
    // The start of the running save, in milliseconds of the monotonic clock.
    static inline std::int64_t s_lLastTime = 0;

    // ---- bags and items
    // Item ids 1 to 4 (money, silver, LiLian, the fourth kind) and the
    // secret-money id are attributes, not items: every operation below sends
    // them there, except into or out of the market pack. Without the item
    // block the packs are null and the operations do nothing (or answer
    // -1, 0 or false).
    static constexpr std::int32_t kMaxMaterial = 2000000000;
    static constexpr std::int32_t kMarketPicks = 6;
    static constexpr std::int32_t kMarketWeights = 5;
    // The fallback fill of the market stops after this many draws in all.
    static constexpr std::int32_t kMarketFallbackDraws = 60;
    static constexpr std::int32_t kMarketMaxQuality = 7;
    static constexpr std::int32_t kMarketPriceFactor = 4;
    static constexpr std::int32_t kTaskMarketRefMoney = 8;
    static constexpr std::int32_t kTaskMarketRefSliver = 9;

    CPack* GetBag() const { return GetBagByType(eType_Pack); }
    CPack* GetCangkuBag() const { return GetBagByType(eType_Spoil); }
    CPack* GetShopBag() const { return GetBagByType(eType_Shop); }
    CPack* GetMarketBag() const { return GetBagByType(eType_Market); }
    // Types 0 to 3; null for any other.
    CPack* GetBagByType(std::int32_t nType) const;
    static bool IsMaterialID(std::int32_t nItemID);
    static bool CanAddToBag(std::int32_t nItemID, std::int32_t nCount);
    // The 32-bit value of attribute kinds 1 to 4, else 0.
    std::int32_t GetMaterial(std::int32_t nItemID) const;

    // The new item's only id; -1 when nothing went into a pack.
    std::int64_t AddItemByID(std::int32_t nItemID, std::int32_t nCount, std::int32_t ePackType, bool bShowTips = true,
                             std::int32_t nMaxQuality = kMarketMaxQuality, bool bTemp = false,
                             const std::vector<std::int32_t>* pSpeMaterials = nullptr, bool bNpcShop = false);
    // Marks the item new before the push; a full pack leaves it in CurItemNoPush.
    void AddItem(std::shared_ptr<CCharItem> pItem, std::int32_t nCount, std::int32_t ePackType, bool bShowTips,
                 bool bEquip, bool bSys, std::int32_t nQuality);
    // A stack the pack already holds gains only the difference to the
    // server's count.
    void AddServerItem(const S_CharItem* pServerItem, std::int32_t ePackType, bool bShowTips);
    // Kinds 1 to 4 rise to at most kMaxMaterial; the secret money only shows
    // its tip (the server sends the value).
    void AddMaterial(std::int32_t nItemID, std::int32_t nValue, bool bShowTips);
    void RemoveItem(std::int32_t nItemID, std::int32_t nCount, std::int32_t ePackType, bool bShowTips);
    // Removes at most what is held.
    void RemoveMaterial(std::int32_t nItemID, std::int32_t nValue, bool bShowTips);
    // The whole record; the count takes no part.
    void RemoveItemByOnlyID(std::int64_t lOnlyID, std::int32_t nCount, std::int32_t ePackType);
    void RemoveMarketItem(std::int64_t lOnlyID);
    void RemoveAll(std::int32_t ePackType);
    // False when the source lacks the item, the target has no free cell or
    // the target refuses it; a refused item goes back to its place in the
    // source.
    bool MoveItemToBag(std::int64_t lOnlyID, std::int32_t eFromType, std::int32_t eToType);

    std::int32_t GetItemCount(std::int32_t nItemID, bool bAll = false) const;
    // Bag and warehouse, and for equipment what the heroes wear.
    std::int32_t GetItemAllCount(std::int32_t nItemID) const;
    bool CheckItem(std::int32_t nItemID, std::int32_t nCount, std::int32_t ePackType, bool bShowTips);
    bool CheckMaterial(std::int32_t nItemID, std::int32_t nCount, bool bShowTips);
    bool HaveNullBagCount(std::int32_t nCount);
    // Only rewards that take a cell count: items the bag does not hold yet
    // (task items excepted, they have the task room) and exclusive items.
    bool HaveNullBagCount(const stage::OrderedMap<std::int32_t, std::int32_t>* pRewards);

    bool IsNewAddItem(std::int64_t lOnlyID) const;
    void RemoveNewAddItem(std::int64_t lOnlyID) { m_lstAddNewItem.remove(lOnlyID); }
    void ClearNewAddItem() { m_lstAddNewItem.clear(); }
    // The item a full pack refused last.
    const std::shared_ptr<CCharItem>& CurItemNoPush() const { return m_CurItemNoPush; }
    void CurItemNoPush(std::shared_ptr<CCharItem> item) { m_CurItemNoPush = std::move(item); }

    // The codex entry of the item's kind on its first gain.
    bool AddTuJianItem(std::int32_t nItemID);
    // The fishing item refills a spent fishing count.
    void CheckFishYuGanCount(std::int32_t nItemID);
    // 1 without the master block.
    std::int32_t GetFishCount() const;

    void ResetMarketPack(bool bMoney);
    void RandMarketPackItem(bool bMoney);
    // One market pick for the dealt number d: the first type of positive
    // weight whose running sum exceeds d draws; a type that yields nothing
    // passes to the next type of positive weight; null past the last type.
    using MarketDraw = std::function<std::shared_ptr<const CItemPair>(std::int32_t nMarketType)>;
    static std::shared_ptr<const CItemPair> PickMarketItem(const std::vector<std::int32_t>& lstWeight, std::int32_t d,
                                                           const MarketDraw& draw);

    // ---- the loot of an exploration trip (temporary bag items)
    // Keeps the loot (clears its mark) or drops it.
    void ClearSpoilPack(bool bAddToStore);
    void ClearSpoilPack_Server(const std::vector<std::int64_t>& lstOnlyID);
    void SetSpoilMaterial(std::int32_t nItemID, std::int32_t nValue, std::int32_t nMode, bool bShowTips);
    // The return-to-town box: pays with a return item or silver, keeps the
    // loot and goes to town.
    void ReturnMainCityCallBack(bool bPressed);
    // Drops the loot and goes to town.
    void ReturnMainCityCallBack2(bool bPressed);

    // ---- the two restore-item slots (0 is empty)
    void AddRestoreItem(std::int32_t nItemID, std::int32_t nIndex);
    void RemoveRestoreItemByID(std::int32_t nItemID);
    void RemoveRestoreItemByIndex(std::int32_t nIndex);
    std::int32_t GetCanAddRestoreItemIndex() const;
    CCharItem* GetRestoreItem(std::int32_t nIndex) const;
    std::int32_t GetRestoreItemID(std::int32_t nIndex) const;
    bool IsRestoreItem(std::int32_t nItemID) const;
    std::int32_t GetRestoreIndex(std::int32_t nItemID) const;

    // A level above the maximum stores the maximum and changes nothing else;
    // otherwise the base properties (negative values as 0) and the price
    // follow the level.
    void SetEquipItemIntensify(CCharItem* pItem, std::int32_t nLevel);

    // ---- server control channel and feature switches
    ~CMainRole() override;
    // Routes 1013 and 1014 to this role and makes it the holder of the
    // server's feature switches (taking over the values held so far);
    // the destructor undoes both.
    void InstallControlChannel();
    void UninstallControlChannel();

    // 1013: one control value.
    bool OnMsgAckControl_Model(const Msg_S_C_Control_Model& msg);
    // Index 3: the fight's pseudo-random bonus, on only for work type 1;
    // index 6: the save-download button, shown for a work type above 0.
    void AckControl_Model(std::int32_t nIndex, std::int32_t nWorkType);
    // Pairs of index and value; a part that is no pair of two integers is
    // skipped (logged when a piece is no integer).
    void ParseControlModel(std::string_view text);
    // 1014: the numbered text to its receiver; false for no message.
    bool OnMsgAckControl_ModelEx(const Msg_S_C_Control_ModelEX* msg);
    bool OnMsgAckControl_ModelEx(const Msg_S_C_Control_ModelEX& msg) { return OnMsgAckControl_ModelEx(&msg); }
    struct ControlTextRoute {
        std::int32_t nIndex;
        MainRoleControlText receiver;
    };
    static constexpr std::size_t kControlTextCount = 16;
    static const std::array<ControlTextRoute, kControlTextCount>& ControlTextRoutes();
    // 1101: the server's first switch list into the shared switches, then
    // what they show: the heroes, the screens' checks, the role's pet and
    // the town's visitors (these with a main role only) and a refresh.
    static void ParseVersionByServerContorl(std::string_view text);
    // With a main role, the custom skill waiting for a name in the bag is
    // offered its rename; without the gambling NPC the market closes.
    static void RefreshShowOtherUI();

    // The feature switches the server's lists set, by the holder's flag.
    struct SwitchRow {
        ServerSwitches::Flag flag;
        bool CMainRole::*field;
    };
    static constexpr std::size_t kSwitchCount = 35;
    static const std::array<SwitchRow, kSwitchCount>& SwitchRows();
    // False for a flag the role does not hold.
    bool HasSwitch(ServerSwitches::Flag flag) const;
    bool GetSwitch(ServerSwitches::Flag flag) const;
    // Through the property, with its side effects.
    void SetSwitch(ServerSwitches::Flag flag, bool bOn);

#define MAINROLE_SWITCH(Prop, field)            \
    bool Prop() const { return field; }         \
    void Prop(bool bValue) { field = bValue; }
    MAINROLE_SWITCH(IsOpenBoss, m_bOpenBoss)
    MAINROLE_SWITCH(IsOpenDuBoNPC, m_bOpenDuBoNPC)
    MAINROLE_SWITCH(IsOpenAltar, m_bOpenAltar)
    MAINROLE_SWITCH(IsOpenAds, m_bOpenAds)
    MAINROLE_SWITCH(IsOpenCustomSkll, m_bOpenCustomSkill)
    MAINROLE_SWITCH(IsOpenPaTa, m_bOpenPaTa)
    MAINROLE_SWITCH(IsOpenArena, m_bOpenArena)
    MAINROLE_SWITCH(IsOpenAdsBuff, m_bOpenAdsBuf)
    MAINROLE_SWITCH(IsOpenServerFight, m_bOpenServerFight)
    MAINROLE_SWITCH(IsOpenRank, m_bOpenRank)
    MAINROLE_SWITCH(IsOpenRolePosLog, m_bIsOpenRolePosLog)
    MAINROLE_SWITCH(UseServerMonster, m_bUseServerMonster)
    MAINROLE_SWITCH(IsOpenAreaSearch, m_bIsOpenAreaSearch)
    MAINROLE_SWITCH(IsOpenBindAcc, m_bOpenBindAcc)
    MAINROLE_SWITCH(IsOpenSoloArena, m_bOpenSoloArena)
    MAINROLE_SWITCH(IsOpenBowl, m_bOpenBowl)
    MAINROLE_SWITCH(IsOpenBowlEventItem, m_bOpenBowlEventItem)
    MAINROLE_SWITCH(IsOpenFirstCh, m_bOpenFirstCh)
    MAINROLE_SWITCH(IsOpenNpcVisit, m_bOpenNpcVisit)
    MAINROLE_SWITCH(IsOpenVisitItem, m_bOpenVisitItem)
    MAINROLE_SWITCH(IsOpenExportMap, m_bOpenExportMap)
    MAINROLE_SWITCH(IsOpenCart, m_bIsOpenCart)
    MAINROLE_SWITCH(IsOpenPeachMap, m_bOpenPeachMap)
    MAINROLE_SWITCH(IsOpenPL, m_bOpenPL)
    MAINROLE_SWITCH(IsOpenSkillSecret, m_bOpenSkillSecret)
    MAINROLE_SWITCH(IsOpenSeasonMap, m_bOpenSeasonMap)
    MAINROLE_SWITCH(IsOpenTHouse, m_bOpenTHouse)
    MAINROLE_SWITCH(IsOpenTourn, m_bOpenTourn)
    MAINROLE_SWITCH(IsOpenPet, m_bOpenPet)
    MAINROLE_SWITCH(IsOpenCDKeyReward, m_bOpenCDKeyReward)
    MAINROLE_SWITCH(IsOpenFirst, m_bOpenFirst)
    MAINROLE_SWITCH(IsOpenSecond, m_bOpenSecond)
#undef MAINROLE_SWITCH
    bool IsOpenAdventure() const { return m_bOpenAdventure; }
    // GameLogicManager.IsAdventureMap: the adventures are on and the current
    // map is a random adventure's (GameState's id 1 and above).
    bool IsAdventureMap() const;
    // On also refreshes every hero.
    void IsOpenAdventure(bool bValue);
    bool IsOpenSpeWeapon() const { return m_bOpenSpeWeapn; }
    // On re-applies the heroes' weapon effects, off removes them.
    void IsOpenSpeWeapon(bool bValue);

    // Server-computed fights: the switch is on and the fight needs no
    // client verification (cart and tournament fights).
    bool CanUseServerFight();
    // The order text of 1009: name=value parts joined by "&".
    void ServerPassBuyItem(const std::string& strText);
    // Reply 1009: its order text to ServerPassBuyItem (routed only while the
    // role is the main role).
    bool OnMsgAliQueryOrSet(MsgAckAliQueryOrSet& reply);
    void AddAliOrderID(std::int64_t /*lOrderID*/, const std::string& /*strAliOrderID*/, bool /*bWait*/) {}
    void ReSetOrderWaitState() {}
    void CheckAliOrder(bool /*bInit*/) {}
    // The server clock's one-second tick.
    void CheckMoneyChangeTime(bool bSend, float fDTime);
    // Request 64 for every waiting finished hero-trip event, every call,
    // until the reply removes them.
    void ReqSynExpEvent();
    // The game-data error box, which cannot be dismissed.
    bool OnMsgError(const MsgBase* msg);

    bool m_bOpenBoss = false;
    bool m_bOpenDuBoNPC = false;
    bool m_bOpenAltar = false;
    bool m_bOpenAds = false;
    bool m_bOpenAdventure = false;
    bool m_bOpenSpeWeapn = false;
    bool m_bOpenCustomSkill = false;
    bool m_bOpenPaTa = false;
    bool m_bOpenArena = false;
    bool m_bOpenAdsBuf = false;
    bool m_bOpenServerFight = false;
    bool m_bOpenRank = false;
    bool m_bIsOpenRolePosLog = false;
    bool m_bUseServerMonster = false;
    bool m_bIsOpenAreaSearch = false;
    bool m_bOpenEquipGem = false;
    bool m_bOpenBindAcc = false;
    bool m_bOpenSoloArena = false;
    bool m_bOpenBowl = false;
    bool m_bOpenBowlEventItem = false;
    bool m_bOpenFirstCh = false;
    bool m_bOpenNpcVisit = false;
    bool m_bOpenVisitItem = false;
    bool m_bOpenExportMap = false;
    bool m_bIsOpenCart = false;
    bool m_bOpenPeachMap = false;
    bool m_bOpenPL = false;
    bool m_bOpenSkillSecret = false;
    bool m_bOpenSeasonMap = false;
    bool m_bOpenTHouse = false;
    bool m_bOpenTourn = false;
    bool m_bOpenPet = false;
    bool m_bOpenCDKeyReward = false;
    bool m_bOpenFirst = false;
    bool m_bOpenSecond = false;

    // ---- timed statuses, buffs, fight speed and month cards
    // The saved copy (the master block's statuses by id); null, false or
    // nothing without the block.
    CMainRoleStatusInfo* GetMainRoleStatusInfo(std::int32_t nStatusID);
    bool IsHaveMainRoleStatus(std::int32_t nStatusID);
    void AddMainRoleStatus(const CMRStatusInfo* info);
    void RemoveMainRoleStatus(std::int32_t nStatusID);
    // Bought in the shop and still paid for: such a status outlives its
    // duration.
    bool IsDiamondBuff(std::int32_t nStatusID) const;

    // A buff gained in play: its tip, its bound effect and the icons. A dead
    // role gains none.
    void AddBuffer(std::int32_t nStatusID);
    bool CanAddBuffer(std::int32_t nStatusID);
    void ShowGetBufferTips(std::int32_t nStatusID, bool bAdd);
    // The server's buff list (null: none) replaces every live status.
    void InitBufferList(const std::vector<CMRStatusInfo>* lstBuffList);
    // 1302: the server's buff list; 1082: a buff the server gave, with its
    // tip and effect. Routed here while the control channel is installed.
    bool OnMsgAckBuffList(Msg_S_C_AckBuffList& msg);
    bool OnMsgAddBuffer(Msg_S_C_AddBuffer& msg);
    // The expiry check, with the icons, the drink buff and the buff times.
    void CheckCharaBodyStatusClear(float fTime, float fDeltaTime) override;
    // The five icon places of the name plate; the champion's place stays
    // hidden.
    void UpdateStatusIcon(const std::vector<std::int32_t>& statusIds, std::int32_t nStatusId) override;
    bool CheckTournTopOneBuff() const;
    void CheckShowTournTopOneEffect();
    std::int32_t GetZuiJiuBuff() const;
    void ClearZuiJiuBuff();
    void ClearAllStatus() { m_cMainRoleStatus->ClearAllStatus(); }
    const stage::OrderedMap<std::int32_t, CMRStatusInfo>& GetAllBuffer() const {
        return m_cMainRoleStatus->GetAllBuffer();
    }
    // The heroes' trip events that wait for the server's confirmation.
    bool IsWaitSynExpEvent(std::int64_t lHeroOnlyID, std::int32_t nIndex) const;
    // The first record of an index is kept.
    void InsertWaitSynExpEvent(std::int64_t lHeroOnlyID, const CHeroExperience& info);
    void DeleteWaiteSynExpEvent(std::int64_t lHeroOnlyID, std::int32_t nIndex);
    void DeleteWaiteSynExpEvent(std::int64_t lHeroOnlyID);
    bool IsEnterFightMap() const { return m_bEnterFightMap; }
    void IsEnterFightMap(bool value) { m_bEnterFightMap = value; }

    // The status sums that other parts add in.
    std::int32_t GetBufferFightSpeedChange() const { return m_cMainRoleStatus->m_fBuff_FightSpeed; }
    float GetBufferExpMutChange() const { return m_cMainRoleStatus->m_fBuff_ExpMut; }
    float GetBufferLiLianMutChange() const { return m_cMainRoleStatus->m_fBuff_LiLianMut; }
    float GetBufferMoneyMutChange() const { return m_cMainRoleStatus->m_fBuff_MoneyMut; }
    float GetBufferCDTimeChange() const { return m_cMainRoleStatus->m_fBuff_AllCDTime; }
    float GetBufferAttackChange() const { return m_cMainRoleStatus->m_fBuff_AllAtt; }
    float GetBufferDefendChange() const { return m_cMainRoleStatus->m_fBuff_AllDef; }
    float GetBufferView() const { return m_cMainRoleStatus->m_fBuff_View; }
    float GetBufferHPChange() const { return m_cMainRoleStatus->m_fBuff_AllHP; }
    float GetBufferDamDeepChange() const { return m_cMainRoleStatus->m_fBuff_AllDamDeep; }
    float GetBuffeDamCutChange() const { return m_cMainRoleStatus->m_fBuff_AllDamCut; }
    float GetBuffeHitChange() const { return m_cMainRoleStatus->m_fBuff_AllHit; }
    float GetBuffeMissChange() const { return m_cMainRoleStatus->m_fBuff_AllMiss; }

    // Fight speed: steps from 1, stored as the value of the speed quest
    // counter; each step above the first adds the step width (tenths of
    // normal speed), the part above 20 counting half.
    std::int32_t GetMaxFightSpeedCnt(bool bWithBuff) const;
    std::int32_t GetCurVipAddSpeed() const;
    std::int32_t GetCurFightSpeed(bool bFlag) const;
    std::int32_t GetVipAddSpeed() const;
    void SetVipAddSpeed(std::int32_t nStep);
    // The battle screen's speed button.
    void TryOpeVipAddSpeed(bool bShowTips);
    // At battle load: a step above the open ones falls to the last open one.
    void CheckFightSpeedScale();
    std::int32_t VIPAddFightSpeed() const { return m_nVIPAddFightSpeed; }
    // Month cards: the end time of card time id n is reference time n + 9.
    std::int32_t GetMonthCardCount() const;
    bool IsInMonthCardTime(std::int32_t nCardTimeID) const;
    std::int32_t GetCardDays(std::int32_t nCardTimeID) const;
    static constexpr std::int32_t kCardTimeSlotOffset = 9;
    static constexpr std::int32_t kStatusIconPlaces = 5;
    static constexpr std::int32_t kSpecialFightSpeedStep = 3;

    // ---- codex, box shops and item records
    // Codex types are 1 to 7 (eTuJian_Type); the record of a type holds its
    // activated entries and the rewards claimed.
    bool IsActiveTuJian(std::int32_t nType, std::int32_t nID) const;
    // False when the entry was active; the first entry of a type makes its
    // record (claimed count 0).
    bool AddTuJian(std::int32_t nType, std::int32_t nID);
    std::int32_t GetActiveTuJianCount(std::int32_t nType) const;
    CTuJianInfo* GetActiveTuJian(std::int32_t nType) const;
    // Sets the claimed count of an existing record; answers false in every
    // case, as callers have always been given.
    bool SetTuJianDoneCnt(std::int32_t nType, std::int32_t nCount);
    // The next reward tier (claimed + 1) exists and enough entries are active.
    bool IsHaveReward(std::int32_t nType) const;
    // Asks the server once for the NPC's box shop: at its first box
    // operation, when that has goods and the shop does not exist yet.
    void AddBoxShop(std::int32_t nNpcID);
    // The goods left (price 0); empty without a shop; none for an unknown NPC.
    std::optional<std::vector<CNpcShopInfo>> GetBoxShopInfo(std::int32_t nNpcID) const;
    // Lowers the count (not below 0); answers 0 in every case.
    std::int32_t RemoveBoxShopItem(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount);
    std::int32_t GetBoxShopItemCount(std::int32_t nNpcID, std::int32_t nItemID) const;
    CNpcGiveData* GetNpcGiveDataByID(std::int32_t nNpcID) const;
    void SetNpcGiveDataData(const S_NpcGiveData* data);
    // The five items chosen for the hero-search events, one per type.
    bool IsSearchItem(std::int64_t lOnlyID) const;
    std::int64_t GetSearchOnlyID(std::int32_t nIndex) const;
    // A copy; the stored items are not touched.
    std::optional<std::array<std::int64_t, 5>> GetSearchList() const;
    // False for an item id of 0 or less (an empty record holds 0).
    bool IsHaveTreasureBox(std::int32_t nItemID) const;
    CTreasureBox* GetTreasureBoxData() const;
    void SetTreasureBoxData(const S_TreasureBox* data);

    // ---- task monsters, buildings, areas and position resets
    // Task monster ids are quest x 100 + i (from 1) + 180,000; nothing on a
    // map id of 0 or less. Then the station's task monsters are placed.
    void AddTaskMonster(const CQuestPair* quest);
    void AddTaskMonster(const std::vector<CTaskMonsterElement>* elements, std::int32_t nQuestID);
    // True unless a recorded task point of that NPC says it is hidden.
    bool IsTaskNpcShowByID(std::int32_t nNpcID) const;
    // Places the role inside the map with its agent switched off, stores the
    // map and position, and logs the move to the server.
    void FlyToMap(float x, float y, float z);
    void AddFlyMapBuildInfo(std::int32_t nBuildID);
    void ClearFlyMapBuildInfo(bool bClearID, bool bClearModel);
    void SetEnterBuildID(std::int32_t nBuildID, bool bClear);
    std::int32_t GetEnterBuildID() const;
    // The building's NPC and monster points, created and saved (request 48)
    // whether or not the scene has the building's node.
    void CreateEnterBuildBiology(const CFlyMapPair* row);
    void AddEnterBuildInfo(std::int32_t nMapPointID);
    void DelEnterBuildInfo(std::int32_t nMapPointID);
    void DelEnterBuildMonster(std::int32_t nMapPointID);
    void InitEnterBuildInfo(std::int32_t nBuildID);
    std::vector<std::int32_t>* GetEnterBuildNpc(std::int32_t nBuildID) const;
    std::vector<std::int32_t>* GetEnterBuildMonster() const;
    // The last exit of the building's node; zero without the node.
    stage::Vector3 GetEnterBuildExitPos(std::int32_t nBuildID) const;
    void CreateAreaBiology(const CMapPointPair* row);
    // The scene colliders belong to the scene model: nothing to make.
    void CreateEnterBuildCollider(stage::SceneNode* /*group*/, const CFlyMapPair* /*row*/) {}
    void CreateAreaCollider(stage::SceneNode* /*group*/) {}
    std::string GetCurBlockName() const;
    // 0 without a scene, -1 for a block the station table lacks.
    std::int32_t GetCurStationID() const;
    // Only in the game state and for a control that still exists.
    void AddFlyName(const stage::ComponentRef<FlyColliderCtrl>& ctrl);
    void AddBuildName(const stage::ComponentRef<BuildColliderCtrl>& ctrl);
    void SetNeedReResetPos(std::int32_t nMapID);
    void ClearNeedReResetPos();
    // Also true on any map while the role stands at x = 0 and z = 0.
    bool IsNeedReResetPos(std::int32_t nMapID);
    std::int32_t FlyMapBuildID() const { return m_nFlyMapBuildID; }
    void FlyMapBuildID(std::int32_t value) { m_nFlyMapBuildID = value; }
    // Scene objects made for building colliders; destroyed on a full clear.
    std::vector<stage::NodeRef> m_lstEnterBuildColliderObj;
    static constexpr const char* kFlyToMapTag = "MainRole-FlyToMap";
    static constexpr std::int64_t kTaskMonsterIdsPerQuest = 100;

    // ---- gifts, advert days, mail, account binding and recipes
    std::int32_t GetActiveGiftID() const;
    void SetActiveGiftID(std::int32_t nValue);
    std::int32_t GetActiveGiftSkillType() const;
    void SetActiveGiftSkillType(std::int32_t nValue);
    std::int64_t GetLevelGiftTime() const;
    void SetLevelGiftTime(std::int64_t lValue);
    std::int64_t GetAdsDaysEndTime() const;
    void SetAdsDaysEndTime(std::int64_t lValue);
    // Days of advert freedom left, counted like the month cards' days.
    std::int32_t GetFreeAdsDays() const;
    // The advert-free line: the days bought, or the coloured "for ever".
    std::string GetAdsDaysEndTimeInfo() const;
    bool IsBindAccount() const;
    void SetBindAccount();
    // A mail already held keeps its record; the server's mail shows its
    // notice without a box.
    void AddGMail(const S_GMailData* data);
    // The notice with a box, then the mail goes.
    void DeleteGMail(std::int64_t lMailID);
    CGMailData* GetGMail(std::int64_t lMailID) const;
    CGMailData* GetFirstGMail() const;
    bool HaveGMail() const;
    void ClickGMail();
    // The solo-arena notice of a live mail by its type.
    void ShowSoloMailTips(const CGMailData* mail, bool bShowBox);
    // Learns a recipe; a known one only shows text 681 when asked.
    void AddLiveSkill(std::int32_t nType, std::int32_t nItemID, bool bShowTips, bool bShowKnown);
    bool IsHaveLiveSkill(std::int32_t nType, std::int32_t nItemID, bool bFlag) const;
    std::vector<std::int32_t>* GetLiveSkillList(std::int32_t nType) const;
    // ---- the NPC shops' stock (the shops' own rules)
    MainRoleNpcShops& NpcShops() { return m_npcShops; }
    std::optional<std::vector<CNpcShopInfo>> GetNpcShopInfo(std::int32_t nNpcID) const {
        return m_npcShops.GetNpcShopInfo(nNpcID);
    }
    static std::int64_t GetSellItemCount(const MainRoleNpcShops::NpcShopMap* map, std::int32_t nNpcID,
                                         std::int32_t nItemID) {
        return MainRoleNpcShops::GetSellItemCount(map, nNpcID, nItemID);
    }
    std::int32_t GetNpcShopItemCount(std::int32_t nNpcID, std::int32_t nItemID) const {
        return m_npcShops.GetNpcShopItemCount(nNpcID, nItemID);
    }
    std::optional<CNpcShopInfo> GetNpcShopItemByID(std::int32_t nNpcID, std::int32_t nItemID) const {
        return m_npcShops.GetNpcShopItemByID(nNpcID, nItemID);
    }
    bool AddNpcShopCount(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount) {
        return m_npcShops.AddNpcShopCount(nNpcID, nItemID, nCount);
    }
    void SetNpcShopCount(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount) {
        m_npcShops.SetNpcShopCount(nNpcID, nItemID, nCount);
    }
    bool ResetNpcShop() { return m_npcShops.ResetNpcShop(); }
    // ---- life-skill levels and experience (the life skills' own rules)
    MainRoleLiveSkills& LiveSkills() { return m_liveSkills; }
    std::int32_t GetCollectLevel() const { return m_liveSkills.GetCollectLevel(); }
    std::int32_t GetCollectKuangLevel() const { return m_liveSkills.GetCollectKuangLevel(); }
    CFishDataInfo* GetFishData() const { return m_liveSkills.GetFishData(); }
    std::int32_t GetFishLevel() const { return m_liveSkills.GetFishLevel(); }
    std::int32_t GetFishExp() const { return m_liveSkills.GetFishExp(); }
    std::int32_t GetGrowLevel() const { return m_liveSkills.GetGrowLevel(); }
    std::int32_t GetGrowExp() const { return m_liveSkills.GetGrowExp(); }
    std::int32_t GetHuntLevel() const { return m_liveSkills.GetHuntLevel(); }
    std::int32_t GetHuntExp() const { return m_liveSkills.GetHuntExp(); }
    std::int32_t GetLiveSkillLevel(eLiveSkillEx_Type type) const { return m_liveSkills.GetLiveSkillLevel(type); }
    std::int32_t GetLiveSkillExp(eLiveSkillEx_Type type) const { return m_liveSkills.GetLiveSkillExp(type); }
    std::int32_t GetLiveSkillLevel(eLiveSkill_Type type) { return m_liveSkills.GetLiveSkillLevel(type); }
    void GetLiveSkillExp(eLiveSkill_Type type, std::int32_t& nLevel, std::int32_t& nExp, std::int32_t& nMaxExp) {
        m_liveSkills.GetLiveSkillExp(type, nLevel, nExp, nMaxExp);
    }
    std::int32_t GetLiveSkillToolLevel(eLiveSkillEx_Type type) const { return m_liveSkills.GetLiveSkillToolLevel(type); }
    void AddFishExp(std::int32_t nExp) { m_liveSkills.AddFishExp(nExp); }
    void AddGrowExp(std::int32_t nExp) { m_liveSkills.AddGrowExp(nExp); }
    void AddHuntExp(std::int32_t nExp) { m_liveSkills.AddHuntExp(nExp); }
    // A cooking level-up re-applies the heroes' hunger buffs.
    void AddLiveSkillExExp(eLiveSkillEx_Type eType, std::int32_t nExp);
    void InitLiveInfo() { m_liveSkills.InitLiveInfo(); }
    CBookExpInfo* GetBookExpInfo(std::int32_t nType) { return m_liveSkills.GetBookExpInfo(nType); }
    std::int32_t GetBookLevel(std::int32_t eType) { return m_liveSkills.GetBookLevel(eType); }
    std::int32_t GetZuiJiuLevel() const { return m_liveSkills.GetZuiJiuLevel(); }
    std::int32_t GetZuiJiuExp() const { return m_liveSkills.GetZuiJiuExp(); }
    std::int32_t GetZuiJiuValue() const { return m_liveSkills.GetZuiJiuValue(); }
    bool IsZuiJiu() const { return m_liveSkills.IsZuiJiu(); }
    void InitBookExpInfo() { m_liveSkills.InitBookExpInfo(); }
    // A level-up recomputes the main hero.
    void AddBookExp(std::int32_t eType, std::int32_t nExp);
    void SetBookExp(std::int32_t eType, std::int32_t nAddExp, std::int32_t nExp, std::int32_t nLevel);
    void AddZuiJiuExp(std::int32_t nExp) { m_liveSkills.AddZuiJiuExp(nExp); }
    // At the threshold the level's buff is applied to the role.
    void AddZuiJiuValue(std::int32_t nAddValue);
    void AckZuiJiuData(std::int32_t nAddExp, std::int32_t nZuiJiuExp, std::int32_t nZuiJiuLv, std::int32_t nZuiJiuValue,
                       std::int32_t nBuffID);
    std::int32_t GetHungryBuff() const { return m_liveSkills.GetHungryBuff(); }
    // Reading runs from the server's start to ClearBook.
    bool IsStartBook() const { return m_nBookID >= 1 && m_nBookTime > 0; }
    // Once the drink's status has left the role, the drink record's buff and
    // value go.
    void TryClearZuiJiuBuff();
    std::int32_t GetManWangEnterCount() const;
    std::int32_t GetLeftCountEnteryManWang() const;
    // A screen whose opening fulfilled a quest step hides the guide.
    void CheckOpenUIRequire(std::int32_t nUIType);
    // Whole days to an end time in server seconds: truncated toward zero, a
    // started day counting in the future; 0 for an end time below 1.
    static std::int32_t DaysUntil(std::int64_t lEndTime);

    static constexpr std::int32_t kColorAdsDaysAll = 20;
    static constexpr std::int32_t kRequireOpenUI = 22;
    static constexpr std::int32_t kTaskCountManWang = 22;
    static constexpr std::int32_t kManWangVipProducts = 3;

    // ---- search events, special events, friendship and NPC visits
    // The master block's hero-search event: its id, its map (0: none), two
    // special-event slots and the treasure boxes it placed. Without the
    // block nothing is kept and every answer is 0, false or empty. The
    // check flags are the callers'; the value is stored as given.
    void SetEventID(std::int32_t nValue);
    std::int32_t GetEventID() const;
    void SetEventMapID(std::int32_t nValue);
    std::int32_t GetEventMapID() const;
    // Slot 0 or 1.
    void SetSpeEventID(std::int32_t nIndex, std::int32_t nValue, bool bCheck = true);
    // Every slot holding the event takes the value (0 ends it).
    void SetSpeEventIDByID(std::int32_t nEventID, std::int32_t nValue, bool bCheck = true);
    // The ids above 0, in slot order.
    std::vector<std::int32_t> GetSpeEventList() const;
    // The list emptied, then each id above 0 once.
    void SetEventEquipBoxList(const std::vector<std::int32_t>& lstBoxID);
    const std::vector<std::int32_t>& GetEventEquipBoxList() const;
    // Whether an event map is set; with bShowTips the search tip names the
    // role (or the default born name).
    bool IsHeroSearchMap(bool bShowTips) const;
    // The id is above 0 and is the event map.
    bool IsEventMap(std::int32_t nMapID) const;
    bool IsSpeEventHideMapID(std::int32_t nMapID) const { return IsEventMap(nMapID); }
    // The current map's world-map row marks it hidden.
    bool IsInHideMap() const;
    // The first slot's event whose row names the NPC (or the type); 0 for none.
    std::int32_t GetSpeEventIDByNpcID(std::int32_t nNpcID) const;
    std::int32_t GetSpeEventIDByType(eEventSpe_SpeEventType eType) const;
    // The bonus of the event of that type, never below 0: on the event map
    // itself, or on a fight or hidden map while an event map is set.
    std::int32_t GetSpeEventEffect(eEventSpe_SpeEventType eType) const;
    // The friendship with a hero (0 for none).
    std::int32_t GetFriend(std::int32_t nHeroID) const;
    void SetFriend(std::int32_t nHeroID, std::int32_t nValue, bool bCheck = true);
    // The visit state of the town: the visit data and twelve item slots.
    void SetNpcVisitData(const S_NpcVisitData* pData);
    CNpcVisitData* GetNpcVisitData() const;
    // The twelve slots in order, null for an empty one; empty without data.
    std::vector<CNpcVisitItem*> GetVisitItem() const;
    // Slots 0 to 11; null for any other or an empty slot.
    CNpcVisitItem* GetVisitItemByIndex(std::int32_t nIndex) const;
    void SetVisitItemByIndex(std::int32_t nIndex, const S_NpcVisitItem* pData);
    std::int32_t GetVisitItemActCount() const;
    // The visit data cleared with that visit time; the town screen then
    // refreshes its visitor models.
    void ClearNpcVisitData(std::int64_t lTime);
    // The town's visitors, only on the main city (map 1) and only while
    // their feature switch is on: the cart and the pet NPC need nothing
    // more; a visiting NPC needs a visit of type 1 or 2, the main hero's
    // level and the brewing level; a visit item the main hero's level and
    // the cooking level.
    bool IsCanShowNpcVisit() const;
    bool IsCanShowVisitItem() const;
    bool IsCanShowCartNpc() const;
    bool IsCanShowPetNpc() const;
    static constexpr std::int32_t kTownMapID = 1;
    // ---- skill secrets
    // The held stacks (the item block's secret pack) and the fitting record
    // of each held secret (the other-data block). Null, 0 or empty without
    // the block concerned.
    CSkillSecretPack* GetSkillSecretBag() const;
    CSkillSecret* GetSkillSecretByID(std::int32_t nSecretID) const;
    std::int32_t GetSkillSecretCountByID(std::int32_t nSecretID) const;
    std::vector<CSkillSecret*> GetSkillSecretList() const;
    std::vector<CSkillSecret*> GetSecretListByType(eSkillSecret_SkillType eType) const;
    // The server's record gives the stack's new total: the difference to
    // the held stack is the gain (negative for a loss).
    void AddServerSkillSecret(const S_SkillSecret* pData, bool bShowTips);
    // The gain into the pack with its tip, then the fitting record; nothing
    // for a null record or a gain of 0.
    void AddSkillSecret(const CSkillSecret* pSecret, std::int32_t nGain, bool bShowTips);
    // An inactive fitting record for a secret that has none: true.
    bool AddSecret(std::int32_t nSecretID);
    void RemoveSecret(std::int32_t nSecretID);
    void UpdateSecret(std::int32_t nSecretID, std::int32_t nCount);
    CSecretActiveInfo* GetSecretActiveInfo(std::int32_t nSecretID) const;
    const stage::OrderedMap<std::int32_t, std::shared_ptr<CSecretActiveInfo>>* GetAllSecretActiveInfo() const;
    void SetSecretActiveInfo(const S_SecretActiveInfo* pData);
    // The secret fitted to the hero's skill in that selection slot: its id
    // into nSecretID (0 when none is fitted), and, when its fitting record
    // is active, its level into nLevel. What is not found leaves the
    // out-values as the caller put them.
    void GetSelSecretActiveInfo(const CHero* pHero, std::int32_t nSelType, std::int32_t& nSecretID,
                                std::int32_t& nLevel) const;
    // ---- pets and the treasure house
    // The item block's pet pack; null without it.
    CPetPack* GetPetBag() const;
    CPetInfo* GetPetByOnlyID(std::int64_t lOnlyID) const;
    // A pet the pack does not hold yet goes in; with bShowTips the gain tip
    // names it in its quality's colour.
    void AddPet(const S_Pet* pData, bool bShowTips);
    void DeletePet(std::int64_t lOnlyID);
    // The pet creature beside the role follows the main hero's pet: another
    // pet replaces it, none removes it. Nothing while pets are off.
    void CheckShowPetModel();
    std::int64_t PetOnlyID() const { return m_lPetOnlyID; }
    void PetOnlyID(std::int64_t lOnlyID) { m_lPetOnlyID = lOnlyID; }
    // The map (0: the current map) is the pet map, which is set (above 0).
    bool IsPetMap(std::int32_t nMapID = 0) const;
    bool IsInTHouseMap() const;
    // The master's weapon model once its model is made: the treasure
    // house's tool in the treasure house (its resource above 0), else the
    // main hero's equipment models.
    static void CheckMainRoleEquipModel();
    CTreasureHouseData& GetTreasureHouseData() { return m_pTreasureHouseData; }
    const CTreasureHouseData& GetTreasureHouseData() const { return m_pTreasureHouseData; }
    // Kinds 0 to 7 that the list holds; 0 for any other.
    std::int32_t GetBoxCount(std::int32_t nKind) const;
    bool IsHaveBoxCount() const;
    std::int32_t GetSpeItemCount() const { return m_pTreasureHouseData.GetSpeItemCnt(); }
    std::int64_t GetScore() const { return m_pTreasureHouseData.GetScore(); }
    std::int32_t GetBoxScore() const { return m_pTreasureHouseData.GetBoxScore(); }
    std::int64_t GetEpicycleOverTime() const { return m_pTreasureHouseData.lEpicycleOverTime; }
    std::int64_t GetMatchOverTime() const { return m_pTreasureHouseData.lMatchOverTime; }
    std::vector<CReward>& GetTreasureHousePack() { return m_pTreasureHouseData.vTHouseBag; }
    // The count of the first bag entry of that item; 0 for ids of 0 or less.
    std::int32_t GetTreasureItemCount(std::int32_t nItemID) const;
    static constexpr std::int32_t kQualityColourBase = 18;

    // ---- data model: movement, stops and map flags
    bool CanMove = true;
    bool m_bIsFristMoveing = false;
    float m_fTotalDistance = 0.0f;
    bool m_bForceMove = false;
    bool m_bColliderStopMove = false;
    // Set through StopForBurst, which wakes the burst tip's frame pass.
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
    // The frame's steps around the player's update.
    void UpdateBorderAndMinimap();
    void FindObjectHelper();
    bool SetLight(stage::NodeRef& shown, stage::NodeRef& hidden, float fRange, float fIntensity, float fTime,
                  bool bLerp, const char* intensityTween, const char* rangeTween);

    // save and load
    BaseDataInfo* Base() const;
    WarOfFogDataInfo* Fog() const;

    // bags
    ItemDataInfo* Items() const;
    // The "{0}{1}{2}" tip of a short count.
    void ShowMissingTip(std::int32_t nItemID, std::int32_t nMissing) const;
    std::vector<std::shared_ptr<const CItemPair>> MarketPicks(bool bMoney) const;
    void AddMarketItem(const CItemPair& row, bool bMoney);
    std::shared_ptr<CCharItem> m_CurItemNoPush;

    // control channel
    const SwitchRow* FindSwitch(ServerSwitches::Flag flag) const;
    bool m_bControlInstalled = false;

    // statuses and buffs
    std::vector<std::int32_t> StatusIdList() const;
    // The ids of the statuses that ran out in the latest expiry check.
    static inline std::list<std::int32_t> g_lstKillStatus;

    // codex, shops, buildings, gifts and mail
    // events, visits, secrets and pets
    // The current map's world-map row; null without the map or the row.
    static std::shared_ptr<const CWorldMapCfgPair> CurWorldMapRow();
    // The main city with the map number of the town.
    static bool IsTownVisitorMap();
    CTreasureHouseData m_pTreasureHouseData;

    std::unique_ptr<CharInfo> m_charinfo;
    std::unique_ptr<CMainRoleStatus> m_cMainRoleStatus;
    MainRoleLiveSkills m_liveSkills{[this] { return m_charinfo ? m_charinfo->m_masterinfo : nullptr; }};
    MainRoleNpcShops m_npcShops{[this] { return m_charinfo ? m_charinfo->m_otherinfo : nullptr; }};
};
