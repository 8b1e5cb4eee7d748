// The main role's moves: the position sync while walking and the fly stop,
// the movement check's stop flags, and the walked-distance outbreak steps,
// over the real message queue, outbreak tip screen and shared game state.

#include <gtest/gtest.h>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/World/BoomBirthTipsLogic.h"
#include "Tervalo/World/MapScenePoints.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/MainRole/SentPositionsSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

// Raw values that State() casts to the game's enum. The position is synced in kGame but not in
// kFight; kFight also stops the role, while kProbe lets it walk.
constexpr std::int32_t kGame = 5, kProbe = 7, kFight = 8;
constexpr std::int32_t kPoint = 901;

// A role whose position is set by hand: the model is not needed here.
struct PlacedRole : CMainRole {
    using CMainRole::CMainRole;
    // Overrides the virtual position, so a test moves the role by assigning pos.
    stage::Vector3 GetPos() override { return pos; }
    stage::Vector3 pos{0.0f, 0.0f, 0.0f};
};

// A state that only reports the id it was given; Walking() puts one into the role's slot.
struct FixedState : ObjectState {
    FixedState(std::shared_ptr<CBiology> obj, StateID id) : ObjectState(std::move(obj)), id_(id) {}
    StateID m_StateID() const override { return id_; }
    StateID id_;
};

// Sets the role's position, state and attributes by hand, then calls its per-frame checks directly
// with chosen times and distances. Much of what they read is shared: the game state, the settings,
// the fog record and the sync timer. SetUp and TearDown therefore reset it around every test.
class MainRoleMoveTest : public logictest::LogicFixture {
protected:
    void SetUp() override {
        LogicFixture::SetUp();
        CreatureWorld::ResetToDefaults();
        GameState::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        CommonXML::ResetInstance();
        // The timer is static; seconds carried over from another test would shift the first send.
        CMainRole::s_fLastSynTime = 0.0f;
        role = std::make_shared<PlacedRole>(1001);
        sent = std::make_unique<sentpositions::SentPositions>(role);
        State(kGame);
        // The outbreak tip screen on its document, hidden.
        host->registry[eUI_BoomBirthTips] = &boomTips;
        LogicInstanceCaches::ResetCaches();
        ASSERT_NE(screendoc::LoadScreen("BoomBirthTips"), nullptr);
        boomTips.InitLogic("BoomBirthTips");
        boomTips.SetVisible(false);
        // The fog's record of the first map, whose scene has one hand-placed
        // point where the role walks to: the walk's reveal masks it.
        const auto& maps = CWorldMapCfgTable::Instance();
        // The next lines read the first map, so an empty table ends the set-up here.
        ASSERT_TRUE(maps && !maps->m_lst.empty());
        const std::shared_ptr<CWorldMapCfgPair>& map = maps->m_lst.front();
        CMapPointTable::LoadEnumType();
        CMapPointTable::m_instance = std::make_shared<CMapPointTable>();
        auto point = std::make_shared<CMapPointPair>();
        point->m_nID = kPoint;
        point->m_nSceneID = map->m_nSceneID;
        point->m_strMatchType = "Material";
        point->m_fX = 4.1f;
        point->m_fY = 8.9f;
        // The row goes into both the dictionary and the list, so that lookup by id and iteration
        // agree.
        CMapPointTable::m_instance->m_dic.Set(kPoint, point);
        CMapPointTable::m_instance->m_lst.push_back(point);
        record.MapID(static_cast<std::uint16_t>(map->m_nMapId));
        // The scene points work on this record by address, so TearDown resets them while the
        // record still exists.
        MapScenePoints::ChangeMapInfo(&record);
    }
    void TearDown() override {
        sent.reset();
        // The state was given a shared pointer to the role that holds it. Emptying the slot first
        // breaks such a cycle, so that the role can be freed.
        if (role) role->CurStateSlot().reset();
        role.reset();
        MapScenePoints::Reset();
        CMapPointTable::ResetStatics();
        // One test closes the trigger; it is a global switch and has to be opened again for the
        // others.
        GlobleConfig::CloseMonsterTrigger(false);
        CommonXML::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        CreatureWorld::ResetToDefaults();
        GameState::ResetInstance();
        LogicFixture::TearDown();
    }
    static void State(std::int32_t state) {
        GameState::GetInstance().SetGameState(static_cast<GameState::eGameState>(state));
    }
    void Walking() { role->CurStateSlot() = std::make_shared<FixedState>(role, StateID_Move); }
    // An attribute is 64 bits wide with the float in its low half; high fills the upper half, to
    // show later that a step leaves it alone.
    void Boom(float curBoom, float rate, std::int64_t high = 0) {
        role->SetCharAttr(eCharAttr_CurBoom, mainrole_slot::WithFloat(high, curBoom));
        role->SetCharAttr(eCharAttr_BoomRate, mainrole_slot::WithFloat(0, rate));
    }
    float CurBoom() const { return mainrole_slot::Float(role->GetCharAttr(eCharAttr_CurBoom)); }

