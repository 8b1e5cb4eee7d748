// The formula texts, their term vocabulary and the table path.

#include "Fight/CFormula.h"

#include "Stage/core/LogSink.h"
#include "Stage/runtime/Exceptions.h"
#include "tests/Fight/FormulaFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using formulafixture::MakeFighter;
using formulafixture::MakeSkill;
using formulafixture::ScriptedCards;
using formulafixture::SetBase;
using stage::LogLevel;

// Runs CFormula on formula texts, from looking up a single term to a whole attack through
// OnceCalcByLocalVersion. The fixture gives both fighters different attack values, so a result
// shows whose attribute was read, and keeps one engine and one set of scripted cards per test.
// Cards must be added to their decks before the attack that draws them, because TableHit also
// fails when a card is left over. Formula 2 is the damage text and formula 4 the critical chance.
std::string Caption(int attr) { return std::string(kFightingLV2Names[static_cast<std::size_t>(attr)].chinese); }

class CFormulaTexts : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the engine is built: the vocabulary is taken from the captions in the
        // constructor, and a later load doesn't fill it.
        formulafixture::LoadCaptions();
        SetBase(*attacker->m_lv2, eFightingLV2_Attack, 1000);
        SetBase(*target->m_lv2, eFightingLV2_Attack, 640);
        SetBase(*target->m_lv2, eFightingLV2_HPMax, 7777);
        engine = std::make_unique<CFormula>(cards);
        engine->SetAttacker(attacker);
        engine->SetSkill(skill, MakeSkill());
        // Distinct values show which coefficient a term read: mods[0] is 0.25, mods[3] is 1 and
        // mods[12] is 3.25. Entries 16 to 22 stay 0.
        for (int i = 0; i < 16; ++i) mods[static_cast<std::size_t>(i)] = 0.25f * static_cast<float>(i + 1);
    }
    // The settings are shared by all engines, so a shortened length limit would otherwise carry
    // over into the next test.
    void TearDown() override { CFormula::ResetSettings(); }

    // One target on the table path; its finished result.
    CAttTargetResult TableHit(bool normal) {
        // The null coefficient pointer is what selects the table path.
        CFormula::Results results;
        engine->OnceCalcByLocalVersion({target}, attacker, skill, &results, normal, nullptr, false, MakeSkill());
        cards->ExpectAllDealt();
        return results.at(0);
    }

    std::shared_ptr<ScriptedCards> cards = std::make_shared<ScriptedCards>();
    std::shared_ptr<CFormularData> attacker = MakeFighter(1, 5000);
    std::shared_ptr<CFormularData> target = MakeFighter(2, 9000);
    std::shared_ptr<CSkillData> skill = MakeSkill();
    std::unique_ptr<CFormula> engine;
    CFormula::Mods mods = CFormula::Mods(23, 0.0f);
};

TEST_F(CFormulaTexts, TermsNameTheFightersAndTheCoefficients) {
    EXPECT_EQ(engine->GetData(Caption(eFightingLV2_Attack) + "S", target.get(), &mods), 1000.0f);
    EXPECT_EQ(engine->GetData(Caption(eFightingLV2_Attack) + "T", target.get(), &mods), 640.0f);
    EXPECT_EQ(engine->GetData("", target.get(), &mods), 0.0f);
    EXPECT_EQ(engine->GetData("nothing", target.get(), &mods), 0.0f);
    EXPECT_EQ(engine->CreateFormaularData("防御系数+防禦係數", target.get(), &mods), "0.25+0.25");
    // "暴击系数1" (1004) comes first in the vocabulary and is replaced inside
    // "暴击公式中的暴击系数1" (1013), which is then never found.
    EXPECT_EQ(engine->GetData("暴击公式中的暴击系数1", target.get(), &mods), mods[12]);
    // The final 1 is the value of mods[3], 0.25 * 4, and not a digit left over from the name.
    EXPECT_EQ(engine->CreateFormaularData("暴击公式中的暴击系数1", target.get(), &mods), "暴击公式中的1");
    std::string text = Caption(eFightingLV2_Attack) + "S*2";
    // The text is rewritten in place as well as returned, so a caller that needs the original must
    // keep a copy.
    EXPECT_EQ(engine->InfoChangeToData(text, target.get(), &mods), "1000*2");
    EXPECT_EQ(text, "1000*2");
    EXPECT_EQ(engine->Vocabulary().size(), 2u * (eFightingLV2_Max - 1) + 32u);
}

TEST_F(CFormulaTexts, FormulaMap) {
    EXPECT_EQ(engine->GetSingleFormular(7), "");
    engine->AddFormular(7, "1+1");
    engine->AddFormular(7, "2+2");
    // The first text added under an id stays; a second AddFormular doesn't replace it.
    EXPECT_EQ(engine->GetSingleFormular(7), "1+1");
    stage::OrderedMap<std::int32_t, std::string> table;
    table.Set(8, "3");
    engine->InitFormular(&table);
    // A null table is accepted and leaves the loaded texts as they were.
    engine->InitFormular(nullptr);
    EXPECT_EQ(engine->GetSingleFormular(8), "3");
}

