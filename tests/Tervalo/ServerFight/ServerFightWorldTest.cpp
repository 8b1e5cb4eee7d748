// The verified fight's hit formulas: whole hits against the golden rows of
// the float32 model (tests/fixtures/fight_float32_world.py), bit for bit and
// draw for draw, and the edge cases of the rates, the counter-strike, the
// heal and the follow-up kinds.

#include "Tervalo/ServerFight/ServerFightMgrEx.h"

#include "Fight/Calculate.h"
#include "Fight/Harness/FightHarness.h"
#include "Stage/core/LogSink.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "tests/Fight/FighterTokens.h"
#include "tests/Fight/Float32Model.h"
#include "tests/Tervalo/ServerFight/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using fightertokens::Float;
using fightertokens::Int;
using fightertokens::SplitOn;
using serverfighttest::ScriptedDraws;
using Fighters = ServerFightMgrEx::Fighters;
using Mods = ServerFightMgrEx::Mods;

// The fighter is at full health and has a skill in slot 0 alone, which the hit formulas read as
// its current skill; the tests change attributes on top of this.
std::shared_ptr<SVersifyFightCharData> MakeFighter(std::int64_t id, std::int32_t hp = 5000) {
    auto f = std::make_shared<SVersifyFightCharData>();
    f->lOnlyID = id;
    f->nHP = hp;
    f->nMaxHP = hp;
    f->formulardata = fightharness::MakeRecord(id, hp);
    f->lstSkillData[0] = fightharness::MakeSkill();
    return f;
}

// Each result is an object of its own, so what the hit writes for one target cannot show up under
// another. The count is the caller's to match to the targets.
std::shared_ptr<SVersifyFightDetail> MakeDetail(std::size_t results) {
    auto d = std::make_shared<SVersifyFightDetail>();
    for (std::size_t i = 0; i < results; ++i) d->lstResult.push_back(std::make_shared<SVersifyFightResult>());
    return d;
}

// Writes the base layer of the attribute and leaves the record's other layers as they were made.
// Rates are per mille, so 300 stands for 0.3.
void SetAttr(SVersifyFightCharData& f, int attr, std::int32_t v) { f.formulardata->m_lv2->Record(attr).nbase = v; }
// Returns a reference into the fighter's own record: a write through it, or through Slot below,
// changes the fighter the next call reads.
CCharOtherData& Other(SVersifyFightCharData& f) { return *f.formulardata->m_charother; }
CCharSkillOther& Slot(SVersifyFightCharData& f) { return *Other(f).m_lstSkill[0]; }

// The fixture's coefficient row with some entries replaced.
Mods Row(std::initializer_list<std::pair<std::size_t, float>> changes = {}) {
    // The order of the 23 entries is what gives them meaning. The tests below rely on 5 as the
    // counter-strike's factor, 10 and 11 as the exponent and constant of the hit curve, and 14 and
    // 15 as those of the parry curve.
    Mods m{0.6f, 0.12f, 0.45f, 0.55f, 1.15f, 1.1f, 1.0f, 1.0f, 1.0f, 0.75f, 1.3f, 450.0f,
           1.2f, 700.0f, 1.1f, 550.0f, 1.4f, 1.2f, 0.6f, 900.0f, 0.85f, 0.95f, 40.0f};
    // The index is not checked, so it must lie in 0 to 22. When an index is given twice, the later
    // value stands.
    for (const auto& [i, v] : changes) m[i] = v;
    return m;
}

// ---- the golden rows -----------------------------------------------------------------

// One hit as a row describes it.
struct WorldCase {
    // Shared with the manager that Run makes, so the sites it drew at can still be read here after
    // the hit.
    std::shared_ptr<ScriptedDraws> draws = std::make_shared<ScriptedDraws>();
    std::shared_ptr<SVersifyFightCharData> attacker = MakeFighter(0);
    Fighters targets;
    Mods mods;
    bool much = false;
    bool heal = false;
    std::size_t results = 0;
    // Steps that FighterToken puts off. They must run after all of the row's tokens are applied
    // and before Run, which the test's loop sees to.
    std::vector<std::function<void()>> late;

