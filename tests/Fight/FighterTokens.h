/*
 * Turns the text of a golden row into a fighter's and a skill's state. SplitRow cuts a row into
 * its name, inputs and wanted tokens; a caller then splits each key into a path and passes it with
 * its value to FighterToken or SkillToken. Those two write the numbered attributes directly and
 * find named fields in tables that map a member's name to a setter. Integers are written in
 * decimal and floats as hexadecimal bit patterns, so no float is rounded on the way. Secret
 * bonuses are only queued by FighterToken, and the caller has to run that queue after the last
 * token.
 */
#pragma once
// The key=value tokens by which the float32 model's rows describe a fighter
// (tests/fixtures/fight_float32_hits.py, fighter_tokens): its attribute
// layers, buffs, fetters, secret bonuses, other data, current slot and
// skill fields.

#include "Fight/CFormularData.h"
#include "Fight/CSkillData.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "tests/Fight/Float32Model.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fightertokens {

// Empty text gives no parts, and a separator at the end adds none: "a." gives just "a". Two
// separators in a row do give an empty part between them, so "a..b" split at the dot has three.
inline std::vector<std::string> SplitOn(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

// A golden row: its name and key=value inputs before " -> ", the wanted
// tokens after it.
struct GoldenRow {
    std::string name;
    // Kept in the order of the row, with repeated keys left in, so for a plain field the last one
    // applied wins.
    std::vector<std::pair<std::string, std::string>> inputs;
    std::vector<std::string> want;
};

// For example, "r1 A.hp=500 S.m_nCount=2 -> 12 0" gives the name "r1", the inputs (A.hp, 500) and
// (S.m_nCount, 2), and the wanted tokens "12" and "0".
inline GoldenRow SplitRow(const std::string& row) {
    GoldenRow r;
    const std::size_t arrow = row.find(" -> ");
    // An ASSERT would not compile in a function that returns a value, so the failure is recorded
    // here and the empty row is returned by hand.
    EXPECT_NE(arrow, std::string::npos) << row.substr(0, 40);
    if (arrow == std::string::npos) return r;
    const std::vector<std::string> inputs = SplitOn(row.substr(0, arrow), ' ');
    r.name = inputs.empty() ? std::string() : inputs[0];
    for (std::size_t i = 1; i < inputs.size(); ++i) {
        const std::size_t eq = inputs[i].find('=');
        // Only the first equals sign splits, so a value may contain more of them. A token without
        // one becomes a key with an empty value, which the number parsers below reject by
        // throwing.
        r.inputs.emplace_back(inputs[i].substr(0, eq), eq == std::string::npos ? "" : inputs[i].substr(eq + 1));
    }
    // The arrow with its two spaces is four characters long.
    r.want = SplitOn(row.substr(arrow + 4), ' ');
    return r;
}

// Throws when the text does not start with a number. The result is narrowed to 32 bits, so where
// long has 64 bits "4294967295" becomes -1.
inline std::int32_t Int(const std::string& v) { return static_cast<std::int32_t>(std::stol(v)); }
// Reads the bit pattern in hexadecimal: "3f800000" is 1.0f. A decimal text would be taken for bits
// as well and give a wrong number.
inline float Float(const std::string& v) { return float32model::FromBits(v); }

// The key is the member's exact spelling, as the rows write it.
template <class T>
using Setters = std::map<std::string, std::function<void(T&, const std::string&)>>;

// The name in the table is made from the member itself, so the two cannot drift apart. The cast to
// the member's own type lets one macro serve integers, flags and enums.
#define FIGHTERTOKENS_INT(T, f) {#f, [](T& x, const std::string& v) { x.f = static_cast<decltype(x.f)>(Int(v)); }}
#define FIGHTERTOKENS_FLOAT(T, f) {#f, [](T& x, const std::string& v) { x.f = Float(v); }}

// The table is built on the first call and then shared, so the returned reference stays valid for
// the whole run.
inline const Setters<CCharOtherData>& OtherFields() {
    static const Setters<CCharOtherData> fields{
        FIGHTERTOKENS_INT(CCharOtherData, m_nBuffDam),          FIGHTERTOKENS_FLOAT(CCharOtherData, m_fBuffDamPer),
        FIGHTERTOKENS_INT(CCharOtherData, m_nEquipDam),         FIGHTERTOKENS_FLOAT(CCharOtherData, m_fEquipDamPer),
        FIGHTERTOKENS_INT(CCharOtherData, m_nOtherDam),         FIGHTERTOKENS_FLOAT(CCharOtherData, m_fOtherDamPer),
        FIGHTERTOKENS_INT(CCharOtherData, m_nJiBanDam),         FIGHTERTOKENS_INT(CCharOtherData, m_nNeiGongXiuWei),
        FIGHTERTOKENS_INT(CCharOtherData, m_nShenFaXiuWei),     FIGHTERTOKENS_INT(CCharOtherData, m_bStrike),
        FIGHTERTOKENS_INT(CCharOtherData, m_bDoubleHit),        FIGHTERTOKENS_INT(CCharOtherData, m_ePreAttackType),
        FIGHTERTOKENS_INT(CCharOtherData, m_nPreAttackAddValue), FIGHTERTOKENS_FLOAT(CCharOtherData, m_fSecretAddDam),
        FIGHTERTOKENS_INT(CCharOtherData, m_eCurAttackType),
    };
    return fields;
}

inline const Setters<CCharSkillOther>& SlotFields() {
    static const Setters<CCharSkillOther> fields{
        FIGHTERTOKENS_INT(CCharSkillOther, m_nGongFaType),      FIGHTERTOKENS_INT(CCharSkillOther, m_nSkillXiuWei),
        FIGHTERTOKENS_INT(CCharSkillOther, m_eCurSpeAttrType),  FIGHTERTOKENS_INT(CCharSkillOther, m_nSpeAttrRate),
        FIGHTERTOKENS_INT(CCharSkillOther, m_nSpeAttrValue),    FIGHTERTOKENS_INT(CCharSkillOther, m_nBeAttackedAddDamPer),
        FIGHTERTOKENS_FLOAT(CCharSkillOther, m_fSkillLvUpStarDamPer),
        FIGHTERTOKENS_INT(CCharSkillOther, m_nSkillLvUpStarAddDam),
    };
    return fields;
}

// The setter follows the member's type, not its prefix: m_nExtraDamPer, m_nExtraDeepenPer and
// m_nExtraWardPer are floats, and their tokens must carry bit patterns.
inline const Setters<CSkillData>& SkillFields() {
    static const Setters<CSkillData> fields{
        FIGHTERTOKENS_INT(CSkillData, m_bStatus),          FIGHTERTOKENS_FLOAT(CSkillData, m_fRate),
        FIGHTERTOKENS_INT(CSkillData, m_bSecKill),         FIGHTERTOKENS_INT(CSkillData, m_nExtraAtt),
        FIGHTERTOKENS_INT(CSkillData, m_nExtraDef),        FIGHTERTOKENS_INT(CSkillData, m_nExtraDam),
        FIGHTERTOKENS_FLOAT(CSkillData, m_nExtraDamPer),   FIGHTERTOKENS_INT(CSkillData, m_nExtraHit),
        FIGHTERTOKENS_INT(CSkillData, m_nExtraDamDeepen),  FIGHTERTOKENS_INT(CSkillData, m_nExtraCrit),
        FIGHTERTOKENS_INT(CSkillData, m_nExtraWard),       FIGHTERTOKENS_INT(CSkillData, m_nExtraCritDef),
        FIGHTERTOKENS_INT(CSkillData, m_nExtraDodge),      FIGHTERTOKENS_FLOAT(CSkillData, m_fMutDamDec),
        FIGHTERTOKENS_FLOAT(CSkillData, m_fSkillDamPer),   FIGHTERTOKENS_INT(CSkillData, m_nCount),
        FIGHTERTOKENS_INT(CSkillData, m_bHaveSkillWeapon), FIGHTERTOKENS_FLOAT(CSkillData, m_nExtraDeepenPer),
        FIGHTERTOKENS_FLOAT(CSkillData, m_nExtraWardPer),
    };
    return fields;
}

#undef FIGHTERTOKENS_INT
#undef FIGHTERTOKENS_FLOAT

template <class T>
void SetField(const Setters<T>& fields, T& target, const std::string& name, const std::string& value) {
    const auto it = fields.find(name);
    // An unknown name fails the test and leaves the target alone, but ASSERT returns from this
    // function only, so the caller carries on with its next token.
    ASSERT_NE(it, fields.end()) << name;
    it->second(target, value);
}

// Writes the base layer alone; the other layers and the cached final keep their values.
inline void SetBase(CFightingLV2& set, int attr, std::int32_t value) { set.Record(attr).nbase = value; }

// A skill token: S.lv2.N or S.field (path without the skill's own prefix).
inline void SkillToken(CSkillData& s, const std::vector<std::string>& path, std::size_t at, const std::string& value) {
    // `at` is the index of the first part after the skill's prefix. With "S.lv2.3" and `at` 1, the
    // value goes to the base of attribute 3.
    if (path[at] == "lv2") return SetBase(*s.m_lv2, std::stoi(path[at + 1]), Int(value));
    SetField(SkillFields(), s, path[at], value);
}

// One token of a fighter's record: path[0] names the fighter, path[1] the
// part. The secret bonuses need the slot's weapon class, so they go to
// `late`, to be applied once every token is in.
inline void FighterToken(CFormularData& x, const std::vector<std::string>& path, const std::string& value,
                         std::vector<std::function<void()>>& late) {
    // The path needs at least two parts, and a third for every kind that names an attribute or a
    // field; the indexing does not check this.
    const std::string& part = path[1];
    if (part == "hp") return static_cast<void>(x.SetCharAttr(eCharAttr_HP, Int(value)));
    if (part == "id") return static_cast<void>(x.SetCharAttr(eCharAttr_OnlyID, Int(value)));
    if (part == "lv2") return SetBase(*x.m_lv2, std::stoi(path[2]), Int(value));
    // Goes to the aura layer, so an lv2 token and an aura token for the same attribute both count,
    // in either order.
    if (part == "aura") return static_cast<void>(x.m_lv2->Record(std::stoi(path[2])).auras_extra = Int(value));
    if (part == "buff" || part == "fetter") {
        // Both branches are members of the same type, so the reference binds to the chosen member
        // itself and not to a copy.
        auto& map = part == "buff" ? x.m_charother->m_dicBuffAttr : x.m_charother->m_dicJiBanAttr;
        // Starts from what earlier tokens stored, so "buff.3" followed by "buff.4" keeps both
        // entries. A fighter without such tokens keeps the map unset, which is not the same as an
        // empty one.
        CCharOtherData::IntMap filled = map.has_value() ? *map : CCharOtherData::IntMap();
        filled.Set(std::stoi(path[2]), Int(value));
        map = filled;
        return;
    }
    if (part == "o") return SetField(OtherFields(), *x.m_charother, path[2], value);
    if (part == "slot") return SetField(SlotFields(), *x.m_charother->m_lstSkill[0], path[2], value);
    // A flag with the top bit set can be written as a negative number; the cast keeps its bits.
    if (part == "status") return x.m_status->ApplySpecialStatusFlag(static_cast<std::uint32_t>(Int(value)));
    if (part == "xiuwei") return static_cast<void>(x.m_secretData->m_nAddSkillXiuWei = Int(value));
    if (part == "secretpro") {
        CFormularData* px = &x;
        const int n = std::stoi(path[2]);
        const std::int32_t v = Int(value);
        // The weapon class is read when the entry runs, so slot tokens that come later in the row
        // still count. The entry holds a pointer to the fighter, which must outlive the queue, and
        // copies of the numbers.
        late.push_back([px, n, v] { px->m_secretData->AddProByType(px->m_charother->GetCurAttackGongFa(), n, v); });
        return;
    }
    ADD_FAILURE() << "unknown fighter field " << part;
}

}  // namespace fightertokens
