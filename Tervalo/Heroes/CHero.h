#pragma once
// One hero character of the player's roster around its saved record: typed
// access to the record, the limits of a few setters, the state with its
// notice to the roster, the six selected-skill slots, and the recompute of
// the two layered attribute blocks from every source the game has.
//
// The recompute (Update) must give the game server's numbers exactly: its
// float steps are single precision in the written order and go through
// stage::FloatToInt32, which truncates toward zero and gives INT_MIN for NaN
// and for a value out of the int32 range (it does not saturate).

#include "Fight/FightSkillTypes.h"
#include "Tervalo/PlayerData/EScriptKeyWord.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/Records/S_Hero.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct AttrAdd;
class CCharItem;
class CPack;
class CCustomSkill;
class CFormularData;
struct CSkillData;
class CItemPair;
class S_HeroProData;
class SArenaHeroInfo;

// The values of an arena fighter record that a hero copy takes.
struct ArenaHeroFields {
    std::int32_t nHeroID = 0;
    std::int32_t nQuality = 0;
    std::int32_t nLevel = 0;
    std::int32_t nPosition = 0;
    std::int64_t vSkillID[6] = {};
    std::int64_t GetSkillID(std::int32_t i) const { return i >= 0 && i < 6 ? vSkillID[i] : 0; }
    // The values of an arena or tournament fighter record.
    static ArenaHeroFields Of(const SArenaHeroInfo& record);
};

class CHero : public std::enable_shared_from_this<CHero> {
public:
    using SStoreIntData = DataWeight::SStoreIntData;
    using AttrMap = stage::OrderedMap<std::int32_t, std::int32_t>;

    static constexpr std::int32_t kMaxInjury = 99;

    CHero();
    virtual ~CHero();
    CHero(const CHero&) = delete;
    CHero& operator=(const CHero&) = delete;

    // A fresh hero; equipment, pet, lock, main-hero flag, formation place,
    // elixir and trick maps and the trip data stay.
    void Init();
    // An independent hero with a deep copy of the record, recomputed.
    std::shared_ptr<CHero> ToCopy() const;

    // Loads the server's hero record; bUpdate recomputes the derived values.
    virtual void SetServerData(const S_Hero& record, bool bUpdate);
    // The hero as the server's record.
    virtual void FillServerRecord(S_Hero& out) const;
    // The fight start's record of the hero: its only id and its fight
    // attributes 1..11, truncated.
    void FillProRecord(S_HeroProData& out) const;
    // The status ids the hero's geniuses add in fights, in slot order: those
    // of geniuses whose fetters are met, up to the first one whose are not.
    virtual std::vector<std::int32_t> GetGeniusStatus() const;
    // For each bonus of the suit, in table order, whether it is in force on
    // the hero; empty when the hero wears no piece of it or the row is missing.
    virtual std::vector<bool> GetSuitActiveList(std::int32_t nSuitID) const;

    // A new hero.
    static std::unique_ptr<CHero> Make();
    // Fills the save's hero block's row: a hero is made from its record
    // through Make (SetServerData without recomputing) and writes its record
    // with FillServerRecord.
    static void InstallHeroDataRows();

    // The name tips show: the hero row's, or the player's for the main hero.
    std::string TipName() const;

    HeroInfo& GetHeroInfo() { return *m_HeroInfo; }
    const HeroInfo& GetHeroInfo() const { return *m_HeroInfo; }

