#pragma once
// The game's answers to what the world map screens ask of later screens:
// the help window is HelpLogic's, the hero search screen HeroSearchData's,
// the reward cells' tips the common item tips'.

#include "Tervalo/World/WorldMapScreenHost.h"

class GameWorldMapScreenHost : public WorldMapScreenHost {
public:
    void ShowSearch(std::int32_t nFoodID) override;
    void ShowExporeMapID(std::int32_t nMapID) override;
    void ShowHelp(const std::string& strTitle, const std::string& strText) override;
    void ShowItemDetail(std::int32_t nItemID, std::int32_t nQuality, std::int32_t nCount) override;
};
