#pragma once
// The server's key of a map, answered by the hub: a changed key is stored
// in the main role's map record and, on a generated map with bReset, the
// role goes to a random walkable tile (reported as its move) and the map's
// points are placed anew. LogicCommon::CheckMapKey hands the key over
// through LogicCommonRows.mapKey, which Install fills.

#include <cstdint>

namespace GameMapKey {

void CheckMapKey(std::int32_t nMapID, std::int64_t lMapKey, bool bReset);
// Fills LogicCommonRows.mapKey (GameServices::Install).
void Install();

}  // namespace GameMapKey