    // "A" is the attacker and "T" with a number a target. The list grows up to that number: "T2"
    // on an empty list makes T0, T1 and T2. The reference stays good when the list grows later,
    // because the list holds pointers. A target already set to none must not be named again, since
    // its entry is null.
    SVersifyFightCharData& Fighter(const std::string& who) {
        if (who == "A") return *attacker;
        const std::size_t i = std::stoul(who.substr(1));
        while (targets.size() <= i) targets.push_back(MakeFighter(0));
        return *targets[i];
    }

    // A key without a dot is an option of the whole hit. Otherwise the first part names the
    // fighter and the second the field, with "S" leading to the skill in slot 0.
    void Apply(const std::string& key, const std::string& value) {
        const std::vector<std::string> path = SplitOn(key, '.');
        if (path.size() == 1) return Option(key, value);
        SVersifyFightCharData& f = Fighter(path[0]);
        if (path[1] == "S") return fightertokens::SkillToken(*f.lstSkillData[0], path, 2, value);
        // Neither hp nor id returns here: the fight data keeps its own copy of both, and the same
        // token then goes on to the fighter's record as well.
        if (path[1] == "hp") f.nHP = f.nMaxHP = Int(value);
        if (path[1] == "id") f.lOnlyID = Int(value);
        fightertokens::FighterToken(*f.formulardata, path, value, late);
    }

    // The keys are tested one after another and a key that matches none is passed over without a
    // word, so a misspelt option in a row leaves its default in place.
    void Option(const std::string& key, const std::string& value) {
        if (key == "much") much = value == "1";
        if (key == "heal") heal = value == "1";
        if (key == "results") results = std::stoul(value);
        // The table goes into the shared Calculate instance and not into this case, so it outlives
        // the row. Any value but "1" installs an empty table.
        if (key == "yazhi") {
            Calculate::ClassMap table;
            if (value == "1") table.Set(1, 2);
            Calculate::Instance().InitGongFaKeZhi(table);
        }
        // The coefficients are appended to a row that starts empty, so a case without this key is
        // hit with no coefficients at all.
        if (key == "mods") {
            for (const std::string& m : SplitOn(value, ',')) mods.push_back(Float(m));
        }
        if (key == "draws") {
            for (const std::string& n : SplitOn(value, ',')) draws->Add(Int(n));
        }
        // Naming the fighter first makes the list long enough, then its entry is emptied:
        // "T1=none" leaves T0 a fighter and T1 a null pointer, which is how a row puts a missing
        // target among the others.
        if (key.size() > 1 && key[0] == 'T' && value == "none") {
            Fighter(key);
            targets[std::stoul(key.substr(1))] = nullptr;
        }
    }

    // The figures of the first target before the hit.
    std::string Figures() const {
        const SVersifyFightCharData* a = attacker.get();
        const SVersifyFightCharData* t = targets.empty() ? nullptr : targets[0].get();
        if (t == nullptr) return "f=";
        float poJi = 0.0f;
        float critFig = 0.0f;
        // These two calls stand before the array because they also fill poJi and critFig, which
        // the array copies.
        const float parry = ServerFightMgrEx::FormularTargetGeDang_World(a, t, &mods, poJi, false);
        const float crit = ServerFightMgrEx::FormularCritical_World(a, t, &mods, critFig, false);
        // The order is that of the golden rows. The two counter-strikes take a spread of 94,
        // outside the accepted range, and of 100, inside it.
        const float values[] = {ServerFightMgrEx::FormularHit_World(a, t, &mods, false),
                                ServerFightMgrEx::FormularDamage_World(a, t, &mods),
                                parry,
                                poJi,
                                crit,
                                critFig,
                                ServerFightMgrEx::FormularPoJi_World(a, t, &mods),
                                ServerFightMgrEx::FormularStrike_World(a, t, &mods, 94),
                                ServerFightMgrEx::FormularStrike_World(a, t, &mods, 100)};
        std::string text = "f=";
        // A length of 2 is the bare "f=", so the first value gets no comma before it. The bits are
        // compared rather than a decimal text, which could hide a difference in the last place.
        for (float v : values) text += (text.size() > 2 ? "," : "") + float32model::Bits(v);
        return text;
    }

