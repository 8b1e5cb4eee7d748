/*
 * Turns the text cells of a hero row into value ranges keyed by attribute or skill kind, and keeps
 * the lists and indexes that hero lookups use. InitHero handles one row at a time: it parses the
 * cells, files the row's special skills under each skill, and appends the row to the hero list.
 * The row getters then only read those maps, so they depend on InitHero having run. Quality and
 * display texts are fetched from other tables at call time, with a fallback when such a table is
 * absent.
 */
#include "TervaloUtil/Tables/CHeroTable.h"

#include "Fight/enumFightingLV2.h"
#include "Stage/runtime/NumberText.h"
#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CHero_WuXingTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Streams/UnManagedHelper.h"

#include <array>
#include <string_view>

namespace {

// Later entries line up under the first one, behind the title.
constexpr std::string_view kEntryIndent = "             ";
// The first piece of a base attribute cell gets this key and later pieces count up from it, so the
// order of the pieces in the csv has to follow the enum.
constexpr std::int32_t kFirstBaseAttribute = 3;  // enumFightingLV1 GenGu
// Plays the same part for the pieces of the InitWuXue cell.
constexpr std::int32_t kFirstSkillKind = 1;      // eSkill_ChildType BoJi
// The quality reported when the WuXing table or the row for a value is not there.
constexpr std::int32_t kQualityWithoutRow = 1;

// Ties one text cell of the row to its csv column, used in logged faults, and to the key its range
// gets in m_dicAttrPro. The cell is a pointer to member, so one constant table serves every row.
struct AttributeColumn {
    std::string CHeroPair::*cell;
    int column;
    std::int32_t key;
};

// Columns 27 to 42, each an enumFightingLV2 attribute's range.
constexpr std::array<AttributeColumn, 16> kAttributeColumns{{
    {&CHeroPair::m_strHPMax, 27, eFightingLV2_HPMax},
    {&CHeroPair::m_strMPMax, 28, eFightingLV2_MPMax},
    {&CHeroPair::m_strAttack, 29, eFightingLV2_Attack},
    {&CHeroPair::m_strDef, 30, eFightingLV2_Def},
    {&CHeroPair::m_strDodge, 31, eFightingLV2_Dodge},
    {&CHeroPair::m_strHit, 32, eFightingLV2_Hit},
    {&CHeroPair::m_strCrit, 33, eFightingLV2_Crit},
    {&CHeroPair::m_strCritDef, 34, eFightingLV2_CritDef},
    {&CHeroPair::m_strDamDeepen, 35, eFightingLV2_DamDeepen},
    {&CHeroPair::m_strDamCut, 36, eFightingLV2_DamCut},
    {&CHeroPair::m_strDodgePer, 37, eFightingLV2_DodgePer},
    {&CHeroPair::m_strHitPer, 38, eFightingLV2_HitPer},
    {&CHeroPair::m_strCritPer, 39, eFightingLV2_CritPer},
    {&CHeroPair::m_strCritDefPer, 40, eFightingLV2_CritDefPer},
    {&CHeroPair::m_strDamDeepenPer, 41, eFightingLV2_DamDeepenPer},
    {&CHeroPair::m_strDamCutPer, 42, eFightingLV2_DamCutPer},
}};

// "v" is v..v and "a*b" a..b; an empty cell leaves the range as it is, and
// so does any other shape (logged).
void ReadRange(std::string_view cell, SAttrProInfo& range, const TableCellRef& at) {
    if (cell.empty()) return;
    const auto pieces = TableCells::Pieces(cell, GlobleConfig::SplitSymbol_VarLink());
    std::int32_t nMin = 0;
    std::int32_t nMax = 0;
    bool ok = false;
    // A single "7" gives 7..7 and "5*9" gives 5..9; three or more pieces leave ok false and count
    // as a fault.
    if (pieces.size() == 1) {
        ok = TableCells::Int32Piece(pieces[0], nMin);
        nMax = nMin;
    } else if (pieces.size() == 2) {
        ok = TableCells::Int32Piece(pieces[0], nMin) && TableCells::Int32Piece(pieces[1], nMax);
    }
    if (!ok) {
        at.Fault("the range does not read; it stays as it was");
        return;
    }
    // Assigned only once both bounds have been read, so a cell with one bad half cannot leave a
    // mixed range.
    range = {nMin, nMax};
}

// The ranges of a list cell by position, keyed from firstKey on; an empty
// piece is a range 0..0.
stage::OrderedMap<std::int32_t, SAttrProInfo> RangesByPosition(std::string_view cell, std::int32_t firstKey,
                                                               const TableCellRef& at) {
    stage::OrderedMap<std::int32_t, SAttrProInfo> out;
    // An empty cell gives an empty map, so the getters return null for it, unlike an empty piece
    // inside a list.
    if (cell.empty()) return out;
    std::int32_t key = firstKey;
    for (std::string_view piece : TableCells::Pieces(cell, GlobleConfig::SplitSymbol_Part())) {
        SAttrProInfo range;
        ReadRange(piece, range, at);
        // The key moves on even when a piece is empty or faulty, so later pieces keep their place.
        // With firstKey 3, "5||7*9" gives key 3 the range 5..5, key 4 the default and key 5 the
        // range 7..9.
        out.Set(key++, range);
    }
    return out;
}

std::int32_t QualityOf(std::int32_t nWuXingValue) {
    const auto& table = CHero_WuXingTable::Instance();
    // The reference row is looked up by the WuXing value itself, and the quality is that row's
    // m_nQualityMax.
    const auto row = table ? table->GetHero_WuXingPair(nWuXingValue) : nullptr;
    return row ? row->m_nQualityMax : kQualityWithoutRow;
}

std::string Text(int nID) {
    const auto& strings = CStringTable::Instance();
    return strings ? strings->GetString(nID) : std::string();
}

// The title, then one entry per hero that has a row; entries end with a line
// break, all but the last unless bFirstShow.
std::string SpeSkillText(const CHeroTable& table, const stage::OrderedMap<std::int32_t, std::int32_t>& heroes,
                         bool bFirstShow, bool bIndent) {
    const std::string title = Text(eEnumType_HeroSpeSkillTitle);
    const std::string info = Text(eEnumType_HeroSpeSkillInfo);
    std::string out;
    std::int32_t shown = 0;
    for (const auto& [heroID, bonus] : heroes) {
        const auto hero = table.GetHeroPair(heroID);
        if (!hero) continue;
        // The title is written with the first hero actually shown, so a map whose heroes have no
        // rows gives an empty string and not a lone title.
        if (shown == 0) {
            out += title;
        } else if (bIndent) {
            out += kEntryIndent;
        }
        out += TableText::Format(eEnumType_HeroSpeSkillInfo, info, hero->GetHeroName(), bonus);
        ++shown;
        if (bFirstShow || shown != heroes.Count()) out += '\n';
    }
    return out;
}

}  // namespace

