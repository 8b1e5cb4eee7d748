// The order in which the pet screens list pets, a table of keys
// (Tervalo/Logic/SortKey.h).

#include "Tervalo/Logic/LogicCommon.h"

#include <array>

#include "Tervalo/Logic/SortKey.h"
#include "Tervalo/PlayerData/CPetInfo.h"

namespace {

using sortkey::CompareKeys;
using sortkey::SortKey;

std::int64_t PetQuality(const CPetInfo& p) { return p.GetQuality(); }
std::int64_t PetLevel(const CPetInfo& p) { return p.GetLevel(); }
std::int64_t PetID(const CPetInfo& p) { return p.GetPetID(); }
// Level decides only between pets of equal quality, and the ID only when both tie, so two pets
// compare as equal only if all three match.
constexpr std::array<SortKey<CPetInfo>, 3> kPet{{{PetQuality, true}, {PetLevel, true}, {PetID, true}}};

}  // namespace

int LogicCommon::ComPet(const std::shared_ptr<CPetInfoEx>& left, const std::shared_ptr<CPetInfoEx>& right) {
    // Tests the inner pPet as well, because the keys read it directly. An entry missing either
    // pointer ties with any other.
    if (!left || !right || !left->pPet || !right->pPet) return 0;
    return CompareKeys<CPetInfo>(*left->pPet, *right->pPet, kPet);
}

void LogicCommon::SortPet(std::vector<std::shared_ptr<CPetInfoEx>>& list) {
    sortkey::SortCopy(list, ComPet);
}