    std::vector<std::string> Run() {
        // Taken before the hit, since the steps below write to the fighters and later figures
        // would describe their changed state.
        const std::string figures = Figures();
        auto detail = MakeDetail(results);
        ServerFightMgrEx mgr(draws);
        mgr.OnceCalcByServerFight(attacker.get(), targets, detail.get(), &mods, much, heal, false);
        // Must follow the hit: it works from the results just written and sets the kind and added
        // value that the attacker carries into its next hit, shown under "pre=" below.
        ServerFightMgrEx::ProcessSkillSpeAttr_ByServerFight(attacker.get(), targets, detail.get());
        std::vector<std::string> got;
        for (std::size_t i = 0; i < detail->lstResult.size(); ++i) {
            const SVersifyFightResult& r = *detail->lstResult[i];
            got.push_back("t" + std::to_string(i) + "=" + std::to_string(r.nTargetValue) + "," +
                          std::to_string(r.bMiss) + "," + std::to_string(r.bWard) + "," +
                          std::to_string(r.bCriticalHit) + "," + std::to_string(r.bStrike));
        }
        got.push_back("detail=" + std::to_string(detail->nStrikeDamage) + "," + std::to_string(detail->nSrcHPRestore) +
                      "," + std::to_string(detail->nSrcValue));
        std::string cur = "cur=";
        std::string pre = "pre=";
        // Adds one fighter to both lists. A length of 4 is the bare "cur=", so the first fighter
        // gets no comma. The flag is taken before cur grows and serves pre too, as the two lists
        // grow together.
        const auto each = [&](const std::string& name, SVersifyFightCharData& f) {
            const CCharOtherData& o = Other(f);
            const bool first = cur.size() == 4;
            cur += (first ? "" : ",") + name + ":" + std::to_string(o.m_eCurAttackType);
            pre += (first ? "" : ",") + name + ":" + std::to_string(o.m_ePreAttackType) + "/" +
                   std::to_string(o.m_nPreAttackAddValue);
        };
        each("A", *attacker);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // A missing target is left out but the numbers do not close up: with T0 missing, the
            // next one is still called T1.
            if (targets[i]) each("T" + std::to_string(i), *targets[i]);
        }
        got.push_back(cur);
        got.push_back(pre);
        got.push_back("draws=" + draws->Sites());
        // Computed first but listed last, because the lines are compared in order with those of
        // the golden row.
        got.push_back(figures);
        draws->ExpectAllDrawn();
        return got;
    }
};

TEST(ServerFightWorld, WholeHitsMatchTheFloat32ModelBitForBitAndDrawForDraw) {
    const stage::LogCapture quiet;
    const std::vector<std::string> rows = float32model::WorldRows("WORLD");
    // A fixture that is empty or cut short would otherwise pass, as the loop would have little or
    // nothing to compare.
    ASSERT_GE(rows.size(), 30u);
    int fused = 0;
    for (const std::string& row : rows) {
        const fightertokens::GoldenRow golden = fightertokens::SplitRow(row);
        const std::vector<std::string>& want = golden.want;
        // Both want.back() and want.end() - 1 below need at least one entry.
        ASSERT_FALSE(want.empty());
        SCOPED_TRACE(golden.name);
        WorldCase c;
        for (const auto& [key, value] : golden.inputs) c.Apply(key, value);
        // Runs after the whole row is read, so a step that was put off finds the fighters
        // complete.
        for (const auto& step : c.late) step();
        if (want.back() == "FMA=1") ++fused;
        // The last entry of a row is its FMA mark, which says something about the row and is not
        // an output of the hit, so it is left out of the comparison.
        EXPECT_EQ(c.Run(), std::vector<std::string>(want.begin(), want.end() - 1));
    }
    // Drops the table that a "yazhi" option may have installed, so that tests run later in the
    // same process do not see it.
    Calculate::ResetInstance();
    // At least one row changes when the base damage's multiply and subtract
    // are fused, so a build without -ffp-contract=off fails this test.
    EXPECT_GE(fused, 1);
}

// ---- the rates ---------------------------------------------------------------------------

struct Pair {
    // Two living fighters with different ids. Most tests make a new pair for each case, so no
    // change carries over from one to the next.
    std::shared_ptr<SVersifyFightCharData> a = MakeFighter(1);
    std::shared_ptr<SVersifyFightCharData> t = MakeFighter(2);
};

