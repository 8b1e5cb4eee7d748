#pragma once
// The hero roster: the one object through which the client reaches the
// player's hero characters. It indexes the main role's saved hero block (a
// map by only id over the saved list, one live list per hero state, the
// tavern slots), adds, changes and removes heroes from the server's records,
// answers lookups and counts, advances the heroes on experience trips each
// frame, revives the formation on the way back into the world and carries
// the formation's HP from the end of a fight to its result.
//
// The roster is never entered in the singleton registry: the game state
// machine's own update calls Update (its WorldManager::Hero slot).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Records/CDoneBattleHeroLevelUp.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Records/SSkillLevel.h"
#include "Utilites/Core/InstanceHolder.h"

class CMainRole;
class UIUpdate;
class CHeroFrontExpEvent;
class S_HeroFrontExpEvent;
class HeroDataInfo;
class CCharItem;
class CCustomSkill;
struct SAttrProInfo;
class CHeroPair;
struct CSkillProInfo;

// A skill manual of the bag that a hero may learn on the current page.
struct CCanLearnSkill {
    std::int64_t nSkillID = 0;  // table id, or a custom skill's only id
    bool bCanLearnSkill = false;
    std::int32_t m_nQuality = 0;
    std::int32_t m_nSkillChildType = 0;
};


class GameHeroMgr : public InstanceHolder<GameHeroMgr> {
public:
    using HeroPtr = std::shared_ptr<CHero>;
    using HeroList = std::vector<HeroPtr>;
    using CustomSkillLevels = stage::OrderedMap<std::int64_t, SSkillLevel>;

    static constexpr std::int64_t kMaxOnlineSeconds = 5400;
    static constexpr int kFirstPlayHour = 8;
    static constexpr int kLastPlayHour = 21;
    static constexpr std::size_t kShopSlots = 4;
    static constexpr std::int32_t kMaxHeroes = 127;

    GameHeroMgr();
    static GameHeroMgr& Instance() { return GetInstance(); }

    // Adds the whole seconds of fDTime to today's count, or, for a minor
    // over the limit or outside the hours, raises the protect flag and the
    // box that cannot be closed.
    void AddOnlineToday(float fDTime);
    // 0 for no range; a single value as it stands; a range with bRand a
    // uniform value of [nMin, nMax], else 0.
    static std::int32_t RandAttrValue(const SAttrProInfo* pInfo, bool bRand);

    // ---- new hero characters (GameHeroMgrMaker.cpp): records the client
    // makes for the tavern, rewards and display, never owned heroes
    // Resets pHero and fills it as a tavern hero of row nHeroID, or of a
    // random row of the silver pool (bSliver) or the money pool for nHeroID
    // below 0, with a new only id and rolled attributes; false for a null
    // record or no row (the record stays reset).
    static bool RandHero(CHero* pHero, bool bMoney, bool bSliver, std::int32_t nHeroID);
    // The fixed values of row nHeroID for display: no only id, no rolls
    // (ranged attributes stay 0).
    static bool CreateHeroPair(CHero* pHero, std::int32_t nHeroID);
    // A new record of the specific-hero row; null, logged, without the row.
    static HeroPtr GetSpecificHero(std::int32_t nSpecificID);
    // Editor runs only: the fixed hero of the editor's specific-hero row
    // joins the monster heroes (its only id and record).
    void LoadHeroIDByEditor();
    static constexpr std::int32_t kEditorSpecificHero = 999;
    // The attribute fillers; nothing for a null record or row.
    static void SetInitFightLv1(CHero* pHero, const CHeroPair* pPair, bool bRand);
    static void SetInitGrowUp(CHero* pHero, const CHeroPair* pPair, bool bRand);
    static void SetInitWuXue(CHero* pHero, const CHeroPair* pPair, bool bRand);
    static void RandWuXin(CHero* pHero, const CHeroPair* pPair, bool bRand);
    static void SetAttribute(CHero* pHero, const CHeroPair* pPair, bool bRand);

