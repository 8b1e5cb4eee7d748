// An NPC's flight that worked: the role's walk on the navigation mesh is
// switched off, then the role jumps within the current map to the
// operation's position.

#include "Stage/nav/PathFollower.h"
#include "Tervalo/Messages/Msg_S_C_AckFlyMap.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Quests/NpcAskNet.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "tests/Tervalo/GameFlow/LandChangeTestSupport.h"

namespace {

using landtest::Kind;

class NpcFlightTest : public landtest::LandFixture {
protected:
    static constexpr std::uint32_t kWalkerModel = 302;

    void SetUp() override {
        LandFixture::SetUp();
        JasonMsgRouter::ResetInstance();
        LogicCommonNet::ResetInstance();
        // The flight's land change reaches the real state machine.
        GameMain::FillTransitions();
        GameMain::InstallWorldRows();
        NpcAskNet::Install();
        Map(1, 1, Kind::City, 12.5f, 8.0f);
        Map(3001, 3, Kind::Explore, 10.0f, 10.0f);
        Scene(1, "city");
        Scene(3, "wood");
        CNpcOperateTable::m_instance = std::make_shared<CNpcOperateTable>();
        auto ope = std::make_shared<CNpcOperatePair>();
        ope->m_nID = 44;
        ope->m_vecMapPos = stage::Vector3{31.0f, 0.0f, 47.0f};
        CNpcOperateTable::m_instance->m_dic.Set(44, ope);
    }
    void TearDown() override {
        NpcAskNet::Uninstall();
        CNpcOperateTable::ResetStatics();
        JasonMsgRouter::ResetInstance();
        LogicCommonNet::ResetInstance();
        LandFixture::TearDown();
    }
    std::shared_ptr<CMainRole> Walker() {
        DynModel(kWalkerModel, R"([{"type": "nav.follower"}])");
        auto role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        role->m_ent = Shared(Make(kWalkerModel));
        // Walking, as on the ground of a loaded scene.
        if (stage::PathFollower* agent = role->GetNav()) agent->SetEnabled(true);
        return role;
    }
    static bool Fly(std::int32_t nResult, std::int32_t nOperation) {
        Msg_S_C_AckFlyMap fly;
        fly.m_sMsgHead.m_stMsgType = 1285;
        fly.nResult = nResult;
        fly.nOprateID = nOperation;
        return JasonMsgRouter::Instance().ProcessJasonMsg(fly);
    }
};

TEST_F(NpcFlightTest, AFlightSwitchesTheWalkOffAndMovesTheRoleWithinTheCurrentMap) {
    const auto role = Walker();
    ASSERT_NE(role->GetNav(), nullptr);
    ASSERT_TRUE(role->GetNav()->Enabled());
    GameState::GetInstance().SetCurMapID(3001);
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(Fly(0, 44));
    EXPECT_FALSE(role->GetNav()->Enabled());
    EXPECT_EQ(Main().NewSceneID(), 3u);
    EXPECT_EQ(Main().NewMapID(), 3001u);
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(NpcFlightTest, AFailedOrUnknownFlightLeavesTheWalkAndTheMap) {
    const auto role = Walker();
    GameState::GetInstance().SetCurMapID(3001);
    for (const auto& [result, operation] : {std::pair{9, 44}, std::pair{0, 999}}) {
        EXPECT_TRUE(Fly(result, operation));
        EXPECT_TRUE(role->GetNav()->Enabled()) << result << " " << operation;
        EXPECT_EQ(Main().NewSceneID(), 0u) << result << " " << operation;
    }
    // An operation row but no row of the current map: the walk is off, nothing moves.
    GameState::GetInstance().SetCurMapID(77);
    EXPECT_TRUE(Fly(0, 44));
    EXPECT_FALSE(role->GetNav()->Enabled());
    EXPECT_EQ(Main().NewSceneID(), 0u);
}

}  // namespace
