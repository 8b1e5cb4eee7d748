// The end of an attack in a local fight: without a follow-up, the fighter is
// reset for its next turn and goes back to its place.

#include <gtest/gtest.h>

#include "MonsterTestSupport.h"
#include "Tervalo/Creatures/States/AttackHost.h"
#include "Tervalo/Creatures/States/AttackState.h"

namespace crttest {
namespace {

class StayingHost : public AttackHost {
public:
    bool StaysForNextAttack(CBiology&, CBiology&) override { return stays; }
    bool FollowUp(AttackState&, float, float) override { return !chained; }
    bool stays = false;
    bool chained = false;
};

class AttackFollowUpTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        Register(StateID_BattleIng);
        State(kFight);
        attackHost = std::make_shared<StayingHost>();
        AttackHost::Set(attackHost);
    }
    void TearDown() override {
        AttackHost::Set(nullptr);
        MonsterTest::TearDown();
    }
    // A fighter away from its born position (1, 3), attacking a target.
    std::shared_ptr<CMonster> Away(std::uint64_t uid) {
        auto m = Standing(uid, 5.0f, 5.0f);
        m->SetBornPos(1.0f, 3.0f);
        m->Update(0.0f, 0.0f);
        return m;
    }
    std::shared_ptr<StayingHost> attackHost;
};

TEST_F(AttackFollowUpTest, TheExitWalksTheFighterBackUnlessItStaysOrTheChainGoesOn) {
    struct Case {
        bool stays, chained, back;
    };
    std::uint64_t uid = 40;
    for (const Case& k : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        attackHost->stays = k.stays;
        attackHost->chained = k.chained;
        auto m = Away(uid++);
        auto target = Standing(uid++, 8.0f, 8.0f);
        m->SetTarget(target);
        AttackState state(m);
        state.StartCommand(1.0f, StateID_BattleIng);
        state._TimeEvent_ExitState(2.0f, 0.0f);
        EXPECT_TRUE(state.m_bExitedAttackState);
        EXPECT_EQ(m->m_bStartEndAttack, k.back) << k.stays << k.chained;
        m->Update(2.1f, 0.1f);
        // A staying fighter is restored where the call-back puts it; a
        // chained one has not moved.
        if (!k.stays) {
            EXPECT_EQ(m->GetPos().x, k.back ? 1.0f : 5.0f) << k.chained;
        }
    }
}

}  // namespace
}  // namespace crttest
