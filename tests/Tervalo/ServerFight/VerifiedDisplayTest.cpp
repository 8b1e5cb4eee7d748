// The verified fight on screen: the switch to the simulated actions (HP
// aligned, the attack queue), each hit point's results from the next action,
// the corrections when the screen and the actions disagree, the end, and the
// fight items that make the fight be simulated again.

#include "Fight/CTimeMember.h"
#include "Fight/Fight.h"
#include "Fight/Harness/FightHarness.h"
#include "Stage/core/LogSink.h"
#include "Stage/routine/RoutineHost.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify1.h"
#include "Tervalo/Records/SServerFightData_v2.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ReplayedBlow.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"
#include "tests/Tervalo/Creatures/MonsterTestSupport.h"
#include "tests/Tervalo/ServerFight/ServerFightSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using serverfighttest::FightTables;

// One result of an action: target position, value, HP after.
struct Hit {
    int pos;
    // A negative value restores HP: the item results in these tests use -200 and -600 for healing.
    std::int32_t value;
    std::int32_t hp;
};

// Builds one scripted action of 800 time with skill index 0; only the attacker and the results
// vary. Both positions are narrowed to eight bits, so they must stay within 0 to 255 (an item's 99
// fits). An empty list gives an action without results, as the counter and one of the item actions
// need.
std::shared_ptr<SVersifyFightDetail> Action(int attacker, std::initializer_list<Hit> hits) {
    auto d = std::make_shared<SVersifyFightDetail>();
    d->nFightTime = 800;
    d->nAttackPos = static_cast<std::uint8_t>(attacker);
    d->nSkillIndex = 0;
    for (const Hit& h : hits) {
        auto r = std::make_shared<SVersifyFightResult>();
        r->nTargetPos = static_cast<std::uint8_t>(h.pos);
        r->nTargetValue = h.value;
        r->nTagHP = h.hp;
        d->lstResult.push_back(r);
    }
    return d;
}

