// Fights the server computed, replayed on screen through the real attack
// state, the player manager's main role and the roster: a map fight's hits
// take their results from the record's next action (the target's HP from
// the creature's own,
// a blow of several hits shown a share a hit and taken whole) and the last
// action ends the fight with the record's flag; a cart
// robbery's hits set the recorded HP, and an action without fight time
// ends the playback.

#include <gtest/gtest.h>

#include "AttackFightTestSupport.h"
#include "Fight/CCharSkillOther.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/FightReplay.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Utilites/Core/ResetRegistry.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"

namespace crttest {
namespace {

constexpr std::int64_t kReplaySkill = 101;
constexpr std::int32_t kMonsterPos = 11;

SArenaFightDetail Blow(std::int32_t attacker, std::int32_t target, std::int32_t value, std::int16_t hits = 1) {
    SArenaFightDetail d;
    d.nFightTime = 1000;
    d.nAttackPos = attacker;
    d.nDamCount = hits;
    SArenaFightResult r;
    r.nTargetPos = target;
    r.nTargetValue = value;
    d.sResult = std::vector<std::optional<SArenaFightResult>>{r};
    return d;
}

class ReplayFightScenarioTest : public AttackFightTest {
protected:
    void SetUp() override {
        AttackFightTest::SetUp();
        Skills({{{"m_nID", "101"}, {"m_strAction", "1"}, {"m_strSkilObjectType", "DiFangDanTi"}}});
        ReplayedServerFight();
        // The replays ask the player manager's main role and the roster:
        // one fighting hero on position 1.
        role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        role->IsOpenServerFight(true);
        role->IsOpenCart(true);
        S_Hero formed = rostertest::Record(801, 2, eHS_Fight);
        formed.nPosIndex = 1;
        GameHeroMgr::Instance().AddHero(&formed, eHS_Fight);
        red = Fighter(1, true, 1);
        blue = Fighter(2, false, 2);
        blue->Position(kMonsterPos);
        for (auto* f : {red.get(), blue.get()}) {
            CCharSkillOther& slot = *Other(*f).GetCurAttackSkill();
            slot.m_nSkillID = kReplaySkill;
            slot.m_nSkillLv = 1;
        }
        ServerFightMgr::ResetInstance();
        auto record = std::make_shared<SServerFightData>();
        record->lKey = 61;
        record->bCanFight = true;
        record->bWin = true;
        SServerFightCharData hero;
        hero.lOnlyID = 801;
        hero.nPosition = 1;
        record->vHero = std::vector<std::optional<SServerFightCharData>>{hero};
        auto details = std::make_shared<FightReplay::Details>();
        details->push_back(Blow(1, kMonsterPos, 60, 3));
        details->push_back(Blow(kMonsterPos, 1, 5));
        details->push_back(Blow(1, kMonsterPos, 40));
        ServerFightMgr& replay = ServerFightMgr::Instance();
        ASSERT_TRUE(replay.SetServerFightData(record, details));
        // The battle set-up registers each placed fighter by its position.
        replay.AddTeamMember(1, red->GetUid());
        replay.AddTeamMember(kMonsterPos, blue->GetUid());
    }
    void TearDown() override {
        ServerFightMgr::ResetInstance();
        ArenaFightMgr::ResetInstance();
        AttackFightTest::TearDown();
        role.reset();
        ResetRegistry::ResetAll();
    }
    // The attacker's skill plays to its hit point.
    void Hit(const std::shared_ptr<ShowingFighter>& attacker, const std::shared_ptr<ShowingFighter>& target) {
        Cast(attacker, target, kReplaySkill);
        PassOf(attacker, 0.2f);
        Raise(attacker, "HitPoint1");
    }

    std::shared_ptr<ShowingFighter> red, blue;
};

TEST_F(ReplayFightScenarioTest, EachHitPlaysTheRecordsNextActionAndTheLastEndsWithTheRecordsFlag) {
    ServerFightMgr& replay = ServerFightMgr::Instance();
    std::list<CTimeManger::CAttackData> queue;
    ASSERT_TRUE(replay.GetAttackQueue(queue));
    EXPECT_EQ(queue.size(), 3u);

    stage::LogCapture log;
    Hit(red, blue);
    EXPECT_EQ(replay.FightIndex(), 0);
    EXPECT_EQ(blue->shownDamage, std::vector<std::int32_t>{20}) << "60 over three hits";
    EXPECT_EQ(blue->GetHp(), 40) << "the record's whole blow";
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "index=0,att=1,tar=11,dam=60,tarhp=40"));
    EXPECT_TRUE(red->IsArenaStatus()) << "its blow was of several hits";
    EXPECT_EQ(fight.EndFlag(), eWinOrLos_None);

    Hit(blue, red);
    EXPECT_EQ(replay.FightIndex(), 1);
    // A cart robbery's replay applies the HP of a fighter whose blow spread
    // over several hits from the record (UpdateAttackHP), not from the hit.
    EXPECT_EQ(red->GetHp(), 100) << "the fighter of the blow of several hits waits for the record's HP";
    EXPECT_EQ(fight.EndFlag(), eWinOrLos_None);

    Hit(red, blue);
    EXPECT_EQ(replay.FightIndex(), 2);
    EXPECT_EQ(blue->GetHp(), 0);
    EXPECT_EQ(fight.EndFlag(), eWinOrLos_Win) << "the record was won";
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "server fight over"));
}

TEST_F(ReplayFightScenarioTest, ACartRecordSetsTheRecordedHpAndEndsAtTheActionWithoutFightTime) {
    // A cart fight is never a server-run map fight.
    role->IsOpenServerFight(false);
    fightmodes::Cart(true);
    auto record = std::make_shared<SArenaFightData>();
    record->bWin = true;
    record->bCanFight = true;
    record->strCharName = "Escort";
    SArenaFightDetail first = Blow(1, kMonsterPos, 30);
    first.nAttackHP = 100;
    (*first.sResult)[0]->nTargetHP = 64;  // the server's HP, not 100 - 30
    SArenaFightDetail second = Blow(kMonsterPos, 1, 5);
    second.nAttackHP = 64;
    (*second.sResult)[0]->nTargetHP = 93;
    SArenaFightDetail end;  // no fight time: the record is used up
    record->sFightDetail = std::vector<std::optional<SArenaFightDetail>>{first, second, end};
    ArenaFightMgr& cart = ArenaFightMgr::Instance();
    cart.SetServerFightData(record, {0, 2, 0, 0, 1}, {5001});
    cart.AddTeamMember(1, red->GetUid());
    cart.AddTeamMember(kMonsterPos, blue->GetUid());
    std::list<CTimeManger::CAttackData> queue;
    ASSERT_TRUE(cart.GetAttackQueue(queue));
    EXPECT_EQ(queue.size(), 2u);

    stage::LogCapture log;
    Hit(red, blue);
    EXPECT_EQ(blue->GetHp(), 64);
    EXPECT_EQ(fight.EndFlag(), eWinOrLos_None) << "a live action follows";
    Hit(blue, red);
    EXPECT_EQ(red->GetHp(), 93);
    EXPECT_EQ(fight.EndFlag(), eWinOrLos_Win);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "arena fight over"));
}

}  // namespace
}  // namespace crttest
