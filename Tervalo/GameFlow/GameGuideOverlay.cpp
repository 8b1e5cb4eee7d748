// The game's answers that belong to the guide overlay (GuideLogic): the
// guide's own questions, the hub's state step that shows the overlay's
// effect again, and those of the screen base, the main role and the main
// town HUD.

#include "Tervalo/GameFlow/GameEquipHost.h"
#include "Tervalo/GameFlow/GameGuideHost.h"
#include "Tervalo/GameFlow/GameMainRoleHost.h"
#include "Tervalo/GameFlow/GameUILogicHost.h"
#include "Tervalo/Quests/GuideLogic.h"

bool GameGuideHost::IsGuideShown() {
    GuideLogic* guide = GuideLogic::GetInstance();
    return guide != nullptr && guide->IsShow();
}

void GameGuideHost::ShowGroup(const GuideShowArgs& args) {
    if (GuideLogic* guide = GuideLogic::GetInstance()) guide->ShowGroup(args);
}

void GameGuideHost::SetShowTime(std::int32_t nSeconds) {
    if (GuideLogic* guide = GuideLogic::GetInstance()) guide->SetShowTime(nSeconds);
}

void GameGuideHost::ClearShowTime() {
    if (GuideLogic* guide = GuideLogic::GetInstance()) guide->ClearShowTime();
}

void GameGuideHost::HideGuide() {
    if (GuideLogic* guide = GuideLogic::GetInstance()) guide->SetVisible(false);
}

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