// Puts the same three fighters into the on-screen creatures, the fight's time line and the
// simulation, tied together by one id each. Checked() then runs the simulation, has it accepted,
// swaps in a scripted log and makes the switch. After that a test asks GetServerFightData for one
// creature's hit at a time and watches the fight index and the queue move. State set on a creature
// before Checked() is what the switch finds on screen.
class VerifiedDisplayTest : public crttest::MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        tables.Install();
        // The queue goes to the running fight's time line; the player's main
        // role stands, as in the game.
        GameState::GetInstance().SetRunningFight(&fight);
        mainroletest::Master();
        // Built here and not with the fixture, so that it comes up after the base SetUp and can be
        // torn down before the rest.
        screen.emplace();
        mgr.SetVerifyMgr(&verify);
        mgr.InitServerDataEx("2|0|0|10");
        // Heroes at 1 and 2, the enemy at 11, each on the fight's time line.
        for (auto [pos, uid, hp] : {std::tuple{1, 501, 1000}, std::tuple{2, 502, 1000}, std::tuple{11, 511, 1000}}) {
            auto m = Monster(static_cast<std::uint64_t>(uid));
            m->Position(pos);
            // The record must be in place before the skill slot is written, because the slot is
            // reached through m_formulardata->m_charother.
            m->m_formulardata = fightharness::MakeRecord(uid, hp);
            auto slot = std::make_shared<CCharSkillOther>();
            slot->m_nSkillID = FightTables::kOneHit;
            m->m_formulardata->m_charother->m_lstSkill[0] = slot;
            m->SetMaxHp(hp);
            // Current and initial HP start equal at 1000; a test that wants the screen to differ
            // lowers m_nHP alone before the switch.
            m->m_nHP = m->m_nInitHP = hp;
            creature[pos] = m;
            auto member = std::make_shared<CTimeMember>();
            // The queue names its entries by this id, so it has to be the creature's own: 501, 502
            // or 511.
            member->m_nOnlyID = static_cast<std::uint64_t>(uid);
            member->m_lstFightSkill[0].m_nSkillID = FightTables::kOneHit;
            member->m_lstFightSkill[0].m_fCDTime = 0.8f;
            fight.TimeManger().AddMember(member);
            // Positions below 10 join the heroes' side, so 1 and 2 do and 11 does not. The
            // simulation gets far smaller numbers (50 and 3) than the 1000 HP on screen, which
            // does no harm because Checked() replaces its log before anything is shown from it.
            mgr.AddFighter(serverfighttest::Fighter(pos, pos < 10 ? 50 : 3, 800, {FightTables::kOneHit}), pos < 10,
                           static_cast<std::uint64_t>(uid));
        }
    }
    void TearDown() override {
        // The screen goes first, while the running fight and the creatures it may still refer to
        // exist.
        screen.reset();
        // GameState was given the address of a fixture member, so it has to let go of it before
        // the fixture is destroyed.
        GameState::GetInstance().SetRunningFight(nullptr);
        creature.clear();
        MonsterTest::TearDown();
    }

    // The simulation run and checked against the server's record, then its
    // actions replaced by the scripted ones, after `shown` on-screen entries.
    void Checked(std::vector<std::shared_ptr<SVersifyFightDetail>> actions, int shown,
                 const std::function<void()>& beforeCheck = nullptr, bool serverWin = true) {
        mgr.InitFightRandMod(std::vector<std::int32_t>{0, -1});
        mgr.SetStartFight();
        // The round count and the fight data are read straight after this, so the simulation has
        // to be finished when the pump returns.
        Pump();
        // Runs between the finished simulation and the server's record, the only moment at which
        // an item use is still waiting for that record.
        if (beforeCheck) beforeCheck();
        auto server = std::make_shared<SServerFightData_v2>();
        server->lKey = 77;
        server->bWin = serverWin;
        // The round count is copied from the simulation and the key 77 is set on both sides, so
        // the two records agree. The win flag comes from the caller and is what the fight's end
        // later reports.
        server->nRounds = mgr.GetServerFightRound();
        mgr.GetFightData()->lKey = 77;
        // A failing ASSERT leaves only this helper; the test that called it carries on, so its
        // later failures may just be consequences of this one.
        ASSERT_TRUE(mgr.SetServerFightData_v2(server));
        ASSERT_TRUE(mgr.IsCheckSucc());
        // Swapped after the check, which was made on the simulation's own log, and before the
        // switch below, which builds the queue from the scripted actions.
        mgr.GetFightData()->lstFightDetail = std::move(actions);
        // Each call counts as one entry already shown, whatever it contains. Five entries put the
        // fight index at 4, the zero-based index of the last shown action.
        for (int i = 0; i < shown; ++i) verify.AddStatusDamage(*creature[11], CAttTargetResult{});
        ASSERT_TRUE(mgr.CheckFightAttackQueueEx());
    }
    void Pump() { screen->Pump(); }
    // The queue as attacker and target positions.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> Queue() {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> out;
        // The pairs hold creature ids, not positions: the enemy at 11 hitting the hero at 1 reads
        // {511, 501}.
        for (const auto& e : fight.TimeManger().ArenaQueue()) out.emplace_back(e.lAttackID, e.lTargetID);
        return out;
    }
    // Seven actions, the base script of these tests. Indexes 0 to 4 are hits of 100 by position 1
    // on 11, index 5 is 11 hitting 1 for 300, and index 6 is 2 hitting 11 for 50. With five shown,
    // index 5 is the next to be taken.
    static std::vector<std::shared_ptr<SVersifyFightDetail>> FiveThenMore() {
        std::vector<std::shared_ptr<SVersifyFightDetail>> a;
        // The HP after runs 900, 800, 700, 600, 500, so the enemy stands at 500 in the log when
        // the switch comes.
        for (int i = 0; i < 5; ++i) a.push_back(Action(1, {{11, 100, 900 - 100 * i}}));
        a.push_back(Action(11, {{1, 300, 700}}));
        a.push_back(Action(2, {{11, 50, 450}}));
        return a;
    }

    FightTables tables;
    Fight fight;
    serverfighttest::DecidedEnds ends;
    std::optional<serverfighttest::MainScreen> screen;
    ServerFightMgrEx mgr;
    // The two managers point at each other: this one gets mgr here, and SetUp hands verify back.
    // Declared later, verify is destroyed first.
    FightVerifyMgr verify{&mgr};
    // Keyed by position, not by id. The index operator inserts a null pointer for a position
    // nobody holds, so use only 1, 2 and 11.
    std::map<int, std::shared_ptr<CMonster>> creature;
};

