// A verified fight on screen through the real attack state and the game's
// answers to it: once the simulation is checked, the time line plays the
// verified actions in queue mode, each hit takes its results from the next
// action, a fight item makes the fight be simulated again and the queue be
// rebuilt, and the last action ends the fight with the server's flag.

#include <gtest/gtest.h>

#include <optional>

#include "AttackFightTestSupport.h"
#include "Fight/CCharSkillOther.h"
#include "Tervalo/Records/SServerFightData_v2.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "tests/Tervalo/ServerFight/ServerFightSupport.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace crttest {
namespace {

constexpr std::int64_t kVerifiedSkill = 101;

// A verified action: the attacker's position hits the target's for the
// value, leaving the HP.
std::shared_ptr<SVersifyFightDetail> VerifiedHit(int attacker, int target, std::int32_t value, std::int32_t hp) {
    auto d = std::make_shared<SVersifyFightDetail>();
    d->nFightTime = 1000;
    d->nAttackPos = static_cast<std::uint8_t>(attacker);
    auto r = std::make_shared<SVersifyFightResult>();
    r->nTargetPos = static_cast<std::uint8_t>(target);
    r->nTargetValue = value;
    r->nTagHP = hp;
    d->lstResult.push_back(r);
    return d;
}

class VerifiedFightScenarioTest : public AttackFightTest {
protected:
    void SetUp() override {
        AttackFightTest::SetUp();
        Skills({{{"m_nID", "101"}, {"m_strAction", "1"}, {"m_strSkilObjectType", "DiFangDanTi"}}});
        red = Fighter(1, true, 1);
        blue = Fighter(2, false, 2);
        mainroletest::Master();
        for (auto* f : {red.get(), blue.get()}) {
            CCharSkillOther& slot = *Other(*f).GetCurAttackSkill();
            slot.m_nSkillID = kVerifiedSkill;
            slot.m_nSkillLv = 1;
        }
        screen.emplace();
        savedItems = CItemTable::m_instance;
        CItemTable::m_instance = std::make_shared<CItemTable>();
        auto item = std::make_shared<CItemPair>();
        item->m_nID = 7;
        item->m_nAddMeStatus = 301;  // no status row: the use changes no HP
        CItemTable::m_instance->m_dic.Set(7, item);

        ServerFightMgrEx& mgr = ServerFightMgrEx::Instance();
        FightVerifyMgr::Instance().ClearData(true);
        mgr.InitServerDataEx("2|0|0|10");
        for (auto [pos, hp] : {std::pair{1, 50}, std::pair{2, 3}}) {
            mgr.AddFighter(serverfighttest::Fighter(pos, hp, 800, {kVerifiedSkill}), pos == 1,
                           static_cast<std::uint64_t>(pos));
        }
        mgr.InitFightRandMod(std::vector<std::int32_t>{0, -1});
        mgr.SetStartFight();
        screen->Pump();
        auto result = std::make_shared<SServerFightData_v2>();
        result->lKey = 77;
        result->bWin = false;
        result->nRounds = mgr.GetServerFightRound();
        ASSERT_TRUE(mgr.SetServerFightData_v2(result));
        ASSERT_TRUE(mgr.IsCheckSucc());
    }
    void TearDown() override {
        ServerFightMgrEx& mgr = ServerFightMgrEx::Instance();
        FightVerifyMgr::Instance().ClearData(true);
        mgr.InitServerDataEx("1|0|0|10");
        screen.reset();
        CItemTable::m_instance = savedItems;
        AttackFightTest::TearDown();
    }
    // The attacker's skill plays to its hit point.
    void Hit(const std::shared_ptr<ShowingFighter>& attacker, const std::shared_ptr<ShowingFighter>& target) {
        Cast(attacker, target, kVerifiedSkill);
        PassOf(attacker, 0.2f);
        Raise(attacker, "HitPoint1");
    }

    std::shared_ptr<ShowingFighter> red, blue;
    std::optional<serverfighttest::MainScreen> screen;
    serverfighttest::DecidedEnds ends;
    std::shared_ptr<CItemTable> savedItems;
    FightVerifyMgr& verify = FightVerifyMgr::Instance();
};

TEST_F(VerifiedFightScenarioTest, TheScreenPlaysTheVerifiedActionsAndEndsWithTheServersFlag) {
    ServerFightMgrEx& mgr = ServerFightMgrEx::Instance();
    mgr.GetFightData()->lstFightDetail = {VerifiedHit(1, 2, 30, 70), VerifiedHit(2, 1, 5, 95),
                                          VerifiedHit(1, 2, 20, 50)};
    ASSERT_TRUE(mgr.CheckFightAttackQueueEx());
    EXPECT_TRUE(fight.TimeManger().IsArenaFight());
    ASSERT_EQ(fight.TimeManger().ArenaQueue().size(), 3u);
    EXPECT_EQ(fight.TimeManger().GetArenaAttack(), 1u);

    Hit(red, blue);
    EXPECT_EQ(mgr.GetFightIndex(), 0);
    EXPECT_EQ(blue->GetHp(), 70) << "the verified action's HP after";
    EXPECT_EQ(fight.TimeManger().GetArenaAttack(), 2u);
    EXPECT_TRUE(ends.won.empty());
    ASSERT_EQ(verify.GetFightRound(), 1) << "the shown hit is logged";

    // An item now: the fight is simulated again and the queue rebuilt from
    // the round on screen.
    verify.AddUseFightItem(7);
    mgr.UseFightItem(7);
    EXPECT_TRUE(mgr.IsReCalculate());
    screen->Pump();
    EXPECT_FALSE(mgr.IsReCalculate());
    const auto& actions = mgr.GetFightData()->lstFightDetail;
    const auto used = std::find_if(actions.begin(), actions.end(), [](const auto& d) { return d->nUseItemID == 7; });
    ASSERT_NE(used, actions.end());
    EXPECT_EQ(used - actions.begin(), 1) << "the item's round is the second";
    EXPECT_EQ(mgr.GetFightIndex(), 1);

    // Back to scripted actions after the item, to the end.
    mgr.GetFightData()->lstFightDetail = {actions[0], actions[1], VerifiedHit(2, 1, 5, 95)};
    ASSERT_TRUE(mgr.CheckFightAttackQueueEx());
    Hit(blue, red);
    EXPECT_EQ(mgr.GetFightIndex(), 2);
    EXPECT_EQ(red->GetHp(), 95);
    // With an item used the local outcome decides: the re-simulation's enemy fell.
    EXPECT_EQ(ends.won, std::vector<bool>{true});
}

}  // namespace
}  // namespace crttest
