// The attack's skill data for the local formulas, and the special passives
// that heal or reflect onto the attacker.

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "Fight/CCharOtherData.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CFormularData.h"
#include "Fight/CSkillData.h"
#include "Fight/Fight.h"
#include "Fight/enumFightingLV2.h"
#include "MonsterTestSupport.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/ChanceSource.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "tests/Fight/FightMembers.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "TervaloUtil/Tables/CMonsterPair.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CSpecialPassivePair.h"
#include "TervaloUtil/Tables/CSpecialPassiveTableFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace crttest {
namespace {

// The rows for these ids are written in SetUp. There the passive ids appear again as text: the
// passive cell "1" of kHealSkill is kHeal, and "8" of kRareFastSkill is kRareFast, so a changed id
// has to be changed in both places.
constexpr std::int64_t kSlotSkill = 201, kDefSkill = 202, kDogSkill = 203, kHealSkill = 204, kPlainSkill = 205,
                       kKillSkill = 206, kFastSkill = 207, kChainSkill = 208, kRareHealSkill = 209,
                       kRareFastSkill = 210, kSharedSlotSkill = 211, kSharedDefSkill = 212, kSharedDogSkill = 213;
// kReflect and kPercent30 are named by no skill row: the first is put on a monster's own row by
// the reflect test, and the second is read straight from the table.
constexpr std::int32_t kHeal = 1, kReflect = 2, kPercent30 = 3, kKill = 4, kFast = 5, kChain = 6, kRareHeal = 7,
                       kRareFast = 8;
// The item id ties two things together: the dodge skill's row names it, and heroes 5 and 6 wear it
// in the comparison with the verified fight.
constexpr std::int32_t kWeapon = 5001;

// Most tests make fighters with Fighter(), start an attack with Cast() and call one of the state's
// methods directly, so no hit has to be played out. Expected values come from the rows installed
// in SetUp; changing a number there shifts the results of several tests.
class AttackSkillDataTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        State(kFight);
        using tablefixture::Install;
        // A row is a map from column name to cell text, with numbers written as text. The defaults
        // "0" leave a skill without a passive and without extra hit.
        auto skill = [](std::int64_t id, const char* type, const char* power, const char* att, const char* ward,
                        const char* actions, const char* passive = "0", const char* hit = "0") {
            return std::map<std::string, std::string>{{"m_nID", std::to_string(id)},   {"m_strType", type},
                                                      {"m_fSkillPowerStartNum", power}, {"m_nExtraAtt", att},
                                                      {"m_nExtraWard", ward},          {"m_strAction", actions},
                                                      {"m_nSpecialPassiveID", passive}, {"m_nExtraHit", hit}};
        };
        // The dodge skill names the special weapon whose bonus a hero gets.
        auto dodge = skill(kDogSkill, "XinFa", "0.25", "0", "5", "");
        // Gives the cell "5001*1*77". The 77 at the end is the added damage that the comparison
        // test expects for a hero who wears the weapon.
        dodge["m_strSpeWeaponAddDam"] = std::to_string(kWeapon) + "*1*77";
        // The power shares are chosen around the floor of 1. The slot, defence and dodge skills
        // with 0.25 each reach just 0.75 and are raised, while the shared skills with 0.6, 0.4 and
        // 0.4 reach 1.4 and are kept. The number of entries in the action cell is the act count,
        // so "1|2|3" counts 3.
        Install<CSkillTable, CSkillTableFixture>(
            Rows({skill(kSlotSkill, "WaiGong", "0.25", "3", "1", "1|2|3"), skill(kDefSkill, "ShenFa", "0.25", "4", "2", "1|2"),
                  dodge, skill(kHealSkill, "WaiGong", "0", "0", "0", "1", "1"),
                  skill(kPlainSkill, "WaiGong", "0", "0", "0", "1"), skill(kKillSkill, "WaiGong", "0", "0", "0", "1", "4"),
                  skill(kFastSkill, "WaiGong", "0", "0", "0", "1", "5"),
                  skill(kChainSkill, "WaiGong", "0", "0", "0", "1", "6"),
                  skill(kRareHealSkill, "WaiGong", "0", "0", "0", "1", "7"),
                  skill(kRareFastSkill, "WaiGong", "0", "0", "0", "1", "8"),
                  skill(kSharedSlotSkill, "WaiGong", "0.6", "0", "0", "1|2|3", "0", "15"),
                  skill(kSharedDefSkill, "ShenFa", "0.4", "0", "0", "1|2", "0", "15"),
                  skill(kSharedDogSkill, "XinFa", "0.4", "0", "0", "")}));
        // The chance defaults to 100, above the highest card 99, so such a passive applies
        // whatever is drawn and its tests need no queued cards. All rows share the first effect
        // value 3.7, which the chain test reads as three places; the second value is the share,
        // speed or rate that a test checks.
        auto passive = [](std::int32_t id, const char* effect, const char* value2, const char* chance = "100") {
            return std::map<std::string, std::string>{{"m_nID", std::to_string(id)},
                                                      {"m_strPassiveConditionType", "BaiFenBiJiLv"},
                                                      {"m_fPassiveConditionValue", chance},
                                                      {"m_strPassiveEffectType", effect},
                                                      {"m_fPassiveEffectValue", "3.7"},
                                                      {"m_fPassiveEffectValue2", value2}};
        };
        // The rows with chance 30 exist for the tests of failing rolls: there the card decides.
        Install<CSpecialPassiveTable, CSpecialPassiveTableFixture>(
            Rows({passive(kHeal, "AddHP", "0.5"), passive(kReflect, "FanShang", "0.2"),
                  passive(kPercent30, "FanShang", "0.2", "30"), passive(kKill, "SiWangNingShi", "0"),
                  passive(kFast, "LianJi", "1.5"), passive(kChain, "ShangDianLian", "0.7"),
                  passive(kRareHeal, "AddHP", "0.5", "30"), passive(kRareFast, "LianJi", "1.5", "30")}));
        // The game state gets a plain pointer to a member of this fixture, so TearDown must take
        // it back before the fixture is gone.
        GameState::GetInstance().SetRunningFight(&fight);
    }
    void TearDown() override {
        GameState::GetInstance().SetRunningFight(nullptr);
        // Some tests end with cards still queued on purpose, such as the 100 left when a skill
        // rolls nothing. They must not reach the next test.
        stage::ChanceSource::GetInstance().ClearQueuedDraws();
        // The comparison with the verified fight can leave a speed fight running and heroes in the
        // roster; both live in singletons that outlast the fixture.
        LogicCommon::GetInstance().ClearSpeedFight();
        GameHeroMgr::ResetInstance();
        CSkillTable::ResetStatics();
        CSpecialPassiveTable::ResetStatics();
        MonsterTest::TearDown();
    }

    using Cells = std::map<std::string, std::string>;
    // Turns the maps into the cell lists the table fixtures take. The strings are moved into
    // `cells` first, so that rows which merely refer to their text stay valid for as long as the
    // fixture lives.
    std::vector<tablefixture::Cells> Rows(std::vector<Cells> rows) {
        std::vector<tablefixture::Cells> out;
        for (Cells& r : rows) {
            // `cells` is a deque because adding at its end leaves references to earlier elements
            // valid; a growing vector could move its maps and break the references held here.
            const Cells& kept = cells.emplace_back(std::move(r));
            auto& row = out.emplace_back();
            for (const auto& [k, v] : kept) row.emplace_back(k, v);
        }
        return out;
    }

    // A fighter whose current slot holds the skill at level 2, with level-1
    // defence and dodge skills.
    std::shared_ptr<CMonster> Fighter(std::uint64_t uid, std::int64_t skill) {
        auto m = Standing(uid, 0.0f, 0.0f);
        CCharOtherData& other = *m->GetFormularData()->m_charother;
        auto slot = std::make_shared<CCharSkillOther>();
        slot->m_nSkillID = skill;
        // The slot is at level 2 and the other two skills at level 1, so a sum that used the wrong
        // level for one of them would come out different.
        slot->m_nSkillLv = 2;
        slot->m_bHaveSkillWeapon = true;
        other.m_lstSkill[0] = slot;
        other.m_eAttackSkillType = eSel_WaiGong;
        other.m_nDefSkillID = kDefSkill;
        other.m_nDefSkillLv = 1;
        other.m_nDogSkillID = kDogSkill;
        other.m_nDogSkillLv = 1;
        return m;
    }
    // A cast of the skill by m on target.
    std::unique_ptr<AttackState> Cast(const std::shared_ptr<CMonster>& m, std::int64_t skill,
                                      const std::shared_ptr<CMonster>& target) {
        // Target and skill id are set before the state is built and started. The skill is passed
        // apart from the fighter's slot, so a caller has to name the one that Fighter() was given
        // if both are to agree.
        m->SetTarget(target);
        m->m_SkillCastInfo.uSkillID = skill;
        auto state = std::make_unique<AttackState>(m);
        state->StartCommand(1.0f, StateID_BattleIng);
        return state;
    }
    // Queues a damage result of n on the fighter, as if a hit had landed. The heal and reflect
    // passives take their share of this number.
    static void Dealt(CMonster& m, std::int32_t n) {
        auto r = std::make_shared<CAttTargetDamResult>();
        r->result.stTagNum = n;
        m.AddDamageResult(r);
    }
    // HP 1000 of 2000: what comes back shows at once as the HP.
    static void Healthy(CMonster& m) {
        // Half of the maximum leaves room both ways: heals up to 1300 are not capped and
        // reflections down to 850 do not kill.
        m.SetMaxHp(2000);
        m.SetHp(1000);
    }

    // A skill's attack and ward lines at a level, by the shared formulas.
    static std::int32_t Att(std::int64_t id, std::int32_t lv) {
        // Expected values use the same formula functions as the game, so the tests check which
        // lines are summed and at which level, not the formulas themselves. The id must have a
        // row, since the result is used without a check.
        const auto row = CSkillTable::Instance()->GetSkillPair(static_cast<std::int32_t>(id));
        return LogicCommon::GetExtraAtt(lv, row->m_nExtraAtt, row->m_fWeiLiMod, 0, &row->m_dicStrengthenMe);
    }
    static std::int32_t Ward(std::int64_t id, std::int32_t lv) {
        const auto row = CSkillTable::Instance()->GetSkillPair(static_cast<std::int32_t>(id));
        // The ward line goes through GetExtraDam, fed with the ward column, and unlike the attack
        // line it takes no strengthening map.
        return LogicCommon::GetExtraDam(lv, row->m_nExtraWard, row->m_fWeiLiMod, 0);
    }
    // The next passive roll's deck deals `card` first (a fresh deck of 100
    // shuffles with one draw per card).
    static void NextRollDeals(std::int32_t card) {
        stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
        // Queues exactly 100 cards: NextRollDeals(30) gives 30 and then 1 to 99. One roll uses
        // them all up, so a test calls this once for each roll it expects.
        chance.QueueDraws({card});
        for (int i = 1; i < 100; ++i) chance.QueueDraws({i});
    }
    // Tells whether a roll took place: 0 after a roll that used up its deck, 100 when the deck was
    // never touched.
    static std::size_t Undrawn() { return stage::ChanceSource::GetInstance().QueuedDraws(); }
    Fight fight;
    // Owns the cell text of the installed rows; see Rows().
    std::deque<Cells> cells;
};

