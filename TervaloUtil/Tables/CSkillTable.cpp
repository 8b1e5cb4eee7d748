/*
 * Works out the parts of a skill row that arrive as text, gathers lists and weight sums over the
 * whole table, and answers questions about skills from both. LoadSkill takes one row at a time: it
 * sorts the row into the random lists, parses its cells, adds its weights and hashes its action
 * state names. ClearSkills empties those lists and sums, which RandSkillItem later draws from. The
 * row's methods build state names and transition numbers from its action list, and the table joins
 * two rows' actions in the same way for a change of skill.
 */
#include "TervaloUtil/Tables/CSkillTable.h"

#include "Stage/anim/NameHash.h"
#include "Stage/runtime/StringSplit.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace {

constexpr std::int32_t kLevelsPerStage = 10;
// The weapon slots whose state names are hashed, in hashing order.
constexpr std::array<std::int32_t, 4> kHashedWeapons{eWeaponType_Jian, eWeaponType_Dao, eWeaponType_QuanTao,
                                                     eWeaponType_GunZhang};

using Pieces = std::vector<std::string_view>;

// The pieces are views, so the text they were cut from must outlive them.
Pieces Split(std::string_view text, char sep) { return stage::SplitView(text, sep); }

// "a*b" into two numbers; false for another count (skipped silently) or a
// piece that does not read (logged).
template <class A, class B>
bool Pair(std::string_view entry, A& a, B& b, const TableCellRef& at) {
    const Pieces p = Split(entry, GlobleConfig::SplitSymbol_VarLink());
    // An entry of the wrong shape is left unlogged, while a piece that does not read is reported
    // below.
    if (p.size() != 2) return false;
    bool ok = false;
    // The type of the second target picks the parser at compile time, so one template serves both
    // the float maps and the integer pairs.
    if constexpr (std::is_same_v<B, float>) {
        ok = TableCells::Int32Piece(p[0], a) && TableCells::FloatPiece(p[1], b);
    } else {
        ok = TableCells::Int32Piece(p[0], a) && TableCells::Int32Piece(p[1], b);
    }
    if (!ok) at.Fault("a piece is no number");
    return ok;
}

// "k*v|k*v" into a map to floats; a repeated key keeps its first value.
stage::OrderedMap<std::int32_t, float> FloatMap(std::string_view cell, const TableCellRef& at) {
    stage::OrderedMap<std::int32_t, float> out;
    if (cell.empty()) return out;
    for (std::string_view entry : Split(cell, GlobleConfig::SplitSymbol_Part())) {
        std::int32_t key = 0;
        float value = 0.0f;
        // TryAdd runs after Pair has succeeded, so a broken entry does not reserve its key and a
        // later good one can still take it.
        if (Pair(entry, key, value, at) && !out.TryAdd(std::int32_t(key), float(value))) {
            at.Fault("a key is given twice");
        }
    }
    return out;
}

// "202#3~1.5*4~2": strengthened skill, then attribute~factor items.
stage::OrderedMap<std::int32_t, stage::OrderedMap<std::int32_t, float>> StrengthenMap(std::string_view cell,
                                                                                     const TableCellRef& at) {
    stage::OrderedMap<std::int32_t, stage::OrderedMap<std::int32_t, float>> out;
    if (cell.empty()) return out;
    for (std::string_view entry : Split(cell, GlobleConfig::SplitSymbol_Part())) {
        const Pieces skill = Split(entry, GlobleConfig::SplitSymbol_Var());
        if (skill.size() != 2) continue;
        std::int32_t nSkill = 0;
        if (!TableCells::Int32Piece(skill[0], nSkill)) {
            at.Fault("a skill number is no number");
            continue;
        }
        stage::OrderedMap<std::int32_t, float> factors;
        for (std::string_view item : Split(skill[1], GlobleConfig::SplitSymbol_VarLink())) {
            // The '~' is fixed here, while the other separators come from the configuration.
            const Pieces p = Split(item, '~');
            if (p.size() != 2) continue;
            std::int32_t attr = 0;
            float factor = 0.0f;
            if (!TableCells::Int32Piece(p[0], attr) || !TableCells::FloatPiece(p[1], factor)) {
                at.Fault("a factor piece is no number");
                // Just this item is dropped; the skill keeps its other factors.
                continue;
            }
            if (!factors.TryAdd(std::int32_t(attr), float(factor))) at.Fault("an attribute is given twice");
        }
        // A skill whose items were all dropped is still stored, with an empty factor map.
        if (!out.TryAdd(std::int32_t(nSkill), std::move(factors))) at.Fault("a skill is given twice");
    }
    return out;
}

