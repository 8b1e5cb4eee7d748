/*
 * Builds the world in which an attack's secrets and statuses are tested: two fighters with
 * hand-filled fight data, tables filled from the rows below, and a queue of fixed cards in place
 * of chance. SetUp makes both fighters, aims the attacker at the target and builds the AttackState
 * last; a test then edits slots or statuses, queues cards and runs the state's methods. The tables
 * and the chance source are static, so the fixture sets them up for each test and resets them in
 * TearDown. A test that queues cards must itself ask afterwards whether they were drawn.
 */
#pragma once
// Fighters with their fight data and a skill slot, the secret and status
// rows the attack's secrets read, and the scripted cards of the shared
// chance source, for the tests of an attack's secrets and statuses.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CreatureTestSupport.h"
#include "Fight/CCharOtherData.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/CCharaFightStatus.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CFormularData.h"
#include "Fight/CSecretStatusData.h"
#include "Stage/core/ChanceSource.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "TervaloUtil/Tables/CStatusTable.h"
#include "TervaloUtil/Tables/CStatusTableFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace crttest {

// A fighter that counts its status-icon refreshes.
class SecretFighter : public CMonster {
public:
    explicit SecretFighter(std::uint64_t uid) : CMonster(tEntity_Class_Monster, tEntity_Class_Monster, uid, true) {}
    // Only calls with status id 0 count as a refresh; a call for one particular status is passed
    // on uncounted. Both kinds still reach CMonster, so the fighter behaves as an ordinary monster
    // while it is being watched.
    void UpdateStatusIcon(const std::vector<std::int32_t>& ids, std::int32_t nStatusId) override {
        if (nStatusId == 0) ++iconRefreshes;
        CMonster::UpdateStatusIcon(ids, nStatusId);
    }
    int iconRefreshes = 0;
};

