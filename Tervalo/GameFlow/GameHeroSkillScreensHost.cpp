#include "Tervalo/GameFlow/GameHeroSkillScreensHost.h"

#include "Stage/scene/SceneNode.h"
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
