// One attack turned into more in a local fight: the double hit, the
// counter-attack with its swap back, the chained and the unique skills with
// the cards they draw, and the combo check that ends a chained action.

#include <gtest/gtest.h>

#include "AttackFightTestSupport.h"
#include "CustomSkillTestSupport.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/enumFightingLV2.h"
#include "HaldenEngine/Animation/AnimatorHasID.h"
#include "Stage/anim/NameHash.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"

namespace crttest {
namespace {

// Plays local attacks between a red and a blue fighter and checks what follows each one. A case
// casts a skill, queues the cards its rolls should draw, lets time pass or calls the state's exit
// directly, and asks Drawn whether the draws matched. An empty queue thus checks that no roll took
// place. Results are read from the fighters' other data, from the state's own fields and from the
// connect entries a chained or unique skill leaves. SetUp's skill table gives these ids their
// acts, which decide whether one skill can continue another.
constexpr std::int64_t kActs = 101, kNext = 102, kNoActs = 201, kOwnSide = 202, kCustom = 900;
// A selected custom skill of this child type makes the hero's skill type 3, which the last case
// needs for its animator value.
constexpr std::int32_t kSpearChildType = 9;

class AttackCombosTest : public AttackFightTest {
protected:
    void SetUp() override {
        AttackFightTest::SetUp();
        // The first row plays acts 1 and 2 and continues with act 3, the act the second row starts
        // with, so these two chain. The third has no acts, the fourth is aimed at the own side,
        // and 104 serves as the unique skill.
        Skills({Rule(kActs, "1|2", "3"), Rule(kNext, "3|4"), Rule(kNoActs, ""),
                Rule(kOwnSide, "", "0", "WoFangDanTi"), Rule(104, "9")});
        red = Fighter(1, true, 0);
        blue = Fighter(2, false, 0);
    }
    void TearDown() override {
        // Some cases add custom skills to this manager; the reset keeps them out of the next case.
        GameCustomSkillMgr::ResetInstance();
        AttackFightTest::TearDown();
    }
    // An outer-school fist skill of the acts, continuing with act `next`.
    static Cells Rule(std::int64_t id, const char* acts, const char* next = "0",
                      const char* objects = "DiFangDanTi") {
        return {{"m_nID", std::to_string(id)}, {"m_strAction", acts},       {"m_nNextActID", next},
                {"m_strType", "WaiGong"},      {"m_strChildType", "BoJi"},  {"m_strSkilObjectType", objects}};
    }
    // The fighter's unique skill in its fourth slot, fired by the outcome.
    static void Unique(CBiology& c, eJueJiActType type, std::int32_t rate) {
        // Sets both the outcome the skill waits for and the fighter's current outcome to the same
        // type. They always match, so a skill that does not fire was refused for its type, its
        // owner or its rate.
        CCharOtherData& o = Other(c);
        o.m_lstSkill[eSel_JueJi] = std::make_shared<CCharSkillOther>();
        o.m_lstSkill[eSel_JueJi]->m_nSkillID = 104;
        o.m_eJueJiType = type;
        o.m_eCurAttackType = type;
        o.m_nJueJiRate = rate;
    }
    // Away from its born position, so that a return shows.
    static void Away(CMonster& m) {
        // Shifts the fighter by 2 along x and clears the return flag, so a flag found set later
        // was set by the attack under test.
        const stage::Vector3 at = m.GetPos();
        m.SetPos(at.x + 2.0f, at.z, 0.0f);
        m.m_bStartEndAttack = false;
    }

