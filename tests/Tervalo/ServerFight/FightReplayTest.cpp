// The replays of fights the server computed in full: a server-run map fight
// (target HP from the creature) and a cart or tournament fight (HP from the
// record), walking their records with the same rules.

#include "Fight/CTimeMember.h"
#include "Fight/Fight.h"
#include "Fight/Harness/FightHarness.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Records/SServerFightData.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/FightReplay.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Utilites/Core/ResetRegistry.h"
#include "tests/Tervalo/Creatures/MonsterTestSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/ServerFight/ServerFightSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

using serverfighttest::FightTables;

// The formation of the roster: only id and position of each hero in it.
using Formation = std::map<std::int64_t, std::int32_t>;

// One target of an action: position, value, HP after it (the record's).
struct RecordedHit {
    int pos;
    std::int32_t value;
    // The map-fight tests leave this at 0, because they expect an HP worked out from the
    // creature's m_nHP. The arena tests fill it in, and there a 0 is meaningful: it is the figure
    // recorded for a killing blow.
    std::int32_t hp = 0;
};

// Builds one action that lands as a single hit. Tests that need a spread, a counter or a double
// hit set those fields on the returned copy. A time of 0 makes the action a dead one, which the
// end tests use to close a record early.
SArenaFightDetail Recorded(int attacker, std::initializer_list<RecordedHit> hits, int time = 800) {
    SArenaFightDetail d;
    d.nFightTime = time;
    d.nAttackPos = attacker;
    d.nDamCount = 1;
    // The list has to exist before the loop pushes into it through the arrow. An empty hit list
    // therefore gives a present but empty result list, which is how the counter actions are built.
    d.sResult.emplace();
    for (const RecordedHit& h : hits) {
        SArenaFightResult r;
        r.nTargetPos = h.pos;
        r.nTargetValue = h.value;
        r.nTargetHP = h.hp;
        d.sResult->push_back(r);
    }
    return d;
}

using ReplayDetails = FightReplay::Details;

