// The end of an attack: without a follow-up, the fighter is reset for its
// next turn and goes back to its place, unless a server-seeded or arena
// fight has it attack the same target next.

#include <gtest/gtest.h>

#include "MonsterTestSupport.h"

#include <optional>

#include "Fight/Fight.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Utilites/Core/ResetRegistry.h"

namespace crttest {
namespace {

class AttackFollowUpTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        Register(StateID_BattleIng);
        State(kFight);
    }
    void TearDown() override {
        MonsterTest::TearDown();    // destroys the fighters first: each holds its states, and they it
        ResetRegistry::ResetAll();  // the arena replay's counter flag a case arms
    }
    // A fighter away from its born position (1, 3), attacking a target.
    std::shared_ptr<CMonster> Away(std::uint64_t uid) {
        auto m = Standing(uid, 5.0f, 5.0f);
        m->SetBornPos(1.0f, 3.0f);
        m->Update(0.0f, 0.0f);
        return m;
    }
};

TEST_F(AttackFollowUpTest, TheExitWalksTheFighterBackUnlessItStaysOrTheChainGoesOn) {
    struct Case {
        bool arena, seeded, stays, chained, back;
    };
    std::uint64_t uid = 40;
    const Case cases[] = {{false, false, false, false, true}, {false, false, true, false, true},
                          {false, true, true, false, false}, {true, false, true, false, false},
                          {true, false, false, true, false}, {true, false, false, false, true}};
    for (const Case& k : cases) {
        auto m = Away(uid++);
        auto target = Standing(uid++, 8.0f, 8.0f);
        m->Position(1);
        target->Position(2);
        m->SetTarget(target);
        // A cart fight replays a record, a seeded fight the server's; either
        // says whether the fighter attacks the same target next.
        fightmodes::Cart(k.arena);
        fightmodes::ReplayNext(1, k.stays ? 2 : 9);
        Fight fight;
        std::optional<fightmodes::Seeded> seeded;
        if (k.seeded) {
            seeded.emplace(fight, fightmodes::Seeded::Members{{1, m->GetUid()}, {2, target->GetUid()}},
                           std::vector{fightmodes::SeededAction(1, k.stays ? 2 : 9)});
            ASSERT_TRUE(seeded->installed);
        }
        // The arena replay's manager: its next action is a counter-attack.
        ArenaFightMgr::Instance().IsNeedStrike(k.chained);
        AttackState state(m);
        state.StartCommand(1.0f, StateID_BattleIng);
        state._TimeEvent_ExitState(2.0f, 0.0f);
        EXPECT_TRUE(state.m_bExitedAttackState);
        EXPECT_EQ(m->m_bStartEndAttack, k.back) << k.arena << k.seeded << k.stays << k.chained;
        EXPECT_FALSE(ArenaFightMgr::Instance().IsNeedStrike()) << "a counter is used once";
        m->Update(2.1f, 0.1f);
        // A staying fighter is restored where the call-back puts it; a
        // chained one has not moved.
        if (!k.stays || !(k.arena || k.seeded)) {
            EXPECT_EQ(m->GetPos().x, k.back ? 1.0f : 5.0f) << k.chained;
        }
    }
}

}  // namespace
}  // namespace crttest
