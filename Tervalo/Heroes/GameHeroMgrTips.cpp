// The roster's skill tooltip texts: the attributes a skill adds, its extra
// values, which skills it strengthens and which it restrains, in the label
// markup of the screens ("[rrggbb]" switches the colour, "[-]" ends it).

#include "Tervalo/Heroes/GameHeroMgr.h"

#include "Fight/CFormula.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/Narrowing.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// An attribute's name is the string table row at its index plus this base, so attribute 1 reads
// row 15 and attribute 6 reads row 20. The name rows have to stay in the same order as the
// attribute indexes.
constexpr int kAttrNameBase = 14;
constexpr int kColourQuality2 = 20;    // CC_CHATCHN_HYPER_QUALITY_2

const char* const kTitleColour = "[6B4C30]";
const char* const kLineColour = "[323325]";
const char* const kIndent = "         ";

std::string T(int n) { return LogicCommon::TableString(n); }

using hero_rows::SkillRow;

// The plus sign is fixed text. With name X and value 12 the plain form is "X +12" and the coloured
// one "[323325]X +12[-]"; the colour is closed within the line, so joined lines don't depend on
// each other's markup.
std::string Line(bool bShowColor, const std::string& name, std::int32_t value) {
    return bShowColor ? stage::Format("{0}{1} +{2}[-]", kLineColour, name, value) : stage::Format("{0} +{1}", name, value);
}

// The entries of a relation map with that form, separated; none when no
// entry names a skill row.
std::string RelationBlock(const stage::OrderedMap<std::int32_t, float>& map, const char* form, const std::string& sep) {
    // The form receives the skill name as {0} and the percentage as {1}. The map holds fractions,
    // so 0.25 is multiplied to 25 before it is written, and the percent sign comes from the form.
    std::string out;
    std::int32_t added = 0;
    for (const auto& [skillId, fraction] : map) {
        const std::shared_ptr<const CSkillPair> row = SkillRow(skillId);
        if (!row) continue;
        out += stage::Format(form, row->GetSkillName(), stage::FloatToString(fraction * 100.0f));
        ++added;
        if (added < map.Count()) out += sep;
    }
    return out;
}

}  // namespace

// The id is read in two ways. If the master's bag holds an item with that unique id, the item's
// table id is used; otherwise the number itself is taken as a table id, which lets a skill that is
// not owned be described too. A missing role or bag simply leads to the second reading.
std::string GameHeroMgr::GetSkillAddProInfo(std::int64_t lOnlyID, bool bShowTitle, std::int32_t nMaxPro,
                                            std::int32_t nStartIndex, bool bOneLine, bool bShowColor) const {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    const CCharItem* held = bag ? bag->GetItemByOnlyeID(lOnlyID) : nullptr;
    std::int64_t itemId = held ? held->m_nItemID : lOnlyID;
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    // The range is checked before the narrowing cast. An id such as 5000000000 would otherwise
    // wrap to 705032704 and could pick an unrelated row.
    if (!items || itemId < INT32_MIN || itemId > INT32_MAX) return {};
    const std::shared_ptr<const CItemPair> itemRow = items->GetItemPair(static_cast<std::int32_t>(itemId));
    if (!itemRow) return {};
    // Only a held item can take the custom path, because the custom skill is looked up by the
    // unique id and not by the table id. Mind the argument order: bOneLine comes before the two
    // counts here but after them in this method's own list, and a mix-up would still compile,
    // since bool and int convert into each other.
    if (held != nullptr && itemRow->IsCustomSkill()) {
        return GetSkillAddProInfo_Custom(lOnlyID, bShowTitle, bOneLine, nMaxPro, nStartIndex, bShowColor);
    }
    // The item row's id serves as the skill row's id as well. An item without a skill row gives an
    // empty text.
    const std::shared_ptr<const CSkillPair> row = SkillRow(itemRow->m_nID);
    if (!row) return {};
    return GetSkillAddProInfoText(bShowTitle, bOneLine, nMaxPro, nStartIndex, row->m_nExtraAtt, 0, row->m_nExtraHit,
                                  row->m_fChengZhangMod, row->m_nExtraDamDeepen, row->m_nExtraCrit, row->m_lstAddPro,
                                  bShowColor);
}

