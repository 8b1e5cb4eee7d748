#pragma once
// The client's record of one level gift: a time-limited offer of a product
// with its reward items, an optional hero and the length of the offer. The
// product's diamonds are shown among the rewards as item 2.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Stage/runtime/OrderedMap.h"

class S_LevelGiftInfo;

class CLevelGiftInfo {
public:
    using RewardMap = stage::OrderedMap<std::int32_t, std::int32_t>;
    static constexpr std::int32_t kDiamondItemID = 2;

    // Copies the server's gift; the reward text is "id*count|id*count".
    void SetServerData(const S_LevelGiftInfo& info);
    // Adds to item 2, entering it when absent.
    void AddDiamondInfo(std::int32_t nAddValue);
    void SetLocalData(const CLevelGiftInfo& info);
    void Clear();

    // The reward text's items: a part that is not two decimal numbers is
    // skipped, a repeated id adds its count. Never throws.
    static void ParseRewardItems(std::string_view strRewardItem, RewardMap& items);

    std::int32_t m_nID = 0;
    std::string m_strName;
    std::int32_t m_nLevel = 0;
    std::string m_strIcon;
    std::int32_t m_nDiamondID = 0;
    std::string m_strDesc;
    // Made on first need.
    std::optional<RewardMap> m_dicRewardItem;
    std::int32_t m_nNeedTime = 0;
    std::int32_t m_nQuestID = 0;
    std::int32_t m_nHeroID = 0;
};
