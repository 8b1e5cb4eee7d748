#pragma once
// Whether the fight about to load can stand on its fight map: each side
// needs a fighter whose formation point lies in the map's grid (its rows and
// columns; 1 x 1 when the row gives none, as the sides are reset). The
// fighters are the ones the loaders of GameMain::LoadTeamMember take for
// the fight's kind (a server fight's record, a tournament's or cart's
// replay, the server's monsters of the fought point).

#include <string>

class CWorldMapCfgPair;

namespace fightplacing {

// Empty when both sides can stand; else the side that cannot ("own side",
// "rivals").
std::string UnplacedSide(const CWorldMapCfgPair& fightMap);

}  // namespace fightplacing