TEST_F(AttackSkillDataTest, TheAttackerSumsItsSkillsAndKeepsAFactorOfAtLeastOne) {
    auto m = Fighter(50, kSlotSkill);
    // The target has a different skill from the attacker, so lines taken from the wrong fighter
    // would show in the sums.
    auto state = Cast(m, kSlotSkill, Fighter(51, kPlainSkill));
    CSkillData data;
    data.m_nID = kSlotSkill;
    stage::LogCapture logs;
    state->CheckSkillData(data);
    // Attack and ward of the slot at level 2 and the defence and dodge skills
    // at level 1; the factors sum to 0.75.
    const std::int32_t att = Att(kSlotSkill, 2) + Att(kDefSkill, 1) + Att(kDogSkill, 1);
    const std::int32_t ward = Ward(kSlotSkill, 2) + Ward(kDefSkill, 1) + Ward(kDogSkill, 1);
    // Were these lines zero, the sums below would match even if a skill had been left out.
    ASSERT_GT(Att(kSlotSkill, 2), 0);
    ASSERT_GT(Att(kDefSkill, 1), 0);
    EXPECT_EQ(data.m_nExtraAtt, att);
    EXPECT_EQ(data.m_nExtraWard, ward);
    // The shares 0.25 + 0.25 + 0.25 = 0.75 lie below the floor and are raised to 1.
    EXPECT_EQ(data.m_fSkillDamPer, 1.0f);
    // The last outer art or ultimate gives the act count; the dodge skill is neither.
    EXPECT_EQ(data.m_nCount, 3);
    EXPECT_TRUE(data.m_bHaveSkillWeapon);
    EXPECT_EQ(data.m_lv2, m->GetFormularData()->m_charother->GetCurAttackSkill()->m_lv2);
    EXPECT_FALSE(logs.Contains(stage::LogLevel::Error, "attack skill error"));

    // Checked again, every line adds to what the record holds.
    state->CheckSkillData(data);
    EXPECT_EQ(data.m_nExtraAtt, 2 * att);
    // The factor does not pile up as the lines do: a second pass that added 0.75 to the stored 1
    // would give 1.75.
    EXPECT_EQ(data.m_fSkillDamPer, 1.0f);

    CSkillData other;
    other.m_nID = 999;
    // A record made for another skill is reported but still filled, with the lines of the skill in
    // the slot. The log names the record's id first and the slot's second.
    state->CheckSkillData(other);
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Error, "attack skill error,cur skillid=999,new skillid=201"));
    EXPECT_EQ(other.m_nExtraAtt, att);
}

