// The attack state on a creature with the skill tables: the time events of a
// cast, what it admits while it runs, its interruption and its end.

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "Fight/CCharOtherData.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CFormularData.h"
#include "Fight/Fight.h"
#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "Stage/core/LogSink.h"
#include "Stage/math/KeyedCurve.h"
#include "AttackFightTestSupport.h"
#include "StatesTestSupport.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/GameState/GameState.h"
#include "TervaloUtil/Tables/CSkillInfoTableFixture.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace crttest {
namespace {

// Keeps the scale curve it is given, answers with fight data, and records
// where it is sent.
class AttackCreature : public StateCreature {
public:
    using StateCreature::StateCreature;
    using StateCreature::ScaleAnimationCurve;
    // Stores the curve instead of applying it, so a test can read its keys afterwards. An override
    // hides the other overloads of its name, which is why the using line above brings the base
    // ones back into view.
    void ScaleAnimationCurve(const std::shared_ptr<stage::KeyedCurve>& c) override { curve = c; }
    // Hands out shared ownership of the same object that FormularData returns as a plain pointer.
    // Both give null until Attacker fills data.
    std::shared_ptr<CFormularData> GetFormularData() override { return data; }
    CFormularData* FormularData() override { return data.get(); }
    // Records the destination and moves nothing. The vector has x and y, so the z of the move is
    // read back as y in the player test.
    void MoveToPos(float x, float z, eControlMode, std::int32_t, StopFindPathFunction, bool) override {
        moves.push_back({x, z});
    }
    void RestoreBattling(float, float) override { ++restores; }