    std::shared_ptr<ShowingFighter> red, blue;
};

// ---- double hits

TEST_F(AttackCombosTest, TheDoubleHitRollIsPerMilleAndARateOf0DrawsNoCard) {
    // The roll succeeds when the card is below the rate: with 150, card 149 hits twice and card
    // 150 does not. At rate 0 the roll is skipped and no card is used.
    struct Case {
        std::int32_t rate;
        std::vector<int> cards;
        bool doubleHit;
    };
    const Case cases[] = {{150, {0}, true}, {150, {149}, true}, {150, {150}, false}, {0, {}, false}};
    for (const Case& k : cases) {
        Rate(*red, eFightingLV2_DoubleHit, k.rate);
        auto s = Cast(red, blue, kNoActs);
        ASSERT_NE(s, nullptr);
        Cards(k.cards);
        PassOf(red, 0.2f);  // the action plays
        EXPECT_TRUE(Drawn()) << k.rate;
        EXPECT_EQ(s->IsDoubleHit, k.doubleHit) << k.rate << " " << (k.cards.empty() ? -1 : k.cards[0]);
        EXPECT_EQ(Other(*red).m_bDoubleHit, k.doubleHit);
        // A flag left on would make the next round's attack count as the granted one, which draws
        // no card.
        Other(*red).m_bDoubleHit = false;
    }
}

TEST_F(AttackCombosTest, AGrantedActionOrACounterAttackerDrawsNoCardAndTheGrantIsUsedUp) {
    Rate(*red, eFightingLV2_DoubleHit, 1000);
    // One round sets only the granted flag, the other only the counter flag. The rate of 1000
    // would otherwise call for a roll, so each flag alone must prevent it.
    for (bool bGranted : {true, false}) {
        auto s = Cast(red, blue, kNoActs);
        Other(*red).m_bDoubleHit = bGranted;
        Other(*red).m_bStrike = !bGranted;
        Cards({});
        PassOf(red, 0.2f);
        EXPECT_TRUE(Drawn()) << bGranted;
        EXPECT_FALSE(s->IsDoubleHit);
        EXPECT_FALSE(Other(*red).m_bDoubleHit) << "a granted double hit grants no other";
    }
}

TEST_F(AttackCombosTest, AnOwnSideOrLongRangeCustomSkillNeverDoubleHits) {
    Rate(*red, eFightingLV2_DoubleHit, 1000);
    customskilltest::Add(kCustom, static_cast<std::int32_t>(kNoActs));  // presented by the row without acts
    CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(kCustom);
    ASSERT_NE(custom, nullptr);
    // Changes the skill held by the manager itself, so the casts below see it. The flag is taken
    // back further down to show that being long-range, not being custom, rules out the double hit.
    custom->bIsLongRange = true;
    for (std::int64_t skill : {kOwnSide, kCustom}) {
        auto s = Cast(red, blue, skill);
        ASSERT_NE(s, nullptr);
        Cards({});
        PassOf(red, 0.2f);
        EXPECT_TRUE(Drawn()) << skill;
        EXPECT_FALSE(s->IsDoubleHit) << skill;
    }
    // A custom skill that is not long-range does.
    custom->bIsLongRange = false;
    auto s = Cast(red, blue, kCustom);
    Cards({999});
    PassOf(red, 0.2f);
    EXPECT_TRUE(Drawn());
    EXPECT_TRUE(s->IsDoubleHit);
}

// ---- counter-attacks

TEST_F(AttackCombosTest, ACounterAfterADodgeAddsItsValueButNeverANegativeOne) {
    // The blue fighter's own rate is 100. An added 200 makes 300, so card 299 counters and 300
    // does not. An added -50 counts as nothing and leaves the limit at 100, although the log line
    // still prints the -50.
    struct Case {
        std::int32_t added;
        int card;
        bool counters;
    };
    Rate(*blue, eFightingLV2_StrickBack, 100);
    for (const Case& k : {Case{200, 299, true}, Case{200, 300, false}, Case{-50, 99, true}, Case{-50, 100, false}}) {
        stage::LogCapture logs;
        // The outcome and its added value are set afresh each round, so no round depends on what
        // the call before it left in them.
        Other(*blue).m_ePreAttackType = ePreAttack_Dodge;
        Other(*blue).m_nPreAttackAddValue = k.added;
        Cards({k.card});
        EXPECT_EQ(AttackState::CanFanJi(blue, red), k.counters) << k.added << " " << k.card;
        EXPECT_TRUE(Drawn());
        const std::string line = "LastPreAttackType:ePreAttack_Dodge AttackID：2  FanJiRate Add :" + std::to_string(k.added);
        EXPECT_TRUE(logs.Contains(stage::LogLevel::Warning, line));
    }
    // Death is decided before the roll, so the card queue stays untouched.
    blue->SetHp(0);
    Cards({});
    EXPECT_FALSE(AttackState::CanFanJi(blue, red)) << "a dead fighter does not hit back";
    EXPECT_TRUE(Drawn());
}

TEST_F(AttackCombosTest, ALocalCounterSwapsTheFightersAndItsOwnExitSwapsThemBack) {
    // Both rates are certain, but only one card is queued below. A second roll, by the red fighter
    // against the counter, would make the Drawn check fail.
    Rate(*blue, eFightingLV2_StrickBack, 1000);
    Rate(*red, eFightingLV2_StrickBack, 1000);  // it may not counter the counter
    Other(*blue).m_nStrikeID = static_cast<std::int32_t>(kActs);
    Other(*red).m_eCurAttackType = eJueJiAct_Crit;
    Away(*red);
    stage::LogCapture logs;
    auto s = Cast(red, blue, kNoActs);
    Cards({999});
    PassOf(red, 1.2f);  // the exit
    EXPECT_TRUE(Drawn()) << "the counter roll, and nothing after it";
    // The exit reuses the first attack's state with its two sides exchanged: blue becomes the
    // attacker and red the target. The code after the swap has to read the fighters from the
    // state, not from who cast it.
    EXPECT_EQ(s->m_obj, blue) << "the state's creature is the counter-attacker";
    EXPECT_EQ(s->AttackTarget(), red);
    EXPECT_TRUE(Other(*blue).m_bStrike);
    EXPECT_EQ(Other(*red).m_eCurAttackType, eJueJiAct_None);
    EXPECT_EQ(blue->Target(), red);
    EXPECT_EQ(blue->m_SkillCastInfo.uSkillID, kActs);
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Warning, "反击 AttackID:2  TargetID:1"));
    // The red fighter's way back is held until the counter-attack has ended; otherwise the target
    // would walk off during the blow.
    EXPECT_FALSE(red->m_bStartEndAttack) << "nobody goes back yet";

