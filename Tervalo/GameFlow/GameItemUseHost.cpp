/*
 * Opens the life-skill screen at a book's page, and does nothing while that screen's logic has no
 * instance.
 */
#include "Tervalo/GameFlow/GameItemUseHost.h"

#include "Tervalo/LifeSkills/LiveSkillLogic.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"

void GameItemUseHost::ShowReadingPage(std::int32_t nBookID) {
    if (LiveSkillLogic* page = LiveSkillLogic::GetInstance()) page->ShowLiveSkill(eLiveSkill_Book, nBookID, nullptr, true);
}