    // Stays null until a cast hands over a scale curve.
    std::shared_ptr<stage::KeyedCurve> curve;
    std::shared_ptr<CFormularData> data;
    std::vector<stage::Vector2> moves;
    int restores = 0;
};

// 106 gets a skill row but no info row, so it fails at the second lookup. The ids from 108 on
// carry an action list and the hit feedback below.
constexpr std::int64_t kLoop3 = 101, kOnce = 102, kNoLoop = 103, kScaled = 104, kLong = 105, kNoInfo = 106,
                       kEndAction = 107, kThreeActs = 108, kNoActs = 109, kOneAct = 110, kManyTargets = 111;
// One act whose effect starts at "FXStart" and hits at "HitPoint1" and "HitPoint2".
constexpr const char* kFeedback = "attack:0:FXStart:HitPoint1/0|HitPoint2/0";

// Casts run against two small tables built in SetUp. A test makes a creature with Attacker, puts
// it into the attack with Cast and then moves time on with Pass, whose times are on the same clock
// as the cast time.
class AttackStateTest : public StatesTest {
protected:
    // The base set-up comes first. The tables have to be in place before a test casts, since
    // entering the attack looks its skill up in both of them.
    void SetUp() override {
        StatesTest::SetUp();
        UseAttackState();
        using tablefixture::Install;
        auto skill = [](std::int64_t id, const char* longRange) {
            return std::map<std::string, std::string>{{"m_nID", std::to_string(id)}, {"m_bIsLongRange", longRange}};
        };
        // Rows with an action list. The number of parts in the list sets how many hits the command
        // may resolve: "1|2|3" gives three and "" gives none. Only kManyTargets gets the other
        // object type, which lets its later hits go on without a living main target.
        auto acts = [](std::int64_t id, const char* list) {
            return std::map<std::string, std::string>{{"m_nID", std::to_string(id)},
                                                      {"m_strAction", list},
                                                      {"m_strSkilObjectType", id == kManyTargets ? "DiFangQuanTi" : "DiFangDanTi"}};
        };
        // The two Rows calls in this method share one store of cells, and the views of this first
        // call must still be good after the second.
        Install<CSkillTable, CSkillTableFixture>(Rows({skill(kLoop3, "0"), skill(kOnce, "0"), skill(kNoLoop, "0"),
                                                       skill(kScaled, "0"), skill(kLong, "True"), skill(kNoInfo, "0"),
                                                       skill(kEndAction, "0"), acts(kThreeActs, "1|2|3"),
                                                       acts(kNoActs, ""), acts(kOneAct, "1"), acts(kManyTargets, "1|2")}));
        // In each of these rows the action begins 0.2 after the cast and lasts 1.0 per loop, so
        // the exit falls at cast time + 0.2 + loops * 1.0. Three loops cast at 10.0 end at 13.2.
        auto info = [](std::int64_t id, const char* loops, const char* feedback = "") {
            return std::map<std::string, std::string>{{"m_nID", std::to_string(id)},
                                                      {"m_strcastAction", "attack"},
                                                      {"m_fcastActionBeginTime", "0.2"},
                                                      {"m_fcastActionDuration", "1.0"},
                                                      {"m_uAttackActionLoopCount", loops},
                                                      {"m_strHitPointFeedback0", feedback}};
        };
        // Both points lie at time 0.5, with the value after the slash. The curve therefore has no
        // length in time, and its second point takes the place of the first.
        auto scaled = info(kScaled, "1");
        scaled["m_strBodyScaleChange"] = "0.5/1|0.5/2";
        auto ending = info(kEndAction, "1");
        ending["m_strEndAttackAction"] = "endattack";
        // No row for kNoInfo here: that gap is what the missing row test relies on.
        Install<CSkillInfoTable, CSkillInfoTableFixture>(
            Rows({info(kLoop3, "3"), info(kOnce, "1"), info(kNoLoop, "0"), scaled, info(kLong, "1"), ending,
                  info(kThreeActs, "1", kFeedback), info(kNoActs, "3", kFeedback), info(kOneAct, "1", kFeedback),
                  info(kManyTargets, "1", kFeedback)}));
        // The game state is given the address of a member of this fixture, so TearDown resets it
        // before that member goes.
        GameState::GetInstance().SetRunningFight(&fight);
    }
    // Runs before the members are destroyed, so the tables are reset while the cells they view
    // still exist. The base tear-down comes last, in the reverse order of SetUp.
    void TearDown() override {
        CreatureWorld::ResetToDefaults();
        GameState::ResetInstance();
        CSkillTable::ResetStatics();
        CSkillInfoTable::ResetStatics();
        StatesTest::TearDown();
    }

    // The cells stay with the fixture while the tables read them.
    using Cells = std::map<std::string, std::string>;
    // Turns owned cells into rows of views. The strings are moved into the cells member first and
    // the views are taken from there. A deque keeps references to its elements valid when it grows
    // at the end, so a later call does not disturb the rows of an earlier one.
    std::vector<std::vector<std::pair<std::string_view, std::string_view>>> Rows(std::vector<Cells> rows) {
        std::vector<std::vector<std::pair<std::string_view, std::string_view>>> out;
        for (Cells& r : rows) {
            // The views below must point into this stored copy and not into r, which has been
            // moved from and ends with the call.
            const Cells& kept = cells.emplace_back(std::move(r));
            auto& row = out.emplace_back();
            for (const auto& [k, v] : kept) row.emplace_back(k, v);
        }
        return out;
    }

