/*
 * Reads the per-level cells of a secret skill into number lists and serves attributes, texts and
 * costs for a given level. InitData fills a row and settles two level counts, one for the base
 * attributes and one for the extra ones; the getters depend on both. Most level getters take
 * levels from 1 and answer 0 or nothing outside the list. Base and extra attributes share the same
 * helpers, LevelPro for the values and ProDesc for the text, and differ only in the lists and the
 * level count they pass.
 */
#include "TervaloUtil/Tables/CSkillSecretTable.h"

#include "Fight/enumFightingLV2.h"
#include "Stage/runtime/StringSplit.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

#include <array>

namespace {

using ProMap = stage::OrderedMap<std::int32_t, std::int32_t>;
using IntList = std::vector<std::int32_t>;

// The ten attributes of a level, in the order the lists and the texts use.
constexpr std::array<std::int32_t, 10> kLevelAttrs{
    eFightingLV2_HPMax,   eFightingLV2_Attack,  eFightingLV2_Def,       eFightingLV2_Dodge,  eFightingLV2_Hit,
    eFightingLV2_Crit,    eFightingLV2_CritDef, eFightingLV2_DamDeepen, eFightingLV2_DamCut, eFightingLV2_Speed};

// The attribute's name is string-table text attribute + 14.
constexpr std::int32_t kAttrNameText = 14;
constexpr std::string_view kGainOpen = "[0FFF28]";
constexpr std::string_view kGainClose = "[-]";

// A level list: the numbers above 0, later entries moving up a level past a
// dropped one.
IntList ParseProperty(std::string_view cell, const TableCellRef& at) {
    IntList out;
    if (cell.empty()) return out;
    for (std::string_view piece : stage::SplitView(cell, GlobleConfig::SplitSymbol_Part())) {
        std::int32_t v = 0;
        if (!TableCells::Int32Piece(piece, v)) {
            at.Fault("a level entry is no number");
            continue;
        }
        // Entries 10, 0 and 30 leave a list of 10 and 30, so level 2 reads 30 and the length is 2.
        // Level counts are taken from this shortened length.
        if (v > 0) out.push_back(v);
    }
    return out;
}

// Entry nLevel - 1, or 0 outside the list.
std::int32_t LevelEntry(const IntList& list, std::int32_t nLevel) {
    // The test for levels below 1 comes first, because a negative level would turn into a huge
    // number in the cast.
    if (nLevel < 1 || static_cast<std::size_t>(nLevel) > list.size()) return 0;
    return list[static_cast<std::size_t>(nLevel - 1)];
}

// Cells hold whole hundredths: an entry of 25 gives 0.25.
float Hundredths(const IntList& list, std::int32_t nLevel) {
    const std::int32_t v = LevelEntry(list, nLevel);
    return v > 0 ? static_cast<float>(v) / 100.0f : 0.0f;
}

// One level's attribute map over ten lists, bounded by the level count.
ProMap LevelPro(const std::array<const IntList*, 10>& lists, std::int32_t nLevel, std::int32_t nMax) {
    ProMap out;
    // nMax limits the level even where a single list is longer, so stray entries past the level
    // count are never used.
    if (nLevel < 1 || nLevel > nMax) return out;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const std::int32_t v = LevelEntry(*lists[i], nLevel);
        // The position in lists picks the attribute id, so callers must pass their lists in the
        // order of kLevelAttrs. Attributes without a value are left out of the map and so out of
        // the text.
        if (v > 0) out.Add(kLevelAttrs[i], v);
    }
    return out;
}

// The name is empty when there is no string table.
std::string AttrName(std::int32_t attr) {
    const auto& strings = CStringTable::Instance();
    return strings ? strings->GetString(attr + kAttrNameText) : std::string();
}

// "name +value" per entry, with the gain to next where asked.
std::string ProText(const ProMap& cur, const ProMap* next, bool bOneLine) {
    std::string out;
    bool first = true;
    for (const auto& [attr, value] : cur) {
        if (!first) out += bOneLine ? "   " : "\n";
        first = false;
        out += AttrName(attr) + " +" + std::to_string(value);
        // Only attributes of the current level are listed, and one that the next level lacks gets
        // no gain. With 50 now and 80 next, the entry ends in +50 followed by (+30) inside the
        // gain marks.
        const std::int32_t* nextValue = next != nullptr ? next->Find(attr) : nullptr;
        if (nextValue != nullptr) {
            out += std::string(kGainOpen) + "(+" + std::to_string(*nextValue - value) + ")" + std::string(kGainClose);
        }
    }
    return out;
}