TEST_F(AttackSkillDataTest, TheTargetSideAddsOnlyWardAndDodge) {
    auto target = Fighter(61, kSlotSkill);
    // Here the roles are turned round: the attacker has the plain skill and the target the one
    // with ward, so the ward found must be the target's.
    auto state = Cast(Fighter(60, kPlainSkill), kPlainSkill, target);
    CSkillData data;
    state->CheckSkillData_Target(data);
    EXPECT_EQ(data.m_nExtraAtt, 0);
    EXPECT_EQ(data.m_nExtraWard, Ward(kSlotSkill, 2) + Ward(kDefSkill, 1) + Ward(kDogSkill, 1));
    EXPECT_EQ(data.m_fSkillDamPer, 1.0f);  // untouched
    EXPECT_EQ(data.m_lv2, target->GetFormularData()->m_charother->GetCurAttackSkill()->m_lv2);

    // A skill id without a row adds nothing.
    CSkillData none;
    // Both functions are static and take the record, an id and a level directly, so a missing row
    // can be tried without a fighter. The record keeps its starting values, ward 0 and factor 1.
    AttackState::CheckSkillTargetDataByID(none, 777, 3);
    AttackState::CheckSkillDataByID(none, 777, 3, 0, 0);
    EXPECT_EQ(none.m_nExtraWard, 0);
    EXPECT_EQ(none.m_fSkillDamPer, 1.0f);
}