// Secret rows: the status of level 1 (and 2) and what fires them.
inline const std::vector<tablefixture::Cells> kSecretRows = {
    {{"m_nID", "1"}, {"m_strActiveType", "UseSkill"}, {"m_strActDoubleType", "SkillAct"}, {"m_nActDoubleValue", "3"},
     {"m_strEffect", "101|101"}},
    {{"m_nID", "2"}, {"m_strActiveType", "UseSkill"}, {"m_strActDoubleType", "TargetState"},
     {"m_nActDoubleValue", "105"}, {"m_strEffect", "101"}},
    // Its doubling kind has no cell text: the tests teach the converter one.
    {{"m_nID", "3"}, {"m_strActiveType", "UseSkill"}, {"m_strActDoubleType", "State"}, {"m_nActDoubleValue", "106"},
     {"m_strEffect", "101"}},
    {{"m_nID", "4"}, {"m_strActiveType", "UseSkill"}, {"m_strActDoubleType", "Crit"}, {"m_strEffect", "101"}},
    {{"m_nID", "5"}, {"m_strActiveType", "UseSkill"}, {"m_strEffect", "121"}, {"m_nCancleCount", "2"},
     {"m_strClearType", "Attack"}, {"m_strClearStateID", "131"}, {"m_bIsTargetState", "True"}},
    {{"m_nID", "6"}, {"m_strActiveType", "UseSkill"}, {"m_strEffect", "130"}, {"m_strClearType", "Miss"}},
    {{"m_nID", "7"}, {"m_strActiveType", "UseSkill"}, {"m_strEffect", "125"}, {"m_nCancleCount", "4"}},
    {{"m_nID", "8"}, {"m_strActiveType", "UseSkill"}, {"m_strEffect", "128"}, {"m_nCancleCount", "3"}},
    {{"m_nID", "9"}, {"m_strActiveType", "HeroHP"}, {"m_nActNeedCount", "30"}, {"m_strEffect", "102"},
     {"m_bIsTargetState", "True"}},
    {{"m_nID", "10"}, {"m_strActiveType", "HeroHP"}, {"m_nActNeedCount", "50"}, {"m_strEffect", "103"},
     {"m_bIsTargetState", "True"}},
    {{"m_nID", "11"}, {"m_strActiveType", "UseSkill"}, {"m_strEffect", "107"}, {"m_nCancleCount", "2"},
     {"m_strClearType", "Attack"}},
    {{"m_nID", "12"}, {"m_strActiveType", "KillMonseter"}, {"m_strEffect", "102"}},
    {{"m_nID", "13"}, {"m_strActiveType", "TargetDie"}, {"m_strEffect", "103"}},
    {{"m_nID", "14"}, {"m_strActiveType", "BeAttack"}, {"m_strEffect", "102"}, {"m_bIsTargetState", "True"}},
    {{"m_nID", "15"}, {"m_strActiveType", "BeCrit"}, {"m_strEffect", "103"}, {"m_bIsTargetState", "True"}},
    {{"m_nID", "16"}, {"m_strActiveType", "UseSkill"}, {"m_strEffect", "0"}},
    {{"m_nID", "17"}, {"m_strActiveType", "UseSkill"}, {"m_strEffect", "999"}},
    {{"m_nID", "18"}, {"m_strActiveType", "UseSkill"}, {"m_strActDoubleType", "Crit"}, {"m_strEffect", "105"}},
    {{"m_nID", "19"}, {"m_strActiveType", "UseSkill"}, {"m_strEffect", "101"}, {"m_nCancleCount", "2"},
     {"m_strClearType", "GeDang"}, {"m_strClearStateID", "131"}},
    {{"m_nID", "20"}, {"m_strActiveType", "BeCrit"}, {"m_strEffect", "107"}, {"m_nCancleCount", "2"},
     {"m_strClearType", "Crit"}},
    {{"m_nID", "21"}, {"m_strActiveType", "BeAttack"}, {"m_strEffect", "107"}, {"m_nCancleCount", "2"},
     {"m_strClearType", "GeDang"}},
    {{"m_nID", "22"}, {"m_strActiveType", "UseSkill"}, {"m_strEffect", "126|126"}, {"m_nCancleCount", "1"},
     {"m_strClearType", "BeAttack"}, {"m_strClearStateID", "131|132"}},
};

// Status rows: plain buffs and debuffs and the special kinds the secrets read.
inline const std::vector<tablefixture::Cells> kStatusRows = {
    {{"m_nID", "101"}, {"m_bIfStatusAdvantageous", "True"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "102"}, {"m_bIfStatusAdvantageous", "True"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "103"}, {"m_bIfStatusAdvantageous", "True"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "105"}, {"m_bIfStatusAdvantageous", "False"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "106"}, {"m_bIfStatusAdvantageous", "True"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "107"}, {"m_bIfStatusAdvantageous", "True"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "108"}, {"m_bIfStatusAdvantageous", "False"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "121"}, {"m_bIfStatusAdvantageous", "True"}, {"m_strSpecialType", "DaoQiAttack"},
     {"m_nSpecialValue", "7"}, {"m_nSpecialIndex", "2"}, {"m_nNeedTargetStateID", "106"},
     {"m_nAddTargetStateCount", "3"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "126"}, {"m_bIfStatusAdvantageous", "True"}, {"m_strSpecialType", "TargetStateAttack"},
     {"m_nSpecialValue", "4"}, {"m_nSpecialIndex", "1"}, {"m_nNeedTargetStateID", "105"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "130"}, {"m_bIfStatusAdvantageous", "True"}, {"m_strSpecialType", "MyStateAttack"},
     {"m_nSpecialValue", "9"}, {"m_nSpecialIndex", "3"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "125"}, {"m_bIfStatusAdvantageous", "False"}, {"m_strSpecialType", "DamagePer"},
     {"m_nSpecialValue", "5"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "128"}, {"m_bIfStatusAdvantageous", "False"}, {"m_strSpecialType", "SecretZhongDu"},
     {"m_nMaxCount", "5"}},
    {{"m_nID", "131"}, {"m_bIfStatusAdvantageous", "False"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "216"}, {"m_bIfStatusAdvantageous", "True"}, {"m_strSpecialType", "XiuWei"},
     {"m_nSpecialValue", "8"}, {"m_nSpecialIndex", "2"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "217"}, {"m_bIfStatusAdvantageous", "True"}, {"m_strSpecialType", "XiuWei"},
     {"m_nSpecialValue", "100"}, {"m_nSpecialIndex", "3"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "225"}, {"m_bIfStatusAdvantageous", "True"}, {"m_strSpecialType", "DamagePer"},
     {"m_nSpecialValue", "50"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "226"}, {"m_bIfStatusAdvantageous", "True"}, {"m_strSpecialType", "DamagePer"},
     {"m_nSpecialValue", "-50"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "227"}, {"m_bIfStatusAdvantageous", "True"}, {"m_strSpecialType", "HeroPro"},
     {"m_nSpecialValue", "15"}, {"m_nSpecialIndex", "4"}, {"m_nMaxCount", "2"}},
    {{"m_nID", "228"}, {"m_bIfStatusAdvantageous", "True"}, {"m_strSpecialType", "HeroPro"},
     {"m_nSpecialValue", "6"}, {"m_nSpecialIndex", "5"}, {"m_nNeedTargetStateID", "3"}, {"m_nMaxCount", "5"}},
};