// Follows the plain case from the switch to the first hit taken from the log. The last HP logged
// for the enemy up to index 4 is 500, so the screen has to catch up to that, and the queue starts
// at index 5.
TEST_F(VerifiedDisplayTest, TheSwitchAlignsHpAndQueuesTheActionsAfterTheShownOnes) {
    creature[11]->m_nHP = 700;  // the screen showed 300 of the simulation's 500
    Checked(FiveThenMore(), 5);
    EXPECT_EQ(mgr.GetFightIndex(), 4);
    ASSERT_EQ(creature[11]->m_lstSeeDam.size(), 1u);
    const CAttTargetResult& shown = creature[11]->m_lstSeeDam.front().sValue->result;
    // 700 on screen less 500 in the log leaves 200 to show.
    EXPECT_EQ(shown.stTagNum, 200);
    EXPECT_EQ(shown.nTagHp, 500);
    // The hero at 1 is first hit at index 5, which has not been shown, so there is nothing to
    // align.
    EXPECT_TRUE(creature[1]->m_lstSeeDam.empty());
    using Q = std::vector<std::pair<std::uint64_t, std::uint64_t>>;
    EXPECT_EQ(Queue(), (Q{{511, 501}, {502, 511}}));
    EXPECT_TRUE(mgr.IsCanServerFight());

    ServerFightMgrEx::Results results;
    // The enemy asks for its hit, the index moves from 4 to 5, and that action's single result
    // comes back with the target's id in place of its position.
    ASSERT_TRUE(mgr.GetServerFightData(*creature[11], results));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->stTargetWho, 501u);
    EXPECT_EQ(results[0]->stTagNum, 300);
    EXPECT_EQ(results[0]->nTagHp, 700);
    EXPECT_EQ(Queue(), (Q{{502, 511}}));  // the shown hit took its entry
}

TEST_F(VerifiedDisplayTest, MarkedItemAndTargetlessActionsStayOutOfTheQueue) {
    auto a = FiveThenMore();
    a[4]->bNeedDoubleHit = true;  // action 5 is its double hit
    // Its target, the hero at 1, is present, so a missing target cannot be what keeps this action
    // out of the queue.
    auto item = Action(99, {{1, -200, 900}});
    item->nUseItemID = 7;
    // Inserting at 6 moves the hit by the hero at 2 to index 7; the two actions added below become
    // 8 and 9.
    a.insert(a.begin() + 6, item);
    a.push_back(Action(1, {{15, 10, 0}}));  // nobody at 15
    a.push_back(Action(1, {{11, 10, 400}}));
    Checked(std::move(a), 5);
    using Q = std::vector<std::pair<std::uint64_t, std::uint64_t>>;
    // Of the indexes 5 to 9 after the shown ones, 5 is a double hit, 6 an item and 8 has no
    // target, which leaves 7 and 9 in log order.
    EXPECT_EQ(Queue(), (Q{{502, 511}, {501, 511}}));
}

