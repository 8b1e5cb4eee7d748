// An attack's hit shown on its targets: each target struck in the style of
// its result, its reaction by its HP, the results cleared after the hit, the
// red side's team secrets, and a bullet's arrival.

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "Fight/CCharOtherData.h"
#include "Fight/CFormularData.h"
#include "Fight/CPhalanx.h"
#include "Fight/Fight.h"
#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "ImitatorLib/HitPointFeedbackParam.h"
#include "Stage/core/LogSink.h"
#include "AttackFightTestSupport.h"
#include "StatesTestSupport.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "TervaloUtil/Records/HitPointFeedback.h"
#include "TervaloUtil/Tables/CSkillInfoTableFixture.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace crttest {
namespace {

// Records how it is struck and the counted statuses it gets.
class HitCreature : public StateCreature {
public:
    using StateCreature::StateCreature;
    // Both accessors give the same record, and the second hands out a bare pointer into it, so
    // data has to stay set as long as the creature is in use. Make fills it.
    std::shared_ptr<CFormularData> GetFormularData() override { return data; }
    CFormularData* FormularData() override { return data.get(); }
    // HP comes from the public field and not from the record, so a test can kill the creature by
    // writing hp between two calls.
    std::int32_t GetHp() override { return hp; }
    // The base reaction is not run. A strike leaves nothing but its type in the list, in the order
    // the strikes came.
    void DoStrike(const Ptr& /*striker*/, StrikeType type) override { strikes.push_back(type); }
    // Takes the place of the counted overload only; the using line after it keeps the other
    // AddStatus overloads visible, which this override would otherwise hide.
    void AddStatus(std::int32_t nStatusId, std::uint64_t, std::uint64_t, bool, std::int32_t, std::int32_t, bool,
                   bool) override {
        statuses.push_back(nStatusId);
    }
    using StateCreature::AddStatus;

    std::shared_ptr<CFormularData> data;
    std::int32_t hp = 100;
    std::vector<StrikeType> strikes;
    std::vector<std::int32_t> statuses;
};

// A fight monster that records how it is struck.
class StruckMonster : public CMonster {
public:
    explicit StruckMonster(std::uint64_t id) : CMonster(tEntity_Class_Monster, tEntity_Class_Monster, id, true) {}
    void DoStrike(const Ptr& /*striker*/, StrikeType type) override { strikes.push_back(type); }
    std::vector<StrikeType> strikes;
};

// A fight monster that records the counted statuses it gets.
class SecretMonster : public CMonster {
public:
    explicit SecretMonster(std::uint64_t id) : CMonster(tEntity_Class_Monster, tEntity_Class_Monster, id, true) {}
    // Nothing reaches the monster's real status store, so limits on repeated statuses do not
    // apply. The same id is listed again for each time it is given, which lets a test count how
    // often a secret fired.
    void AddStatus(std::int32_t nStatusId, std::uint64_t, std::uint64_t, bool, std::int32_t, std::int32_t, bool,
                   bool) override {
        statuses.push_back(nStatusId);
    }
    using CMonster::AddStatus;
    std::vector<std::int32_t> statuses;
};

// These numbers must match the ID texts of the rows that SetUp installs, since Cast puts them into
// the attacker's cast record as the skill to look up.
constexpr std::int64_t kSingle = 301, kTwoActs = 302, kBullet = 303;

class AttackHitShowTest : public StatesTest {
protected:
    void SetUp() override {
        StatesTest::SetUp();
        UseAttackState();
        using tablefixture::Install;
        Install<CSkillTable, CSkillTableFixture>(
            {{{"m_nID", "301"}, {"m_strAction", "1"}, {"m_strSkilObjectType", "DiFangDanTi"}},
             {{"m_nID", "302"}, {"m_strAction", "1|2"}, {"m_strSkilObjectType", "DiFangDanTi"}},
             {{"m_nID", "303"}, {"m_strAction", "1"}, {"m_strSkilObjectType", "DiFangDanTi"}}});
        // The two names in this text are the ones a test passes to Raise. A name that is not
        // listed here would not lead to the skill's feedback.
        const char* feedback = "attack:0:FXStart:HitPoint1/0|HitPoint2/0";
        // The action begins at 0.2 and lasts 1.0, so it is over at 1.2. Cast and the last test use
        // these times, and a change here has to be carried over to them. Row 303 differs by its
        // attack type, which makes it the bullet skill.
        Install<CSkillInfoTable, CSkillInfoTableFixture>(
            {{{"m_nID", "301"}, {"m_strcastAction", "attack"}, {"m_fcastActionBeginTime", "0.2"},
              {"m_fcastActionDuration", "1.0"}, {"m_uAttackActionLoopCount", "1"}, {"m_strHitPointFeedback0", feedback}},
             {{"m_nID", "302"}, {"m_strcastAction", "attack"}, {"m_fcastActionBeginTime", "0.2"},
              {"m_fcastActionDuration", "1.0"}, {"m_uAttackActionLoopCount", "1"}, {"m_strHitPointFeedback0", feedback}},
             {{"m_nID", "303"}, {"m_strcastAction", "attack"}, {"m_fcastActionBeginTime", "0.2"},
              {"m_fcastActionDuration", "1.0"}, {"m_uAttackActionLoopCount", "1"}, {"m_strattackType", "ZiDan"},
              {"m_strHitPointFeedback0", feedback}}});
        GameState::GetInstance().SetRunningFight(&fight);
        role = mainroletest::Master();
        // This puts the fixture on the path where hits come from a server record. Tests of the
        // local path undo it with mainroletest::Forget() before they cast.
        ServerRunCartFight(*role);
    }
    // The attacker is null when a test never cast. Those replaced by later casts are in the
    // attackers list and are destroyed too, before the managers and tables they may use are reset.
    void TearDown() override {
        if (attacker) attacker->Destroy();
        for (const auto& a : attackers) a->Destroy();
        GameMonsterMgr::GetInstance().CleanUp(false);
        GameMonsterMgr::ResetInstance();
        CartData::ResetInstance();
        CreatureWorld::ResetToDefaults();
        GameState::ResetInstance();
        CSkillTable::ResetStatics();
        CSkillInfoTable::ResetStatics();
        CSkillSecretTable::ResetStatics();
        StatesTest::TearDown();
    }

