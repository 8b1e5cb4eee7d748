// The attacking skill's passives on the real hit path: a hit-point event of
// a fighter's attack on a running fight, computed by the base host with the
// fight's formulas. A chain fired before the calculation moves the hit onto
// the chained fighters and every result is shown once; the reflect and heal
// passives answer each hit target; a damage factor below 1 reaches the
// formulas as 1; an event that starts an act's effect and is a hit point.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MonsterTestSupport.h"

#include "Fight/CCharOtherData.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/CSkillData.h"
#include "Fight/Fight.h"
#include "Fight/enumFightingLV2.h"
#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/Creatures/States/CreatureStates.h"
#include "Tervalo/GameState/GameState.h"
#include "TervaloUtil/Tables/CCharModulusTableFixture.h"
#include "TervaloUtil/Tables/CSkillInfoTableFixture.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CSpecialPassiveTableFixture.h"
#include "tests/Fight/FightHarness.h"
#include "tests/Fight/FightMembers.h"
#include "tests/Fight/FormulaFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace crttest {
namespace {

// Every passive row's chance is 100, so each roll passes; a chain takes the
// target's side mates of the running fight's formation. At level 1 the
// damage factor of a skill is its power start, so a row decides it.
constexpr std::int64_t kChainSkill = 401, kHealSkill = 402, kPlainSkill = 403, kStrongSkill = 404,
                       kComboSkill = 405, kEachChainSkill = 406;
constexpr std::int32_t kChainPassive = 1, kHealPassive = 2, kReflectPassive = 3, kEachChainPassive = 4;
constexpr std::uint64_t kAttacker = 1, kTarget = 2, kSecond = 3, kThird = 4;

class AttackHitPassivesTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        GlobleConfig::Init();
        // The real attack state among probes of the others.
        ObjectState::ResetToDefaults();
        for (StateID id : {StateID_Idle, StateID_Stand, StateID_Born, StateID_Move, StateID_BattleIng, StateID_Guide,
                           StateID_EndAttack, StateID_Strike, StateID_Dodge, StateID_Die}) {
            Register(id);
        }
        creature_states::RegisterAttackStates();
        State(kFight);
        formulafixture::LoadCaptions();
        using tablefixture::Install;
        auto skill = [](std::int64_t id, const char* passive, const char* power) {
            return Keep({{"m_nID", std::to_string(id)},
                         {"m_strType", "WaiGong"},
                         {"m_strAction", "1"},
                         {"m_strSkilObjectType", "DiFangDanTi"},
                         {"m_nSpecialPassiveID", passive},
                         {"m_fSkillPowerStartNum", power}});
        };
        auto combo = skill(kComboSkill, "0", "0");
        combo[2].second = "1|2|3";
        Install<CSkillTable, CSkillTableFixture>({skill(kChainSkill, "1", "0"), skill(kHealSkill, "2", "0"),
                                                  skill(kPlainSkill, "0", "0.6"), skill(kStrongSkill, "0", "1.5"),
                                                  combo, skill(kEachChainSkill, "4", "0")});
        std::vector<tablefixture::Cells> infos;
        for (std::int64_t id : {kChainSkill, kHealSkill, kPlainSkill, kStrongSkill, kEachChainSkill}) {
            infos.push_back(Keep({{"m_nID", std::to_string(id)},
                                  {"m_strcastAction", "attack"},
                                  {"m_fcastActionBeginTime", "0.2"},
                                  {"m_fcastActionDuration", "1.0"},
                                  {"m_uAttackActionLoopCount", "1"},
                                  {"m_strHitPointFeedback0", "attack:0:FXStart:HitPoint1/0"}}));
        }
        // Three acts: the first's effect start is its first hit point, the
        // second's starts at the first act's second hit point (its effect
        // lingers 0.3 s), the third's has no caster record to play.
        infos.push_back(Keep({{"m_nID", std::to_string(kComboSkill)},
                              {"m_strcastAction", "attack"},
                              {"m_fcastActionBeginTime", "0.2"},
                              {"m_fcastActionDuration", "1.0"},
                              {"m_uAttackActionLoopCount", "1"},
                              {"m_strHitPointFeedback0", "attack:0:HitPoint1:HitPoint1/0|HitPoint2/0"},
                              {"m_strHitPointFeedback1", "attack:0:HitPoint2::2.5:0.3"},
                              {"m_strHitPointFeedback2", "attack:0:FXStart::4:0"}}));
        Install<CSkillInfoTable, CSkillInfoTableFixture>(infos);
        auto passive = [](std::int32_t id, const char* effect, const char* value2, const char* each = "False") {
            return Keep({{"m_nID", std::to_string(id)},
                         {"m_strPassiveConditionType", "BaiFenBiJiLv"},
                         {"m_fPassiveConditionValue", "100"},
                         {"m_strPassiveEffectType", effect},
                         {"m_fPassiveEffectValue", "3"},
                         {"m_fPassiveEffectValue2", value2},
                         {"m_bIsMutAttack", each}});
        };
        Install<CSpecialPassiveTable, CSpecialPassiveTableFixture>(
            {passive(kChainPassive, "ShangDianLian", "0.7"), passive(kHealPassive, "AddHP", "0.5"),
             passive(kReflectPassive, "FanShang", "0.2"), passive(kEachChainPassive, "ShangDianLian", "0.7", "True")});
        // The skill row: defence, attack, then the damage and hit coefficients.
        Install<CCharModulusTable, CCharModulusTableFixture>({Keep({{"m_nID", "2"},
                                                                    {"m_strType", "JiNengGongJi"},
                                                                    {"m_fDefMod", "0.5"},
                                                                    {"m_fAttMod1", "0.1"},
                                                                    {"m_fKouXueMod1", "1"},
                                                                    {"m_fMuchAttackMod", "1"},
                                                                    {"m_fHitMod1", "1.2"},
                                                                    {"m_fHitMod2", "500"},
                                                                    {"m_fXiuWeiMod2", "1000"},
                                                                    {"m_fWeaponMod", "1"}})});
        GameState::GetInstance().SetRunningFight(&fight);
        hudNode = stage::World::GetInstance().CreateNode("HUD");
        hud = hudNode->AddComponent<RecordingHUD>();
    }
    void TearDown() override {
        stage::World::GetInstance().DestroyImmediate(hudNode);
        CSkillTable::ResetStatics();
        CSkillInfoTable::ResetStatics();
        CSpecialPassiveTable::ResetStatics();
        CCharModulusTable::ResetStatics();
        MonsterTest::TearDown();
    }

    static tablefixture::Cells Keep(std::vector<std::pair<std::string, std::string>> cells) {
        static std::deque<std::vector<std::pair<std::string, std::string>>> kept;
        const auto& k = kept.emplace_back(std::move(cells));
        tablefixture::Cells out;
        for (const auto& [name, value] : k) out.emplace_back(name, value);
        return out;
    }

    // A fighter holding the skill in its slot, with a fight record of 5000 HP
    // (its creature at 3000 of 5000, so that a heal shows).
    std::shared_ptr<CMonster> Fighter(std::uint64_t uid, std::int64_t skill = kPlainSkill) {
        auto m = Standing(uid, static_cast<float>(uid), 0.0f);
        m->m_formulardata = fightharness::MakeRecord(static_cast<std::int64_t>(uid), 5000);
        formulafixture::SetBase(*m->m_formulardata->m_lv2, eFightingLV2_Attack, 900);
        formulafixture::SetBase(*m->m_formulardata->m_lv2, eFightingLV2_Def, 300);
        formulafixture::SetBase(*m->m_formulardata->m_lv2, eFightingLV2_Hit, 500);
        CCharSkillOther& slot = formulafixture::Slot(*m->m_formulardata);
        slot.m_nSkillID = skill;
        slot.m_nSkillLv = 1;
        slot.m_bHaveSkillWeapon = true;
        slot.m_lv2 = CFightingLV2::MakeEmpty();
        m->SetMaxHp(5000);
        m->SetHp(3000);
        return m;
    }
    // The attacker casts its skill at the target; its action has begun.
    void Cast(const std::shared_ptr<CMonster>& attacker, std::int64_t skill, const std::shared_ptr<CMonster>& target) {
        attacker->SetTarget(target);
        attacker->m_SkillCastInfo.uSkillID = skill;
        attacker->m_SkillCastInfo.uSkillLevel = 1;
        Pass(attacker, 0.0f);
        NextFrame();
        attacker->PushCommand(StateID_Attack);
        Pass(attacker, 0.0f);
        ASSERT_NE(std::dynamic_pointer_cast<AttackState>(attacker->CurState()), nullptr);
        Pass(attacker, 0.2f);
    }
    static void Pass(const std::shared_ptr<CMonster>& c, float t) {
        ObjectState::ProcessState(c, c->CurStateSlot(), t, 1.0f / 30.0f);
    }
    static void Raise(const std::shared_ptr<CMonster>& c, const std::string& e) {
        NextFrame(0.05);
        c->GetEntity()->GetObjectHelper()->HitPoint(e);
    }
    // The numbers shown over each creature.
    std::map<std::uint64_t, std::vector<std::int32_t>> Shown() const {
        std::map<std::uint64_t, std::vector<std::int32_t>> out;
        for (const RecordingHUD::Shown& s : hud->shown) out[s.uId].push_back(s.nNumber);
        return out;
    }

    Fight fight{std::make_shared<fightharness::CyclingCards>(std::vector<std::int32_t>{10, 37, 95, 5, 3, 10, 100})};
    stage::SceneNode* hudNode = nullptr;
    RecordingHUD* hud = nullptr;
};