// Wires one fight to both replay managers. The same creatures serve the map replay and the arena
// replay, so a test only loads a record, registers the creatures with the manager it uses and asks
// for the actions by attacker.
class FightReplayTest : public crttest::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        tables.Install();
        // The managers end the fight that GameState holds, so making it the fixture's own member
        // lets the tests read EndFlag directly.
        GameState::GetInstance().SetRunningFight(&fight);
        role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        // Arena playback needs this switch open. ArenaDropsWrongAttackersAndClosedSwitches closes
        // it and expects the next action to be left unplayed.
        role->IsOpenArena(true);
        // The same ids and positions as in Record(), so that the hero check passes unless a test
        // changes one of the two sides.
        Roster({{7001, 1}, {7002, 2}});
        ServerFightMgr::ResetInstance();
        ArenaFightMgr::ResetInstance();
        // Heroes at 1 and 2, the rival at 11, each with 1000 HP.
        for (int pos : {1, 2, 11}) {
            // The uid follows from the position: 11 gives 511. Expected attackers and targets can
            // be read straight back to positions, so the pair {511, 501} is the rival hitting the
            // hero at 1.
            const auto uid = static_cast<std::uint64_t>(500 + pos);
            auto m = Monster(uid);
            m->Position(pos);
            m->m_formulardata = fightharness::MakeRecord(static_cast<std::int64_t>(uid), 1000);
            auto slot = std::make_shared<CCharSkillOther>();
            slot->m_nSkillID = FightTables::kOneHit;
            m->m_formulardata->m_charother->m_lstSkill[0] = slot;
            m->SetMaxHp(1000);
            // The starting point of the HP sums in the map replay: a recorded value of 100 is
            // expected to show 900.
            m->m_nHP = 1000;
            creature[pos] = m;
            auto member = std::make_shared<CTimeMember>();
            member->m_nOnlyID = uid;
            member->m_lstFightSkill[0].m_nSkillID = FightTables::kOneHit;
            member->m_lstFightSkill[0].m_fCDTime = 0.8f;
            fight.TimeManger().AddMember(member);
        }
    }
    // The fixture lets go of its creatures and main role before the registry is reset, so that it
    // does not keep them alive past the managers they were made with.
    void TearDown() override {
        ServerFightMgr::ResetInstance();
        ArenaFightMgr::ResetInstance();
        creature.clear();
        role.reset();
        ResetRegistry::ResetAll();
        MonsterTest::TearDown();
    }
    // A fresh roster: the fighting heroes at their positions, and others
    // resting in it.
    static void Roster(const Formation& fighting, const std::vector<std::int64_t>& resting = {}) {
        // The whole manager is replaced, not just the positions, so heroes of an earlier case
        // cannot count in the next one.
        GameHeroMgr::ResetInstance();
        for (const auto& [id, pos] : fighting) {
            S_Hero r = rostertest::Record(id, 2, eHS_Fight);
            r.nPosIndex = pos;
            GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
        }
        for (const std::int64_t id : resting) {
            // The state inside the record is what makes this hero a resting one; the second
            // argument of AddHero is the same as for the fighters. The first case of the hero
            // check relies on it, expecting no fighting hero at all.
            const S_Hero r = rostertest::Record(id, 2, eHS_WineHouse);
            GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
        }
    }
    // The id must be in the roster, because the found hero is used without a test for null.
    static std::int32_t PosOf(std::int64_t id) { return GameHeroMgr::Instance().FindHero(id, false)->PosIndex(); }
    // Takes either manager, as both offer AddTeamMember. Call it after the record is loaded: a
    // newly accepted map record empties the member map, so an earlier registration would be lost.
    void Register(auto& mgr) {
        for (const auto& [pos, m] : creature) mgr.AddTeamMember(pos, m->GetUid());
    }
    // A server record of the two heroes against one monster.
    static std::shared_ptr<SServerFightData> Record(std::int64_t key, bool bCanFight = true) {
        auto r = std::make_shared<SServerFightData>();
        r->lKey = key;
        r->bCanFight = bCanFight;
        r->bMonster = true;
        r->bWin = true;
        r->vHero.emplace();
        for (auto [id, pos] : {std::pair{7001, 1}, std::pair{7002, 2}}) {
            SServerFightCharData h;
            h.lOnlyID = id;
            h.nPosition = pos;
            r->vHero->push_back(h);
        }
        // The roster has two fighters and this list three entries, yet loading succeeds, so an
        // entry with default values must not count as a hero. GetHeroRival is likewise expected to
        // give two.
        r->vHero->push_back(SServerFightCharData{});  // an empty slot
        r->vMonster.emplace();
        SServerFightCharData m;
        m.lOnlyID = 9001;
        m.nPosition = 1;
        r->vMonster->push_back(m);
        return r;
    }
    // A test that loads twice has to pass a second key, since a key equal to the loaded one is
    // turned away.
    bool Load(ReplayDetails details, std::int64_t key = 5) {
        return server().SetServerFightData(Record(key), std::make_shared<ReplayDetails>(std::move(details)));
    }
    static ServerFightMgr& server() { return ServerFightMgr::Instance(); }
    static ArenaFightMgr& arena() { return ArenaFightMgr::Instance(); }
    // Reduces a queue to attacker and target uids, so that one comparison covers both its order
    // and its length.
    static std::vector<std::pair<std::uint64_t, std::uint64_t>> Pairs(const std::list<CTimeManger::CAttackData>& q) {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> out;
        for (const auto& e : q) out.emplace_back(e.lAttackID, e.lTargetID);
        return out;
    }

    FightTables tables;
    Fight fight;
    std::shared_ptr<CMainRole> role;
    std::map<int, std::shared_ptr<CMonster>> creature;
};

using ReplayQueue = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

// ---- the server-run map fight ----------------------------------------------------------------

