#pragma once
// The rules of the statuses that skill secrets add, the same for a creature
// of the local fight and for a fighter of the verified fight: both answer
// through their formula data (its statuses, its secret data and its current
// skill slot), so each step is written once here.

#include <cstdint>
#include <vector>

class CCharaFightStatus;
class CFormularData;

namespace secretrules {

// A status counts one more hit, attack or miss until it reaches its clear count.
void CountHit(CCharaFightStatus& store, std::int32_t nStatusId);

// The statuses that have reached their clear count, in the store's walk
// order; with bCountPoison a poison of a secret counts one first.
std::vector<std::int32_t> AtClearCount(CCharaFightStatus& store, bool bCountPoison);

// Removes one status; one that may not be added again is remembered as run
// its course for the rest of the fight. Nothing for an id below 1.
void RemoveFinished(CFormularData& data, std::int32_t nStatusId);

// Rebuilds the secret data from the statuses held: the attribute bonuses
// by weapon class, the damage percentages and the cultivation of the
// current slot's class. The finished list stays; without a current slot
// the data is only cleared.
void RebuildSecretData(CFormularData& data);

}  // namespace secretrules
