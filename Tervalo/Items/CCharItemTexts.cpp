// The property texts of an item's tips: rich text whose colour tags are six
// hexadecimal digits in square brackets, closed by "[-]".

#include "Tervalo/PlayerData/CCharItem.h"

#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CSuitEquipTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

constexpr const char* kProColor = "[323325]";
constexpr const char* kTipColor = "[DBD8D2]";
// Both ends are included: a random property whose type lies outside 1 to 13 never reaches the
// text.
constexpr std::int32_t kFirstProType = 1;
constexpr std::int32_t kLastProType = 13;
constexpr const char* kTwoBlanks = "  ";
// The indents carry their own line break, so they are appended alone, without another newline.
constexpr const char* kNineBlanks = "\n         ";
constexpr const char* kTenBlanks = "\n          ";

// The name of a property type: text 14 + type.
std::string ProName(std::int32_t nProType) { return LogicCommon::TableString(14 + nProType); }

// A tips title: coloured "{0}{1}[-] ", else "{0} ".
std::string Title(int nTextID, bool bColor) {
    const std::string text = LogicCommon::TableString(nTextID);
    return bColor ? stage::Format("{0}{1}[-] ", ItemInfoTipsLogic::kTitleColor, text) : stage::Format("{0} ", text);
}

// What follows every line of a list but the last.
const char* Separator(bool bOneLine, bool bShowTitle, const char* indented) {
    // One-line mode wins over the title: the indent matters only when each property has its own
    // line.
    if (bOneLine) return kTwoBlanks;
    return bShowTitle ? indented : "\n";
}

// The lines of the base properties, each made by line(property), after the
// plain title "{0}  " of text 153, the lines indented by ten blanks.
template <class Line>
std::string BaseLines(const std::vector<CItemProperty>& lstBasePro, bool bShowTitle, bool bOneLine, Line line) {
    std::string out;
    for (std::size_t i = 0; i < lstBasePro.size(); ++i) {
        // The title is written together with the first line, so an empty list gives an empty
        // string even when a title is asked for.
        if (i == 0 && bShowTitle) out += stage::Format("{0}  ", LogicCommon::TableString(eEnumType_BaseProInfo));
        out += line(lstBasePro[i]);
        if (i + 1 < lstBasePro.size()) out += Separator(bOneLine, bShowTitle, kTenBlanks);
    }
    return out;
}

// The random properties shown, by type 1 to 13 and then in list order:
// those with a value above 0.
template <class Visit>
void ForShownRandPro(const std::vector<CItemProperty>& lstRandPro, Visit visit) {
    // One pass over the list per type sorts the output without changing or copying the list. Types
    // 5, 2, 5 are visited as 2, 5, 5, the two 5s in their list order.
    for (std::int32_t type = kFirstProType; type <= kLastProType; ++type) {
        for (const CItemProperty& p : lstRandPro) {
            if (p.GetProType() == type && p.GetProValue() > 0) visit(p);
        }
    }
}

}  // namespace

