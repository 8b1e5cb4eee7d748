/*
 * Answers the item cell from the main role, fetched anew on each call, and from the custom-skill
 * manager. With no main role the bag is null and a material count is 0.
 */
#include "Tervalo/GameFlow/GameUICommonHost.h"

#include <memory>

#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"

const CPack* GameUICommonHost::GetBag() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role != nullptr ? role->GetBag() : nullptr;
}

std::int32_t GameUICommonHost::GetMaterial(std::int32_t nItemID) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role != nullptr ? role->GetMaterial(nItemID) : 0;
}

const CCustomSkill* GameUICommonHost::GetCustomSkill(std::int64_t lOnlyID) {
    return GameCustomSkillMgr::GetInstance().GetCustomSkill(lOnlyID);
}