TEST(ServerFightWorld, HitEqualToDodgeTakesTheFirstBranch) {
    // With the exponent 0 the curve of a zero difference is 1 / (k + 1), so
    // the branch taken shows in the rate.
    const Mods mods = Row({{10, 0.0f}, {11, 9.0f}});
    struct Case {
        std::int32_t hitPer, dodgePer;
        float rate;
    };
    const float curve = 1.0f / (9.0f + 1.0f);
    // The expected values repeat the formula's grouping, because the floats are compared exactly
    // and another grouping could differ in the last bit. The third case comes to 0.1 - 0.7 + 0.98
    // = 0.38 and is raised to 0.4; the last is 0.1 + 0.1 - 0.5 + 0.98 = 0.68.
    const Case cases[] = {
        {0, 0, 1.0f},                                        // 0.1 + 0.98 is above 1
        {0, 300, (curve - 0.3f) + 0.98f},                    // 0.78
        {0, 700, 0.4f},                                      // below the floor
        {100, 500, ((0.1f + curve) - 0.5f) + 0.98f},
    };
    for (const Case& c : cases) {
        Pair p;
        SetAttr(*p.a, eFightingLV2_Hit, 200);
        SetAttr(*p.t, eFightingLV2_Dodge, 200);
        SetAttr(*p.a, eFightingLV2_HitPer, c.hitPer);
        SetAttr(*p.t, eFightingLV2_DodgePer, c.dodgePer);
        EXPECT_EQ(ServerFightMgrEx::FormularHit_World(p.a.get(), p.t.get(), &mods, false), c.rate)
            << c.hitPer << " " << c.dodgePer;
    }
}

TEST(ServerFightWorld, AHitLandsOnTheDrawsUpToItsRateInPercent) {
    const Mods mods = Row();
    Pair p;
    // hit = dodge: the rate is (0 - 0.01) + 0.98.
    SetAttr(*p.t, eFightingLV2_DodgePer, 10);
    const float rate = ServerFightMgrEx::FormularHit_World(p.a.get(), p.t.get(), &mods, false);
    // Pins the percentage that the loop counts on. The draw equal to it still lands, so 0 to 97
    // hit, 98 draws in all, and 98 and 99 miss.
    ASSERT_EQ(stage::FloatToInt32(rate * 100.0f), 97);
    for (std::int32_t draw = 0; draw < 100; ++draw) {
        ServerFightMgrEx mgr(std::make_shared<ScriptedDraws>(std::initializer_list<std::int32_t>{draw}));
        SVersifyFightResult r;
        // The return value is true for a miss, and the mark in the result must agree with it.
        EXPECT_EQ(mgr.BalanceMiss_World(p.a.get(), p.t.get(), &r, &mods, false), draw > 97) << draw;
        EXPECT_EQ(r.bMiss, draw > 97 ? 1 : 0);
    }
    // A rate of 1 never misses; the draw is made all the same.
    SetAttr(*p.t, eFightingLV2_DodgePer, 0);
    // 0.1 + 0.98 is 1.08, which is held at 1, so that even the highest draw, 99, lands.
    SetAttr(*p.a, eFightingLV2_HitPer, 100);
    auto draws = std::make_shared<ScriptedDraws>(std::initializer_list<std::int32_t>{99});
    ServerFightMgrEx mgr(draws);
    SVersifyFightResult r;
    EXPECT_FALSE(mgr.BalanceMiss_World(p.a.get(), p.t.get(), &r, &mods, false));
    draws->ExpectAllDrawn();
}

TEST(ServerFightWorld, ACriticalRateAtTheCapCritsOnTheDrawsBelowEighty) {
    const Mods mods = Row();
    // The values on either side of the cap: 79 is critical and 80 is not. Unlike the hit roll, the
    // draw equal to the rate fails here.
    for (const std::int32_t roll : {0, 79, 80, 99}) {
        Pair p;
        SetAttr(*p.a, eFightingLV2_Crit, 100000);
        float fig = 0.0f;
        ASSERT_EQ(ServerFightMgrEx::FormularCritical_World(p.a.get(), p.t.get(), &mods, fig, false), 0.8f);
        EXPECT_EQ(fig, 0.8f);
        // BalanceDamage_World is called directly, so there is no miss draw and the script opens
        // with the spread: 50 % 11 + 95 = 101, a factor of 1.01. The last number is for the parry.
        auto draws = std::make_shared<ScriptedDraws>(std::initializer_list<std::int32_t>{50, roll, 99});
        // A critical hit makes no parry draw, so its script must be one shorter or ExpectAllDrawn
        // would find a number left over.
        if (roll < 80) draws = std::make_shared<ScriptedDraws>(std::initializer_list<std::int32_t>{50, roll});
        ServerFightMgrEx mgr(draws);
        auto detail = MakeDetail(1);
        mgr.BalanceDamage_World(p.a.get(), p.t.get(), detail.get(), detail->lstResult[0].get(), &mods, false, false,
                                false);
        EXPECT_EQ(detail->lstResult[0]->bCriticalHit, roll < 80) << roll;
        // A critical hit is never tested for a parry.
        EXPECT_EQ(draws->Sites(), roll < 80 ? "spread,crit" : "spread,crit,parry");
        draws->ExpectAllDrawn();
    }
}