TEST_F(AttackSkillDataTest, APercentConditionPassesTheCardsUpToItsValue) {
    const auto row = CSpecialPassiveTable::Instance()->GetSpecialPassivePair(kPercent30);
    ASSERT_TRUE(row);
    int passed = 0;
    // The card is passed in, so the whole deck from 0 to 99 can be tried without a draw.
    for (std::int32_t card = 0; card < 100; ++card) passed += AttackState::PassiveConditionHolds(*row, card) ? 1 : 0;
    // The value itself still passes: cards 0 to 30 are 31 cards, one more than the percentage
    // suggests.
    EXPECT_EQ(passed, 31);
    CSpecialPassivePair unknown = *row;
    unknown.m_strPassiveConditionType = "";
    // Card 0 passes any percent condition used here, so a failure shows that the unknown kind of
    // condition is what refuses.
    EXPECT_FALSE(AttackState::PassiveConditionHolds(unknown, 0));
}

TEST_F(AttackSkillDataTest, AHealPassiveHealsTheAttackerByItsShareOfTheMainTargetsHit) {
    auto m = Fighter(70, kRareHealSkill);
    auto target = Fighter(71, kPlainSkill);
    auto other = Fighter(72, kPlainSkill);
    auto state = Cast(m, kRareHealSkill, target);
    Healthy(*m);
    Dealt(*target, 300);
    // 30 is the highest card that still passes the chance of 30.
    NextRollDeals(30);
    state->ApplyPassive_AddHP(target, m);
    // Half of the 300 dealt to the target comes back: 1000 + 150 = 1150.
    EXPECT_EQ(m->GetHp(), 1150);
    // Rolled for every hit target; one whose roll fails heals nothing.
    NextRollDeals(0);
    // This fighter has no damage queued, yet the heal is 150 again, because the amount comes from
    // the cast's main target and not from the fighter passed in.
    state->ApplyPassive_AddHP(other, m);
    EXPECT_EQ(m->GetHp(), 1300);
    // 31 is the lowest card that fails, so together with the roll of 30 above both sides of the
    // limit are covered.
    NextRollDeals(31);
    state->ApplyPassive_AddHP(other, m);
    EXPECT_EQ(m->GetHp(), 1300);
    // Three decks of 100 cards were queued and all are gone, so the failed roll drew its deck too.
    EXPECT_EQ(Undrawn(), 0u) << "three rolls";

    // A skill without a heal passive rolls nothing.
    NextRollDeals(0);
    auto plain = Cast(Fighter(73, kPlainSkill), kPlainSkill, target);
    plain->ApplyPassive_AddHP(target, m);
    // The whole deck is still there: a skill without the passive is turned away before any card is
    // drawn.
    EXPECT_EQ(Undrawn(), 100u);
}

