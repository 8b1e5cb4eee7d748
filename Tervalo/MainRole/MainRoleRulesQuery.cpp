/*
 * Answers the game rules' questions from the player and hero managers, looked up anew on each call
 * so that no role or hero is held here. Install hands CommonXML the shared object that answers
 * them.
 */
#include "Tervalo/MainRole/MainRoleRulesQuery.h"

#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"

void MainRoleRulesQuery::Install() { CommonXML::Instance().SetMainRoleQuery(std::make_shared<MainRoleRulesQuery>()); }

bool MainRoleRulesQuery::HasMainRole() const { return GamePlayerMgr::GetInstance().GetMaster() != nullptr; }

std::optional<std::int32_t> MainRoleRulesQuery::GetMainHeroLevel() const {
    const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().GetMainHero();
    // No hero gives nullopt, which stays apart from any level number.
    if (!hero) return std::nullopt;
    return hero->GetLevel();
}

bool MainRoleRulesQuery::IsOpenAdventure() const {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role && role->IsOpenAdventure();
}
