// What a fighter does in the fight cycle: starting a skill, the time line's
// next and unique skill, the return to the born position and the fast second
// attack, the damage display queue, the HP preset of replays, death, and a
// whole fight on the fight harness played through the fighters.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MonsterTestSupport.h"

#include "Fight/CCharOtherData.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/Fight.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Messages/Msg_C_S_ReqHeroDie.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Tervalo/ServerFight/FightReplay.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "TervaloUtil/Tables/CSkillInfoTable.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Fight/FightHarness.h"
#include "tests/Fight/FightMembers.h"
#include "tests/Fight/FormulaFixture.h"
#include "tests/Tervalo/Creatures/CustomSkillTestSupport.h"

namespace crttest {
namespace {

constexpr std::int32_t kFightState = 8;
// Fighters are tied to the roster by this id: a fighter made with hero id 7 is a red one whose
// death can touch the hero, and one made with 0 has no hero.
constexpr std::int64_t kHeroId = 7;
constexpr std::int64_t kPetId = 70;
// Skill 900 gets no row of its own in the skill table. It is reached through its icon, which a
// test sets to 22, the guided skill's row.
constexpr std::int64_t kPlainSkill = 21, kGuideSkill = 22, kCustomSkill = 900;

// Puts fighters on a real fight and replaces the ends they talk to: the HUD records what it is
// told to show, the battle screen keeps the id of the last hero shown, and the count-down is only
// counted. Tests read those three, the states commanded and the message queues.
class FighterActionsTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        // The guide and stance states are added after the base set-up, because that set-up resets
        // the state registry and would drop them.
        Register(StateID_Guide);
        Register(StateID_BattleIng);
        State(kFightState);
        Screen(eUI_MainBattle, &battle);
        // Counts the calls instead of running a count-down. A test reads 1 as "an ordinary fight
        // was decided" and 0 as "still going on".
        GameTransitions::Get().fightCountDown = [this] { ++countDowns; };
        Row(1);
        // The skill list and the level list run in parallel: entry 0 is skill 21 at level 3, which
        // the fast second attack test reads back.
        monsters->m_dic.Get(1)->m_lstSkillID = {kPlainSkill};
        monsters->m_dic.Get(1)->m_lstSkillLv = {3};
        skills = std::make_shared<CSkillInfoTable>();
        CSkillInfoTable::m_instance = skills;
        // The second value is the guide time, and it chooses the state: 0 sends the fighter
        // straight to the attack, 0.8 sends it to the guide state first.
        SkillRow(kPlainSkill, 0.0f, "Palm");
        SkillRow(kGuideSkill, 0.8f, "Storm");
        // The hero must be in the roster before a fighter takes its id, since the death tests look
        // at what happens to this same object.
        hero = fightmodes::Hero(kHeroId);
        GameData::ResetInstance();
        hudNode = stage::World::GetInstance().CreateNode("HUD");
        hud = hudNode->AddComponent<RecordingHUD>();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    }
    void TearDown() override {
        // The game state was given the address of a fight, so it is told to forget it before the
        // pets, the HUD and the tables go.
        GameState::GetInstance().SetRunningFight(nullptr);
        GamePetMgr::GetInstance().CleanUp(false);  // a pet holds its states, and they it
        stage::World::GetInstance().DestroyImmediate(hudNode);
        GameData::ResetInstance();
        CSkillInfoTable::ResetStatics();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        MonsterTest::TearDown();
    }

