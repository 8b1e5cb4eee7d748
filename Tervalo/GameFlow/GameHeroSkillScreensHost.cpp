#include "Tervalo/GameFlow/GameHeroSkillScreensHost.h"

#include "Stage/scene/SceneNode.h"
#include "Tervalo/Heroes/HeroDetailSkillPage.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Skills/SecretLvUpCtrl.h"
#include "Tervalo/Skills/SkillSecretLogic.h"

void GameHeroSkillScreensHost::FillSecretCell(stage::SceneNode& cell, const CSecretActiveInfo* info) {
    SecretLvUpCtrl* ctrl = cell.GetComponent<SecretLvUpCtrl>();
    if (ctrl == nullptr) ctrl = cell.AddComponent<SecretLvUpCtrl>();
    if (ctrl == nullptr) return;
    if (info != nullptr)
        ctrl->InitData(info, false, false, false, true);
    else
        ctrl->ClearData(false);
}

void GameHeroSkillScreensHost::ShowSecretGem() {
    if (SkillSecretLogic* screen = SkillSecretLogic::GetInstance()) screen->ShowSecretGem();
}

bool GameHeroSkillScreensHost::IsGuideRunning() { return GuideData::GetInstance().IsGuiding(); }

void GameHeroSkillScreensHost::ShowGuideStep() { GuideData::GetInstance().ShowGuideStep(false, false); }

void GameHeroSkillScreensHost::RefreshSelSkill_Custom(CHero& hero, bool bReset) {
    if (auto page = HeroDetailSkillPage::OfScreen()) page->RefreshSelSkill_Custom(hero, bReset);
}

void GameHeroSkillScreensHost::RefreshSkillPro_Custom(const CCharSkill& skill, CHero& hero) {
    if (auto page = HeroDetailSkillPage::OfScreen()) page->RefreshSkillPro_Custom(skill, hero);
}
