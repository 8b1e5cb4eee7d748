// The coefficient path: rates, the order and number of draws, the finished
// results, the next-skill bonuses and the failures.

#include "Fight/CFormula.h"

#include "Stage/core/LogSink.h"
#include "Stage/runtime/NumberText.h"
#include "tests/Fight/FormulaFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using formulafixture::MakeFighter;
using formulafixture::MakeSkill;
using formulafixture::ScriptedCards;
using formulafixture::SetBase;
using formulafixture::Slot;
using stage::LogLevel;
using D = eFormulaDeck;

// Gives each test one attacker, two targets with equal defence and a row of coefficients. Random
// draws come from scripted cards, so a test states in advance which card every deck deals and can
// tell both the number and the kind of draws. Tests change the fighters through the shared
// pointers after the engine has received them.
class CFormulaCoefficient : public ::testing::Test {
protected:
    void SetUp() override {
        formulafixture::LoadCaptions();
        SetBase(*attacker->m_lv2, eFightingLV2_Attack, 1000);
        SetBase(*attacker->m_lv2, eFightingLV2_Hit, 500);
        // The members start with two null pointers, so the targets exist only after this loop.
        for (auto& t : targets) {
            t = MakeFighter(2, 9000);
            SetBase(*t->m_lv2, eFightingLV2_Def, 200);
        }
        mods[1] = 0.1f;
        mods[5] = 1.0f;
        mods[10] = 1.0f;
        mods[11] = 100.0f;
        mods[19] = 1.0f;
        // The engine and the test share the card source, which lets a test add cards after the
        // engine is built.
        engine = std::make_unique<CFormula>(cards);
        // The rate and damage methods are also called directly, outside a full attack, so attacker
        // and skill must be set beforehand.
        engine->SetAttacker(attacker);
        engine->SetSkill(skill, tagSkill);
    }

    CFormula::Results Attack(std::vector<std::shared_ptr<CFormularData>> list, bool much = false) {
        CFormula::Results results;
        engine->OnceCalcByLocalVersion(list, attacker, skill, &results, false, &mods, much, tagSkill);
        // Checked after every attack, so a card left over is reported by the attack that failed to
        // draw it and does not slip into the next one.
        cards->ExpectAllDealt();
        return results;
    }

    std::shared_ptr<ScriptedCards> cards = std::make_shared<ScriptedCards>();
    std::shared_ptr<CFormularData> attacker = MakeFighter(1, 5000);
    std::vector<std::shared_ptr<CFormularData>> targets = std::vector<std::shared_ptr<CFormularData>>(2);
    std::shared_ptr<CSkillData> skill = MakeSkill();
    std::shared_ptr<CSkillData> tagSkill = MakeSkill();
    std::unique_ptr<CFormula> engine;
    CFormula::Mods mods = CFormula::Mods(23, 0.0f);
};

TEST_F(CFormulaCoefficient, HitRates) {
    CFormularData& t = *targets[0];
    engine->AddTarget(targets[0]);
    EXPECT_EQ(engine->FormularHitEx(t, mods), 1.0f);
    // At a rate of 1 even the highest card, 99, still hits.
    cards->Add(D::Miss, {99});
    engine->BalanceMissEx(0, t, &mods);
    EXPECT_FALSE(engine->GetTargetLastResult(0)->m_bMiss);
    SetBase(*t.m_lv2, eFightingLV2_DodgePer, 5000);
    EXPECT_EQ(engine->FormularHitEx(t, mods), 0.4f);
    // A rate of 0.4 means that cards 0 to 39 hit and 40 to 99 miss; 39 and 40 test both sides of
    // the boundary.
    for (const int card : {0, 39, 40, 99}) {
        cards->Add(D::Miss, {card});
        engine->BalanceMissEx(0, t, &mods);
        EXPECT_EQ(engine->GetTargetLastResult(0)->m_bMiss, card >= 40) << card;
    }
    // No coefficient row: no miss test and no draw.
    engine->BalanceMissEx(0, t, nullptr);
    // A missing fight set makes the rate 0.
    t.m_lv2.reset();
    EXPECT_EQ(engine->FormularHitEx(t, mods), 0.0f);
    cards->ExpectAllDealt();
}