// Builds the text in a fixed order: base properties, random properties, gem title, suit text. Each
// block has its own flag, and the bShowNext flags change only the base values, to preview a later
// state of the item without altering it.
std::string CCharItem::GetItemProInfo(bool bShowBase, bool bShowRand, bool bShowTitle, bool bOneLine,
                                      bool bShowNextIntensify, bool bAddColor, bool bShowGem, bool bShowSuit,
                                      bool bShowSuitAttr, const CHero* pHero, bool bShowNextSuit,
                                      bool bShowNextUpgrade) const {
    std::string out;
    const auto& suits = CSuitEquipTable::Instance();
    const auto& equips = CEquipTable::Instance();
    if (bShowBase && !lstBasePro.empty()) {
        for (std::size_t n = 0; n < lstBasePro.size(); ++n) {
            const CItemProperty& pro = lstBasePro[n];
            // The position in lstBasePro is also the index handed to the table rows, so reordering
            // the list would pair properties with the wrong values.
            const auto i = static_cast<std::int32_t>(n);
            if (n == 0 && bShowTitle) out += Title(eEnumType_BaseProInfo, bAddColor);
            // The current value is the fallback: each preview below replaces it only when it can
            // find its row. The previews run in order, so with several flags set the last one that
            // finds a row decides the number.
            std::int32_t value = pro.GetProValue();
            if (bShowNextIntensify) {
                // A suit item takes its next value from the suit table, made equipment from its
                // own maximum, and other equipment from the equip table. The suit test comes
                // first, so a suit item with ranged properties still uses the suit row.
                if (m_nSuitID >= 1) {
                    const auto row = suits ? suits->GetSuitEquipPairByLevel(m_nItemID, m_nLevel) : nullptr;
                    if (row) value = row->GetBaseValue(i, m_nQuality, m_nQiangHuaLevel + 1);
                } else if (IsMakeEquip()) {
                    // This scales the property's maximum, not its current value, so the preview
                    // does not build on the number shown now.
                    value = GetItemBaseProValue(&pro, m_nQiangHuaLevel + 1);
                } else {
                    const auto row = equips ? equips->GetEquipPair(m_nItemID) : nullptr;
                    if (row) value = row->GetBaseValue(i, m_nQuality, m_nQiangHuaLevel + 1);
                }
            }
            // Previews the next suit row at the same quality and intensify level. Only the
            // returned row decides whether the value changes; bHave just receives the lookup's
            // second answer.
            if (bShowNextSuit && m_nSuitID > 0) {
                bool bHave = false;
                const auto row = suits ? suits->GetNextSuitEquipPairByLevel(m_nItemID, m_nLevel, bHave) : nullptr;
                if (row) value = row->GetBaseValue(i, m_nQuality, m_nQiangHuaLevel);
            }
            // Previews one quality higher in the current suit row. For quality 2 and intensify
            // level 3 it asks for quality 3 at level 3, whereas the intensify preview asks for
            // quality 2 at level 4.
            if (bShowNextUpgrade && m_nSuitID > 0) {
                const auto row = suits ? suits->GetSuitEquipPairByLevel(m_nItemID, m_nLevel) : nullptr;
                if (row) value = row->GetBaseValue(i, m_nQuality + 1, m_nQiangHuaLevel);
            }
            const std::string name = ProName(pro.GetProType());
            out += bAddColor ? stage::Format("{0}{1}+{2}[-]", kProColor, name, value) : stage::Format("{0}+{1}", name, value);
            if (n + 1 < lstBasePro.size()) out += Separator(bOneLine, bShowTitle, kNineBlanks);
        }
    }
    if (!lstRandPro.empty() && bShowRand) {
        if (bShowBase) out += "\n";
        if (bShowTitle) out += Title(eEnumType_RandProInfo, bAddColor);
        const std::size_t n = lstRandPro.size();
        std::size_t k = 0;
        ForShownRandPro(lstRandPro, [&](const CItemProperty& p) {
            ++k;
            const std::string name = ProName(p.GetProType());
            const std::int32_t value = p.GetProValue();
            if (bOneLine) {
                out += bAddColor ? stage::Format("{0}{1}+{2}[-] ", kProColor, name, value)
                                 : stage::Format("{0}+{1} ", name, value);
                // The formatted text already ends in one blank, so this second one gives the same
                // two-blank gap that Separator puts between base properties.
                if (k < n) out += " ";
            } else {
                out += bAddColor ? stage::Format("{0}{1}+{2}[-]", kProColor, name, value) : stage::Format("{0}+{1}", name, value);
                if (k < n) out += bShowTitle ? kNineBlanks : "\n";
            }
        });
        if (k > 0 && bAddColor) out += "[-]";
    }
    if (bShowGem && !GetHoleList().empty()) {
        if (bShowBase || bShowRand) out += "\n";
        if (bShowTitle) out += Title(eEnumType_GemProInfo, bAddColor);
    }
    // The suit text is left whole to ItemInfoTipsLogic. The closing false fills the place where
    // GetSuitProInfo passes its bTuJian.
    if (bShowSuit && m_nSuitID >= 1)
        out += ItemInfoTipsLogic::GetSuitString(m_nSuitID, bShowSuitAttr, pHero, bOneLine, bShowTitle, bAddColor, false);
    return out;
}