    // The record is put together by hand with its secrets and attributes, both left at their
    // defaults. The creature is entered in the manager and also kept in all, so it lives until the
    // fixture ends.
    std::shared_ptr<HitCreature> Make(std::uint64_t id) {
        auto c = std::make_shared<HitCreature>(id);
        c->m_classId = tEntity_Class_Monster;
        c->m_ent = Shared(DynamicEntityTest::Make(60, {0.0f, 0.0f, 0.0f}));
        c->data = std::make_shared<CFormularData>();
        c->data->m_charother = std::make_shared<CCharOtherData>();
        c->data->m_charattr = std::make_shared<CCharAttr>();
        manager.Add(c);
        all.push_back(c);
        return c;
    }
    // A fight monster on the state model, with 100 HP.
    std::shared_ptr<CMonster> MakeAttacker(std::uint64_t id) {
        auto m = std::make_shared<CMonster>(tEntity_Class_Monster, tEntity_Class_Monster, id, true);
        m->m_ent = Shared(DynamicEntityTest::Make(60, {0.0f, 0.0f, 0.0f}));
        m->m_formulardata = fightharness::MakeRecord(static_cast<std::int64_t>(id), 100);
        // With the slot empty, no slot secret or counted clear of the attacker can mix into what a
        // test observes. A test that needs a slot puts one in after the cast.
        m->m_formulardata->m_charother->m_lstSkill[0].reset();  // no skill slot
        m->SetMaxHp(100);
        m->SetHp(100);
        manager.Add(m);
        return m;
    }
    static void PassOf(const std::shared_ptr<CBiology>& c, float t) {
        ObjectState::ProcessState(c, c->CurStateSlot(), t, 1.0f / 30.0f);
    }
    // The attacker casts at the target; the action has begun at 0.2.
    // (Another target than the fixture's may be given.)
    std::shared_ptr<AttackState> Cast(std::int64_t skill, const std::shared_ptr<CBiology>& on = nullptr) {
        // A second cast replaces attacker and target by new ones with the same uids 11 and 20. The
        // old attacker is kept for TearDown, and the new target starts with an empty strike list.
        if (attacker) attackers.push_back(attacker);
        attacker = MakeAttacker(11);
        target = Make(20);
        attacker->SetTarget(on ? on : std::shared_ptr<CBiology>(target));
        attacker->m_SkillCastInfo.uSkillID = skill;
        PassOf(attacker, 0.0f);
        NextFrame();
        // The state is entered in steps: one pass before the command, one at 0.0 that takes it up,
        // and one at 0.2, the action's begin time. A hit point raised earlier would fall before
        // the action.
        attacker->PushCommand(StateID_Attack);
        PassOf(attacker, 0.0f);
        PassOf(attacker, 0.2f);
        // The cast gives null if the attacker ended up in another state, so callers check the
        // pointer before they go on.
        return std::dynamic_pointer_cast<AttackState>(attacker->CurState());
    }
    void Raise(const std::string& e) {
        // Time moves on a little before the event, so two hit points raised in a row fall into
        // different frames.
        NextFrame(0.05);
        attacker->GetEntity()->GetObjectHelper()->HitPoint(e);
    }