    static bool StartBoom() { return GameState::GetInstance().StartBoom(); }

    CMapInfo record;
    std::shared_ptr<PlacedRole> role;
    std::unique_ptr<sentpositions::SentPositions> sent;
    BoomBirthTipsLogic boomTips;
};

TEST_F(MainRoleMoveTest, WalkingSendsThePositionTwiceASecondAndCarriesTheRest) {
    Walking();
    // A send falls due at half a second and the excess is kept: 0.4, then 0.8 sends and leaves
    // 0.3, then 0.7 sends and leaves 0.2.
    for (int i = 0; i < 3; ++i) role->UpdateFlyStopAndSync(0.4f);
    EXPECT_EQ(sent->Moves(), 2);
    EXPECT_NEAR(CMainRole::s_fLastSynTime, 0.2f, 1e-5f);

    State(kFight);
    role->UpdateFlyStopAndSync(1.0f);
    EXPECT_EQ(sent->Moves(), 2);
}

TEST_F(MainRoleMoveTest, TheFlyStopSendsNothingAndClearsAfterTwoSeconds) {
    Walking();
    role->FlyStopMove(true);
    role->UpdateFlyStopAndSync(1.5f);
    EXPECT_TRUE(role->FlyStopMove());
    // 1.5 + 0.5 reaches exactly 2 seconds, which is enough to clear the flag. The role was walking
    // all that time, yet nothing was sent.
    role->UpdateFlyStopAndSync(0.5f);
    EXPECT_FALSE(role->FlyStopMove());
    EXPECT_EQ(role->m_fFlyStopMoveTime, 0.0f);
    EXPECT_EQ(sent->Moves(), 0);
    role->UpdateFlyStopAndSync(0.5f);
    EXPECT_EQ(sent->Moves(), 1);
}

TEST_F(MainRoleMoveTest, StopFlagsApplyOnlyOnceTheRoleLeftItsCell) {
    // The height comes last here, while pos has it in the middle. Cells drop the fraction: (3.7,
    // 8.2) and (3.2, 8.9) are both cell (3, 8), although rounding would part them.
    role->SetPos(3.7f, 8.2f, 10.0f);
    role->pos = {3.2f, 10.0f, 8.9f};
    role->m_bColliderStopMove = true;
    role->m_bBoomStopMove = true;
    // CheckMove returns true when the role must stop; both flags are set, but they are not looked
    // at within the old cell.
    EXPECT_FALSE(role->CheckMove(StateID_Move, 0.1f));
    EXPECT_FALSE(record.IsMask(kPoint)) << "within reach, but the role stayed in its cell";

    role->pos = {4.1f, 10.0f, 8.9f};
    role->m_bBoomStopMove = false;
    // x = 4.1 is a new cell, so the collider flag applies, and it is used up: the next call lets
    // the role go on and reveals the point.
    EXPECT_TRUE(role->CheckMove(StateID_Move, 0.1f));
    EXPECT_FALSE(role->m_bColliderStopMove);
    EXPECT_FALSE(role->CheckMove(StateID_Move, 0.1f));
    EXPECT_TRUE(record.IsMask(kPoint));

    role->m_bBoomStopMove = true;
    EXPECT_TRUE(role->CheckMove(StateID_Move, 0.1f));
    // Unlike the collider flag, the outbreak flag survives the check and stops the role again.
    EXPECT_TRUE(role->CheckMove(StateID_Move, 0.1f));
    role->m_bBoomStopMove = false;
    boomTips.SetVisible(true);
    EXPECT_TRUE(role->CheckMove(StateID_Move, 0.1f));
    boomTips.SetVisible(false);
    // The roster's check of a formation without heroes finds them all dead.
    GameHeroMgr::Instance().CheckFightHeroList();
    EXPECT_TRUE(role->CheckMove(StateID_Move, 0.1f));
    // Removes the all-dead result, which would otherwise stop the role in the checks that follow.
    GameHeroMgr::ResetInstance();

    State(kFight);
    EXPECT_TRUE(role->CheckMove(StateID_Move, 0.1f));
    State(kProbe);
    LogicCommon::m_bNotGame = true;
    EXPECT_TRUE(role->CheckMove(StateID_Move, 0.1f));
    LogicCommon::m_bNotGame = false;
    // With the flag back to false the role may move in kProbe, so the stop before came from the
    // flag and not from the state.
    EXPECT_FALSE(role->CheckMove(StateID_Move, 0.1f));
}