void CHeroTable::InitHero(const std::shared_ptr<CHeroPair>& row) {
    CHeroPair& r = *row;
    const auto at = [&r](int column, std::string_view cell) { return TableCellRef(kCsvName, r.m_nID, column, cell); };
    // The icon pair is split at a plain '*', whatever the list separators are.
    const auto icons = TableCells::Pieces(r.m_strIconFile, '*');
    // Any other number of pieces leaves both icon names as they were.
    if (icons.size() == 2) {
        r.m_strSmallIconName = std::string(icons[0]);
        r.m_strBigIconName = std::string(icons[1]);
    }
    ReadRange(r.m_strWuXinRate, r.m_sWuXin, at(23, r.m_strWuXinRate));
    r.m_dicAttrPro.Clear();
    // A key is set for each column even when its cell is empty, so after InitHero GetAttribute
    // finds a range for all sixteen attributes.
    for (const AttributeColumn& c : kAttributeColumns) {
        SAttrProInfo range;
        const std::string& cell = r.*c.cell;
        ReadRange(cell, range, at(c.column, cell));
        r.m_dicAttrPro.Set(c.key, range);
    }
    r.m_dicFightLv1 = RangesByPosition(r.m_strInitFightLv1, kFirstBaseAttribute, at(24, r.m_strInitFightLv1));
    r.m_dicGrowUp = RangesByPosition(r.m_strGrowUpAttr, kFirstBaseAttribute, at(26, r.m_strGrowUpAttr));
    r.m_dicWuXue = RangesByPosition(r.m_strInitWuXue, kFirstSkillKind, at(25, r.m_strInitWuXue));
    // Builds the reverse index from skill to the heroes that have it, with their bonus. It reads
    // m_dicSpeSkillPro, which must be filled before this runs. The inner map is keyed by hero id,
    // so a hero stands once under a skill.
    for (const auto& [skill, bonus] : r.m_dicSpeSkillPro) {
        if (m_dicSpeSkillHero.Find(skill) == nullptr) {
            m_dicSpeSkillHero.Add(skill, stage::OrderedMap<std::int32_t, std::int32_t>());
        }
        m_dicSpeSkillHero.Find(skill)->Set(r.m_nID, bonus);
    }
    // Rows are only ever appended here; ClearHeroList is what empties the list.
    m_lstHero.push_back(row);
}

