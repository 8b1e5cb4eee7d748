#include "Tervalo/GameFlow/GameCodexHost.h"

#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "Tervalo/Skills/SkillSecretNet.h"

void GameCodexHost::ShowHeroInfo(std::int32_t nHeroID) {
    if (HeroCommonLogic* panel = HeroCommonLogic::GetInstance()) panel->ShowHeroInfo(nHeroID, false, nullptr);
}

void GameCodexHost::ReqSellSecret(std::int32_t nSecretID, std::int32_t nCount) {
    SkillSecretNet::Instance().ReqSellSecret(nSecretID, nCount);
}

// Several lines without a title, the bag's wording, one of the two kinds:
// the common tips put each under a title of their own.
std::string GameCodexHost::GetSkillRelationInfo(std::int32_t nSkillID, bool bStrengthen) {
    return GameHeroMgr::GetSkillKeZhiInfo(false, nSkillID, true, true, false, bStrengthen, !bStrengthen);
}