// Shows the stored values with no preview, and puts a blank before the plus sign: a value of 50
// reads "name +50", where GetItemProInfo writes "name+50".
std::string CCharItem::GetItemBaseProInfo(bool bShowTitle, bool bOneLine, bool bAddColor) const {
    return BaseLines(lstBasePro, bShowTitle, bOneLine, [bAddColor](const CItemProperty& p) {
        const std::string name = ProName(p.GetProType());
        return bAddColor ? stage::Format("{0}{1} +{2}[-]", kTipColor, name, p.GetProValue())
                         : stage::Format("{0} +{1}", name, p.GetProValue());
    });
}

std::string CCharItem::GetEquipmentProInfo(bool bShowTitle, bool bOneLine, bool bAddColor) const {
    // BaseLines would return an empty string here as well; leaving early spares the colour lookup.
    if (lstBasePro.empty()) return {};
    // The colour is fetched once for all lines. The lambda holds it by reference, which is sound
    // because BaseLines has finished calling the lambda before this function returns.
    const std::string color = CColor_Configure::Instance().getColorString(CC_CHATCHN_HYPER_QUALITY_2);
    return BaseLines(lstBasePro, bShowTitle, bOneLine, [bAddColor, &color](const CItemProperty& p) {
        const std::string name = ProName(p.GetProType());
        // Prints the range from value to maximum, so a property with value 10 and maximum 20 reads
        // "name +10～20".
        return bAddColor ? stage::Format("{0}{1} +{2}～{3}[-]", color, name, p.GetProValue(), p.GetProValueMax())
                         : stage::Format("{0} +{1}～{2}", name, p.GetProValue(), p.GetProValueMax());
    });
}

std::string CCharItem::GetItemRandProInfo(bool bShowTitle, bool bOneLine, bool bAddColor) const {
    if (lstRandPro.empty()) return {};
    std::string out;
    // The title depends only on the list not being empty, so it also appears when no property
    // passes the filter of ForShownRandPro.
    if (bShowTitle) out += stage::Format("{0}  ", LogicCommon::TableString(eEnumType_RandProInfo));
    const std::size_t n = lstRandPro.size();
    // Counts the lines written. It tells the first line, which opens the colour, from the later
    // ones, and afterwards whether any line was written.
    std::size_t k = 0;
    ForShownRandPro(lstRandPro, [&](const CItemProperty& p) {
        ++k;
        const std::string name = ProName(p.GetProType());
        const std::int32_t value = p.GetProValue();
        // Only the first line opens the colour; one "[-]" closes the block.
        const bool bOpen = k == 1 && bAddColor;
        // Each one-line entry carries its own two trailing blanks, so this branch adds no
        // separator.
        if (bOneLine) {
            out += bOpen ? stage::Format("{0}{1}+{2}  ", kTipColor, name, value) : stage::Format("{0}+{1}  ", name, value);
        } else {
            out += bOpen ? stage::Format("{0}{1}+{2}", kTipColor, name, value) : stage::Format("{0}+{1}", name, value);
            if (k < n) out += kTenBlanks;
        }
    });
    // The tag is closed only if a first line opened it. With two properties in one line the result
    // is the colour tag, "A+1  B+2  " and then a single "[-]".
    if (k > 0 && bAddColor) out += "[-]";
    return out;
}

std::string CCharItem::GetSuitProInfo(bool bShowTitle, bool bOneLine, bool bShowSuitAttr, const CHero* pHero,
                                      bool bShowColor, bool bTuJian) const {
    // A suit number below 1 means the item belongs to no suit, the same limit GetItemProInfo uses
    // before it adds the suit text.
    if (m_nSuitID < 1) return {};
    return ItemInfoTipsLogic::GetSuitString(m_nSuitID, bShowSuitAttr, pHero, bOneLine, bShowTitle, bShowColor, bTuJian);
}