    // The counter-attack runs as an attack of its own; its exit draws no card.
    PassOf(blue, 1.3f);
    // The counter runs in a state object of the blue fighter's own, separate from s, and its exit
    // has to be called on that object.
    auto counter = std::dynamic_pointer_cast<AttackState>(blue->CurState());
    ASSERT_NE(counter, nullptr);
    Cards({});
    counter->_TimeEvent_ExitState(2.5f, 0.0f);
    EXPECT_TRUE(Drawn());
    EXPECT_FALSE(Other(*blue).m_bStrike);
    EXPECT_EQ(counter->m_obj, red) << "swapped back";
    EXPECT_EQ(counter->AttackTarget(), blue);
    EXPECT_TRUE(red->m_bStartEndAttack) << "the first attacker walks back";
}

// ---- chained and unique skills

TEST_F(AttackCombosTest, ASkillChainsAlwaysWhenItsFirstActContinuesTheCurrentOneElseHalfTheTime) {
    struct Case {
        const char* nextActs;  // the next skill's acts; the current one continues with act 3
        int card;
        bool chains;
    };
    // The current skill continues with act 3. If the next skill starts with 3, it chains on any
    // card, even 99; if 3 only comes second, as in 4|3, the card must be below 50. A card is drawn
    // in the certain case too, and the connect entry carries it.
    for (const Case& k : {Case{"3|4", 0, true}, Case{"3|4", 99, true}, Case{"4|3", 49, true}, Case{"4|3", 50, false}}) {
        Skills({Rule(kActs, "1|2", "3"), Rule(kNext, k.nextActs), Rule(104, "9")});
        // A round casts the first skill again, so the fighter's place in its list of skills goes
        // back to the start.
        fight.TimeManger().GetMember(1, true)->m_nAttSkillIndex = 0;
        Away(*red);
        auto s = Cast(red, blue, kActs);
        Cards({k.card});
        s->_TimeEvent_ExitState(1.2f, 0.0f);
        EXPECT_TRUE(Drawn()) << k.nextActs << " " << k.card;
        const std::vector<std::string> connected{"connect 1 102 " + std::to_string(k.card)};
        EXPECT_EQ(TakeConnected(), k.chains ? connected : std::vector<std::string>{}) << k.nextActs << " " << k.card;
        EXPECT_EQ(red->m_bStartEndAttack, !k.chains) << "a chained fighter stays";
    }
}

TEST_F(AttackCombosTest, AnotherSchoolOrKindOfNextSkillDoesNotChainAndDrawsNoCard) {
    for (const char* kind : {"m_strChildType", "m_strType"}) {
        // Starts from the row that would chain for certain and changes a single cell, so the
        // refusal comes from that cell.
        Cells next = Rule(kNext, "3|4");
        next[kind] = std::string(kind) == "m_strType" ? "XinFa" : "JianFa";
        Skills({Rule(kActs, "1|2", "3"), next});
        auto s = Cast(red, blue, kActs);
        Cards({});
        s->_TimeEvent_ExitState(1.2f, 0.0f);
        EXPECT_TRUE(Drawn()) << kind;
        EXPECT_TRUE(TakeConnected().empty()) << kind;
    }
}