    // ---- accessors
    std::int64_t OnlyID() const { return m_HeroInfo->m_dwOnlyID; }
    void OnlyID(std::int64_t v) { m_HeroInfo->m_dwOnlyID = v; }
    std::int32_t ID() const { return m_HeroInfo->m_nID; }
    void ID(std::int32_t v) { m_HeroInfo->m_nID = v; }
    std::int32_t GetQuality() const { return m_HeroInfo->GetQuality(); }
    void SetQuality(std::int32_t v) { m_HeroInfo->SetQuality(v); }
    std::int32_t GetStarLevel() const { return m_HeroInfo->GetStarLevel(); }
    void SetStarLevel(std::int32_t v) { m_HeroInfo->SetStarLevel(v); }
    std::int32_t GetStarExp() const { return m_HeroInfo->GetStarExp(); }
    void SetStarExp(std::int32_t v) { m_HeroInfo->SetStarExp(v); }
    std::int32_t GetLevel() const { return m_HeroInfo->GetLevel(); }
    void SetLevel(std::int32_t v) { m_HeroInfo->SetLevel(v); }
    std::int64_t GetExp() const { return m_HeroInfo->GetExp(); }
    void SetExp(std::int64_t v) { m_HeroInfo->SetExp(v); }
    std::int32_t GetAge() const { return m_HeroInfo->GetAge(); }
    void SetAge(std::int32_t v) { m_HeroInfo->SetAge(v); }
    std::int32_t GetSects() const { return m_HeroInfo->GetSects(); }
    void SetSects(std::int32_t v) { m_HeroInfo->SetSects(v); }
    std::int32_t GetSectOffer() const { return m_HeroInfo->GetSectOffer(); }
    void SetSectOffer(std::int32_t v) { m_HeroInfo->SetSectOffer(v); }
    std::int32_t GetInjury() const { return m_HeroInfo->GetInjury(); }
    // At most 99; below 1 clears the injury and its time; the time of a new
    // injury is stamped once.
    void SetInjury(std::int32_t value);
    std::int32_t GetHungry() const { return m_HeroInfo->GetHungry(); }
    // At most 100; with bShowTips a rise shows the hero's name and text 682.
    void SetHungry(std::int32_t value, bool bShowTips);
    std::int32_t GetGeniusLv() const { return m_HeroInfo->GetGeniusLv(); }
    void SetGeniusLv(std::int32_t v) { m_HeroInfo->SetGeniusLv(v); }
    std::int32_t GetGeniusExp() const { return m_HeroInfo->GetGeniusExp(); }
    void SetGeniusExp(std::int32_t v) { m_HeroInfo->SetGeniusExp(v); }
    std::int32_t GetAddPoint() const { return m_HeroInfo->GetAddPoint(); }
    void SetAddPoint(std::int32_t v) { m_HeroInfo->SetAddPoint(v); }
    // Set, add (also to the points granted) or subtract; a negative value is
    // refused, a subtraction past 0 leaves 0; both logged.
    void SetAddPoint(std::int32_t value, std::int32_t eType);
    std::int32_t GetAddPointSum() const { return m_HeroInfo->GetAddPointSum(); }
    void SetAddPointSum(std::int32_t v) { m_HeroInfo->SetAddPointSum(v); }
    void ResetPoint() { m_HeroInfo->SetAddPoint(GetAddPointSum()); }
    // Attributes 3..7 back to their initial values, the points back.
    void ClearBaseAttribute();

    std::int32_t State() const { return m_HeroInfo->m_bState; }
    // Stores the state and tells the roster.
    void State(std::int32_t eState);
    // Dead, in the dead list, HP 0.
    void SetDie();
    bool Die() const { return m_HeroInfo->m_bDie; }
    void Die(bool v) { m_HeroInfo->m_bDie = v; }
    bool IsLock() const { return m_HeroInfo->m_bLock; }
    void IsLock(bool v) { m_HeroInfo->m_bLock = v; }
    bool IsMainHero() const { return m_HeroInfo->m_bMainRole; }
    void IsMainHero(bool v) { m_HeroInfo->m_bMainRole = v; }
    std::int32_t Camp() const { return m_HeroInfo->m_eCamp; }
    void Camp(std::int32_t v) { m_HeroInfo->m_eCamp = v; }
    std::int32_t HP() const { return m_HeroInfo->m_nHP; }
    void HP(std::int32_t v) { m_HeroInfo->m_nHP = v; }
    std::int32_t MP() const { return m_HeroInfo->m_nMP; }
    void MP(std::int32_t v) { m_HeroInfo->m_nMP = v; }
    std::int32_t PosIndex() const { return m_HeroInfo->m_nPosIndex; }
    void PosIndex(std::int32_t v) { m_HeroInfo->m_nPosIndex = v; }
    bool IsButlerHero() const { return ID() == 1; }
    const CPetInfo* GetPetItem() const { return &m_HeroInfo->m_sPet; }
    // The hero carries a pet: its record is not empty.
    bool HasPet() const { return !m_HeroInfo->m_sPet.IsNull(); }
    // Puts a pet of the main role's pet bag on the hero (a carried one goes
    // back first, unless the bag is full); false without the bag or the pet.
    bool AddEquipPet(std::int64_t lPetOnlyID);
    // The carried pet back into the pet bag; its only id, or 0.
    std::int64_t UnEquipPet();
    std::int32_t GetEquipPartCount() const { return m_HeroInfo->GetEquipPartCount(); }
    // The item of an equipment slot 0..5; null outside.
    CCharItem* GetEquip(std::int32_t nPart) const;
    // The worn item with that only id; null when none.
    CCharItem* GetEquipByOnlyID(std::int64_t lOnlyID) const;