TEST_F(FightReplayTest, ARepeatedKeyIsIgnoredANewOneReplacesAndAnUnfightableRecordIsKeptButRefused) {
    ASSERT_TRUE(Load({Recorded(1, {{11, 10}})}, 5));
    Register(server());
    // Position 1 is the attacker of the first action, so the turn check agrees before anything has
    // been played.
    ASSERT_TRUE(server().CheckAttack(1, true));
    ServerFightMgr::Results results;
    ASSERT_TRUE(server().GetAttackFightData(*creature[1], results));
    EXPECT_EQ(server().FightIndex(), 0);
    // The repeated key must not restart a replay under way: the index stays at 0 and the new
    // details, which begin with the hero at 2, are not taken.
    EXPECT_FALSE(Load({Recorded(2, {{11, 10}})}, 5));
    EXPECT_EQ(server().FightIndex(), 0);
    // Missing details are refused without taking over the key. If 6 were stored here, the load
    // that follows would be ignored as a repeat.
    EXPECT_FALSE(server().SetServerFightData(Record(6), nullptr));
    EXPECT_TRUE(Load({Recorded(2, {{11, 10}})}, 6));
    // An index of -1 means that nothing has been played; the first action moves it to 0.
    EXPECT_EQ(server().FightIndex(), -1);
    EXPECT_EQ(server().GetKey(), 6);
    EXPECT_EQ(server().GetMemberID(1), 0u);

    // A false return does not mean that nothing was stored. The record with bCanFight off still
    // becomes the current one, and its key is 7.
    EXPECT_FALSE(server().SetServerFightData(Record(7, false), std::make_shared<ReplayDetails>()));
    EXPECT_EQ(server().GetKey(), 7);
    EXPECT_TRUE(server().HasData());
}

TEST_F(FightReplayTest, TheHeroCheckRefusesARecordThatDoesNotMatchTheRoster) {
    struct Case {
        Formation fighting;
        std::vector<std::int64_t> resting;
        bool recordHeroes;
        const char* error;
    };
    // In order: nobody in the roster fights, the record has no hero list, the record names 7002
    // whom the roster lacks, and the roster fields a third hero, 7003, whom the record lacks. The
    // check thus works in both directions.
    const Case cases[] = {
        {{}, {7001, 7002}, true, "fight hero == 0"},
        {{{7001, 1}, {7002, 2}}, {}, false, "server fight hero == 0"},
        {{{7001, 1}}, {}, true, "server fight hero not find"},
        {{{7001, 1}, {7002, 2}, {7003, 3}}, {}, true, "server fight hero no same"},
    };
    std::int64_t key = 10;
    for (const Case& c : cases) {
        Roster(c.fighting, c.resting);
        // A fresh key for each case, so that the refusal comes from the hero check and not from
        // the test for a repeated key.
        auto record = Record(++key);
        if (!c.recordHeroes) record->vHero.reset();
        stage::LogCapture log;
        EXPECT_FALSE(server().SetServerFightData(record, std::make_shared<ReplayDetails>())) << c.error;
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, c.error)) << c.error;
    }
    // A differing position alone is no mismatch. Hero 7001 stands at 4 in the roster, the record
    // is accepted, and the hero is moved to 1.
    Roster({{7001, 4}, {7002, 2}});
    EXPECT_TRUE(Load({}, 30));
    EXPECT_EQ(PosOf(7001), 1);  // the record's position
    EXPECT_EQ(PosOf(7002), 2);
}

TEST_F(FightReplayTest, AnAttackerOneActionAheadSkipsTheActionBeforeIt) {
    ASSERT_TRUE(Load({Recorded(1, {{11, 10}}), Recorded(11, {{1, 20}}), Recorded(2, {{11, 30}})}));
    Register(server());
    ServerFightMgr::Results results;
    // Nothing has been played, so the action due is index 0 of the hero at 1. The rival owns index
    // 1, one further on, and its request plays that action; index 0 is passed over and its value
    // of 10 never shows.
    ASSERT_TRUE(server().GetAttackFightData(*creature[11], results));
    EXPECT_EQ(server().FightIndex(), 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->stTargetWho, 501u);
    EXPECT_EQ(results[0]->stTagNum, 20);

    stage::LogCapture log;
    // After index 1 the action due belongs to the hero at 2. The hero at 1 has no action within
    // reach, so the call fails and the index must stay where it is.
    EXPECT_FALSE(server().GetAttackFightData(*creature[1], results));  // not its turn
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "fight CheckAttack error"));
    EXPECT_EQ(server().FightIndex(), 1);
}

