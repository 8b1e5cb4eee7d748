#pragma once
// The game's answers to a fighting creature: the active secret of a hero's
// selected skill is the main role's; a table's special-attribute and
// unique-skill act types map to their kinds by the shared helper's
// mappings (LogicCommon); the item and status damage go to the fight log
// (FightVerifyMgr).
//
// The normal-attack check is the hub's.
//
// The rival's name over an opponent is the cart and tournament replay's
// (ArenaFightMgr).
//
// Left to the base until their parts land: the battle screen's hero, and the
// server and arena fights' start statuses.

#include "Tervalo/Creatures/FighterHost.h"

class GameFighterHost : public FighterHost {
public:
    // The hub's rule: no skill counts as a normal attack.
    bool IsNormalAttack(std::int64_t skillId) override;
    // CMainRole.GetSelSecretActiveInfo; none without a main role.
    SecretInfo GetSelSecretActiveInfo(CHero& hero, std::int32_t nSelType) override;
    void AddItemDamage(CBiology& creature, std::int32_t nChange, std::int32_t nHp) override;
    void AddStatusDamage(CBiology& target, const CAttTargetResult& result) override;
    eSkillSpeAttrType GetSpeAttrType(std::int32_t nTableType) override;
    eJueJiActType GetJueJiActType(std::int32_t nTableType) override;
    // The custom-skill manager's record; none without it.
    std::optional<CustomSkill> GetCustomSkill(std::int64_t skillId) override;
    // The roster hero's identity, attribute blocks, selected skills and
    // cultivation.
    std::int32_t HeroID(CHero& hero) override;
    std::vector<std::int32_t> GetStartFightStateID(std::uint64_t uId) override;
    std::string GetRivalName(bool bRed) override;
    std::string HeroName(CHero& hero) override;
    bool IsMainHero(CHero& hero) override;
    std::shared_ptr<CFightingLV2> HeroFightLV2(CHero& hero) override;
    HeroSelSkill GetSelSkill(CHero& hero, std::int32_t nSelType) override;
    std::int32_t GetAttrLv1(CHero& hero, std::int32_t nAttr) override;
    std::int32_t GetXiuWei(CHero& hero, std::int32_t nChildType) override;
    // The battle screen's hero: its strengthening and its value of the skill.
    std::optional<HeroSkill> BattleHeroSkill(std::int64_t skillId) override;
    // The roster's special-weapon bonus of the battle screen's hero.
    SpeWeaponBonus UpdateSpeWeaponAddDam(std::int64_t skillId) override;
    std::optional<stage::OrderedMap<int, float>> GetSkillYaZhi(CHero& hero) override;
    std::vector<std::pair<std::int32_t, std::int32_t>> GetHeroEquipResInfo(CHero& hero) override;
    // CHero.GetLiveSkillAddPro in its map order.
    std::vector<std::pair<std::int32_t, std::int32_t>> GetLiveSkillAddPro(CHero& hero) override;
};
