// The attack when the server supplies the results: a replayed server fight,
// the arena replay of a cart fight, and the server-seeded simulation with
// and without data for a cast, with the status effects its data asks to
// show; and the arena forms of the start-of-hit secrets and of the hit.

#include <gtest/gtest.h>

#include "AttackFightTestSupport.h"
#include "AttackSecretsTestSupport.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/enumFightingLV2.h"
#include "ImitatorLib/HitPointFeedbackParam.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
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
        red = Fighter(1, true, 0);
        blue = Fighter(2, false, 0);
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
        CAttTargetResult r;
        r.stAttackerWho = 1;
        r.stTargetWho = 2;
        r.stTagNum = 30;
        r.nTagHp = 70;
        modes->results = {r};
    }
    // A server-seeded fight of the two fighters, at the record's positions 1 and 2.
    fightmodes::Seeded SeededFight() {
        return fightmodes::Seeded(fight, {{1, red->GetUid()}, {2, blue->GetUid()}}, {fightmodes::SeededAction(1, 2)});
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
    // A detail that shows 501 and 502 on the attacker, 601 on its first
    // target, and 701 and 702 on the red fighter 1 after the hit.
    static std::shared_ptr<SVersifyFightDetail> Detail() {
        auto d = std::make_shared<SVersifyFightDetail>();
        d->m_lstShowEffSecretStateID = {0, 501, 502};
        d->lstResult.push_back(std::make_shared<SVersifyFightResult>());
        d->lstResult[0]->m_lstSecretStateID = {601};
        d->m_dicHitPointEffSecretStateID.Add(std::uint64_t{1}, std::vector<std::int32_t>{701, 0, 702});
        return d;
    }

    std::shared_ptr<ShowingFighter> red, blue;
};

// ---- a replayed server fight

TEST_F(AttackServerModesTest, AReplayTakesTheManagersResultsAndChecksTheEndOfEachHitThatHadSome) {
    ReplayedServerFight();
    for (bool bData : {true, false}) {
        if (!bData) modes->results.clear();
        modes->calls.clear();
        Slot(*red).m_bIsFirstAttack = true;
        Slot(*red).m_nCurActIndex = 0;
        auto s = Cast(red, blue, kActs);
        PassOf(red, 0.2f);
        Cards({0, 0});  // the own status of each hit
        Raise(red, "HitPoint1");
        Raise(red, "HitPoint2");
        EXPECT_TRUE(Drawn()) << bData;
        // Outside cart and tournament fights each hit is logged for the server's check.
        const std::vector<std::string> withData{"replay data", "verify", "replay over",
                                                "replay data", "verify", "replay over"};
        const std::vector<std::string> without{"replay data", "verify", "replay data", "verify"};
        EXPECT_EQ(modes->calls, bData ? withData : without);
        EXPECT_EQ(Stacks(*red, 121), 0) << "no secrets start a replayed hit";
        EXPECT_EQ(Slot(*red).m_nCurActIndex, 2) << "the secrets of each target still run";
    }
    EXPECT_EQ(Stacks(*red, 107), 4) << "the skill's status of every hit";
}

TEST_F(AttackServerModesTest, AReplaysDoubleHitAndCounterComeFromItsManagerWithoutACard) {
    ReplayedServerFight();
    Other(*blue).m_nStrikeID = static_cast<std::int32_t>(kNoActs);
    for (bool bManager : {false, true}) {
        modes->doubleHit = bManager;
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
    EXPECT_EQ(modes->calls, (std::vector<std::string>{"arena data", "arena over"}));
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
    const fightmodes::Seeded seeded = SeededFight();
    modes->detail = Detail();
    Cast(red, blue, kActs);
    PassOf(red, 0.2f);
    Cards({0});
    Raise(red, "HitPoint1");
    EXPECT_TRUE(Drawn());
    EXPECT_EQ(modes->calls, (std::vector<std::string>{"seeded data", "verify", "seeded over"}));
    EXPECT_EQ(red->shown, (std::vector<std::int32_t>{501, 502, 701, 702})) << "at data time, then after the hit";
    EXPECT_EQ(blue->shown, (std::vector<std::int32_t>{601}));
    EXPECT_EQ(Stacks(*red, 121), 0) << "no start-of-hit secrets";
    EXPECT_EQ(Slot(*red).m_nCurActIndex, 0) << "no per-target secrets or clears";
    EXPECT_TRUE(Slot(*red).m_bIsFirstAttack);
}

TEST_F(AttackServerModesTest, ACastWithoutSeededDataIsComputedHereAndStillChecked) {
    const fightmodes::Seeded seeded = SeededFight();
    modes->detail = Detail();
    modes->results.clear();
    Cast(red, blue, kActs);
    PassOf(red, 0.2f);
    Cards({0});
    Raise(red, "HitPoint1");
    EXPECT_TRUE(Drawn());
    EXPECT_EQ(modes->calls, (std::vector<std::string>{"seeded data", "verify", "seeded over"}));
    EXPECT_EQ(Stacks(*red, 121), 1) << "the start-of-hit secrets of a local hit";
    EXPECT_EQ(Slot(*red).m_nCurActIndex, 1);
    EXPECT_TRUE(red->shown.empty());
}

TEST_F(AttackServerModesTest, TheSimulationsDoubleHitPlaysAsOneAndGrantsNothing) {
    const fightmodes::Seeded seeded = SeededFight();
    modes->doubleHit = true;
    auto s = Cast(red, blue, kNoActs);
    Cards({});
    PassOf(red, 0.2f);
    EXPECT_TRUE(Drawn());
    EXPECT_TRUE(s->IsDoubleHit);
    EXPECT_FALSE(Other(*red).m_bDoubleHit);
}

TEST_F(AttackServerModesTest, ADetailsResultsFollowTheTargetsAndADeadOneKeepsItsPlace) {
    modes->detail = Detail();
    modes->detail->lstResult.push_back(std::make_shared<SVersifyFightResult>());
    modes->detail->lstResult[1]->m_lstSecretStateID = {0, 602};
    auto third = Fighter(3, false, 1);
    auto fourth = Fighter(4, false, 2);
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
    // Without a detail, or for a dead attacker, nothing.
    modes->detail.reset();
    red->shown.clear();
    auto s = Cast(red, blue, kActs);
    s->ShowServerFightSecretStateEffect();
    s->ShowHitPointServerFightSecretStateEffect();
    EXPECT_TRUE(red->shown.empty());
}

TEST_F(AttackServerModesTest, AfterTheHitOnlyListedLivingRedFightersShowTheirEffects) {
    modes->detail = Detail();
    auto dead = Fighter(5, true, 1);
    auto unlisted = Fighter(6, true, 2);
    modes->detail->m_dicHitPointEffSecretStateID.Add(std::uint64_t{5}, std::vector<std::int32_t>{705});
    modes->detail->m_dicHitPointEffSecretStateID.Add(std::uint64_t{2}, std::vector<std::int32_t>{702});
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
    shown->result = modes->results[0];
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