// One entry of two fighters, then two entries of one: the calculation and
// the shown hit fall on the chain's last fighters, and no fighter is shown a
// result twice.
TEST_F(AttackHitPassivesTest, AChainMovesTheHitOntoTheChainedFightersAndShowsEachResultOnce) {
    // The target's two side mates stand in the first two places, the target
    // in the third.
    fight.Phalanx().SetTitle({3.0f, 3.0f});
    for (const auto& [uid, key] : {std::pair{kSecond, 0}, {kThird, 1}, {kTarget, 2}}) {
        fight.Phalanx().AddMember(fightmembers::Side(uid, eCamp_Bule, key));
    }
    fight.Phalanx().AddMember(fightmembers::Side(kAttacker, eCamp_Red, 0));
    struct Case {
        std::int64_t skill;
        std::vector<std::vector<std::uint64_t>> links;
        std::map<std::uint64_t, std::size_t> shown;  // numbers per fighter
        std::vector<std::uint64_t> hit;              // the targets of the calculation
        bool bTargetHit;
    };
    const Case cases[] = {
        {kChainSkill, {{kSecond, kThird}}, {{kSecond, 2}, {kThird, 2}}, {kSecond, kThird}, false},
        // The chain rolls again after the shown hit (it set no applied
        // flag), from the one fighter left, the third: its side mates are
        // the second and, now, the first target, which the last link hits.
        {kEachChainSkill, {{kSecond}, {kThird}}, {{kTarget, 1}, {kSecond, 2}, {kThird, 2}}, {kTarget}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.links.size());
        GameMonsterMgr::GetInstance().CleanUp(false);
        hud->shown.clear();
        auto attacker = Fighter(kAttacker, k.skill);
        auto target = Fighter(kTarget);
        auto second = Fighter(kSecond);
        auto third = Fighter(kThird);
        Cast(attacker, k.skill, target);
        Raise(attacker, "HitPoint1");
        const float fHit = stage::FrameClock::GetInstance().RealtimeSinceStartup();
        if (k.links.size() == 2) {
            // Links 0.1 s apart: the first place's fighter (of both rolls;
            // the shown hit is not on it) and the second roll's last link
            // wait for their times.
            ASSERT_EQ(second->m_lstSeeDam.size(), 2u);
            ASSERT_EQ(target->m_lstSeeDam.size(), 1u);
            EXPECT_TRUE(third->m_lstSeeDam.empty());
            for (const auto& queued : second->m_lstSeeDam) EXPECT_FLOAT_EQ(queued.sValue->fTime, fHit + 0.1f);
            EXPECT_FLOAT_EQ(target->m_lstSeeDam.front().sValue->fTime, fHit + 0.2f);
        }
        // What is still queued shows now, whatever its time.
        for (const auto& m : {target, second, third}) m->OnSeeDamage(1.0e6f, true, false);
        std::map<std::uint64_t, std::size_t> counts;
        for (const auto& [uid, numbers] : Shown()) counts[uid] = numbers.size();
        EXPECT_EQ(counts, k.shown) << "the first roll leaves the first target out";
        std::vector<std::uint64_t> hit;
        for (const auto& t : attacker->Targets()) hit.push_back(t->GetUid());
        EXPECT_EQ(hit, k.hit);
        ASSERT_TRUE(fight.Formula().GetSkill());
        EXPECT_EQ(fight.Formula().GetSkill()->m_fRate, 0.7f);
        // Each fighter's HP is its last result's.
        for (const auto& m : {second, third}) {
            EXPECT_EQ(m->GetHp(), static_cast<std::int32_t>(m->m_formulardata->GetCharAttr(eCharAttr_HP)));
        }
        if (k.bTargetHit) {
            EXPECT_LT(target->GetHp(), 3000);
            EXPECT_EQ(target->GetHp(), static_cast<std::int32_t>(target->m_formulardata->GetCharAttr(eCharAttr_HP)));
        } else {
            EXPECT_EQ(target->GetHp(), 3000);
        }
    }
}

