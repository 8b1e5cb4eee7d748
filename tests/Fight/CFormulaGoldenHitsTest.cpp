// Whole attacks against the golden table of tests/fixtures/fight_float32.py:
// each row gives the fighters, skills, coefficient row or formula texts and
// the cards of each deck; the finished results and both fighters' life must
// match the model bit for bit, and every card must be dealt, no more.

#include "Fight/CFormula.h"
#include "Fight/Calculate.h"
#include "Fight/Harness/FightDescription.h"

#include "Stage/core/LogSink.h"
#include "tests/Fight/FighterTokens.h"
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

using fightertokens::Float;
using fightertokens::Int;
using fightertokens::SplitOn;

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
            return fightertokens::SkillToken(s, path, 1, value);
        }
        fightertokens::FighterToken(Fighter(path[0]), path, value, late);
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
};

using float32model::ResultText;

TEST(CFormulaGoldenHits, MatchTheFloat32ModelBitForBit) {
    formulafixture::LoadCaptions();
    const stage::LogCapture quiet;
    const std::vector<std::string> rows = float32model::Rows("HIT");
    ASSERT_GE(rows.size(), 40u);
    int fused = 0;
    for (const std::string& row : rows) {
        const fightertokens::GoldenRow golden = fightertokens::SplitRow(row);
        const std::vector<std::string>& want = golden.want;
        SCOPED_TRACE(golden.name);
        Attack attack;
        for (const auto& [key, value] : golden.inputs) attack.Apply(key, value);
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