    // Builds a creature with an entity at the origin, registers it with the manager and gives it
    // fight data whose parts are all present but empty. Tests that need two creatures at once pass
    // different ids.
    std::shared_ptr<AttackCreature> Attacker(std::uint64_t id = 11, tEntity_Class kind = tEntity_Class_Monster) {
        auto c = std::make_shared<AttackCreature>(id);
        c->m_classId = kind;
        c->m_ent = Shared(DynamicEntityTest::Make(60, {0.0f, 0.0f, 0.0f}));
        manager.Add(c);
        all.push_back(c);
        // Each creature gets data of its own, so a strike flag or a rating set on one does not
        // show on another.
        c->data = std::make_shared<CFormularData>();
        c->data->m_charother = std::make_shared<CCharOtherData>();
        c->data->m_charattr = std::make_shared<CCharAttr>();
        c->data->m_lv2 = CFightingLV2::MakeEmpty();
        return c;
    }
    // Casts the skill at time t: the command enters Attack in that pass.
    std::shared_ptr<AttackState> Cast(const std::shared_ptr<AttackCreature>& c, std::int64_t skill, float t) {
        // The id goes onto the creature before the state is entered, because Enter takes no skill
        // and the attack has to find it there.
        c->m_SkillCastInfo.uSkillID = skill;
        Enter(c, StateID_Attack, t);
        // Null when the creature did not end up in an attack, which is why some tests assert on
        // the result before they use it.
        return std::dynamic_pointer_cast<AttackState>(c->CurState());
    }
    // Gives the time of the first event that calls the exit function, or -1 when there is none.
    // The time is absolute: a cast at 10.0 with one loop gives 11.2. The cast to the base class's
    // function type is needed because the events store their functions in that type.
    static float ExitTime(const AttackState& s) {
        for (const TimeEvent& e : s.TimeEvents()) {
            if (e.fun == static_cast<ObjectState::EventFunction>(&AttackState::_TimeEvent_ExitState)) return e.fBeginTime;
        }
        return -1.0f;
    }