// A reflecting target returns a fifth of the hit to the attacker; a heal
// passive gives it half of the main target's hit.
TEST_F(AttackHitPassivesTest, TheReflectAndHealPassivesAnswerTheHitTargetFromTheHitPath) {
    struct Case {
        std::int64_t skill;
        bool reflecting;
        float share;  // of the hit, onto the attacker's HP
    };
    for (const Case& k : {Case{kPlainSkill, true, -0.2f}, Case{kHealSkill, false, 0.5f}, Case{kPlainSkill, false, 0.0f}}) {
        SCOPED_TRACE(k.skill);
        GameMonsterMgr::GetInstance().CleanUp(false);
        hud->shown.clear();
        auto attacker = Fighter(kAttacker, k.skill);
        auto target = Fighter(kTarget);
        if (k.reflecting) {
            auto row = target->MonsterInfo() ? std::make_shared<CMonsterPair>(*target->MonsterInfo())
                                             : std::make_shared<CMonsterPair>();
            row->m_nBeAttackedSpecialPassiveID = kReflectPassive;
            target->MonsterInfo(row);
        }
        Cast(attacker, k.skill, target);
        Raise(attacker, "HitPoint1");
        const auto shown = Shown();
        ASSERT_EQ(shown.count(kTarget), 1u);
        const std::int32_t dealt = shown.at(kTarget).front();
        ASSERT_GT(dealt, 0);
        EXPECT_EQ(attacker->GetHp(), 3000 + static_cast<std::int32_t>(static_cast<float>(dealt) * k.share));
    }
}

