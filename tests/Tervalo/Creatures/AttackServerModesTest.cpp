// The attack when the server supplies the results: a replayed server fight,
// the arena replay of a cart fight, and the server-seeded simulation with
// and without data for a cast, with the status effects its data asks to
// show; and the arena forms of the start-of-hit secrets and of the hit.

#include <gtest/gtest.h>

#include <optional>

#include "AttackFightTestSupport.h"
#include "AttackSecretsTestSupport.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/enumFightingLV2.h"
#include "ImitatorLib/HitPointFeedbackParam.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace crttest {
namespace {

constexpr std::int64_t kActs = 101, kNoActs = 201;

class AttackServerModesTest : public AttackFightTest {
protected:
    void SetUp() override {
        AttackFightTest::SetUp();
        // Both skills add status 107 to the attacker at a rate of 50: one
        // card per target hit, in every mode.
        Skills({{{"m_nID", "101"}, {"m_strAction", "1|2"}, {"m_strAddStatuMe", "107*50"},
                 {"m_strSkilObjectType", "DiFangDanTi"}},
                {{"m_nID", "201"}, {"m_strAction", ""}, {"m_strAddStatuMe", "107*50"},
                 {"m_strSkilObjectType", "DiFangDanTi"}}});
        tablefixture::Install<CSkillSecretTable, CSkillSecretTableFixture>(kSecretRows);
        tablefixture::Install<CStatusTable, CStatusTableFixture>(kStatusRows);
        // At the records' positions 1 and 2.
        red = Fighter(1, true, 1);
        blue = Fighter(2, false, 2);
        // The secrets of a hit need a main role in the game.
        mainroletest::Master();
        // The red fighter's slot secret adds status 101 as a computed hit starts.
        CCharSkillOther& slot = Slot(*red);
        slot.m_nSkillID = kActs;
        slot.m_nSkillLv = 1;
        slot.m_nSecretID = 5;
        slot.m_nSecretlevel = 1;
        slot.m_bIsFirstAttack = true;
        slot.m_nMaxActIndex = 2;
        // Every roll of the follow-up would pass, were it drawn.
        for (auto* f : {red.get(), blue.get()}) {
            Rate(*f, eFightingLV2_DoubleHit, 1000);
            Rate(*f, eFightingLV2_StrickBack, 1000);
        }
    }
    // The two fighters at their positions.
    std::vector<std::pair<std::int32_t, std::uint64_t>> Members() const {
        return {{red->Position(), red->GetUid()}, {blue->Position(), blue->GetUid()}};
    }
    // A server-seeded fight of the two fighters whose one action is this
    // (the red fighter's on the blue one when none is given).
    fightmodes::Seeded SeededFight(std::shared_ptr<SVersifyFightDetail> action = nullptr) {
        if (!action) action = fightmodes::SeededAction(red->Position(), blue->Position());
        return fightmodes::Seeded(fight, Members(), {std::move(action)});
    }
    void TearDown() override {
        CSkillSecretTable::ResetStatics();
        CStatusTable::ResetStatics();
        AttackFightTest::TearDown();
    }
    static CCharSkillOther& Slot(CBiology& c) { return *Other(c).GetCurAttackSkill(); }
    static std::int32_t Stacks(CBiology& c, std::int32_t id) {
        const auto e = c.GetFormularData()->m_status->GetStateDataByID(id);
        return e ? e->nCount : 0;
    }
    // A seeded action (the red fighter's on the blue one, unless another
    // attacker is given) that shows 501 and 502 on the attacker, 601 on its
    // first target, and 701 and 702 on the red fighter 1 after the hit.
    std::shared_ptr<SVersifyFightDetail> Detail(std::int32_t nAttackerPos = 0) {
        auto d = fightmodes::SeededAction(nAttackerPos > 0 ? nAttackerPos : red->Position(), blue->Position());
        d->m_lstShowEffSecretStateID = {0, 501, 502};
        d->lstResult[0]->m_lstSecretStateID = {601};
        d->m_dicHitPointEffSecretStateID.Add(std::uint64_t{1}, std::vector<std::int32_t>{701, 0, 702});
        return d;
    }

