// The game's answers that belong to the tutorial guide (GuideData) and its
// overlay (GuideLogic): the hub's state step that shows the overlay's effect
// again, and those of the main role.

#include "Tervalo/GameFlow/GameMainRoleHost.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/GuideLogic.h"

void GameMainRoleHost::SetGuideVisible(bool bVisible) {
    if (GuideLogic* guide = GuideLogic::GetInstance()) guide->SetVisible(bVisible);
}

// ---- the guide's answers to the main role

bool GameMainRoleHost::IsGuideOverOrRunning() { return GuideData::GetInstance().IsGuideOver() || GuideData::GetInstance().IsGuiding(); }

bool GameMainRoleHost::MainHeroHasSkill() {
    const auto hero = GameHeroMgr::GetInstance().GetMainHero();
    return hero && hero->GetSkillCount() > 0;
}

void GameMainRoleHost::CheckGuideGameMain() { GuideData::GetInstance().CheckGuide(eGuide_GuideType::eGuideType_GameMain); }