// Copies the two buffer type texts into the elements numbered 1 and 2. An element that already
// exists keeps its other fields, and an empty text neither creates nor changes one.
void ParseBufferTypeEx(CSkillPair& r) {
    const std::array<std::pair<std::int32_t, const std::string*>, 2> kinds{{{1, &r.m_strBufferType},
                                                                              {2, &r.m_strBufferType2}}};
    for (const auto& [element, text] : kinds) {
        if (text->empty()) continue;
        CSingleElement* e = r.m_dicElement.Find(element);
        if (e == nullptr) {
            r.m_dicElement.Add(std::int32_t(element), CSingleElement{});
            // Looked up again so that e points at the stored element and not at the temporary
            // handed to Add.
            e = r.m_dicElement.Find(element);
        }
        e->m_strBufferType = *text;
    }
}

void AddStatus(const std::string& cell, std::int32_t& id, std::int32_t& rate, const TableCellRef& at) {
    id = 0;
    rate = 0;
    // Pair may have stored the first number before the second one failed, so both are set back to
    // 0. "12*x" therefore ends as 0 and 0, not as 12 and 0.
    if (!Pair(cell, id, rate, at)) {
        id = 0;
        rate = 0;
    }
}

void ParseAddPro(CSkillPair& r, const TableCellRef& at) {
    r.m_lstAddPro.clear();
    if (r.m_strAddPro.empty()) return;
    for (std::string_view entry : Split(r.m_strAddPro, GlobleConfig::SplitSymbol_Part())) {
        CSkillProInfo info;
        // Entries keep their order and repeats here; GetAddPro adds up the repeats later.
        if (Pair(entry, info.m_nProIndex, info.m_nProValue, at)) r.m_lstAddPro.push_back(info);
    }
}

// Reads "equip*per*damage". With "7*1*50" the row gets equipment 7, the per flag set and a damage
// of 50.
void ParseSpeWeapon(CSkillPair& r, const TableCellRef& at) {
    r.m_nEquipID = 0;
    r.m_nAddDam = 0;
    r.m_bAddDamPer = false;
    const Pieces p = Split(r.m_strSpeWeaponAddDam, GlobleConfig::SplitSymbol_VarLink());
    if (p.size() != 3) return;
    std::int32_t equip = 0;
    std::int32_t per = 0;
    std::int32_t dam = 0;
    // The numbers go to locals first, so one bad piece leaves all three fields at the values set
    // above and not half filled.
    if (!TableCells::Int32Piece(p[0], equip) || !TableCells::Int32Piece(p[1], per) ||
        !TableCells::Int32Piece(p[2], dam)) {
        at.Fault("a special weapon piece is no number");
        return;
    }
    r.m_nEquipID = equip;
    r.m_bAddDamPer = per != 0;
    r.m_nAddDam = dam;
}