TEST_F(AttackCombosTest, AUniqueSkillFiresOnlyOnItsOutcomes) {
    struct Case {
        bool own;  // else the target's
        eJueJiActType type;
        bool fires;
    };
    // The attacker's unique skill answers to what it did itself, a plain hit or a critical one.
    // The target's answers to what happened to it: being hit, dodging, a miss or its own counter.
    // Each type appears on the side where it must not fire, too, except for dodge and miss.
    const Case cases[] = {{true, eJueJiAct_Crit, true},         {true, eJueJiAct_Attack, true},
                          {true, eJueJiAct_BeAttacked, false},  {true, eJueJiAct_Strick, false},
                          {false, eJueJiAct_BeAttacked, true},  {false, eJueJiAct_Dodge, true},
                          {false, eJueJiAct_Miss, true},        {false, eJueJiAct_Strick, true},
                          {false, eJueJiAct_Crit, false},       {false, eJueJiAct_Attack, false}};
    for (const Case& k : cases) {
        // Both sides are cleared because the row before may have armed the other fighter. A unique
        // flag left on would also make this exit that skill's own end, which rolls nothing.
        for (auto* f : {red.get(), blue.get()}) {
            Other(*f).m_lstSkill[eSel_JueJi].reset();
            Other(*f).m_bUniqueSkill = false;
        }
        CMonster& who = k.own ? static_cast<CMonster&>(*red) : *blue;
        Unique(who, k.type, 100);
        auto s = Cast(red, blue, kNoActs);
        // No next skill: the time line has nothing after the current one.
        fight.TimeManger().GetMember(1, true)->m_lstFightSkill[1].m_nSkillID = 0;
        // The rate is 100, so 99 is the highest card that fires. A row that must not fire has to
        // stop before it draws.
        Cards(k.fires ? std::vector<int>{99} : std::vector<int>{});
        s->_TimeEvent_ExitState(1.2f, 0.0f);
        EXPECT_TRUE(Drawn()) << k.own << " " << k.type;
        const std::string connect = "connect " + std::string(k.own ? "1" : "2") + " 104 99";
        EXPECT_EQ(TakeConnected(), k.fires ? std::vector<std::string>{connect} : std::vector<std::string>{})
            << k.own << " " << k.type;
        EXPECT_EQ(Other(who).m_bUniqueSkill, k.fires);
        // Firing also clears the outcome that set the skill off.
        if (k.fires) {
            EXPECT_EQ(Other(who).m_eCurAttackType, eJueJiAct_None);
        }
    }
}

TEST_F(AttackCombosTest, AUniqueRateOf0WithNoAttributeNeverFires) {
    Unique(*red, eJueJiAct_Attack, 0);
    auto s = Cast(red, blue, kNoActs);
    // Takes the chained skill out of the way, and the slot stays empty for the second cast below.
    fight.TimeManger().GetMember(1, true)->m_lstFightSkill[1].m_nSkillID = 0;
    Cards({});
    s->_TimeEvent_ExitState(1.2f, 0.0f);
    EXPECT_TRUE(Drawn());
    EXPECT_TRUE(TakeConnected().empty());
    // The attribute alone is a rate.
    Rate(*red, eFightingLV2_UniqueSkillPer, 10);
    s = Cast(red, blue, kNoActs);
    // The attribute adds 10 to a rate of 0, so card 9 is the last one that fires.
    Cards({9});
    s->_TimeEvent_ExitState(1.2f, 0.0f);
    EXPECT_TRUE(Drawn());
    EXPECT_EQ(TakeConnected(), (std::vector<std::string>{"connect 1 104 9"}));
}

TEST_F(AttackCombosTest, AtAUniqueSkillsOwnExitBothFightersAreResetAndWalkBack) {
    // Marks the red fighter's attack as the unique skill itself. Its exit then rolls for nothing
    // more and clears both fighters' outcomes, so the same skill is not set off again.
    Other(*red).m_bUniqueSkill = true;
    Other(*red).m_eCurAttackType = eJueJiAct_Crit;
    Other(*blue).m_eCurAttackType = eJueJiAct_Dodge;
    Away(*red);
    // The target is moved as well, because this exit sends both fighters home and not just the
    // attacker.
    Away(*blue);
    auto s = Cast(red, blue, kNoActs);
    Cards({});
    s->_TimeEvent_ExitState(1.2f, 0.0f);
    EXPECT_TRUE(Drawn()) << "no chained or unique roll";
    for (auto* f : {red.get(), blue.get()}) {
        EXPECT_FALSE(Other(*f).m_bUniqueSkill) << f->GetUid();
        EXPECT_EQ(Other(*f).m_eCurAttackType, eJueJiAct_None) << f->GetUid();
        EXPECT_TRUE(f->m_bStartEndAttack) << f->GetUid();
    }
}