std::string GameHeroMgr::GetSkillAddProInfo_Custom(std::int64_t lOnlyID, bool bShowTitle, bool bOneLine,
                                                   std::int32_t nMaxPro, std::int32_t nStartIndex,
                                                   bool bShowColor) const {
    // The values come from the custom skill's own record instead of a table row, but go through
    // the same text builder, so both kinds of skill look alike.
    const CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(lOnlyID);
    if (skill == nullptr) return {};
    return GetSkillAddProInfoText(bShowTitle, bOneLine, nMaxPro, nStartIndex, skill->nExtraAtt, 0, skill->nExtraHit,
                                  skill->fChengZhangMod, skill->nExtraDamDeepen, skill->nExtraCrit, skill->lstAddPro,
                                  bShowColor);
}

std::string GameHeroMgr::GetSkillAddProInfoText(bool bShowTitle, bool bOneLine, std::int32_t nMaxPro,
                                                std::int32_t nStartIndex, std::int32_t nExtraAtt,
                                                std::int64_t /*nExtraDamage*/, std::int32_t nExtraHit,
                                                float fChengZhangMod, std::int32_t nExtraDamDeepen,
                                                std::int32_t nExtraCrit, const std::vector<CSkillProInfo>& lstAddPro,
                                                bool bShowColor) {
    std::string text;
    if (bShowTitle) text += bShowColor ? stage::Format("{0}{1}[-]", kTitleColour, T(eEnumType_SkillAddProTitle)) : T(eEnumType_SkillAddProTitle);
    std::int32_t number = 0;
    std::int32_t shown = 0;
    // Numbers the line; whether it is shown, with its indent written.
    const auto next = [&]() {
        // The number goes up for skipped lines as well, since nStartIndex counts lines from the
        // start of the full list and not from the first one shown.
        ++number;
        if (number <= nStartIndex || (nMaxPro != 0 && shown >= nMaxPro)) return false;
        if (number > 1 && bShowTitle) text += kIndent;
        ++shown;
        return true;
    };
    for (std::size_t i = 0; i < lstAddPro.size(); ++i) {
        const CSkillProInfo& pro = lstAddPro[i];
        // next() has to be the last test: it counts the line and may write the indent. Called for
        // an entry with no index or value, it would use up a number and shift the window.
        if (pro.m_nProIndex <= 0 || pro.m_nProValue <= 0 || !next()) continue;
        const std::int32_t value = stage::FloatToInt32(
            CFormula::Formular_SkillProAdd(pro.m_nProValue, 1, fChengZhangMod, pro.m_nProIndex, 0, 0.0f));
        text += Line(bShowColor, T(pro.m_nProIndex + kAttrNameBase), value);
        if (bOneLine) {
            text += "  ";
        } else if (i + 1 != lstAddPro.size()) {
            text += "\n";
        }
    }
    // The extra values continue the numbering of the attributes. With two attributes, start 1 and
    // maximum 2, the text holds the second attribute and the first extra value above zero.
    const std::pair<int, std::int32_t> extras[] = {
        {eEnumType_SkillExtraAtt, nExtraAtt}, {eEnumType_SkillExtraHit, nExtraHit}, {eEnumType_SkillExtraDamDeep, nExtraDamDeepen}, {eEnumType_SkillExtraCrit, nExtraCrit}};
    for (const auto& [nameText, value] : extras) {
        if (value <= 0 || !next()) continue;
        text += Line(bShowColor, T(nameText), value);
        text += bOneLine ? "  " : "\n";
    }
    return text;
}

