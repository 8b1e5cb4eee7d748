// Fight statuses on creatures: admission and the three ways in, the special
// effects, the sweep, the damage ticks, the cool-down change, the weapon
// energy, auras and the shown buffs.

#include "CreatureTestSupport.h"

#include "Fight/CTimeMember.h"
#include "Fight/Fight.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Tervalo/Creatures/CCreatureBuffInfo.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "HaldenEngine/Effect/EffectEntityFactory.h"
#include "tests/Tervalo/World/EffectTableSupport.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CStatusTable.h"
#include "tests/Fight/Float32Model.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace crttest {
namespace {

using stage::LogCapture;
using stage::LogLevel;

// A fighter of the monster manager, where a status finds its master, whose
// hit points are its fight record's (as the creature base keeps them) and
// which keeps the damage records given it.
class StatusCreature : public CMonster {
public:
    // The kind passed to the base is fixed to monster, even for a creature that poses as an npc or
    // a player. Fighter writes the wanted kind into m_classId afterwards, so the object stays a
    // CMonster in the monster manager whatever its kind says.
    explicit StatusCreature(std::uint64_t id) : CMonster(tEntity_Class_Monster, tEntity_Class_Monster, id, false) {}
    // Both accessors read the same pointer, so a test can take the fight values away by clearing
    // `fight`; code that goes through the accessors then sees null although m_formulardata still
    // holds the old record.
    std::shared_ptr<CFormularData> GetFormularData() override { return fight; }
    CFormularData* FormularData() override { return fight.get(); }
    std::int32_t GetHp() override { return CBiology::GetHp(); }
    std::int32_t GetMaxHp() override { return CBiology::GetMaxHp(); }
    // Death is a switch of its own and does not follow the hit points: a creature at 0 HP counts
    // as alive until a test sets `dead`, and one at 900 HP can be dead.
    bool IsDied() override { return dead; }
    void _InitNameModule() override {}
    void OnSeeDamage(float, bool, bool) override {}
    // The record is stored in call order and accepted; CMonster's own handling of it does not run.
    // Tests therefore read a tick's outcome from `results` and not from a change this method makes
    // to the hit points.
    bool AddDamageResult(const DamageResultPtr& r) override {
        results.push_back(r);
        return true;
    }
    // Caps at the maximum but sets no lower bound. Where a test expects exactly 0 after a larger
    // loss, that floor does not come from here.
    void SetHp(std::int32_t n) override { fight->SetCharAttr(eCharAttr_HP, std::min(n, GetMaxHp())); }
    // A fixed value that a test can recognise when it turns up as the MP of a damage record.
    std::int32_t GetMp() override { return 7; }
    // The hook runs inside the update that changed the icons, which lets a test look at the fight
    // values halfway through a sweep. The id is stored first, so `icons` is already up to date
    // when the hook runs.
    void UpdateStatusIcon(const std::vector<std::int32_t>&, std::int32_t nId) override {
        icons.push_back(nId);
        if (onIcon) onIcon();
    }
    // True means the other creature may not be attacked, so membership in `friends` marks an ally.
    // The question goes to the master about the target: for a friendly buff on creature 1 it is
    // the master's set that must hold id 1.
    bool IsInValidAttackTarget(const Ptr& t) override { return friends.count(t->GetUid()) > 0; }
    // Counts the call and then runs the real sweep, so a test can check how often it happens
    // without losing its effect.
    void CheckCharaBodyStatusClear(float t, float d) override {
        ++sweeps;
        CBiology::CheckCharaBodyStatusClear(t, d);
    }
    std::set<std::uint64_t> friends;
    std::vector<std::int32_t> icons;
    std::function<void()> onIcon;
    int sweeps = 0;
    bool dead = false;
    std::shared_ptr<CFormularData> fight;
    std::vector<DamageResultPtr> results;
};

// The battle screen, registered without its document: the hero it shows
// acting is the battle hero.
struct BattleScreen {
    // The registry is given the address of the member `logic`, so this object has to outlive each
    // lookup through the hub. The fixture holds it and empties the hub in TearDown before its
    // members are destroyed.
    BattleScreen() { host->registry[eUI_MainBattle] = &logic; }
    // The id selects the acting hero by its unique id; the tests pass 0 to have no hero acting.
    void Show(std::uint64_t onlyId) { logic.HeroUseSkill(onlyId, 0, ""); }
    std::shared_ptr<logictest::ScreenRows> host = std::make_shared<logictest::ScreenRows>();
    MainBattleLogic logic;
};

// Stands in for the fight number display by storing each call in order. The second id of the call
// is dropped, since the tests look at the first id, the kind, the amount and the colour.
struct HudProbe : GameHUDMgr {
    struct Shown {
        std::uint64_t uId;
        FightNumberType type;
        std::int32_t number;
        stage::Colour colour;
    };
    void ShowFightNumber(std::uint64_t uId, std::uint64_t, FightNumberType t, std::int32_t n,
                         const stage::Colour& c) override {
        shown.push_back({uId, t, n, c});
    }
    std::vector<Shown> shown;
};

// The defaults describe a plain debuff: no special effect, ten seconds long, no damage interval,
// up to five stacks. It must stay an aggregate, because the tests fill it with designated
// initialisers, and those have to name the members in the order declared here.
struct RowSpec {
    std::int32_t id;
    std::string special = "";
    bool buff = false;
    // Table times are in milliseconds while a stored status counts in seconds: 2500 here becomes
    // an fDurationTime of 2.5.
    std::int32_t keepMs = 10000;
    std::int32_t intervalMs = 0;
    std::int32_t maxCount = 5;
    // Pairs of attribute and amount. The HPPer amount is in thousandths and turns into damage with
    // the sign reversed: 100 against a base of 300 gives -30, a heal.
    std::vector<std::pair<std::int32_t, std::int32_t>> lv2 = {};
    std::int32_t specialValue = 0;
    std::int32_t specialIndex = 0;
};

// The tables, the screen hub, the hero and skill managers and the fight log are process-wide, so
// each test installs fresh ones and TearDown resets them. A new singleton touched by a test needs
// its reset there too, or its content reaches the next test.
class StatusTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        // An empty table takes the place of the loaded one, so the rows a test adds through Row
        // are the whole content and an id without a row is truly unknown.
        CStatusTable::m_instance = std::static_pointer_cast<CStatusTable>(CStatusTable::CreateTable());
        CStatusTable::LoadEnumType();
        CSkillTable::m_instance = std::static_pointer_cast<CSkillTable>(CSkillTable::CreateTable());
        CSkillTable::LoadEnumType();
        logictest::Install(screen->host);
        // The log is emptied at both ends of a test, because several tests compare its entire
        // content.
        FightVerifyMgr::Instance().ClearData(false);
        // The creatures reach their time line members through the running fight, so it must be set
        // before a test adds a member and expects a status to find it.
        GameState::GetInstance().SetRunningFight(&fight);
    }
    void TearDown() override {
        // The monsters go first, while the tables, managers and effects they may still refer to
        // exist; the base fixture is torn down last.
        for (const auto& m : monsters) m->Destroy();
        monsters.clear();
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        GameHeroMgr::ResetInstance();
        GameCustomSkillMgr::ResetInstance();
        FightVerifyMgr::Instance().ClearData(false);
        CStatusTable::ResetStatics();
        CSkillTable::ResetStatics();
        GameEffectMgr::ResetInstance();
        CEffectTable::ResetStatics();
        CColor_Configure::ResetInstance();
        CreatureTest::TearDown();
    }

    // Writes the row straight into the installed table. Using an id again replaces the earlier
    // row, which lets a loop give the same id another special effect on each pass.
    static void Row(const RowSpec& s) {
        auto row = std::make_shared<CStatusPair>();
        row->m_nID = s.id;
        row->m_strSpecialType = s.special;
        row->m_bIfStatusAdvantageous = s.buff;
        row->m_nKeepTimeOfStatus = s.keepMs;
        row->m_nEffectIntervalTime = s.intervalMs;
        row->m_nMaxCount = s.maxCount;
        row->m_nSpecialValue = s.specialValue;
        row->m_nSpecialIndex = s.specialIndex;
        for (const auto& [attr, v] : s.lv2) row->m_dicLV2.Set(std::int32_t{attr}, DataWeight::SingleUnion::FromInt(v));
        CStatusTable::m_instance->m_dic.Set(std::int32_t{s.id}, std::move(row));
    }
    // A creature with fight values: its attributes, fight set and statuses.
    std::shared_ptr<StatusCreature> Fighter(std::uint64_t id, tEntity_Class kind = tEntity_Class_Monster,
                                            std::int32_t hp = 900, std::int32_t hpMax = 1000) {
        auto c = std::make_shared<StatusCreature>(id);
        // Overrides the kind set by the constructor. Code that asks m_classId sees the requested
        // kind, while the object itself remains a CMonster.
        c->m_classId = kind;
        c->fight = std::make_shared<CFormularData>();
        c->fight->m_charattr = std::make_shared<CCharAttr>();
        c->fight->SetCharAttr(eCharAttr_HPMax, hpMax);
        c->fight->SetCharAttr(eCharAttr_HP, hp);
        c->fight->m_lv2 = CFightingLV2::MakeEmpty();
        c->fight->m_status = std::make_shared<CCharaFightStatus>();
        // The base class field and the overridden accessors share one record, so a status added
        // through either is seen by both.
        c->m_formulardata = c->fight;
        // Registration is what lets a status find this creature as its master. Tests that need a
        // missing master use an id that no call has registered.
        manager.Add(c);
        monsters.push_back(c);
        return c;
    }
    // A monster of the fight; red when it stands for a hero.
    std::shared_ptr<CMonster> Monster(std::uint64_t id, bool bRed) {
        // A plain CMonster without the overrides of StatusCreature, for tests of the monster's own
        // behaviour. Unlike Fighter it also gets secret data, which the cool-down test fills.
        auto m = std::make_shared<CMonster>(tEntity_Class_Monster, tEntity_Class_Monster, id, true);
        m->m_formulardata = std::make_shared<CFormularData>();
        m->m_formulardata->m_charattr = std::make_shared<CCharAttr>();
        m->m_formulardata->m_lv2 = CFightingLV2::MakeEmpty();
        m->m_formulardata->m_status = std::make_shared<CCharaFightStatus>();
        m->m_formulardata->m_secretData = std::make_shared<CSecretStatusData>();
        // A nonzero id marks the monster as standing for a hero; the value 5 has no further part
        // in the tests.
        m->HeroMonsterID(bRed ? 5 : 0);
        manager.Add(m);
        monsters.push_back(m);
        return m;
    }
    // Puts a fighter with the given unique id on the running fight's time line. The interrupt and
    // cool-down flags live on this member and not on the creature, so a test that checks them has
    // to create it before the status is added or swept.
    std::shared_ptr<CTimeMember> Member(std::uint64_t uid) {
        auto m = std::make_shared<CTimeMember>();
        m->m_nOnlyID = uid;
        m->m_lstFightSkill[0] = CFightSkill{1.0f, 0.0f, 1, 1, false};
        fight.TimeManger().AddMember(m);
        return m;
    }
    // Null when the store has no such status. The id is the filed one, which is the low 16 bits of
    // the id a form was given.
    static std::shared_ptr<CCharacterBodyStatus> Body(StatusCreature& c, std::int32_t id) {
        return c.fight->m_status->GetStateDataByID(id);
    }
    // Reads the status share of an attribute alone, so base values set by a test do not mix into
    // the expected number.
    static std::int32_t StatusLayer(StatusCreature& c, int attr) {
        return c.fight->m_lv2->GetData(attr, DataWeight::DataFlag_status);
    }

    std::shared_ptr<BattleScreen> screen = std::make_shared<BattleScreen>();
    // The fight log's entries: the target's position, the change and the new HP of each.
    static std::vector<std::array<std::int64_t, 3>> Logged() {
        std::vector<std::array<std::int64_t, 3>> out;
        // Flattens the entries in log order, so a test can compare several results at once,
        // including those gathered under one entry.
        for (const auto& entry : FightVerifyMgr::Instance().FightLog()->lstFightDetail) {
            for (const auto& r : entry->lstResult) out.push_back({r->nTargetPos, r->nTargetValue, r->nTagHP});
        }
        return out;
    }
    Fight fight;
    // Holds every creature a test makes until TearDown destroys it; a creature is not released
    // early when the test's own pointer goes.
    std::vector<std::shared_ptr<CMonster>> monsters;
};