    // Owns the strings behind the table rows, so it must outlive their use by the tables.
    std::deque<Cells> cells;
    Fight fight;
};

// Checks the exit twice for each loop count: as the time planned at the cast, and as the flag that
// is set when a pass reaches that time.
TEST_F(AttackStateTest, TheExitFollowsTheActionTimesItsLoops) {
    struct Case {
        std::int64_t skill;
        float exit;
    };
    // 10.0 + 0.2 + 3 * 1.0 = 13.2, 10.0 + 0.2 + 1.0 = 11.2, and with no loops just 10.0 + 0.2 =
    // 10.2.
    for (const Case& k : {Case{kLoop3, 13.2f}, Case{kOnce, 11.2f}, Case{kNoLoop, 10.2f}}) {
        auto c = Attacker();
        auto s = Cast(c, k.skill, 10.0f);
        ASSERT_NE(s, nullptr) << k.skill;
        EXPECT_FLOAT_EQ(ExitTime(*s), k.exit) << k.skill;
        EXPECT_EQ(s->m_iLoopCount, k.skill == kLoop3 ? 3 : k.skill == kOnce ? 1 : 0);
        // At 10.2 the action has only just begun, so the looping skills must still be running
        // while the one without loops is already out.
        Pass(c, 10.2f);
        EXPECT_EQ(s->m_bExitedAttackState, k.skill == kNoLoop) << "a loop count of 0 exits with the action";
        Pass(c, k.exit);
        EXPECT_TRUE(s->m_bExitedAttackState);
        EXPECT_EQ(s->m_aimStateID, StateID_BattleIng);
    }
}

// The time of the exit is the usual 0.2 + 1.0. What changes is the state aimed at, EndAttack in
// place of BattleIng, because the info row names an end action.
TEST_F(AttackStateTest, AnEndAttackActionAimsTheExitAtEndAttack) {
    auto c = Attacker();
    auto s = Cast(c, kEndAction, 0.0f);
    Pass(c, 1.2f);
    EXPECT_EQ(s->m_aimStateID, StateID_EndAttack);
}

TEST_F(AttackStateTest, ABodyScaleCurveAtOneTimeSetsNoSpanButReplacesTheCurve) {
    auto c = Attacker();
    // The creature starts with marks of -1, so the test can tell that the cast left both times
    // alone and did not write 4.0 or 4.5 into them.
    c->m_fCurveScaleStartTime = c->m_fCurveScaleEndTime = -1.0f;
    Cast(c, kScaled, 4.0f);
    EXPECT_EQ(c->m_fCurveScaleStartTime, -1.0f);
    EXPECT_EQ(c->m_fCurveScaleEndTime, -1.0f);
    ASSERT_NE(c->curve, nullptr);
    ASSERT_EQ(c->curve->Keys().size(), 1u) << "the later point at the same time replaces the earlier";
    EXPECT_EQ(c->curve->Keys()[0].value, 2.0f);
}

TEST_F(AttackStateTest, MissingRowsEndTheAttackInTheNextFrame) {
    struct Case {
        std::int64_t skill;
        const char* line;
    };
    // 999 is in neither table and fails at the skill lookup. 106 passes that one and fails at the
    // info lookup. The two messages differ in their spacing as well as in the file they name.
    for (const Case& k : {Case{999, "Can`t find skill info! ID:999 BY Skill.csv"},
                          Case{kNoInfo, "Can`t find skill info! ID: 106 BY SkillInfo.csv"}}) {
        // A new capture for each case, so the line of the first cannot satisfy the check of the
        // second.
        stage::LogCapture logs;
        auto c = Attacker();
        auto s = Cast(c, k.skill, 1.0f);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(logs.Contains(stage::LogLevel::Warning, k.line)) << k.line;
        // With no time events nothing is planned for the exit, so the attack must end by itself in
        // a following frame or the creature would stay in it.
        EXPECT_TRUE(s->TimeEvents().empty());
        NextFrame();
        Pass(c, 1.1f);
        EXPECT_TRUE(s->m_bExitedAttackState);
        // The exit flag is checked after one frame and the state itself after another: the flag
        // asks for the switch, and a later pass is given to carry it out.
        NextFrame();
        Pass(c, 1.2f);
        EXPECT_EQ(Current(c), StateID_BattleIng) << k.skill;
    }
}

// A single event both counts the hit and arms the interrupt check. The pass at 1.2 is the planned
// exit of a skill with one loop.
TEST_F(AttackStateTest, HitPointEventsReachTheResolutionUntilTheExit) {
    auto c = Attacker();
    auto s = Cast(c, kOneAct, 0.0f);
    GameObjectHelper* helper = c->GetEntity()->GetObjectHelper();
    ASSERT_NE(helper, nullptr);
    helper->HitPoint1("HitPoint1");
    EXPECT_EQ(s->HitPointCount(), 1);
    EXPECT_TRUE(s->m_bStartCheckInterrupt);
    Pass(c, 1.2f);
    EXPECT_FALSE(helper->HasCallBackOnHitPoint()) << "the exit takes the callback away";
}

// A creature's next cast takes the object its last cast left, renewed as
// new; kept, the object held neither its creature nor its main target (a
// kept target would hold its attacker through it, a cycle).
TEST_F(AttackStateTest, ACastTakenAgainRenewsTheObjectTheLastCastLeftKeptWithoutCreatures) {
    // Follows one object through cast, hit, exit, storage and second cast.
    auto c = Attacker();
    auto target = Attacker(12);
    c->SetTarget(target);
    // A weak pointer, so that the test itself does not own the state. That lock still succeeds
    // after the exit shows that the creature keeps the object.
    const std::weak_ptr<AttackState> first = Cast(c, kOneAct, 0.0f);
    ASSERT_EQ(first.lock()->AttackTarget(), target);
    c->GetEntity()->GetObjectHelper()->HitPoint1("HitPoint1");
    ASSERT_EQ(first.lock()->HitPointCount(), 1);
    Pass(c, 1.2f);
    // The pass at 1.2 ends the attack, and this one leaves time for the creature to change to its
    // next state, after which the object is among the spare ones.
    Pass(c, 1.3f);
    ASSERT_NE(Current(c), StateID_Attack);
    const ObjectState* kept = c->SpareStates(StateID_Attack).front().get();
    ASSERT_EQ(kept, first.lock().get());
    EXPECT_EQ(kept->m_obj, nullptr);
    EXPECT_EQ(first.lock()->AttackTarget(), nullptr);
    EXPECT_FALSE(first.lock()->Skill());

    // Without a target now, a target seen after the second cast could only be one carried over
    // from the first.
    c->SetTarget(nullptr);
    const std::shared_ptr<AttackState> again = Cast(c, kOnce, 2.0f);
    // The same address proves reuse. The checks that follow cover what the first cast had changed:
    // its hit count, its index, its armed check and its exit flag.
    ASSERT_EQ(again.get(), kept);
    EXPECT_EQ(again->m_obj, c);
    EXPECT_EQ(again->AttackTarget(), nullptr);
    EXPECT_EQ(again->HitPointCount(), 0);
    EXPECT_EQ(again->HitPointIndex(), -1);
    EXPECT_FALSE(again->m_bStartCheckInterrupt);
    EXPECT_FALSE(again->m_bExitedAttackState);
    EXPECT_FALSE(again->bFired);
    EXPECT_EQ(again->m_lSkillID, kOnce);
    // Counted from the new cast, 2.0 + 0.2 + 1.0. A time event left from the first cast would give
    // 1.2 here.
    EXPECT_FLOAT_EQ(ExitTime(*again), 3.2f);
}

// The hit-point callback an attack installed calls nothing once the object
// is kept for another cast, though the model still holds it.
TEST_F(AttackStateTest, AKeptAttacksHitPointCallbackCallsNothing) {
    auto c = Attacker();
    const std::shared_ptr<AttackState> s = Cast(c, kOneAct, 0.0f);
    GameObjectHelper* helper = c->GetEntity()->GetObjectHelper();
    ASSERT_TRUE(helper->HasCallBackOnHitPoint());
    // Parks the object by hand while the model's callback is still installed, a state that the
    // normal exit avoids by taking the callback away.
    s->Park();
    helper->HitPoint1("HitPoint1");
    EXPECT_EQ(s->HitPointCount(), 0);
    EXPECT_FALSE(s->m_bStartCheckInterrupt);
    s->Renew(c);
    // The model still holds the callback from before Park. It has to stay dead even though the
    // same object is in use again, or an old model event would count as a hit of a new cast.
    helper->HitPoint1("HitPoint1");
    EXPECT_FALSE(s->m_bStartCheckInterrupt) << "a renewed object listens under a new key";
}

// The model raises its animation events; the action has begun at 0.2.
class AttackHitPointsTest : public AttackStateTest {
protected:
    // The target is set before the cast, and the pass at 0.2 brings the action to its start so
    // that raised events fall inside it.
    std::shared_ptr<AttackState> CastOn(std::int64_t skill) {
        attacker = Attacker();
        target = Attacker(20);
        attacker->SetTarget(target);
        auto s = Cast(attacker, skill, 0.0f);
        Pass(attacker, 0.2f);
        return s;
    }
    // Moves on one short frame before each event, so no two events of a list share a frame.
    void Raise(const std::vector<std::string>& events) {
        GameObjectHelper* helper = attacker->GetEntity()->GetObjectHelper();
        for (const std::string& e : events) {
            NextFrame(0.05);
            helper->HitPoint(e);
        }
    }
    std::shared_ptr<AttackCreature> attacker, target;
};

// A fight monster's resolved hits are the entries the fight log keeps: each
// with whether it was a later hit of the command and its number.
class AttackHitResolutionTest : public AttackFightTest {
protected:
    using Hits = std::vector<fightmodes::LoggedHits::Hit>;
    // These rows carry the same ids and action lists as in the tests above, but go in through the
    // Skills call of the other base fixture.
    void SetUp() override {
        AttackFightTest::SetUp();
        auto acts = [](std::int64_t id, const char* list) {
            return Cells{{"m_nID", std::to_string(id)},
                         {"m_strAction", list},
                         {"m_strSkilObjectType", id == kManyTargets ? "DiFangQuanTi" : "DiFangDanTi"}};
        };
        Skills({acts(kThreeActs, "1|2|3"), acts(kNoActs, ""), acts(kOneAct, "1"), acts(kManyTargets, "1|2")});
        attacker = Fighter(1, false, 0);
        target = Fighter(2, false, 1);
    }
    // Gives the target its 100 hit points back, so a second cast in one test starts with a living
    // target. A test that wants it weak must lower them after this call.
    std::shared_ptr<AttackState> CastOn(std::int64_t skill) {
        target->SetHp(100);
        Other(*attacker).GetCurAttackSkill()->m_nSkillID = skill;  // the slot of the skill cast
        auto s = Cast(attacker, target, skill);
        PassOf(attacker, 0.2f);
        return s;
    }
    // The qualified name is needed, since this overload hides the one of the base class that takes
    // the attacker and a single event.
    void Raise(const std::vector<std::string>& events) {
        for (const std::string& e : events) AttackFightTest::Raise(attacker, e);
    }
    std::shared_ptr<ShowingFighter> attacker, target;
    fightmodes::LoggedHits logged;
};

// Hits are numbered by their order within the command and not by the digit in the event's name:
// the third event is "HitPoint1" again, yet it is logged as number 2. The fourth exceeds the three
// acts, so it is counted but neither resolved nor given an index.
TEST_F(AttackHitResolutionTest, AThreeActSkillResolvesThreeHitPointsAndRefusesAFourth) {
    stage::LogCapture logs;
    auto s = CastOn(kThreeActs);
    Raise({"HitPoint1", "HitPoint2", "HitPoint1", "HitPoint2"});
    EXPECT_EQ(logged.Take(), (Hits{{false, 0}, {true, 1}, {true, 2}}));
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Error,
                              "DoubleHitIndex > actcnt, src:3, skillid:108, DoubleHitIndex:4, actcnt:3"));
    EXPECT_EQ(s->HitPointCount(), 4) << "the refused hit is counted before the check";
    EXPECT_EQ(s->HitPointIndex(), 2);
}