TEST_F(AttackSkillDataTest, AReflectPassiveReturnsAShareOfTheHitOrOfTheAttack) {
    auto attacker = Fighter(80, kPlainSkill);
    Healthy(*attacker);
    auto lv2 = CFightingLV2::MakeEmpty();
    // The attack value is needed for the case without a hit, where the reflection is worked out
    // from the attacker's own attack.
    lv2->Record(eFightingLV2_Attack).nbase = 250;
    attacker->GetFormularData()->m_lv2 = lv2;
    // The passive sits on the monster's row and not on a skill, since it belongs to the one being
    // hit. Its chance is 100, so no cards have to be queued.
    auto reflecting = [this](std::uint64_t uid) {
        auto m = Fighter(uid, kPlainSkill);
        auto row = std::make_shared<CMonsterPair>();
        row->m_nBeAttackedSpecialPassiveID = kReflect;
        m->MonsterInfo(row);
        return m;
    };
    auto hit = reflecting(81);
    Dealt(*hit, 500);
    AttackState::ApplyPassive(hit, attacker, 0.0f);
    // A share of 0.2 of the 500 dealt is 100: 1000 - 100 = 900.
    EXPECT_EQ(attacker->GetHp(), 900);

    // Without a positive hit: the attacker's attack x 0.2.
    auto missed = reflecting(82);
    AttackState::ApplyPassive(missed, attacker, 0.0f);
    // No damage was queued on this monster, so 250 x 0.2 = 50 is taken: 900 - 50 = 850.
    EXPECT_EQ(attacker->GetHp(), 850);

    // A monster without the passive reflects nothing.
    auto plain = Fighter(83, kPlainSkill);
    Dealt(*plain, 500);
    AttackState::ApplyPassive(plain, attacker, 0.0f);
    // With the passive, the hit of 500 would have cost another 100.
    EXPECT_EQ(attacker->GetHp(), 850);
}

