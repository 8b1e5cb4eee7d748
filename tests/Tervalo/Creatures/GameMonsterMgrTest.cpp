// The monster manager: creation and lookups, the nearest monster by squared
// distance, the frame that removes the killed, the plates near the main
// role, the counters, and the refresh of beaten map points.

#include "MonsterTestSupport.h"

#include <utility>

#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Messages/Msg_C_S_ReqUpdateMonster.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace crttest {
namespace {

// The map points of the refresh requests queued since the last look.
std::vector<std::vector<std::int64_t>> Updates() {
    std::vector<std::vector<std::int64_t>> out;
    for (const auto& msg : msgtest::TakeQueued()) {
        if (const auto* update = dynamic_cast<const Msg_C_S_ReqUpdateMonster*>(msg.get())) {
            out.emplace_back(update->lstMonsterID.begin(), update->lstMonsterID.end());
        }
    }
    return out;
}

using GameMonsterMgrTest = MonsterTest;

GameMonsterMgr& Mgr() { return GameMonsterMgr::GetInstance(); }

TEST_F(GameMonsterMgrTest, ARegisteredUidIsAnsweredAsItIsAndATransportHasNoCreature) {
    auto wolf = Mgr().Create(tEntity_Class_Monster, tEntity_Class_Monster, 5, true);
    ASSERT_TRUE(wolf);
    EXPECT_TRUE(wolf->InBattle);
    EXPECT_EQ(Mgr().Create(tEntity_Class_Monster, tEntity_Class_Boss, 5, false), wolf);
    EXPECT_EQ(wolf->GetChildId(), tEntity_Class_Monster);
    // Other sub-kinds are never in battle here.
    auto box = Mgr().Create(tEntity_Class_Monster, tEntity_Class_Box, 6, true);
    EXPECT_FALSE(box->InBattle);

    EXPECT_FALSE(Mgr().Create(tEntity_Class_Monster, tEntity_Class_Mast, 7, false));
    EXPECT_FALSE(Mgr().Get(7));
    EXPECT_FALSE(Mgr().Create(tEntity_Class_Monster, tEntity_Class_Monster, 7, false));
    EXPECT_EQ(Mgr().Count(), 3);
    EXPECT_EQ(Mgr().Get(5), wolf);
    EXPECT_FALSE(Mgr().Get(8));
    // Updates and hiding skip the entry without a creature.
    Mgr().Update(0.0f, 0.1f);
    Mgr().SetHide(true);
    Mgr().RemoveMonster(7);
    Mgr().RemoveMonster(99);
}

TEST_F(GameMonsterMgrTest, NamesMatchIgnoringCaseAndAnEmptyNameNever) {
    Row(1, "Wolf");
    auto m = Monster(11);
    ASSERT_TRUE(m->InitConfigureAndChangeModel());
    Monster(12);  // not set up: no name
    EXPECT_EQ(Mgr().Get(std::string("wolf")), m);
    EXPECT_EQ(Mgr().Get(std::string("WOLF")), m);
    EXPECT_FALSE(Mgr().Get(std::string("")));
    EXPECT_FALSE(Mgr().Get(std::string("wol")));
}

TEST_F(GameMonsterMgrTest, TheNearestIsStrictlyInsideTheSquaredLimitAndTheFirstWinsATie) {
    auto near = Standing(21, 1.9f, 0.0f);
    auto far = Standing(22, 2.1f, 0.0f);
    EXPECT_EQ(Mgr().GetNearestBiology(0.0f, 0.0f, 4.0f), near);
    near->SetHide(true, false);
    EXPECT_FALSE(Mgr().GetNearestBiology(0.0f, 0.0f, 4.0f)) << "4.41 is not below 4";
    EXPECT_EQ(Mgr().GetNearestBiology(0.0f, 0.0f, 5.0f), far);

    auto tie = Standing(23, 0.0f, 2.1f);
    EXPECT_EQ(Mgr().GetNearestBiology(0.0f, 0.0f, 5.0f), far);
    // The dead and the killed are passed over.
    far->SetHp(0);
    EXPECT_EQ(Mgr().GetNearestBiology(0.0f, 0.0f, 5.0f), tie);
    Mgr().RemoveMonster(tie);
    EXPECT_FALSE(Mgr().GetNearestBiology(0.0f, 0.0f, 5.0f));
    EXPECT_FALSE(Mgr().GetNearestBiology(nullptr, 5.0f));
}

TEST_F(GameMonsterMgrTest, AMonsterKilledInItsOwnUpdateLeavesInTheSameUpdateButKeepsItsMapPoint) {
    auto m = Standing(31, 0.0f, 0.0f);
    auto other = Standing(32, 5.0f, 0.0f);
    ASSERT_TRUE(m->IsBiologyNotified());
    ASSERT_TRUE(Mgr().AddMapPointMonster(m, 31));
    EXPECT_FALSE(Mgr().AddMapPointMonster(other, 31));
    // A main role in range makes the first monster's update hand over its
    // fight; the fight's handler removes the monster at once.
    Role(0.0f, 0.0f);
    CurrentMap(9, 900);
    GameTransitions::Get().mapPointFight = [](std::int32_t nPoint, std::int32_t, std::int32_t, float, float) {
        GameMonsterMgr::GetInstance().RemoveMonster(static_cast<std::uint64_t>(nPoint));
    };
    Mgr().Update(0.0f, 0.1f);
    EXPECT_FALSE(Mgr().Get(31));
    EXPECT_TRUE(m->Killed());
    EXPECT_FALSE(m->GetEntity()) << "destroyed";
    EXPECT_EQ(Mgr().Get(32), other);
    EXPECT_EQ(Mgr().FindMapPointMonster(31), m);
    EXPECT_FALSE(Mgr().AddMapPointMonster(other, 31));

    Mgr().CleanUp(false);
    EXPECT_EQ(Mgr().Count(), 0);
    EXPECT_FALSE(Mgr().FindMapPointMonster(31));
}

TEST_F(GameMonsterMgrTest, ACleanUpFromAMonsterUpdateFinishesThePassOnTheMonstersItDestroyed) {
    // Enough monsters behind the first that the pass has asked for the
    // lines of those the clean-up destroys (up to six ahead of a visit).
    std::vector<std::weak_ptr<CMonster>> monsters;
    for (std::uint64_t uid = 41; uid <= 48; ++uid) {
        monsters.push_back(Standing(uid, uid == 41 ? 0.0f : 5.0f + static_cast<float>(uid - 41), 0.0f));
    }
    Role(0.0f, 0.0f);
    CurrentMap(9, 900);
    // The first monster's fight clears the map and brings a new monster.
    GameTransitions::Get().mapPointFight = [](std::int32_t, std::int32_t, std::int32_t, float, float) {
        GameMonsterMgr::GetInstance().CleanUp(false);
        GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, 50, false);
    };
    Mgr().Update(0.0f, 0.1f);
    EXPECT_EQ(Mgr().Count(), 1);
    EXPECT_TRUE(Mgr().Get(50));
    for (const std::weak_ptr<CMonster>& monster : monsters) {
        if (const std::shared_ptr<CMonster> gone = monster.lock()) {
            EXPECT_FALSE(gone->GetEntity()) << "destroyed by the clean-up";
            // The rest of its own update ran after the clean-up and may
            // have put it in a state again, which holds it.
            gone->Destroy();
        }
    }
    Mgr().UpdateAfter(0.0f, 0.1f);
}