// A counter takes two calls in a fixed order. The enemy's hit carries the strike mark and makes
// the manager expect a counter; only then does the struck hero ask for its own action.
TEST_F(VerifiedDisplayTest, ACounterShowsItsDamageAndNeverBelowZero) {
    auto a = FiveThenMore();
    a[5]->bNeedStrike = true;
    // It has no results of its own: the damage is in nStrikeDamage, and the returned target is the
    // enemy whose hit is being answered.
    auto counter = Action(1, {});
    counter->nStrikeDamage = 500;
    a.insert(a.begin() + 6, counter);
    creature[11]->m_nHP = 300;
    Checked(std::move(a), 5);
    ServerFightMgrEx::Results results;
    ASSERT_TRUE(mgr.GetServerFightData(*creature[11], results));
    EXPECT_TRUE(mgr.IsNeedStrike());
    creature[1]->m_formulardata->m_charother->m_bStrike = true;
    // The vector is the one filled by the call before, yet holds a single result afterwards, so
    // earlier results do not pile up in it.
    ASSERT_TRUE(mgr.GetServerFightData(*creature[1], results));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->stTargetWho, 511u);
    EXPECT_EQ(results[0]->stTagNum, 500);
    // 500 damage against an enemy put at 300: the damage is reported whole, while the HP after it
    // stops at 0.
    EXPECT_EQ(results[0]->nTagHp, 0);
    EXPECT_EQ(results[0]->ucStatus, 0);
}

// The log's next action belongs to a hero who is dead on screen, so the enemy asking for its hit
// does not match. The call returns false, which leaves the hit to be computed locally, and moves
// the index from 4 past 5 to 6, the enemy's own action.
TEST_F(VerifiedDisplayTest, AMismatchedAttackerIsComputedLocallyAndTheIndexCorrectedOneStep) {
    auto a = FiveThenMore();
    a[5] = Action(2, {{11, 10, 0}});  // by the hero at 2, dead on screen
    a[6] = Action(11, {{1, 10, 0}});
    a.push_back(Action(1, {{11, 10, 0}}));
    // Set before the switch, so the hero is already dead when action 5 comes up.
    creature[2]->m_nHP = 0;
    Checked(std::move(a), 5);
    // Only the count is kept: what matters below is that the local hit still uses up one entry.
    const std::size_t queued = Queue().size();
    stage::LogCapture log;
    ServerFightMgrEx::Results results;
    EXPECT_FALSE(mgr.GetServerFightData(*creature[11], results));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error,
                             "GetServerFightData, attack pos err, Round:5  attackPos:11   DetailPos:2"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "ServerAttack IsDied, pos:2, round:5"));
    EXPECT_EQ(mgr.GetFightIndex(), 6);  // the local hit stands for action 6
    EXPECT_EQ(Queue().size(), queued - 1);

    // The attacker of the action before attacks again: one step back.
    EXPECT_FALSE(mgr.GetServerFightData(*creature[11], results));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "GetServerFightData, attack is last"));
    EXPECT_EQ(mgr.GetFightIndex(), 6);
}

TEST_F(VerifiedDisplayTest, AnItemActionIsPassedOverAndAConnectedSkillAwaitsItsFollowUp) {
    auto a = FiveThenMore();
    auto item = Action(99, {});
    item->nUseItemID = 7;
    // The enemy's hit moves from 5 to 6 here, which is why the connect marks are set on a[6] and
    // only after the insertion.
    a.insert(a.begin() + 5, item);
    a[6]->bConnect = true;
    a[6]->nTriggerMod = 42;
    Checked(std::move(a), 5);
    stage::LogCapture log;
    ServerFightMgrEx::Results results;
    // One call covers two actions: it steps over the item at 5, logging it at error level, and
    // still succeeds with the enemy's hit at 6.
    ASSERT_TRUE(mgr.GetServerFightData(*creature[11], results));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "GetServerFightData, useitem > 0"));
    EXPECT_EQ(mgr.GetFightIndex(), 6);
    EXPECT_EQ(verify.WaitConnectAttack(), 511u);
    EXPECT_EQ(verify.WaitConnectSkillMod(), 42);
}

// A refused call must not use anything up: the index stays at 4 and the results stay empty, so the
// same request gets action 5 once the role is back.
TEST_F(VerifiedDisplayTest, WithoutTheMainRoleNoActionIsTakenUntilItStandsAgain) {
    Checked(FiveThenMore(), 5);
    mainroletest::Forget();
    ServerFightMgrEx::Results results;
    EXPECT_FALSE(mgr.GetServerFightData(*creature[11], results));
    EXPECT_EQ(mgr.GetFightIndex(), 4);
    EXPECT_TRUE(results.empty());
    mainroletest::Master();
    EXPECT_TRUE(mgr.GetServerFightData(*creature[11], results));
    EXPECT_EQ(mgr.GetFightIndex(), 5);
}