    std::shared_ptr<ShowingFighter> red, blue;
    fightmodes::LoggedHits logged;

};

// ---- a replayed server fight

TEST_F(AttackServerModesTest, AReplayTakesTheManagersResultsAndChecksTheEndOfEachHitThatHadSome) {
    ReplayedServerFight();
    for (bool bData : {true, false}) {
        // Two recorded hits of 30 on the blue fighter, by the red fighter or
        // (no data for its hits) by the blue one.
        const std::int32_t by = bData ? red->Position() : blue->Position();
        fightmodes::ServerReplay(Members(), {fightmodes::Action(by, blue->Position(), 30),
                                             fightmodes::Action(by, blue->Position(), 30)});
        fight.SetEndFlag(eWinOrLos_None);
        blue->SetHp(100);
        blue->shownDamage.clear();
        Slot(*red).m_bIsFirstAttack = true;
        Slot(*red).m_nCurActIndex = 0;
        auto s = Cast(red, blue, kActs);
        PassOf(red, 0.2f);
        Cards({0, 0});  // the own status of each hit
        Raise(red, "HitPoint1");
        EXPECT_EQ(fight.EndFlag(), eWinOrLos_None) << "a recorded action is left";
        Raise(red, "HitPoint2");
        EXPECT_TRUE(Drawn()) << bData;
        EXPECT_EQ(blue->shownDamage, (bData ? std::vector<std::int32_t>{30, 30} : std::vector<std::int32_t>{}));
        EXPECT_EQ(fight.EndFlag(), bData ? eWinOrLos_Win : eWinOrLos_None) << "the record's end, after the last hit";
        EXPECT_TRUE(logged.Take().empty()) << "a replay is of a fight the client does not verify: no hit is logged";
        EXPECT_EQ(Stacks(*red, 121), 0) << "no secrets start a replayed hit";
        EXPECT_EQ(Slot(*red).m_nCurActIndex, 2) << "the secrets of each target still run";
    }
    EXPECT_EQ(Stacks(*red, 107), 4) << "the skill's status of every hit";
}

TEST_F(AttackServerModesTest, AReplaysDoubleHitAndCounterComeFromItsManagerWithoutACard) {
    ReplayedServerFight();
    Other(*blue).m_nStrikeID = static_cast<std::int32_t>(kNoActs);
    for (bool bManager : {false, true}) {
        // The record's next action is the red fighter's, a double hit or not.
        SArenaFightDetail next = fightmodes::Action(red->Position(), blue->Position());
        next.bNeedDoubleHit = bManager;
        fightmodes::ServerReplay(Members(), {next});
        ServerFightMgr::Instance().IsNeedStrike(bManager);
        auto s = Cast(red, blue, kNoActs);
        Cards({});
        PassOf(red, 0.2f);
        s->_TimeEvent_ExitState(1.2f, 0.0f);
        EXPECT_TRUE(Drawn()) << bManager;
        EXPECT_EQ(s->IsDoubleHit, bManager);
        EXPECT_EQ(Other(*red).m_bDoubleHit, bManager) << "granted to the next action";
        Other(*red).m_bDoubleHit = false;
        EXPECT_EQ(Other(*blue).m_bStrike, bManager);
        EXPECT_EQ(s->m_obj, bManager ? std::shared_ptr<CBiology>(blue) : std::shared_ptr<CBiology>(red));
        EXPECT_FALSE(ServerFightMgr::Instance().IsNeedStrike()) << "cleared when used";
        Other(*blue).m_bStrike = false;
    }
}

// ---- the arena replay

TEST_F(AttackServerModesTest, AnArenaHitTakesItsDataFiresTheStartSecretsAndPresetsTheHitMonstersHp) {
    fightmodes::Cart(true);
    blue->SetAttackHP(55);
    Cast(red, blue, kActs);
    PassOf(red, 0.2f);
    Cards({0});
    Raise(red, "HitPoint1");
    EXPECT_TRUE(Drawn());
    EXPECT_EQ(ArenaFightMgr::Instance().FightIndex(), 0) << "the replay's data was asked for";
    EXPECT_EQ(fight.EndFlag(), eWinOrLos_Los) << "the end check after the hit: no record is a lost fight";
    EXPECT_TRUE(logged.Take().empty()) << "a cart fight's hits are not checked";
    EXPECT_EQ(Stacks(*red, 121), 1) << "the slot secret of a local hit";
    EXPECT_EQ(blue->GetHp(), 55);
}

TEST_F(AttackServerModesTest, TheArenaReplaysNextAttackKeepsTheFighterInPlace) {
    fightmodes::Cart(true);
    for (bool bNext : {true, false}) {
        // The record's next attack is the red fighter's on the blue one, or on another fighter.
        fightmodes::ReplayNext(red->Position(), bNext ? blue->Position() : blue->Position() + 7);
        red->SetPos(3.0f, 3.0f, 0.0f);
        red->m_bStartEndAttack = false;
        auto s = Cast(red, blue, kNoActs);
        Cards({});
        s->_TimeEvent_ExitState(1.2f, 0.0f);
        EXPECT_TRUE(Drawn());
        EXPECT_EQ(red->m_bStartEndAttack, !bNext) << bNext;
    }
}

// ---- the server-seeded simulation

TEST_F(AttackServerModesTest, SeededDataShowsItsEffectsAroundTheHitAndRunsNoSecrets) {
    fightmodes::Seeded seeded = SeededFight(Detail());
    seeded.Check();
    Cast(red, blue, kActs);
    PassOf(red, 0.2f);
    Cards({0});
    Raise(red, "HitPoint1");
    EXPECT_TRUE(Drawn());
    EXPECT_EQ(ServerFightMgrEx::Instance().GetFightIndex(), 0) << "the action's data was taken";
    EXPECT_EQ(blue->shownDamage.size(), 1u);
    EXPECT_EQ(seeded.ends.won.size(), 1u) << "the end check after the hit: the record is used up";
    EXPECT_EQ(logged.Take().size(), 1u) << "the hit is kept for the server's check";
    EXPECT_EQ(red->shown, (std::vector<std::int32_t>{501, 502, 701, 702})) << "at data time, then after the hit";
    EXPECT_EQ(blue->shown, (std::vector<std::int32_t>{601}));
    EXPECT_EQ(Stacks(*red, 121), 0) << "no start-of-hit secrets";
    EXPECT_EQ(Slot(*red).m_nCurActIndex, 0) << "no per-target secrets or clears";
    EXPECT_TRUE(Slot(*red).m_bIsFirstAttack);
}

TEST_F(AttackServerModesTest, ACastWithoutSeededDataIsComputedHereAndStillChecked) {
    // The record's action is the blue fighter's: none for the red one's cast.
    fightmodes::Seeded seeded = SeededFight(Detail(blue->Position()));
    seeded.Check();
    stage::LogCapture logs;
    Cast(red, blue, kActs);
    PassOf(red, 0.2f);
    Cards({0});
    Raise(red, "HitPoint1");
    EXPECT_TRUE(Drawn());
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Error, "GetServerFightData, attack pos err")) << "its data was asked for";
    EXPECT_EQ(seeded.ends.won.size(), 1u) << "the end check after the hit";
    EXPECT_EQ(logged.Take().size(), 1u) << "the hit is kept for the server's check";
    EXPECT_EQ(Stacks(*red, 121), 1) << "the start-of-hit secrets of a local hit";
    EXPECT_EQ(Slot(*red).m_nCurActIndex, 1);
    EXPECT_TRUE(red->shown.empty());
}

