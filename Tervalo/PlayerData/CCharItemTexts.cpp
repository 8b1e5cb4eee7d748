// The property texts of an item's tips that need only the item and the
// tables (the tips' own, with the suit, are ItemInfoTipsLogic's).

#include "Tervalo/PlayerData/CCharItem.h"

#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/CCharItemProText.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

using charitemtext::ForShownRandPro;
using charitemtext::kTenBlanks;
using charitemtext::ProName;
using charitemtext::Separator;

namespace {

// Opens a colour that the text must close with "[-]", or it would run on into whatever follows.
constexpr const char* kTipColor = "[DBD8D2]";

// The lines of the base properties, each made by line(property), after the
// plain title "{0}  " of text 153, the lines indented by ten blanks.
template <class Line>
std::string BaseLines(const std::vector<CItemProperty>& lstBasePro, bool bShowTitle, bool bOneLine, Line line) {
    std::string out;
    for (std::size_t i = 0; i < lstBasePro.size(); ++i) {
        // The title is added with the first property, so an empty list yields an empty string even
        // when a title is asked for.
        if (i == 0 && bShowTitle) out += stage::Format("{0}  ", LogicCommon::TableString(eEnumType_BaseProInfo));
        out += line(lstBasePro[i]);
        // Separators go between lines only. With two properties, a title and bOneLine false, the
        // first line is followed by a break and ten blanks, the second by nothing.
        if (i + 1 < lstBasePro.size()) out += Separator(bOneLine, bShowTitle, kTenBlanks);
    }
    return out;
}

}  // namespace

// Type 1 reads text 15 and type 13 text 27, so the table must keep these names consecutive and in
// type order.
std::string charitemtext::ProName(std::int32_t nProType) { return LogicCommon::TableString(14 + nProType); }

std::string CCharItem::GetItemBaseProInfo(bool bShowTitle, bool bOneLine, bool bAddColor) const {
    return BaseLines(lstBasePro, bShowTitle, bOneLine, [bAddColor](const CItemProperty& p) {
        const std::string name = ProName(p.GetProType());
        // Each line opens and closes its own colour: a value of 12 gives "[DBD8D2]name +12[-]", or
        // "name +12" without colour.
        return bAddColor ? stage::Format("{0}{1} +{2}[-]", kTipColor, name, p.GetProValue())
                         : stage::Format("{0} +{1}", name, p.GetProValue());
    });
}

std::string CCharItem::GetEquipmentProInfo(bool bShowTitle, bool bOneLine, bool bAddColor) const {
    if (lstBasePro.empty()) return {};
    // Fetched once, ahead of the loop, and captured by reference; that is sound because BaseLines
    // calls the lambda only before it returns.
    const std::string color = CColor_Configure::Instance().getColorString(CC_CHATCHN_HYPER_QUALITY_2);
    return BaseLines(lstBasePro, bShowTitle, bOneLine, [bAddColor, &color](const CItemProperty& p) {
        const std::string name = ProName(p.GetProType());
        // A value of 10 with a maximum of 20 shows as "+10～20".
        return bAddColor ? stage::Format("{0}{1} +{2}～{3}[-]", color, name, p.GetProValue(), p.GetProValueMax())
                         : stage::Format("{0} +{1}～{2}", name, p.GetProValue(), p.GetProValueMax());
    });
}

std::string CCharItem::GetItemRandProInfo(bool bShowTitle, bool bOneLine, bool bAddColor) const {
    if (lstRandPro.empty()) return {};
    std::string out;
    if (bShowTitle) out += stage::Format("{0}  ", LogicCommon::TableString(eEnumType_RandProInfo));
    const std::size_t n = lstRandPro.size();
    std::size_t k = 0;
    // The output follows type order, not list order: positive entries of types 5, 2, 5 appear as
    // 2, 5, 5. The counter k numbers only the entries shown.
    ForShownRandPro(lstRandPro, [&](const CItemProperty& p) {
        ++k;
        const std::string name = ProName(p.GetProType());
        const std::int32_t value = p.GetProValue();
        // Only the first line opens the colour; one "[-]" closes the block.
        const bool bOpen = k == 1 && bAddColor;
        if (bOneLine) {
            out += bOpen ? stage::Format("{0}{1}+{2}  ", kTipColor, name, value) : stage::Format("{0}+{1}  ", name, value);
        } else {
            out += bOpen ? stage::Format("{0}{1}+{2}", kTipColor, name, value) : stage::Format("{0}+{1}", name, value);
            if (k < n) out += kTenBlanks;
        }
    });
    // Without a shown entry no colour was opened, so the closing tag must be left out too.
    if (k > 0 && bAddColor) out += "[-]";
    return out;
}