// ---- the frame step

TEST_F(StatusTest, TheSweepRunsAtMostOncePerIntervalAndOnlyForFightingKinds) {
    // With a quarter second between sweeps, the one at 1.0 makes the next due at 1.25: the frame
    // at 1.2 is skipped, 1.25 sweeps on the boundary itself, and 1.3 is skipped again. These first
    // and boundary times are exact in binary, so rounding cannot move them.
    GlobleConfig::Delay_Check_Status_Time(0.25f);
    // A minute of life keeps the status through all four frames; otherwise the sweep could remove
    // the record whose clock is read below.
    Row({.id = 10, .keepMs = 60000});
    auto c = Fighter(1);
    auto npc = Fighter(2, tEntity_Class_Npc);
    c->AddStatus(10, 1);
    npc->AddStatus(10, 2);

    struct Frame {
        float time;
        int sweeps;
    };
    // Four steps of 0.1 s add up to the 0.4 s expected on the clock, although just two of the four
    // frames sweep. The npc gets the same steps and moves neither its clock nor its sweep count.
    for (const Frame f : {Frame{1.0f, 1}, Frame{1.2f, 1}, Frame{1.25f, 2}, Frame{1.3f, 2}}) {
        c->_UpdateBuff(f.time, 0.1f);
        npc->_UpdateBuff(f.time, 0.1f);
        EXPECT_EQ(c->sweeps, f.sweeps) << f.time;
    }
    EXPECT_FLOAT_EQ(Body(*c, 10)->fStartTime, 0.4f) << "the status clock runs every frame";
    EXPECT_EQ(npc->sweeps, 0);
    EXPECT_EQ(Body(*npc, 10)->fStartTime, 0.0f);
}