// The cells the framework's parsers do not cover: the add-statuses, the
// float maps, the added properties, the strengthened skills and the weapon.
void Init(CSkillPair& r, std::string_view table) {
    // Ties a cell to its table, row and column, so that a logged fault can be traced. The numbers
    // passed below must match the columns of the cells they go with.
    const auto at = [&](int column, const std::string& cell) { return TableCellRef(table, r.m_nID, column, cell); };
    r.m_eSkillType = CSkillTable::GetType(r.m_strType);
    AddStatus(r.m_strAddStatuMe, r.m_nAddStatuID_Me, r.m_nAddStatuRate_Me, at(20, r.m_strAddStatuMe));
    AddStatus(r.m_strAddStatuTarget, r.m_nAddStatuID_Target, r.m_nAddStatuRate_Target, at(21, r.m_strAddStatuTarget));
    r.m_dicKeZhiSkill = FloatMap(r.m_strKeZhiSkill, at(32, r.m_strKeZhiSkill));
    r.m_dicStrengthenMe = FloatMap(r.m_strStrengthenMe, at(46, r.m_strStrengthenMe));
    ParseAddPro(r, at(43, r.m_strAddPro));
    r.m_dicStrengthenSkill = StrengthenMap(r.m_strStrengthenSkill, at(45, r.m_strStrengthenSkill));
    ParseSpeWeapon(r, at(50, r.m_strSpeWeaponAddDam));
}

// The decimal text as an int32 by the runtime's rules, 0 when it does not read.
bool ParseInt(const std::string& text, std::int32_t& out) { return TableCells::Int32Piece(text, out); }

// Adds the weapon type times TransScaler to a transition number. The sum is done unsigned because
// signed overflow is undefined in C++, while unsigned arithmetic wraps.
std::int32_t AddWeapon(std::int32_t value, std::int32_t weaponType) {
    const auto scaled = static_cast<std::uint32_t>(weaponType) * static_cast<std::uint32_t>(GlobleConfig::TransScaler);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + scaled);
}

}  // namespace

// ---- the table ------------------------------------------------------------

void CSkillTable::LoadSkill(const std::shared_ptr<CSkillPair>& row) {
    CSkillPair& r = *row;
    // m_lstAction has to be filled before this method runs, because the state names hashed at its
    // end are built from it.
    ParseBufferTypeEx(r);
    // A row with the lottery flag enters none of the three random lists, but the rest of this
    // method still applies to it.
    if (!r.m_bHasLottery) {
        m_lstCanRandSkill.push_back(r.m_nID);
        // The type is worked out from the text here because Init, which sets m_eSkillType, has not
        // run yet.
        if (GetType(r.m_strType) == eSkill_Type::eType_WaiGong) {
            m_lstSkill_ZhanDouShouDong.push_back(r.m_nID);
        } else {
            m_lstSkill_ZhanDouBeiDong.push_back(r.m_nID);
        }
    }
    Init(r, kCsvName);
    // The condition has to match the one in RandSkillItem: the sums must cover the same rows that
    // the draw walks through.
    if (r.m_bCanLearn) {
        m_nMoneySumRate = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_nMoneySumRate) + static_cast<std::uint32_t>(r.m_nMoneyRate));
        m_nSliverSumRate = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_nSliverSumRate) + static_cast<std::uint32_t>(r.m_nSilverRate));
    }
    // The first row of a child type decides its shown name; later rows do not replace it.
    m_dicChildTypeName.TryAdd(static_cast<std::int32_t>(GetChildType(r.m_strChildType)), std::string(r.m_strChildShow));
    r.CalcLastActStateHash();
}

// Needed before the rows are loaded again. Without it the lists would hold each skill twice and
// the sums would count the old weights along with the new.
void CSkillTable::ClearSkills() {
    m_lstCanRandSkill.clear();
    m_lstSkill_ZhanDouBeiDong.clear();
    m_lstSkill_ZhanDouShouDong.clear();
    m_nMoneySumRate = 0;
    m_nSliverSumRate = 0;
}

std::string CSkillTable::GetChildTypeShow(std::int32_t nChildType) const {
    const std::string* name = m_dicChildTypeName.Find(nChildType);
    return name != nullptr ? *name : std::string();
}

bool CSkillTable::IsAvail(std::int64_t nSkillID) const {
    // Checked before the cast, since an ID outside 32 bits would otherwise be cut down and could
    // name a different skill.
    if (nSkillID < INT32_MIN || nSkillID > INT32_MAX) return false;
    const auto row = GetSkillPair(static_cast<std::int32_t>(nSkillID));
    return row && IsAvail(static_cast<std::int32_t>(GetSkilObjectType(row->m_strSkilObjectType)));
}