TEST(ServerFightWorld, PierceEqualToGuardTakesTheGuardBranch) {
    // With exponent 0 the curve of a zero difference is 1 / (4 + 1) = 0.2 instead of 0, so the
    // branch taken shows. Together with the guard's 100 per mille the rate is 0.3.
    const Mods mods = Row({{14, 0.0f}, {15, 4.0f}});
    Pair p;
    SetAttr(*p.a, eFightingLV2_DamDeepen, 70);
    SetAttr(*p.t, eFightingLV2_DamCut, 70);
    SetAttr(*p.t, eFightingLV2_DamCutPer, 100);
    float poJi = 0.0f;
    // guardPer + curve(0) = 0.1 + 1 / 5: the other branch would give below 0.
    const float g = 0.1f + 1.0f / (4.0f + 1.0f);
    EXPECT_EQ(ServerFightMgrEx::FormularTargetGeDang_World(p.a.get(), p.t.get(), &mods, poJi, false), g);
    // The same call hands back its figure with the opposite sign through poJi.
    EXPECT_EQ(poJi, -g);
}

TEST(ServerFightWorld, ACounterStrikeSpreadOutsideNinetyFiveToAHundredAndFiveTakesTheUpperFactor) {
    const Mods mods = Row();
    Pair p;
    SetAttr(*p.a, eFightingLV2_Attack, 900);
    SetAttr(*p.t, eFightingLV2_Def, 300);
    const float base = ServerFightMgrEx::FormularDamage_World(p.a.get(), p.t.get(), &mods);
    // Keeps the products below well above the lower limit of 1, which would otherwise hide the
    // factor under test.
    ASSERT_GT(base, 100.0f);
    for (std::int32_t n = 90; n <= 110; ++n) {
        // A spread too low is not raised to 0.95 but gets 1.05 like one too high: 94 gives 1.05,
        // 95 gives 0.95, 105 and 106 both give 1.05.
        const float f = n < 95 || n > 105 ? 1.05f : static_cast<float>(n) / 100.0f;
        const float want = ((f * base) * 1.0f) * mods[5];
        EXPECT_EQ(ServerFightMgrEx::FormularStrike_World(p.a.get(), p.t.get(), &mods, n), want) << n;
    }
    // 0 only without a fighter or a row; otherwise at least 1, even without
    // the current skills.
    const Mods none;
    // An empty coefficient row counts as no row, in contrast to one filled with zeros.
    EXPECT_EQ(ServerFightMgrEx::FormularStrike_World(p.a.get(), p.t.get(), &none, 100), 0.0f);
    EXPECT_EQ(ServerFightMgrEx::FormularStrike_World(nullptr, p.t.get(), &mods, 100), 0.0f);
    // Comes last because it takes away the attacker's skill, which the checks above depend on.
    p.a->lstSkillData[0] = nullptr;
    EXPECT_EQ(ServerFightMgrEx::FormularStrike_World(p.a.get(), p.t.get(), &mods, 100), 1.0f);
}

// ---- whole hits ----------------------------------------------------------------------------