// A status can reach a store without the creature (a fight's own rules, a
// record written straight in): the frame step still runs its clock and its
// sweep takes it off when it ends.
TEST_F(StatusTest, AStatusWrittenStraightIntoTheStoreRunsItsClockAndExpires) {
    GlobleConfig::Delay_Check_Status_Time(0.25f);
    // The count is process-wide, so it is compared with its value before the test and not with
    // zero.
    const std::int32_t holding = StatusRecords::Holding();
    auto c = Fighter(1);
    auto body = std::make_shared<CCharacterBodyStatus>();
    body->StatusID = 90;
    body->iLevel = 1;
    body->fDurationTime = 0.5f;
    // Writing to the map skips admission, the table row and the icon update. Id 90 has no row
    // here, so expiry has to work from the record's own duration.
    c->fight->m_status->m_pstBodyStatus.Set(90, body);
    ASSERT_TRUE(CCharaFightStatus::AnyStatusLies());
    // The first frame brings the clock to 0.3 of 0.5 s and its sweep leaves the status. The second
    // comes 0.3 s later, past the sweep interval, and brings it to 0.6. The status goes in that
    // same frame, so the clock must advance before the sweep.
    c->_UpdateBuff(1.0f, 0.3f);
    EXPECT_FLOAT_EQ(body->fStartTime, 0.3f);
    c->_UpdateBuff(1.3f, 0.3f);
    EXPECT_EQ(c->fight->m_status->GetEanbleStatusNum(), 0) << "its time ran out";
    EXPECT_EQ(c->sweeps, 2);
    // The local pointer still keeps the record alive here, so the count has to drop when the store
    // gives the status up and not when the record is freed.
    EXPECT_EQ(StatusRecords::Holding(), holding);
}

// ---- admission

TEST_F(StatusTest, AdmissionFollowsTheMastersSideAndTheForm) {
    // Row 20 is a debuff and row 21 a buff. The side of the master decides about the buff, while
    // the debuff from an enemy gets in.
    Row({.id = 20});
    Row({.id = 21, .buff = true});
    auto c = Fighter(1);
    auto enemy = Fighter(2);
    auto pal = Fighter(3);
    // The friend is the master and holds the target's id, because the master is the one asked. The
    // enemy's set stays empty, which makes creature 1 a valid target for it.
    pal->friends.insert(1);
    struct Case {
        const char* what;
        std::function<void()> add;
        std::int32_t id;
        bool admitted;
    };
    // The argument types choose the overload: an unsigned status id after a skill id is the skill
    // form, eight arguments are the counted form, and an id with a 64-bit master is the item form.
    // The casts are needed, as a plain int could pick another form. Id 77 is registered nowhere
    // and plays the master who has left. The seventh argument of the counted form admits an
    // enemy's buff.
    const std::vector<Case> cases = {
        {"skill debuff from an enemy", [&] { c->AddStatus(0, 20u, 1u, 2); }, 20, true},
        {"skill buff from an enemy", [&] { c->AddStatus(0, 21u, 1u, 2); }, 21, false},
        {"skill buff from a friend", [&] { c->AddStatus(0, 21u, 1u, 3); }, 21, true},
        {"skill buff from itself", [&] { c->AddStatus(0, 21u, 1u, 1); }, 21, true},
        {"counted buff from an enemy", [&] { c->AddStatus(21, 2, 2, false, 1, 0, false, true); }, 21, false},
        {"counted buff from an enemy, as target", [&] { c->AddStatus(21, 2, 2, false, 1, 0, true, true); }, 21, true},
        {"counted debuff, attacker gone", [&] { c->AddStatus(20, 2, 77, false, 1, 0, false, true); }, 20, false},
        {"item buff from an enemy", [&] { c->AddStatus(21, std::uint64_t{2}); }, 21, false},
        {"item debuff from an enemy", [&] { c->AddStatus(20, std::uint64_t{2}); }, 20, true},
        {"item debuff, master gone", [&] { c->AddStatus(20, std::uint64_t{77}); }, 20, false},
        {"no row", [&] { c->AddStatus(0, 99u, 1u, 2); }, 99, false},
    };
    for (const Case& k : cases) {
        // Without this a status admitted by an earlier case would still be found, and a refusal
        // could not be told from a leftover.
        c->fight->m_status->Clear();
        k.add();
        EXPECT_EQ(Body(*c, k.id) != nullptr, k.admitted) << k.what;
    }
    // A dead creature, and a secret status that has run its course.
    c->fight->m_status->Clear();
    c->dead = true;
    c->AddStatus(20, std::uint64_t{2});
    EXPECT_EQ(Body(*c, 20), nullptr);
    c->dead = false;
    // Set after the table of cases because Fighter gives no secret data; the counted form above
    // had to work without it.
    c->fight->m_secretData = std::make_shared<CSecretStatusData>();
    c->fight->m_secretData->AddFinishSecretStatus(20);
    c->AddStatus(20, 2, 2, false, 1, 0, false, true);
    EXPECT_EQ(Body(*c, 20), nullptr);
    c->AddStatus(20, std::uint64_t{2});
    EXPECT_NE(Body(*c, 20), nullptr) << "only the counted form asks the secret data";
}

// The arguments and rows differ from form to form, so a value that ends up in the wrong field
// shows. The three forms are called on one creature without clearing, which also lets the last
// check see the icon updates in order.
TEST_F(StatusTest, EachFormHandsTheStoreItsOwnArguments) {
    // Both ids have bits above the low 32 and different low parts, 5 and 7. The stored player id
    // thus shows that it was cut down and whose id was used: the attacker's in the counted form,
    // the master's in the others.
    constexpr std::uint64_t kMaster = 0x100000005ull;
    constexpr std::uint64_t kAttacker = 0x200000007ull;
    // 0x1000A is the row's full id; its low 16 bits are 0x000A, so the status is looked up as 10
    // afterwards.
    Row({.id = 0x1000A, .keepMs = 2500});
    Row({.id = 12, .special = "ZhongDu", .keepMs = 1500, .lv2 = {{eFightingLV2_HPPer, 100}, {eFightingLV2_Def, 9}},
         .specialValue = 6, .specialIndex = 3});
    Row({.id = 13, .keepMs = 500, .lv2 = {{eFightingLV2_Attack, 4}}});
    auto c = Fighter(1);
    Fighter(kMaster);
    auto attacker = Fighter(kAttacker);
    // The counted form takes its damage from the attacker's last cast. The entry names the master
    // as its target, not the creature that receives the status, and its 300 points are the base of
    // the -30 checked below.
    auto cast = std::make_shared<CAttTargetResult>();
    cast->stAttackerWho = kAttacker;
    cast->stTargetWho = kMaster;
    cast->stTagNum = 300;
    attacker->m_SkillCastInfo.m_listResult.push_back(cast);

    // Skill id 0 stands for no skill, so this status carries no damage of its own.
    c->AddStatus(std::int64_t{0}, 0x1000Au, 3u, kMaster);
    auto s1 = Body(*c, 10);
    ASSERT_NE(s1, nullptr) << "filed under the low 16 bits";
    EXPECT_EQ(s1->iLevel, 3);
    EXPECT_EQ(s1->stMasterID, kMaster);
    EXPECT_EQ(s1->dwPlayerDBID, 5u);
    EXPECT_FLOAT_EQ(s1->fDurationTime, 2.5f);
    EXPECT_EQ(s1->nCount, 1);
    EXPECT_EQ(s1->nSpeValue, 0);
    EXPECT_EQ(s1->nSpeType, 0);
    EXPECT_TRUE(s1->bCanRepeatAdd);

    // In order after the two ids: the outer-skill flag, the count of 2, the limit of 4 hits taken,
    // the as-target flag, and whether it can be added again. No level is passed, and the record
    // gets level 1.
    c->AddStatus(12, kMaster, kAttacker, true, 2, 4, false, false);
    auto s2 = Body(*c, 12);
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s2->iLevel, 1);
    EXPECT_EQ(s2->stMasterID, kMaster);
    EXPECT_EQ(s2->dwPlayerDBID, 7u) << "the attacker's low 32 bits";
    EXPECT_EQ(s2->nContinuesDamage, -30) << "-(100 / 1000 x 300)";
    EXPECT_FLOAT_EQ(s2->fDurationTime, 1.5f);
    EXPECT_TRUE(s2->bIsWaiGong);
    EXPECT_EQ(s2->nCount, 2);
    EXPECT_EQ(s2->nSpeValue, 6);
    EXPECT_EQ(s2->nSpeType, static_cast<std::int32_t>(eStatus_SpecialType::eSpecialType_ZhongDu));
    EXPECT_EQ(s2->nBeAttackMaxCount, 4);
    EXPECT_FALSE(s2->bCanRepeatAdd);
    EXPECT_EQ(s2->nSpeIndex, 3);
    EXPECT_EQ(c->fight->m_status->m_eSpecialStatusFlag & eSSF_ElementDamage, eSSF_ElementDamage);
    EXPECT_EQ(StatusLayer(*c, eFightingLV2_Def), 9) << "the row's bonuses reach the status share";

    // Given a master alone, the form fills in the rest: a count and level are not asked for, the
    // outer-skill flag is false, and without an HPPer bonus in the row there is no damage.
    c->AddStatus(13, kMaster);
    auto s3 = Body(*c, 13);
    ASSERT_NE(s3, nullptr);
    EXPECT_EQ(s3->dwPlayerDBID, 5u);
    EXPECT_EQ(s3->nContinuesDamage, 0) << "no HP share";
    EXPECT_FALSE(s3->bIsWaiGong);
    EXPECT_FLOAT_EQ(s3->fDurationTime, 0.5f);
    EXPECT_EQ(StatusLayer(*c, eFightingLV2_Attack), 4);
    // The icon update is told the filed id, 10, and not the 0x1000A that was passed in.
    EXPECT_EQ(c->icons, (std::vector<std::int32_t>{10, 12, 13}));
}

