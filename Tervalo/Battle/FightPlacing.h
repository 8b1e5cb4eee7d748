#pragma once
// Whether the fight about to load can stand on its fight map: each side
// needs a fighter whose formation point lies in the map's grid (its rows and
// columns; 1 x 1 when the row gives none, as the sides are reset). The
// fighters are the ones the loaders of FightSetUp::LoadTeamMember take for a
// fight the client plays out itself: the formation's heroes and the
// server's monsters of the fought point. A replay (a server, cart or
// tournament fight) plays its record whoever stands where, and a side whose
// fighters are not known yet is not judged here.

#include <string>

class CWorldMapCfgPair;

namespace fightplacing {

// Empty when both sides can stand; else the side that cannot ("own side",
// "rivals").
std::string UnplacedSide(const CWorldMapCfgPair& fightMap);

}  // namespace fightplacing
