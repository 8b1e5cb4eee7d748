// Whole attacks against the golden table of tests/fixtures/fight_float32.py:
// each row gives the fighters, skills, coefficient row or formula texts and
// the cards of each deck; the finished results and both fighters' life must
// match the model bit for bit, and every card must be dealt, no more.

#include "Fight/CFormula.h"
#include "Fight/Calculate.h"
#include "Fight/Harness/FightDescription.h"

#include "Stage/core/LogSink.h"
#include "tests/Fight/Float32Model.h"
#include "tests/Fight/FormulaFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using formulafixture::MakeFighter;
using formulafixture::MakeSkill;
using formulafixture::ScriptedCards;

std::vector<std::string> SplitOn(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

std::int32_t Int(const std::string& v) { return static_cast<std::int32_t>(std::stol(v)); }
float Float(const std::string& v) { return float32model::FromBits(v); }

template <class T>
using Setters = std::map<std::string, std::function<void(T&, const std::string&)>>;

#define INT_FIELD(T, f) {#f, [](T& x, const std::string& v) { x.f = static_cast<decltype(x.f)>(Int(v)); }}
#define FLOAT_FIELD(T, f) {#f, [](T& x, const std::string& v) { x.f = Float(v); }}

const Setters<CCharOtherData>& OtherFields() {
    static const Setters<CCharOtherData> fields{
        INT_FIELD(CCharOtherData, m_nBuffDam),         FLOAT_FIELD(CCharOtherData, m_fBuffDamPer),
        INT_FIELD(CCharOtherData, m_nEquipDam),        FLOAT_FIELD(CCharOtherData, m_fEquipDamPer),
        INT_FIELD(CCharOtherData, m_nOtherDam),        FLOAT_FIELD(CCharOtherData, m_fOtherDamPer),
        INT_FIELD(CCharOtherData, m_nJiBanDam),        INT_FIELD(CCharOtherData, m_nNeiGongXiuWei),
        INT_FIELD(CCharOtherData, m_nShenFaXiuWei),    INT_FIELD(CCharOtherData, m_bStrike),
        INT_FIELD(CCharOtherData, m_bDoubleHit),       INT_FIELD(CCharOtherData, m_ePreAttackType),
        INT_FIELD(CCharOtherData, m_nPreAttackAddValue), FLOAT_FIELD(CCharOtherData, m_fSecretAddDam),
    };
    return fields;
}

const Setters<CCharSkillOther>& SlotFields() {
    static const Setters<CCharSkillOther> fields{
        INT_FIELD(CCharSkillOther, m_nGongFaType),       INT_FIELD(CCharSkillOther, m_nSkillXiuWei),
        INT_FIELD(CCharSkillOther, m_eCurSpeAttrType),   INT_FIELD(CCharSkillOther, m_nSpeAttrRate),
        INT_FIELD(CCharSkillOther, m_nSpeAttrValue),     INT_FIELD(CCharSkillOther, m_nBeAttackedAddDamPer),
        FLOAT_FIELD(CCharSkillOther, m_fSkillLvUpStarDamPer), INT_FIELD(CCharSkillOther, m_nSkillLvUpStarAddDam),
    };
    return fields;
}

const Setters<CSkillData>& SkillFields() {
    static const Setters<CSkillData> fields{
        INT_FIELD(CSkillData, m_bStatus),        FLOAT_FIELD(CSkillData, m_fRate),
        INT_FIELD(CSkillData, m_bSecKill),       INT_FIELD(CSkillData, m_nExtraAtt),
        INT_FIELD(CSkillData, m_nExtraDef),      INT_FIELD(CSkillData, m_nExtraDam),
        FLOAT_FIELD(CSkillData, m_nExtraDamPer), INT_FIELD(CSkillData, m_nExtraHit),
        INT_FIELD(CSkillData, m_nExtraDamDeepen), INT_FIELD(CSkillData, m_nExtraCrit),
        INT_FIELD(CSkillData, m_nExtraWard),     INT_FIELD(CSkillData, m_nExtraCritDef),
        INT_FIELD(CSkillData, m_nExtraDodge),    FLOAT_FIELD(CSkillData, m_fMutDamDec),
        FLOAT_FIELD(CSkillData, m_fSkillDamPer), INT_FIELD(CSkillData, m_nCount),
        INT_FIELD(CSkillData, m_bHaveSkillWeapon),
    };
    return fields;
}

#undef INT_FIELD
#undef FLOAT_FIELD

template <class T>
void SetField(const Setters<T>& fields, T& target, const std::string& name, const std::string& value) {
    const auto it = fields.find(name);
    ASSERT_NE(it, fields.end()) << name;
    it->second(target, value);
}

// One attack as the row describes it.
struct Attack {
    std::shared_ptr<ScriptedCards> cards = std::make_shared<ScriptedCards>();
    std::shared_ptr<CFormularData> attacker;
    std::vector<std::shared_ptr<CFormularData>> targets;
    std::shared_ptr<CSkillData> skill = MakeSkill();
    std::shared_ptr<CSkillData> tagSkill = MakeSkill();
    std::vector<float> mods;
    bool coefficients = false;
    bool normal = false;
    bool much = false;
    std::map<int, std::string> formulas;
    // Applied once every fighter exists: the secret bonuses need the slot's
    // weapon class.
    std::vector<std::function<void()>> late;

    CFormularData& Fighter(const std::string& who) {
        if (who == "A") return *(attacker ? attacker : attacker = MakeFighter(0, 0));
        const std::size_t i = std::stoul(who.substr(1));
        while (targets.size() <= i) targets.push_back(MakeFighter(0, 0));
        return *targets[i];
    }

    void Apply(const std::string& key, const std::string& value) {
        const std::vector<std::string> path = SplitOn(key, '.');
        if (path.size() == 1) return Option(key, value);
        if (path[0] == "cards") {
            std::vector<std::int32_t> list;
            for (const std::string& c : SplitOn(value, ',')) list.push_back(Int(c));
            cards->Add(fightharness::DeckNames().at(path[1]), list);
            return;
        }
        if (path[0] == "S" || path[0] == "TS") {
            CSkillData& s = path[0] == "S" ? *skill : *tagSkill;
            if (path[1] == "lv2") return formulafixture::SetBase(*s.m_lv2, std::stoi(path[2]), Int(value));
            return SetField(SkillFields(), s, path[1], value);
        }
        FighterField(Fighter(path[0]), path, value);
    }

    void Option(const std::string& key, const std::string& value) {
        if (key == "path") coefficients = value == "coef";
        if (key == "normal") normal = value == "1";
        if (key == "much") much = value == "1";
        if (key == "yazhi") {
            Calculate::ClassMap table;
            if (value == "1") table.Set(1, 2);
            Calculate::Instance().InitGongFaKeZhi(table);
        }
        if (key == "mods") {
            for (const std::string& m : SplitOn(value, ',')) mods.push_back(Float(m));
        }
        if (key.size() == 2 && key[0] == 'f') formulas[key[1] - '0'] = value;
    }

    void FighterField(CFormularData& x, const std::vector<std::string>& path, const std::string& value) {
        const std::string& part = path[1];
        if (part == "hp") return static_cast<void>(x.SetCharAttr(eCharAttr_HP, Int(value)));
        if (part == "id") return static_cast<void>(x.SetCharAttr(eCharAttr_OnlyID, Int(value)));
        if (part == "lv2") return formulafixture::SetBase(*x.m_lv2, std::stoi(path[2]), Int(value));
        if (part == "aura") return static_cast<void>(x.m_lv2->Record(std::stoi(path[2])).auras_extra = Int(value));
        if (part == "buff" || part == "fetter") {
            auto& map = part == "buff" ? x.m_charother->m_dicBuffAttr : x.m_charother->m_dicJiBanAttr;
            CCharOtherData::IntMap filled = map.has_value() ? *map : CCharOtherData::IntMap();
            filled.Set(std::stoi(path[2]), Int(value));
            map = filled;
            return;
        }
        if (part == "o") return SetField(OtherFields(), *x.m_charother, path[2], value);
        if (part == "slot") return SetField(SlotFields(), formulafixture::Slot(x), path[2], value);
        if (part == "status") return x.m_status->ApplySpecialStatusFlag(static_cast<std::uint32_t>(Int(value)));
        if (part == "xiuwei") return static_cast<void>(x.m_secretData->m_nAddSkillXiuWei = Int(value));
        if (part == "secretpro") {
            CFormularData* px = &x;
            const int n = std::stoi(path[2]);
            const std::int32_t v = Int(value);
            late.push_back([px, n, v] { px->m_secretData->AddProByType(px->m_charother->GetCurAttackGongFa(), n, v); });
            return;
        }
        ADD_FAILURE() << "unknown fighter field " << part;
    }
};

using float32model::ResultText;

TEST(CFormulaGoldenHits, MatchTheFloat32ModelBitForBit) {
    formulafixture::LoadCaptions();
    const stage::LogCapture quiet;
    const std::vector<std::string> rows = float32model::Rows("HIT");
    ASSERT_GE(rows.size(), 40u);
    int fused = 0;
    for (const std::string& row : rows) {
        const std::size_t arrow = row.find(" -> ");
        ASSERT_NE(arrow, std::string::npos);
        const std::vector<std::string> inputs = SplitOn(row.substr(0, arrow), ' ');
        const std::vector<std::string> want = SplitOn(row.substr(arrow + 4), ' ');
        const std::string& name = inputs[0];
        SCOPED_TRACE(name);
        Attack attack;
        for (std::size_t i = 1; i < inputs.size(); ++i) {
            const std::size_t eq = inputs[i].find('=');
            attack.Apply(inputs[i].substr(0, eq), inputs[i].substr(eq + 1));
        }
        for (const auto& step : attack.late) step();
        CFormula engine(attack.cards);
        for (const auto& [id, text] : attack.formulas) engine.AddFormular(id, text);
        CFormula::Results results;
        engine.OnceCalcByLocalVersion(attack.targets, attack.attacker, attack.skill, &results, attack.normal,
                                      attack.coefficients ? &attack.mods : nullptr, attack.much, attack.tagSkill);
        attack.cards->ExpectAllDealt();
        std::vector<std::string> got;
        for (const CAttTargetResult& r : results) got.push_back(ResultText(r));
        got.push_back("hpA=" + std::to_string(attack.attacker->GetCharAttr(eCharAttr_HP)));
        for (std::size_t i = 0; i < attack.targets.size(); ++i) {
            got.push_back("hp" + std::to_string(i) + "=" + std::to_string(attack.targets[i]->GetCharAttr(eCharAttr_HP)));
        }
        if (want.back() == "FMA=1") ++fused;
        EXPECT_EQ(got, std::vector<std::string>(want.begin(), want.end() - 1));
    }
    Calculate::ResetInstance();
    // At least one row changes when a multiply and an add are fused, so a
    // build without -ffp-contract=off fails this test.
    EXPECT_GE(fused, 1);
}

}  // namespace
