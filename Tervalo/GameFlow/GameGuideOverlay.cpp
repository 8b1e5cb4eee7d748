// The game's answers that belong to the guide overlay (GuideLogic): the
// hub's state step that shows the overlay's effect again, and those of the
// screen base, the main role and the main town HUD.

#include "Tervalo/GameFlow/GameEquipHost.h"
#include "Tervalo/GameFlow/GameMainRoleHost.h"
#include "Tervalo/GameFlow/GameUILogicHost.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/GuideLogic.h"

void GameUILogicHost::UpdateGuideShow() {
    if (::GuideLogic* guide = ::GuideLogic::GetInstance()) guide->UpdateGuideShow();
}

void GameMainRoleHost::SetGuideVisible(bool bVisible) {
    if (GuideLogic* guide = GuideLogic::GetInstance()) guide->SetVisible(bVisible);
}

void GameMainLogicGameHost::HideGuideScreen() {
    if (GuideLogic* guide = GuideLogic::GetInstance()) guide->SetVisible(false);
}

void GameMainLogicGameHost::ClearGuideShowTime() {
    if (GuideLogic* guide = GuideLogic::GetInstance()) guide->ClearShowTime();
}

// ---- the guide's answers in the other game hosts

bool GameMainLogicGameHost::IsGuiding() { return GuideData::GetInstance().IsGuiding(); }

void GameMainLogicGameHost::ClearGuild() { GuideData::GetInstance().ClearGuild(); }

void GameMainLogicGameHost::CheckGuide(std::int32_t eGuideType) {
    GuideData::GetInstance().CheckGuide(static_cast<eGuide_GuideType>(eGuideType));
}

bool GameMainLogicGameHost::IsGuideMove(stage::SceneNode* obj, bool bDrop) { return GuideData::GetInstance().IsGuideMove(obj, bDrop); }

bool GameMainLogicGameHost::IsFinishGuildByID(std::int32_t nGuideID) { return GuideData::GetInstance().IsFinishGuildByID(nGuideID); }

void GameMainLogicGameHost::ShowNextStepGuide() { GuideData::GetInstance().ShowNextStepGuide(); }

std::int32_t GameMainLogicGameHost::GuideBuildHeroID() { return GuideData::GetInstance().GuideBuildHeroID(); }

void GameMainLogicGameHost::ClearGuideBuildHeroID() {
    GuideData::GetInstance().GuideBuildHeroID(0);
    GuideData::GetInstance().ShowGuideStep(false, false);
}

bool GameMainRoleHost::IsGuideOverOrRunning() { return GuideData::GetInstance().IsGuideOver() || GuideData::GetInstance().IsGuiding(); }

bool GameMainRoleHost::MainHeroHasSkill() {
    const auto hero = GameHeroMgr::GetInstance().GetMainHero();
    return hero && hero->GetSkillCount() > 0;
}

void GameMainRoleHost::CheckGuideGameMain() { GuideData::GetInstance().CheckGuide(eGuide_GuideType::eGuideType_GameMain); }
