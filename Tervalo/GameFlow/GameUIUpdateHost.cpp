/*
 * Gives the screen updater the main role's figures and passes its timed work on to the hero
 * manager and two feature screens. The role is fetched on each call, so its absence gives 0 or
 * false, and a save request then does nothing.
 */
#include "Tervalo/GameFlow/GameUIUpdateHost.h"

#include "Tervalo/Heroes/HeroDetailJingMaiPage.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"

namespace {

std::shared_ptr<CMainRole> UpdaterRole() { return GamePlayerMgr::GetInstance().GetMaster(); }

}  // namespace

bool GameUIUpdateHost::IsFirstGame() {
    const auto role = UpdaterRole();
    // Both the role and its base data can be missing; either case counts as not the first game.
    const BaseDataInfo* base = role ? role->GetCharInfo().m_baseinfo : nullptr;
    return base != nullptr && base->m_bFirstGame;
}

void GameUIUpdateHost::SaveDataFile() {
    if (const auto role = UpdaterRole()) role->SaveDataFile();
}

std::int32_t GameUIUpdateHost::GetMoney() {
    const auto role = UpdaterRole();
    return role ? role->GetMoney() : 0;
}

std::int32_t GameUIUpdateHost::GetSliver() {
    const auto role = UpdaterRole();
    return role ? role->GetSliver() : 0;
}

std::int32_t GameUIUpdateHost::GetTP() {
    const auto role = UpdaterRole();
    return role ? role->GetTP() : 0;
}

std::int32_t GameUIUpdateHost::GetSecretMoney() {
    const auto role = UpdaterRole();
    return role ? role->GetSecretMoney() : 0;
}

void GameUIUpdateHost::HeroMgrUpDateTime() { GameHeroMgr::Instance().UpDateTime(); }
void GameUIUpdateHost::UpdateEarnings(Logic& heroDetail) {
    // The pointer cast yields null for another kind of screen instead of throwing, and that null
    // is handed on to the page.
    HeroDetailJingMaiPage::UpdateEarnings(dynamic_cast<HeroDetailLogic*>(&heroDetail));
}

void GameUIUpdateHost::ClearSelGrow(Logic& liveSkill) {
    if (auto* screen = dynamic_cast<LiveSkillLogic*>(&liveSkill)) screen->ClearSelGrow();
}
