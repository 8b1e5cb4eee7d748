#include "Tervalo/GameFlow/GameAttackHost.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/MonsterHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"

bool GameAttackHost::IsCartFight() { return CMonster::Host().IsCartFight(); }

bool GameAttackHost::IsTournFight() { return CMonster::Host().IsTournFight(); }

bool GameAttackHost::IsCanServerFight() { return CMonster::Host().IsCanServerFight(); }

bool GameAttackHost::ArenaCheckNextAttack(std::int32_t nAttackerPos, std::int32_t nTargetPos) {
    return CMonster::Host().ArenaCheckNextAttack(nAttackerPos, nTargetPos);
}

bool GameAttackHost::ServerFightExCheckNextAttack(std::int32_t nAttackerPos, std::int32_t nTargetPos) {
    return CMonster::Host().ServerFightCheckNextAttack(nAttackerPos, nTargetPos);
}

void GameAttackHost::AddHitOutline(float fTime, CBiology& target) {
    GamePointMgr::GetInstance().AddElement_HTHL(fTime, target.shared_from_this());
}

float GameAttackHost::MutDamDec() { return CommonXML::Instance().m_fMutDamDec; }

bool GameAttackHost::IsCustomSkill(std::int64_t skillId) { return GameCustomSkillMgr::GetInstance().IsCustomSkill(skillId); }

bool GameAttackHost::CustomSkillIsLongRange(std::int64_t skillId) {
    const CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(skillId);
    return skill != nullptr && skill->bIsLongRange;
}

std::optional<AttackHost::CustomSkillValues> GameAttackHost::GetCustomSkillValues(std::int64_t skillId) {
    const CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(skillId);
    if (skill == nullptr) return std::nullopt;
    CustomSkillValues v;
    v.nExtraAtt = skill->nExtraAtt;
    v.nExtraDamage = skill->nExtraDamage;
    v.nExtraHit = skill->nExtraHit;
    v.nExtraDamDeepen = skill->nExtraDamDeepen;
    v.nExtraCrit = skill->nExtraCrit;
    v.nExtraWard = skill->nExtraWard;
    v.nExtraMiss = skill->nExtraMiss;
    v.fWeiLiMod = skill->fWeiLiMod;
    v.mapStrengthenMe = skill->mapStrengthenMe;
    v.fSkillPowerStartMod = skill->fSkillPowerStartMod;
    v.fSkillPowerUpMod = skill->fSkillPowerUpMod;
    v.nSkillIcon = skill->nSkillIcon;
    v.nChildType = skill->nChildType;
    return v;
}

void GameAttackHost::ShakeCamera(float x, float z, float fDuration) { GameLogicManager::ShakeCamera(x, z, fDuration); }