// The level text: a level 0 shows level 1 without gains.
template <class Pro>
std::string ProDesc(Pro pro, std::int32_t nLevel, std::int32_t nMax, bool bShowNext, bool bOneLine) {
    if (nLevel < 0 || nLevel > nMax) return {};
    const ProMap cur = pro(nLevel);
    ProMap next;
    // At the highest level nLevel + 1 lies past the level count, so next is empty and no gains
    // appear.
    if (nLevel == 0 || bShowNext) next = pro(nLevel + 1);
    // Level 0 has no attributes of its own, so the text previews level 1, and it is empty when the
    // row has no levels at all.
    if (nLevel == 0) return next.Empty() ? std::string() : ProText(next, nullptr, bOneLine);
    return ProText(cur, bShowNext ? &next : nullptr, bOneLine);
}

}  // namespace

namespace {

// Derive: the first non-empty list gives the level count.
void Derive(std::int32_t& nMax, const IntList& list) {
    // A count that is already set is kept, so the order of the calls decides which list sets it.
    if (nMax == 0 && !list.empty()) nMax = static_cast<std::int32_t>(list.size());
}

void Compare(const CSkillSecretPair& row, std::int32_t nMax, std::size_t count, std::string_view label,
             std::string_view cell) {
    // A mismatch is only logged and the row stays in use. Empty lists are exempt, since a skill
    // need not have every attribute. The count excludes dropped entries, so a 0 inside a cell can
    // also show up as a mismatch.
    if (nMax > 0 && count > 0 && count != static_cast<std::size_t>(nMax)) {
        DebugCustom::LogError("SkillSecret.csv ID:" + std::to_string(row.m_nID) + std::string(label) +
                              std::string(cell) + " Error!!!!");
    }
}

}  // namespace

