#pragma once
// The game's answers to what the world map screens ask of later screens:
// the help window is HelpLogic's. The hero search screen and the item tips
// keep the base's answers until their parts land.

#include "Tervalo/World/WorldMapScreenHost.h"

class GameWorldMapScreenHost : public WorldMapScreenHost {
public:
    void ShowHelp(const std::string& strTitle, const std::string& strText) override;
};
