#pragma once
// The game's answers to what the rankings ask: the quest manager's counter
// of a list's weekly reward and the item tips screen for a piece of the
// first player's equipment.

#include "Tervalo/Rank/RankHost.h"

class GameRankHost : public RankHost {
public:
    std::int32_t GetQuestCount(std::int32_t nQuestID) override;
    // A copy of the item, shown without a hero; nothing before the tips
    // screen exists.
    void RefeashItemInfo(const CCharItem& item, std::int32_t eShowType, bool bReset, bool bShowStoreItem) override;
};