TEST_F(StatusTest, AStackAtTheRowsMaximumIsRefusedByEveryForm) {
    Row({.id = 30, .maxCount = 2});
    auto c = Fighter(1);
    Fighter(2);
    const std::vector<std::function<void()>> forms = {
        [&] { c->AddStatus(0, 30u, 1u, 2); },
        [&] { c->AddStatus(30, 2, 2, false, 1, 0, false, true); },
        [&] { c->AddStatus(30, std::uint64_t{2}); },
    };
    // Each form makes three attempts on an empty store. Two fill the row's maximum; the third must
    // leave the count at 2 and send no icon update, so a refusal has to come before the display is
    // touched.
    for (std::size_t i = 0; i < forms.size(); ++i) {
        c->fight->m_status->Clear();
        c->icons.clear();
        for (int n = 0; n < 3; ++n) forms[i]();
        EXPECT_EQ(Body(*c, 30)->nCount, 2) << "form " << i;
        EXPECT_EQ(c->icons.size(), 2u) << "the refused one changes nothing; form " << i;
    }
}

// ---- a skill's damage over time

TEST_F(StatusTest, ASkillStatusTakesItsDamageFromTheBattleHeroAndHealsNegative) {
    constexpr std::int64_t kSkill = 900;
    // Too large for 32 bits, so the skill id has to stay 64 bits wide along the whole path; cut to
    // 32 bits it would be 1.
    constexpr std::int64_t kCustom = 0x7000000001ll;
    constexpr std::int32_t kWeapon = 5001;
    constexpr std::int32_t kInnerArt = 950;
    auto skill = std::make_shared<CSkillPair>();
    skill->m_nID = kSkill;
    skill->m_strBufferType = "HP";
    skill->m_eSkillType = eSkill_Type::eType_WaiGong;
    skill->m_nExtraAtt = 20;
    skill->m_fWeiLiMod = 1.0f;
    skill->m_nEquipID = kWeapon;
    // The table and the local pointer share one row, so the cases below can change `skill` and the
    // next status sees it. The copy of the pointer is what keeps the local one usable.
    CSkillTable::m_instance->m_dic.Set(std::int32_t{kSkill}, std::shared_ptr<CSkillPair>(skill));
    Row({.id = 40});
    auto role = mainroletest::Master();
    // The battle screen's hero has learnt both skills and wears the skill's weapon.
    S_Hero record = rostertest::Record(7, 2, eHS_Fight);
    S_CharSkill learnt;
    learnt.nSkillID = static_cast<std::int32_t>(kSkill);
    learnt.nSkillLv = 5;
    record.lstSkillID.push_back(learnt);
    record.lstSkillID.push_back(rostertest::CustomSkill(kCustom, 5));
    // The inner art is learnt at level 1, the level its strengthening factor is filed under near
    // the end of the test.
    learnt.nSkillID = kInnerArt;
    learnt.nSkillLv = 1;
    record.lstSkillID.push_back(learnt);
    const auto hero = GameHeroMgr::Instance().AddHero(&record, eHS_Fight);
    ASSERT_NE(hero, nullptr);
    CCharItem weapon;
    weapon.m_nItemID = kWeapon;
    hero->AddEquip(eWeaponItemPart, &weapon);
    screen->Show(7);
    // The expected numbers are built on the manager's own value, taken before the weapon is
    // opened. It must be above zero, otherwise a heal and a damage of the same size could not be
    // told apart.
    const std::int32_t value = GameHeroMgr::LearntSkillValue(*hero, kSkill);
    ASSERT_GT(value, 0);
    auto c = Fighter(1);
    Fighter(2);
    // Clears the store before adding, so each reading comes from a new status and not from a
    // second stack. The master is creature 2, which shows that the damage comes from the hero on
    // the battle screen and not from the master.
    const auto statusOf = [&](std::int64_t skillId) {
        c->fight->m_status->Clear();
        c->AddStatus(skillId, 40u, 1u, 2);
        return Body(*c, 40);
    };
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::int32_t damage;
    };
    // The cases build on each other and must stay in this order: the second opens the weapon and
    // it stays open, the third swaps the percentage for a flat amount. With a value of 100 the
    // heals would be -100, -120 and -115. The last takes the hero away, which removes the damage
    // but not the outer-skill flag, since that comes from the skill's row.
    const std::vector<Case> cases = {
        {"a heal, the weapon closed", [] {}, -value},
        {"a heal with a 20 % weapon bonus",
         [&] {
             role->IsOpenSpeWeapon(true);
             skill->m_bAddDamPer = true;
             skill->m_nAddDam = 20;
         },
         -DataWeight::SaturateToInt32(static_cast<float>(value) * 1.2f)},
        {"a heal with a weapon amount", [&] {
             skill->m_bAddDamPer = false;
             skill->m_nAddDam = 15;
         }, -(value + 15)},
        {"no battle hero", [&] { screen->Show(0); }, 0},
    };
    for (const Case& k : cases) {
        k.setUp();
        const auto body = statusOf(kSkill);
        ASSERT_NE(body, nullptr) << k.what;
        EXPECT_EQ(body->nContinuesDamage, k.damage) << k.what;
        EXPECT_TRUE(body->bIsWaiGong) << k.what;
    }

    // A player-made skill reads its own kinds and is never the weapon's.
    screen->Show(7);
    S_CustomSkill own;
    own.lOnlyID = kCustom;
    GameCustomSkillMgr::GetInstance().AddCustomSkill(&own);
    // The manager's own object is edited, so the changes below reach the next lookup without
    // adding the skill again.
    CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(kCustom);
    ASSERT_NE(custom, nullptr);
    custom->nExtraAtt = 30;
    custom->fWeiLiMod = 1.0f;
    const std::int32_t customValue = GameHeroMgr::LearntSkillValue(*hero, kCustom);
    ASSERT_GT(customValue, 0);
    struct CustomCase {
        const char* what;
        std::int32_t bufferType;
        std::int32_t skillType;
        std::int32_t damage;
        bool waiGong;
    };
    // Buffer type 2 heals and 1 does damage; skill type 4 counts as an outer skill here and 2 does
    // not. The weapon is still open with its flat 15, so a plain -customValue shows that none of
    // it was added.
    for (const CustomCase& k : {CustomCase{"a custom heal skips the weapon", 2, 2, -customValue, false},
                                CustomCase{"a custom damage skill of the ultimate type", 1, 4, customValue, true}}) {
        custom->nBufferType = k.bufferType;
        custom->nSkillType = k.skillType;
        const auto body = statusOf(kCustom);
        ASSERT_NE(body, nullptr) << k.what;
        EXPECT_EQ(body->nContinuesDamage, k.damage) << k.what;
        EXPECT_EQ(body->bIsWaiGong, k.waiGong) << k.what;
    }
    // Id 901 has neither a row nor a place among the hero's skills. The status is still added,
    // just without damage, so an unknown skill does not block it.
    const auto unknown = statusOf(901);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->nContinuesDamage, 0) << "a skill the hero has not learnt";
    EXPECT_FALSE(unknown->bIsWaiGong) << "nor any table knows";

    // The selected inner art strengthens the selected outer skill by half.
    auto inner = std::make_shared<CSkillPair>();
    inner->m_nID = kInnerArt;
    stage::OrderedMap<std::int32_t, float> byLevel;
    // Filed by the inner art's level: at level 1 the factor is 0.5, added to 1 and multiplied with
    // the value.
    byLevel.Set(1, 0.5f);
    inner->m_dicStrengthenSkill.Set(std::int32_t{kSkill}, std::move(byLevel));
    CSkillTable::m_instance->m_dic.Set(std::int32_t{kInnerArt}, std::shared_ptr<CSkillPair>(inner));
    // Both skills have to be selected, as the strengthening applies to the pair of chosen inner
    // art and chosen outer skill. The weapon amount of 15 from the earlier cases is still set, and
    // the expected damage has no part of it.
    hero->SetSelSkill(eSel_WaiGong, kSkill);
    hero->SetSelSkill(eSel_XinFa, kInnerArt);
    skill->m_strBufferType = "Damage";
    const auto strengthened = statusOf(kSkill);
    ASSERT_NE(strengthened, nullptr);
    EXPECT_EQ(strengthened->nContinuesDamage, DataWeight::SaturateToInt32(1.5f * static_cast<float>(value)))
        << "(0.5 + 1) x the value, a damage skill counting positive";
}

