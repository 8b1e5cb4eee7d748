// Players: the hit-point rule of the safe game states, the waiting damage
// results, and the player manager's registry, frame pass, clean-up and
// render budget.

#include <gtest/gtest.h>

#include "Fight/CAttTargetDamResult.h"
#include "Fight/CCharAttr.h"
#include "Fight/CFormularData.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/GameState/GameState.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

namespace {

// Checks the rules a player and its manager keep without any model being loaded. Tests of hit
// points and damage results build a player directly, with fight values attached by hand where they
// are needed; tests of the registry, clean-up and render list go through the manager singleton.
// The game state is shared and read at the time of each call, so it is set before the hit points
// are touched. The last test replaces the real states with a small one that only reports its id.
constexpr std::int32_t kGame = 5, kProbe = 7, kFight = 8, kTreasureHouse = 10, kPetProbe = 11, kLogin = 1;

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreatureWorld::ResetToDefaults();
        GameState::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        // The factory manager has just been reset, so the data blocks are registered afterwards,
        // and before any player is created.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        GamePlayerMgr::ResetInstance();
    }
    void TearDown() override {
        // The manager goes first, so the players it holds are let go before the world and the game
        // state are put back.
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        CreatureWorld::ResetToDefaults();
        GameState::ResetInstance();
    }
    static void State(std::int32_t state) {
        GameState::GetInstance().SetGameState(static_cast<GameState::eGameState>(state));
    }
    // Builds a player outside the manager. The fight values are attached before SetMaxHp, which
    // would otherwise store nothing.
    static std::shared_ptr<CPlayer> WithFightValues(std::int32_t maxHp) {
        auto player = std::make_shared<CPlayer>(tEntity_Class_Player, 5);
        player->m_formulardata = std::make_shared<CFormularData>();
        player->m_formulardata->m_charattr = std::make_shared<CCharAttr>();
        player->SetMaxHp(maxHp);
        return player;
    }
    static GamePlayerMgr& Mgr() { return GamePlayerMgr::GetInstance(); }
};

TEST_F(PlayerTest, HitPointsStayAboveZeroOnlyInTheSafeStates) {
    struct Case {
        std::int32_t state;
        std::int32_t value;
        std::int32_t stored;
        bool died;
    };
    // In states 5, 7, 10 and 11 a value below 1 is raised, so 0 and -5 are both stored as 1 and
    // the player lives. In states 8 and 1 the floor is 0, so -20 is stored as 0 and counts as
    // death. The maximum of 500 cuts 900 down in either kind of state.
    const Case cases[] = {
        {kGame, 0, 1, false},      {kProbe, -5, 1, false},    {kTreasureHouse, 1, 1, false},
        {kPetProbe, 0, 1, false},  {kFight, 0, 0, true},      {kFight, -20, 0, true},
        {kLogin, 0, 0, true},      {kFight, 900, 500, false}, {kGame, 900, 500, false},
        {kFight, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.value));
        State(c.state);
        auto player = WithFightValues(500);
        player->SetHp(c.value);
        EXPECT_EQ(player->GetHp(), c.stored);
        EXPECT_EQ(player->IsDied(), c.died);
    }
}

TEST_F(PlayerTest, IsDiedInASafeStateRaisesTheHitPoints) {
    State(kFight);
    auto player = WithFightValues(500);
    player->SetHp(0);
    // The player reaches 0 in a fight, and only then does the state change, so the stored 0 is
    // older than the safe state.
    State(kProbe);
    // IsDied is more than a question: in a safe state it writes the raised value back. It
    // therefore has to run before GetHp for the 1 to be seen.
    EXPECT_FALSE(player->IsDied());
    EXPECT_EQ(player->GetHp(), 1);
}

TEST_F(PlayerTest, WithoutFightValuesHitPointsChangeNothing) {
    State(kFight);
    CPlayer player(tEntity_Class_Player, 5);
    // Neither setter reports anything when the fight values are missing, and the getters then
    // answer 0.
    player.SetMaxHp(10);
    player.SetHp(5);
    EXPECT_EQ(player.GetHp(), 0);
    EXPECT_EQ(player.GetMp(), 0);
    EXPECT_EQ(player.GetClassId(), tEntity_Class_Player);
}