TEST_F(AttackServerModesTest, TheSimulationsDoubleHitPlaysAsOneAndGrantsNothing) {
    auto next = fightmodes::SeededAction(red->Position(), blue->Position());
    next->bNeedDoubleHit = true;
    const fightmodes::Seeded seeded = SeededFight(next);
    auto s = Cast(red, blue, kNoActs);
    Cards({});
    PassOf(red, 0.2f);
    EXPECT_TRUE(Drawn());
    EXPECT_TRUE(s->IsDoubleHit);
    EXPECT_FALSE(Other(*red).m_bDoubleHit);
}

TEST_F(AttackServerModesTest, ADetailsResultsFollowTheTargetsAndADeadOneKeepsItsPlace) {
    auto third = Fighter(3, false, 3);
    auto fourth = Fighter(4, false, 4);
    auto action = Detail();
    action->lstResult.push_back(std::make_shared<SVersifyFightResult>());
    action->lstResult[1]->m_lstSecretStateID = {0, 602};
    std::optional<fightmodes::Seeded> seeded;
    seeded.emplace(fight, Members(), std::vector<std::shared_ptr<SVersifyFightDetail>>{action});
    ServerFightMgrEx::Results taken;
    ASSERT_TRUE(ServerFightMgrEx::Instance().GetServerFightData(*red, taken)) << "its action is the current one";
    for (bool bFirstDead : {false, true}) {
        for (auto* f : {blue.get(), third.get(), fourth.get()}) f->shown.clear();
        blue->SetHp(bFirstDead ? 0 : 100);
        auto s = Cast(red, blue, kActs);
        red->Targets({blue, third, fourth});
        s->ShowServerFightSecretStateEffect();
        EXPECT_EQ(blue->shown, bFirstDead ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{601});
        EXPECT_EQ(third->shown, (std::vector<std::int32_t>{602})) << bFirstDead;
        EXPECT_TRUE(fourth->shown.empty()) << "no entry of its own";
    }
    // Without a detail (the seeded fight is over), nothing.
    seeded.reset();
    red->shown.clear();
    auto s = Cast(red, blue, kActs);
    s->ShowServerFightSecretStateEffect();
    s->ShowHitPointServerFightSecretStateEffect();
    EXPECT_TRUE(red->shown.empty());
}

