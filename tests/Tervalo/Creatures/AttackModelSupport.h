#pragma once
// The float32 fight model beside the attack state's hits: the cards the
// formulas drew, the fighters' and skills' records as the model's tokens
// (tests/fixtures/attack_float32.py), and a run of the model over the
// attacks seen.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Fight/CCharOtherData.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CFormularData.h"
#include "Fight/CSkillData.h"
#include "Fight/FormulaCards.h"
#include "Fight/enumFightingLV2.h"
#include "Fight/Harness/CyclingCards.h"
#include "Fight/Harness/FightDescription.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "TervaloUtil/Tables/CCharModulusTableFixture.h"
#include "tests/Fight/Float32Model.h"
#include "tests/Stage/TempDir.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace crttest {

// Deals the cycling cards and keeps what each deck dealt.
class RecordingCards : public IFormulaCards {
public:
    explicit RecordingCards(std::vector<std::int32_t> cards) : inner(std::move(cards)) {}
    std::int32_t Deal(eFormulaDeck deck) override {
        const std::int32_t card = inner.Deal(deck);
        dealt[deck].push_back(card);
        return card;
    }
    // The dealt cards as the model's tokens; the record starts anew.
    std::string TakeTokens() {
        std::ostringstream out;
        for (const auto& [name, deck] : fightharness::DeckNames()) {
            const auto it = dealt.find(deck);
            if (it == dealt.end() || it->second.empty()) continue;
            out << " cards." << name << '=';
            for (std::size_t i = 0; i < it->second.size(); ++i) out << (i ? "," : "") << it->second[i];
        }
        dealt.clear();
        return out.str();
    }
    fightharness::CyclingCards inner;
    std::map<eFormulaDeck, std::vector<std::int32_t>> dealt;
};