TEST_F(VerifiedDisplayTest, TheLookAheadFollowsTheNextActionAndTheLastEndsTheFight) {
    Checked(FiveThenMore(), 5);
    // The look-ahead compares both attacker and target with action 5 (11 hits 1), so a wrong
    // target and a wrong attacker each fail. It does not move the index: the call below still gets
    // action 5.
    EXPECT_TRUE(mgr.CheckNextAttack(11, 1));
    EXPECT_FALSE(mgr.CheckNextAttack(11, 2));
    EXPECT_FALSE(mgr.CheckNextAttack(1, 11));
    ServerFightMgrEx::Results results;
    ASSERT_TRUE(mgr.GetServerFightData(*creature[11], results));
    // Action 6 is still to be shown, so asking for the end here decides nothing.
    mgr.CheckOver();
    EXPECT_TRUE(ends.won.empty());
    EXPECT_TRUE(mgr.CanUseItem());
    // Takes index 6, the last of the seven; from here there is no next action, no item may be used
    // and the end can be decided.
    ASSERT_TRUE(mgr.GetServerFightData(*creature[2], results));
    EXPECT_FALSE(mgr.CheckNextAttack(2, 11));  // the verified log is used up
    EXPECT_FALSE(mgr.CanUseItem());
    mgr.CheckOver();
    EXPECT_EQ(ends.won, std::vector<bool>{true});  // the server's flag
}

// The hook makes both shown entries itself, so Checked() adds none. Two entries align the index at
// 1, and the item's entry, which has no action in the log, takes it back to 0.
TEST_F(VerifiedDisplayTest, AnItemBeforeTheCheckShiftsTheShowIndexAndResimulatesAfterIt) {
    // Two entries shown, the second the item's.
    Checked(FiveThenMore(), 0, [this] {
        verify.AddStatusDamage(*creature[11], CAttTargetResult{});
        verify.AddUseFightItem(7);
        mgr.UseFightItem(7);
        EXPECT_TRUE(mgr.IsWaitRefreshUF());
    });
    EXPECT_EQ(mgr.GetFightIndex(), 0);  // aligned at 1, less one item
    EXPECT_FALSE(mgr.IsWaitRefreshUF());
    // Nothing is pumped after the switch, so the re-simulation is still pending here.
    EXPECT_TRUE(mgr.IsReCalculate());
    // The list starts with a 9 to show that the call replaces what it is given and does not append
    // to it.
    std::vector<std::int32_t> items{9}, rounds;
    mgr.GetUseFightItemList(items, rounds);
    EXPECT_EQ(items, std::vector<std::int32_t>{7});
    EXPECT_EQ(rounds, std::vector<std::int32_t>{2});
    Msg_C_S_ReqFightVersify1 req;
    mgr.FillFightVerifyRequest(req);
    EXPECT_TRUE(req.bUseItem);
    EXPECT_EQ(req.lKey, 77);
    EXPECT_EQ(req.lstUseItemRound, std::vector<std::int32_t>{2});
    // No item: the lists stay empty and no use is reported.
    ServerFightMgrEx fresh;
    Msg_C_S_ReqFightVersify1 none;
    fresh.FillFightVerifyRequest(none);
    EXPECT_FALSE(none.bUseItem);
    EXPECT_TRUE(none.lstUseItemID.empty());
}

// ---- the shown result of a replayed blow --------------------------------------------------------

