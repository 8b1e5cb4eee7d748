/*
 * Builds the suit part of an item's tips as one string of label text, with bracketed colour tags
 * when colour is asked for. GetSuitString looks up the suit's row and appends up to three blocks
 * in order: the bonuses, the suit's name line and the pieces. BonusText words each bonus, and
 * GetSuitPartString words each piece and can also be called alone. Nothing is kept between calls:
 * the result depends on the arguments, the config and text tables and what the given hero wears at
 * that moment.
 */
#include "Tervalo/Items/ItemInfoTipsLogic.h"

#include <array>
#include <vector>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSuitTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// The kinds of a set bonus and the attribute names' text numbers.
constexpr std::int32_t kAttrBonus = 2;
constexpr std::int32_t kSkillDamBonus = 3;
constexpr std::int32_t kFinalDamBonus = 4;
constexpr int kAttrNameBase = 14;
constexpr int kSkillNameBase = 704;

std::string Colour(std::int32_t eColor) { return CColor_Configure::Instance().getColorString(eColor); }

// A table text used as a format.
template <class... Args>
std::string TableFormat(int nTextID, const Args&... args) {
    return TableText::Format(nTextID, LogicCommon::TableString(nTextID), args...);
}

// The text of one bonus, in colour P with bShowColor; empty for a kind or
// attribute that has none.
std::string BonusText(const CSuitActive& bonus, const std::string& P, bool bShowColor) {
    std::string text;
    switch (bonus.m_nAttrType) {
    case kFinalDamBonus: text = TableFormat(eEnumType_SuitFinalDam, bonus.m_nProValue); break;
    case kSkillDamBonus:
        // The type is an offset from the name base, so types 1 to 11 read texts 705 to 715.
        // Outside that range the text stays empty and the caller leaves the bonus out.
        if (bonus.m_nProType >= 1 && bonus.m_nProType <= 11)
            text = TableFormat(eEnumType_SuitSkillDam, LogicCommon::TableString(kSkillNameBase + bonus.m_nProType),
                               bonus.m_nProValue);
        break;
    case kAttrBonus:
        // Types 1 to 18 read a bare name from texts 15 to 32, and the "+value" is added here. Type
        // 3 with value 50 gives text 17 followed by "+50".
        if (bonus.m_nProType >= 1 && bonus.m_nProType <= 18) {
            const std::string name = LogicCommon::TableString(kAttrNameBase + bonus.m_nProType);
            // Already coloured: no second wrap.
            return bShowColor ? stage::Format("{0}{1}+{2}[-]", P, name, bonus.m_nProValue)
                              : stage::Format("{0}+{1}", name, bonus.m_nProValue);
        }
        // From type 19 on, the table text is itself the format and takes the value: type 19 uses
        // text 33. The colour is added by the common wrap below.
        if (bonus.m_nProType >= 19 && bonus.m_nProType <= 32) text = TableFormat(kAttrNameBase + bonus.m_nProType, bonus.m_nProValue);
        break;
    default: break;
    }
    // The empty test must come before the wrap. Otherwise a bonus without text would return bare
    // colour tags, and GetSuitString would take it for a real one and add its condition.
    if (text.empty() || !bShowColor) return text;
    return stage::Format("{0}{1}[-]", P, text);
}

}  // namespace

std::string ItemInfoTipsLogic::GetSuitString(std::int32_t nSuitID, bool bShowSuitAttr, const CHero* pHero, bool bOneLine,
                                             bool bShowTitle, bool bShowColor, bool bTuJian) {
    if (nSuitID <= 0) return {};
    const auto& suits = CSuitTable::Instance();
    const auto row = suits ? suits->GetSuitPair(nSuitID) : nullptr;
    if (!row) return {};
    std::string out;
    const std::vector<CSuitActive>& bonuses = row->lstSuitProperty;
    if (bShowSuitAttr && !bonuses.empty()) {
        if (bShowTitle) {
            const std::string title = LogicCommon::TableString(eEnumType_EuiqpSuit);
            out += bShowColor ? stage::Format("\n{0}{1}[-] ", kTitleColor, title) : stage::Format("\n{0} ", title);
        }
        // Without a hero the list is empty, so every bonus takes the not-met colour.
        const std::vector<bool> active = pHero != nullptr ? pHero->GetSuitActiveList(nSuitID) : std::vector<bool>{};
        for (std::size_t i = 0; i < bonuses.size(); ++i) {
            // The index test covers a list shorter than the bonuses; an entry beyond its end
            // counts as not met.
            const bool met = i < active.size() && active[i];
            const std::string P = Colour(met ? CC_Meet_Color : CC_NotMeet_Color);
            const std::string text = BonusText(bonuses[i], P, bShowColor);
            if (!text.empty()) {
                const std::string when =
                    TableFormat(eEnumType_SuitActInfo1, bonuses[i].m_nCount, bonuses[i].m_nLevel, bonuses[i].m_nQuality);
                out += text + (bShowColor ? stage::Format("{0}{1}[-]", P, when) : when);
            }
            // The separator depends on the position alone, so it is added even after a bonus that
            // gave no text. The last bonus gets none.
            if (i + 1 < bonuses.size()) out += bOneLine ? "  " : (bTuJian ? "\n" : "\n         ");
        }
        out += "\n";
    }
    // The name line and the pieces are written even when the bonus block is left out.
    out += bShowColor ? stage::Format("{0}--{1}--[-]\n", kPlainColor, row->strName()) : stage::Format("--{0}--\n", row->strName());
    const std::array<std::int32_t, 6> pieces{row->m_nEquipID1, row->m_nEquipID2, row->m_nEquipID3,
                                            row->m_nEquipID4, row->m_nEquipID5, row->m_nEquipID6};
    // A piece number without an item row adds an empty string, so unused places leave no blank
    // line.
    for (const std::int32_t piece : pieces) out += GetSuitPartString(piece, pHero, false, bOneLine, bShowColor);
    return out;
}

std::string ItemInfoTipsLogic::GetSuitPartString(std::int32_t nPartID, const CHero* pHero, bool bIsGods, bool bOneLine,
                                                 bool bShowColor) {
    const auto& items = CItemTable::Instance();
    const auto row = items ? items->GetItemPair(nPartID) : nullptr;
    if (!row) return {};
    std::string W = kPlainColor;
    if (pHero != nullptr) {
        // Only the slot that this piece's equipment type maps to is checked, not all the hero's
        // equipment.
        const CCharItem* worn = pHero->GetEquip(CItemTable::GetEquipPartType(row->m_strEquipType));
        // The null and IsNull tests must stay ahead of the field reads. With bIsGods, a worn piece
        // of quality 5 keeps the plain colour.
        if (worn != nullptr && !worn->IsNull() && worn->m_nItemID == nPartID && (!bIsGods || worn->m_nQuality >= 6))
            W = Colour(CC_CHATCHN_HYPER_QUALITY_2);
    }
    const std::string& N = row->GetItemName();
    const std::string gods = bIsGods ? LogicCommon::TableString(eEnumType_Gods) : std::string();
    if (bOneLine) {
        if (bIsGods) return bShowColor ? stage::Format("{0}{1}{2}[-]  ", W, gods, N) : stage::Format("{0}{1}  ", gods, N);
        return bShowColor ? stage::Format("{0}{1}[-]  ", W, N) : N;
    }
    if (bIsGods) return bShowColor ? stage::Format("{0}{1}{2}\n", W, gods, N) : stage::Format("{0}{1}\n", gods, N);
    return bShowColor ? stage::Format("{0}{1}\n", W, N) : stage::Format("{0}\n", N);
}
