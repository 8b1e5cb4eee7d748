// A local fight of two red hero fighters and two monsters through the real
// guide, attack and end-of-attack states, from scripted rolls and rows: a
// skill with a guide and a recovery on the rows' times, then a double hit,
// a counter-attack with its swap back, a chained skill and a unique skill.
// Every finished result equals the float32 model's
// (tests/fixtures/attack_float32.py) fed with the skill records the states
// built and the cards the formulas drew; the chain entries kept for
// verification and the fighters' places follow the follow-up chain.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AttackFightTestSupport.h"
#include "AttackModelSupport.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/enumFightingLV2.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "TervaloUtil/Tables/CCharModulusTable.h"

namespace crttest {
namespace {

constexpr std::int64_t kGuided = 601, kActs = 101, kNext = 102, kSingle = 103, kUnique = 104;
constexpr std::uint64_t kRed1 = 1, kRed2 = 2, kBlue1 = 3, kBlue2 = 4;
constexpr float kFrame = 1.0f / 30.0f;

class SkillCycleScenarioTest : public AttackFightTest {
protected:
    void SetUp() override {
        AttackFightTest::SetUp();
        // The formulas deal scripted cards and keep them for the model.
        fight = Fight(cards);
        fight.Reset();
        fight.Phalanx().SetTitle({3.0f, 3.0f});
        Skills({Rule(kGuided, "", "0", "JianFa"), Rule(kActs, "1|2", "3"), Rule(kNext, "3|4"),
                Rule(kSingle, "", "0", "JianFa"), Rule(kUnique, "9")});
        // The guided skill winds up for 0.8 s (its clip at 0.2 s) and holds
        // its recovery for 1.5 s.
        std::vector<Cells> infos;
        for (const std::int64_t id : {kGuided, kActs, kNext, kSingle, kUnique}) {
            Cells row{{"m_nID", std::to_string(id)},
                      {"m_strcastAction", "attack"},
                      {"m_fcastActionBeginTime", "0.2"},
                      {"m_fcastActionDuration", "1.0"},
                      {"m_uAttackActionLoopCount", "1"},
                      {"m_strHitPointFeedback0", "attack:0:FXStart:HitPoint1/0|HitPoint2/0"}};
            if (id == kGuided) {
                row.insert({{"m_fguideTime", "0.8"},
                            {"m_strguideAction", "warn"},
                            {"m_fguideActionBeginTime", "0.2"},
                            {"m_strEndAttackAction", "stand"},
                            {"m_fEndAttackBeginTime", "0.1"},
                            {"m_fEndAttackHoldTime", "1.5"}});
            }
            infos.push_back(std::move(row));
        }
        tablefixture::Install<CSkillInfoTable, CSkillInfoTableFixture>(Rows(std::move(infos)));
        attackmodel::InstallModulusRows();
    }
    void TearDown() override {
        CCharModulusTable::ResetStatics();
        AttackFightTest::TearDown();
    }
    // An outer-school skill of the acts and child type, continuing with act `next`.
    static Cells Rule(std::int64_t id, const char* acts, const char* next = "0", const char* child = "BoJi") {
        return {{"m_nID", std::to_string(id)}, {"m_strAction", acts},     {"m_nNextActID", next},
                {"m_strType", "WaiGong"},      {"m_strChildType", child}, {"m_strSkilObjectType", "DiFangDanTi"}};
    }
    // A fighter with fight values and 5000 HP.
    std::shared_ptr<ShowingFighter> Fighter(std::uint64_t uid, bool bRed, std::int32_t key, std::int32_t attack) {
        auto m = AttackFightTest::Fighter(uid, bRed, key);
        m->filed = &filed;
        m->m_formulardata = fightharness::MakeRecord(static_cast<std::int64_t>(uid), 5000);
        m->m_formulardata->m_lv2 = CFightingLV2::MakeEmpty();
        m->SetMaxHp(5000);
        m->SetHp(5000);
        for (const auto& [attr, v] : std::map<int, std::int32_t>{{eFightingLV2_Attack, attack},
                                                                {eFightingLV2_Def, 300},
                                                                {eFightingLV2_Hit, 150},
                                                                {eFightingLV2_Dodge, 120},
                                                                {eFightingLV2_Crit, 80},
                                                                {eFightingLV2_CritDef, 60},
                                                                {eFightingLV2_DamDeepen, 40},
                                                                {eFightingLV2_DamCut, 50}}) {
            Rate(*m, attr, v);
        }
        hp[uid] = 5000;
        return m;
    }
    // Away from its born position, so that a walk back shows.
    static void Away(CMonster& m) {
        const stage::Vector3 at = m.GetPos();
        m.SetPos(at.x + 2.0f, at.z, 0.0f);
        m.m_bStartEndAttack = false;
    }
    static bool AtBornPos(CMonster& m) {
        const stage::Vector3 at = m.GetPos();
        return at.x == m.m_VecBornPos.x && at.z == m.m_VecBornPos.y;
    }
    CTimeMember& Line(std::uint64_t uid) { return *fight.TimeManger().GetMember(uid, true); }
    std::shared_ptr<ShowingFighter> Of(std::uint64_t uid) {
        for (const auto& f : all) {
            if (f->GetUid() == uid) return f;
        }
        return nullptr;
    }
    // The chain entry kept for verification since the last call.
    std::vector<std::string> Connected() {
        return TakeConnected();
    }
    // The slot of the skill cast.
    static void Slot(CBiology& c, std::int64_t skill) {
        CCharSkillOther& slot = *Other(c).GetCurAttackSkill();
        slot.m_nSkillID = skill;
        slot.m_nSkillLv = 1;
        slot.m_bHaveSkillWeapon = true;
        slot.m_lv2 = CFightingLV2::MakeEmpty();
        slot.m_lv2->UpdateSingleData(eFightingLV2_Attack, DataWeight::SingleUnion::FromInt(50),
                                     DataWeight::DataFlag_Base, true);
    }
    std::shared_ptr<AttackState> CastSkill(const std::shared_ptr<CMonster>& attacker,
                                           const std::shared_ptr<CBiology>& target, std::int64_t skill) {
        Slot(*attacker, skill);
        return Cast(attacker, target, skill);
    }
    // The hit point is raised; onHit hears each hit the fight log kept at
    // it, with the results it filed on its targets.
    void Raise(const std::shared_ptr<CMonster>& attacker, const std::string& e) {
        filed.clear();
        AttackFightTest::Raise(attacker, e);
        for (std::size_t n = logged.Take().size(); n > 0 && onHit; --n) onHit(*attacker);
    }
    // The action plays, both hit points are raised, and the attack exits.
    void Strike(const std::shared_ptr<CMonster>& attacker, float t) {
        PassOf(attacker, t + 0.2f);
        Raise(attacker, "HitPoint1");
        Raise(attacker, "HitPoint2");
        PassOf(attacker, t + 1.2f);
    }