    std::int32_t GetBaseAttribute(std::int32_t e) const;
    void SetBaseAttribute(std::int32_t e, std::int32_t v);
    std::int32_t GetInitBaseAttribute(std::int32_t e) const;
    std::int32_t GetGrowUpAttr(std::int32_t e) const;
    void SetGrowUpAttr(std::int32_t e, std::int32_t v);
    std::int32_t GetSkillWuXing(std::int32_t e) const;
    void SetSkillWuXing(std::int32_t e, std::int32_t v);
    float GetWuXing() const { return static_cast<float>(m_HeroInfo->GetvBaseAttr(1)) / 100.0f; }
    // Sum of the layers of level-one attribute 1..8; 0 outside.
    std::int32_t GetFightLv1(std::int32_t e) const;
    // The record of level-one attribute 3..7; all zero otherwise.
    SStoreIntData GetAttrLv1(std::int32_t n) const;
    SStoreIntData GetAttr(std::int32_t n) const { return m_HeroInfo->GetAttr(n); }
    // Fight attribute e with its percentage companion applied.
    float GetFloatAttr(std::int32_t e) const;
    std::int32_t GetAttribute(std::int32_t e) const;

    // ---- learnt skills and the selected-skill slots
    // The learnt skill of that id or custom only id; null for ids below 1.
    CCharSkill* GetSkillByID(std::int64_t id) const;
    bool HaveThisSkill(std::int64_t id) const { return GetSkillByID(id) != nullptr; }
    std::int64_t GetSelSkill(std::int32_t eType) const;
    void SetSelSkill(std::int32_t eType, std::int64_t id);
    bool IsSelSkill(std::int64_t id) const;
    std::int32_t GetSelSkillIndex(std::int64_t id) const;
    std::int32_t GetEmptySkillIndex() const;
    std::int32_t GetSelSkillCount() const;
    std::int32_t GetWaiGongSelSkillCount() const;
    std::int32_t GetSelectSkillLevel(std::int32_t eType) const;
    std::int32_t GetSelSkillMaxLevel() const;
    std::int32_t GetSelSkillChildType() const;
    // Files every learnt skill under its type; the non-external ones are
    // the passive list.
    void InitManulSkill();
    // Quality from the comprehension table's row; 1 without one.
    void CheckQuality();

    // ---- attribute layers
    void ApplyBaseData(bool bCheckPoint);
    void ApplyLevelAddValue();
    void ApplyLevelAddValue(std::int32_t eType);
    void ApplyStarLevelAddValue();
    void ApplyStarLevelAddValue(std::int32_t eType);
    std::int32_t GetNextStarAddValue(std::int32_t eType) const;
    // The full recompute of every extra layer.
    void Update();
    // The frame tick of a hero on an experience trip.
    void Update(float fTime, float fElsp);
    void CheckHP(bool bReset);
    void SetHP(std::int32_t nHP);
    void UpdatePassiveSkill();
    void RefreshSkillAffect();
    std::int32_t GetAddProLV2(const AttrAdd* pInfo, std::int32_t nValue) const;
    std::int32_t GetAddProLV2ByType(std::int32_t eType, std::int32_t nValue) const;
    const stage::OrderedMap<std::int64_t, std::int64_t>& GetDanYaoAddProLv1() const {
        return m_HeroInfo->m_dicDanYaoProLv1;
    }
    const stage::OrderedMap<std::int64_t, std::int64_t>& GetDanYaoAddProLv2() const {
        return m_HeroInfo->m_dicDanYaoProLv2;
    }
    // Null without a main role or for a skill not learnt.
    std::unique_ptr<AttrMap> GetAddTrickProInfo(std::int64_t nSkillID, bool bLv1, bool bOtherUpdate) const;
    AttrMap GetAddTrickProLv1(std::int64_t /*nSkillID*/) const { return {}; }
    void ApplyFightingLv1Value(const AttrAdd* pEntry);
    void ApplyFightingLv1ValueByType(std::int32_t eType);
    bool IsCanExperience() const;