// A monster that records its updates in a shared log and, once armed,
// registers another one from its own update.
struct LoggedMonster : CMonster {
    LoggedMonster(std::uint64_t uid, std::vector<std::uint64_t>& seen)
        : CMonster(tEntity_Class_Monster, tEntity_Class_Monster, uid, false), log(seen) {}
    void Update(float, float) override {
        log.push_back(GetUid());
        if (spawn) {
            EXPECT_TRUE(GameMonsterMgr::GetInstance().Register(std::exchange(spawn, nullptr)));
        }
    }
    std::vector<std::uint64_t>& log;
    std::shared_ptr<CMonster> spawn;
};

TEST_F(GameMonsterMgrTest, TheKeptPassListFollowsEveryChangeOfTheRegistryInItsOrder) {
    std::vector<std::uint64_t> log;
    const auto made = [&](std::uint64_t uid, float x) {
        auto m = std::make_shared<LoggedMonster>(uid, log);
        m->MonsterID(1);
        if (!monsters->GetMonsterPair(1)) Row(1);
        m->m_ent = Shared(Make(kPlainModel, {x, 0.0f, 0.0f}));
        EXPECT_TRUE(m->InitConfigureAndChangeModel());
        return m;
    };
    const auto frame = [&] {
        log.clear();
        Mgr().Update(0.0f, 0.1f);
        return log;
    };
    auto a = made(51, 10.0f);
    ASSERT_TRUE(Mgr().Register(a));
    EXPECT_EQ(frame(), (std::vector<std::uint64_t>{51}));
    auto b = made(52, 20.0f);
    ASSERT_TRUE(Mgr().Register(b));
    EXPECT_FALSE(Mgr().Register(b)) << "a registered uid changes nothing";
    EXPECT_EQ(frame(), (std::vector<std::uint64_t>{51, 52})) << "registered between frames: walked the next one";

    // Registered from an update: not walked by the pass that made it.
    a->spawn = made(53, 30.0f);
    EXPECT_EQ(frame(), (std::vector<std::uint64_t>{51, 52}));
    EXPECT_EQ(frame(), (std::vector<std::uint64_t>{51, 52, 53}));

    // A killed monster leaves the walk after the pass that kills it.
    Mgr().RemoveMonster(b);
    EXPECT_EQ(frame(), (std::vector<std::uint64_t>{51, 52, 53})) << "the killing pass still walks it";
    EXPECT_EQ(frame(), (std::vector<std::uint64_t>{51, 53}));
    // A monster registered next walks where the registry lists it (its
    // freed slot), and the plates' check reads the list too.
    Role(0.0f, 0.0f);
    auto near = made(54, 1.0f);
    near->m_bShowHUD = false;
    ASSERT_TRUE(Mgr().Register(near));
    std::vector<std::uint64_t> listed;
    for (const auto& [uid, monster] : Mgr().MonsterMgr()) listed.push_back(uid);
    EXPECT_EQ(frame(), listed);
    EXPECT_TRUE(near->m_bShowHUD);

    Mgr().CleanUp(false);
    EXPECT_EQ(frame(), (std::vector<std::uint64_t>{}));
}

