#include "Tervalo/GameFlow/GameAttackHost.h"

#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/MonsterHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"

bool GameAttackHost::IsCartFight() { return CMonster::Host().IsCartFight(); }

bool GameAttackHost::IsTournFight() { return CMonster::Host().IsTournFight(); }

bool GameAttackHost::IsCanServerFight() { return CMonster::Host().IsCanServerFight(); }

bool GameAttackHost::ArenaCheckNextAttack(std::int32_t nAttackerPos, std::int32_t nTargetPos) {
    return CMonster::Host().ArenaCheckNextAttack(nAttackerPos, nTargetPos);
}

bool GameAttackHost::GetAttackFightData(CMonster& monster, Results& results) {
    return ServerFightMgr::Instance().GetAttackFightData(monster, results);
}

void GameAttackHost::ServerFightCheckOver() { ServerFightMgr::Instance().CheckOver(); }

bool GameAttackHost::ServerFightNeedDoubleHit(CMonster& monster) {
    return ServerFightMgr::Instance().NeedDoubleHit(monster);
}

bool GameAttackHost::ServerFightIsNeedStrike() { return ServerFightMgr::Instance().IsNeedStrike(); }

void GameAttackHost::ServerFightClearNeedStrike() { ServerFightMgr::Instance().IsNeedStrike(false); }

// The arena replay's results are always taken: an empty list is its answer.
bool GameAttackHost::GetArenaFightData(CMonster& monster, Results& results) {
    ArenaFightMgr::Instance().GetArenaFightData(monster, results);
    return true;
}

void GameAttackHost::ArenaCheckOver() { ArenaFightMgr::Instance().CheckOver(); }

bool GameAttackHost::ArenaNeedDoubleHit(CMonster& monster) { return ArenaFightMgr::Instance().NeedDoubleHit(monster); }

bool GameAttackHost::ArenaNeedStrike() { return ArenaFightMgr::Instance().IsNeedStrike(); }

void GameAttackHost::ArenaClearNeedStrike() { ArenaFightMgr::Instance().IsNeedStrike(false); }

bool GameAttackHost::ServerFightExCheckNextAttack(std::int32_t nAttackerPos, std::int32_t nTargetPos) {
    return CMonster::Host().ServerFightCheckNextAttack(nAttackerPos, nTargetPos);
}

bool GameAttackHost::GetServerFightData(CMonster& monster, Results& results) {
    return ServerFightMgrEx::Instance().GetServerFightData(monster, results);
}

void GameAttackHost::ServerFightExCheckOver() { ServerFightMgrEx::Instance().CheckOver(); }

bool GameAttackHost::ServerFightExNeedDoubleHit(CMonster& monster) {
    return ServerFightMgrEx::Instance().NeedDoubleHit(monster);
}

bool GameAttackHost::ServerFightExIsNeedStrike() { return ServerFightMgrEx::Instance().IsNeedStrike(); }

void GameAttackHost::ServerFightExClearNeedStrike() { ServerFightMgrEx::Instance().ClearNeedStrike(); }

std::shared_ptr<SVersifyFightDetail> GameAttackHost::GetFightDetail() {
    return ServerFightMgrEx::Instance().GetFightDetail(false, false);
}

void GameAttackHost::AddFightData(CBiology& monster, bool bMuchAtt, bool bLaterHit, std::int32_t index) {
    FightVerifyMgr::Instance().AddFightData(monster, bMuchAtt, bLaterHit, index);
}

void GameAttackHost::SetConnectSkill(CMonster& monster, std::int64_t skillId, std::int32_t nTriggerRand) {
    FightVerifyMgr::Instance().SetConnectSkill(&monster, skillId, nTriggerRand);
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

std::int32_t GameAttackHost::GetExtraAtt(std::int32_t nLv, std::int32_t nExtra, float fMod, std::int32_t nAdd,
                                         const stage::OrderedMap<std::int32_t, float>& dic) {
    return LogicCommon::GetExtraAtt(nLv, nExtra, fMod, nAdd, &dic);
}

std::int32_t GameAttackHost::GetExtraDam_New(std::int32_t nLv, std::int32_t nExtra, float fMod) {
    return LogicCommon::GetExtraDam_New(nLv, nExtra, fMod);
}

std::int32_t GameAttackHost::GetExtraValue(std::int32_t nLv, std::int32_t nExtra, std::int32_t nAdd) {
    return LogicCommon::GetExtraValue(nLv, nExtra, nAdd);
}

std::int32_t GameAttackHost::GetExtraDam(std::int32_t nLv, std::int32_t nExtra, float fMod, std::int32_t nAdd) {
    return LogicCommon::GetExtraDam(nLv, nExtra, fMod, nAdd);
}

float GameAttackHost::GetSkillDamPer(std::int32_t nLv, float fStart, float fStep, std::int32_t nSecretID,
                                     std::int32_t nSecretLv) {
    return LogicCommon::GetSkillDamPer(nLv, fStart, fStep, nSecretID, nSecretLv);
}

bool GameAttackHost::IsSpeedFight() { return LogicCommon::GetInstance().IsSpeedFight(); }

bool GameAttackHost::CanConditionPassive(const CSpecialPassivePair& row) {
    return GameLogicManager::CanConditionPassive(&row);
}

void GameAttackHost::FillTargetsByPassiveEffect(std::int32_t nChainLength, bool bMutAttack,
                                                const std::shared_ptr<CFormularData>& target,
                                                stage::OrderedMap<std::int32_t, std::vector<std::uint64_t>>& chain) {
    GameLogicManager::GetInstance().FillTargetsByPassiveEffect(nChainLength, bMutAttack, target, &chain);
}