void CSkillSecretTable::InitData(const std::shared_ptr<CSkillSecretPair>& row) {
    CSkillSecretPair& r = *row;
    const auto at = [&r](int column, const std::string& cell) { return TableCellRef(kCsvName, r.m_nID, column, cell); };
    // Fills the target list from its cell and returns its length, so that a Compare call can read
    // and check a list in one step.
    const auto list = [&](IntList& out, const std::string& cell, int column) {
        out = ParseProperty(cell, at(column, cell));
        return out.size();
    };

    r.m_lstProDesc = stage::Split(r.m_strDesc, GlobleConfig::SplitSymbol_Part());
    // Clearing the list for an empty cell keeps anything the split may return from counting as a
    // level.
    if (r.m_strDesc.empty()) r.m_lstProDesc.clear();
    r.m_nMaxProValue = 0;
    r.m_nMaxSpeProValue = 0;
    // The descriptions have the first say on the level count; the HP list and then the other
    // attributes stand in when there are none.
    if (!r.m_lstProDesc.empty()) r.m_nMaxProValue = static_cast<std::int32_t>(r.m_lstProDesc.size());
    list(r.m_lstHP, r.m_strHP, 10);
    Derive(r.m_nMaxProValue, r.m_lstHP);

    struct Level {
        IntList* list;
        const std::string* cell;
        std::string_view label;
    };
    const std::array<Level, 9> base{{{&r.m_lstAttack, &r.m_strAttack, "  Attack:"},
                                     {&r.m_lstDef, &r.m_strDef, "  Def:"},
                                     {&r.m_lstDodge, &r.m_strDodge, "  Dodge:"},
                                     {&r.m_lstHit, &r.m_strHit, "  Hit:"},
                                     {&r.m_lstCrit, &r.m_strCrit, "  Crit:"},
                                     {&r.m_lstCritDef, &r.m_strCritDef, "  CritDef:"},
                                     {&r.m_lstDamDeepen, &r.m_strDamDeepen, "  DamDeepen:"},
                                     {&r.m_lstDamCut, &r.m_strDamCut, "  DamCut:"},
                                     {&r.m_lstSpeed, &r.m_strSpeed, "  Speed:"}}};
    // The column number runs on through both loops, 11 to 19 for the base lists and 20 to 29 for
    // the extra ones. The entries of both arrays must therefore stay in the column order of the
    // table.
    int column = 11;
    for (const Level& l : base) {
        // The list is filled while the arguments of Compare are evaluated, so Derive has to come
        // after it.
        Compare(r, r.m_nMaxProValue, list(*l.list, *l.cell, column++), l.label, *l.cell);
        Derive(r.m_nMaxProValue, *l.list);
    }
    const std::array<Level, 10> extra{{{&r.m_lstExtraHP, &r.m_strExtraHP, "  HP:"},
                                       {&r.m_lstExtraAttack, &r.m_strExtraAttack, "  Attack:"},
                                       {&r.m_lstExtraDef, &r.m_strExtraDef, "  Def:"},
                                       {&r.m_lstExtraDodge, &r.m_strExtraDodge, "  Dodge:"},
                                       {&r.m_lstExtraHit, &r.m_strExtraHit, "  Hit:"},
                                       {&r.m_lstExtraCrit, &r.m_strExtraCrit, "  Crit:"},
                                       {&r.m_lstExtraCritDef, &r.m_strExtraCritDef, "  CritDef:"},
                                       {&r.m_lstExtraDamDeepen, &r.m_strExtraDamDeepen, "  DamDeepen:"},
                                       {&r.m_lstExtraDamCut, &r.m_strExtraDamCut, "  DamCut:"},
                                       {&r.m_lstExtraSpeed, &r.m_strExtraSpeed, "  Speed:"}}};
    for (const Level& l : extra) {
        // The extra lists have a level count of their own, which starts at 0, so the first filled
        // list sets it and the later ones are checked against it.
        Compare(r, r.m_nMaxSpeProValue, list(*l.list, *l.cell, column++), l.label, *l.cell);
        Derive(r.m_nMaxSpeProValue, *l.list);
    }
    // These columns are not contiguous, so each entry carries its own number.
    const std::array<std::pair<Level, int>, 5> more{{{{&r.m_lstEffect, &r.m_strEffect, "  Effect:"}, 30},
                                                     {{&r.m_lstNeedCount, &r.m_strNeedCount, "  NeedCount:"}, 31},
                                                     {{&r.m_lstAddWeiLi, &r.m_strAddWeiLi, "  AddWeiLi:"}, 33},
                                                     {{&r.m_lstDecSkillExp, &r.m_strDecSkillExp, "  DecSkillExp:"}, 34},
                                                     {{&r.m_lstDecSpeed, &r.m_strDecSpeed, "  DecSpeed:"}, 35}}};
    for (const auto& [l, col] : more) {
        // These lists are checked against the level count but never set it, so a row with nothing
        // else filled stays at 0 levels.
        Compare(r, r.m_nMaxProValue, list(*l.list, *l.cell, col), l.label, *l.cell);
    }

    // Both fields are reset first, so a cell without exactly two parts leaves index 0 and an empty
    // list.
    r.m_nAddFightProIndex = 0;
    r.m_lstAddFightPro.clear();
    const auto fight = stage::SplitView(r.m_strAddFightPro, GlobleConfig::SplitSymbol_VarLink());
    if (fight.size() == 2) {
        if (!TableCells::Int32Piece(fight[0], r.m_nAddFightProIndex)) {
            at(37, r.m_strAddFightPro).Fault("the fight attribute is no number");
        }
        // The first part of the cell is an index and the second a level list with its own
        // separator. The list is read even when the index is no number.
        r.m_lstAddFightPro = ParseProperty(fight[1], at(37, r.m_strAddFightPro));
        Compare(r, r.m_nMaxProValue, r.m_lstAddFightPro.size(), "  AddFightPro:", r.m_strAddFightPro);
    }
    Compare(r, r.m_nMaxProValue, list(r.m_lstCancleProCount, r.m_strCancleProCount, 43), "  CancleProCount:",
            r.m_strCancleProCount);
    // This list is not checked, so its length may differ from the level count without a log line.
    list(r.m_lstClearStateID, r.m_strClearStateID, 46);
}

// Goes through all rows on each call and keeps table order; the type is worked out from the row's
// text each time.
std::vector<std::shared_ptr<const CSkillSecretPair>> CSkillSecretTable::GetSecretListByType(
    eSkillSecret_SkillType type) const {
    std::vector<std::shared_ptr<const CSkillSecretPair>> out;
    for (const auto& row : m_lst) {
        if (GetSkillType(row->m_strSkillType) == type) out.push_back(row);
    }
    return out;
}

// Numbers outside 1 to 4 give 0.
std::int32_t CSkillSecretTable::GetSecretChildType(std::int32_t nSkillChildType) {
    switch (nSkillChildType) {
        case 1: return static_cast<std::int32_t>(eSkillSecret_ChildType::eChildType_QuanFa);
        case 2: return static_cast<std::int32_t>(eSkillSecret_ChildType::eChildType_DaoFa);
        case 3: return static_cast<std::int32_t>(eSkillSecret_ChildType::eChildType_GunFa);
        case 4: return static_cast<std::int32_t>(eSkillSecret_ChildType::eChildType_JianFa);
        default: return 0;
    }
}