TEST_F(StatusTest, AllAttributesScaleTheFightSetIntoTheStatusShare) {
    // The special value is a percentage: 50 gives half of each attribute.
    Row({.id = 41, .special = "AllAttr2", .buff = true, .specialValue = 50});
    auto c = Fighter(1);
    Member(1);
    // Each base value is odd, 11, 21, 31 and so on, so halving leaves a remainder and shows
    // truncation. Attribute 16 is filled as well: its missing share below is then the end of the
    // range and not the half of an empty value.
    for (int attr = 1; attr <= 16; ++attr) {
        c->fight->m_lv2->UpdateSingleData(attr, DataWeight::SingleUnion::FromInt(10 * attr + 1), DataWeight::DataFlag_Base,
                                          true);
    }
    c->fight->m_lv2->Updatefinal();
    c->AddStatus(0, 41u, 1u, 1);
    const CCharaFightStatus::LV2DataMap& merged = c->fight->m_status->m_dicDataLV2;
    EXPECT_EQ(merged.Count(), 15);
    EXPECT_EQ(merged.Find(std::int32_t{3})->_iVal(), 15) << "31 x 0.5 truncated";
    for (int attr = 1; attr <= 15; ++attr) {
        EXPECT_EQ(StatusLayer(*c, attr), (10 * attr + 1) / 2) << attr;
    }
    EXPECT_EQ(StatusLayer(*c, 16), 0);
}

// ---- the fight item

TEST_F(StatusTest, AFightItemChangesTheMastersHpAtOnceAndShowsIt) {
    // The share is taken from the maximum of 1000 and not from the current hit points. The first
    // item would otherwise take about 110 from 900 HP and not 123.
    Row({.id = 50, .lv2 = {{eFightingLV2_HPPer, 250}}});
    Row({.id = 51, .lv2 = {{eFightingLV2_HPPer, -123}}});
    // The two colours must differ, or the checks below could not show that a heal and a damage
    // pick different entries.
    CColor_Configure::Instance().m_color_configure.Set(std::int32_t{36}, stage::Colour{0.0f, 1.0f, 0.0f, 1.0f});
    CColor_Configure::Instance().m_color_configure.Set(std::int32_t{33}, stage::Colour{1.0f, 0.0f, 0.0f, 1.0f});
    HudProbe hud;
    hud.OnCreated();
    auto c = Fighter(1, tEntity_Class_Monster, 900, 1000);
    // Opens the log entry of the used item first, since the results of the statuses that follow
    // are added to it.
    FightVerifyMgr::Instance().AddUseFightItem(77);

    // The damaging item comes first so that the heal runs into the cap: 900 - 123 = 777, then 777
    // + 250 = 1027, held at 1000. The log stores the HP after each step.
    c->AddStatus(51, std::uint64_t{1});
    c->AddStatus(50, std::uint64_t{1});
    ASSERT_EQ(hud.shown.size(), 2u);
    EXPECT_EQ(hud.shown[0].uId, 1u);
    EXPECT_EQ(hud.shown[0].type, FNT_NormalAttack) << "-(-123 / 1000 x 1000) = 123 is damage";
    EXPECT_EQ(hud.shown[0].number, 123);
    EXPECT_EQ(hud.shown[0].colour, CColor_Configure::Instance().getColorex(33));
    EXPECT_EQ(hud.shown[1].type, FNT_Restore) << "-(250 / 1000 x 1000) = -250 is a heal";
    EXPECT_EQ(hud.shown[1].number, 250);
    EXPECT_EQ(hud.shown[1].colour, CColor_Configure::Instance().getColorex(36));
    EXPECT_EQ(c->GetHp(), 1000) << "900 - 123 + 250, capped";
    EXPECT_EQ(Body(*c, 51)->nContinuesDamage, 123);
    EXPECT_EQ(Body(*c, 50)->nContinuesDamage, -250);
    EXPECT_EQ(Logged(), (std::vector<std::array<std::int64_t, 3>>{{0, 123, 777}, {0, -250, 1000}}))
        << "added to the fight log's entry of the used item";

    // Past the bottom.
    Row({.id = 52, .lv2 = {{eFightingLV2_HPPer, -5000}}});
    // -5000 thousandths of 1000 is 5000 damage, far more than the 1000 HP left, and the result
    // stops at 0.
    c->AddStatus(52, std::uint64_t{1});
    EXPECT_EQ(c->GetHp(), 0);
    // The probe is a local object, so it is taken down before it goes out of scope.
    hud.OnDestroyed();

    // Only a base monster's item damage is recorded.
    auto player = Fighter(3, tEntity_Class_Player);
    player->AddStatus(50, std::uint64_t{3});
    // Two entries from the first items and one from row 52; the player's own item adds none.
    EXPECT_EQ(Logged().size(), 3u);
}

// ---- special effects and the sweep