    // ---- the tavern slots (GameHeroMgrTavern.cpp)
    // The server's refresh into the slots (records past them are ignored),
    // then new standing places.
    void SetShopRandHero(const std::vector<S_Hero>& lstRandHero);
    // Every slot a random standing place 0..3; two slots may share one.
    void RandShopHeroPos();
    // The saved place of a slot; appended when the list is shorter.
    void SetShopHeroPos(std::int32_t nIndex, std::int32_t npos);
    // 0 without the saved list, past its end or for a negative entry.
    std::int32_t GetShopHeroPos(std::int32_t nIndex) const;
    // Entry nIndex of the tavern state list; null outside it.
    HeroPtr GetShopHeroByIndex(std::int32_t nIndex);
    static void ClearShopHero(CHero* pHero);
    // The client's own rolls; each refuses a slot outside 0..3, logged.
    void RandShopHero(bool bMoney, bool bSliver);
    void RandShopHero(std::int32_t nIndex);
    // Rolls slot nIndex from a random row (new records fill the list up to
    // it) and gives it a new standing place.
    void RandHero(std::int32_t nIndex, bool bMoney, bool bSliver);
    // Into slot nIndex when it holds a record, else a new record appended.
    void SetServerShopRandHero(const S_Hero& heroinfo, std::int32_t nIndex);
    // Into the slot and the saved tavern list (appended when short), then
    // the state lists are rebuilt.
    void SetShopHero(std::int32_t nIndex, const HeroPtr& pHero);
    // Some tavern hero reaches CommonXML's alert quality.
    bool HaveGoodShopHero();
    // Hiring: a silver price asks first, a money price sends request 33 at
    // once; shortfalls and a full roster are tips. The slot and the callback
    // are remembered only once the request is queued, so a seat pressed
    // while a hiring waits leaves the waiting one as it was.
    // The hiring screen's own function, named where it asks; it captures
    // nothing and finds its screen itself, so it never outlives the screen
    // while the grant is awaited.
    using TryHeroRecruitCallBack = void (*)(const HeroPtr& pNewHero);
    void TryHeroRecruit(std::int32_t nIndex, TryHeroRecruitCallBack callback);
    // The silver confirmation's answer for the slot it asked about: yes
    // sends request 33 for that slot (the funds are not tested again).
    void UseSilerCallBack(bool bPressOK, std::int32_t nIndex, TryHeroRecruitCallBack callback);
    // The server hired the hero of slot `nIndex` (the slot its grant names):
    // that slot is emptied, the pending callback runs once with the new hero
    // and the slot gets a new standing place, then the town's tavern is
    // refreshed. A slot out of range is refused and logged.
    void AckRecruitHero(std::int32_t nIndex, std::int64_t lOnlyID);
    // The server refused the hiring: nothing waits any more.
    void RecruitRefused();
    // The slot of the hiring that waits for its grant; -1 when none waits.
    std::int32_t PendingRecruitIndex() const { return m_nSelIndex; }

    // ---- life cycle
    // Binds to the main role and fills the roster from its saved data.
    void InitHeroMgr();
    // Forgets the role's roster; the tavern stays.
    void ClearAll();
    void ResetHeroList();
    void InitAllBaseData();
    void UpdateAll();
    // The frame step: the trip tick of every hero on a trip.
    void Update(float fTime, float fElsp);
    void UpdateSinght(std::int64_t uOnlyID);
    void UpdateFightHero();
    void InitAllCommand() {}
    void CheckHeroDefineSetting() {}

    // ---- adding, changing, removing
    HeroPtr AddHero(const S_Hero* pHeroInfo, std::int32_t eState);
    HeroPtr UpdateHero(const S_Hero* pHeroInfo, std::int32_t eState);
    void InsertHeroToList(const HeroPtr& pHero);
    bool ChangeHeroState(const HeroPtr& pHero, std::int32_t oldState, std::int32_t newState);
    void DeleteHero(std::int64_t lOnlyID);
    void DeleteHeroByID(std::int32_t nHeroID);

