#pragma once
// The game's answers to the monsters and their manager: the running fight
// (the creature base's own slot, so both ask one place), the fight's end
// and the map fight's start through the logic hub, the map-element save
// (request 48), the map-point spawn of the table rules (the world-creature
// host's), the local spawn and camp through GameMain, whether the current
// scene is a 2D map, the hit outline of the pointer manager, the custom
// skills of the custom-skill manager and the battle animation of the main
// town HUD.
//
// Whether the player defends and the next recorded attack of a cart or
// tournament replay are its manager's (ArenaFightMgr).
//
// Left to the base until their parts land: the fight managers (cart
// fights, the awaited result), the roster (heroes, their weapons, actions, levels,
// deaths and arena set-up), the story's map plots and the monster refresh
// request (123).

#include "Tervalo/Creatures/MonsterHost.h"

class GameMonsterHost : public MonsterHost {
public:
    // The running fight's engine, as the creature base's slot answers it;
    // null outside fights. The game's other fight answers ask it too.
    static Fight* Running();

    Fight* RunningFight() override { return Running(); }
    // The tournament state's answer.
    bool IsTournFight() override;
    // The escort carts' answer.
    bool IsCartFight() override;
    bool IsCanServerFight() override;
    // The battle set-up's fight clock.
    void CheckStartFightTime(std::uint64_t uId) override;
    void AddDieHero(std::int64_t heroId) override;
    // The verified fight's next action, and the fight log's fighters.
    bool ServerFightCheckNextAttack(std::int32_t nAttackerPos, std::int32_t nTargetPos) override;
    bool IsBeFight() override;
    bool ArenaCheckNextAttack(std::int32_t nAttackerPos, std::int32_t nTargetPos) override;
    bool NeedFightVersify() override;
    void AddVerifyMonster(CMonster& monster, bool bRed) override;
    void CallBackByCountDown() override;
    void SetMapPointID(std::int32_t nMapPointID, std::int32_t nBossID, std::int32_t nCountLimit, float x,
                       float z) override;
    std::optional<SceneItemPoint> CreateBiology(std::int32_t nMapPointID, std::int32_t nMapID) override;
    // Request 123 with the map points due.
    void ReqUpdateMonster(const std::vector<std::int32_t>& mapPoints) override;
    void ReqSaveMapElement(const std::vector<SceneItemPoint>& points, std::int32_t nCount) override;
    void CreateMonster(std::int32_t nMonsterID, float x, float y, float fAngle) override;
    void SetMonsterCamp(std::int32_t nID) override;
    std::int32_t GetMonsterCamp() override;
    bool Is2DMap() override;
    // The custom-skill manager's records.
    bool IsCustomSkill(std::int64_t skillId) override;
    std::optional<std::int32_t> CustomSkillIcon(std::int64_t skillId) override;
    void AddHitOutline(float fTime, CMonster& fighter) override;
    // The main town HUD's battle-start animation at the monster's screen point.
    void ShowBattleAnim(const stage::Vector3& uiPos) override;
    // The NPC dialogue plays the leave talk, then the completion runs.
    void ShowMapPlot(std::int32_t nTalkID, std::function<void()> onComplete) override;
    // The battle screen's acting hero and its fight end.
    void HeroUseSkill(std::int64_t heroId, std::uint32_t uTrick, const std::string& strName) override;
    bool IsFightOver() override;
    // The pet manager's pet of the fighter.
    void FighterPet(std::int64_t petId, CMonster& fighter, PetAction action) override;
    // The roster's heroes.
    std::shared_ptr<CHero> FindHero(std::int64_t heroId) override;
    std::optional<std::int32_t> MainHeroLevel() override;
    void SetHeroDie(CHero& hero) override;
    // The hero's worn weapon and the animation suffixes of its weapon and
    // skill classes.
    std::int32_t HeroWeaponItemID(CHero& hero) override;
    std::int32_t HeroWeaponType(CHero& hero) override;
    std::string HeroWeaponTypeAction(CHero& hero, const std::string& strAction, bool bInBattle, bool bCombo) override;
    std::string HeroSkillTypeAction(CHero& hero, const std::string& strAction, bool bInBattle, bool bCombo) override;
    // An arena fighter's hero copy takes the record's values (CHero.InitArena).
    void InitArenaHero(CHero& hero, const SArenaHeroInfo& record, std::uint64_t uId) override;
    // The battle result screen waits for the server's result.
    bool IsWaitServerResult() override;
};