std::string GameHeroMgr::GetSkillKeZhiInfo(bool bOneLine, std::int64_t lID, bool bComTip, bool bBagInfo, bool bShowTitle,
                                           bool bStrengthenSkill, bool bKeZhiSkill) {
    // This separates the entries within one block. The longer form indents the following entries
    // for the wider layout, while bComTip starts them at the left edge.
    const std::string sep = bOneLine ? "  " : (bComTip ? "\n" : "\n             ");
    std::string text;
    bool strengthened = false;
    if (bStrengthenSkill) {
        const std::optional<StrengthenList> map = GetStrengthenSkillList(lID);
        if (map && !map->Empty()) {
            std::string block = RelationBlock(*map, "{0} +{1}%", sep);
            const int title = bBagInfo ? eEnumType_SkillAddProInfo : eEnumType_SkillAddProInfoEx;
            // The title string is a format that takes the finished block as its argument, so the
            // block must be complete before this call.
            if (bShowTitle) block = LogicCommon::TableFormat(title, block);
            text += block;
            strengthened = true;
        }
    }
    if (!bKeZhiSkill) return text;
    std::int64_t rowId = lID;
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(lID)) {
        const CCustomSkill* skill = custom.GetCustomSkill(lID);
        if (skill == nullptr) return text;
        // A custom skill has no restraint map read from its own record here; the map comes from
        // the skill row that nSkillIcon names. The strengthening part above keeps using lID
        // itself.
        rowId = skill->nSkillIcon;
    }
    const std::shared_ptr<const CSkillPair> row = SkillRow(rowId);
    if (!row || row->m_dicKeZhiSkill.Empty()) return text;
    std::string block = RelationBlock(row->m_dicKeZhiSkill, "{0} -{1}%", sep);
    const int title = bBagInfo ? eEnumType_SkillDecProInfo : eEnumType_SkillDecProInfoEx;
    if (bShowTitle) block = LogicCommon::TableFormat(title, block);
    // The break between the two blocks is written only when the first one exists, and it is a line
    // break in one-line mode too.
    if (strengthened) text += "\n";
    text += block;
    return text;
}

// The bonus lines show the table value and stop at the first worked-out
// value below 1, as the game has always shown them; nothing calls this.
std::string GameHeroMgr::GetHeroSkillValueText(const CHero* pHero, std::int64_t nSkillID) {
    if (pHero == nullptr) return {};
    const std::shared_ptr<const CSkillPair> row = SkillRow(nSkillID);
    const CCharSkill* skill = pHero->GetSkillByID(nSkillID);
    if (!row || skill == nullptr) return {};
    const std::int32_t l = skill->GetSkillLv();
    // A hero without a trick list for this skill is treated as one with an empty list, so the
    // lookups below need no special case.
    const std::vector<std::int32_t> tricks =
        pHero->GetLearnTrickList(nSkillID).value_or(std::vector<std::int32_t>{});
    const auto trick = [&](std::int32_t key) { return TableCommon::GetTrickValueByType(row.get(), key, tricks); };
    // Each total adds its own trick value, told apart by the keys -1 to -5. Crit is worked out
    // ahead of the table because the bonus loop starts from it as well.
    const std::int32_t crit = LogicCommon::GetExtraValue(l, row->m_nExtraCrit, 0) + trick(-5);
    const std::pair<int, std::int32_t> totals[] = {
        {eEnumType_SkillExtraAtt, LogicCommon::GetExtraAtt(l, row->m_nExtraAtt, row->m_fWeiLiMod, 0, &row->m_dicStrengthenMe) + trick(-1)},
        {eEnumType_SkillExtraDam, LogicCommon::GetExtraDam_New(l, row->m_nExtraDamage, row->m_fWeiLiMod) + trick(-2)},
        {eEnumType_SkillExtraHit, LogicCommon::GetExtraValue(l, row->m_nExtraHit, 0) + trick(-3)},
        {eEnumType_SkillExtraDamDeep, LogicCommon::GetExtraValue(l, row->m_nExtraDamDeepen, 0) + trick(-4)},
        {eEnumType_SkillExtraCrit, crit},
    };
    std::string pieces;
    for (const auto& [nameText, total] : totals) {
        if (total > 0) pieces += stage::Format("{0} +{1}  ", T(nameText), total);
    }
    std::int32_t worked = crit;
    for (const CSkillProInfo& pro : row->m_lstAddPro) {
        if (worked < 1) break;
        worked = LogicCommon::GetExtraAddPro(skill, pro.m_nProIndex, pro.m_nProValue, 0, nullptr, nullptr,
                                             row->m_nQuality, row->m_fChengZhangMod, skill->GetSkillStar());
        if (worked < 1) break;
        pieces += stage::Format("{0} +{1}  ", T(pro.m_nProIndex + kAttrNameBase), pro.m_nProValue);
    }
    // With no total or bonus above zero the whole text is empty, so the result heading never
    // stands alone.
    if (pieces.empty()) return {};
    return stage::Format("{0}{1}{2}[-]", CColor_Configure::Instance().getColorString(kColourQuality2), T(eEnumType_GB_Result),
                         pieces);
}