// Whatever Fighter() makes is destroyed in TearDown, so a test may add fighters without cleaning
// up after itself. The static helpers take a CMonster, so they work on the attacker, the target
// and added fighters alike.
class AttackSecretsTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        // Cards left in the queue by an earlier test would be dealt to this one, so the source
        // starts anew before anything can draw.
        stage::ChanceSource::ResetInstance();
        tablefixture::Install<CSkillSecretTable, CSkillSecretTableFixture>(kSecretRows);
        tablefixture::Install<CStatusTable, CStatusTableFixture>(kStatusRows);
        // Secret row 3 is the one whose doubling kind is written "State". Without this entry the
        // converter has no value for that text.
        CSkillSecretTable::m_dicActDoubleType.Set("State", eSkillSecret_ActDoubleType::eActDoubleType_State);
        attacker = Fighter(11);
        target = Fighter(20);
        // The target is given twice, as the single current target and as the only entry of the
        // target list. A test that wants several targets replaces the list.
        attacker->SetTarget(target);
        attacker->Targets({target});
        // The cast names the same skill id, 501, that Fighter() puts in the slot, so cast and slot
        // agree. A test that changes one has to change the other.
        attacker->m_SkillCastInfo.uSkillID = 501;
        mainroletest::Master();
        // Built last, when the attacker already has its target, its target list and its cast.
        state = std::make_shared<AttackState>(attacker);
    }
    void TearDown() override {
        // Teardown runs against the order of setup: the state goes before the attacker it was
        // built on, the fighters are destroyed while the tables still stand, and the base fixture
        // comes last.
        state.reset();
        for (const auto& f : fighters) f->Destroy();
        fighters.clear();
        attacker.reset();
        target.reset();
        stage::ChanceSource::ResetInstance();
        CSkillSecretTable::ResetStatics();
        CStatusTable::ResetStatics();
        CreatureTest::TearDown();
    }

    // A fighter at HP 100 of 100 whose attacking slot is the first, with
    // its secret's first attack still to come.
    std::shared_ptr<SecretFighter> Fighter(std::uint64_t uid) {
        // Builds the fight data by hand, part by part, because the helpers below and the secrets
        // reach into these parts directly. SetUp already uses uids 11 and 20, so a further fighter
        // should take another one.
        auto f = std::make_shared<SecretFighter>(uid);
        auto data = std::make_shared<CFormularData>();
        data->m_charattr = std::make_shared<CCharAttr>();
        data->m_lv2 = CFightingLV2::MakeEmpty();
        data->m_status = std::make_shared<CCharaFightStatus>();
        data->m_charother = std::make_shared<CCharOtherData>();
        data->m_secretData = std::make_shared<CSecretStatusData>();
        auto slot = std::make_shared<CCharSkillOther>();
        // Skill 501 at level 1. These slots carry no secret yet: a test sets m_nSecretID and
        // m_nSecretlevel to a row of kSecretRows to arm one.
        slot->m_nSkillID = 501;
        slot->m_nSkillLv = 1;
        slot->m_nGongFaType = 2;
        slot->m_bIsFirstAttack = true;
        slot->m_nMaxActIndex = 1;
        data->m_charother->m_lstSkill[0] = slot;
        f->m_formulardata = data;
        f->SetMaxHp(100);
        f->SetHp(100);
        // Held in two places: the manager makes the fighter part of the world, and the list is
        // what TearDown walks to destroy it.
        manager.Add(f);
        fighters.push_back(f);
        return f;
    }
    // Follows the pointers without checks, as do Other and Store, so it is meant for fighters
    // whose data is filled the way Fighter() fills it. It returns a reference into the live data:
    // writing through it changes the fighter itself.
    static CCharSkillOther& Slot(CMonster& f) { return *f.GetFormularData()->m_charother->GetCurAttackSkill(); }
    static CCharOtherData& Other(CMonster& f) { return *f.GetFormularData()->m_charother; }
    static CCharaFightStatus& Store(CMonster& f) { return *f.GetFormularData()->m_status; }
    // The result may be null, which is how a status the fighter does not have is told apart from
    // one it has.
    static std::shared_ptr<CCharacterBodyStatus> Entry(CMonster& f, std::int32_t id) {
        return Store(f).GetStateDataByID(id);
    }
    // A missing status counts as 0 stacks, so a test can compare against 0 without looking for the
    // entry first.
    static std::int32_t Stacks(CMonster& f, std::int32_t id) {
        const auto e = Entry(f, id);
        return e ? e->nCount : 0;
    }
    // Gives a fighter a status from itself.
    static void Give(CMonster& f, std::int32_t id, std::int32_t nCount = 1, std::int32_t nMaxClear = 0,
                     bool bRepeat = true) {
        // Both uid arguments are the fighter's own. By default it adds one stack with no clear
        // count and with repeats allowed.
        f.AddStatus(id, f.GetUid(), f.GetUid(), true, nCount, nMaxClear, true, bRepeat);
    }
    // The cards the next draws take, then one card no draw may take: a draw
    // too many takes it, a draw too few leaves a scripted card.
    static void Cards(std::initializer_list<int> cards) {
        auto& chance = stage::ChanceSource::GetInstance();
        // Leftovers are dropped first, so that the number of cards counted later belongs to this
        // call alone. For example, Cards({0, 0}) leaves 0, 0 and the sentinel in the queue, and
        // Cards({}) leaves just the sentinel, which checks that nothing is drawn.
        chance.ClearQueuedDraws();
        chance.QueueDraws(cards);
        chance.QueueDraws({kSentinel});
    }
    static void ExpectAllCardsDrawn() {
        // One card left means exactly the scripted ones were taken. After Cards({0, 0}) the queue
        // holds three: two draws leave 1, a single draw leaves 2, and a third draw takes the
        // sentinel and leaves 0.
        EXPECT_EQ(stage::ChanceSource::GetInstance().QueuedDraws(), 1u) << "a draw too few (above 1) or too many (0)";
    }
    // The check looks at how many cards are left and not at their values, so this number matters
    // only in that it is easy to spot when it turns up in a result.
    static constexpr int kSentinel = 7777;

    // Shares ownership of every fighter made, attacker and target included. TearDown therefore has
    // to clear this list as well as the two pointers below before those fighters can be freed.
    std::vector<std::shared_ptr<SecretFighter>> fighters;
    std::shared_ptr<SecretFighter> attacker, target;
    std::shared_ptr<AttackState> state;
};

}  // namespace crttest