TEST_F(StatusTest, FreezeAndStunInterruptTheMonsterFighterUntilTheSweepFindsThemGone) {
    // The freeze lasts one second and the stun two, so that one ends while the other still holds
    // the fighter. The interrupt on the member may not fall with the first status to go.
    Row({.id = 60, .special = "BingDong", .keepMs = 1000});
    Row({.id = 61, .special = "YunXuan", .keepMs = 2000});
    auto c = Fighter(1);
    Fighter(2);
    auto member = Member(1);
    c->AddStatus(0, 60u, 1u, 2);
    c->AddStatus(0, 61u, 1u, 2);
    CCharaFightStatus& store = *c->fight->m_status;
    EXPECT_EQ(store.m_eSpecialStatusFlag, eSSF_Freeze | eSSF_Stun);
    EXPECT_TRUE(member->m_bInterrupt);

    // One second brings the freeze exactly to its duration, which already counts as ended. The
    // sweep is called directly here, so the interval between sweeps in the frame step plays no
    // part.
    store.Update(0.0f, 1.0f);
    c->CheckCharaBodyStatusClear(0.0f, 0.0f);
    EXPECT_EQ(store.m_eSpecialStatusFlag, eSSF_Stun);
    EXPECT_TRUE(member->m_bInterrupt) << "the stun still holds";
    store.Update(0.0f, 1.0f);
    c->CheckCharaBodyStatusClear(0.0f, 0.0f);
    EXPECT_EQ(store.m_eSpecialStatusFlag, eSSF_None);
    EXPECT_FALSE(member->m_bInterrupt);

    // A creature without a member on the time line is not a monster fighter.
    auto player = Fighter(3, tEntity_Class_Player);
    player->AddStatus(0, 61u, 1u, 2);
    // The store reports the interrupt even though there is no time line member to flag, so the
    // lookup has to cope with finding none.
    EXPECT_TRUE(player->fight->m_status->IsInterrupt());
}

TEST_F(StatusTest, RemovingStatusesByKind) {
    Row({.id = 70, .special = "YunXuan"});
    Row({.id = 71, .special = "ZhongDu"});
    Row({.id = 72, .special = "LiuXue"});
    Row({.id = 73, .buff = true});
    Row({.id = 74, .special = "JieChuZhongDu", .buff = true});
    Row({.id = 75, .special = "JieChuFuMianZhuangTai", .buff = true});
    auto c = Fighter(1);
    Fighter(2);
    auto member = Member(1);
    // The debuffs come from the enemy and the buffs below from the creature itself, because an
    // enemy's buff would be refused at admission.
    for (std::uint32_t id : {70u, 71u, 72u}) c->AddStatus(0, id, 1u, 2);
    c->AddStatus(0, 73u, 1u, 1);
    // The cure works at the moment it is added, without a sweep, and then stays in the store as an
    // ordinary buff. It lowers the element damage flag along with the poison.
    c->AddStatus(0, 74u, 1u, 1);
    CCharaFightStatus& store = *c->fight->m_status;
    EXPECT_EQ(Body(*c, 71), nullptr) << "the poison is cured";
    EXPECT_NE(Body(*c, 72), nullptr) << "the bleeding is not";
    EXPECT_EQ(store.m_eSpecialStatusFlag & eSSF_ElementDamage, 0u);
    EXPECT_TRUE(member->m_bInterrupt);

    // Removing the stun this way also frees the member on the time line at once; no sweep runs
    // between this call and the checks.
    c->AddStatus(0, 75u, 1u, 1);
    std::vector<std::int32_t> left;
    for (const auto& [id, body] : store.GetFightStatus()) left.push_back(id);
    // The order of the store's map is not part of what is tested, so the ids are sorted before
    // comparing.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::int32_t>{73, 74, 75})) << "every debuff goes, the buffs stay";
    EXPECT_FALSE(store.IsInterrupt());
    EXPECT_FALSE(member->m_bInterrupt);
}

TEST_F(StatusTest, TheSweepTakesBackWhatExpiredStatusesGave) {
    // Rows 80 and 81 both give HPMax and end together, which is the case where two expired
    // statuses claim the same attribute. Row 82 outlives them, to show that the rebuild keeps what
    // is still running.
    Row({.id = 80, .special = "ZhongShang", .keepMs = 500, .lv2 = {{eFightingLV2_DefPer, -50}, {eFightingLV2_HPMax, 7}}});
    Row({.id = 81, .special = "ChiHuan", .keepMs = 500, .lv2 = {{eFightingLV2_HPMax, 9}}});
    Row({.id = 82, .keepMs = 5000, .lv2 = {{eFightingLV2_Attack, 3}}});
    auto c = Fighter(1);
    Fighter(2);
    auto member = Member(1);
    // Set by hand, so that the false checked after the sweep is a change and not the starting
    // value.
    member->m_bAddCDTime = true;
    for (std::int32_t id : {80, 81, 82}) c->AddStatus(id, std::uint64_t{2});
    EXPECT_EQ(StatusLayer(*c, eFightingLV2_DefPer), -50);
    EXPECT_EQ(c->fight->m_status->m_eSpecialStatusFlag, eSSF_ZhongShang | eSSF_AddCDTime);

    // Keeps the first look alone. A later one could fall after the share was rebuilt, where a 0
    // would say nothing about the separate subtraction.
    std::optional<std::int32_t> defAtIcon;
    c->onIcon = [&] {
        if (!defAtIcon) defAtIcon = StatusLayer(*c, eFightingLV2_DefPer);
    };
    c->fight->m_status->Update(0.0f, 0.5f);
    // Started after the statuses were added, so the single expected error belongs to the sweep.
    LogCapture log;
    c->CheckCharaBodyStatusClear(0.0f, 0.0f);
    EXPECT_EQ(defAtIcon, 0) << "the heavy wound's DefPer is subtracted before the share is rebuilt";
    EXPECT_EQ(c->icons.back(), 0);
    // The doubled HPMax is reported once as an error and still leaves the merged bonuses; Attack
    // from the running status keeps its 3.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "same status:eFightingLV2_HPMax"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    const CCharaFightStatus::LV2DataMap& merged = c->fight->m_status->m_dicDataLV2;
    EXPECT_EQ(merged.Find(std::int32_t{eFightingLV2_HPMax}), nullptr);
    EXPECT_EQ(merged.Find(std::int32_t{eFightingLV2_DefPer}), nullptr);
    EXPECT_EQ(merged.Find(std::int32_t{eFightingLV2_Attack})->_iVal(), 3);
    EXPECT_EQ(StatusLayer(*c, eFightingLV2_HPMax), 0);
    EXPECT_EQ(StatusLayer(*c, eFightingLV2_Attack), 3);
    EXPECT_EQ(c->fight->m_status->m_eSpecialStatusFlag, eSSF_None);
    EXPECT_FALSE(member->m_bAddCDTime) << "a blue fighter's slowing ends";

    // A red fighter keeps its changed cool-down.
    auto red = Monster(4, true);
    auto redMember = Member(4);
    redMember->m_bAddCDTime = true;
    red->AddStatus(81, std::uint64_t{2});
    red->GetFormularData()->m_status->Update(0.0f, 0.5f);
    red->CheckCharaBodyStatusClear(0.0f, 0.0f);
    EXPECT_TRUE(redMember->m_bAddCDTime);
}