    // Adds a row to the live table, which the fixture and the table's static instance share, so a
    // row added in mid-test is seen at once.
    void SkillRow(std::int64_t id, float guide, const std::string& name) {
        auto row = std::make_shared<CSkillInfoPair>();
        row->m_nID = static_cast<std::int32_t>(id);
        row->m_fguideTime = guide;
        row->m_strname = name;
        skills->m_dic.Set(row->m_nID, row);
    }
    // A loaded fighter born at (x, z), with full fight values of 100 HP; a
    // hero id above 0 makes it red.
    std::shared_ptr<CMonster> Fighter(std::uint64_t uid, std::int64_t heroId, float x, float z) {
        auto m = Monster(uid, 1, tEntity_Class_Monster, true);
        // The model stands exactly where the born position is set below, so a new fighter is
        // already at home. A test that wants to see a return must move it away first.
        m->m_ent = Shared(Make(kPlainModel, {x, 0.0f, z}));
        EXPECT_TRUE(m->InitConfigureAndChangeModel());
        m->HeroMonsterID(heroId);
        // Replaces whatever record the fighter had with one of 100 HP. The HP on the creature is
        // set separately and has to be kept equal to it by hand.
        m->m_formulardata = fightharness::MakeRecord(static_cast<std::int64_t>(uid), 100);
        m->SetMaxHp(100);
        m->SetHp(100);
        m->SetBornPos(x, z);
        return m;
    }
    // A plain fight with the fighters on its time line and sides.
    void OnFight(std::initializer_list<std::pair<std::uint64_t, eCampFlag>> sides) {
        // Starting from an empty fight lets one test call this several times, as the death test
        // does for its three fights.
        fight.Reset();
        fight.Phalanx().SetTitle({3.0f, 3.0f});
        std::int32_t key = 0;
        for (const auto& [uid, camp] : sides) {
            // The increment sits in the first call, so the two numbers differ by one: the first
            // fighter takes side place 0 and time line key 1, the third 2 and 3, and a fourth
            // would take place 0 again with key 4.
            fight.Phalanx().AddMember(fightmembers::Side(uid, camp, key++ % 3));
            fight.TimeManger().AddMember(fightmembers::Timed(uid, 1.0f, key));
        }
        GameState::GetInstance().SetRunningFight(&fight);
    }
    // The fighter's pet, standing where it was born.
    std::shared_ptr<CPet> Pet(CMonster& fighter) {
        // The pet lives in the pet manager and the fighter knows it only by id, so both steps are
        // needed for the fighter to find it.
        std::shared_ptr<CPet> pet = GamePetMgr::GetInstance().Create(static_cast<std::uint64_t>(kPetId));
        fighter.PetOnlyID(kPetId);
        return pet;
    }
    // The fighter must be on the time line. One that was never added, or has died, has no member,
    // and the null pointer would be dereferenced here.
    CTimeMember& Member(std::uint64_t uid) { return *fight.TimeManger().GetMember(uid, true); }
    // The number is what gets displayed and hpLeft is the HP the target ends with. They are
    // independent: a number of 30 with 60 left takes a target from 100 to 60, not to 70.
    static std::shared_ptr<CAttTargetDamResult> Result(float t, std::uint64_t attacker, std::int16_t status,
                                                       std::int32_t number, std::int32_t hpLeft) {
        auto r = std::make_shared<CAttTargetDamResult>();
        r->fTime = t;
        r->result.stAttackerWho = attacker;
        r->result.ucStatus = status;
        r->result.stTagNum = number;
        r->result.nTagHp = hpLeft;
        return r;
    }
    // Reads both outgoing queues without emptying them, so the count adds up over a whole test:
    // "still 1" later on means nothing new was sent. Order holds within a queue, not between the
    // two.
    static std::vector<std::shared_ptr<MsgBase>> Sent() {
        std::vector<std::shared_ptr<MsgBase>> all;
        for (auto* q : {&MsgMgrInstance::GetInstance().m_lstMsg, &MsgMgrInstance::GetInstance().m_lstCheckMsg}) {
            for (int i = 0; i < q->Count(); ++i) all.push_back(q->Get(i));
        }
        return all;
    }

    MainBattleLogic battle;
    std::shared_ptr<CHero> hero;
    int countDowns = 0;
    std::shared_ptr<CSkillInfoTable> skills;
    stage::SceneNode* hudNode = nullptr;
    RecordingHUD* hud = nullptr;
    Fight fight;
};

// ---- skills and the time line

TEST_F(FighterActionsTest, UseSkillGuidesShowsOrClearsTheWaitThenAttacks) {
    auto red = Fighter(1, kHeroId, 1.0f, 3.0f);
    auto blue = Fighter(2, 0, 4.0f, 3.0f);
    OnFight({{1, eCamp_Red}, {2, eCamp_Bule}});
    red->SetTarget(blue);
    // Turned on so that the step line looked for below can appear in the captured log. The base
    // tear-down sets the configuration back.
    GlobleConfig::m_bLogAllState = true;
    stage::LogCapture logs;

    red->UseSkill(kGuideSkill, 2, 0, false);
    EXPECT_EQ(red->m_SkillCastInfo.uSkillID, kGuideSkill);
    EXPECT_EQ(red->m_SkillCastInfo.uSkillLevel, 2u);
    EXPECT_EQ(red->m_SkillCastInfo.uTargetID, 2u);
    // The cast position is the caster's own x of 1, not the target's 4.
    EXPECT_EQ(red->m_SkillCastInfo.vCastPos.x, 1.0f);
    EXPECT_EQ(Commanded(*red), StateID_Guide);
    const auto lines = logs.Messages();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "士兵Step5_1"), lines.end());
    // A guided skill leaves the battle screen untouched in this call. The plain skill below does
    // set its id.
    EXPECT_EQ(battle.OnlyID(), 0u);

    // A red hero fighter shows the skill, with its name on a strike.
    CCharSkillOther& slot = *red->m_formulardata->m_charother->GetCurAttackSkill();
    // Starts from 4 so that the reset to 0 by the strike can be seen. The wait flag is raised next
    // for the same reason: it must survive red's skill, while blue's must be cleared.
    slot.m_nCurActIndex = 4;
    Member(1).m_bWaitUseSkill = true;
    red->UseSkill(kPlainSkill, 3, 5, true);
    EXPECT_EQ(battle.OnlyID(), static_cast<std::uint64_t>(kHeroId));
    EXPECT_TRUE(Member(1).m_bWaitUseSkill);
    EXPECT_TRUE(slot.m_bIsFirstAttack);
    EXPECT_EQ(slot.m_nCurActIndex, 0);
    EXPECT_EQ(Commanded(*red), StateID_Attack);

    // Any other fighter clears its member's wait instead, unless the player
    // defends a replay.
    Member(2).m_bWaitUseSkill = true;
    blue->UseSkill(kPlainSkill, 1, 0, true);
    EXPECT_FALSE(Member(2).m_bWaitUseSkill);
    EXPECT_EQ(battle.OnlyID(), static_cast<std::uint64_t>(kHeroId)) << "the battle screen shows no one else";
    EXPECT_EQ(Commanded(*blue), StateID_Attack);
    fightmodes::Replay(true);
    blue->UseSkill(kPlainSkill, 1, 0, false);
    // The 7 left by red turns into 0, the hero id blue was made with. That change is how the test
    // sees blue's skill reach the screen when the player defends.
    EXPECT_EQ(battle.OnlyID(), 0u);
}

