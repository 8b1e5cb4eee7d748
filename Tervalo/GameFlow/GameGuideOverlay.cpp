// The game's answers that belong to the tutorial guide (GuideData) and its
// overlay (GuideLogic): the hub's state step that shows the overlay's effect
// again, and those of the screen base, the main role and the world replies.

#include "Tervalo/GameFlow/GameMainRoleHost.h"
#include "Tervalo/GameFlow/GameUILogicHost.h"
#include "Tervalo/GameFlow/GameWorldNetHost.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/GuideLogic.h"

void GameUILogicHost::UpdateGuideShow() {
    if (::GuideLogic* guide = ::GuideLogic::GetInstance()) guide->UpdateGuideShow();
}

void GameWorldNetHost::ClearGuideShowTime() {
    if (GuideLogic* guide = GuideLogic::GetInstance()) guide->ClearShowTime();
}

void GameMainRoleHost::SetGuideVisible(bool bVisible) {
    if (GuideLogic* guide = GuideLogic::GetInstance()) guide->SetVisible(bVisible);
}

// ---- the guide's answers in the other game hosts

void GameWorldNetHost::ClearGuideCollider() { GuideData::GetInstance().ClearGuideCollider(); }

void GameWorldNetHost::CheckGuide(std::int32_t nGuideType) {
    GuideData::GetInstance().CheckGuide(static_cast<eGuide_GuideType>(nGuideType));
}

bool GameMainRoleHost::IsGuideOverOrRunning() { return GuideData::GetInstance().IsGuideOver() || GuideData::GetInstance().IsGuiding(); }

bool GameMainRoleHost::MainHeroHasSkill() {
    const auto hero = GameHeroMgr::GetInstance().GetMainHero();
    return hero && hero->GetSkillCount() > 0;
}

void GameMainRoleHost::CheckGuideGameMain() { GuideData::GetInstance().CheckGuide(eGuide_GuideType::eGuideType_GameMain); }