bool CSkillTable::IsAvail(std::int32_t type) {
    return type == static_cast<std::int32_t>(eSkill_SkilObjectType::eSkilObjectType_WoFangDanTi) ||
           type == static_cast<std::int32_t>(eSkill_SkilObjectType::eSkilObjectType_WoFangQuanTi);
}

// Tests the group targets of both sides, whereas IsAvail tests both target kinds of one side.
bool CSkillTable::IsMuchAtt(std::int32_t type) {
    return type == static_cast<std::int32_t>(eSkill_SkilObjectType::eSkilObjectType_DiFangQuanTi) ||
           type == static_cast<std::int32_t>(eSkill_SkilObjectType::eSkilObjectType_WoFangQuanTi);
}

// The reverse of reading the cell: gives the table text for a buffer type, or an empty string when
// no entry with a text has that value.
std::string CSkillTable::GetSkillBufferTypeString(std::int32_t nType) {
    for (const TableEnumEntry& e : TableEnumTraits<eSkill_BufferType>::Entries()) {
        if (e.hasCsv && e.value == nType) return std::string(e.csv);
    }
    return {};
}

// Weighted draw over the learnable skills, by money or by silver weight. With weights 30, 0 and 70
// the total is 100; a draw of 45 is not below 30, passes the second row and is below 100 at the
// third, whose ID is returned.
std::int32_t CSkillTable::RandSkillItem(bool bMoney) const {
    const std::int32_t total = bMoney ? m_nMoneySumRate : m_nSliverSumRate;
    // Without weights there is nothing to draw from, and 0 stands for no skill.
    if (total == 0) return 0;
    const std::int64_t r = UnManagedHelper::rand(total);
    std::int64_t sum = 0;
    for (const auto& row : m_lst) {
        if (!row->m_bCanLearn) continue;
        const std::int32_t weight = bMoney ? row->m_nMoneyRate : row->m_nSilverRate;
        sum += weight;
        // A row without a positive weight cannot be picked, even if the draw lies below the
        // running sum.
        if (weight > 0 && r < sum) return row->m_nID;
    }
    return 0;
}

// Finds the attribute named by the text and stores the value in the form that attribute uses. When
// the text is empty or unknown, both outputs stay as the caller set them.
void CSkillTable::ParseBuffer(std::int32_t nGetValue, std::int32_t& lv2type, DataWeight::SingleUnion& data,
                              std::string_view strType) {
    if (strType.empty()) return;
    std::int32_t attr = CFightingLV2::GetTypeByCaption(strType);
    // The caption is tried first, so it wins if a text is also the name of another attribute.
    if (attr == eFightingLV2_None) attr = CFightingLV2::GetTypeByName(strType);
    if (attr == eFightingLV2_None) return;
    lv2type = attr;
    switch (CFightingLV2::GetDataType(attr)) {
        case CsvEx::Typefloat: data.Set_fVal(static_cast<float>(nGetValue)); break;
        case CsvEx::TypeInt: data.Set_iVal(nGetValue); break;
        // Keeps the low byte, so 1 stores 1 and 256 stores 0.
        case CsvEx::TypeBool: data.Set_sbVal(static_cast<std::int8_t>(nGetValue & 0xFF)); break;
        default: break;
    }
}

void CSkillTable::ApplyToLV2(std::string_view strBufferType, std::int32_t nGetValue, CFightingLV2* lv2,
                             bool bResetData, std::int32_t dataFlag) {
    if (lv2 == nullptr) return;
    // Has to come before the update, or the new value would be cleared with the old ones.
    if (bResetData) lv2->Clear(dataFlag);
    // The start value matters: ParseBuffer does not touch it for an unknown text, and the update
    // below is then made with eFightingLV2_None.
    std::int32_t attr = eFightingLV2_None;
    DataWeight::SingleUnion value;
    ParseBuffer(nGetValue, attr, value, strBufferType);
    lv2->UpdateSingleData(attr, value, dataFlag, true);
}