// No acts and one act both resolve a single hit, but they treat the second one differently. With
// an empty list it is dropped without a word, while with one act it is reported as index 2 against
// a count of 1.
TEST_F(AttackHitResolutionTest, WithoutActsOnlyTheFirstHitOfTheCommandResolves) {
    stage::LogCapture logs;
    CastOn(kNoActs);
    Raise({"HitPoint1", "HitPoint2", "HitPoint1"});
    EXPECT_EQ(logged.Take(), (Hits{{false, 0}}));
    EXPECT_EQ(logs.Count(stage::LogLevel::Error), 0u);

    CastOn(kOneAct);
    Raise({"HitPoint1", "HitPoint2"});
    // One entry again and not two, because Take also empties the log of what the first cast left.
    EXPECT_EQ(logged.Take(), (Hits{{false, 0}}));
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Error, "DoubleHitIndex > actcnt, src:1, skillid:110, DoubleHitIndex:2"));
}

// The combo's first hit fells the target (as a miss roll earlier in a fight
// leaves it low enough): the later hits strike nothing and log no error.
TEST_F(AttackHitResolutionTest, ALaterHitNeedsALivingMainTargetUnlessTheSkillHitsMany) {
    stage::LogCapture logs;
    CastOn(kThreeActs);
    Rate(*attacker, eFightingLV2_Attack, 900);
    Rate(*attacker, eFightingLV2_Hit, 1000);
    // Lowered after CastOn, which sets 100. The creature's own value and the one in its fight data
    // are both set to 1, so the two agree when the hit comes.
    target->SetHp(1);
    target->GetFormularData()->SetCharAttr(eCharAttr_HP, 1);
    Raise({"HitPoint1"});
    target->OnSeeDamage(1.0f, true, false);  // its own update shows the hit
    ASSERT_TRUE(target->IsDied()) << "the first hit fells the target";
    // Two acts of the three are still open here, so the hits are dropped for the fallen target and
    // not for want of acts.
    Raise({"HitPoint2", "HitPoint1"});
    EXPECT_EQ(logged.Take(), (Hits{{false, 0}}));
    EXPECT_EQ(target->GetHp(), 0);
    EXPECT_EQ(logs.Count(stage::LogLevel::Error), 0u);

    CastOn(kManyTargets);
    Raise({"HitPoint1"});
    // The target falls between the two hits. A skill of the many target type still resolves its
    // second one, as number 1.
    target->SetHp(0);
    Raise({"HitPoint2"});
    EXPECT_EQ(logged.Take(), (Hits{{false, 0}, {true, 1}}));
}

