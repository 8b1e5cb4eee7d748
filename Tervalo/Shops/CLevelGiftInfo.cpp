/*
 * Fills, copies and clears one level-gift record. SetServerData takes over the plain fields,
 * rebuilds the reward map from the server's text and then merges the linked product's diamonds
 * into the same map. Text items and diamonds go through one adding helper, so an id has a single
 * entry whatever its source. SetLocalData makes an independent copy of the map.
 */
#include "Tervalo/Shops/CLevelGiftInfo.h"


#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Tervalo/Records/S_LevelGiftInfo.h"
#include "TervaloUtil/Tables/CDiamondPair.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

// The sum as the runtime's int32 addition gives it (wrapping).
std::int32_t AddCount(std::int32_t a, std::int32_t b) {
    // Adding as unsigned keeps an overflow defined, where a signed overflow would not be:
    // 2147483647 + 1 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

void AddItem(CLevelGiftInfo::RewardMap& items, std::int32_t nID, std::int32_t nCount) {
    if (std::int32_t* count = items.Find(nID)) {
        *count = AddCount(*count, nCount);
    } else {
        items.Add(nID, nCount);
    }
}

}  // namespace

// Adds to whatever the map already holds, so a caller wanting only the text's items empties it
// first. "5*10|5*3|7" leaves 5 with 13; the last part has one piece and is skipped without
// stopping the rest.
void CLevelGiftInfo::ParseRewardItems(std::string_view strRewardItem, RewardMap& items) {
    if (strRewardItem.empty()) return;
    for (std::string_view part : stage::SplitView(strRewardItem, GlobleConfig::SplitSymbol_Part())) {
        const std::vector<std::string_view> pieces = stage::SplitView(part, GlobleConfig::SplitSymbol_VarLink());
        if (pieces.size() != 2) continue;
        std::int32_t nID = 0;
        std::int32_t nCount = 0;
        if (!stage::TryParseInt32(pieces[0], nID) || !stage::TryParseInt32(pieces[1], nCount)) continue;
        AddItem(items, nID, nCount);
    }
}

void CLevelGiftInfo::SetServerData(const S_LevelGiftInfo& info) {
    m_nID = info.nID;
    m_strName = info.strName.Value();
    m_nLevel = info.nlevel;
    m_strIcon = info.strIcon.Value();
    m_nDiamondID = info.nDiamondID;
    m_strDesc = info.strDesc.Value();
    if (!m_dicRewardItem) m_dicRewardItem.emplace();
    // A record filled a second time would otherwise add the new counts to the old ones.
    m_dicRewardItem->Clear();
    ParseRewardItems(info.strRewardItem.Value(), *m_dicRewardItem);
    // Runs after the parse because the map is emptied before it. Text "2*50" with a product of 100
    // diamonds ends as 150 of item 2; without the table or the row the text's items stand alone.
    if (m_nDiamondID > 0) {
        if (const std::shared_ptr<CDiamondTable>& table = CDiamondTable::Instance()) {
            const std::shared_ptr<const CDiamondPair> pair = table->GetDiamondPair(m_nDiamondID);
            if (pair && pair->m_nGetDiamond > 0) AddDiamondInfo(pair->m_nGetDiamond);
        }
    }
    m_nNeedTime = info.nNeedTime;
    m_nQuestID = info.nQuestID;
    m_nHeroID = info.nHeroID;
}

void CLevelGiftInfo::AddDiamondInfo(std::int32_t nAddValue) {
    if (!m_dicRewardItem) m_dicRewardItem.emplace();
    AddItem(*m_dicRewardItem, kDiamondItemID, nAddValue);
}

void CLevelGiftInfo::SetLocalData(const CLevelGiftInfo& info) {
    // Copying onto itself would empty the map before its entries are read.
    if (&info == this) return;
    m_nID = info.m_nID;
    m_strName = info.m_strName;
    m_nLevel = info.m_nLevel;
    m_strIcon = info.m_strIcon;
    m_nDiamondID = info.m_nDiamondID;
    m_strDesc = info.m_strDesc;
    if (!m_dicRewardItem) m_dicRewardItem.emplace();
    m_dicRewardItem->Clear();
    if (info.m_dicRewardItem) {
        for (const auto& [id, count] : *info.m_dicRewardItem) m_dicRewardItem->Add(id, count);
    }
    m_nNeedTime = info.m_nNeedTime;
    m_nQuestID = info.m_nQuestID;
    m_nHeroID = info.m_nHeroID;
}

void CLevelGiftInfo::Clear() {
    m_nID = 0;
    m_strName.clear();
    m_nLevel = 0;
    m_strIcon.clear();
    m_nDiamondID = 0;
    m_strDesc.clear();
    // The map is emptied but kept, so the optional still has a value afterwards if it had one
    // before.
    if (m_dicRewardItem) m_dicRewardItem->Clear();
    m_nNeedTime = 0;
    m_nQuestID = 0;
    m_nHeroID = 0;
}