    // ---- lookups
    HeroPtr FindHero(std::int64_t nOnlyID, bool bLog) const;
    // The live list of that state; null when no hero has it.
    HeroList* GetHeroListByState(std::int32_t eState);
    // -1 counts the idle and the formation heroes together.
    std::int32_t GetHeroListCount(std::int32_t eState) const;
    std::int32_t GetCurHeroExperienceCount() const;
    HeroPtr GetMainHero() const;
    HeroPtr GetHeroByHeroID(std::int32_t nHeroID) const;
    // Null, not empty, when none is fit for a trip.
    std::unique_ptr<HeroList> GetHeroByID(std::int32_t nHeroID) const;
    std::int32_t GetHeroCountByID(std::int32_t nHeroID) const;
    std::int32_t GetHeroCount() const { return m_mapHero.Count(); }
    // Null when the roster is empty.
    std::unique_ptr<HeroList> GetAllHeroList() const;
    bool IsMax() const { return m_mapHero.Count() > kMaxHeroes; }
    HeroPtr FindHeroByItemOnlyID(std::int64_t lOnlyID) const;
    CCharItem* GetEquipByOnlyID(std::int64_t lItemOnlyID, HeroPtr& pHero) const;
    HeroPtr GetHeroByDefendBuild(std::int32_t /*eType*/) const { return m_pNullDefendHero; }
    bool IsFightState(const CHero* pHero) const;
    // The formation may fight (GameLogicManager.IsCanFight): the main hero
    // in it or dead, and every formation hero with a weapon and an outer
    // skill chosen. With the tips the first missing part is shown: no team,
    // or the hero (its name escaped for the main role's) without weapon or
    // skill.
    bool IsCanFight(bool bShowTips);
    void CheckFightHeroList();
    bool IsAllDeath() const { return m_bAllDeath; }
    std::int32_t GetFightCommand() const { return 0; }
    HeroPtr GetMonsterHero(std::uint64_t nOnlyID) const;
    // The heroes used as monsters: table ids, only ids and characters.
    const std::vector<std::int32_t>& MonsterHero() const { return m_lstMonsterHero; }
    const std::vector<std::uint64_t>& MonsterHeroOnlyID() const { return m_lstMonsterHeroOnlyID; }
    const HeroList& MonsterHeroInfo() const { return m_lstMonsterHeroInfo; }
    // No building awakens a hero or yields a defence harvest: the outputs
    // stay as given.
    static bool GetAwakenHero(std::int32_t /*nBuildID*/, std::int32_t& /*nItemID*/, std::int32_t& /*nValue*/,
                              bool& /*bAbs*/) {
        return true;
    }
    static bool GetDefendBuildHarvest(std::int32_t /*nBuildID*/, std::int32_t& /*nItemID*/, std::int32_t& /*nValue*/,
                                      bool& /*bAbs*/) {
        return true;
    }
    bool UsePseudoRandPlus() const { return m_bUsePseudoRandPlus; }
    void UsePseudoRandPlus(bool b) { m_bUsePseudoRandPlus = b; }
    float PseudoRandValue() const { return m_fPseudoRandValue; }
    void PseudoRandValue(float f) { m_fPseudoRandValue = f; }
    const HeroList& ShopHeroes() const { return m_lstShopHero; }
    bool IsInited() const { return m_bInited; }

    // ---- counters
    std::int32_t GetItemCount(std::int32_t nItemID) const;
    std::int32_t GetEquipIntensifyCntByLv(std::int32_t nIntensifyLv) const;
    std::int32_t GetHeroCntByWuXin(float fValue) const;
    std::int32_t GetHeroCntByStar(std::int32_t nStar) const;
    bool IsActiveHeroSuit(std::int32_t nSuitID, std::int32_t nQualityLimit) const;
    std::vector<CCharItem*> GetHeroSuitList() const;
    // The formation, then the idle heroes (each group sorted when bSort),
    // without those below the special weapons' opening level.
    HeroList GetHaveWeaponHerolist(bool bSort) const;
    // The own special weapons those heroes wear, then with bConBag every
    // special weapon of the main role's bag.
    std::vector<CCharItem*> GetSpeWeaponList(bool bConBag) const;
    // Every custom skill a roster hero has learnt: its only id to the hero
    // and the skill's level.
    CustomSkillLevels GetAllCustomSkillLevel() const;