TEST(ServerFightWorld, AHealNeverMissesDrawsNothingAndGivesMinusTheSkillsExtraAttack) {
    const Mods mods = Row();
    Pair p;
    p.a->lstSkillData[0]->m_nExtraAtt = 345;
    // A dodge this high would give a hit roll every chance to miss. The script is empty as well,
    // so a roll made by mistake would show up among the sites.
    SetAttr(*p.t, eFightingLV2_Dodge, 100000);
    auto draws = std::make_shared<ScriptedDraws>();
    ServerFightMgrEx mgr(draws);
    auto detail = MakeDetail(1);
    detail->lstResult[0]->bMiss = 1;  // a mark from before is cleared
    // The last three arguments are the several-target flag, the heal flag and the traces. Health
    // given to the target is a negative target value, hence -345 below.
    mgr.OnceCalcByServerFight(p.a.get(), {p.t}, detail.get(), &mods, false, true, false);
    EXPECT_EQ(detail->lstResult[0]->nTargetValue, -345);
    EXPECT_EQ(detail->lstResult[0]->bMiss, 0);
    EXPECT_EQ(draws->Sites(), "");
}

TEST(ServerFightWorld, ALandedHitDoesAtLeastOneDamageWhenEveryFactorIsZero) {
    // The row is there but holds nothing but zeros. An empty one would be a different case, since
    // the formulas treat it as missing.
    const Mods zeros(23, 0.0f);
    Pair p;
    // Every curve of a zero difference is 0^0 / (0 + 0^0) = 1 here, so the
    // critical and parry rates stand at their cap: a critical hit, a parried
    // one and a plain one.
    const std::initializer_list<std::int32_t> rolls[] = {{0, 0, 0}, {0, 0, 99, 0}, {0, 0, 99, 99}};
    // The numbers answer the miss, spread, critical and parry draws in that order. {0, 0, 99, 0}
    // lands, fails the critical roll and is parried, while {0, 0, 0} ends at the critical roll.
    for (const auto& numbers : rolls) {
        auto draws = std::make_shared<ScriptedDraws>(numbers);
        ServerFightMgrEx mgr(draws);
        auto detail = MakeDetail(1);
        mgr.OnceCalcByServerFight(p.a.get(), {p.t}, detail.get(), &zeros, false, false, false);
        EXPECT_EQ(detail->lstResult[0]->nTargetValue, 1);
        EXPECT_EQ(detail->lstResult[0]->bMiss, 0);
        draws->ExpectAllDrawn();
    }
}

TEST(ServerFightWorld, TheSpreadRunsFromNinetyFiveToAHundredAndFiveHundredthsInFloat) {
    const Mods mods = Row();
    Pair p;
    for (std::int32_t r = 0; r < 100; ++r) {
        stage::LogCapture logs;
        // 0 lands the hit, r sets the spread, and the two 99s rule out a critical hit and a parry.
        ServerFightMgrEx mgr(std::make_shared<ScriptedDraws>(std::initializer_list<std::int32_t>{0, r, 99, 99}));
        auto detail = MakeDetail(1);
        mgr.OnceCalcByServerFight(p.a.get(), {p.t}, detail.get(), &mods, false, false, true);
        // r = 0 gives 0.95, r = 10 gives 1.05 and r = 11 starts over at 0.95. As 100 is one more
        // than nine times 11, 0.95 comes up ten times and the other ten factors nine times each.
        const float spread = static_cast<float>(r % 11 + 95) / 100.0f;
        // The spread is not part of the result, so it is read from the trace, which is why the hit
        // above runs with traces on. The spaces after the number keep a short one from matching
        // the start of a longer one.
        EXPECT_TRUE(logs.Contains(stage::LogLevel::Warning,
                                  "  fDamageFuDongMod:" + stage::FloatToString(spread) + "  "))
            << r;
    }
}

TEST(ServerFightWorld, TheNextTargetsMissCheckTakesTheFourthOrTheFifthNumber) {
    const Mods mods = Row();
    for (const bool critical : {true, false}) {
        Pair p;
        auto second = MakeFighter(3);
        // 100000 puts the critical rate at its cap, where a roll of 0 succeeds; with no critical
        // attribute the roll is 99 and fails, which adds the parry draw.
        SetAttr(*p.a, eFightingLV2_Crit, critical ? 100000 : 0);
        // The critical hit draws three numbers for the first target, the
        // other four; the next number decides the second target's hit.
        auto draws = critical ? std::make_shared<ScriptedDraws>(std::initializer_list<std::int32_t>{0, 0, 0, 99})
                              : std::make_shared<ScriptedDraws>(std::initializer_list<std::int32_t>{0, 0, 99, 99, 99});
        ServerFightMgrEx mgr(draws);
        auto detail = MakeDetail(2);
        mgr.OnceCalcByServerFight(p.a.get(), {p.t, second}, detail.get(), &mods, true, false, false);
        EXPECT_EQ(draws->Sites(), critical ? "miss,spread,crit,miss" : "miss,spread,crit,parry,miss");
        // The closing 99 is above the 98 percent of an even match, so the second target is missed
        // and draws nothing further. A draw too many or too few for the first target would shift
        // the numbers of those after it.
        EXPECT_EQ(detail->lstResult[1]->bMiss, 1);
        draws->ExpectAllDrawn();
    }
}

