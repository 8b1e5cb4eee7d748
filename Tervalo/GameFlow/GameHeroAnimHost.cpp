/*
 * Hands the hero's animation callbacks to the life-skill screens: fishing and growing go to
 * LiveSkillLogic, cooking to LiveSkillExLogic. A callback that arrives while its screen has no
 * instance is dropped without effect.
 */
#include "Tervalo/GameFlow/GameHeroAnimHost.h"

#include "Tervalo/LifeSkills/LiveSkillExLogic.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"

void GameHeroAnimHost::PlayFishAnimCallBack() {
    if (LiveSkillLogic* page = LiveSkillLogic::GetInstance()) page->PlayFishAnimCallBack();
}

void GameHeroAnimHost::EndFishAnimCallBack() {
    if (LiveSkillLogic* page = LiveSkillLogic::GetInstance()) page->EndFishAnimCallBack();
}

void GameHeroAnimHost::GrowOpeCallBack() {
    if (LiveSkillLogic* page = LiveSkillLogic::GetInstance()) page->GrowOpeCallBack();
}

void GameHeroAnimHost::CookSuccAnimCallBack() {
    if (LiveSkillExLogic* making = LiveSkillExLogic::GetInstance()) making->CookSuccAnimCallBack();
}