// ---- the combo check

TEST_F(AttackCombosTest, WithEveryTargetDeadTheComboCheckHoldsTheAttackUntilPastItsExitShare) {
    auto s = Cast(red, blue, kNoActs);
    red->Targets({blue});
    blue->SetHp(0);
    stage::AnimStateInfo current;
    // The limit is 0.8 and must be passed: 0.8 itself still holds the attack, 0.81 ends it.
    current.normalizedTime = 0.8f;
    EXPECT_TRUE(s->PlayComboAction(current));
    EXPECT_FALSE(s->m_bExitedAttackState);
    current.normalizedTime = 0.81f;
    EXPECT_TRUE(s->PlayComboAction(current)) << "it answers true, even with a row without acts";
    EXPECT_TRUE(s->m_bExitedAttackState);
}

TEST_F(AttackCombosTest, TheLastActOfAChainHandsOverPastItsShareAndEndsTheAttack) {
    // The red fighter's hero has a spear art of its own selected: skill type 3.
    customskilltest::Add(kCustom, static_cast<std::int32_t>(kNoActs));
    GameCustomSkillMgr::GetInstance().GetCustomSkill(kCustom)->nChildType = kSpearChildType;
    // Learnt and selected in this order, the custom skill becomes the hero's outer-school choice.
    // The assertion below stops the case early if the skill type is not the one the animator value
    // is built from.
    const std::shared_ptr<CHero> hero = fightmodes::Hero(1);
    auto learnt = std::make_shared<CCharSkill>();
    learnt->SetServerData(rostertest::CustomSkill(kCustom, 1));
    hero->GetHeroInfo().m_lstSkillID.push_back(learnt);
    hero->SetSelSkill(eSel_WaiGong, kCustom);
    ASSERT_EQ(hero->GetSkillType(), 3);
    struct Case {
        bool bNext;
        float t;
        bool exits;
    };
    // With a next skill the attack hands over once past 0.8 of the act; without one it plays on
    // until past 1. Both limits are strict, so 0.8 and 1.0 themselves do not end it.
    for (const Case& k : {Case{true, 0.8f, false}, Case{true, 0.81f, true}, Case{false, 1.0f, false},
                          Case{false, 1.01f, true}}) {
        CTimeMember& member = *fight.TimeManger().GetMember(1, true);
        member.m_nAttSkillIndex = 0;
        member.m_lstFightSkill[1].m_nSkillID = k.bNext ? kNext : 0;
        auto s = Cast(red, blue, kActs);
        stage::StateAnimator* animator = red->GetEntity()->GetAnimator();
        // Set to 0 so that a value found later was written by this round. It stays 0 when no skill
        // follows, even if the attack ends.
        animator->SetInteger(AnimatorHasID::g_iStateHashID, 0);
        stage::AnimStateInfo current;
        current.shortNameHash = stage::NameHash("attack_sword_comb_12_2");  // the row's last act
        current.normalizedTime = k.t;
        EXPECT_TRUE(s->PlayComboAction(current)) << "the row lists acts";
        EXPECT_EQ(s->m_bExitedAttackState, k.exits) << k.bNext << " " << k.t;
        // From acts 1, 2 (two of them) to acts 3, 4, with the hero's skill type 3.
        EXPECT_EQ(animator->GetInteger(AnimatorHasID::g_iStateHashID), k.bNext && k.exits ? 422341 : 0);
    }
    // Another state, or a row without acts: nothing ends, and the answer is the acts.
    auto s = Cast(red, blue, kActs);
    stage::AnimStateInfo other;
    // This is the first act of the pair, not the last. The time of 2 is past both limits, so only
    // the act's name keeps the attack going.
    other.shortNameHash = stage::NameHash("attack_sword_comb_12_1");
    other.normalizedTime = 2.0f;
    EXPECT_TRUE(s->PlayComboAction(other));
    EXPECT_FALSE(s->m_bExitedAttackState);
    s = Cast(red, blue, kNoActs);
    EXPECT_FALSE(s->PlayComboAction(other));
}

}  // namespace
}  // namespace crttest