TEST_F(AttackHitPassivesTest, ADamageFactorBelowOneReachesTheFormulasAsOne) {
    for (const auto& [skill, factor] : {std::pair{kPlainSkill, 1.0f}, std::pair{kStrongSkill, 1.5f}}) {
        GameMonsterMgr::GetInstance().CleanUp(false);
        auto attacker = Fighter(kAttacker, skill);
        Cast(attacker, skill, Fighter(kTarget));
        Raise(attacker, "HitPoint1");
        ASSERT_TRUE(fight.Formula().GetSkill());
        EXPECT_EQ(fight.Formula().GetSkill()->m_fSkillDamPer, factor) << skill;
        EXPECT_EQ(fight.Formula().GetSkill()->m_nID, skill);
    }
}

// A hit's skill data and coefficients are as new, though they reuse what
// the hit before left (which changed them); data someone still holds is not
// taken again.
TEST_F(AttackHitPassivesTest, AHitsWorkIsMadeAsNewWhateverTheHitBeforeLeftInWhatItReuses) {
    auto attacker = Fighter(kAttacker, kPlainSkill);
    Cast(attacker, kPlainSkill, Fighter(kTarget));
    const auto state = std::dynamic_pointer_cast<AttackState>(attacker->CurState());
    ASSERT_NE(state, nullptr);
    const std::vector<float>& row = CCharModulusTable::Instance()->GetCharModulusPair(2)->GetModsList();
    std::set<const CSkillData*> left;
    {
        AttackState::HitWork work = state->MakeHitWork(true);
        ASSERT_FALSE(work.bNormal);
        ASSERT_NE(work.mods, nullptr);
        EXPECT_EQ(*work.mods, row);
        work.attackerSkill->m_nExtraAtt = 7;
        work.attackerSkill->m_strBalanceType = "a balance type longer than a string's own buffer";
        work.targetSkill->m_nCount = 3;
        (*work.mods)[0] = 99.0f;
        left = {work.attackerSkill.get(), work.targetSkill.get()};
    }
    AttackState::HitWork work = state->MakeHitWork(true);
    EXPECT_EQ(left, (std::set<const CSkillData*>{work.attackerSkill.get(), work.targetSkill.get()}));
    EXPECT_EQ(work.attackerSkill->m_nID, kPlainSkill);
    EXPECT_EQ(work.attackerSkill->m_nExtraAtt, 0);
    EXPECT_TRUE(work.attackerSkill->m_strBalanceType.empty());
    EXPECT_EQ(work.targetSkill->m_nCount, 1);
    ASSERT_NE(work.mods, nullptr);
    EXPECT_EQ(*work.mods, row);

    const std::shared_ptr<CSkillData> held = work.attackerSkill;
    work = state->MakeHitWork(true);
    EXPECT_NE(work.attackerSkill, held);
    EXPECT_NE(work.targetSkill, held);
    EXPECT_EQ(held->m_nID, kPlainSkill) << "held data stays as it was";
}