    // ---- experience trips (CHeroTrip.cpp)
    // Appends to the trip log, which keeps the newest 50.
    void AddHeroExperienceList(const CHeroExperience& event);
    // The event's HP loss and its rewards into the trip bag.
    void ApplyExpEvent(const CHeroExperience& event);
    // Rewards with an item row, in order, until the trip bag is full (one
    // tip); the rest is dropped.
    void AddItemByDropItem(const std::vector<CExperienceReward>& lstReward);
    // Whether the trip bag has nCount free cells; tip 123 when not.
    bool HaveNullBagCount(std::int32_t nCount);
    // A new item into the trip bag; its only id, or -1.
    std::int64_t AddItemByID(std::int32_t nItemID, std::int32_t nCount, bool bShowTips, std::int32_t nMaxQuality,
                             std::int32_t nQuality);
    CPack* GetHeroBag();
    // One item of the trip bag to the player: bag items into the player's
    // bag (taken from the trip bag only once the bag took them), item 4 as
    // hero experience, the others as materials. The bag type takes no part.
    bool MoveItemToBag(const CCharItem* pItem, std::int32_t eBagType);
    // Every item of the trip bag to the player when the bag has room for
    // all of them, stopping at the first that does not move; tip 123 when
    // items stay.
    void GetExperienceItem();
    // The trip's running time as span text; false (and "--:--:--") unless
    // the clock is known, the hero is on or back from a trip and it started.
    bool CheckTimeOfExperience(std::string& strTime);
    // The end of the newest event that is not a story, with the event gap
    // added when bNext.
    std::int64_t GetLiveTime(bool bNext, bool bClear);
    // The time from which a story event may show; 0 when the newest event
    // is a story or there is none.
    std::int64_t GetShowJuQingLiveTime(bool bClear);
    // The drawn gaps between events, kept until cleared.
    std::int32_t GetExpIntervalTime();
    void ClearExpIntervalTime() { m_nExpIntervalTime = 0; }
    std::int32_t GetExpIntervalJuQingTime();
    void ClearExpIntervalJuQingTime() { m_nExpIntervalJuQingTime = 0; }
    std::int64_t GetExperienceStartTime() const { return m_HeroInfo->m_lStartExperienceTime; }
    std::int64_t GetExperienceEndTime() const { return m_HeroInfo->m_lEndExperienceTime; }
    void SetExperienceStartTime(std::int64_t lTime) { m_HeroInfo->m_lStartExperienceTime = lTime; }
    void SetExperienceEndTime(std::int64_t lTime) { m_HeroInfo->m_lEndExperienceTime = lTime; }
    void SaveExperienceStartTime() { m_HeroInfo->SaveExperienceStartTime(); }
    // Now when lTime is below 1.
    void SaveExperienceEndTime(std::int64_t lTime);
    void ClearExperienceStartTime() { m_HeroInfo->ClearExperienceStartTime(); }
    void ClearEndExperienceTime() { m_HeroInfo->ClearEndExperienceTime(); }
    void ClearHeroExpList() { m_HeroInfo->m_lstHeroExperience.clear(); }
    void ClearHeroBag() { m_HeroInfo->m_pExpBag.Clear(); }
    // Both times and the log; with bClearBag also the trip bag, and HP anew.
    void ClearExperience(bool bClearBag);
    // The server decides the trips: these do nothing on the client.
    // ---- the trip fight (CHeroTripFight.cpp)
    // One fight of a trip against monster nMonsterID, simulated on the fight
    // records with no display: the outputs are written only when the fight
    // can be set up. The hero's HP becomes its HP after the fight.
    void AutoFight(std::int32_t& nLostHP, float& fTime, bool& bWin, std::int32_t nMonsterID);
    // The hero's fight record, kept and refilled on each call.
    std::shared_ptr<CFormularData> GetHeroFormularData();
    // A new fight record of a monster row; none without the row.
    static std::shared_ptr<CFormularData> GetMonsterFormularData(std::int32_t nMonsterID);
    // The attack's extra values of the attacker's current skill.
    void CheckSkillData(CSkillData& skillData, const CFormularData& attacker, bool bHeroAttack) const;
    void StartExperience(bool /*bReset*/) {}
    void RandomExperience() {}
    void RandomExperienceStart() {}
    void RandomExperienceJuQing() {}
    void HeroAutoExperience() {}