TEST_F(FightReplayTest, SpreadHitsShowAShareWhileTheHpFallsByTheWholeValue) {
    auto spread = Recorded(1, {{11, 100}});
    // Three hits share the value of 100: the number shown is 100 / 3 = 33 with the remainder
    // dropped, while the HP goes from 1000 to 900 at once.
    spread.nDamCount = 3;
    ASSERT_TRUE(Load({spread, Recorded(2, {{11, 900}}), Recorded(1, {{11, 5}})}));
    Register(server());
    ServerFightMgr::Results results;
    stage::LogCapture log;
    ASSERT_TRUE(server().GetAttackFightData(*creature[1], results));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->stTagNum, 33);
    EXPECT_EQ(results[0]->nTagHp, 900);
    EXPECT_TRUE(creature[1]->IsArenaStatus());
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "index=0,att=1,tar=11,dam=100,tarhp=900"));

    // Puts the HP of the first result into the creature, so that the next blow of 900 brings it to
    // exactly 0, the boundary at which a target counts as dead.
    creature[11]->m_nHP = 900;
    ASSERT_TRUE(server().GetAttackFightData(*creature[2], results));
    EXPECT_EQ(results[0]->nTagHp, 0);
    EXPECT_EQ(server().GetMemberID(11), 0u);  // the dead leave the member map
}

// A record's values at the int32 limits: a heal of 2^31 leaves its target
// alive at the top instead of wrapping it dead, a blow of 2^31 - 1 kills,
// and the attacker's regained HP holds at the top.
TEST_F(FightReplayTest, RecordedValuesAtTheInt32LimitsNeverWrapTheHp) {
    // A negative value heals. 1000 + 2147483648 is above the int32 top of 2147483647, and the
    // negated value does not fit an int32 either, so the sum has to be made in a wider type and
    // then held at the top.
    auto healed = Recorded(1, {{11, INT32_MIN}});
    healed.nSrcHPRestore = 100;
    ASSERT_TRUE(Load({healed, Recorded(2, {{11, INT32_MAX}})}));
    Register(server());
    // Ten below the top, so the 100 regained would overshoot by 90.
    creature[1]->m_nHP = INT32_MAX - 10;
    ServerFightMgr::Results results;
    ASSERT_TRUE(server().GetAttackFightData(*creature[1], results));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->nTagHp, INT32_MAX);
    EXPECT_EQ(results[0]->nSrcHp, INT32_MAX);
    EXPECT_NE(server().GetMemberID(11), 0u) << "the healed target stays a member";

    ASSERT_TRUE(server().GetAttackFightData(*creature[2], results));
    EXPECT_EQ(results[0]->nTagHp, 0);
    EXPECT_EQ(server().GetMemberID(11), 0u);
}

TEST_F(FightReplayTest, ACounterIsQueuedWithItsActionAndPlayedThroughTheStrikeTarget) {
    auto marked = Recorded(11, {{1, 50}});
    marked.bNeedStrike = true;
    // The counter has no hits of its own. Its damage is in nStrikeDamage and its target is whoever
    // made the marked action before it.
    auto counter = Recorded(1, {});
    counter.nStrikeDamage = 70;
    ASSERT_TRUE(Load({marked, counter, Recorded(2, {{11, 10}})}));
    Register(server());
    std::list<CTimeManger::CAttackData> queue;
    ASSERT_TRUE(server().GetAttackQueue(queue));
    // Three actions give two entries: the counter has none of its own and belongs to the entry of
    // the marked action.
    EXPECT_EQ(Pairs(queue), (ReplayQueue{{511, 501}, {502, 511}}));

    ServerFightMgr::Results results;
    ASSERT_TRUE(server().GetAttackFightData(*creature[11], results));
    EXPECT_TRUE(server().IsNeedStrike());
    // The flag tells the replay that this request is the counter. With it set, the target comes
    // from the remembered strike, the rival 511, and the HP falls from 1000 to 1000 - 70 = 930.
    creature[1]->m_formulardata->m_charother->m_bStrike = true;
    ASSERT_TRUE(server().GetAttackFightData(*creature[1], results));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->stTargetWho, 511u);
    EXPECT_EQ(results[0]->stAttackerWho, 501u);
    EXPECT_EQ(results[0]->stTagNum, 70);
    EXPECT_EQ(results[0]->nTagHp, 930);
    EXPECT_FALSE(server().GetAttackFightData(*creature[1], results));  // the target was used
}