TEST_F(AttackSkillDataTest, TheAttackingPassiveKillsSpeedsUpOrOnlySetsTheChainRate) {
    auto target = Fighter(91, kPlainSkill);
    // Runs the attacker's passive for a new fighter and hands back the fighter, the skill record
    // and the applied flag, because each passive leaves its mark in a different one of them. The
    // target list and the list of fight data are set side by side and must match entry for entry.
    auto cast = [&](std::uint64_t uid, std::int64_t skill) {
        auto m = Fighter(uid, skill);
        m->Targets({target});
        m->Targets_FormularData({target->GetFormularData()});
        auto state = Cast(m, skill, target);
        auto data = std::make_shared<CSkillData>();
        bool bApplied = false;
        state->ApplyPassive(bApplied, data, false, nullptr);
        return std::tuple{m, data, bApplied};
    };
    auto [killer, kill, bKill] = cast(92, kKillSkill);
    // Of the three passives tried here, killing is the one that sets the applied flag; speeding up
    // and a chain without partners leave it false.
    EXPECT_TRUE(bKill);
    EXPECT_TRUE(kill->m_bSecKill);

    auto [fast, fastData, bFast] = cast(93, kFastSkill);
    EXPECT_FALSE(bFast);
    // The speed is kept on the fighter and not in the skill record, so it is still there after the
    // state is gone.
    EXPECT_EQ(fast->FastPlaySpeed(), 1.5f);

    // No second fighter to chain to: only the rate changes, the targets stay.
    auto [chainer, chain, bChain] = cast(94, kChainSkill);
    EXPECT_FALSE(bChain);
    // The rate comes from the row's second value and is set even though nobody is there to chain
    // to.
    EXPECT_EQ(chain->m_fRate, 0.7f);
    ASSERT_EQ(chainer->Targets().size(), 1u);
    EXPECT_EQ(chainer->Targets().front(), target);

    // A failed roll applies nothing.
    NextRollDeals(31);
    auto [slow, slowData, bSlow] = cast(95, kRareFastSkill);
    EXPECT_EQ(slow->FastPlaySpeed(), 0.0f);
    // An empty queue shows that the roll was made and failed on card 31; an unchanged speed alone
    // could also mean that nothing was rolled.
    EXPECT_EQ(Undrawn(), 0u);
}

TEST_F(AttackSkillDataTest, AChainReplacesTheTargetsWithTheChainedFighters) {
    auto target = Fighter(101, kPlainSkill);
    auto second = Fighter(102, kPlainSkill);
    auto third = Fighter(103, kPlainSkill);
    // The target's side: the first three places chain (the passive's 3.7
    // places, whole); 999 is not in the world.
    fight.Phalanx().SetTitle({3.0f, 3.0f});
    // The cast's own target, 101, stands at key 3, just past the three places, so it drops out of
    // the new list. Of keys 0 to 2, the unknown 999 is skipped and its place is not filled by the
    // next fighter, which leaves 102 and 103.
    for (const auto& [uid, key] : {std::pair{102ull, 0}, {999ull, 1}, {103ull, 2}, {101ull, 3}}) {
        fight.Phalanx().AddMember(fightmembers::Side(uid, eCamp_Bule, key));
    }
    auto m = Fighter(100, kChainSkill);
    m->Targets({target});
    m->Targets_FormularData({target->GetFormularData()});
    auto state = Cast(m, kChainSkill, target);
    auto data = std::make_shared<CSkillData>();
    data->m_nID = kChainSkill;
    bool bApplied = false;
    state->ApplyPassive(bApplied, data, false, nullptr);
    ASSERT_EQ(m->Targets().size(), 2u);
    EXPECT_EQ(m->Targets()[0], second);
    EXPECT_EQ(m->Targets()[1], third);
    // The list of fight data has to be replaced together with the targets, in the same order:
    // entry 1 of both belongs to fighter 103.
    ASSERT_EQ(m->Targets_FormularData()->size(), 2u);
    EXPECT_EQ(m->Targets_FormularData()->at(1), third->GetFormularData());
    EXPECT_EQ(data->m_fSkillDamPer, 1.0f);  // the attacker's record was checked
}

// Compares the fields that preparing skill data fills. The id, the kill flag and the chain rate
// are left out, so a caller that cares about the id compares it separately. A field newly filled
// by either side has to be added here, or a difference in it goes unnoticed.
void ExpectSameSkillData(const CSkillData& a, const CSkillData& b) {
    EXPECT_EQ(a.m_nExtraAtt, b.m_nExtraAtt);
    EXPECT_EQ(a.m_nExtraDam, b.m_nExtraDam);
    EXPECT_EQ(a.m_nExtraHit, b.m_nExtraHit);
    EXPECT_EQ(a.m_nExtraDamDeepen, b.m_nExtraDamDeepen);
    EXPECT_EQ(a.m_nExtraCrit, b.m_nExtraCrit);
    EXPECT_EQ(a.m_nExtraWard, b.m_nExtraWard);
    EXPECT_EQ(a.m_nExtraDodge, b.m_nExtraDodge);
    EXPECT_EQ(a.m_nAddSkillTypeDamPer, b.m_nAddSkillTypeDamPer);
    EXPECT_EQ(a.m_nCount, b.m_nCount);
    EXPECT_EQ(a.m_bHaveSkillWeapon, b.m_bHaveSkillWeapon);
    EXPECT_EQ(a.m_fMutDamDec, b.m_fMutDamDec);
    EXPECT_EQ(a.m_fSkillDamPer, b.m_fSkillDamPer);
    EXPECT_EQ(a.m_bAddDamPer, b.m_bAddDamPer);
    EXPECT_EQ(a.m_nAddDam, b.m_nAddDam);
    EXPECT_EQ(a.m_lv2, b.m_lv2);
}