    // ---- geniuses (CHeroGenius.cpp)
    using RatioMap = stage::OrderedMap<std::int32_t, float>;
    // Whether the companions a fetter names all stand in the formation (each
    // hero table id counts once); never for a genius without fetters.
    static bool IsFetterMet(const std::vector<std::int32_t>& lstFetters);
    // The level-one bonuses of the geniuses with met fetters into the auras
    // layer (cleared first); whether any was added.
    bool ApplyGeniusLv1();
    // The fight bonuses of the geniuses with met fetters into the skill
    // layer; whether any was written.
    bool ApplyGeniusLv2();
    // The main hero's genius move speed onto the main role's.
    void ApplyGeniusMoveSpeedPer();
    // Per-mille sums over the geniuses as fractions. The skill damage is 0
    // once a genius with unmet fetters comes first.
    float GetGeniusSkillDamPer(std::int32_t nType) const;
    float GetGeniusSkilExpPer(std::int32_t nChildType) const;
    float GetGeniusTuPoCDPer(std::int32_t nChildType) const;
    // Sums of the positive fractions of every genius.
    float GetGeniusJingMaiPer() const;
    float GetGeniusPickPer(std::int32_t eType) const;
    float GetGeniusPickGrassPer() const;
    float GetGeniusPickOrePer() const;
    float GetGeniusAddExpPer() const;
    float GetGeniusMoneyPer() const;
    float GetGeniusLiLianPer() const;
    float GetGeniusPointsPer() const;
    float GetGeniusInjuryPer() const;
    // Sums of the counts that are 0 or more.
    std::int32_t GetGeniusViewRange() const;
    std::int32_t GetGeniusBagCount() const;
    // Key to per-mille sum as a fraction; none once a genius with unmet
    // fetters comes first.
    std::optional<RatioMap> GetGeniusSexDamPer() const;
    std::optional<RatioMap> GetGeniusRaceDamPer() const;
    std::int32_t GetGeniusCount() const;
    bool IsActivedGenius(std::int32_t nValue) const;
    bool IsLockGenius(std::int32_t nValue) const;