TEST_F(PlayerTest, ADamageResultWaitsOncePerTimeAndAttacker) {
    CPlayer player(tEntity_Class_Player, 5);
    auto first = std::make_shared<CAttTargetDamResult>();
    first->fTime = 1.5f;
    first->result.stAttackerWho = 7;
    // A copy is a different object with the same time 1.5 and attacker 7. It is refused, so the
    // waiting results are told apart by that pair and not by pointer.
    auto same = std::make_shared<CAttTargetDamResult>(*first);
    auto other = std::make_shared<CAttTargetDamResult>(*first);
    other->result.stAttackerWho = 8;
    EXPECT_TRUE(player.AddDamageResult(first));
    EXPECT_FALSE(player.AddDamageResult(same));
    EXPECT_TRUE(player.AddDamageResult(other));
    EXPECT_FALSE(player.AddDamageResult(nullptr));
    EXPECT_EQ(player.m_mapSeeDam.size(), 2u);
}

TEST_F(PlayerTest, TheRegistryFindsByUidNameAndDataBaseId) {
    auto a = Mgr().Create(tEntity_Class_Player, 10, 77);
    a->m_Name = "Li Bai";
    // Asking for a uid that is already registered gives back the first player, and the class
    // passed this time is ignored.
    EXPECT_EQ(Mgr().Create(tEntity_Class_HeroPhoto, 10, 78), a);
    EXPECT_EQ(a->GetClassId(), tEntity_Class_Player);
    // Gets no name here, so the lookup with a blank string has an unnamed player that it must not
    // return.
    auto unnamed = Mgr().Create(tEntity_Class_Player, 11, 0);
    EXPECT_EQ(Mgr().Get(10), a);
    EXPECT_EQ(Mgr().Get(std::string("li BAI")), a);
    EXPECT_EQ(Mgr().Get(std::string()), nullptr);
    EXPECT_EQ(Mgr().GetByDBID(77), a);
    // A new data-base id is mapped even for a uid already registered.
    EXPECT_EQ(Mgr().GetByDBID(78), a);
    EXPECT_EQ(Mgr().GetByDBID(79), nullptr);
    EXPECT_EQ(Mgr().Count(), 2u);

    // Removal is only noted here and carried out in Update, which is why the count is still 2
    // below. The unknown uid 999 is passed over.
    Mgr().RemovePlayer(std::uint64_t{10});
    Mgr().RemovePlayer(std::uint64_t{999});
    EXPECT_EQ(Mgr().Count(), 2u);
    Mgr().Update(1.0f, 0.1f);
    EXPECT_EQ(Mgr().Get(10), nullptr);
    // The data-base id is dropped together with the player, so a lookup by it cannot return
    // somebody who has left.
    EXPECT_EQ(Mgr().GetByDBID(77), nullptr);
    EXPECT_EQ(Mgr().Get(11), unnamed);
}

TEST_F(PlayerTest, CleanUpKeepsOnlyTheMainRoleWhenAskedTo) {
    auto master = Mgr().CreateMaster(1001);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(Mgr().CreateMaster(1001), master);
    Mgr().Create(tEntity_Class_Player, CPlayer::kRedFlagUid, 0);
    // Puts the flag on the render list, so the clean-up has an entry to take out along with the
    // player.
    Mgr().AddRenderPlayer(Mgr().Get(CPlayer::kRedFlagUid));
    Mgr().CleanUp(true);
    EXPECT_EQ(Mgr().Count(), 1u);
    EXPECT_EQ(Mgr().GetMaster(), master);
    EXPECT_TRUE(Mgr().RenderList().empty());
    Mgr().CleanUp(false);
    EXPECT_EQ(Mgr().Count(), 0u);
    // The master's uid outlives the master: GetMasterID still answers 1001 while GetMaster finds
    // nobody registered under it.
    EXPECT_EQ(Mgr().GetMasterID(), 1001u);
    EXPECT_EQ(Mgr().GetMaster(), nullptr);
    // A uid held by another kind is still recorded as the master's.
    Mgr().Create(tEntity_Class_Player, 2002, 0);
    // Uid 2002 belongs to an ordinary player, who is not turned into a main role, so the result is
    // null.
    EXPECT_EQ(Mgr().CreateMaster(2002), nullptr);
    EXPECT_EQ(Mgr().GetMasterID(), 2002u);
}