// The first effect start moves both combo indexes to 1 and the attack runs on. The second finds a
// skill without acts, logs the error and sets the exit flag within the event itself, with no
// further pass.
TEST_F(AttackHitPointsTest, ASecondEffectStartOutsideADoubleHitInterrupts) {
    stage::LogCapture logs;
    auto s = CastOn(kNoActs);
    attacker->m_Targets = {target};
    Raise({"FXStart"});
    EXPECT_EQ(s->m_iCasterComboIndex, 1);
    EXPECT_EQ(s->m_iComboIndex, 1);
    EXPECT_FALSE(s->m_bExitedAttackState);
    Raise({"FXStart"});
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Error, "中断非正常连击"));
    EXPECT_TRUE(s->m_bExitedAttackState);
}

TEST_F(AttackStateTest, HitPointIndexReadsTheEventsNumber) {
    stage::LogCapture logs;
    struct Case {
        const char* name;
        std::int32_t index;
    };
    // A bare name gives 0, a trailing number gives that number, and names of another kind give -1
    // in silence. A hit point name with something unreadable after it also gives -1 but warns,
    // hence the count of exactly one warning.
    for (const Case& k : {Case{"HitPoint", 0}, Case{"HitPoint2", 2}, Case{"FXStart", -1}, Case{"", -1},
                          Case{"HitPointX", -1}}) {
        EXPECT_EQ(AttackState::GetHitPointIndex(k.name), k.index) << k.name;
    }
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Warning, "HitPointX"));
    EXPECT_EQ(logs.Count(stage::LogLevel::Warning), 1u);
}