    // ---- skill progression numbers
    using StrengthenList = stage::OrderedMap<std::int32_t, float>;
    using TrickValues = stage::OrderedMap<std::int32_t, std::int32_t>;
    // The tier of a skill level (1 up to 10, then by tens rounded up) and the
    // level within it (10 at a multiple of ten).
    static std::int32_t GetBigLv(std::int32_t nLevel);
    static std::int32_t GetLittleLv(std::int32_t nLevel);
    // Training experience to raise a table skill from nLevel (0: to learn
    // it); -1 for a null hero or a missing row. The server checks these
    // numbers: single and double precision as the formula has them.
    static std::int32_t GetLevelUpNeedExpEx(const CHero* pHero, std::int32_t nLevel, std::int64_t nSkillID, bool bShow,
                                            std::int32_t nSecretID, std::int32_t nSecretLevel);
    static std::int32_t GetLevelUpNeedExpEx_Custom(const CHero* pHero, std::int32_t nLevel, const CCustomSkill* pSkill,
                                                   std::int32_t nSecretID, std::int32_t nSecretLevel);
    // Seconds of the breakthrough at that level; -1 for a null hero or an
    // unknown skill.
    static std::int32_t GetTuPoTime(const CHero* pHero, std::int32_t nLevel, std::int64_t nSkillID);
    // The extra attack of a skill at a level, with the trick bonus under
    // key -1; 0 for an unknown skill.
    static std::int32_t GetHeroSkillValue(std::int64_t nSkillID, std::int32_t nSkillLv, const TrickValues* lstTrickID,
                                          std::int32_t nIndex);
    // The bonus of the special weapon the skill names, when the hero wears
    // it; both outputs stay as given otherwise.
    void UpdateSpeWeaponAddDam(std::int64_t lOnlyID, std::int64_t nSkillID, bool& bAddDamPer, std::int32_t& nAddDam) const;
    // The hero the battle screen shows; null without one.
    HeroPtr BattleHero() const;
    // A learnt skill's value at the hero's level, with the bonuses of its
    // learnt tricks.
    static std::int32_t LearntSkillValue(const CHero& hero, std::int64_t nSkillID);
    // Skill id to the fraction by which skill lID strengthens it; none for
    // an unknown skill or a table skill that strengthens nothing.
    static std::optional<StrengthenList> GetStrengthenSkillList(std::int64_t lID);
    // The bag's manuals the hero may learn on the current skill page.
    std::vector<CCanLearnSkill> GetCanLearnSkill(const std::shared_ptr<CHero>& pHero) const;
    static std::int32_t GetLevelUpNeedExp(std::int32_t, std::int32_t, float) { return 0; }
    static std::int32_t GetAddTPValueByAwakenSkill() { return 0; }
    // No skill has a second value map and no trick is learnt this way: none.
    static std::optional<TrickValues> GetHeroSkillValue2(const CHero* /*pHero*/, std::int32_t /*nSkillID*/) {
        return std::nullopt;
    }
    static std::optional<std::vector<std::int32_t>> GetCanTrickList(bool& bTrickMax) {
        bTrickMax = false;
        return std::nullopt;
    }

