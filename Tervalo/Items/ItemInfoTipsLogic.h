#pragma once
// The item tips screen's controller. The suit text of an item's tips reads
// no state of the screen (only its arguments, the tables and the given
// hero), so its two builders are static: the item's own property texts
// call them as well as the screen.

#include <cstdint>
#include <string>

#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"

class CHero;

class ItemInfoTipsLogic : public Logic, public LogicInstance<ItemInfoTipsLogic, eUI_ItemInfoTips> {
public:
    ItemInfoTipsLogic() : Logic(eUI_ItemInfoTips) {}

    // The suit's bonus block (with bShowSuitAttr; each bonus in the met
    // colour when the hero has it active), its name line and its six piece
    // lines. Bonuses are separated by two blanks with bOneLine, else by a
    // line break with bTuJian, else by a line break and nine blanks. Empty
    // for a suit below 1 or without a row.
    static std::string GetSuitString(std::int32_t nSuitID, bool bShowSuitAttr, const CHero* pHero, bool bOneLine,
                                     bool bShowTitle, bool bShowColor, bool bTuJian);
    // One piece's line, in the worn colour when the hero wears it (with
    // bIsGods, at quality 6 or more); empty for an item without a row.
    static std::string GetSuitPartString(std::int32_t nPartID, const CHero* pHero, bool bIsGods, bool bOneLine,
                                         bool bShowColor);

    // The colours of the texts.
    static constexpr const char* kPlainColor = "[323325]";
    static constexpr const char* kTitleColor = "[6B4C30]";
};