TEST_F(FightReplayTest, TheEndTestOfTheServerReplay) {
    // Having no record counts as over, whereas a loaded record with no actions does not as long as
    // nothing has been played.
    EXPECT_TRUE(server().IsOver(false));  // no record
    ASSERT_TRUE(Load({}));
    EXPECT_FALSE(server().IsOver(false));  // an empty array, nothing played yet
    EXPECT_FALSE(server().IsOver(true));
    // The second action has time 0 and is dead. The key differs from the default 5, which is
    // already loaded.
    ASSERT_TRUE(Load({Recorded(1, {{11, 10}}), Recorded(2, {{11, 10}}, 0)}, 8));
    Register(server());
    ServerFightMgr::Results results;
    ASSERT_TRUE(server().GetAttackFightData(*creature[1], results));
    EXPECT_FALSE(server().IsOver(false));
    stage::LogCapture log;
    // IsOver(false) still says no at this point, but CheckOver looks at the dead action that comes
    // next and ends the fight. Record() sets bWin, hence the win.
    server().CheckOver();
    EXPECT_EQ(fight.EndFlag(), eWinOrLos_Win);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "server fight over"));
}

// ---- cart and tournament playback ----------------------------------------------------------

std::shared_ptr<SArenaFightData> ArenaRecord(ReplayDetails details, bool bWin = true) {
    auto r = std::make_shared<SArenaFightData>();
    r->bWin = bWin;
    r->strCharName = "Rival";
    r->sFightDetail = std::move(details);
    return r;
}

TEST_F(FightReplayTest, ASecondRegistrationOnAPositionKeepsTheFirst) {
    stage::LogCapture log;
    // The first registration on a position holds until its member dies.
    // ArenaResultsTakeTheRecordsHpAndShowTheirShares registers position 11 again after such a
    // death.
    arena().AddTeamMember(3, 41);
    arena().AddTeamMember(3, 42);
    EXPECT_EQ(arena().GetMemberID(3), 41u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "AddTeamMember, same key:3"));
}

TEST_F(FightReplayTest, TheArenaRecordEndsAtTheFirstDeadAction) {
    arena().SetServerFightData(ArenaRecord({Recorded(1, {{11, 10, 990}}), Recorded(11, {{1, 10, 990}}),
                                            Recorded(2, {{11, 10, 980}}, 0)}),
                               {}, {});
    Register(arena());
    std::list<CTimeManger::CAttackData> queue;
    ASSERT_TRUE(arena().GetAttackQueue(queue));
    EXPECT_EQ(queue.size(), 3u);  // the dead third action is still queued
    ServerFightMgr::Results results;
    arena().GetArenaFightData(*creature[1], results);
    // Index 0 has been played and the next action is alive, so the fight goes on. Only after index
    // 1 is the next one dead.
    arena().CheckOver();
    EXPECT_EQ(fight.EndFlag(), eWinOrLos_None);
    arena().GetArenaFightData(*creature[11], results);
    stage::LogCapture log;
    arena().CheckOver();
    EXPECT_EQ(fight.EndFlag(), eWinOrLos_Win);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "arena fight over"));
}

TEST_F(FightReplayTest, ArenaResultsTakeTheRecordsHpAndShowTheirShares) {
    auto spread = Recorded(1, {{11, 100, 900}});
    spread.nDamCount = 3;
    spread.nAttackHP = 777;
    auto crush = Recorded(2, {{11, 150, 0}});
    // The third hit is on the attacker itself, so position 11 must be a registered member when
    // this action is played.
    auto sweep = Recorded(11, {{1, 10, 990}, {2, 10, 990}, {11, 0, 0}});
    sweep.nSrcHPRestore = 20;
    sweep.nSrcValue = 5;
    // Must be changed before ArenaRecord is called, because the details are copied into the record
    // there.
    SArenaFightResult& trick = (*sweep.sResult)[1].value();
    trick.bMiss = 2;
    trick.bCriticalHit = true;
    arena().SetServerFightData(ArenaRecord({spread, crush, sweep, Recorded(1, {{11, 1, 0}})}), {}, {});
    Register(arena());
    ServerFightMgr::Results results;
    arena().GetArenaFightData(*creature[1], results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->stTagNum, 33);
    EXPECT_EQ(creature[1]->m_nSetAttackHP, 777);
    EXPECT_EQ(creature[11]->m_nSetAttackHP, 900);

    // The creature has 100 HP and the blow is worth 150, so the shown HP must stop at the record's
    // 0 and not go to -50.
    creature[11]->m_nHP = 100;
    arena().GetArenaFightData(*creature[2], results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->nTagHp, 0);
    EXPECT_EQ(arena().GetMemberID(11), 0u);

    // The blow before took the rival out of the member map. Without this registration the sweep
    // would have no attacker at position 11.
    arena().AddTeamMember(11, creature[11]->GetUid());
    creature[11]->m_nHP = 1000;
    arena().GetArenaFightData(*creature[11], results);
    ASSERT_EQ(results.size(), 3u);
    // Only the first result carries the attacker's own change, 1000 + 20 - 5 = 1015. The second
    // shows a plain 1000 and a stSrcNum of 0, so the change is not counted once per target.
    EXPECT_EQ(results[0]->nSrcHp, 1000 + 20 - 5);
    EXPECT_EQ(results[0]->stSrcHPRestore, 20);
    EXPECT_EQ(results[0]->stSrcNum, 5);
    EXPECT_EQ(results[1]->nSrcHp, 1000);
    EXPECT_EQ(results[1]->stSrcNum, 0);
    // The hit is recorded as critical and with bMiss 2. The miss wins: the critical bit is gone
    // from the status, and the 2 sets bTrickMiss.
    EXPECT_EQ(results[1]->ucStatus, CAttTargetResult::kMiss);
    EXPECT_TRUE(results[1]->bTrickMiss);
}