TEST(ServerFightWorld, TracesChangeNoNumberAndNoDraw) {
    const Mods mods = Row();
    std::vector<std::string> outcome[2];
    for (const bool bLog : {false, true}) {
        Pair p;
        // A special attribute with a rate of 50 brings in one more draw: the first four numbers go
        // to miss, spread, critical and parry, and the 10 is left for it. This way the traces of
        // the health restored are covered too.
        Slot(*p.a).m_eCurSpeAttrType = eSpeAttr_DamAddHP;
        Slot(*p.a).m_nSpeAttrValue = 100;
        Slot(*p.a).m_nSpeAttrRate = 50;
        p.a->formulardata->m_secretData->m_nAddSkillXiuWei = 30;
        auto draws = std::make_shared<ScriptedDraws>(std::initializer_list<std::int32_t>{0, 5, 99, 99, 10});
        stage::LogCapture logs;
        ServerFightMgrEx mgr(draws);
        auto detail = MakeDetail(1);
        mgr.OnceCalcByServerFight(p.a.get(), {p.t}, detail.get(), &mods, false, false, bLog);
        outcome[bLog] = {std::to_string(detail->lstResult[0]->nTargetValue), std::to_string(detail->nSrcHPRestore),
                         draws->Sites()};
        // Comparing with bLog checks both ways: the trace must be there when asked for and absent
        // when not. The 30 is the value set on the secret data above.
        EXPECT_EQ(logs.Contains(stage::LogLevel::Error, "BalanceDamageEx Secret Status AddXiuWei = 30"), bLog);
        EXPECT_EQ(logs.Contains(stage::LogLevel::Error, "CalcAbsorbRestoreHP_World"), bLog);
        EXPECT_EQ(logs.Contains(stage::LogLevel::Warning, "PreBalance fDamage----"), bLog);
        EXPECT_EQ(logs.Contains(stage::LogLevel::Warning, "fXiuWeiDam:"), bLog);
        EXPECT_EQ(logs.Contains(stage::LogLevel::Warning, ", nSkillCount-----1"), bLog);
    }
    EXPECT_EQ(outcome[0], outcome[1]);
}

TEST(ServerFightWorld, ADeadOrMissingAttackerKeepsItsPreviousHitKind) {
    Pair p;
    Slot(*p.a).m_eCurSpeAttrType = eSpeAttr_CriteRate;
    Slot(*p.a).m_nSpeAttrValue = 40;
    auto detail = MakeDetail(1);
    // A critical hit that did damage, which is what the follow-up needs to prepare a critical
    // kind. Only the attacker's state then stands in its way.
    detail->lstResult[0]->nTargetValue = 100;
    detail->lstResult[0]->bCriticalHit = true;
    p.a->nHP = 0;
    ServerFightMgrEx::ProcessSkillSpeAttr_ByServerFight(p.a.get(), {p.t}, detail.get());
    EXPECT_EQ(Other(*p.a).m_ePreAttackType, ePreAttack_Normal);
    ServerFightMgrEx::ProcessSkillSpeAttr_ByServerFight(nullptr, {p.t}, detail.get());
    // The same results with 1 health now change the kind, which shows that it was the 0 health
    // that held it back before, and that 1 is enough to count as alive.
    p.a->nHP = 1;
    ServerFightMgrEx::ProcessSkillSpeAttr_ByServerFight(p.a.get(), {p.t}, detail.get());
    EXPECT_EQ(Other(*p.a).m_ePreAttackType, ePreAttack_Crit);
    EXPECT_EQ(Other(*p.a).m_nPreAttackAddValue, 40);
}

}  // namespace
