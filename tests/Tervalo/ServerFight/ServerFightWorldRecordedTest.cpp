// The verified fight's hit on many random fighters, against a recorded
// digest of the same hits (the same under gcc and clang): every result, flag,
// figure and draw of 4,000 hits (1 to 3 targets, buffs, fetters, extras,
// special attributes, counter-strikes, heals and several-target hits), bit
// for bit. A change to how the hit reads its fighters must leave the digest
// as it is; a change to what a hit computes must come with the model's
// golden rows and a new digest.
//
// And the coefficient row a fight resolves at its start: a row changed
// between two fights is the next fight's, never the first one's kept.

#include "Tervalo/ServerFight/ServerFightMgrEx.h"

#include "Fight/Harness/FightHarness.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "Tervalo/ServerFight/VerifiedFightDescription.h"
#include "TervaloUtil/Tables/CCharModulusTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CStatusTable.h"
#include "Utilites/Logging/DebugCustom.h"
#include "tests/Fight/Float32Model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Fighters = ServerFightMgrEx::Fighters;
using Mods = ServerFightMgrEx::Mods;

// Numbers 0 .. n-1 from the engine's raw output, the same on every library.
class Numbers {
public:
    explicit Numbers(std::uint32_t seed) : m_engine(seed) {}
    std::int32_t Below(std::uint32_t n) { return static_cast<std::int32_t>(m_engine() % n); }
    bool OneIn(std::uint32_t n) { return m_engine() % n == 0; }

private:
    std::mt19937 m_engine;
};

// The server's list: the numbers in turn, the site of each draw kept.
class ListDraws : public IFightDraws {
public:
    std::vector<std::int32_t> numbers;
    std::string sites;
    std::int32_t GetFightRandMod(bool b100, std::int32_t, eFightDraw site) override {
        const std::int32_t v = numbers[m_next++ % numbers.size()];
        sites += std::to_string(static_cast<int>(site));
        return b100 ? v % 100 : v;
    }

private:
    std::size_t m_next = 0;
};