TEST_F(StatusTest, BlindingAndWeakeningGiveBackTheirShareWhenTheyEnd) {
    struct Case {
        const char* special;
        int attr;
        std::uint32_t flag;
    };
    // Each pass files another special effect under id 83. The amount is negative, -40, so giving
    // it back means the status share rises to 0.
    for (const Case k : {Case{"ShiMing", eFightingLV2_HitPer, eSSF_ShiMing}, Case{"XuRuo", eFightingLV2_AttackPer, eSSF_AttackDec}}) {
        Row({.id = 83, .special = k.special, .keepMs = 500, .lv2 = {{k.attr, -40}}});
        auto c = Fighter(1);
        Fighter(2);
        Member(1);
        c->AddStatus(83, std::uint64_t{2});
        EXPECT_EQ(c->fight->m_status->m_eSpecialStatusFlag, k.flag) << k.special;
        std::optional<std::int32_t> atIcon;
        // Set anew on each icon update, so the value compared is the one from the last update; it
        // is empty if the sweep sends none.
        c->onIcon = [&] { atIcon = StatusLayer(*c, k.attr); };
        c->fight->m_status->Update(0.0f, 0.5f);
        c->CheckCharaBodyStatusClear(0.0f, 0.0f);
        EXPECT_EQ(atIcon, 0) << k.special;
        EXPECT_EQ(c->fight->m_status->m_eSpecialStatusFlag, eSSF_None) << k.special;
    }
}

// ---- damage ticks

TEST_F(StatusTest, ATickFallsDueOncePerPassAndIsShownAtOnce) {
    Row({.id = 90, .keepMs = 60000, .intervalMs = 1000, .lv2 = {{eFightingLV2_HPPer, 100}}});
    auto c = Fighter(1, tEntity_Class_Monster, 900, 1000);
    auto master = Fighter(0x300000002ull);
    // The cast amount is negative, so that the tick is damage: -(100 / 1000 x -4000) = 400. The
    // entry names the master as both attacker and target, matching the two ids given to AddStatus
    // below.
    auto cast = std::make_shared<CAttTargetResult>();
    cast->stAttackerWho = master->GetUid();
    cast->stTargetWho = master->GetUid();
    cast->stTagNum = -4000;
    master->m_SkillCastInfo.m_listResult.push_back(cast);
    c->AddStatus(90, master->GetUid(), master->GetUid(), false, 1, 0, false, true);
    auto body = Body(*c, 90);
    ASSERT_EQ(body->nContinuesDamage, 400);
    // 2.6 s hold two full intervals of 1 s. One pass takes a single interval off and leaves 1.6;
    // the second tick waits for the next pass.
    body->fPreDamage = 2.6f;

    c->CheckCharaBodyStatusDamage(0.0f, 0.0f);
    ASSERT_EQ(c->results.size(), 1u) << "one tick however much time has gathered";
    EXPECT_FLOAT_EQ(body->fPreDamage, 1.6f);
    const CAttTargetResult& r = c->results[0]->result;
    EXPECT_EQ(r.stTargetWho, 1u);
    EXPECT_EQ(r.stAttackerWho, master->GetUid());
    EXPECT_EQ(r.stTagNum, 400);
    // 900 - 400. The record carries the HP after the tick, worked out before the creature is given
    // the result.
    EXPECT_EQ(r.nTagHp, 500);
    EXPECT_EQ(r.nTagMp, 7);
    EXPECT_EQ(r.nSrcHp, 900);
    EXPECT_EQ(Logged(), (std::vector<std::array<std::int64_t, 3>>{{0, 400, 500}}));

    // A heal tick is capped at the maximum.
    body->nContinuesDamage = -500;
    c->CheckCharaBodyStatusDamage(0.0f, 0.0f);
    ASSERT_EQ(c->results.size(), 2u);
    EXPECT_EQ(c->results[1]->result.nTagHp, 1000);
    EXPECT_FLOAT_EQ(body->fPreDamage, 0.6f);
    // 0.6 s is short of the interval, so this pass must leave both the clock and the records
    // alone.
    c->CheckCharaBodyStatusDamage(0.0f, 0.0f);
    EXPECT_EQ(c->results.size(), 2u) << "not yet due";

    // The master has left the world: the status goes at its next tick.
    body->fPreDamage = 1.0f;
    GameMonsterMgr::GetInstance().RemoveMonster(master->GetUid());
    GameMonsterMgr::GetInstance().Update(0.0f, 0.0f);  // its manager removes it at the end of the update
    c->CheckCharaBodyStatusDamage(0.0f, 0.0f);
    EXPECT_EQ(Body(*c, 90), nullptr);
    EXPECT_EQ(c->results.size(), 2u);
}

TEST_F(StatusTest, APlayerMasterMustBeThePlayerTheStatusNames) {
    Row({.id = 91, .keepMs = 60000, .intervalMs = 500});
    auto c = Fighter(1);
    // A player-kind creature that is not a player creature.
    auto fake = Fighter(0x500000004ull, tEntity_Class_Player);
    c->AddStatus(0, 91u, 1u, fake->GetUid());
    auto body = Body(*c, 91);
    // Written by hand because skill 0 gives the status no damage, and with half a second gathered
    // the tick is due. The status is then dropped without a result, although its master is
    // registered: the kind says player but the object is not one.
    body->nContinuesDamage = 10;
    body->fPreDamage = 0.5f;
    c->CheckCharaBodyStatusDamage(0.0f, 0.0f);
    EXPECT_EQ(Body(*c, 91), nullptr);
    EXPECT_TRUE(c->results.empty());
}

// Calls the step that turns a formula's outcome into a damage record directly, without a status or
// a tick, so the starting HP of 0 and the death switch can be chosen freely.
TEST_F(StatusTest, AStatusResultNamesBothSides) {
    auto target = Fighter(1, tEntity_Class_Player, 0, 1000);
    auto attacker = Fighter(2, tEntity_Class_Monster, 0, 1000);
    target->dead = true;
    SResult formula;
    // The formula is changed in place: a status cannot miss, so the flag is cleared for the caller
    // as well.
    formula.m_bMiss = true;
    formula.m_stBalanceType = 3;
    formula.m_iPhysicalDamage = 40;
    formula.m_iMagicDamage = 2;
    CBiology::DamageResultPtr none;
    // Without a record to fill there is nothing to do, and the call reports false.
    EXPECT_FALSE(target->ApplyStatusResult(target, attacker, formula, none, 1.0f, false));
    auto result = std::make_shared<CAttTargetDamResult>();
    // A leftover value, so that the 0 checked below shows the field being written and not just
    // left at its default.
    result->result.ucStatus = 16;
    LogCapture log;
    ASSERT_TRUE(target->ApplyStatusResult(target, attacker, formula, result, 1.0f, false));
    EXPECT_FALSE(formula.m_bMiss);
    EXPECT_EQ(result->result.ucStatus, 0);
    EXPECT_EQ(result->result.cBalanceType, 3);
    // Physical 40 and magic 2 are added into one amount. The HP after it is 0 - 42 = -42: this
    // step sets no lower bound.
    EXPECT_EQ(result->result.stTagNum, 42);
    EXPECT_EQ(result->result.nTagHp, -42);
    EXPECT_TRUE(Logged().empty()) << "only a base monster's is recorded";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "HP === 0"));
}

// ---- the cool-down change and the weapon energy