    // ---- skill tooltip texts
    std::string GetSkillAddProInfo(std::int64_t lOnlyID, bool bShowTitle, std::int32_t nMaxPro, std::int32_t nStartIndex,
                                   bool bOneLine, bool bShowColor) const;
    std::string GetSkillAddProInfo_Custom(std::int64_t lOnlyID, bool bShowTitle, bool bOneLine, std::int32_t nMaxPro,
                                          std::int32_t nStartIndex, bool bShowColor) const;
    static std::string GetSkillAddProInfoText(bool bShowTitle, bool bOneLine, std::int32_t nMaxPro,
                                              std::int32_t nStartIndex, std::int32_t nExtraAtt, std::int64_t nExtraDamage,
                                              std::int32_t nExtraHit, float fChengZhangMod, std::int32_t nExtraDamDeepen,
                                              std::int32_t nExtraCrit, const std::vector<CSkillProInfo>& lstAddPro,
                                              bool bShowColor);
    static std::string GetSkillKeZhiInfo(bool bOneLine, std::int64_t lID, bool bComTip, bool bBagInfo, bool bShowTitle,
                                         bool bStrengthenSkill, bool bKeZhiSkill);
    static std::string GetHeroSkillValueText(const CHero* pHero, std::int64_t nSkillID);
    static std::string GetCustomTrickAddProInfo(std::int64_t, bool, bool) { return {}; }
    static std::string GetCustomTrickAddProInfoEx(std::int64_t, bool, bool) { return {}; }

    // ---- post-fight HP
    void SynHeroHP();
    void SynHeroHPEx();
    void CheckDelHeroLvUpHP(std::int64_t lOnlyID) { m_dicWaitSynHeroHP.Remove(lOnlyID); }
    void SetFullHP();
    const stage::OrderedMap<std::int64_t, std::int32_t>& WaitSynHeroHP() const { return m_dicWaitSynHeroHP; }
    // ---- experience and stars (GameHeroMgrGrowth.cpp)
    // Experience for a roster hero, levelling it within its quality's and
    // the main hero's level; whether its level data changed.
    bool AddExp(std::int64_t lOnlyID, std::int32_t nAddValue, bool bShowMaxTips);
    // What follows a level change: base data, sight, the queued tip, HP and
    // for the main hero the level quests and the monster names.
    void UpdateLevelUpHeroData(const HeroPtr& pHero);
    // The queued level-up tips, each once, with the level-up effect.
    void ShowHeroLevelUpTips();
    // Whether the exploration HUD or the main town HUD is shown (the level-up
    // tips wait for one).
    static bool IsWorldHudShown();
    const std::vector<std::string>& LevelUpWaitTips() const { return m_lstLvUpWaitTips; }
    // Quest experience for every formation hero, each gain shown.
    void AddExp_Quest(std::int32_t nValue);
    bool AddStarExp(std::int64_t lOnlyID, std::int32_t nAddValue);
    // The client's own fight rewards over the defeated monsters: formation
    // experience (the monsters' sum is returned), the player's training
    // experience and the money.
    using LevelUps = stage::OrderedMap<std::int64_t, CDoneBattleHeroLevelUp>;
    std::int32_t CalculateExp(LevelUps& dicAddExp);
    // The experience multipliers of a map fight (GameLogicManager.GetMutExp,
    // GetMutLiLianExp): the count of the multiplier's quest while its time
    // stamp runs or its kind is not 0, at least 1; a kind-1 multiplier
    // needs a flight first. From 2 on bShow is set, and without bUseMut
    // the multiplier is 1. The main role's buffer change is added.
    std::int32_t GetMutExp(bool& bShow, bool bUseMut);
    std::int32_t GetMutLiLianExp(bool& bShow);
    std::int32_t CalculatePlayerExp();
    std::int32_t CalculatePlayerMoney();

    // ---- genius levels and fetters
    bool AddGeniusExp(std::int64_t lOnlyID, std::int32_t nAddValue, bool bShowMaxTips);
    // nCount distinct ids of the level's range that the hero does not hold
    // (the whole rest of the range when it holds fewer); none for a count
    // below 1 or when nothing is left to draw.
    static std::optional<std::vector<std::int32_t>> RandGenius(const std::vector<std::int32_t>& lstHeroGennius,
                                                               std::int32_t nCount, std::int32_t nLevel);
    // Re-rolls every genius slot but the first and the locked ones.
    bool ResetGenius(const HeroPtr& pHero);
    bool IsActive(const CHero* pHero, std::int32_t nGeniusID) const;
    // The bonuses of the hero's geniuses up to the first with unmet fetters.
    void ApplyFetters(CHero& hero) const;
    // The main hero's extra bag cells; 0 without a main hero.
    std::int32_t GetGeniusBagCount() const;