    // ---- equipment (CHeroEquip.cpp)
    // The slot of a worn only id; 6 when none.
    std::int32_t GetEquipPart(std::int64_t lItemOnlyID) const;
    // Makes the item and puts it on; an id the item table lacks is logged.
    void AddEquip(std::int32_t nPart, std::int32_t nEquipID);
    // Puts a copy of the item on (the worn piece goes back to the bag first),
    // takes the item from the bag and recomputes; false for a bad slot or null.
    bool AddEquip(std::int32_t nPart, const CCharItem* pItem);
    // Takes the piece into the bag; false for a bad slot or an empty one.
    bool UnEquip(std::int32_t nPart, bool bUpdate);
    void UnAllEquip();
    using ResInfo = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // Slot to model resource of each worn piece, in slot order.
    ResInfo GetHeroEquipResInfo() const;
    // Dresses the main role's model with this hero's weapon and armour.
    void UpdateEquipModel() const;
    // The weapon class of the weapon slot; 7 for none.
    std::int32_t GetWeaponType() const;
    // The weapon class of the skill the hero uses in the running fight; 7
    // outside a fight.
    std::int32_t GetSkillType() const;
    static bool IsWeaponAction(const std::string& strAction);
    std::string GetWeaponTypeAction(const std::string& strAction, bool inBattle, bool bComb) const;
    std::string GetSkillTypeAction(const std::string& strAction, bool inBattle, bool bComb) const;
    // The special weapon is counted only while the main role's switch is on.
    bool IsEquipSpeWeapon() const;
    // The hero's weapon slot holds the special weapon its hero row names
    // (flagged so in the equipment table), whatever the switch; else null.
    CCharItem* GetOwnSpeWeapon() const;
    // Attribute to summed value of the suit bonuses of that kind in force.
    AttrMap GetSuitActiveProInfo(std::int32_t nSuitType) const;
    bool IsHaveEquipItem(const std::vector<std::shared_ptr<CCharItem>>* lstItems) const;
    bool IsCanOpePeiYang() const;
    bool IsCanShowBaseTips(const std::vector<std::shared_ptr<CCharItem>>* lstItems) const;
    // Child type of a skill to the weapon class it fights with.
    static std::int32_t WeaponTypeOfChildType(std::int32_t nChildType);
    // The slot of an item's equipment type; 6 for none.
    static std::int32_t PartOfEquipType(std::int32_t nEquipType);

    // ---- skills (CHeroSkills.cpp)
    std::int32_t GetSkillCount() const { return static_cast<std::int32_t>(m_HeroInfo->m_lstSkillID.size()); }
    std::int32_t GetSkillLevel(std::int64_t id) const;
    std::int32_t GetSkillMaxLevel(std::int64_t id) const;
    std::int32_t GetSkillBigLv(std::int64_t id) const;
    std::int32_t GetCustomSkillLevel(std::int64_t onlyId) const;
    bool HaveThisCustomSkill(std::int64_t onlyId) const;
    bool HasDamageSkill() const { return m_HeroInfo->HasDamageSkill(); }
    bool IsSkillLimiteMaxLevel(std::int32_t level) const;
    std::int32_t GetCurMaxSkillCount(std::int32_t eCurType) const;
    // Nothing for an id already learnt.
    void AddSkill(std::int64_t id, std::int32_t level, std::int32_t maxLv);
    bool IsCanLearnSkill(std::int64_t id, bool bShow) const;
    static bool IsCanLearnCustomSkill(const CHero* pHero, std::int64_t onlyId, bool bShow);
    // Learns from the bag's manual without the server: the manual first,
    // then the experience.
    bool LearnSkill(std::int64_t id);
    bool IsHaveLearnSkill() const;
    bool IsCanDeleteSkill(std::int64_t id, bool bShowMessage) const;
    bool TryDelSkill(std::int64_t id, std::int32_t selType, bool bConItem) const;
    // Forgets the skill on the server's word, with the cultivation loss.
    void DelSkill(std::int64_t id);
    // The cultivation a skill of that tier and quality loses when forgotten.
    static std::int64_t ForgetXiuWeiLoss(std::int32_t nBigLv, std::int32_t nQuality);
    bool IsCanLevelUpSkill(std::int64_t id, bool bShowTips, bool bConMaxLv) const;
    void SkillLevelUp(std::int64_t id);
    void ActiveJingMai_Skill(std::int64_t id, std::int32_t level);
    void SetSkillLvMax(std::int64_t id, std::int32_t maxLv);
    void SetSkillStar(std::int64_t id, std::int32_t star);
    bool IsHaveLevelUpSkill();
    bool IsHaveOpeSkill() { return IsHaveLevelUpSkill() || m_bHaveLearnSkill; }
    bool IsCanShowTips(const std::vector<std::shared_ptr<CCharItem>>* lstItems);
    bool IsTuPo(std::int64_t id) const { return id > 0 && m_HeroInfo->m_nTuPoSkillID == id; }