// A move asked for during the attack is refused and kept back. Once the exit is reached, the
// creature is sent to its aim point and the attack lets Move follow in place of BattleIng.
TEST_F(AttackStateTest, APlayersMoveWaitsForTheEndOfTheAttack) {
    auto c = Attacker(12, tEntity_Class_Player);
    auto s = Cast(c, kOnce, 0.0f);
    c->controlMode = eCM_mouse;
    c->aimPoint = {5.0f, 6.0f};
    EXPECT_FALSE(s->PermitCommand(0.5f, StateID_Move));
    EXPECT_TRUE(c->moves.empty());
    EXPECT_FALSE(s->PermitCommand(0.5f, StateID_Strike)) << "a player's attack is never struck out";
    EXPECT_FALSE(s->m_bExitedAttackState);
    Pass(c, 1.2f);
    // Asked before Move on purpose: the refusal shows that the usual follow-up is closed while a
    // move is waiting.
    EXPECT_FALSE(s->PermitState(1.2f, StateID_BattleIng));
    ASSERT_EQ(c->moves.size(), 1u);
    EXPECT_EQ(c->moves[0].x, 5.0f);
    EXPECT_EQ(c->moves[0].y, 6.0f);
    EXPECT_EQ(s->m_aimStateID, StateID_Move);
    EXPECT_TRUE(s->PermitState(1.2f, StateID_Move));
}

