#include "Tervalo/GameFlow/GameFighterHost.h"

#include <memory>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"

FighterHost::SecretInfo GameFighterHost::GetSelSecretActiveInfo(CHero& hero, std::int32_t nSelType) {
    SecretInfo info;
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster())
        role->GetSelSecretActiveInfo(&hero, nSelType, info.nID, info.nLevel);
    return info;
}

// The shared helpers' number mappings of a table's type: the special
// attributes run from 1 (damage to hit points) to 8 (a first-level
// attribute), the unique skills' acts from 1 (being attacked) to 6
// (attacking); any other number is none.
eSkillSpeAttrType GameFighterHost::GetSpeAttrType(std::int32_t nTableType) {
    return nTableType >= eSpeAttr_DamAddHP && nTableType < eSpeAttr_max ? static_cast<eSkillSpeAttrType>(nTableType)
                                                                        : eSpeAttr_None;
}

eJueJiActType GameFighterHost::GetJueJiActType(std::int32_t nTableType) {
    return nTableType >= eJueJiAct_BeAttacked && nTableType < eJueJiAct_max ? static_cast<eJueJiActType>(nTableType)
                                                                            : eJueJiAct_None;
}

std::optional<FighterHost::CustomSkill> GameFighterHost::GetCustomSkill(std::int64_t skillId) {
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