TEST_F(AttackServerModesTest, AfterTheHitOnlyListedLivingRedFightersShowTheirEffects) {
    auto dead = Fighter(5, true, 3);
    auto unlisted = Fighter(6, true, 4);
    auto action = Detail();
    action->m_dicHitPointEffSecretStateID.Add(std::uint64_t{5}, std::vector<std::int32_t>{705});
    action->m_dicHitPointEffSecretStateID.Add(std::uint64_t{2}, std::vector<std::int32_t>{702});
    const fightmodes::Seeded seeded = SeededFight(action);
    ServerFightMgrEx::Results taken;
    ASSERT_TRUE(ServerFightMgrEx::Instance().GetServerFightData(*red, taken)) << "its action is the current one";
    dead->SetHp(0);
    auto s = Cast(red, blue, kActs);
    s->ShowHitPointServerFightSecretStateEffect();
    EXPECT_EQ(red->shown, (std::vector<std::int32_t>{701, 702}));
    EXPECT_TRUE(dead->shown.empty());
    EXPECT_TRUE(unlisted->shown.empty());
    EXPECT_TRUE(blue->shown.empty()) << "a blue fighter is not on the red side";
}

// ---- the arena form of the hit

TEST_F(AttackServerModesTest, TheArenaHitRunsTheTargetsSecretsAndShowsNothing) {
    Other(*red).m_nDefSkillSecretID = 12;  // a kill secret
    Other(*red).m_nDefSkillSecretLv = 1;
    auto s = Cast(red, blue, kActs);
    red->Targets({blue});
    auto shown = std::make_shared<CAttTargetDamResult>();
    shown->result.stAttackerWho = 1;
    shown->result.stTargetWho = 2;
    shown->result.stTagNum = 30;
    shown->result.nTagHp = 70;
    blue->AddDamageResult(shown);
    blue->SetHp(0);
    HitPointFeedbackParam hit;
    hit.m_bCaster = true;
    Cards({});
    s->ProcessArenaHitPoint_AllTargets(hit, red, blue);
    EXPECT_TRUE(Drawn()) << "no status roll: the hit is not shown";
    EXPECT_EQ(Stacks(*red, 102), 1) << "the kill secret of a dead target";
    EXPECT_EQ(Slot(*red).m_nCurActIndex, 1);
    EXPECT_FALSE(Slot(*red).m_bIsFirstAttack);
    EXPECT_FALSE(hit.m_bCaster) << "no reaction applied to the attacker";
    EXPECT_NE(blue->GetFinalResult(), nullptr) << "the queued damage is not shown";
}

// ---- the arena's start-of-hit secrets

class ArenaSecretsTest : public AttackSecretsTest {};

TEST_F(ArenaSecretsTest, TheArenaStartOfHitAddsTheLocalStatusesWithoutTheHpLine) {
    for (bool bArena : {false, true}) {
        auto a = Fighter(bArena ? 31 : 21);
        auto t = Fighter(bArena ? 32 : 22);
        a->SetTarget(t);
        a->Targets({t});
        a->m_SkillCastInfo.uSkillID = 501;
        Slot(*a).m_nSecretID = 1;  // doubled on the third act
        Slot(*a).m_nSecretlevel = 1;
        Other(*t).m_nDefSkillSecretID = 10;  // the target's HP secret at 50 %
        Other(*t).m_nDefSkillSecretLv = 1;
        t->SetHp(40);
        auto s = std::make_shared<AttackState>(a);
        stage::LogCapture logs;
        if (bArena) {
            s->ProcessArenaSecretState_AllTargets(a);
        } else {
            s->ProcessSecretState_AllTargets(a);
        }
        EXPECT_EQ(Stacks(*a, 101), 1) << bArena;
        EXPECT_EQ(Stacks(*t, 103), 1) << bArena;
        EXPECT_FALSE(Slot(*a).m_bIsFirstAttack);
        EXPECT_EQ(logs.Contains(stage::LogLevel::Error,
                                "ProcessSecretState_AllTargets HeroHP Target XinFa AddStatus StateID = 103"),
                  !bArena);
    }
}

}  // namespace
}  // namespace crttest