    std::shared_ptr<CMonster> attacker;
    std::vector<std::shared_ptr<CMonster>> attackers;
    std::shared_ptr<HitCreature> target;
    std::shared_ptr<CMainRole> role;
    Fight fight;
};

TEST_F(AttackHitShowTest, EachTargetIsStruckInTheStyleOfItsResultAndReactsByItsHp) {
    struct Case {
        std::int16_t status;
        bool trick;
        std::int32_t hp;
        StrikeType strike;
        bool hitToDie;
    };
    // The strike style follows the record and the death mark follows the HP, independently of each
    // other. Parry and miss each have a plain and a trick style, a critical hit is shown as a
    // normal strike, and HP of 0 and of -5 both mark the target to die.
    const Case cases[] = {
        {CAttTargetResult::kWard, true, 50, eStrikeType_SpecialBlock, false},
        {CAttTargetResult::kWard, false, 50, eStrikeType_Block, false},
        {CAttTargetResult::kMiss, true, 50, eStrikeType_SpecialMiss, false},
        {CAttTargetResult::kMiss, false, 50, eStrikeType_Miss, false},
        {0, false, 0, eStrikeType_Normal, true},
        {CAttTargetResult::kCritical, false, -5, eStrikeType_Normal, true},
    };
    // The record's blow: how it was dodged or warded (2: by a trick), or a critical hit.
    auto blow = [](const Case& k) {
        SArenaFightResult r;
        const std::uint8_t how = k.trick ? 2 : 1;
        if (k.status == CAttTargetResult::kWard) r.bWard = how;
        if (k.status == CAttTargetResult::kMiss) r.bMiss = how;
        r.bCriticalHit = k.status == CAttTargetResult::kCritical;
        return r;
    };
    for (const Case& k : cases) {
        // The replayed record: the attacker at 1 strikes the monster at 2.
        auto struck = std::make_shared<StruckMonster>(21);
        struck->m_ent = Shared(DynamicEntityTest::Make(60, {0.0f, 0.0f, 1.0f}));
        struck->m_formulardata = fightharness::MakeRecord(21, 100);
        struck->SetMaxHp(100);
        manager.Add(struck);
        ASSERT_NE(Cast(kSingle, struck), nullptr);
        attacker->Position(1);
        struck->Position(2);
        // MakeAttacker emptied slot 0, so the skill being cast is put into it before the replay
        // names this attacker.
        auto slot = std::make_shared<CCharSkillOther>();
        slot->m_nSkillID = kSingle;
        attacker->m_formulardata->m_charother->m_lstSkill[0] = slot;
        // The replay finds both in the monster manager.
        ASSERT_EQ(GameMonsterMgr::GetInstance().Get(attacker->GetUid()), attacker);
        ASSERT_EQ(GameMonsterMgr::GetInstance().Get(struck->GetUid()), struck);
        SArenaFightDetail action = fightmodes::Action(1, 2);
        action.sResult->front() = blow(k);
        // The position is written after the blow is assigned, because the assignment replaces the
        // whole result and would wipe it. Position 2 is where struck was placed above.
        action.sResult->front()->nTargetPos = 2;
        fightmodes::ServerReplay({{1, attacker->GetUid()}, {2, struck->GetUid()}}, {action});
        // The HP is set after the cast and just before the hit, so it is the HP at the moment of
        // the hit that decides the reaction. The blow itself is given no damage here.
        struck->SetHp(k.hp);
        Raise("HitPoint1");
        // The index moves from -1 to 0 when the first action is taken. Without this check a strike
        // list could look right for a hit that never used the record.
        ASSERT_EQ(ServerFightMgr::Instance().FightIndex(), 0) << "the record's action was taken";
        EXPECT_EQ(struck->strikes, (std::vector<StrikeType>{k.strike})) << k.status << " " << k.trick;
        EXPECT_EQ(struck->IsSetHitToDie(), k.hitToDie) << k.hp;
        EXPECT_TRUE(attacker->m_SkillCastInfo.m_listResult.empty()) << "the hit's results are cleared after it";
        struck->Destroy();
        GameMonsterMgr::ResetInstance();  // the next case's monsters take the same uids
    }
}

TEST_F(AttackHitShowTest, WithoutACastRecordTheTargetIsShownButNotStruck) {
    ASSERT_NE(Cast(kSingle), nullptr);
    attacker->Position(1);
    fightmodes::ServerReplay({{1, attacker->GetUid()}}, {fightmodes::Action(1, 2)});
    // The skill is taken out of the cast record only after the attack has begun, so the state and
    // its feedback still run and the hit point is still handled.
    attacker->m_SkillCastInfo.uSkillID = GlobleConfig::s_nInvalidSkillID;
    Raise("HitPoint1");
    EXPECT_EQ(ServerFightMgr::Instance().FightIndex(), -1) << "no data is asked for without a cast record";
    EXPECT_TRUE(target->strikes.empty());
    EXPECT_FALSE(target->IsSetHitToDie());
}

// Red members 20 (the one hit), 21 with a qualifying defence and dodge
// secret, and 22 without secrets.
TEST_F(AttackHitShowTest, ATeamSecretFiresForTheOtherRedMembersOncePerHitPoint) {
    using tablefixture::Install;
    // The effect text lists one status per secret level. Secret 1 at level 2 gives 42, the second
    // entry, and secret 2 at level 1 gives 51, the first.
    Install<CSkillSecretTable, CSkillSecretTableFixture>(
        {{{"m_nID", "1"}, {"m_strActiveType", "TeamBeAttack"}, {"m_strEffect", "41|42"}},
         {{"m_nID", "2"}, {"m_strActiveType", "TeamBeAttack"}, {"m_strEffect", "51|52"}},
         {{"m_nID", "3"}, {"m_strActiveType", "TeamDie"}, {"m_strEffect", "61"}}});
    // The red members are monsters of the monster manager, where the hit
    // finds them.
    auto member = [this](std::uint64_t id) {
        auto m = std::make_shared<SecretMonster>(id);
        m->m_ent = Shared(DynamicEntityTest::Make(60, {0.0f, 0.0f, 0.0f}));
        m->m_formulardata = fightharness::MakeRecord(static_cast<std::int64_t>(id), 100);
        m->SetMaxHp(100);
        m->SetHp(100);
        EXPECT_TRUE(GameMonsterMgr::GetInstance().Register(m));
        return m;
    };
    auto first = member(20);
    auto second = member(21);
    auto third = member(22);
    // The target given here is the red monster 20 and not the fixture's own creature, which Cast
    // makes with the same uid. Only the monster manager's one can be found as a red member.
    ASSERT_NE(Cast(kTwoActs, first), nullptr);
    CCharOtherData& firstSecrets = *first->m_formulardata->m_charother;
    CCharOtherData& secondSecrets = *second->m_formulardata->m_charother;
    CCharOtherData& thirdSecrets = *third->m_formulardata->m_charother;
    // The struck member holds a qualifying secret as well, so its empty list shows that it is left
    // out for being the one hit, not for lack of a secret.
    firstSecrets.m_nDefSkillSecretID = 1;
    firstSecrets.m_nDefSkillSecretLv = 1;
    secondSecrets.m_nDefSkillSecretID = 1;
    secondSecrets.m_nDefSkillSecretLv = 2;
    secondSecrets.m_nDogSkillSecretID = 2;
    secondSecrets.m_nDogSkillSecretLv = 1;
    thirdSecrets.m_nDefSkillSecretID = 3;  // a team-death secret: nobody died
    thirdSecrets.m_nDefSkillSecretLv = 1;
    // This fight hides the fixture's member of the same name. It takes effect only once it is made
    // the running fight, which happens after its members are in place.
    Fight fight;
    CPhalanx& phalanx = fight.Phalanx();
    for (std::uint64_t id : {20u, 21u, 22u}) {
        auto m = std::make_shared<CPhalanx::CMember>();
        m->m_nOnlyID = id;
        m->m_eFlag = eCamp_Red;
        m->m_vecPhalanxPoint = {0.0f, static_cast<float>(id - 20)};
        phalanx.AddMember(m);
    }
    GameState::GetInstance().SetRunningFight(&fight);
    Raise("HitPoint1");
    EXPECT_TRUE(first->statuses.empty()) << "the only red fighter hit";
    // The defence secret comes before the dodge secret, hence 42 before 51. The second hit point
    // then appends the same pair, as the effect is per hit point and not per cast.
    EXPECT_EQ(second->statuses, (std::vector<std::int32_t>{42, 51}));
    EXPECT_TRUE(third->statuses.empty());
    Raise("HitPoint2");
    EXPECT_EQ(second->statuses, (std::vector<std::int32_t>{42, 51, 42, 51}));
}

TEST_F(AttackHitShowTest, ABulletsArrivalShowsTheHitOnTheTargetItReached) {
    auto s = Cast(kSingle);
    ASSERT_NE(s, nullptr);
    CAttTargetResult r;
    r.stAttackerWho = 11;
    r.stTargetWho = 20;
    r.ucStatus = CAttTargetResult::kMiss;
    // The result is put into the cast record by hand, with the uids of attacker 11 and target 20,
    // so the arrival only has to find and show it.
    attacker->m_SkillCastInfo.m_listResult.push_back(std::make_shared<CAttTargetResult>(r));
    HitPointFeedback record;
    s->BulletHitNotify(record, 0, *attacker, *target, kSingle, 1, &attacker->m_SkillCastInfo);
    EXPECT_TRUE(target->strikes.empty()) << "a record without hit points shows nothing";
    // The first emplace creates the list and the second adds one blank hit point to it. That entry
    // is the sole difference in the record between the silent call and the one that strikes.
    record.m_ListFeedbackParam.emplace().emplace_back();
    target->hp = 0;
    s->BulletHitNotify(record, 0, *attacker, *target, kSingle, 1, &attacker->m_SkillCastInfo);
    EXPECT_EQ(target->strikes, (std::vector<StrikeType>{eStrikeType_Miss}));
    EXPECT_TRUE(target->IsSetHitToDie());
    EXPECT_EQ(attacker->Targets(), (std::vector<std::shared_ptr<CBiology>>{target})) << "the arrived target is fixed";
}

TEST_F(AttackHitShowTest, AProjectileIsComputedWhenItsBulletArrivesNotAtTheHitPoint) {
    // The log has to exist before the cast, so that a hit computed too early, at the hit point,
    // would be caught by the first Take.
    fightmodes::LoggedHits logged;
    mainroletest::Forget();  // a local fight
    Fight fight;
    GameState::GetInstance().SetRunningFight(&fight);
    auto s = Cast(kBullet);
    ASSERT_NE(s, nullptr);
    Raise("HitPoint1");
    EXPECT_TRUE(logged.Take().empty()) << "the bullet resolves the hit";
    HitPointFeedback record;
    record.m_ListFeedbackParam.emplace().emplace_back();
    s->BulletHitNotify(record, 0, *attacker, *target, kBullet, 1, &attacker->m_SkillCastInfo);
    EXPECT_EQ(logged.Take(), (std::vector<fightmodes::LoggedHits::Hit>{{false, 0}}));
    // One strike in all means that the hit point showed none and the arrival showed one.
    EXPECT_EQ(target->strikes.size(), 1u);
}

// The base host computes each hit with the running fight's formulas.
TEST_F(AttackHitShowTest, TheLocalPathComputesWithTheFightFormulasAndAMalformedTextLosesOnlyThatHit) {
    fightmodes::LoggedHits logged;
    mainroletest::Forget();  // a local fight
    Fight fight;
    GameState::GetInstance().SetRunningFight(&fight);
    stage::LogCapture logs;
    auto s = Cast(kSingle);
    ASSERT_NE(s, nullptr);
    Raise("HitPoint1");
    EXPECT_EQ(target->strikes.size(), 1u) << "the computed result is shown";
    // With no error after the first cast, the one found later must belong to the broken formula.
    EXPECT_EQ(logs.Count(stage::LogLevel::Error), 0u);
    EXPECT_EQ(logged.Take().size(), 1u) << "a fight monster's hit is kept for verification";

    // The text names something the formulas do not know, so computing fails for this skill. It is
    // swapped in between two casts to show the same skill working before and failing after.
    fight.Formula().AddFormular(2, "2*nothing");
    s = Cast(kSingle);
    Raise("HitPoint1");
    // The list holds a single strike because the second cast made a new target. The strike is
    // still shown, in the normal style, since no result says otherwise.
    EXPECT_EQ(target->strikes, (std::vector<StrikeType>{eStrikeType_Normal})) << "shown without a result";
    EXPECT_TRUE(logged.Take().empty()) << "nothing to verify";
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Error, "the fight formula of skill 301 is malformed"));
    EXPECT_TRUE(attacker->m_SkillCastInfo.m_listResult.empty());
    // 1.2 is the begin time 0.2 plus the duration 1.0. The failed hit must not keep the state from
    // reaching its end.
    PassOf(attacker, 1.2f);
    EXPECT_TRUE(s->m_bExitedAttackState) << "the attack exits on time";
}

}  // namespace
}  // namespace crttest
