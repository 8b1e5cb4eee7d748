/*
 * Forwards the world map's requests to the search data, the help window and the item tips. The
 * search data is called directly, while help and tips depend on their screens: without the screen
 * the request is dropped, not kept for later.
 */
#include "Tervalo/GameFlow/GameWorldMapScreenHost.h"

#include "Tervalo/Heroes/HeroSearchData.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/Settings/HelpLogic.h"

void GameWorldMapScreenHost::ShowSearch(std::int32_t nFoodID) { HeroSearchData::GetInstance().ShowSearch(nFoodID); }

void GameWorldMapScreenHost::ShowExporeMapID(std::int32_t nMapID) {
    HeroSearchData::GetInstance().ShowExporeMapID(nMapID);
}

void GameWorldMapScreenHost::ShowHelp(const std::string& strTitle, const std::string& strText) {
    if (HelpLogic* help = HelpLogic::GetInstance()) help->ShowHelp(strTitle, strText);
}

void GameWorldMapScreenHost::ShowItemDetail(std::int32_t nItemID, std::int32_t nQuality, std::int32_t nCount) {
    if (ItemCommonTipsLogic* tips = ItemCommonTipsLogic::GetInstance()) tips->ShowItemDetail(nItemID, nQuality, nCount);
}