// The cast record is written before any row is looked up. A skill whose row is not found therefore
// still shows up as cast, but commands no state.
TEST_F(FighterActionsTest, UseSkillStopsAfterTheCastRecordWithoutItsRows) {
    auto blue = Fighter(2, 0, 4.0f, 3.0f);
    const StateID before = Commanded(*blue);
    // Skill 900 takes icon 22, so the row with guide time 0.8 answers for it and blue goes to the
    // guide state.
    customskilltest::Add(kCustomSkill, static_cast<std::int32_t>(kGuideSkill));
    blue->UseSkill(kCustomSkill, 1, 0, false);  // its icon's row guides
    EXPECT_EQ(blue->m_SkillCastInfo.uSkillID, kCustomSkill);
    EXPECT_EQ(Commanded(*blue), StateID_Guide);

    auto other = Fighter(3, 0, 5.0f, 3.0f);
    // Removes the whole table. The other fighter is as new as blue was at the top, so the state
    // noted for blue serves as its "unchanged" value too.
    CSkillInfoTable::ResetStatics();
    other->UseSkill(kPlainSkill, 1, 0, false);
    EXPECT_EQ(other->m_SkillCastInfo.uSkillID, kPlainSkill);
    EXPECT_EQ(Commanded(*other), before);
}

// Follows the attack index through one turn: it starts at 0 (skill 101), a look-ahead answers 102
// without moving it, the real start moves it to 1, the unique skill jumps to slot 3, and clearing
// returns it to 0.
TEST_F(FighterActionsTest, TheTimeLineAnswersTheNextAndTheUniqueSkill) {
    auto red = Fighter(1, kHeroId, 1.0f, 3.0f);
    auto blue = Fighter(2, 0, 4.0f, 3.0f);
    OnFight({{1, eCamp_Red}, {2, eCamp_Bule}});
    CTimeMember& member = Member(1);
    EXPECT_EQ(red->GetNextSkillID(false), 102);  // skills 101..103, unique 104
    EXPECT_EQ(member.m_nAttSkillIndex, 0) << "a look-ahead changes nothing";
    EXPECT_EQ(red->StartNextSkill(), 102);
    EXPECT_EQ(member.m_nAttSkillIndex, 1);
    EXPECT_EQ(red->StartJueJiSkill(2), 104);
    EXPECT_EQ(member.m_nAttSkillIndex, 3);
    red->ClearAttIndex();
    EXPECT_EQ(member.m_nAttSkillIndex, 0);

    // No target left, or an unusable unique slot: the turn order refuses.
    fight.Phalanx().DelMember(2);
    EXPECT_EQ(red->StartNextSkill(), 0);
    // Level 0 alone is enough to refuse the unique skill. An id of 0 is tried after it.
    member.m_lstFightSkill[CTimeMember::kJueJiSlot].m_nSkillLevel = 0;
    EXPECT_EQ(red->StartJueJiSkill(2), 0);
    member.m_lstFightSkill[CTimeMember::kJueJiSlot].m_nSkillID = 0;
    EXPECT_EQ(red->StartJueJiSkill(2), 0);

    member.m_bWaitUseSkill = true;
    // Passing true does not raise the flag. The call clears the member's wait and leaves the time
    // line with a wait time of 0.5.
    red->SetWaitUseSkill(true);
    EXPECT_FALSE(member.m_bWaitUseSkill);
    EXPECT_EQ(fight.TimeManger().WaitTime(), 0.5f);
}

