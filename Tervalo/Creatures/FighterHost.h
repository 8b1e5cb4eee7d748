#pragma once
// What a fighting creature asks of the fight managers, the hero roster and
// the skills above it (whether a fight is verified is MonsterHost's). The
// base answers as a local fight with no battle hero and no custom skills;
// the game installs its own (FighterHost::Set), tests a double.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "Fight/FightSkillTypes.h"
#include "Stage/runtime/OrderedMap.h"

class CBiology;
class CFightingLV2;
class CHero;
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
        std::int32_t nChildType = 0;
        std::int32_t nQuality = 0;
        std::int32_t nSkillIcon = 0;
    };
    // A hero's selected skill of one selection type (CHero.GetSelSkill,
    // GetSkillLevel, HaveSkillWeapon, and its CCharSkill when held).
    struct HeroSelSkill {
        std::int64_t nSkillID = 0;
        std::int32_t nLevel = 0;
        bool bHaveWeapon = false;
        bool bHeld = false;
        std::int32_t nStar = 0;   // CCharSkill.GetSkillStar
        std::int32_t nBigLv = 0;  // CCharSkill.GetSkillBigLv
    };
    // CMainRole.GetSelSecretActiveInfo: the active secret of a hero's
    // selection type.
    struct SecretInfo {
        std::int32_t nID = 0;
        std::int32_t nLevel = 0;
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
    // ---- a hero fighter
    // CHero.ID: the hero's row in the hero table.
    virtual std::int32_t HeroID(CHero& /*hero*/) { return 0; }
    virtual std::string HeroName(CHero& /*hero*/) { return {}; }
    virtual bool IsMainHero(CHero& /*hero*/) { return false; }
    // HeroInfo.m_cFightLV2; none without one.
    virtual std::shared_ptr<CFightingLV2> HeroFightLV2(CHero& /*hero*/) { return nullptr; }
    virtual HeroSelSkill GetSelSkill(CHero& /*hero*/, std::int32_t /*nSelType*/) { return {}; }
    virtual SecretInfo GetSelSecretActiveInfo(CHero& /*hero*/, std::int32_t /*nSelType*/) { return {}; }
    // The final value of a first-level attribute (CHero.GetAttrLv1).
    virtual std::int32_t GetAttrLv1(CHero& /*hero*/, std::int32_t /*nAttr*/) { return 0; }
    // HeroInfo.GetXiuWei(child type, 0).
    virtual std::int32_t GetXiuWei(CHero& /*hero*/, std::int32_t /*nChildType*/) { return 0; }
    virtual std::optional<stage::OrderedMap<int, float>> GetSkillYaZhi(CHero& /*hero*/) { return std::nullopt; }
    // CHero.GetLiveSkillAddPro: attribute to value.
    virtual std::vector<std::pair<std::int32_t, std::int32_t>> GetLiveSkillAddPro(CHero& /*hero*/) { return {}; }
    // CHero.GetHeroEquipResInfo: equipment part to model.
    virtual std::vector<std::pair<std::int32_t, std::int32_t>> GetHeroEquipResInfo(CHero& /*hero*/) { return {}; }
    // LogicCommon.GetSpeAttrType.
    virtual eSkillSpeAttrType GetSpeAttrType(std::int32_t /*nTableType*/) { return eSpeAttr_None; }
    // LogicCommon.GetJueJiActType: when the table's act type of an ultimate
    // fires; none until the battle set-up answers.
    virtual eJueJiActType GetJueJiActType(std::int32_t /*nTableType*/) { return eJueJiAct_None; }

    // ---- server and arena fights
    // ServerFightMgrEx.GetStartFightStateID: the statuses a server fight
    // starts the fighter with; none without server data.
    virtual std::vector<std::int32_t> GetStartFightStateID(std::uint64_t /*uId*/) { return {}; }
    // ArenaFightMgr.GetRivalName(bRed); empty without data.
    virtual std::string GetRivalName(bool /*bRed*/) { return {}; }

    // Null installs the base.
    static void Set(std::shared_ptr<FighterHost> host);
    static FighterHost& Get(const char* at = __builtin_FUNCTION());
};
