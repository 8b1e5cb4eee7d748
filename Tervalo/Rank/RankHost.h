#pragma once
// What the rankings ask of other parts of the game: the quest
// counter that marks a list's weekly reward as taken, and the item tips
// that show a piece of the first player's equipment. The base answers 0
// and shows nothing; the game installs its own (HostSlot<RankHost>).

#include <cstdint>

class CCharItem;

class RankHost {
public:
    virtual ~RankHost() = default;
    // GameQuestMgr.GetQuestCount.
    virtual std::int32_t GetQuestCount(std::int32_t /*nQuestID*/) { return 0; }
    // ItemInfoTipsLogic.RefeashItemInfo(item, show type, no hero, reset,
    // show store item).
    virtual void RefeashItemInfo(const CCharItem& /*item*/, std::int32_t /*eShowType*/, bool /*bReset*/,
                                 bool /*bShowStoreItem*/) {}
};