// Runs the same calls twice, since there are two ways to have no member: no running fight at all,
// and a running fight that does not know the fighter. Both must answer 0 and leave everything
// alone.
TEST_F(FighterActionsTest, WithoutAFightOrAMemberTheTimeLineOperationsDoNothing) {
    auto red = Fighter(1, kHeroId, 1.0f, 3.0f);
    // With pet id 0 the pet calls below have no pet to act on either.
    red->m_lPetOnlyID = 0;
    auto check = [&] {
        EXPECT_EQ(red->GetNextSkillID(false), 0);
        EXPECT_EQ(red->StartNextSkill(), 0);
        EXPECT_EQ(red->StartJueJiSkill(2), 0);
        red->ClearAttIndex();
        red->SetWaitUseSkill(false);
        red->CheckPetFollowInBattle(0.0f, 0.0f);
        red->CheckPetStopMove();
        red->SetPetDead();
    };
    check();  // no fight
    OnFight({});
    check();  // a fight with an empty time line
    // A null result is refused and not queued, so the final result stays null and showing
    // everything shows nothing.
    EXPECT_FALSE(red->AddDamageResult(nullptr));
    EXPECT_EQ(red->GetFinalResult(), nullptr);
    red->OnSeeDamage(1.0f, true, true);
    EXPECT_TRUE(hud->shown.empty());
}

// ---- return and restore

TEST_F(FighterActionsTest, TheReturnRestoresAtOnceAtTheBornPositionElseInTheNextFrame) {
    auto red = Fighter(1, kHeroId, 1.0f, 3.0f);
    const std::shared_ptr<CPet> pet = Pet(*red);
    red->CheckPetFollowInBattle(0.0f, 0.0f);
    ASSERT_EQ(pet->Master(), red) << "the pet follows its fighter";
    GameState::GetInstance().SetRunningFight(&fight);
    // Pausing first makes the return's effect visible: it lifts the pause read with false and
    // leaves the one read with true.
    fight.StartPause();
    red->MoveToBornPos(2.0f, 0.1f);
    EXPECT_EQ(Commanded(*red), StateID_BattleIng) << "in the same call";
    EXPECT_FALSE(fight.Pause(false)) << "the monsters' side goes on";
    EXPECT_TRUE(fight.Pause(true));
    GameState::GetInstance().SetRunningFight(nullptr);

    // Clears what the first return left behind, so the flag checked below can only come from the
    // second one.
    red->m_bStartEndAttack = false;
    red->SetPos(6.0f, 2.0f, 0.0f);
    red->Update(0.0f, 0.0f);  // the stance is taken
    red->MoveToBornPos(3.0f, 0.2f);
    EXPECT_TRUE(red->m_bStartEndAttack);
    // The time handed in is only stored. The update below runs with time 0.1, well before 3.0, and
    // still brings the fighter home, so the wait is for the next frame and not for a moment in
    // time.
    EXPECT_EQ(red->m_fTime, 3.0f);
    EXPECT_EQ(red->GetPos().x, 6.0f) << "not yet";
    red->Update(0.1f, 0.1f);
    EXPECT_FALSE(red->m_bStartEndAttack);
    EXPECT_EQ(red->GetPos().x, 1.0f);
    EXPECT_EQ(red->GetPos().z, 3.0f);
    EXPECT_EQ(pet->Master(), nullptr) << "the pet is back at its place";
}

// A speed above 0 arms one extra attack. The first restore spends it and keeps the target; the
// second finds it spent, sets the speed to 0 and drops the target.
TEST_F(FighterActionsTest, TheFastSecondAttackIsMadeOnceThenDisarmed) {
    auto blue = Fighter(2, 0, 4.0f, 3.0f);
    auto red = Fighter(1, kHeroId, 1.0f, 3.0f);
    blue->SetTarget(red);
    blue->SetFastPlaySpeed(1.5f);
    blue->RestoreBattling(0.0f, 0.0f);
    EXPECT_EQ(blue->m_SkillCastInfo.uSkillID, kPlainSkill) << "the row's skill 0";
    EXPECT_EQ(blue->m_SkillCastInfo.uSkillLevel, 3u);
    EXPECT_EQ(blue->m_SkillCastInfo.uTargetID, 1u);
    EXPECT_EQ(blue->Target(), red);
    EXPECT_EQ(Commanded(*blue), StateID_Attack);
    EXPECT_TRUE(blue->HasDoneSecondAttack());
    blue->RestoreBattling(0.0f, 0.0f);
    EXPECT_EQ(blue->FastPlaySpeed(), 0.0f);
    EXPECT_FALSE(blue->HasDoneSecondAttack());
    EXPECT_EQ(blue->Target(), nullptr);
}