TEST_F(AttackStateTest, AMonstersStrikeEndsItsAttackAndTheInterruptionRunsFirst) {
    auto c = Attacker();
    auto s = Cast(c, kLoop3, 0.0f);
    EXPECT_TRUE(s->PermitCommand(0.5f, StateID_Strike));
    // Permitting the strike must not also call RestoreBattling.
    EXPECT_EQ(c->restores, 0);

    // Armed by a hit point, a pending Strike interrupts before the switch.
    // The end decides the follow-up: its target, sure to counter, hits back.
    auto d = Attacker(13);
    auto striker = Attacker(14);
    striker->data->m_lv2->UpdateSingleData(eFightingLV2_StrickBack, DataWeight::SingleUnion::FromInt(1000),
                                           DataWeight::DataFlag_Base, true);
    d->SetTarget(striker);
    auto s2 = Cast(d, kLoop3, 0.0f);
    // Arms the interrupt check. The pending command is then set by hand, so CheckInterrupt meets
    // it before any switch of state has taken place.
    d->GetEntity()->GetObjectHelper()->HitPoint("HitPoint");
    s2->m_command = ObjectState::CreateState(d, StateID_Strike);
    EXPECT_TRUE(s2->CheckInterrupt(0.6f, 0.1f));
    EXPECT_TRUE(s2->m_bExitedAttackState);
    EXPECT_FALSE(s2->m_bStartCheckInterrupt);
    // The flag is on the target of the interrupted creature, which shows that the interruption ran
    // its follow-up and did not merely set the exit flag.
    EXPECT_TRUE(striker->data->m_charother->m_bStrike);
}

// The same death is tried twice, first with time running and then with both sides paused. Only the
// second releases a side and clears the stored turn element.
TEST_F(AttackStateTest, AFightMonstersDeathResetsAPausedTimeLine) {
    GameState& shared = GameState::GetInstance();
    shared.TurnBaseElementByMonster(CTurnBased::CElement{13, 14, 101, 1, 1.0f, false, 0, 0});
    auto c = Attacker();
    auto s = Cast(c, kOnce, 0.0f);
    EXPECT_TRUE(s->PermitCommand(0.1f, StateID_Die));
    EXPECT_TRUE(shared.TurnBaseElementByMonster()) << "a running time line is left alone";
    // Both sides are paused so that the checks below can tell which one the death released: the
    // side of false runs again, the side of true still waits.
    fight.StartPause(false);
    fight.StartPause(true);
    auto s2 = Cast(Attacker(14), kOnce, 0.0f);
    EXPECT_TRUE(s2->PermitCommand(0.1f, StateID_Die));
    EXPECT_FALSE(fight.Pause(false));
    EXPECT_TRUE(fight.Pause(true)) << "only the monsters' side";
    EXPECT_FALSE(shared.TurnBaseElementByMonster());
}

TEST_F(AttackStateTest, OnlyAShortRangeSkillIsInterruptedOffItsAttackAnimation) {
    // The model stands: it has left its attack animation.
    for (std::int64_t skill : {kLong, kOnce}) {
        stage::LogCapture logs;
        GlobleConfig::m_bLogAction = true;
        auto c = Attacker();
        auto s = Cast(c, skill, 0.0f);
        // Called directly, with no model event, to bring the attack to where the interrupt check
        // applies.
        s->ProcessHitPointFeedback(0.3f, 0.0f, "HitPoint", false);
        // Both skills log the line about the animation, but only the short range one returns true
        // and leaves. The log line alone does not mean that the attack has ended.
        EXPECT_EQ(s->CheckInterrupt(0.4f, 0.1f), skill == kOnce) << skill;
        EXPECT_EQ(s->m_bExitedAttackState, skill == kOnce);
        EXPECT_TRUE(logs.Contains(stage::LogLevel::Error, "当前动作不是攻击动作，退出战斗状态！"));
    }
}

}  // namespace
}  // namespace crttest