TEST_F(CFormulaTexts, EmptyVocabulary) {
    CFightingLV2::ResetStatics();
    CFormula bare;
    formulafixture::LoadCaptions();
    EXPECT_TRUE(bare.Vocabulary().empty());
    stage::LogCapture log;
    std::string text = "1+1";
    // Without a vocabulary even a text that contains no terms comes back empty.
    EXPECT_EQ(bare.InfoChangeToData(text, target.get(), &mods), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "战斗术语数据错误!"));
}

TEST_F(CFormulaTexts, CriticalChanceIsCapped) {
    engine->AddFormular(4, "90");
    // The text's 90 ends up above the cap, so the chance returned is 8000.
    EXPECT_EQ(engine->FormularCritical(target.get(), nullptr), 8000.0f);
    // Every draw passes.
    cards->Add(eFormulaDeck::Damage, {99});
    skill->m_fRate = 0.0f;
    EXPECT_EQ(TableHit(true).ucStatus, CAttTargetResult::kCritical);
}

TEST_F(CFormulaTexts, MissingDamageFormulaFallsBackToAFifthOfTheAttack) {
    cards->Add(eFormulaDeck::Damage, {99});
    // No formula 2 was added, so the damage is 1000 / 5 = 200; the damage card 99 leaves that
    // amount unchanged.
    EXPECT_EQ(TableHit(true).stTagNum, 200);
}

// The damage is the target's maximum life, 7777, not its current 9000. The damage card is still
// drawn, and the critical chance from formula 4 has no effect on the status.
TEST_F(CFormulaTexts, InstantKillTakesTheMaximumLifeAndIsNeverCritical) {
    engine->AddFormular(4, "90");
    skill->m_bSecKill = true;
    cards->Add(eFormulaDeck::Damage, {0});
    const CAttTargetResult r = TableHit(true);
    EXPECT_EQ(r.stTagNum, 7777);
    EXPECT_EQ(r.ucStatus, 0);
}

TEST_F(CFormulaTexts, StunnedOrFrozenTargetsStopAfterTheCriticalStep) {
    engine->AddFormular(2, "500");
    // Added after the critical step: an unaffected target takes 500 + 40 = 540, while a stunned or
    // frozen one takes only the 500 of formula 2.
    attacker->m_lv2->Record(eFightingLV2_Damage).nbase = 40;
    for (const std::uint32_t flag : {0u, static_cast<std::uint32_t>(eSSF_Stun), static_cast<std::uint32_t>(eSSF_Freeze)}) {
        target->m_status->m_eSpecialStatusFlag = flag;
        cards->Add(eFormulaDeck::Damage, {99});
        EXPECT_EQ(TableHit(false).stTagNum, flag == 0 ? 540 : 500) << flag;
        target->SetCharAttr(eCharAttr_HP, 9000);
    }
}

TEST_F(CFormulaTexts, OverlongTextsAreRefused) {
    CFormula::Settings().m_nMaxFormulaLength = 16;
    // Nine digits and eight plus signs make 17 characters, one over the limit. The text is refused
    // with a logged error and a result of 0, not an exception.
    engine->AddFormular(2, "1+1+1+1+1+1+1+1+1");
    stage::LogCapture log;
    EXPECT_EQ(engine->FormularDamage(target.get(), nullptr), 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "formula 2"));
    // The replaced text counts too.
    engine->AddFormular(4, Caption(eFightingLV2_Attack) + "S*" + Caption(eFightingLV2_Attack) + "S*1");
    EXPECT_EQ(engine->FormularCritical(target.get(), nullptr), 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "formula 4"));
    CFormula::ResetSettings();
    // The limit is read at each evaluation, so the stored text works again: it becomes 1000*1000*1
    // and meets the cap.
    EXPECT_EQ(engine->FormularCritical(target.get(), nullptr), 8000.0f);
}

TEST_F(CFormulaTexts, MalformedTextsLeaveTheEngineUsable) {
    // Looked up alone, an unknown word gives 0, but inside a text it makes the calculation throw.
    engine->AddFormular(2, "2*nothing");
    CFormula::Results results;
    EXPECT_THROW(engine->OnceCalcByLocalVersion({target}, attacker, skill, &results, true, nullptr, false, MakeSkill()),
                 stage::FormatError);
    EXPECT_TRUE(results.empty());
    // This engine has no formulas and no SetAttacker or SetSkill call; the attack itself supplies
    // both fighters and skill, and the damage falls back to 200.
    CFormula other(cards);
    cards->Add(eFormulaDeck::Damage, {99});
    other.OnceCalcByLocalVersion({target}, attacker, skill, &results, true, nullptr, false, MakeSkill());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].stTagNum, 200);
    // The same engine too, on the coefficient path.
    cards->Add(eFormulaDeck::Miss, {0});
    cards->Add(eFormulaDeck::Damage, {5, 99});
    cards->Add(eFormulaDeck::Gedang, {99});
    cards->Add(eFormulaDeck::Strick, {0});
    cards->Add(eFormulaDeck::DoubleHit, {0});
    mods[5] = 1.0f;
    mods[19] = 1.0f;
    // The malformed formula 2 is still stored, but passing coefficients avoids it. The results
    // list isn't cleared between attacks, so this hit is appended as the second entry.
    engine->OnceCalcByLocalVersion({target}, attacker, skill, &results, false, &mods, false, MakeSkill());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_GT(results[1].stTagNum, 1);
    cards->ExpectAllDealt();
}

}  // namespace