TEST(ReplayedBlowTest, StatusBitsValuePartsAndTheAttackersChange) {
    // One row is a blow and the result expected from it. A value of 2 in miss or ward also sets
    // the matching trick flag, and a miss hides the critical and the ward: the last row has ward 1
    // but no ward bit.
    struct Case {
        std::uint8_t miss, ward;
        bool crit, heal;
        // The number shown is the value divided by the parts, in whole numbers: 300 in 3 parts
        // shows 100, and 301 in 2 parts shows 150.
        std::int32_t value, parts;
        std::int16_t status, shown;
        bool trickMiss, trickWard;
    };
    const Case cases[] = {
        {0, 0, false, false, 300, 3, 0, 100, false, false},
        {1, 0, true, false, 300, 1, 2, 300, false, false},      // a miss that is also critical
        {0, 0, true, false, 301, 2, 16, 150, false, false},
        {0, 2, false, false, 0, 1, 256, 0, false, true},        // a block by a trick
        {2, 1, false, true, -90, 1, 2 | 4096, -90, true, false},  // a healing skill's trick miss
    };
    for (const Case& c : cases) {
        ReplayedBlow blow;
        blow.nMiss = c.miss;
        blow.nWard = c.ward;
        blow.bCritical = c.crit;
        blow.bHealSkill = c.heal;
        blow.nValue = c.value;
        blow.nDamCount = c.parts;
        const CAttTargetResult r = MakeReplayedResult(blow);
        EXPECT_EQ(r.ucStatus, c.status) << c.value;
        EXPECT_EQ(r.stTagNum, c.shown) << c.value;
        EXPECT_EQ(r.bTrickMiss, c.trickMiss) << c.value;
        EXPECT_EQ(r.bTrickWard, c.trickWard) << c.value;
    }
    ReplayedBlow blow;
    blow.nAttackerHP = 100;
    CAttTargetResult first = MakeReplayedResult(blow);
    // The second argument is HP restored to the attacker, the third HP lost. The HP runs 100 + 30
    // - 50 = 80, while the two sums are kept apart and not netted.
    AddAttackerChange(first, 30, 0);
    AddAttackerChange(first, 0, 50);
    EXPECT_EQ(first.nSrcHp, 80);
    EXPECT_EQ(first.stSrcHPRestore, 30);
    EXPECT_EQ(first.stSrcNum, 50);
}

// ---- fight items in the re-simulation -------------------------------------------------------------

class VerifiedItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        tables.Install({{{"m_nID", "301"}}});
        auto status = std::const_pointer_cast<CStatusPair>(CStatusTable::Instance()->GetStatusPair(301));
        // The share is in thousandths: 300 of a maximum of 2000 gives the 600 healed below.
        status->m_dicLV2.Set(std::int32_t{eFightingLV2_HPPer}, DataWeight::SingleUnion::FromInt(300));
        // The item table is shared by the whole process, so the old one is kept and put back in
        // TearDown.
        savedItems = CItemTable::m_instance;
        CItemTable::m_instance = std::make_shared<CItemTable>();
        Item(7, 301, 0);
        Item(8, 0, 0);
    }
    void TearDown() override { CItemTable::m_instance = savedItems; }
    // Writes into whichever table is current, so it may only be called after the new one is
    // installed.
    static void Item(std::int32_t id, std::int32_t me, std::int32_t target) {
        auto row = std::make_shared<CItemPair>();
        row->m_nID = id;
        row->m_nAddMeStatus = me;
        row->m_nAddTargetStatus = target;
        CItemTable::m_instance->m_dic.Set(id, row);
    }
    FightTables tables;
    std::shared_ptr<CItemTable> savedItems;
    ServerFightMgrEx mgr;
};