TEST_F(CFormulaCoefficient, BlockAndCriticalRatesAreCapped) {
    CFormularData& t = *targets[0];
    SetBase(*t.m_lv2, eFightingLV2_DamCutPer, 3000);
    SetBase(*attacker->m_lv2, eFightingLV2_CritPer, 3000);
    float brk = 0, crit = 0;
    EXPECT_EQ(engine->FormularTargetGeDangEx(t, mods, brk), 0.8f);
    // The out parameter receives the block rate with its sign turned, while the return value stays
    // positive.
    EXPECT_EQ(brk, -0.8f);
    EXPECT_EQ(engine->FormularCriticalEx(t, mods, crit), 0.8f);
    EXPECT_EQ(crit, 0.8f);
    // A critical hit makes no block draw: the one block card goes to the
    // second target.
    cards->Add(D::Miss, {0, 0});
    // Each target takes a spread card and then a critical card. Against the rate of 0.8, card 0 is
    // critical and 99 is not, so only the second target goes on to the block deck.
    cards->Add(D::Damage, {5, 0, 5, 99});
    cards->Add(D::Gedang, {0});
    cards->Add(D::Strick, {0, 0});
    cards->Add(D::DoubleHit, {0, 0});
    const auto results = Attack({targets[0], targets[1]});
    EXPECT_EQ(results[0].ucStatus, CAttTargetResult::kCritical);
    EXPECT_EQ(results[1].ucStatus, CAttTargetResult::kWard);
}

TEST_F(CFormulaCoefficient, PlainHitIsTheOverallFactorTimesTheBaseOverTheHits) {
    mods[5] = 1.5f;
    // The damage of an attack is divided by the skill's hit count, so each recorded number is half
    // of the whole here.
    skill->m_nCount = 2;
    cards->Add(D::Miss, {0});
    cards->Add(D::Damage, {5, 99});  // spread 100, no critical
    cards->Add(D::Gedang, {99});
    cards->Add(D::Strick, {0});
    cards->Add(D::DoubleHit, {0});
    // Taken before the attack from the same fighters and coefficients, so the expected value is
    // 1.5 * base / 2 with the fraction cut off.
    const float base = engine->FormularDamageEx(*targets[0], mods);
    EXPECT_EQ(Attack({targets[0]})[0].stTagNum, stage::FloatToInt32(1.5f * base / 2.0f));
}

// The attacker's side of the sums is shared by the targets of one attack and
// read again for the next attack and for every call outside one.
TEST_F(CFormulaCoefficient, AttackerTotalsHoldForOneAttackOnly) {
    const float before = engine->FormularDamageEx(*targets[0], mods);
    SetBase(*attacker->m_lv2, eFightingLV2_Attack, 2000);
    // A direct call must see the new attack value at once, so totals may not be remembered outside
    // an attack.
    EXPECT_GT(engine->FormularDamageEx(*targets[0], mods), before);
    // Both targets get the same cards and have the same defence, so equal damage is expected
    // within one attack.
    const auto attack = [&] {
        cards->Add(D::Miss, {0, 0});
        cards->Add(D::Damage, {5, 99, 5, 99});
        cards->Add(D::Gedang, {99, 99});
        cards->Add(D::Strick, {0, 0});
        cards->Add(D::DoubleHit, {0, 0});
        return Attack({targets[0], targets[1]});
    };
    const auto first = attack();
    EXPECT_EQ(first[0].stTagNum, first[1].stTagNum);
    SetBase(*attacker->m_lv2, eFightingLV2_Attack, 4000);
    const auto second = attack();
    // The attack value was doubled between the two runs; totals kept from the first attack would
    // give the same damage again.
    EXPECT_GT(second[0].stTagNum, first[0].stTagNum);
    EXPECT_EQ(second[0].stTagNum, second[1].stTagNum);
    SetBase(*attacker->m_lv2, eFightingLV2_Attack, 1000);
    // With the old attack value back the result is exactly the first one, so nothing from the two
    // attacks lingers.
    EXPECT_EQ(engine->FormularDamageEx(*targets[0], mods), before);
}

TEST_F(CFormulaCoefficient, SmallDamagesAreRecordedAsOneOrTruncated) {
    SetBase(*attacker->m_lv2, eFightingLV2_Attack, 10);
    SetBase(*targets[0]->m_lv2, eFightingLV2_Def, 100000);
    mods[0] = 1.0f;  // the base falls to its floor of 1
    const struct {
        float m5;
        std::int32_t recorded;
    } cases[] = {{0.3f, 1}, {1.7f, 1}, {2.2f, 2}};
    // With the base at 1 the result equals mods[5]: 0.3 is raised to 1, 1.7 is cut to 1 and 2.2 is
    // cut to 2. The value is truncated, not rounded, and a hit records at least 1.
    for (const auto& c : cases) {
        mods[5] = c.m5;
        cards->Add(D::Miss, {0});
        cards->Add(D::Damage, {5, 99});
        cards->Add(D::Gedang, {99});
        cards->Add(D::Strick, {0});
        cards->Add(D::DoubleHit, {0});
        EXPECT_EQ(Attack({targets[0]})[0].stTagNum, c.recorded) << c.m5;
    }
}