TEST_F(FighterActionsTest, InACartFightAFighterAttackingTheSameTargetNextStays) {
    auto red = Fighter(1, kHeroId, 1.0f, 3.0f);
    auto blue = Fighter(2, 0, 4.0f, 3.0f);
    // These places must match the recorded attack, which names place 1 striking place 2. The
    // fighter's ids play no part in that record.
    red->Position(1);
    blue->Position(2);
    struct Case {
        bool cart, tourn, targetDead;
        float x;
    };
    // An x of 6 means the fighter stayed, 1 means it went home. It stays in a cart or a tournament
    // fight, but goes home when the target is dead, or when neither mode is on even though the
    // same attack is recorded next.
    for (const Case& c : {Case{true, false, false, 6.0f}, Case{false, true, false, 6.0f},
                          Case{true, false, true, 1.0f}, Case{false, false, false, 1.0f}}) {
        fightmodes::Cart(c.cart);
        fightmodes::Tourn(c.tourn);
        fightmodes::ReplayNext(1, 2);
        blue->SetHp(c.targetDead ? 0 : 100);
        // Moved away again in every pass, because an earlier one may have sent it home.
        red->SetPos(6.0f, 3.0f, 0.0f);
        red->SetTarget(blue);
        red->RestoreBattling(0.0f, 0.0f);
        EXPECT_EQ(red->GetPos().x, c.x) << c.cart << c.tourn << c.targetDead;
    }
    // A server-computed fight keeps it there too.
    fightmodes::Tourn(false);
    OnFight({{1, eCamp_Red}, {2, eCamp_Bule}});
    // Must stay a named object until the end of the test: its destructor clears the server fight.
    // The last case left blue at 100 HP and both modes off, so the seeded record alone can keep
    // red here.
    const fightmodes::Seeded seeded(fight, {{1, 1}, {2, 2}}, {fightmodes::SeededAction(1, 2)});
    ASSERT_TRUE(seeded.installed);
    red->SetPos(6.0f, 3.0f, 0.0f);
    red->SetTarget(blue);
    red->RestoreBattling(0.0f, 0.0f);
    EXPECT_EQ(red->GetPos().x, 6.0f);
}

// ---- damage display

TEST_F(FighterActionsTest, DueResultsAreShownInOrderAndTheRestWait) {
    auto blue = Fighter(2, 0, 4.0f, 3.0f);
    // Numbers 5, 10 and 15 are made from the times, so the HUD's record tells which result was
    // shown and in what order.
    for (float t : {0.5f, 1.0f, 1.5f}) {
        ASSERT_TRUE(blue->AddDamageResult(Result(t, 0, 0, static_cast<std::int32_t>(t * 10), 90)));
    }
    // Answers the newest result, the one due at 1.5, and leaves it in the queue.
    EXPECT_EQ(blue->GetFinalResult()->fTime, 1.5f);
    blue->OnSeeDamage(1.0f, true, false);
    // The result due exactly at 1.0 is shown as well, so the time limit is inclusive.
    ASSERT_EQ(hud->shown.size(), 2u);
    EXPECT_EQ(hud->shown[0].nNumber, 5);
    EXPECT_EQ(hud->shown[1].nNumber, 10);
    EXPECT_EQ(blue->m_lstSeeDam.size(), 1u);
    EXPECT_TRUE(blue->m_lstKill.empty());

    // With the last argument true the due time no longer counts: the result for 1.5 is shown
    // although the time given is 0.
    blue->OnSeeDamage(0.0f, false, true);
    ASSERT_EQ(hud->shown.size(), 3u);
    EXPECT_EQ(hud->shown[2].nNumber, 15);
    EXPECT_TRUE(blue->m_lstSeeDam.empty());
}

// Each row queues one result on a target with 100 HP and checks style, number and HP. Two rows
// stand out: a hero's status blow shows nothing but still takes the HP, and a miss keeps the HP
// only for the hero, not for the pet.
TEST_F(FighterActionsTest, TheStyleFollowsTheAttackerAndTheHPIsTakenUnlessMissed) {
    auto blue = Fighter(2, 0, 4.0f, 3.0f);
    // The pet as the pet manager holds it, where the number's style finds it.
    GamePetMgr::GetInstance().Create(50);
    auto hero = Fighter(1, kHeroId, 1.0f, 3.0f);
    // Any height other than 0 would do. It lets the test tell a restore, shown at this height,
    // from the other numbers, shown at 0.
    blue->fInteractiveHeight = 2.5f;
    constexpr std::int16_t kCrit = CAttTargetResult::kCritical, kMiss = CAttTargetResult::kMiss,
                           kStatus = CAttTargetResult::kAddsStatus;
    struct Case {
        std::uint64_t attacker;  // 50 the pet, 1 a hero, 99 nobody
        std::int16_t status;
        std::int32_t number;
        bool shown;
        FightNumberType style;
        std::int32_t shownNumber;
        std::int32_t hp;  // after the result (it leaves 60)
    };
    const Case cases[] = {
        {50, kCrit, 30, true, FNT_CritPetAttackMonster, 30, 60},
        {1, kCrit, 30, true, FNT_Crit, 30, 60},
        {50, kStatus, 30, true, FNT_PetAttackMonsterNormal, 30, 60},
        {1, kStatus, 30, false, FNT_Status, 0, 60},
        {50, 0, 30, true, FNT_PetAttackMonsterNormal, 30, 60},
        {99, 0, 30, true, FNT_NormalAttack, 30, 60},
        {50, kMiss, 0, true, FNT_PetAttackMonsterNormal, 0, 60},
        {1, kMiss, 0, true, FNT_Miss, 0, 100},
        {1, 0, -40, true, FNT_Restore, 40, 60},
    };
    for (const Case& c : cases) {
        hud->shown.clear();
        // Back to 100 each time, so that 60 afterwards proves this row's result was applied. Even
        // the restore row falls to 60: the HP comes from the result, not from the number.
        blue->SetHp(100);
        blue->AddDamageResult(Result(0.0f, c.attacker, c.status, c.number, 60));
        blue->OnSeeDamage(0.0f, true, false);
        SCOPED_TRACE(std::to_string(c.attacker) + " status " + std::to_string(c.status));
        // Has to stop the test on a wrong count, because the first entry is read right below.
        ASSERT_EQ(hud->shown.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(hud->shown[0].eType, c.style);
            EXPECT_EQ(hud->shown[0].nNumber, c.shownNumber);
            EXPECT_EQ(hud->shown[0].fHeight, c.style == FNT_Restore ? 2.5f : 0.0f);
        }
        EXPECT_EQ(blue->GetHp(), c.hp);
    }
    // A cart or tournament replay applies the HP itself; the mark of a blow
    // of several hits keeps the result's HP elsewhere.
    blue->IsArenaStatus(true);
    // The arena mark stays on for both passes, so the tournament switch alone makes the difference
    // between 100 and 60.
    for (const bool bTourn : {true, false}) {
        fightmodes::Tourn(bTourn);
        blue->SetHp(100);
        blue->AddDamageResult(Result(0.0f, 1, 0, 30, 60));
        blue->OnSeeDamage(0.0f, true, false);
        EXPECT_EQ(blue->GetHp(), bTourn ? 100 : 60) << bTourn;
    }
}