    // ---- timed development (CHeroTiming.cpp)
    // "hh:mm:ss" of a span of whole seconds; the hours hold every whole hour,
    // so a day and an hour read "25:00:00". Negative spans read as 0.
    static std::string SpanText(std::int64_t lSeconds);
    static constexpr const char* kNoSpanText = "--:--:--";
    std::int64_t GetTuPoSkillID() const { return m_HeroInfo->m_nTuPoSkillID; }
    // Seconds of the running breakthrough; 0 when its skill is not learnt.
    std::int32_t GetTuPoTime() const;
    // Whether the breakthrough is over; the time left ("" once past).
    bool CheckTime_TuPo(std::string& strTime);
    // Completes the breakthrough locally: level, cultivation and trick.
    void ReqTuPoSkill();
    // Adds the cultivation a breakthrough to that level gives.
    void SetXiuWei(std::int64_t nSkillID, std::int32_t nLevel);
    // At most 99999; child types outside 0..11 are ignored.
    void SetSkillXiuWei(std::int32_t nChildType, std::int64_t nValue);
    std::int64_t GetSkillXiuWei(std::int32_t nChildType) const;
    // The meridian being worked on; meridian 1 is given to a hero holding none.
    std::int32_t GetCurJingMaiID();
    bool AddLearnJingMai(std::int32_t nJingMaiID);
    std::int32_t GetCurXueWeiID();
    std::int32_t GetCanLearnXueWeiID();
    std::int32_t GetCanLearnXueWeiID(std::int32_t nJingMaiID);
    bool IsLearnXueWeiByID(std::int32_t nXueWeiID);
    bool IsLevelUpXueWei(std::int32_t nID) const { return nID > 0 && m_HeroInfo->m_nCurLevelUpXueWeiID == nID; }
    std::int32_t GetLevelUpXueWeiID() const { return m_HeroInfo->m_nCurLevelUpXueWeiID; }
    bool AddLearnXueWei(std::int32_t nXueWeiID);
    void ShowFinishSucc(std::int32_t nXueWeiID) const;
    bool CoverJingMai(std::int32_t nJingMaiID);
    void ShowJingMaiCoverSucc(std::int32_t nJingMaiID) const;
    bool IsCoverJingMai(std::int32_t nJingMaiID);
    // Seconds the running cover lasts: (1 - genius share) of the meridian's
    // time, single precision, truncated; none without a running cover.
    std::optional<std::int32_t> GetCoverTime() const;
    // One silver per started minute left of the running cover.
    std::int32_t GetNeedSilverOfLevelUpXueWei();
    // Whether the running cover is over; with bLevelUp a finished one asks
    // the server once (marked only when the request went out).
    bool CheckTimeOfLevelUpXueWei(std::string& strTime, bool bLevelUp);
    // The same check without the text (the roster's once-a-second watch).
    bool IsCoverOver(bool bLevelUp);
    // Pays the silver to finish the running cover.
    bool TryAddXueWei(bool bShowMessage);
    // The meridian and attribute-point red dots.
    bool IsHaveOpeJingMai();
    bool IsHaveAddPoint() const;
    AttrMap GetAddJingMaiPro() const;
    AttrMap GetAddJingMaiLv1() const;
    std::int32_t GetAddPointMax(std::int32_t eType) const;
    // Whether healing periods passed; how many (the next starts now).
    bool CheckTime_Injury(std::string& strTime, std::int32_t& nCount);
    // The injury healing period in seconds, at least 1.
    float GetInjuryPeriod() const;

    // ---- elixirs, life skills, suits, stars, arena (CHeroBonus.cpp)
    std::int64_t GetDanYaoUseCount(const CItemPair& item) const;
    // Capped at the quality's maximum; ignored for other item kinds.
    void AddDanYaoCount(const CItemPair& item, std::int64_t nCount, bool bSet);
    std::int64_t GetDanYaoUseCountByType(std::int32_t eType) const;
    float GetLiveSkillInjuryPer() const;
    float GetLiveSkillAddDamPer() const;
    float GetLiveSkillDecDamPer() const;
    // Attribute to the life skills' bonus; empty outside the formation.
    AttrMap GetLiveSkillAddPro() const;
    using SuitPieces = stage::OrderedMap<std::int32_t, std::vector<const CCharItem*>>;
    SuitPieces GetSuitItemInfo() const;
    float GetSuitSkillJiaCheng() const;
    float GetSuitJiaCheng() const;
    float GetSkillLvUpStarAddDamPer() const;
    // Makes the hero a copy of an arena fighter record.
    void InitArena(const ArenaHeroFields* pRecord, std::uint64_t uOnlyID);