TEST_F(PlayerTest, TheRenderBudgetListsThirtyOnePlayers) {
    std::vector<std::shared_ptr<CPlayer>> players;
    for (std::uint64_t uid = 1; uid <= 32; ++uid) {
        players.push_back(Mgr().Create(tEntity_Class_Player, uid, 0));
        // Switching a player's mesh on also claims a place in the list. Uids 1 to 31 get one, and
        // uid 32 is turned away.
        Mgr().SetPlayerMeshRender(players.back(), true);
    }
    // Uid 1 is listed already, and adding it again must not change the size.
    Mgr().AddRenderPlayer(players.front());
    EXPECT_EQ(Mgr().RenderList().size(), 31u);
    EXPECT_EQ(std::count(Mgr().RenderList().begin(), Mgr().RenderList().end(), players.back()), 0);
    // Switching the mesh off gives the place back: 31 drops to 30, and uid 40 brings it to 31
    // again as the last entry.
    Mgr().SetPlayerMeshRender(players.front(), false);
    auto next = Mgr().Create(tEntity_Class_Player, 40, 0);
    Mgr().AddRenderPlayer(next);
    EXPECT_EQ(Mgr().RenderList().back(), next);
    EXPECT_EQ(Mgr().RenderList().size(), 31u);
}

// Reports whatever id it was built with, so this one type can serve for every state that the
// command test registers.
struct NamedState : ObjectState {
    NamedState(std::shared_ptr<CBiology> obj, StateID id) : ObjectState(std::move(obj)), id_(id) {}
    StateID m_StateID() const override { return id_; }
    StateID id_;
};

TEST_F(PlayerTest, EveryCommandOfAFrameIsTakenAndTheMainRoleLogsThem) {
    ObjectState::ResetToDefaults();
    for (StateID id : {StateID_Move, StateID_Stand})
        ObjectState::RegisterStateFunc(id, [id](const std::shared_ptr<CBiology>& c) {
            // The id is captured by value, because the function runs at a later PushCommand, when
            // the loop variable is gone.
            return std::make_shared<NamedState>(c, id);
        });
    GlobleConfig::m_bLogState = true;
    auto role = Mgr().CreateMaster(1001);
    auto other = Mgr().Create(tEntity_Class_Player, 7, 0);
    {
        stage::LogCapture log;
        // The first command becomes the current state at once. The second does not replace it but
        // waits as the m_command of that state, so Move stays current with Stand behind it.
        role->PushCommand(StateID_Move);
        role->PushCommand(StateID_Stand);
        other->PushCommand(StateID_Move);
        ASSERT_TRUE(role->CurState());
        EXPECT_EQ(role->CurState()->m_StateID(), StateID_Move);
        ASSERT_TRUE(role->CurState()->m_command);
        EXPECT_EQ(role->CurState()->m_command->m_StateID(), StateID_Stand);
        const std::vector<std::string> lines = log.Messages();
        // Three commands were pushed, but only the main role's two may be logged, so the other
        // player's Move must not raise the count to 3.
        ASSERT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("主角创建命令") != std::string::npos; }),
                  2);
        EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "tEntity_Class_Player主角创建命令StateID_Move Time="));
    }
    // With this flag off a command is dropped entirely, so the one waiting behind the current
    // state is still Stand.
    role->m_bProcessState = false;
    role->PushCommand(StateID_Move);
    EXPECT_EQ(role->CurState()->m_command->m_StateID(), StateID_Stand);
    // The log switch and the registered state functions are shared by the whole program, so they
    // are put back for the tests that follow.
    GlobleConfig::m_bLogState = false;
    role->CurStateSlot().reset();
    other->CurStateSlot().reset();
    ObjectState::ResetToDefaults();
}

}  // namespace