    std::shared_ptr<RecordingCards> cards =
        std::make_shared<RecordingCards>(std::vector<std::int32_t>{17, 63, 8, 91, 40, 2, 55, 74, 29});
    fightmodes::LoggedHits logged;
    std::vector<CAttTargetResult> filed;
    std::function<void(CBiology&)> onHit;
    std::map<std::uint64_t, std::int64_t> hp;
    std::vector<std::shared_ptr<ShowingFighter>> all;
};

TEST_F(SkillCycleScenarioTest, AFightOfGuideDoubleHitCounterChainAndUniqueSkillFollowsTheRowsRollsAndModel) {
    auto red1 = Fighter(kRed1, true, 0, 900);
    auto red2 = Fighter(kRed2, true, 1, 850);
    auto blue1 = Fighter(kBlue1, false, 0, 700);
    auto blue2 = Fighter(kBlue2, false, 1, 750);
    all = {red1, red2, blue1, blue2};
    for (const auto& f : all) ASSERT_EQ(GameMonsterMgr::GetInstance().Get(f->GetUid()), f) << "the hits find it";

    // Each hit as the model is given it: the records before the hit, the
    // skill records the state built, row 2 and the cards drawn for it.
    std::vector<std::string> lines, computed;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> struck;
    const auto& mods = CCharModulusTable::Instance()->GetCharModulusPair(2)->GetModsList();
    onHit = [&](CBiology& attacker) {
        const std::vector<CAttTargetResult>& results = filed;
        ASSERT_FALSE(results.empty());
        ASSERT_TRUE(fight.Formula().GetSkill());
        ASSERT_TRUE(fight.Formula().GetTagSkill());
        std::ostringstream out;
        out << attackmodel::SkillAttackHead(mods) << cards->TakeTokens();
        attackmodel::FighterTokens(out, "A", *attacker.GetFormularData(), hp[attacker.GetUid()]);
        attackmodel::SkillTokens(out, "S", *fight.Formula().GetSkill());
        attackmodel::SkillTokens(out, "TS", *fight.Formula().GetTagSkill());
        std::string got;
        for (std::size_t i = 0; i < results.size(); ++i) {
            const auto target = Of(results[i].stTargetWho);
            ASSERT_NE(target, nullptr);
            attackmodel::FighterTokens(out, "T" + std::to_string(i), *target->GetFormularData(), hp[target->GetUid()]);
            got += float32model::ResultText(results[i]) + " ";
        }
        lines.push_back(out.str());
        for (const auto& f : all) hp[f->GetUid()] = f->GetFormularData()->GetCharAttr(eCharAttr_HP);
        got += "hpA=" + std::to_string(hp[attacker.GetUid()]);
        for (std::size_t i = 0; i < results.size(); ++i) {
            got += " hp" + std::to_string(i) + "=" + std::to_string(hp[results[i].stTargetWho]);
        }
        computed.push_back(got);
        struck.emplace_back(attacker.GetUid(), results[0].stTargetWho);
    };

    // 1. The guided skill: Guide, then Attack at 0.8 s, the recovery at the
    // attack's exit 1.2 s later and the fight-ready state 1.5 s after that.
    // The fighter has gone up to its target, as a fight's attacker does.
    Away(*red1);
    Cards({});
    red1->SetTarget(blue1);
    Slot(*red1, kGuided);
    red1->UseSkill(kGuided, 1, 0, false);
    std::vector<std::pair<StateID, float>> passed;
    const auto pass = [&](float t) {
        NextFrame(kFrame);
        PassOf(red1, t, kFrame);
        const StateID now = red1->CurState() ? red1->CurState()->m_StateID() : StateID_Null;
        if (passed.empty() || passed.back().first != now) passed.emplace_back(now, t);
    };
    float t = 0.0f;
    for (; passed.empty() || passed.back().first != StateID_Attack; t += kFrame) {
        ASSERT_LT(t, 2.0f) << "the guide ends";
        pass(t);
    }
    // The attack's action at 0.2 s with the clip's two hit points; its exit
    // at 1.2 s.
    const float attackStart = passed.back().second;
    pass(attackStart + 0.2f);
    Raise(red1, "HitPoint1");
    Raise(red1, "HitPoint2");
    for (t = attackStart + 1.2f; t < 4.0f; t += kFrame) pass(t);
    EXPECT_TRUE(Drawn()) << "no roll in a plain guided skill";
    ASSERT_EQ(passed.size(), 4u);
    // Each state for its row's time, entered within the frames of a pass.
    const StateID cycle[] = {StateID_Guide, StateID_Attack, StateID_EndAttack, StateID_BattleIng};
    const float lasts[] = {0.8f, 1.2f, 1.5f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(passed[i].first, cycle[i]) << i;
        if (i == 3) break;
        const float d = passed[i + 1].second - passed[i].second;
        EXPECT_GE(d, lasts[i] - 1e-4f) << i;
        EXPECT_LT(d, lasts[i] + 2.5f * kFrame) << i;
    }
    EXPECT_EQ(passed[0].second, 0.0f);
    EXPECT_TRUE(Connected().empty());

    // 2. The double hit: rate 150 of 1000 passes on card 149, and the
    // action it grants plays without a roll of its own.
    Rate(*red2, eFightingLV2_DoubleHit, 150);
    Line(kRed2).m_lstFightSkill[1].m_nSkillID = 0;  // nothing to chain
    for (const bool bGranted : {false, true}) {
        auto s = CastSkill(red2, blue2, kSingle);
        ASSERT_NE(s, nullptr);
        Cards(bGranted ? std::vector<int>{} : std::vector<int>{149});
        PassOf(red2, 0.2f);
        EXPECT_TRUE(Drawn()) << bGranted;
        EXPECT_EQ(s->IsDoubleHit, !bGranted);
        EXPECT_EQ(Other(*red2).m_bDoubleHit, !bGranted) << "the grant is used up by the action it grants";
        Raise(red2, "HitPoint1");
        Cards({});
        PassOf(red2, 1.2f);
        EXPECT_TRUE(Drawn()) << bGranted;
    }
    Rate(*red2, eFightingLV2_DoubleHit, 0);

    // 3. The counter-attack: the monster that is hit strikes back with its
    // counter skill, and its exit swaps the fighters back.
    Rate(*blue1, eFightingLV2_StrickBack, 1000);
    Other(*blue1).m_nStrikeID = static_cast<std::int32_t>(kActs);
    Away(*red1);
    auto s = CastSkill(red1, blue1, kSingle);
    ASSERT_NE(s, nullptr);
    Cards({999});
    Strike(red1, 0.0f);
    EXPECT_TRUE(Drawn()) << "the counter roll, and nothing after it";
    EXPECT_EQ(s->m_obj, blue1);
    EXPECT_TRUE(Other(*blue1).m_bStrike);
    EXPECT_FALSE(red1->m_bStartEndAttack) << "nobody goes back before the counter";
    PassOf(blue1, 1.3f);
    auto counter = std::dynamic_pointer_cast<AttackState>(blue1->CurState());
    ASSERT_NE(counter, nullptr);
    Cards({});
    Strike(blue1, 1.3f);
    EXPECT_TRUE(Drawn()) << "the counter-attack cannot be countered back";
    EXPECT_FALSE(Other(*blue1).m_bStrike);
    EXPECT_EQ(counter->m_obj, red1) << "swapped back";
    EXPECT_TRUE(red1->m_bStartEndAttack) << "the first attacker walks back";
    EXPECT_TRUE(Connected().empty()) << "a counter is no chain entry";
    Rate(*blue1, eFightingLV2_StrickBack, 0);

    // 4. The chained skill: act 3 continues the current skill's next act,
    // so it chains on any card; the chained fighter stays where it is.
    Line(kRed1).m_nAttSkillIndex = 0;
    Line(kRed1).m_lstFightSkill[2].m_nSkillID = 0;  // nothing after the chained one
    Away(*red1);
    s = CastSkill(red1, blue1, kActs);
    Cards({42});
    Strike(red1, 0.0f);
    EXPECT_TRUE(Drawn()) << "the chain roll";
    EXPECT_EQ(Connected(), (std::vector<std::string>{"connect 1 102 42"}));
    EXPECT_FALSE(red1->m_bStartEndAttack) << "a chained fighter stays";
    s = CastSkill(red1, blue1, kNext);
    Cards({});
    Strike(red1, 0.0f);
    EXPECT_TRUE(Drawn()) << "the chain ends without a roll";
    EXPECT_TRUE(red1->m_bStartEndAttack) << "the chain's end walks the fighter back";

    // 5. The unique skill: the own unique skill of the fourth slot, set off
    // by a landed hit, fires at its rate; its own exit resets both fighters
    // and walks both back.
    CCharOtherData& o = Other(*red2);
    o.m_lstSkill[eSel_JueJi] = std::make_shared<CCharSkillOther>();
    o.m_lstSkill[eSel_JueJi]->m_nSkillID = kUnique;
    o.m_eJueJiType = eJueJiAct_Attack;
    o.m_nJueJiRate = 100;
    Away(*red2);
    Away(*blue2);
    s = CastSkill(red2, blue2, kSingle);
    Cards({99});
    PassOf(red2, 0.2f);
    Raise(red2, "HitPoint1");
    EXPECT_EQ(o.m_eCurAttackType, eJueJiAct_Attack) << "the hit landed";
    PassOf(red2, 1.2f);
    EXPECT_TRUE(Drawn()) << "the unique-skill roll";
    EXPECT_EQ(Connected(), (std::vector<std::string>{"connect 2 104 99"}));
    EXPECT_TRUE(o.m_bUniqueSkill);
    EXPECT_FALSE(red2->m_bStartEndAttack) << "the unique skill comes first";
    s = CastSkill(red2, blue2, kUnique);
    Cards({});
    Strike(red2, 0.0f);
    EXPECT_TRUE(Drawn());
    EXPECT_TRUE(Connected().empty());
    for (auto* f : {red2.get(), blue2.get()}) {
        EXPECT_FALSE(Other(*f).m_bUniqueSkill) << f->GetUid();
        EXPECT_TRUE(f->m_bStartEndAttack) << f->GetUid() << " walks back";
    }

    // Everyone ends at the born position.
    for (const auto& f : all) f->Update(10.0f, 0.1f);
    for (const auto& f : all) EXPECT_TRUE(AtBornPos(*f)) << f->GetUid();

    // Who struck whom, and every result as the model computes it.
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> order{
        {kRed1, kBlue1},                                                    // the guided skill
        {kRed2, kBlue2},  {kRed2, kBlue2},                                  // the double hit and its grant
        {kRed1, kBlue1},  {kBlue1, kRed1}, {kBlue1, kRed1},                 // the counter's two acts
        {kRed1, kBlue1},  {kRed1, kBlue1}, {kRed1, kBlue1}, {kRed1, kBlue1},  // the chain, two acts each
        {kRed2, kBlue2},  {kRed2, kBlue2}};                                 // the unique skill after its trigger
    EXPECT_EQ(struck, order);
    std::string input;
    for (const std::string& l : lines) input += l + "\n";
    EXPECT_EQ(computed, attackmodel::RunModel(lines)) << input;
}

}  // namespace
}  // namespace crttest