TEST_F(MainRoleMoveTest, FourUnitsWalkedAreOneOutbreakStepWithoutCarry) {
    const std::int64_t high = std::int64_t{0xABCD} << 32;
    Boom(3.0f, 5.0f, high);
    // 3.9 units stay below the step of 4; the next 0.1 completes it, which raises the value from 3
    // to 4 and sets the distance back to 0.
    role->BalanceConsume(3.9f);
    EXPECT_EQ(CurBoom(), 3.0f);
    role->BalanceConsume(0.1f);
    EXPECT_EQ(CurBoom(), 4.0f);
    EXPECT_EQ(role->GetCharAttr(eCharAttr_CurBoom) & ~std::int64_t{0xFFFFFFFF}, high);
    EXPECT_EQ(role->m_fTotalDistance, 0.0f);
    EXPECT_FALSE(StartBoom());

    // One step only, and the 3.9 units beyond it are dropped. The value goes from 4 to 5 and so
    // reaches the rate.
    role->BalanceConsume(7.9f);
    EXPECT_EQ(role->m_fTotalDistance, 0.0f);
    EXPECT_TRUE(StartBoom()) << "the step that reaches the rate raises the outbreak";
    EXPECT_EQ(CurBoom(), 5.0f);
    EXPECT_FALSE(role->m_bBoomStopMove);

    GlobleConfig::CloseMonsterTrigger(true);
    // With the trigger closed, 10 units add neither distance nor a step.
    role->BalanceConsume(10.0f);
    EXPECT_EQ(role->m_fTotalDistance, 0.0f);
    EXPECT_EQ(CurBoom(), 5.0f);
}

TEST_F(MainRoleMoveTest, ADueOutbreakStopsTheRoleExceptOnAnAdventureMap) {
    Boom(4.0f, 5.0f);
    // The lowest bit marks an outbreak as due; the other bits must survive.
    role->SetCharAttr(eCharAttr_StartBoom, std::int64_t{0x200} | 1);
    role->BalanceConsume(4.0f);
    EXPECT_TRUE(role->m_bBoomStopMove);
    // The due outbreak stops the role before the step is added, so the value stays at 4.
    EXPECT_EQ(CurBoom(), 4.0f);
    EXPECT_EQ(role->GetCharAttr(eCharAttr_StartBoom), 0x201);

    // A draw under the threshold starts one only away from the birth point.
    CommonXML::Instance().m_dicAttr.Set(eCharAttr_BoomRate, std::vector<float>{5.0f, 100.0f});
    role->m_bBoomStopMove = false;
    role->SetCharAttr(eCharAttr_StartBoom, 0x200);
    role->BalanceConsume(4.0f);
    EXPECT_FALSE(role->m_bBoomStopMove);
    EXPECT_EQ(CurBoom(), 5.0f);
    // With this flag unset, the same draw just counted a step, from 4 to 5. Once it is set, the
    // outbreak starts and 0x200 becomes 0x201.
    role->m_bIsFristMoveing = true;
    role->BalanceConsume(4.0f);
    EXPECT_TRUE(role->m_bBoomStopMove);
    EXPECT_EQ(role->GetCharAttr(eCharAttr_StartBoom), 0x201);

    role->m_bBoomStopMove = false;
    role->SetCharAttr(eCharAttr_StartBoom, 0);
    // An adventure map: the role's adventures on and an adventure under way.
    role->IsOpenAdventure(true);
    GameState::GetInstance().CurRandAdventureID(3);
    role->BalanceConsume(4.0f);
    // During an adventure the full step neither stops the role nor marks an outbreak.
    EXPECT_FALSE(role->m_bBoomStopMove);
    EXPECT_EQ(role->GetCharAttr(eCharAttr_StartBoom), 0);
    // No adventure under way: the outbreak stops the role again.
    GameState::GetInstance().CurRandAdventureID(0);
    // Only the adventure id has changed since the last call, so having adventures switched on is
    // not enough to hold the outbreak back.
    role->BalanceConsume(4.0f);
    EXPECT_TRUE(role->m_bBoomStopMove);
}

}  // namespace