std::string CSkillSecretPair::GetSecretDesc(std::int32_t nLevel) const {
    // Levels 0 and 1 share the first description, and a negative level gets it too. A level past
    // the list gives an empty text.
    const std::size_t i = static_cast<std::size_t>(nLevel > 1 ? nLevel - 1 : 0);
    return i < m_lstProDesc.size() ? m_lstProDesc[i] : std::string();
}

// The lists stand in the order of kLevelAttrs, which LevelPro relies on; swapping two would put
// values under the wrong attribute.
ProMap CSkillSecretPair::GetSecretPro(std::int32_t nLevel) const {
    return LevelPro({&m_lstHP, &m_lstAttack, &m_lstDef, &m_lstDodge, &m_lstHit, &m_lstCrit, &m_lstCritDef,
                     &m_lstDamDeepen, &m_lstDamCut, &m_lstSpeed},
                    nLevel, m_nMaxProValue);
}

// Bounded by the extra level count, so a level that is valid for the base attributes may give an
// empty map here.
ProMap CSkillSecretPair::GetSecretExtraPro(std::int32_t nLevel) const {
    return LevelPro({&m_lstExtraHP, &m_lstExtraAttack, &m_lstExtraDef, &m_lstExtraDodge, &m_lstExtraHit,
                     &m_lstExtraCrit, &m_lstExtraCritDef, &m_lstExtraDamDeepen, &m_lstExtraDamCut, &m_lstExtraSpeed},
                    nLevel, m_nMaxSpeProValue);
}

// A negative level or one above the level count gives an empty text.
std::string CSkillSecretPair::GetSecretProDesc(std::int32_t nLevel, bool bShowNext, bool bOneLine) const {
    return ProDesc([this](std::int32_t n) { return GetSecretPro(n); }, nLevel, m_nMaxProValue, bShowNext, bOneLine);
}

std::string CSkillSecretPair::GetSecretExtraProDesc(std::int32_t nLevel, bool bShowNext, bool bOneLine) const {
    return ProDesc([this](std::int32_t n) { return GetSecretExtraPro(n); }, nLevel, m_nMaxSpeProValue, bShowNext,
                   bOneLine);
}

// This list is read from level 0, unlike the other level lists: with entries 5 and 8, level 0
// needs 5, level 1 needs 8 and level 2 gives 0.
std::int32_t CSkillSecretPair::GetNeedCount(std::int32_t nLevel) const {
    if (nLevel < 0 || static_cast<std::size_t>(nLevel) >= m_lstNeedCount.size()) return 0;
    return m_lstNeedCount[static_cast<std::size_t>(nLevel)];
}

// A row without levels counts as being at its maximum from level 0 on.
bool CSkillSecretPair::IsMaxLevel(std::int32_t nLevel) const { return nLevel >= m_nMaxProValue; }

float CSkillSecretPair::GetSecretAddWeiLi(std::int32_t nLevel) const { return Hundredths(m_lstAddWeiLi, nLevel); }
float CSkillSecretPair::GetDecSkillExp(std::int32_t nLevel) const { return Hundredths(m_lstDecSkillExp, nLevel); }
float CSkillSecretPair::GetDecSpeed(std::int32_t nLevel) const { return Hundredths(m_lstDecSpeed, nLevel); }

// The value comes from m_nMaxSpeed in hundredths: 150 gives 1.5, and anything below 1 gives 0.
float CSkillSecretPair::GetMinSpeed() const {
    return m_nMaxSpeed >= 1 ? static_cast<float>(m_nMaxSpeed) / 100.0f : 0.0f;
}

// Gives only the number for the level; the index from the same cell is kept apart in
// m_nAddFightProIndex.
std::int32_t CSkillSecretPair::GetSecretAddFightPro(std::int32_t nLevel) const {
    return LevelEntry(m_lstAddFightPro, nLevel);
}
std::int32_t CSkillSecretPair::GetSecretEffectID(std::int32_t nLevel) const { return LevelEntry(m_lstEffect, nLevel); }
// A result of 0 means there is no entry for the level, since a parsed list holds only numbers
// above 0.
std::int32_t CSkillSecretPair::GetClearStateID(std::int32_t nLevel) const {
    return LevelEntry(m_lstClearStateID, nLevel);
}