// Two separate pieces of code prepare the same data, the attack state for a local cast and the
// server fight manager for a verified one. Each case runs both on the same fighter and compares
// the records, so a rule changed on one side alone fails here.
TEST_F(AttackSkillDataTest, TheVerifiedFightPreparesTheSameSkillDataAsTheAttackState) {
    auto role = mainroletest::Master(9001);
    role->IsOpenSpeWeapon(true);
    // Set to a value other than 0 so that a record which takes it can be told from one that leaves
    // it at its default.
    CommonXML::Instance().m_fMutDamDec = 0.35f;
    // Heroes 5 and 6 wear the dodge skill's special weapon; hero 7 has no roster entry.
    for (const std::int64_t id : {5, 6}) {
        S_Hero record = rostertest::Record(id, 2, eHS_Fight);
        const auto hero = GameHeroMgr::Instance().AddHero(&record, eHS_Fight);
        ASSERT_NE(hero, nullptr);
        CCharItem weapon;
        weapon.m_nItemID = kWeapon;
        ASSERT_TRUE(hero->AddEquip(eWeaponItemPart, &weapon));
    }
    struct Case {
        std::int64_t skill;
        std::int64_t hero;
        bool speedFight;
        bool custom;
    };
    // The cases cover no hero, a weapon wearer in a speed fight and outside one, a custom skill
    // with a hero missing from the roster, and a skill id without a row.
    const Case cases[] = {{kSlotSkill, 0, false, false}, {kSlotSkill, 5, true, false}, {kPlainSkill, 6, false, false},
                          {kSlotSkill, 7, true, true},   {777, 0, false, false}};
    std::uint64_t uid = 80;
    for (const Case& c : cases) {
        // Several cases share one body, so a failure is labelled with skill and hero in one
        // number: skill 201 with hero 5 reads 20105.
        SCOPED_TRACE(c.skill * 100 + c.hero);
        if (c.speedFight) {
            HeroBattleLogic::SpeedyFight(1, 1, 1, [](std::int32_t, bool) {}, false);
        } else {
            // The speed fight is a setting of a singleton and would carry over from the case
            // before.
            LogicCommon::GetInstance().ClearSpeedFight();
        }
        ASSERT_EQ(LogicCommon::GetInstance().IsSpeedFight(), c.speedFight);
        // Each case uses up two uids, one for the attacker and one for its target, so no fighter
        // of an earlier case is met again.
        auto m = Fighter(uid++, c.skill);
        m->HeroMonsterID(c.hero);
        CCharOtherData& other = *m->GetFormularData()->m_charother;
        other.m_lstSkill[0]->m_nSecretID = 6;
        other.m_lstSkill[0]->m_bCustomSkill = c.custom;
        auto state = Cast(m, c.skill, Fighter(uid++, kPlainSkill));
        CSkillData local;
        local.m_nID = c.skill;
        state->CheckSkillData(local);
        CSkillData server;
        server.m_nID = c.skill;
        // The attack state reads the hero from the fighter, while this call is given the hero id
        // as an argument; both must name the same hero for the records to agree.
        ServerFightMgrEx::CheckRectifyCharSkillDataByType(server, m->GetFormularData(), 0, c.hero);
        ExpectSameSkillData(local, server);
        // Takes both a speed fight and a hero. The second and fourth cases have them and get 0.35,
        // the others 0.
        EXPECT_EQ(server.m_fMutDamDec, c.speedFight && c.hero > 0 ? 0.35f : 0.0f);
        // The bonus is looked up with the dodge skill's id, which names the weapon.
        const bool bBonus = (c.hero == 5 || c.hero == 6) && !c.custom;
        // The third case casts the plain skill, which names no weapon, and still gets the 77. The
        // fourth gets nothing.
        EXPECT_EQ(server.m_nAddDam, bBonus ? 77 : 0);
        EXPECT_EQ(server.m_bAddDamPer, bBonus);
    }
    // The changed setting and the main role live outside the fixture, so the test puts them back
    // itself.
    CommonXML::ResetInstance();
    mainroletest::Forget();
}