TEST_F(GameMonsterMgrTest, PlatesSwitchOnStrictlyInsideTheRadiusAndStayOn) {
    auto inside = Standing(41, 7.9f, 0.0f);
    auto edge = Standing(42, 0.0f, 8.0f);
    Mgr().SetHUDVisible();
    EXPECT_FALSE(inside->m_bShowHUD);
    Mgr().UpdateHUDVisible({0.0f, 0.0f, 0.0f}, 8.0f);
    EXPECT_TRUE(inside->m_bShowHUD);
    EXPECT_FALSE(edge->m_bShowHUD);
    // The frame update does the same around the main role.
    Role(0.0f, 8.0f);
    Mgr().Update(0.0f, 0.1f);
    EXPECT_TRUE(inside->m_bShowHUD);
    EXPECT_TRUE(edge->m_bShowHUD);

    // With every plate on, the frames that follow have nothing to switch on;
    // switching them off, or a monster new to the registry, brings the check
    // back on the next frame.
    Mgr().Update(0.0f, 0.1f);
    Mgr().SetHUDVisible();
    Mgr().Update(0.0f, 0.1f);
    EXPECT_FALSE(inside->m_bShowHUD) << "11.2 from the role at (0, 8)";
    EXPECT_TRUE(edge->m_bShowHUD);
    Role(0.0f, 0.0f);
    Mgr().Update(0.0f, 0.1f);
    ASSERT_TRUE(inside->m_bShowHUD);
    Mgr().Update(0.0f, 0.1f);
    auto late = Standing(43, 0.0f, 7.0f);
    late->m_bShowHUD = false;
    Mgr().Update(0.0f, 0.1f);
    EXPECT_TRUE(late->m_bShowHUD);
}

TEST_F(GameMonsterMgrTest, TheCountersAllowALuaMonsterOnlyWhenEveryCreatedOneIsDead) {
    EXPECT_FALSE(Mgr().CanLuaCreateMonster());
    Mgr().CreateRef(3);
    EXPECT_FALSE(Mgr().CanLuaCreateMonster());
    Mgr().DeadRef(3);
    EXPECT_TRUE(Mgr().CanLuaCreateMonster());
    Mgr().MonsterIDByDead(8);
    Mgr().CleanUp(false);
    EXPECT_EQ(Mgr().CreateRef(), 0);
    EXPECT_EQ(Mgr().DeadRef(), 0);
    EXPECT_EQ(Mgr().MonsterIDByDead(), 8);
    EXPECT_FALSE(Mgr().CanLuaCreateMonster());
}

TEST_F(GameMonsterMgrTest, DueMapPointsOfTheSceneGoOutInOneRequestAndAReplyRestoresThem) {
    auto role = Role(0.0f, 0.0f);
    CurrentMap(9, 900);
    MapPoint(1, 900);
    MapPoint(2, 900);
    MapPoint(3, 901);
    MapPoint(4, 900);
    MasterDataInfo& master = *role->GetCharInfo().m_masterinfo;
    const std::int64_t now = CServerTime::Instance().GetNowTime(false);
    master.AddMatRefTime(1, now - 5);
    master.AddMatRefTime(2, now);
    master.AddMatRefTime(3, now - 5);  // another scene
    master.AddMatRefTime(4, now + 60);  // not due
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    msgtest::TakeQueued();
    Mgr().UpdateMatRefTime();
    EXPECT_TRUE(Updates().empty()) << "only while the station models are refreshed";
    role->m_bIsRefStationModel = true;
    Mgr().UpdateMatRefTime();
    EXPECT_EQ(Updates(), (std::vector<std::vector<std::int64_t>>{{1, 2}}));
    EXPECT_TRUE(master.IsHaveMatRefTime(1)) << "kept until the reply";

    // A reply re-spawns the point by the table rules (its spawn and save are
    // the rules' own cases); a point without a spawn row saves nothing.
    Mgr().AckUpdateMonster(1);
    EXPECT_FALSE(master.IsHaveMatRefTime(1));
    EXPECT_TRUE(msgtest::TakeQueued().empty());
    Mgr().AckUpdateMonster(0);
    EXPECT_TRUE(master.IsHaveMatRefTime(2));
    NetworkUtility::ResetToDefaults();
}

}  // namespace
}  // namespace crttest