// The preset is only stored when set. Applying it is a separate call that does nothing in a local
// fight, and a preset of 0 counts as none: the HP stays at 40 and does not drop to 0.
TEST_F(FighterActionsTest, TheAttackHPPresetHoldsInCartAndTournamentFightsOnly) {
    auto blue = Fighter(2, 0, 4.0f, 3.0f);
    blue->SetAttackHP(40);
    blue->UpdateAttackHP();
    EXPECT_EQ(blue->GetHp(), 100) << "a local fight";
    fightmodes::Tourn(true);
    blue->UpdateAttackHP();
    EXPECT_EQ(blue->GetHp(), 40);
    blue->SetAttackHP(0);
    blue->UpdateAttackHP();
    EXPECT_EQ(blue->GetHp(), 40);
}

// ---- death

TEST_F(FighterActionsTest, ARedFightersDeathAsksOnceForTheHeroBeforeTheBattleIsOver) {
    auto red = Fighter(1, kHeroId, 1.0f, 3.0f);
    const std::shared_ptr<CHero> hero2 = fightmodes::Hero(kHeroId + 1);
    auto red2 = Fighter(3, kHeroId + 1, 1.0f, 4.0f);
    auto blue = Fighter(2, 0, 4.0f, 3.0f);
    const std::shared_ptr<CPet> pet = Pet(*red);
    OnFight({{1, eCamp_Red}, {3, eCamp_Red}, {2, eCamp_Bule}});
    red->OnDead();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    const auto* msg = dynamic_cast<const Msg_C_S_ReqHeroDie*>(sent[0].get());
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->lOnlyID, kHeroId);
    EXPECT_TRUE(hero->Die());
    EXPECT_TRUE(pet->Die());
    EXPECT_EQ(red->TotalCount(), 0);
    // A dead fighter is off the time line, so it gets no more turns.
    EXPECT_EQ(fight.TimeManger().GetMember(1, true), nullptr);
    EXPECT_EQ(countDowns, 0) << "the red side fights on";

    // Once no fighter is left the battle is over: a death asks nothing.
    fight.Phalanx().DelMember(2);
    // With fighters 2 and 3 gone from the sides, the battle is already over when red2 dies, so its
    // hero is neither reported nor marked dead.
    fight.Phalanx().DelMember(3);
    red2->OnDead();
    EXPECT_EQ(Sent().size(), 1u) << "none after the battle is over";
    EXPECT_FALSE(hero2->Die());
    // The last red fighter's death decides a fight.
    auto last = Fighter(5, 0, 1.0f, 6.0f);
    // This fighter has hero id 0, so its death adds no message. The count of 1 at the end of the
    // test covers it too.
    OnFight({{5, eCamp_Red}, {2, eCamp_Bule}});
    last->OnDead();
    EXPECT_EQ(countDowns, 1) << "the red side is empty";

    // In a cart fight the server fight hears of it instead: it keeps the
    // hero for its revival.
    fightmodes::Cart(true);
    const std::shared_ptr<CHero> hero3 = fightmodes::Hero(kHeroId + 2);
    auto red3 = Fighter(4, kHeroId + 2, 1.0f, 5.0f);
    OnFight({{4, eCamp_Red}, {2, eCamp_Bule}});
    red3->OnDead();
    EXPECT_TRUE(hero3->Die());
    // Revives the heroes the server fight was told about. That hero3 comes back shows that its
    // death was passed on.
    ServerFightMgrEx::Instance().CheckDieHero();
    EXPECT_FALSE(hero3->Die()) << "revived";
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(countDowns, 1) << "not an ordinary fight";
}

