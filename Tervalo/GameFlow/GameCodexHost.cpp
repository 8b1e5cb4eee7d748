#include "Tervalo/GameFlow/GameCodexHost.h"

#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "Tervalo/Skills/SkillSecretNet.h"

void GameCodexHost::ShowHeroInfo(std::int32_t nHeroID) {
    if (HeroCommonLogic* panel = HeroCommonLogic::GetInstance()) panel->ShowHeroInfo(nHeroID, false, nullptr);
}

void GameCodexHost::ReqSellSecret(std::int32_t nSecretID, std::int32_t nCount) {
    SkillSecretNet::Instance().ReqSellSecret(nSecretID, nCount);
}
