#pragma once
// The pieces an item's property texts share (CCharItem's and the item
// tips'): rich text whose colour tags are six hexadecimal digits in square
// brackets, closed by "[-]".

#include <cstdint>
#include <string>
#include <vector>

#include "Tervalo/PlayerData/CItemProperty.h"

namespace charitemtext {

inline constexpr const char* kProColor = "[323325]";
inline constexpr std::int32_t kFirstProType = 1;
inline constexpr std::int32_t kLastProType = 13;
inline constexpr const char* kTwoBlanks = "  ";
inline constexpr const char* kNineBlanks = "\n         ";
inline constexpr const char* kTenBlanks = "\n          ";

// The name of a property type: text 14 + type.
std::string ProName(std::int32_t nProType);

// What follows every line of a list but the last.
inline const char* Separator(bool bOneLine, bool bShowTitle, const char* indented) {
    if (bOneLine) return kTwoBlanks;
    return bShowTitle ? indented : "\n";
}

// The random properties shown, by type 1 to 13 and then in list order:
// those with a value above 0.
template <class Visit>
void ForShownRandPro(const std::vector<CItemProperty>& lstRandPro, Visit visit) {
    for (std::int32_t type = kFirstProType; type <= kLastProType; ++type) {
        for (const CItemProperty& p : lstRandPro) {
            if (p.GetProType() == type && p.GetProValue() > 0) visit(p);
        }
    }
}

}  // namespace charitemtext
