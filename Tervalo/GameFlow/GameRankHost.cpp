/*
 * Passes the rankings' two questions on to the quest manager and the item tips screen, without
 * state of its own.
 */
#include "Tervalo/GameFlow/GameRankHost.h"

#include <memory>

#include "Tervalo/Items/CCharItem.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Quests/GameQuestMgr.h"

std::int32_t GameRankHost::GetQuestCount(std::int32_t nQuestID) { return GameQuestMgr::GetInstance().GetQuestCount(nQuestID); }

void GameRankHost::RefeashItemInfo(const CCharItem& item, std::int32_t eShowType, bool bReset, bool bShowStoreItem) {
    ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance();
    if (tips == nullptr) return;
    // The shared heap copy lets the tips hold the item after the caller's reference has gone.
    tips->RefeashItemInfo(std::make_shared<CCharItem>(item), static_cast<ItemShowType>(eShowType), nullptr, bReset,
                          bShowStoreItem);
}