TEST_F(VerifiedItemTest, ARestoringItemHealsByItsShareOfMaxHpAndReportsTheComputedChange) {
    auto record = std::make_shared<SVersifyFightData>();
    record->lstHero = {serverfighttest::Fighter(1, 2000, 800, {}), serverfighttest::Fighter(2, 2000, 800, {})};
    // Both heroes are lowered from 2000 so that one has room for the full 600 and the other for
    // only 100.
    record->lstHero[0]->nHP = 500;
    record->lstHero[1]->nHP = 1900;
    ASSERT_TRUE(mgr.UF_AddUseFightItem(record, 7));
    ASSERT_EQ(record->lstFightDetail.size(), 1u);
    const SVersifyFightDetail& d = *record->lstFightDetail[0];
    EXPECT_EQ(d.nAttackPos, 99);
    EXPECT_EQ(d.nUseItemID, 7);
    EXPECT_TRUE(d.bJiaXue);
    ASSERT_EQ(d.lstResult.size(), 2u);
    EXPECT_EQ(std::tuple(d.lstResult[0]->nTargetValue, d.lstResult[0]->nTagHP), std::tuple(-600, 1100));
    // The HP stops at the maximum, 1900 + 600 becoming 2000, but the change is still reported as
    // -600 and not as the 100 really gained.
    EXPECT_EQ(std::tuple(d.lstResult[1]->nTargetValue, d.lstResult[1]->nTagHP), std::tuple(-600, 2000));

    // An item without a status adds no action; an unknown item neither.
    stage::LogCapture log;
    EXPECT_FALSE(mgr.UF_AddUseFightItem(record, 8));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "names no status"));
    EXPECT_FALSE(mgr.UF_AddUseFightItem(record, 9));
    EXPECT_EQ(record->lstFightDetail.size(), 1u);
}

// Runs the same fight twice, without and with two item uses, and compares the logs. Item actions
// may only be inserted: every other action keeps its attacker, its place in the order and its draw
// index.
TEST_F(VerifiedItemTest, TheReSimulationInsertsEachUseAtItsRoundWithoutADraw) {
    Fight fight;
    GameState::GetInstance().SetRunningFight(&fight);
    mainroletest::Master();
    serverfighttest::DecidedEnds ends;
    serverfighttest::MainScreen screen;
    mgr.InitServerDataEx("2|0|0|10");
    mgr.AddFighter(serverfighttest::Fighter(1, 5000, 800, {FightTables::kOneHit}), true, 501);
    mgr.AddFighter(serverfighttest::Fighter(11, 20, 900, {FightTables::kOneHit}), false, 511);
    const auto pump = [&] { screen.Pump(); };
    mgr.InitFightRandMod(std::vector<std::int32_t>{0, -1});
    mgr.SetStartFight();
    pump();
    std::vector<std::pair<int, int>> plain;
    for (const auto& d : mgr.GetFightData()->lstFightDetail) plain.emplace_back(d->nAttackPos, d->nCurDanIndex);
    const std::int32_t plainDraws = mgr.RandList().GetRandIndex();
    // The later use is at round 12, so the plain fight must be at least that long for both to fall
    // inside it.
    ASSERT_GE(plain.size(), 12u);
    auto server = std::make_shared<SServerFightData_v2>();
    server->lKey = 77;
    mgr.GetFightData()->lKey = 77;
    ASSERT_TRUE(mgr.SetServerFightData_v2(server));

    mgr.AddUseItemRound(7, 7);
    // Rounds count from 1 and include item actions already inserted: round 7 lands at index 6, and
    // round 12 at index 11 with the first item before it.
    mgr.AddUseItemRound(12, 7);
    mgr.UF_Refresh();
    EXPECT_TRUE(mgr.IsReCalculate());
    mgr.SetOver(true);  // no end while the re-simulation runs
    EXPECT_TRUE(ends.won.empty());
    pump();
    EXPECT_FALSE(mgr.IsReCalculate());
    const auto& after = mgr.GetFightData()->lstFightDetail;
    ASSERT_EQ(after.size(), plain.size() + 2);
    EXPECT_EQ(mgr.GetServerFightRound(), static_cast<std::int32_t>(after.size()));
    EXPECT_EQ(after[6]->nUseItemID, 7);
    EXPECT_EQ(after[11]->nUseItemID, 7);
    std::vector<std::pair<int, int>> others;
    for (const auto& d : after) {
        if (d->nUseItemID == 0) others.emplace_back(d->nAttackPos, d->nCurDanIndex);
    }
    EXPECT_EQ(others, plain);
    // The same number of draws as in the plain run, so an item use takes none.
    EXPECT_EQ(mgr.RandList().GetRandIndex(), plainDraws);
    GameState::GetInstance().SetRunningFight(nullptr);
    mainroletest::Forget();
}

}  // namespace