TEST_F(CFormulaCoefficient, DrawsPerTargetInTargetOrder) {
    // With this flag set the expected order has a DoubleHit draw but no Strick draw, unlike the
    // plain hits in the other tests.
    attacker->m_charother->m_bDoubleHit = true;
    attacker->m_charother->m_bStrike = false;
    Slot(*attacker).m_eCurSpeAttrType = eSpeAttr_DamAddHP;
    Slot(*attacker).m_nSpeAttrRate = 50;
    Slot(*attacker).m_nSpeAttrValue = 100;
    // The second card, 99, makes the second target miss at its rate of 0.4. A miss ends the draws
    // for that target, so the other decks hold cards for two targets only.
    cards->Add(D::Miss, {0, 99, 0});
    cards->Add(D::Damage, {5, 99, 5, 99});
    cards->Add(D::Gedang, {99, 99});
    cards->Add(D::DoubleHit, {0, 0});
    cards->Add(D::DamAddHP, {0, 0});
    SetBase(*targets[1]->m_lv2, eFightingLV2_DodgePer, 5000);  // the second misses
    const auto results = Attack({targets[0], targets[1], MakeFighter(3, 100)});
    ASSERT_EQ(results.size(), 3u);
    const std::vector<D> want{D::Miss, D::Damage, D::Damage, D::Gedang, D::DoubleHit, D::DamAddHP,  // hit
                              D::Miss,                                                              // miss
                              D::Miss, D::Damage, D::Damage, D::Gedang, D::DoubleHit, D::DamAddHP};
    // The order matters as well as the number: all draws of one target come before the next
    // target's first, so reordering the steps would change the outcome for the same run of cards.
    EXPECT_EQ(cards->Dealt(), want);
    EXPECT_FALSE(attacker->m_charother->m_bStrike);
    EXPECT_EQ(results[1].ucStatus, CAttTargetResult::kMiss);
}

// A counterattack deals damage even when the miss test fails. It draws the spread card only, with
// no critical, block, strike or double-hit card, and the result still carries the miss status.
TEST_F(CFormulaCoefficient, CounterAttackTakesOneSpreadCard) {
    attacker->m_charother->m_bStrike = true;
    SetBase(*targets[0]->m_lv2, eFightingLV2_DodgePer, 5000);
    cards->Add(D::Miss, {99});
    cards->Add(D::Damage, {5});
    const auto r = Attack({targets[0]})[0];
    EXPECT_TRUE(r.bIsStrike);
    EXPECT_EQ(r.ucStatus, CAttTargetResult::kMiss);
    EXPECT_GT(r.stTagNum, 1);
    EXPECT_EQ(r.m_nFuDongMod, 100);
    // The outcome is noted on the target, where an ultimate triggered by a counterattack compares
    // it with its own trigger.
    EXPECT_EQ(targets[0]->m_charother->m_eCurAttackType, eJueJiAct_Strick);
}

