#pragma once
// What a fighting creature asks of the fight managers, the hero roster and
// the skills above it (whether a fight is verified is MonsterHost's). The
// base answers as a local fight with no battle hero and no custom skills;
// the game installs its own (FighterHost::Set), tests a double.

#include <cstdint>
#include <memory>
#include <optional>

class CBiology;
struct CAttTargetResult;

class FighterHost {
public:
    // The battle screen's hero (GameHeroMgr.FindHero of MainBattleLogic.OnlyID)
    // and what it has of one skill.
    struct HeroSkill {
        float fJiaCheng = 0.0f;          // CHero.GetSkillJiaCheng
        std::int32_t nSkillValue = 0;    // GameHeroMgr.GetHeroSkillValue at the hero's level and trick
    };
    // GameHeroMgr.UpdateSpeWeaponAddDam: a percentage or an amount.
    struct SpeWeaponBonus {
        float fValue = 0.0f;
        bool bPercent = false;
    };
    // GameCustomSkillMgr.GetCustomSkill.
    struct CustomSkill {
        std::int32_t nBufferType = 0;
        std::int32_t nSkillType = 0;
    };

    virtual ~FighterHost() = default;

    // ---- the fight managers
    // FightVerifyMgr.AddItemDamage and AddStatusDamage.
    virtual void AddItemDamage(CBiology& /*creature*/, std::int32_t /*nChange*/, std::int32_t /*nHp*/) {}
    virtual void AddStatusDamage(CBiology& /*target*/, const CAttTargetResult& /*result*/) {}
    // GameLogicManager.IsNormalAttack.
    virtual bool IsNormalAttack(std::int64_t /*skillId*/) { return false; }

    // ---- the roster and skills
    virtual std::optional<HeroSkill> BattleHeroSkill(std::int64_t /*skillId*/) { return std::nullopt; }
    virtual SpeWeaponBonus UpdateSpeWeaponAddDam(std::int64_t /*skillId*/) { return {}; }
    virtual std::optional<CustomSkill> GetCustomSkill(std::int64_t /*skillId*/) { return std::nullopt; }

    // Null installs the base.
    static void Set(std::shared_ptr<FighterHost> host);
    static FighterHost& Get();
};
