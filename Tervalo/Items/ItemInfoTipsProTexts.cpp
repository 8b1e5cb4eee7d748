// The property texts of an item's tips with its suit: rich text whose
// colour tags are six hexadecimal digits in square brackets, closed by "[-]".

#include "Tervalo/Items/ItemInfoTipsLogic.h"

#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CCharItemProText.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CSuitEquipTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

using charitemtext::ForShownRandPro;
using charitemtext::kNineBlanks;
using charitemtext::kProColor;
using charitemtext::ProName;
using charitemtext::Separator;

namespace {

// A tips title: coloured "{0}{1}[-] ", else "{0} ".
std::string Title(int nTextID, bool bColor) {
    const std::string text = LogicCommon::TableString(nTextID);
    return bColor ? stage::Format("{0}{1}[-] ", ItemInfoTipsLogic::kTitleColor, text) : stage::Format("{0} ", text);
}

}  // namespace

// Builds the text in the order base, random, gem, suit, each block behind its own flag. The three
// bShowNext flags change only the base values: they preview one more intensify level, the next
// suit or one higher quality, while the item itself is read and never altered.
std::string ItemInfoTipsLogic::GetItemProInfo(const CCharItem& item, bool bShowBase, bool bShowRand, bool bShowTitle,
                                              bool bOneLine, bool bShowNextIntensify, bool bAddColor, bool bShowGem,
                                              bool bShowSuit, bool bShowSuitAttr, const CHero* pHero,
                                              bool bShowNextSuit, bool bShowNextUpgrade) {
    std::string out;
    const auto& suits = CSuitEquipTable::Instance();
    const auto& equips = CEquipTable::Instance();
    if (bShowBase && !item.lstBasePro.empty()) {
        for (std::size_t n = 0; n < item.lstBasePro.size(); ++n) {
            const CItemProperty& pro = item.lstBasePro[n];
            const auto i = static_cast<std::int32_t>(n);
            if (n == 0 && bShowTitle) out += Title(eEnumType_BaseProInfo, bAddColor);
            // The item's present value is the fallback. The previews that read a table replace it
            // only when the row is found, so a missing table or row still leaves a number to
            // print.
            std::int32_t value = pro.GetProValue();
            // The three previews are tested in turn, and a later one overwrites an earlier one.
            // For a suit item of quality 2 at intensify level 5, the first asks for quality 2 at
            // level 6, the suit preview for quality 2 at level 5 in the next suit's row, and the
            // upgrade preview for quality 3 at level 5.
            if (bShowNextIntensify) {
                // The source depends on the kind of equipment: a suit item's row is found by item
                // id and level, made equipment is computed from the property itself, and other
                // equipment is found by item id alone.
                if (item.m_nSuitID >= 1) {
                    const auto row = suits ? suits->GetSuitEquipPairByLevel(item.m_nItemID, item.m_nLevel) : nullptr;
                    if (row) value = row->GetBaseValue(i, item.m_nQuality, item.m_nQiangHuaLevel + 1);
                } else if (item.IsMakeEquip()) {
                    value = CCharItem::GetItemBaseProValue(&pro, item.m_nQiangHuaLevel + 1);
                } else {
                    const auto row = equips ? equips->GetEquipPair(item.m_nItemID) : nullptr;
                    if (row) value = row->GetBaseValue(i, item.m_nQuality, item.m_nQiangHuaLevel + 1);
                }
            }
            if (bShowNextSuit && item.m_nSuitID > 0) {
                bool bHave = false;
                const auto row =
                    suits ? suits->GetNextSuitEquipPairByLevel(item.m_nItemID, item.m_nLevel, bHave) : nullptr;
                if (row) value = row->GetBaseValue(i, item.m_nQuality, item.m_nQiangHuaLevel);
            }
            if (bShowNextUpgrade && item.m_nSuitID > 0) {
                const auto row = suits ? suits->GetSuitEquipPairByLevel(item.m_nItemID, item.m_nLevel) : nullptr;
                if (row) value = row->GetBaseValue(i, item.m_nQuality + 1, item.m_nQiangHuaLevel);
            }
            const std::string name = ProName(pro.GetProType());
            out += bAddColor ? stage::Format("{0}{1}+{2}[-]", kProColor, name, value)
                             : stage::Format("{0}+{1}", name, value);
            // Separators stand between entries only, so three properties give two separators and
            // the last entry ends the block.
            if (n + 1 < item.lstBasePro.size()) out += Separator(bOneLine, bShowTitle, kNineBlanks);
        }
    }
    if (!item.lstRandPro.empty() && bShowRand) {
        if (bShowBase) out += "\n";
        if (bShowTitle) out += Title(eEnumType_RandProInfo, bAddColor);
        const std::size_t n = item.lstRandPro.size();
        std::size_t k = 0;
        ForShownRandPro(item.lstRandPro, [&](const CItemProperty& p) {
            ++k;
            const std::string name = ProName(p.GetProType());
            const std::int32_t value = p.GetProValue();
            // In the one-line form the blank that ends each entry and the one added after it put
            // two blanks between entries. Otherwise a titled block separates with kNineBlanks and
            // an untitled one with a plain line break.
            if (bOneLine) {
                out += bAddColor ? stage::Format("{0}{1}+{2}[-] ", kProColor, name, value)
                                 : stage::Format("{0}+{1} ", name, value);
                if (k < n) out += " ";
            } else {
                out += bAddColor ? stage::Format("{0}{1}+{2}[-]", kProColor, name, value)
                                 : stage::Format("{0}+{1}", name, value);
                if (k < n) out += bShowTitle ? kNineBlanks : "\n";
            }
        });
        if (k > 0 && bAddColor) out += "[-]";
    }
    if (bShowGem && !item.GetHoleList().empty()) {
        if (bShowBase || bShowRand) out += "\n";
        if (bShowTitle) out += Title(eEnumType_GemProInfo, bAddColor);
    }
    if (bShowSuit && item.m_nSuitID >= 1)
        out += GetSuitString(item.m_nSuitID, bShowSuitAttr, pHero, bOneLine, bShowTitle, bAddColor, false);
    return out;
}

// Gives the suit block alone, through the same GetSuitString that GetItemProInfo uses. The
// difference is bTuJian, which is passed on here and fixed to false there. A suit id below 1 means
// no suit and gives an empty text.
std::string ItemInfoTipsLogic::GetSuitProInfo(const CCharItem& item, bool bShowTitle, bool bOneLine, bool bShowSuitAttr,
                                              const CHero* pHero, bool bShowColor, bool bTuJian) {
    if (item.m_nSuitID < 1) return {};
    return GetSuitString(item.m_nSuitID, bShowSuitAttr, pHero, bOneLine, bShowTitle, bShowColor, bTuJian);
}