    // ---- tricks
    void AddTrickSkill(std::int64_t id, std::int32_t trick) { m_HeroInfo->m_dicTrick.Set(id, trick); }
    std::int32_t GetTrickBySkillID(std::int64_t id) const;
    void DelTrick(std::int64_t id) { m_HeroInfo->m_dicTrick.Remove(id); }
    // The skill's tricks up to the learnt one; none without a stored trick;
    // a stored trick the skill lacks is dropped and the list is empty.
    std::optional<std::vector<std::int32_t>> GetLearnTrickList(std::int64_t nSkillID) const;
    bool LearnTrick(std::int64_t /*id*/) { return false; }
    void TryLearnTrick() {}

    // ---- passive bonuses and bonus dictionaries
    void ClearPassiveSkill();
    void ApplyPassiveSkill();
    void ApplyPassiveSkill_Using();
    std::optional<AttrMap> GetSpeAttrProInfo(std::int64_t id, bool bLv1, bool bOtherUpdate) const;
    float GetSkillJiaCheng() const;
    float GetSpeSkillJiaCheng() const;
    std::optional<stage::OrderedMap<int, float>> GetSkillYaZhi() const;
    bool HaveSkillWeapon(std::int64_t id) const;

    bool m_bHaveBaseProperty = false;
    bool m_bHaveSkill = false;
    bool m_bHaveAddPoint = false;
    bool m_bHaveJingMai = false;
    bool m_bHaveLearnSkill = false;
    bool m_bWaiGongLvlUpSkill = false;
    bool m_bShenFaLvlUpSkill = false;
    bool m_bXinFaLvlUpSkill = false;
    float m_fDelayTime = 1.0f;
    std::int32_t m_nExpIntervalTime = 0;
    std::int32_t m_nExpIntervalJuQingTime = 0;
    // The cover's end was asked (request 167) and its answer has not come;
    // an answer that never comes (a lost connection, a refusal) lets the
    // next check ask again kCoverEndAnswerMs after the ask.
    bool m_bWaitServerMsg = false;
    std::int64_t m_lWaitServerMsgMs = 0;
    static constexpr std::int64_t kCoverEndAnswerMs = 10000;

private:
    // The three ways of writing a fight attribute.
    void AddLv2(std::int32_t a, std::int32_t v, int layer, bool bCompanions);
    void AccumulateLv2(std::int32_t a, std::int32_t v, int layer, bool bCompanions);
    // An altar buff's fight attributes 1..13, with companions; whether any.
    bool AccumulateBuff(const AttrMap* pro, int layer);
    void ApplyJingMaiLv1();
    void ApplyXueWeiPro();
    void ApplyEquipPro();
    void ApplySuitPro();
    void ApplyPetPro();
    void ApplyTrickProLv1();
    void ApplyDanYaoProLv1();
    bool ApplyTrickPro();
    void ApplyTrickOther();
    void ApplyLiveSkillMoveSpeedPer();
    void ApplyLiveSkillPro();
    void ApplySkillSpeAttrPro();
    void ApplySpeWeaponPro();
    bool ApplyZuiJiuBuffPro();
    bool ApplyDanYaoProLv2();
    bool ApplyHungryBuffProLv2();
    bool ApplySecretProLv2();
    void WriteHPRecord();
    // The hero's sex: the player's for the main role, else its row's.
    std::int32_t HeroSex() const;
    void ApplyPassiveOf(const CCharSkill& skill);
    std::int32_t NeedExpOf(std::int64_t id, std::int32_t level) const;
    // The start of a timer, moved to now (and stored) when it lies ahead.
    std::int64_t RepairedStart(std::int64_t lStored, void (HeroInfo::*save)());
    std::optional<std::int64_t> CoverEnd();

    std::unique_ptr<HeroInfo> m_HeroInfo;
    std::shared_ptr<CFormularData> m_pFormularData;
};
