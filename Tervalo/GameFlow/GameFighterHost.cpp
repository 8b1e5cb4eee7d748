/*
 * Passes a fighting creature's questions on to the manager that knows the answer, and its damage
 * reports on to the fight log. Nothing is cached, so each answer reflects the managers' state at
 * the time of the call. Where a source has no answer, the caller gets a default record, an empty
 * optional or an empty list instead of a null pointer.
 */
#include "Tervalo/GameFlow/GameFighterHost.h"

#include <memory>

#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"

FighterHost::SecretInfo GameFighterHost::GetSelSecretActiveInfo(CHero& hero, std::int32_t nSelType) {
    SecretInfo info;
    // The role writes the id and level straight into info, so without a role the caller receives
    // the record with its default values.
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster())
        role->GetSelSecretActiveInfo(&hero, nSelType, info.nID, info.nLevel);
    return info;
}

void GameFighterHost::AddItemDamage(CBiology& creature, std::int32_t nChange, std::int32_t nHp) {
    FightVerifyMgr::Instance().AddItemDamage(creature, nChange, nHp);
}

void GameFighterHost::AddStatusDamage(CBiology& target, const CAttTargetResult& result) {
    FightVerifyMgr::Instance().AddStatusDamage(target, result);
}

eSkillSpeAttrType GameFighterHost::GetSpeAttrType(std::int32_t nTableType) {
    return LogicCommon::GetSpeAttrType(nTableType);
}

eJueJiActType GameFighterHost::GetJueJiActType(std::int32_t nTableType) {
    return LogicCommon::GetJueJiActType(nTableType);
}

std::optional<FighterHost::CustomSkill> GameFighterHost::GetCustomSkill(std::int64_t skillId) {
    // The record belongs to the manager; its fields are copied into a separate value, so the
    // caller's result does not hang on the manager's pointer. A new field in CustomSkill needs its
    // own line here.
    const CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(skillId);
    if (skill == nullptr) return std::nullopt;
    CustomSkill out;
    out.nBufferType = skill->nBufferType;
    out.nSkillType = skill->nSkillType;
    out.nChildType = skill->nChildType;
    out.nQuality = skill->nQuality;
    out.nSkillIcon = skill->nSkillIcon;
    return out;
}

std::vector<std::int32_t> GameFighterHost::GetStartFightStateID(std::uint64_t uId) {
    // A fighter the manager has no answer for and one with no start statuses both come back as an
    // empty list; the caller cannot tell them apart.
    return ServerFightMgrEx::Instance().GetStartFightStateID(uId).value_or(std::vector<std::int32_t>{});
}

std::vector<std::pair<std::int32_t, std::int32_t>> GameFighterHost::GetLiveSkillAddPro(CHero& hero) {
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    // The pairs are appended as the hero's map yields them, attribute first and value second, so
    // the list keeps the map's order.
    for (const auto& [attr, value] : hero.GetLiveSkillAddPro()) out.emplace_back(attr, value);
    return out;
}

bool GameFighterHost::IsNormalAttack(std::int64_t skillId) { return GameLogicManager::IsNormalAttack(skillId); }

std::string GameFighterHost::GetRivalName(bool bRed) { return ArenaFightMgr::Instance().GetRivalName(bRed); }
