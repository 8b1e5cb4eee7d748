#pragma once
// Whether the fight about to load can stand on its fight map: each side
// needs a fighter whose formation point lies in the map's grid (its rows and
// columns; 1 x 1 when the row gives none, as the sides are reset). The
// fighters are the ones the loaders of FightSetUp::LoadTeamMember take for a
// fight the client plays out itself: the formation's heroes and the
// server's monsters of the fought point. A replay (a server, cart or
// tournament fight) plays its record whoever stands where, and a side whose
// fighters are not known yet is not judged here.

#include <cstdint>
#include <string>

class CWorldMapCfgPair;
class CWorldMapCfgTable;

namespace fightplacing {

// Empty when both sides can stand; else the side that cannot ("own side",
// "rivals").
std::string UnplacedSide(const CWorldMapCfgPair& fightMap);

// The fight map a battle from the current map loads: a random one of the
// table's fight maps when the current row names none, the given one in a
// tournament, in the main city the role's station's (else the row's), the
// row's elsewhere; the given one without a current row.
std::int32_t FightMapOf(const CWorldMapCfgTable& table, std::int32_t nFightMapID, std::int32_t nCurMapID);

}  // namespace fightplacing