std::shared_ptr<SVersifyFightCharData> RandomFighter(Numbers& n, std::int64_t id) {
    auto f = std::make_shared<SVersifyFightCharData>();
    f->lOnlyID = id;
    f->nHP = f->nMaxHP = 100000;
    f->formulardata = fightharness::MakeRecord(id, f->nHP);
    f->lstSkillData[0] = fightharness::MakeSkill();
    CFormularData& x = *f->formulardata;
    CSkillData& s = *f->lstSkillData[0];
    // Amounts in the hundreds and per-mille rates, some on a second layer.
    for (int attr = 1; attr < eFightingLV2_Max; ++attr) {
        if (attr == eFightingLV2_MP) continue;
        x.m_lv2->Record(attr).nbase = n.Below(1200);
        if (n.OneIn(4)) x.m_lv2->Record(attr).item_extra = n.Below(300) - 100;
        if (n.OneIn(3)) s.m_lv2->Record(attr).nbase = n.Below(400);
    }
    CCharOtherData& o = *x.m_charother;
    for (auto* map : {&o.m_dicBuffAttr, &o.m_dicJiBanAttr}) {
        if (!n.OneIn(2)) continue;
        CCharOtherData::IntMap filled;
        for (int k = 0; k < 4; ++k) {
            // Drawn in statements of their own: the order of a call's
            // arguments is the compiler's choice (the digest has the value
            // drawn first).
            const std::int32_t value = n.Below(200);
            const std::int32_t attr = 1 + n.Below(eFightingLV2_Max - 1);
            filled.Set(attr, value);
        }
        *map = filled;
    }
    o.m_nBuffDam = n.Below(50);
    o.m_nEquipDam = n.Below(50);
    o.m_nOtherDam = n.Below(50);
    o.m_nJiBanDam = n.Below(50);
    o.m_fBuffDamPer = static_cast<float>(n.Below(30)) / 100.0f;
    o.m_fEquipDamPer = static_cast<float>(n.Below(30)) / 100.0f;
    o.m_fOtherDamPer = static_cast<float>(n.Below(30)) / 100.0f;
    o.m_nNeiGongXiuWei = n.Below(800);
    o.m_nShenFaXiuWei = n.Below(800);
    o.m_ePreAttackType = static_cast<ePreSkillAttackType>(n.Below(ePreAttack_max));
    o.m_nPreAttackAddValue = n.Below(300);
    o.m_bStrike = n.OneIn(8);
    CCharSkillOther& slot = *o.m_lstSkill[0];
    slot.m_nGongFaType = n.Below(3);
    slot.m_nSkillXiuWei = n.Below(900);
    slot.m_eCurSpeAttrType = static_cast<eSkillSpeAttrType>(n.Below(eSpeAttr_max));
    slot.m_nSpeAttrRate = n.Below(100);
    slot.m_nSpeAttrValue = n.Below(400);
    slot.m_nBeAttackedAddDamPer = n.Below(400);
    slot.m_fSkillLvUpStarDamPer = static_cast<float>(n.Below(20)) / 100.0f;
    slot.m_nSkillLvUpStarAddDam = n.Below(40);
    x.m_secretData->m_nAddSkillXiuWei = n.OneIn(3) ? n.Below(300) : 0;
    s.m_nExtraAtt = n.Below(200);
    s.m_nExtraDef = n.Below(200);
    s.m_nExtraDam = n.Below(100);
    s.m_nExtraDamPer = static_cast<float>(n.Below(40)) / 100.0f;
    s.m_nExtraHit = n.Below(100);
    s.m_nExtraDamDeepen = n.Below(100);
    s.m_nExtraCrit = n.Below(100);
    s.m_nExtraWard = n.Below(100);
    s.m_nExtraCritDef = n.Below(100);
    s.m_nExtraDodge = n.Below(100);
    s.m_nExtraDeepenPer = static_cast<float>(n.Below(20)) / 100.0f;
    s.m_nExtraWardPer = static_cast<float>(n.Below(20)) / 100.0f;
    s.m_fMutDamDec = n.OneIn(2) ? static_cast<float>(n.Below(50)) / 100.0f : 0.0f;
    s.m_fSkillDamPer = 1.0f + static_cast<float>(n.Below(50)) / 100.0f;
    s.m_nCount = 1 + n.Below(3);
    s.m_bHaveSkillWeapon = !n.OneIn(4);
    return f;
}

Mods RandomRow(Numbers& n) {
    Mods m{0.6f, 0.12f, 0.45f, 0.55f, 1.15f, 1.1f, 1.0f, 1.0f, 1.0f, 0.75f, 1.3f, 450.0f,
           1.2f, 700.0f, 1.1f, 550.0f, 1.4f, 1.2f, 0.6f, 900.0f, 0.85f, 0.95f, 40.0f};
    for (float& v : m) v = v * (0.8f + static_cast<float>(n.Below(41)) / 100.0f);
    return m;
}

std::uint64_t Fold(std::uint64_t h, const std::string& text) {
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return h;
}

std::string Bits(float v) { return float32model::Bits(v); }