    // ---- experience-trip queues and the main hero's conditions
    // (GameHeroMgrTrips.cpp)
    // Merges the server's events into the hero's queue, skipping those that
    // wait for the server's confirmation; the queue stays in index order.
    void AddFrontExpEvent(std::int64_t lHeroOnlyID, const S_HeroFrontExpEvent* pData);
    bool HaveFrontExpEvent(std::int64_t lHeroOnlyID) const;
    CHeroFrontExpEvent* GetFrontExpEvent(std::int64_t lHeroOnlyID) const;
    // The start time of the first pending event; 0 without one.
    std::int64_t GetNextEventTime(std::int64_t lHeroOnlyID) const;
    // Takes the first pending event and marks it waiting for sync; the entry
    // of a hero whose queue empties goes.
    std::optional<CHeroExperience> GetExpEvent(std::int64_t lHeroOnlyID);
    void ClearExpEvent(std::int64_t lHeroOnlyID);
    // The sect tests of the NPC dialogues: they tell, send nothing and
    // change no sect.
    void JoinSects(std::int32_t nID);
    void LeaveSects();
    // Runs the re-join cool-down clock of a main hero that left its sect.
    void UpDateTime();
    // The clock runs it every second, after the hero detail screen's watch
    // (start-up).
    static void InstallClock(UIUpdate& update);
    void SetSectsOffer(std::int32_t /*nID*/) {}
    void CheckSectsOffer() {}
    // The main hero's injury slow-down of the walking speed.
    float MoveSpeedInjury() const;
    // Formation heroes with hunger below 1; the others are added to nFullCnt.
    std::int32_t GetHungryCnt(std::int32_t& nFullCnt);
    // Recomputes every formation hero with hunger left (food bonuses).
    void CheckHungryBuff();
    void CheckHungry();

    // Back from a fight: the fight list is checked, and a roster whose heroes
    // are all dead takes the battle's lost-fight handling.
    void CheckAllDeath();

    // The heroes of the roster in map order.
    const stage::OrderedMap<std::int64_t, HeroPtr>& Heroes() const { return m_mapHero; }

private:
    static void FillNewHero(CHero& hero, const CHeroPair& row, bool bRand);
    HeroList* SavedHeroes() const;
    HeroDataInfo* HeroBlock() const;
    template <class F>
    void ForEachEquip(F&& f) const;

    stage::OrderedMap<std::int64_t, HeroPtr> m_mapHero;
    HeroList m_lstShopHero;
    std::weak_ptr<CMainRole> m_pMaster;
    std::vector<std::int32_t> m_lstSkillId;
    stage::OrderedMap<std::int32_t, HeroList> m_mapHeroList;
    HeroPtr m_pNullDefendHero;
    std::vector<std::string> m_lstLvUpWaitTips;
    std::vector<std::int32_t> m_lstMonsterHero;
    std::vector<std::uint64_t> m_lstMonsterHeroOnlyID;
    HeroList m_lstMonsterHeroInfo;
    float m_fPseudoRandValue = 0.0f;
    bool m_bUsePseudoRandPlus = false;
    bool m_bAllDeath = false;
    bool m_bInited = false;
    // Sends request 33 for `nIndex`; the slot and callback wait for the
    // grant only when it was queued.
    void SendRecruit(std::int32_t nIndex, TryHeroRecruitCallBack callback);

    std::int32_t m_nSelIndex = -1;
    TryHeroRecruitCallBack m_TryHeroRecruitCallBackInvoker = nullptr;
    stage::OrderedMap<std::int64_t, std::int32_t> m_dicWaitSynHeroHP;
};