bool CSkillTable::CheckSameSkillName(const std::string& strName) const {
    for (const auto& row : m_lst) {
        // Compares with the name currently shown, so the answer depends on the old-name setting
        // that GetSkillName reads.
        if (row->GetSkillName() == strName) return true;
    }
    return false;
}

// Splits a running level into a stage and a level from 1 to 10 within it, then puts them into a
// text from the string table. 25 gives stage 3, level 5; 20 gives stage 2, level 10; 7 stays in
// stage 1.
std::string CSkillTable::GetSkillLevelString(std::int32_t nValue, bool bIsJueJi) {
    std::int32_t stage = 1;
    std::int32_t level = nValue;
    if (nValue > kLevelsPerStage) {
        stage = nValue / kLevelsPerStage + (nValue % kLevelsPerStage != 0 ? 1 : 0);
        level = nValue % kLevelsPerStage;
        // A full stage leaves remainder 0 but is shown as level 10 of that stage, not as level 0
        // of the next.
        if (level == 0) level = kLevelsPerStage;
    }
    const auto& strings = CStringTable::Instance();
    const int id = bIsJueJi ? eEnumType_JueJiLevel : eEnumType_SkillLevel;
    const std::string text = strings ? strings->GetString(id) : std::string();
    // The eEnumType_JueJiLevel text is given the stage alone, the other one both numbers.
    return bIsJueJi ? TableText::Format(id, text, stage) : TableText::Format(id, text, stage, level);
}

// Builds the number for going from one skill to the next by joining digits: the first skill's
// actions, its action count, the second skill's actions and a 1. Actions 1, 2 followed by action 3
// give "12", "2", "3", "1", so 12231, plus the weapon's share. -1 means there is no such
// transition, 0 that the digits did not read.
std::int32_t CSkillTable::CalcTransitionValue(const CSkillPair* fromSkill, const CSkillPair* toSkill,
                                              std::int32_t weaponType) {
    if (fromSkill == nullptr || toSkill == nullptr) return -1;
    const auto school = GetChildType(toSkill->m_strChildType);
    // The target's child type alone is checked; the starting skill may be of either kind.
    if (school == eSkill_ChildType::eChildType_ShenFa || school == eSkill_ChildType::eChildType_XinFa) return -1;
    const std::string from = fromSkill->JoinedActions();
    const std::string to = toSkill->JoinedActions();
    if (from.empty() || to.empty()) return -1;
    std::int32_t value = 0;
    if (!ParseInt(from + std::to_string(fromSkill->GetActCount()) + to + "1", value)) {
        DebugCustom::LogError("技能之间动作转换值解析有误");
        return 0;
    }
    return AddWeapon(value, weaponType);
}

std::string_view CSkillTable::GetWeaponTypeSuffix(std::int32_t type) {
    switch (type) {
        case eWeaponType_QuanTao: return "_glove";
        case eWeaponType_Dao: return "_knife";
        case eWeaponType_Jian: return "_sword";
        case eWeaponType_GunZhang: return "_stick";
        case eWeaponType_AnQi: return "_darts";
        default: return "";
    }
}

// ---- the row --------------------------------------------------------------

const std::string& CSkillPair::GetSkillName() const {
    // Returns a reference into the row, so it must not be kept longer than the row.
    return CommonDefine::Instance().IsShowOldName() ? m_strNameES : m_strName;
}

bool CSkillPair::CanLearnHeros(std::int32_t nHeroID) const {
    // An empty list means that there is no restriction and every hero can learn the skill.
    return m_lstHeros.empty() || std::find(m_lstHeros.begin(), m_lstHeros.end(), nHeroID) != m_lstHeros.end();
}

float CSkillPair::GetSkillTypeDamPer(std::int32_t nSkillTypeID) const {
    return nSkillTypeID == m_nSkillTypeID ? m_fSkillTypeDamPer : 0.0f;
}