// One random hit and everything it leaves, as text.
std::string OneHit(Numbers& n, int index) {
    ListDraws draws;
    for (int k = 0; k < 7; ++k) draws.numbers.push_back(n.Below(100));
    auto attacker = RandomFighter(n, 1);
    Fighters targets;
    const int count = 1 + n.Below(3);
    for (int i = 0; i < count; ++i) targets.push_back(RandomFighter(n, 10 + i));
    const Mods mods = RandomRow(n);
    const bool much = count > 1 || n.OneIn(4);
    const bool heal = n.OneIn(10);
    SVersifyFightDetail detail;
    for (int i = 0; i < count; ++i) detail.lstResult.push_back(std::make_shared<SVersifyFightResult>());

    const SVersifyFightCharData* a = attacker.get();
    const SVersifyFightCharData* t = targets[0].get();
    float poJi = 0.0f;
    float critFig = 0.0f;
    std::string text = std::to_string(index) + " f=" + Bits(ServerFightMgrEx::FormularHit_World(a, t, &mods, false));
    text += "," + Bits(ServerFightMgrEx::FormularDamage_World(a, t, &mods));
    // Each rate is taken before its out-figure is read: the order of a
    // sum's operands is the compiler's choice.
    const float parry = ServerFightMgrEx::FormularTargetGeDang_World(a, t, &mods, poJi, false);
    text += "," + Bits(parry) + "," + Bits(poJi);
    const float crit = ServerFightMgrEx::FormularCritical_World(a, t, &mods, critFig, false);
    text += "," + Bits(crit) + "," + Bits(critFig);
    text += "," + Bits(ServerFightMgrEx::FormularPoJi_World(a, t, &mods));
    text += "," + Bits(ServerFightMgrEx::FormularStrike_World(a, t, &mods, 90 + n.Below(20)));

    ServerFightMgrEx mgr(std::shared_ptr<IFightDraws>(&draws, [](IFightDraws*) {}));
    mgr.OnceCalcByServerFight(attacker.get(), targets, &detail, &mods, much, heal, false);
    for (const auto& r : detail.lstResult) {
        text += " r=" + std::to_string(r->nTargetValue) + "," + std::to_string(r->bMiss) + "," +
                std::to_string(r->bWard) + "," + std::to_string(r->bCriticalHit) + "," + std::to_string(r->bStrike);
    }
    text += " d=" + std::to_string(detail.nStrikeDamage) + "," + std::to_string(detail.nSrcHPRestore) + "," +
            std::to_string(detail.nSrcValue) + " k=" + std::to_string(attacker->formulardata->m_charother->m_eCurAttackType);
    for (const auto& f : targets) text += "," + std::to_string(f->formulardata->m_charother->m_eCurAttackType);
    return text + " s=" + draws.sites;
}

// The tables the hit reads, as the digest was recorded: none installed
// (a test run before this one in the same process may leave its own).
void ResetHitTables() {
    CSkillTable::ResetStatics();
    CStatusTable::ResetStatics();
    CSkillSecretTable::ResetStatics();
    CItemTable::ResetStatics();
    CCharModulusTable::ResetStatics();
}

TEST(ServerFightWorldRecorded, RandomHitsMatchTheRecordedDigest) {
    ResetHitTables();
    DebugCustom::EnableLog = false;
    Numbers n(20261231);
    std::uint64_t digest = 14695981039346656037ULL;
    std::string first;
    for (int i = 0; i < 4000; ++i) {
        const std::string hit = OneHit(n, i);
        if (i == 0) first = hit;
        digest = Fold(digest, hit + "\n");
    }
    DebugCustom::EnableLog = true;
    EXPECT_EQ(digest, 0x7d36f7f0cb5ab2bdULL) << "the first hit: " << first;
}

// A fight of two fighters on the coefficient row with its damage factor
// (column 5) as given.
std::vector<std::string> FightOnRow(const std::string& damageFactor) {
    const std::string text = R"({"randList": [58, 13, 76, 31, 94, 40, 7, 69, 22, 85, 47, 3, -1],
        "mods": [0.6, 0.12, 0.45, 0.55, 1.15, )" + damageFactor +
                             R"(, 1.0, 1.0, 1.0, 0.75, 1.3, 450.0, 1.2, 700.0, 1.1,
                 550.0, 1.4, 1.2, 0.6, 900.0, 0.85, 0.95, 40.0],
        "skills": [{"id": 101, "child": "DaoFa", "object": "DiFangDanTi", "actions": "3"}],
        "fighters": [{"pos": 1, "hp": 6000, "cd": 1000, "skills": [101], "attrs": {"3": 700, "4": 300}},
                     {"pos": 11, "hp": 9000, "cd": 1500, "skills": [101], "attrs": {"3": 1500, "4": 320}}]})";
    FightInput in;
    std::string error;
    EXPECT_TRUE(ReadVerifiedFight(text, in, error)) << error;
    return VerifiedFightLines(simulate(in));
}

TEST(ServerFightWorldRecorded, ACoefficientRowChangedBetweenTwoFightsIsTheNextFightsRow) {
    DebugCustom::EnableLog = false;
    const std::vector<std::string> first = FightOnRow("1.1");
    const std::vector<std::string> doubled = FightOnRow("2.2");
    const std::vector<std::string> again = FightOnRow("1.1");
    DebugCustom::EnableLog = true;
    EXPECT_NE(doubled, first);
    EXPECT_EQ(again, first);
    ResetHitTables();
}

}  // namespace