namespace attackmodel {

inline std::string Bits(float v) { return float32model::Bits(v); }

// A set's non-zero bases; an empty set still shows, as a zero first base,
// since the model reads a missing set as no set at all.
inline void AttributeTokens(std::ostringstream& out, const std::string& who, const CFightingLV2* set) {
    if (!set) return;
    bool bAny = false;
    for (int n = 1; n < eFightingLV2_Max; ++n) {
        const auto& r = set->Record(n);
        if (r.nbase == 0) continue;
        out << ' ' << who << ".lv2." << n << '=' << r.nbase;
        bAny = true;
    }
    if (!bAny) out << ' ' << who << ".lv2.1=0";
}

inline void FighterTokens(std::ostringstream& out, const std::string& who, CFormularData& x, std::int64_t hp) {
    out << ' ' << who << ".hp=" << hp << ' ' << who << ".id=" << x.GetCharAttr(eCharAttr_OnlyID);
    AttributeTokens(out, who, x.m_lv2.get());
    // What the fight's turns leave on the fighter: a granted double hit, a
    // counter-attack under way, and the last defence.
    if (const CCharOtherData* o = x.m_charother.get()) {
        const std::pair<const char*, std::int64_t> turn[] = {{"m_bDoubleHit", o->m_bDoubleHit},
                                                             {"m_bStrike", o->m_bStrike},
                                                             {"m_ePreAttackType", o->m_ePreAttackType},
                                                             {"m_nPreAttackAddValue", o->m_nPreAttackAddValue}};
        for (const auto& [name, v] : turn) out << ' ' << who << ".o." << name << '=' << v;
    }
}

inline void SkillTokens(std::ostringstream& out, const std::string& who, const CSkillData& s) {
    AttributeTokens(out, who, s.m_lv2.get());
    const std::pair<const char*, std::int64_t> ints[] = {
        {"m_bStatus", s.m_bStatus},       {"m_bSecKill", s.m_bSecKill},         {"m_nExtraAtt", s.m_nExtraAtt},
        {"m_nExtraDef", s.m_nExtraDef},   {"m_nExtraDam", s.m_nExtraDam},       {"m_nExtraHit", s.m_nExtraHit},
        {"m_nExtraDamDeepen", s.m_nExtraDamDeepen}, {"m_nExtraCrit", s.m_nExtraCrit},
        {"m_nExtraWard", s.m_nExtraWard}, {"m_nExtraCritDef", s.m_nExtraCritDef}, {"m_nExtraDodge", s.m_nExtraDodge},
        {"m_nCount", s.m_nCount},         {"m_bHaveSkillWeapon", s.m_bHaveSkillWeapon}};
    for (const auto& [name, v] : ints) out << ' ' << who << '.' << name << '=' << v;
    const std::pair<const char*, float> floats[] = {{"m_fRate", s.m_fRate},
                                                     {"m_nExtraDamPer", s.m_nExtraDamPer},
                                                     {"m_fMutDamDec", s.m_fMutDamDec},
                                                     {"m_fSkillDamPer", s.m_fSkillDamPer}};
    for (const auto& [name, v] : floats) out << ' ' << who << '.' << name << '=' << Bits(v);
}

// The coefficient rows: row 1 a normal attack's, row 2 a skill's.
inline void InstallModulusRows() {
    static std::deque<std::vector<std::pair<std::string, std::string>>> kept;
    auto modulus = [](const char* id, const char* type, const char* att) {
        const auto& k = kept.emplace_back(std::vector<std::pair<std::string, std::string>>{
            {"m_nID", id},          {"m_strType", type},        {"m_fDefMod", "0.5"},
            {"m_fAttMod1", att},    {"m_fPoJiMod1", "0.5"},     {"m_fCriMod1", "0.5"},
            {"m_fGongFaYaZhiMod", "1.2"}, {"m_fKouXueMod1", "1"}, {"m_fMuchAttackMod", "0.7"},
            {"m_fHitMod1", "1.2"},  {"m_fHitMod2", "500"},      {"m_fBaoJiMod1", "1.1"},
            {"m_fBaoJiMod2", "800"}, {"m_fGeDangMod1", "1.05"}, {"m_fGeDangMod2", "600"},
            {"m_fCritDamMod1", "1.5"}, {"m_fGeDangDamMod1", "1"}, {"m_fXiuWeiMod1", "0.5"},
            {"m_fXiuWeiMod2", "1000"}, {"m_fWeaponMod", "0.8"}, {"m_fCritMutMod1", "0.9"},
            {"m_fCritMutMod2", "50"}});
        tablefixture::Cells out;
        for (const auto& [name, value] : k) out.emplace_back(name, value);
        return out;
    };
    tablefixture::Install<CCharModulusTable, CCharModulusTableFixture>(
        {modulus("1", "PuTongGongji", "0.3"), modulus("2", "JiNengGongJi", "0.1")});
}

// The head of a skill's attack on the coefficient path of the row's mods.
inline std::string SkillAttackHead(const std::vector<float>& mods) {
    std::ostringstream out;
    out << "path=coef normal=0 much=0 yazhi=0 mods=";
    for (std::size_t i = 0; i < mods.size(); ++i) out << (i ? "," : "") << Bits(mods[i]);
    return out.str();
}

// The model's line for each attack of `input` (one a line).
inline std::vector<std::string> RunModel(const std::vector<std::string>& input) {
    stagetest::TempDir dir;
    std::string text;
    for (const std::string& l : input) text += l + "\n";
    const auto path = dir.Write("attacks.txt", text);
    const auto run = externaltool::RunCommand(externaltool::Python() + " " +
                                              externaltool::Fixture("attack_float32.py") + " " + path.string());
    EXPECT_EQ(run.status, 0) << run.out;
    std::vector<std::string> model;
    std::istringstream rows(run.out);
    for (std::string row; std::getline(rows, row);) model.push_back(row);
    return model;
}

}  // namespace attackmodel
}  // namespace crttest