// ---- a whole fight

// Stands in for the attack state: it resolves the hit through the harness,
// queues the results on the target, shows them at the hit's time (the
// target dies there when no HP is left) and sends the attacker back.
class HarnessAttackState : public ObjectState {
public:
    // The hit must come before the end: the attacker goes home at 0.6, after the target has taken
    // its damage at 0.3.
    static constexpr float kHitAfter = 0.3f, kEndAfter = 0.6f;
    // The harness is kept by reference and used when an attack starts, so it has to outlive the
    // last attack.
    HarnessAttackState(std::shared_ptr<CBiology> obj, fightharness::FightHarness& h) : ObjectState(std::move(obj)), harness(h) {
        m_aimStateID = StateID_Attack;
    }
    StateID m_StateID() const override { return StateID_Attack; }
    // The blow is resolved at once, but its results are queued with a due time 0.3 later, the same
    // moment as the hit event. An attack started at 2.0 is shown, and its HP taken, at 2.3.
    void StartCommand(float fTime, StateID) override {
        target = std::dynamic_pointer_cast<CMonster>(m_obj->Target());
        // Without a monster as target no event is added, so neither the hit nor the return ever
        // runs for this command.
        if (!target) return;
        for (const CAttTargetResult& r : harness.Resolve(m_obj->GetUid(), target->GetUid())) {
            auto damage = std::make_shared<CAttTargetDamResult>();
            damage->fTime = fTime + kHitAfter;
            damage->result = r;
            target->AddDamageResult(damage);
            // Notes the target's HP as it is now. The whole-fight test compares it with the
            // previous result to prove that queuing takes no HP.
            queued.push_back({target->GetUid(), r.nTagHp, target->GetHp()});
        }
        AddTimeEvent(fTime + kHitAfter, static_cast<EventFunction>(&HarnessAttackState::Hit));
        AddTimeEvent(fTime + kEndAfter, static_cast<EventFunction>(&HarnessAttackState::End));
    }
    // Lets any command follow, otherwise the return could not take the fighter out of the attack.
    bool PermitCommand(float, StateID) override { return true; }
    void Hit(float fTime, float) {
        // Showing the result is what lowers the HP, so death can only be tested after it.
        target->OnSeeDamage(fTime, true, false);
        if (target->IsDied()) target->OnDead();
    }
    // The wait is cleared before the fighter goes home, because the return is what lets the paused
    // fight go on to the next attack.
    void End(float fTime, float) {
        auto& self = dynamic_cast<CMonster&>(*m_obj);
        self.ResetActCount();
        self.SetWaitUseSkill(true);
        self.MoveToBornPos(fTime, 0.0f);
    }

    struct Queued {
        std::uint64_t target;
        std::int32_t hpLeft;
        std::int32_t hpBefore;
    };
    // Shared by all states of this kind, so the blows of both fighters stand in one list in the
    // order they were made. It outlives a test and must be cleared before use.
    static inline std::vector<Queued> queued;

private:
    fightharness::FightHarness& harness;
    std::shared_ptr<CMonster> target;
};

// Takes the stance and keeps it.
class StanceState : public ObjectState {
public:
    using ObjectState::ObjectState;
    // The same class is also registered for idle, and reports the stance there too.
    StateID m_StateID() const override { return StateID_BattleIng; }
};