TEST_F(AttackSkillDataTest, TheVerifiedFighterGetsOneSkillDataPerSlotItsRecordNames) {
    // Damage shares 0.6, 0.4 and 0.4; extra hit 15 a level for the slot and
    // the defence skill.
    auto m = Fighter(90, kSharedSlotSkill);
    CCharOtherData& other = *m->GetFormularData()->m_charother;
    // A copy of slot 0, so slot 2 holds a valid skill that would give a filled record if the
    // formula data decided.
    auto named = std::make_shared<CCharSkillOther>(*other.m_lstSkill[0]);
    other.m_lstSkill[2] = named;  // the formula data names a skill in slot 2 ...
    other.m_nDefSkillID = kSharedDefSkill;
    other.m_nDogSkillID = 0;  // no dodge skill: it adds nothing

    SVersifyFightCharData info;
    // Shares the fighter's data and does not copy it, so the later changes made through `other`
    // reach the calls further down.
    info.formulardata = m->GetFormularData();
    info.lstSkillID = {kSharedSlotSkill, 0, 0, 0};  // ... but the record leaves slot 2 empty
    stage::LogCapture logs;
    ServerFightMgrEx::CheckRectifyCharSkillData(info);
    // Every slot gets a record, even those whose id is 0, so a reader need not expect null among
    // them.
    for (const auto& data : info.lstSkillData) ASSERT_TRUE(data);
    const CSkillData& first = *info.lstSkillData[0];
    EXPECT_EQ(first.m_nID, kSharedSlotSkill);
    // Extra hit: 2 x 15 from the slot, 1 x 15 from the defence skill.
    EXPECT_EQ(first.m_nExtraHit, 45);
    // The shares 0.6 and 0.4 add up to the floor.
    EXPECT_EQ(first.m_fSkillDamPer, 0.6f + 0.4f);
    const CSkillData fresh;
    // The id 0 in the record wins over the skill in the formula data: the slot keeps the values of
    // a newly made record.
    ExpectSameSkillData(*info.lstSkillData[2], fresh);
    EXPECT_EQ(info.lstSkillData[2]->m_nID, fresh.m_nID);
    EXPECT_FALSE(logs.Contains(stage::LogLevel::Error, "attack skill error"));

    // 0.6 + 0.4 + 0.4 = 1.4 stays 1.4; shares below 1 are raised to 1.
    other.m_nDogSkillID = kSharedDogSkill;
    CSkillData all;
    all.m_nID = kSharedSlotSkill;
    ServerFightMgrEx::CheckRectifyCharSkillDataByType(all, info.formulardata, 0, 0);
    // Exact float comparison again, so the brackets follow the order in which the shares are
    // added: slot, defence, dodge.
    EXPECT_EQ(all.m_fSkillDamPer, (0.6f + 0.4f) + 0.4f);
    other.m_nDefSkillID = 0;
    other.m_nDogSkillID = 0;
    CSkillData low;
    low.m_nID = kSharedSlotSkill;
    ServerFightMgrEx::CheckRectifyCharSkillDataByType(low, info.formulardata, 0, 0);
    // Only the slot's share of 0.6 is left and is raised to the floor.
    EXPECT_EQ(low.m_fSkillDamPer, 1.0f);

    // A slot skill other than the record's id is logged, with both ids.
    CSkillData wrong;
    // The slot holds skill 211, so the id 999 cannot match.
    wrong.m_nID = 999;
    ServerFightMgrEx::CheckRectifyCharSkillDataByType(wrong, info.formulardata, 0, 0);
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Error, "attack skill error,cur skillid=999,new skillid=211"));
    // No formula data: nothing changes.
    CSkillData untouched;
    // A fighter without data is passed over quietly, and the record stays equal to a newly made
    // one.
    ServerFightMgrEx::CheckRectifyCharSkillDataByType(untouched, nullptr, 0, 0);
    ExpectSameSkillData(untouched, fresh);
}

}  // namespace
}  // namespace crttest