void CHeroTable::ClearHeroList() { m_lstHero.clear(); }

const std::vector<std::shared_ptr<CHeroPair>>& CHeroTable::GetHeroList() const { return m_lstHero; }

std::shared_ptr<const CHeroPair> CHeroTable::RandHero(bool /*bMoney*/, bool bSliver) const {
    // Only bSliver chooses the weights; bMoney has no effect. The total is a stored sum and must
    // match the weights added up below. With weights 30, 50 and 20, a draw of 45 is not below 30
    // but is below 80, so the second row is taken.
    const std::int32_t total = bSliver ? m_nSliverSumRate : m_nMoneySumRate;
    if (total <= 0) return nullptr;
    const std::int64_t r = UnManagedHelper::rand(total);
    std::int64_t sum = 0;
    for (const auto& row : m_lst) {
        // The running sum is 64 bits wide so that adding many weights cannot overflow.
        sum += bSliver ? row->m_nSilverRate : row->m_nMoneyRate;
        if (r < sum) return row;
    }
    // Reached when the draw is not below the sum of the weights in the rows; callers have to
    // expect null here as well as for a total of 0.
    return nullptr;
}

std::string CHeroTable::GetHeroSpeSkillInfo(std::int32_t nSpeSkillID, bool bFirstShow, bool bComTips) const {
    const auto* heroes = m_dicSpeSkillHero.Find(nSpeSkillID);
    // Entries are indented unless the text is for bComTips. A skill that no hero has gives an
    // empty string.
    return heroes ? SpeSkillText(*this, *heroes, bFirstShow, !bComTips) : std::string();
}

std::string CHeroTable::GetHeroSpeSkillInfo_Custom(const stage::OrderedMap<std::int32_t, std::int32_t>* dicHero,
                                                   bool bFirstShow) const {
    return dicHero ? SpeSkillText(*this, *dicHero, bFirstShow, true) : std::string();
}

// ---- the row --------------------------------------------------------------

const std::string& CHeroPair::GetHeroName() const {
    // Returns a reference into the row, so it holds only as long as the row does.
    return CommonDefine::Instance().IsShowOldName() ? m_strNameES : m_strName;
}

float CHeroPair::GetSpeSkillJiaCheng(std::int32_t nSkillID) const {
    const std::int32_t* bonus = m_dicSpeSkillPro.Find(nSkillID);
    // The cast comes before the division so the fraction is kept; a skill the hero does not have
    // counts as no bonus.
    return bonus ? static_cast<float>(*bonus) / GlobleConfig::RatePer_100() : 0.0f;
}

// This getter and the three below return null for an unknown key. The pointer leads into the row's
// own map, which InitHero clears or replaces, so it must not be kept across another InitHero on
// the row.
const SAttrProInfo* CHeroPair::GetAttribute(std::int32_t nIndex) const { return m_dicAttrPro.Find(nIndex); }
const SAttrProInfo* CHeroPair::GetFightLv1(std::int32_t nIndex) const { return m_dicFightLv1.Find(nIndex); }
const SAttrProInfo* CHeroPair::GetGrowUp(std::int32_t nIndex) const { return m_dicGrowUp.Find(nIndex); }
const SAttrProInfo* CHeroPair::GetWuXue(std::int32_t nIndex) const { return m_dicWuXue.Find(nIndex); }

bool CHeroPair::IsSameAttr(std::int32_t nIndex) const {
    const SAttrProInfo* range = GetAttribute(nIndex);
    // An attribute without a range counts as fixed, just like one whose two bounds are equal.
    return range == nullptr || range->nMin == range->nMax;
}

std::string CHeroPair::GetXiuWeiString(std::int32_t /*nIndex*/) const { return "0"; }

std::string CHeroPair::GetWuXing() const {
    // The value is shown only when the range is a single number; a real range is displayed as
    // unknown.
    if (m_sWuXin.nMin != m_sWuXin.nMax) return "???";
    return stage::FloatToString(static_cast<float>(m_sWuXin.nMin) / GlobleConfig::RatePer_100());
}

// Goes by the upper bound of the WuXing range, the best this hero can have, while GetMinQuality
// goes by the lower one.
std::int32_t CHeroPair::GetQuality() const { return QualityOf(m_sWuXin.nMax); }

std::int32_t CHeroPair::GetMinQuality() const { return QualityOf(m_sWuXin.nMin); }

std::int32_t CHeroPair::GetDefineSkillByIndex(std::int32_t nIndex) const {
    // The index is tested for being negative before the cast, which would otherwise turn it into a
    // huge unsigned number.
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_lstDefineSkill.size()) return 0;
    return m_lstDefineSkill[static_cast<std::size_t>(nIndex)];
}
