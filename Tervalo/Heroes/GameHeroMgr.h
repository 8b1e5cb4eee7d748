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
#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Records/SSkillLevel.h"
#include "Utilites/Core/InstanceHolder.h"

class CMainRole;
class GameStateSteps;
class CCharItem;
struct SAttrProInfo;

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
    // 0 for no range; with bRand a uniform value of [nMin, nMax], else nMin.
    static std::int32_t RandAttrValue(const SAttrProInfo* pInfo, bool bRand);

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
    void CheckFightHeroList();
    bool IsAllDeath() const { return m_bAllDeath; }
    std::int32_t GetFightCommand() const { return 0; }
    HeroPtr GetMonsterHero(std::uint64_t nOnlyID) const;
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
    // Every custom skill a roster hero has learnt: its only id to the hero
    // and the skill's level.
    CustomSkillLevels GetAllCustomSkillLevel() const;

    // ---- post-fight HP
    void SynHeroHP();
    void SynHeroHPEx();
    void CheckDelHeroLvUpHP(std::int64_t lOnlyID) { m_dicWaitSynHeroHP.Remove(lOnlyID); }
    void SetFullHP();
    const stage::OrderedMap<std::int64_t, std::int32_t>& WaitSynHeroHP() const { return m_dicWaitSynHeroHP; }
    // The waiting level-up tips; shown by the experience part.
    void ShowHeroLevelUpTips() {}

    // The roster's steps of the state screens: the all-dead check (with the
    // battle's lost-fight handling), the refill and the level-up tips.
    static void InstallStateSteps(GameStateSteps& steps);

    // The heroes of the roster in map order.
    const stage::OrderedMap<std::int64_t, HeroPtr>& Heroes() const { return m_mapHero; }

private:
    HeroList* SavedHeroes() const;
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
    std::int32_t m_nSelIndex = 0;
    stage::OrderedMap<std::int64_t, std::int32_t> m_dicWaitSynHeroHP;
};