TEST_F(AttackHitPassivesTest, AnEventThatIsBothAnEffectStartAndAHitPointAdvancesTheComboOnce) {
    auto attacker = Fighter(kAttacker, kComboSkill);
    Cast(attacker, kComboSkill, Fighter(kTarget));
    auto s = std::dynamic_pointer_cast<AttackState>(attacker->CurState());
    ASSERT_NE(s, nullptr);
    const auto exitAt = [&s]() -> std::vector<float> {
        std::vector<float> at;
        for (const TimeEvent& e : s->TimeEvents()) {
            if (e.fun == static_cast<ObjectState::EventFunction>(&AttackState::_TimeEvent_ExitPlayEffect)) {
                at.push_back(e.fBeginTime);
            }
        }
        return at;
    };
    stage::LogCapture logs;
    Raise(attacker, "HitPoint1");
    EXPECT_EQ(s->m_iComboIndex, 1);
    EXPECT_EQ(hud->shown.size(), 1u) << "the hit is played";
    EXPECT_TRUE(exitAt().empty()) << "the first hit schedules no effect exit";

    Raise(attacker, "HitPoint2");
    const float fSecond = stage::FrameClock::GetInstance().RealtimeSinceStartup();
    EXPECT_EQ(s->m_iComboIndex, 2);
    EXPECT_EQ(hud->shown.size(), 2u);
    EXPECT_EQ(exitAt(), (std::vector<float>{fSecond + 0.3f})) << "a later hit's effect start schedules it";
    EXPECT_FALSE(logs.Contains(stage::LogLevel::Error, "strPlayEffectEvent has not record"));

    Raise(attacker, "FXStart");
    const float fThird = stage::FrameClock::GetInstance().RealtimeSinceStartup();
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Error, "strPlayEffectEvent has not record"));
    EXPECT_EQ(s->m_iCasterComboIndex, 0);
    EXPECT_EQ(s->m_iComboIndex, 3);
    EXPECT_EQ(exitAt(), (std::vector<float>{fThird})) << "moved, not added";
    EXPECT_FALSE(s->m_bExitedAttackState);
}

}  // namespace
}  // namespace crttest