TEST_F(FightReplayTest, TheChallengedPlayerOfATournamentLosesWhatTheChallengerWon) {
    auto r = std::make_shared<SArenaFightDataEx>();
    r->bWin = true;
    r->strCharName = "Opponent";
    r->szSrcCharName = "Challenger";
    r->sFightDetail = ReplayDetails{Recorded(1, {{11, 10, 990}})};
    // The second argument says that this player was the one challenged. The record's bWin speaks
    // for the challenger, so IsWin and the end flag are its opposite.
    arena().SetServerFightDataTourn(r, true);
    EXPECT_TRUE(arena().IsBeFight());
    EXPECT_FALSE(arena().IsWin());
    EXPECT_EQ(arena().GetTournName(true), "Challenger");
    EXPECT_EQ(arena().GetTournName(false), "Opponent");
    EXPECT_EQ(arena().GetRivalName(true), "Challenger");
    stage::LogCapture log;
    arena().SetOverEx();
    EXPECT_EQ(fight.EndFlag(), eWinOrLos_Los);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "arena fight over"));

    auto monsters = ArenaRecord({});
    monsters->bMonster = true;
    // Loading a plain monster record over a tournament one must leave none of the tournament's
    // names behind.
    arena().SetServerFightData(monsters, {}, {});
    EXPECT_EQ(arena().GetRivalName(true), "");
    EXPECT_EQ(arena().GetTournName(true), "");
}

TEST_F(FightReplayTest, DoubleHitsLookOneActionAheadAndStayOutOfTheQueue) {
    auto a = Recorded(1, {{11, 10, 990}});
    a.bNeedDoubleHit = true;
    auto doubleHit = Recorded(1, {{11, 10, 980}});
    doubleHit.bNeedDoubleHit = true;
    auto c = Recorded(2, {{11, 10, 970}});
    // The flag alone does not keep an action out of the queue. The first and third carry it and
    // are queued; the second, by the same attacker as the one before it, is not.
    c.bNeedDoubleHit = true;
    arena().SetServerFightData(ArenaRecord({a, doubleHit, c}), {}, {});
    Register(arena());
    std::list<CTimeManger::CAttackData> queue;
    ASSERT_TRUE(arena().GetAttackQueue(queue));
    EXPECT_EQ(Pairs(queue), (ReplayQueue{{501, 511}, {502, 511}}));

    // Index 0: the next action is the hero at 1's, the one after the hero
    // at 2's, which answers.
    ServerFightMgr::Results results;
    arena().GetArenaFightData(*creature[1], results);
    // A true answer also moves the replay on, from index 0 to 1, so this call is not a mere query
    // and asking twice would not be the same as asking once.
    EXPECT_TRUE(arena().NeedDoubleHit(*creature[2]));
    EXPECT_EQ(arena().FightIndex(), 1);
    // The action due is now index 2, the hero at 2 hitting 11. Both attacker and target have to
    // agree.
    EXPECT_TRUE(arena().CheckNextAttack(2, 11));
    EXPECT_FALSE(arena().CheckNextAttack(2, 1));
}