std::int32_t CSkillPair::GetFirstActID() const { return m_lstAction.empty() ? 0 : m_lstAction.front(); }

std::int32_t CSkillPair::GetActCount() const {
    // A skill without listed actions counts as one action, although GetFirstActID gives 0 for it.
    return m_lstAction.empty() ? 1 : static_cast<std::int32_t>(m_lstAction.size());
}

bool CSkillPair::IsSameAct() const { return GetFirstActID() == m_nNextActID; }

bool CSkillPair::IsNextActID(std::int32_t nConActID) const {
    // The test above 0 keeps a skill without actions, whose first action reads as 0, from matching
    // a request for 0.
    return nConActID == GetFirstActID() && nConActID > 0;
}

// Joins the numbers without a separator, so 1, 23 and 12, 3 both give "123".
std::string CSkillPair::JoinedActions() const {
    std::string out;
    for (std::int32_t act : m_lstAction) out += std::to_string(act);
    return out;
}

// Same text as JoinedActions, but an empty result is logged with the skill's name.
std::string CSkillPair::GetActionsString() const {
    std::string out = JoinedActions();
    if (out.empty()) DebugCustom::LogError("解析动作转换值有误,请检查 ：" + m_strName);
    return out;
}

// The joined actions followed by the first one: 1, 2, 3 give "123_1".
std::string CSkillPair::GetCombActionSuffix() const {
    if (m_lstAction.empty()) return {};
    return JoinedActions() + "_" + std::to_string(m_lstAction.front());
}

// Names the state of the last action, as the suffix is the number of actions. Actions 1, 2, 3 with
// eWeaponType_Jian give "attack_sword_comb_123_3".
std::string CSkillPair::GetLastActStateName(std::int32_t weaponType) const {
    if (m_lstAction.empty()) return {};
    return "attack" + std::string(CSkillTable::GetWeaponTypeSuffix(weaponType)) + "_comb_" + JoinedActions() + "_" +
           std::to_string(m_lstAction.size());
}

void CSkillPair::CalcLastActStateHash() {
    for (std::int32_t w : kHashedWeapons) {
        // The slot is the weapon type itself, so StateHash must be large enough for the highest
        // type in kHashedWeapons.
        StateHash[static_cast<std::size_t>(w)] = stage::NameHash(GetLastActStateName(w));
    }
}

bool CSkillPair::isLastStateHash(std::int32_t hash) const {
    // Looks at the hashed slots alone, so whatever the other slots hold cannot cause a match.
    return std::any_of(kHashedWeapons.begin(), kHashedWeapons.end(),
                       [&](std::int32_t w) { return StateHash[static_cast<std::size_t>(w)] == hash; });
}

// The form for one skill: its actions with a 1 behind them, so 1, 2 give 121 before the weapon's
// share is added. Unlike the table's method for two skills, it returns 0 and logs nothing more
// when the digits do not read.
std::int32_t CSkillPair::CalcTransitionValue(std::int32_t weaponType) const {
    std::int32_t value = 0;
    if (!ParseInt(GetActionsString() + "1", value)) return 0;
    return AddWeapon(value, weaponType);
}

// Sums the added properties by index and leaves out values that are not positive. (3, 10), (3, 5)
// and (4, 0) give one entry, 3 with 15. The result is nullopt, not an empty map, when nothing
// remains.
std::optional<stage::OrderedMap<std::int32_t, std::int32_t>> CSkillPair::GetAddPro() const {
    if (m_lstAddPro.empty()) return std::nullopt;
    stage::OrderedMap<std::int32_t, std::int32_t> out;
    for (const CSkillProInfo& info : m_lstAddPro) {
        if (info.m_nProValue <= 0) continue;
        if (std::int32_t* sum = out.Find(info.m_nProIndex)) {
            *sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(*sum) + static_cast<std::uint32_t>(info.m_nProValue));
        } else {
            out.Add(std::int32_t(info.m_nProIndex), std::int32_t(info.m_nProValue));
        }
    }
    if (out.Empty()) return std::nullopt;
    return out;
}