TEST_F(StatusTest, TheCoolDownChangeMatchesTheFloatModel) {
    auto m = Monster(1, false);
    auto member = Member(1);
    CFormularData& data = *m->GetFormularData();
    const std::vector<std::string> rows = float32model::Rows("CDCHANGE");
    // With no rows the loop below would pass without testing anything.
    ASSERT_FALSE(rows.empty());
    for (const std::string& line : rows) {
        std::istringstream in(line);
        std::string cdBits, bBits, want;
        std::int32_t a = 0;
        in >> cdBits >> a >> bBits >> want;
        const float b = float32model::FromBits(bBits);
        // A row gives the skill's cool-down, the status speed share as an integer, the secret
        // speed share as a float and the expected result. Floats travel as bit patterns, so the
        // comparison is exact and not within a tolerance.
        m->m_fSkillCDTime = float32model::FromBits(cdBits);
        data.m_lv2->UpdateSingleData(eFightingLV2_SpeedPer, DataWeight::SingleUnion::FromInt(a),
                                     DataWeight::DataFlag_status, true);
        // The secret shares add up, so the previous row's must go first. The float is stored in
        // thousandths, rounded to nearest: 0.25 becomes 250.
        data.m_secretData->Clear(true);
        data.m_secretData->AddProByType(0, eFightingLV2_SpeedPer, static_cast<std::int32_t>(b * 1000.0f + 0.5f));
        // A value no cool-down has, so an untouched member can be told from one that was written.
        member->m_fCDTime = -1.0f;
        m->CheckFightCDTimeChange(false);
        // Without either share there is no change to make and the member keeps its -1, so there is
        // nothing to compare.
        if (a == 0 && b == 0.0f) continue;
        EXPECT_EQ(float32model::Bits(member->m_fCDTime), want) << line;
        EXPECT_TRUE(member->m_bAddCDTime) << line;
        // The final time is worked out on a copy and compared with the member's own. They agree
        // only if the change already refreshed the final value; a stale one left by the previous
        // row would show.
        CTimeMember copy = *member;
        copy.FinalCDTime();
        EXPECT_EQ(member->m_nCDTime, copy.m_nCDTime) << "the final cool-down follows " << line;
    }
    // Nothing to change without a clear; a clear brings the row's time back.
    m->m_fSkillCDTime = 2.0f;
    // Both sources of a change are emptied. The plain call then leaves the -1 standing, while the
    // call with true writes the 2 s back, drops the flag and refreshes the final time to 2000 ms.
    data.m_lv2->Clear_status_extra();
    data.m_secretData->Clear(true);
    member->m_fCDTime = -1.0f;
    m->CheckFightCDTimeChange(false);
    EXPECT_EQ(member->m_fCDTime, -1.0f);
    m->CheckFightCDTimeChange(true);
    EXPECT_EQ(member->m_fCDTime, 2.0f);
    EXPECT_FALSE(member->m_bAddCDTime);
    EXPECT_EQ(member->m_nCDTime, 2000);
}

TEST_F(StatusTest, WeaponEnergyCountsTheStacksUpToTheirMaximum) {
    Row({.id = 100, .special = "JianQi", .specialValue = 7});
    Row({.id = 101, .special = "DaoQi", .specialValue = 5});
    auto c = Fighter(1);
    // Asked while the store is still empty, which has to give 0 and not fail.
    EXPECT_EQ(c->GetStatusDam(2), 0) << "no statuses";
    Fighter(2);
    c->AddStatus(0, 100u, 1u, 2);
    c->AddStatus(0, 101u, 1u, 2);
    // Written directly, because admission refuses a stack above the maximum. The energy must use
    // the smaller number: 5 x 2 = 10, not 15.
    Body(*c, 101)->nCount = 3;
    Body(*c, 101)->nMaxCount = 2;
    EXPECT_EQ(c->GetStatusDam(2), 10) << "blade: 5 x min(3, 2)";
    EXPECT_EQ(c->GetStatusDam(4), 7) << "sword";
    EXPECT_EQ(c->GetStatusDam(3), 0);
    EXPECT_EQ(c->GetStatusDam(1), 0) << "no energy of its own";
}

// ---- auras and shown buffs

TEST_F(StatusTest, AurasAndShownBuffs) {
    // Effect 300 is the one row in the table, so 301 stands for an effect that does not exist.
    effecttest::InstallEffects({effecttest::Row(300)});
    EntityManager::AddFactory(std::make_shared<EffectEntityFactory>());
    // A monster of the monster manager, where the effect finds it.
    auto c = Monster(1, false);
    // Effect id 0 means no effect and is refused. A failed call must leave no entry for aura 5
    // behind, otherwise the later delete would find something to remove.
    EXPECT_FALSE(c->AddAurasEffect(5, 0));
    EXPECT_FALSE(c->AddAurasEffect(5, 301)) << "no row: no handle comes back";
    EXPECT_TRUE(effecttest::Made().empty());
    EXPECT_TRUE(c->m_dicAurasEffectID.empty());
    EXPECT_FALSE(c->DelAurasEffect(5));
    EXPECT_TRUE(c->AddAurasEffect(5, 300));
    EXPECT_EQ(effecttest::Made(), std::vector<std::uint32_t>{300}) << "bound to the monster";
    EXPECT_EQ(c->m_dicAurasEffectID.size(), 1u);
    EXPECT_TRUE(c->DelAurasEffect(5));
    EXPECT_TRUE(c->m_dicAurasEffectID.empty());

    auto held = std::make_shared<CCreatureBuffInfo>();
    held->uBuffID = 8;
    held->uLeftTime = 1.0f;
    c->m_dicBuff[8] = held;
    auto other = std::make_shared<CCreatureBuffInfo>();
    other->uBuffID = 9;
    c->m_dicBuff[9] = other;
    // The list names 3, which is not held, and then the two held buffs. The first held match, 8,
    // takes over its new time; 9 comes after it and keeps its 0. Buff 3 is not added.
    c->SyncBuff({CCreatureBuffInfo{3, 0, 5.0f}, CCreatureBuffInfo{8, 0, 4.0f}, CCreatureBuffInfo{9, 0, 6.0f}});
    EXPECT_EQ(held->uLeftTime, 4.0f);
    EXPECT_EQ(other->uLeftTime, 0.0f) << "only the first held entry is taken";
    // Removing a buff that is not held does nothing; the next call takes 8 away and leaves 9.
    c->RemoveBuff(3);
    c->RemoveBuff(8);
    EXPECT_EQ(c->m_dicBuff.size(), 1u);
    EXPECT_EQ(c->m_dicBuff.count(9), 1u);
}

TEST_F(StatusTest, WithoutFightValuesNothingHappens) {
    Row({.id = 110});
    auto c = Fighter(1);
    // Cleared after the creature was registered, so it can still be found as its own master and
    // each call gets as far as asking for the fight values.
    c->fight = nullptr;
    c->AddStatus(0, 110u, 1u, 1);
    c->AddStatus(110, 1, 1, false, 1, 0, false, true);
    c->AddStatus(110, std::uint64_t{1});
    c->_UpdateBuff(5.0f, 0.1f);
    c->CheckFightCDTimeChange(true);
    EXPECT_EQ(c->GetStatusDam(2), 0);
    EXPECT_FALSE(c->InUnContorl());
    EXPECT_TRUE(c->icons.empty());
    // A record with a status store but no attributes is enough here: the answer follows the
    // store's current animation, and no status or flag has been set.
    c->fight = std::make_shared<CFormularData>();
    c->fight->m_status = std::make_shared<CCharaFightStatus>();
    c->fight->m_status->m_nCurStatusAnim = eStatusAnim_Stun;
    EXPECT_TRUE(c->InUnContorl());
}

}  // namespace
}  // namespace crttest