TEST_F(CFormulaCoefficient, FinishedResults) {
    CFormula::Results results;
    engine->AddTarget(targets[0]);
    const struct {
        bool miss, crit, ward;
        std::uint16_t immunity;
        bool status;
        std::int16_t want;
    } cases[] = {
        {true, true, true, 1, false, 2},      {false, true, true, 1, false, 16},
        {false, false, true, 1, false, 256},  {false, false, false, 1, false, 2048},
        {false, false, false, 0, false, 1024}, {false, false, false, 6, false, 0},
        {true, false, false, 6, true, 4098},
    };
    // The cases run down an order of precedence: miss (2) wins over critical (16), which wins over
    // ward (256), and immunity counts only when none of them is set. A skill with a status adds
    // 4096, so a miss gives 4096 + 2 = 4098.
    for (const auto& c : cases) {
        SResult tag, src;
        tag.m_bMiss = c.miss;
        tag.m_bCriticalHit = c.crit;
        tag.m_bWard = c.ward;
        tag.m_shImmunity = c.immunity;
        skill->m_bStatus = c.status;
        engine->ApplySingleTargetResult(results, src, tag, *targets[0], false);
        EXPECT_EQ(results.back().ucStatus, c.want);
    }
    // Life: no floor for the attacker, 0 for the target, a restore raises it.
    const struct {
        std::int32_t tagDamage, reflected, restored, tagLife, srcLife, wantTag, wantSrc;
    } lives[] = {{150, 0, 0, 100, 50, 0, 50}, {-40, 0, 0, 100, 50, 140, 50}, {10, 500, 20, 100, 100, 90, -380}};
    // The target's life stops at 0 (100 - 150), and negative damage heals it (100 + 40 = 140). The
    // attacker has no floor: 100 - 500 + 20 = -380.
    for (const auto& l : lives) {
        SResult tag, src;
        tag.m_iPhysicalDamage = l.tagDamage;
        src.m_iPhysicalDamage = l.reflected;
        src.m_iHPRestore = l.restored;
        targets[0]->SetCharAttr(eCharAttr_HP, l.tagLife);
        attacker->SetCharAttr(eCharAttr_HP, l.srcLife);
        engine->ApplySingleTargetResult(results, src, tag, *targets[0], false);
        EXPECT_EQ(results.back().nTagHp, l.wantTag);
        EXPECT_EQ(results.back().nSrcHp, l.wantSrc);
        // The fighters are changed along with the result, so a later hit in the same fight starts
        // from the life left by this one.
        EXPECT_EQ(targets[0]->GetCharAttr(eCharAttr_HP), l.wantTag);
        EXPECT_EQ(attacker->GetCharAttr(eCharAttr_HP), l.wantSrc);
    }
}

TEST_F(CFormulaCoefficient, NextSkillBonuses) {
    CCharSkillOther& slot = Slot(*attacker);
    const struct {
        std::int32_t damage;
        bool miss, crit, ward;
        eSkillSpeAttrType spe;
        ePreSkillAttackType before, after;
        std::int32_t value;
    } cases[] = {
        {0, false, false, false, eSpeAttr_None, ePreAttack_BeAttack, ePreAttack_Normal, 0},
        {0, false, false, false, eSpeAttr_None, ePreAttack_Normal, ePreAttack_Normal, 7},
        {0, true, false, false, eSpeAttr_DodgeDam, ePreAttack_Normal, ePreAttack_Miss, 30},
        {0, true, false, false, eSpeAttr_Dam, ePreAttack_Crit, ePreAttack_Crit, 7},
        {5, false, true, false, eSpeAttr_CriteRate, ePreAttack_Normal, ePreAttack_Crit, 30},
        {5, false, false, true, eSpeAttr_WardDam, ePreAttack_Normal, ePreAttack_Dodge, 30},
        {5, false, false, false, eSpeAttr_None, ePreAttack_Dodge, ePreAttack_Normal, 0},
        {5, false, false, false, eSpeAttr_None, ePreAttack_BeAttack, ePreAttack_BeAttack, 7},
    };
    engine->AddTarget(targets[0]);
    for (const auto& c : cases) {
        // A reference into the engine's own result, which CalcSkillSpeAttr reads; the Reset keeps
        // flags of the previous case from leaking in.
        SResult& r = *engine->GetTargetLastResult(0);
        r.Reset();
        r.m_iPhysicalDamage = c.damage;
        r.m_bMiss = c.miss;
        r.m_bCriticalHit = c.crit;
        r.m_bWard = c.ward;
        slot.m_eCurSpeAttrType = c.spe;
        slot.m_nSpeAttrValue = 30;
        attacker->m_charother->m_ePreAttackType = c.before;
        // 7 marks a bonus carried over untouched, 30 one newly taken from the slot and 0 one used
        // up, so the three outcomes cannot be confused.
        attacker->m_charother->m_nPreAttackAddValue = 7;
        engine->CalcSkillSpeAttr();
        EXPECT_EQ(attacker->m_charother->m_ePreAttackType, c.after) << c.damage << c.spe;
        EXPECT_EQ(attacker->m_charother->m_nPreAttackAddValue, c.value) << c.damage << c.spe;
    }
    // The target's be-attacked bonus grows after a hit of 1 or more.
    CCharSkillOther& tagSlot = Slot(*targets[0]);
    tagSlot.m_eCurSpeAttrType = eSpeAttr_BeAttackedDam;
    tagSlot.m_nSpeAttrRate = 20;
    tagSlot.m_nSpeAttrValue = 3;
    // The result of the last case, a plain hit for 5, is still in place and provides the damage
    // this needs. One hit gives one step of the rate, 20.
    engine->CalcSkillSpeAttr();
    EXPECT_EQ(targets[0]->m_charother->m_ePreAttackType, ePreAttack_BeAttack);
    EXPECT_EQ(targets[0]->m_charother->m_nPreAttackAddValue, 20);
    // A bonus of another kind that is already waiting is not replaced by the be-attacked one.
    targets[0]->m_charother->m_ePreAttackType = ePreAttack_Crit;
    engine->CalcSkillSpeAttr();
    EXPECT_EQ(targets[0]->m_charother->m_ePreAttackType, ePreAttack_Crit);
}