TEST_F(FightReplayTest, ArenaDropsWrongAttackersAndClosedSwitches) {
    arena().SetServerFightData(ArenaRecord({Recorded(1, {{11, 10, 990}}), Recorded(2, {{11, 10, 980}})}),
                               {0, 3, -1, 0, 2}, {5, 0, -4, 9});
    using M = std::vector<std::pair<std::int32_t, std::int32_t>>;
    M drops;
    for (const auto& [slot, n] : arena().DropMaterial()) drops.emplace_back(slot, n);
    // Counts of zero or less are dropped, and what remains keeps its index in the list: 3 stood at
    // 1 and 2 at 4. The item ids are filtered the same way but lose their index.
    EXPECT_EQ(drops, (M{{1, 3}, {4, 2}}));
    EXPECT_EQ(arena().DropItem(), (std::vector<std::int64_t>{5, 9}));

    Register(arena());
    // The list is shared with the time manager, so that the test sees the entry removed when a
    // wrong attacker asks.
    auto queue = std::make_shared<std::list<CTimeManger::CAttackData>>();
    ASSERT_TRUE(arena().GetAttackQueue(*queue));
    fight.TimeManger().SetArenaAttackQueue(queue);
    ASSERT_EQ(queue->size(), 2u);
    ServerFightMgr::Results results;
    stage::LogCapture log;
    arena().GetArenaFightData(*creature[2], results);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error,
                             "GetArenaFightData, attack pos err, Round:0  attackPos:2   DetailPos:1"));
    EXPECT_EQ(queue->size(), 1u);  // the head was dropped

    const std::int32_t index = arena().FightIndex();
    // A static flag, so it has to be put back straight after the call or it would still be set for
    // the tests that follow.
    LogicCommon::m_bNotGame = true;
    arena().GetArenaFightData(*creature[1], results);
    LogicCommon::m_bNotGame = false;
    EXPECT_EQ(arena().FightIndex(), index);
    role->IsOpenArena(false);
    arena().GetArenaFightData(*creature[1], results);
    EXPECT_EQ(arena().FightIndex(), index);
    EXPECT_TRUE(results.empty());
}

TEST_F(FightReplayTest, EachReplaysRecordAnswersItsQueueRivalsHitsAndEnd) {
    auto marked = Recorded(11, {{1, 50}});
    marked.bNeedStrike = true;
    ASSERT_TRUE(Load({marked, Recorded(1, {}), Recorded(2, {{11, 10}})}));
    ServerFightMgr& replay = ServerFightMgr::Instance();
    for (const auto& [pos, m] : creature) replay.AddTeamMember(pos, m->GetUid());
    EXPECT_TRUE(replay.HasData());
    std::list<CTimeManger::CAttackData> queue;
    ASSERT_TRUE(replay.GetAttackQueue(queue));
    EXPECT_EQ(queue.size(), 2u);
    ServerFightMgr::Rivals side;
    ASSERT_TRUE(replay.GetHeroRival(side));
    // The empty third slot of the record is left out.
    EXPECT_EQ(side.size(), 2u);
    ASSERT_TRUE(replay.GetMonsterRival(side));
    ASSERT_FALSE(side.empty());
    EXPECT_EQ(side.at(0).lOnlyID, 9001);
    ServerFightMgr::Results results;
    EXPECT_TRUE(replay.GetAttackFightData(*creature[11], results));
    EXPECT_TRUE(replay.IsNeedStrike()) << "the marked record arms the counter";

    auto r = std::make_shared<SArenaFightDataEx>();
    r->strCharName = "Opponent";
    r->szSrcCharName = "Challenger";
    r->sFightDetail = ReplayDetails{Recorded(1, {{11, 10, 990}}), Recorded(2, {{11, 10, 980}})};
    arena().SetServerFightDataTourn(r, true);
    // The two managers keep separate member maps, so registering with the map replay does nothing
    // for this one.
    for (const auto& [pos, m] : creature) arena().AddTeamMember(pos, m->GetUid());
    EXPECT_TRUE(arena().IsBeFight());
    EXPECT_EQ(arena().GetRivalName(false), "Opponent");
    arena().GetArenaFightData(*creature[1], results);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(arena().CheckNextAttack(2, 11));
    // Ends the fight at once, although the second action has not been played. bWin was left at its
    // default, so the challenger lost and the challenged player wins.
    arena().SetOverEx();
    EXPECT_EQ(fight.EndFlag(), eWinOrLos_Win);  // the challenger lost
}

}  // namespace