// Plays a fight from start to decision with the engine choosing the attacks and the creatures
// carrying them out, then checks that display, HP, death and count-down agree with what was
// resolved.
TEST_F(FighterActionsTest, AHeroAndAMonsterFightItOutThroughTheirSkills) {
    formulafixture::LoadCaptions();
    CFormula::Mods mods(23, 0.0f);
    mods[1] = 0.1f;
    mods[5] = mods[10] = mods[19] = 1.0f;
    mods[11] = 100.0f;
    fightharness::FightHarness harness(std::make_shared<fightharness::CyclingCards>(std::vector<std::int32_t>{10, 20, 30}),
                                       mods, {3.0f, 3.0f});
    auto record = [](std::uint64_t id, std::int64_t hp, std::int32_t attack) {
        auto r = formulafixture::MakeFighter(static_cast<std::int64_t>(id), hp);
        formulafixture::SetBase(*r->m_lv2, eFightingLV2_Attack, attack);
        formulafixture::SetBase(*r->m_lv2, eFightingLV2_Hit, 500);
        return r;
    };
    // Uses the plain skill, whose row has guide time 0, so each command goes straight to the
    // attack state below.
    const std::vector<CFightSkill> skill{CFightSkill{1.0f, 0.0f, kPlainSkill, 1, false}};
    // Red has 5000 HP and attack 1000 against 3000 HP and attack 10, which makes red the winner
    // while blue still gets its turns.
    const auto redRecord = record(1, 5000, 1000), blueRecord = record(2, 3000, 10);
    harness.Add({1, eCamp_Red, 0, 1.0f, redRecord, skill, {}, {}});
    harness.Add({2, eCamp_Bule, 0, 1.5f, blueRecord, skill, {}, {}});
    auto red = Fighter(1, kHeroId, 1.0f, 3.0f);
    auto blue = Fighter(2, 0, 4.0f, 3.0f);
    // The creatures hold the harness's records.
    for (const auto& [m, r] : {std::pair{red, redRecord}, std::pair{blue, blueRecord}}) {
        const auto hp = static_cast<std::int32_t>(r->GetCharAttr(eCharAttr_HP));
        // Creature and engine now share one record, in place of the 100 HP record made with the
        // fighter. The creature's own HP is set to match it.
        m->m_formulardata = r;
        m->SetMaxHp(hp);
        m->SetHp(hp);
    }
    // Drops the recording states of the set-up. They only log commands, and this fight needs
    // states that act on them.
    ObjectState::ResetToDefaults();
    ObjectState::RegisterStateFunc(StateID_Attack, [&harness](const std::shared_ptr<CBiology>& c) {
        return std::make_shared<HarnessAttackState>(c, harness);
    });
    ObjectState::RegisterStateFunc(StateID_BattleIng,
                                   [](const std::shared_ptr<CBiology>& c) { return std::make_shared<StanceState>(c); });
    ObjectState::RegisterStateFunc(StateID_Idle,
                                   [](const std::shared_ptr<CBiology>& c) { return std::make_shared<StanceState>(c); });
    HarnessAttackState::queued.clear();
    GameState::GetInstance().SetRunningFight(&harness.Engine());
    // The game flow hands each attack to its fighter.
    harness.Engine().TurnBased().SetDoneAttackCommandFun([&](const CTurnBased::CElement& e) {
        // Holds the fight while the blow is played. The attacker's return lifts this pause, so an
        // attack that never ended would stop the fight here.
        harness.Engine().StartPause(false);
        auto attacker = e.m_nAttackerID == 1 ? red : blue;
        // The target comes first: using the skill writes its id into the cast record, and the
        // attack state reads it when it starts.
        attacker->SetTarget(e.m_nTargeterID == 1 ? red : blue);
        attacker->UseSkill(e.m_nSkillID, static_cast<std::uint32_t>(e.m_nSkillLevel), 0, false);
    });
    harness.Start(0.1f);
    float now = 0.0f;
    // The frame limit, 500 seconds of fight at 0.1 a frame, only keeps a fight that never ends
    // from hanging the test.
    for (int frame = 0; frame < 5000 && countDowns == 0; ++frame) {
        // The engine moves first and may hand out an attack, then both fighters run with the same
        // time, so their events and due times share one clock.
        harness.Step();
        now += 0.1f;
        for (const auto& m : {red, blue}) m->Update(now, 0.1f);
    }
    EXPECT_EQ(countDowns, 1);
    EXPECT_EQ(harness.Engine().EndFlag(), eWinOrLos_Win);
    // Five more seconds let the last attacker finish its return, and would expose a second
    // count-down.
    for (int frame = 0; frame < 50; ++frame) {
        harness.Step();
        now += 0.1f;
        for (const auto& m : {red, blue}) m->Update(now, 0.1f);
    }
    EXPECT_EQ(countDowns, 1) << "the count-down call-back runs once";
    EXPECT_LT(blue->GetHp(), 1);
    EXPECT_EQ(blue->TotalCount(), 0);
    // Every result was shown over its target, and each HP was taken at the
    // hit's time, not when the result was queued.
    ASSERT_GE(HarnessAttackState::queued.size(), 2u);
    // Compared one to one below, so the HUD must have shown exactly as many numbers as were
    // queued, in the same order.
    EXPECT_EQ(hud->shown.size(), HarnessAttackState::queued.size());
    bool sawRed = false, sawBlue = false;
    for (std::size_t i = 0; i < HarnessAttackState::queued.size(); ++i) {
        const auto& q = HarnessAttackState::queued[i];
        EXPECT_EQ(hud->shown[i].uId, q.target);
        (q.target == 1 ? sawRed : sawBlue) = true;
        // Only neighbours on the same target can be compared. The earlier blow has landed by the
        // time the next one is resolved, so the HP noted then equals what the earlier one left.
        if (i > 0 && HarnessAttackState::queued[i - 1].target == q.target) {
            EXPECT_EQ(q.hpBefore, HarnessAttackState::queued[i - 1].hpLeft);
        }
    }
    EXPECT_TRUE(sawRed && sawBlue) << "both took turns";
    EXPECT_EQ(battle.OnlyID(), static_cast<std::uint64_t>(kHeroId)) << "the hero's skills show on the battle screen";
}

}  // namespace
}  // namespace crttest