TEST_F(CFormulaCoefficient, Failures) {
    stage::LogCapture log;
    std::vector<std::shared_ptr<CFormularData>> many;
    // One fighter more than the engine takes. The high dodge lets a 99 miss, so each accepted
    // target uses a single card.
    for (int i = 0; i < 33; ++i) {
        many.push_back(MakeFighter(100 + i, 9000));
        SetBase(*many.back()->m_lv2, eFightingLV2_DodgePer, 5000);
    }
    // 32 cards for 33 fighters: the last one is turned away with a warning and draws nothing.
    cards->Add(D::Miss, std::vector<std::int32_t>(32, 99));
    EXPECT_EQ(Attack(many).size(), 32u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "警告，受攻击的数目过大,不能再增加了"));

    CFormula::Results results;
    // An empty target list and a missing attacker both end without adding a result, so callers
    // must be ready for an empty list.
    engine->OnceCalcByLocalVersion({}, attacker, skill, &results, false, &mods, false, tagSkill);
    engine->OnceCalcByLocalVersion({targets[0]}, nullptr, skill, &results, false, &mods, false, tagSkill);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "BalanceAttack"));

    engine->SetSkill(nullptr, tagSkill);
    SResult r, q;
    r.m_bMiss = true;
    // Without a skill the set-up reports failure in its return value and in the result, and leaves
    // the miss flag already stored there as it was.
    EXPECT_FALSE(engine->InitBalanceDamageData(r, q, 0, targets[0].get()));
    EXPECT_TRUE(r.m_bFailed);
    EXPECT_TRUE(r.m_bMiss);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "初始化结算数据失败!"));

    // Missing sets make the rates and amounts 0.
    engine->SetAttacker(attacker);
    engine->SetSkill(skill, nullptr);
    float out = 1;
    EXPECT_EQ(engine->FormularDamageEx(*targets[0], mods), 0.0f);
    EXPECT_EQ(engine->FormularCriticalEx(*targets[0], mods, out), 0.0f);
    EXPECT_EQ(engine->CalcDamageReflectedRatio(100.0f, targets[0].get()), 0);
    // Dropping the skill's own fight set leaves nothing to take an absorb rate from, so the
    // restored life is 0.
    skill->m_lv2.reset();
    EXPECT_EQ(engine->CalcAbsorbRestoreHP(100), 0);
}

}  // namespace

namespace {

TEST(CFormulaStatusDamage, RecordsTheStatusBeingBalanced) {
    // Status damage needs neither fighters nor scripted cards: target, source and status are set
    // as plain numbers before the balancing call.
    CFormula engine;
    engine.SetStatusTarget(21);
    engine.SetStatusSrc(11);
    engine.SetStatusInfo(305, 2);
    engine.BalanceStatusDamage(77);
    EXPECT_EQ(engine.GetStatusTarget(), 21);
    EXPECT_EQ(engine.GetStatusSrc(), 11);
    EXPECT_EQ(engine.GetStatusID(), 305);
    EXPECT_EQ(engine.GetStatusLevel(), 2);
    // The damage goes to the target's status result alone; the source's stays 0.
    EXPECT_EQ(engine.GetTargetStatusResult().m_iPhysicalDamage, 77);
    EXPECT_EQ(engine.GetSrcStatusResult().m_iPhysicalDamage, 0);
    EXPECT_EQ(engine.GetTarget(0), nullptr);
    // There are result slots for 32 targets, so index 31 is the last valid one. They exist without
    // any target added, whereas GetTarget gives null until one is.
    EXPECT_EQ(engine.GetTargetLastResult(32), nullptr);
    EXPECT_NE(engine.GetSrcLastResult(31), nullptr);
}

}  // namespace
