// Players on their models: which model each one takes, the alternate content
// mode's random model and its light, what the set-up leaves behind, the
// render budget's mesh switch, the path time, the moves on the navigation
// mesh, hiding, skills and the fight questions.

#include "CreatureTestSupport.h"
#include "CustomSkillTestSupport.h"
#include "SceneStandSupport.h"

#include "Fight/CPhalanx.h"
#include "Fight/Fight.h"
#include "HaldenEngine/Entity/BoneEntity.h"
#include "HaldenEngine/Entity/BoneEntityFactory.h"
#include "HaldenEngine/Entity/CombineEntityFactory.h"
#include "HaldenEngine/Scene/AStar.h"
#include "Stage/nav/NavData.h"
#include "Stage/nav/NavigationService.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/render/LightSource.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CSkillInfoTable.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Defines/CommonDefine.h"
#include "tests/Tervalo/Input/PointerPickSupport.h"

namespace crttest {
namespace {

// Checks players from the outside: which entity, state, path or target answer each one ends up
// with after a call. PlayerModelTest clears the shared singletons and statics, registers one model
// per resource id, and keeps the players its helpers create so that TearDown can destroy them.
// PlayerMeshMoveTest builds on it with a baked square mesh and a walker that has a path follower.
// What a call depends on, such as the main role's sex, the map type or the running fight, lives in
// shared state, so the tests set it before making the call.
constexpr std::int32_t kGame = 5;
constexpr std::int32_t kRole = 201, kFemale = 202, kRedFlag = 203, kBlueFlag = 204, kAvatar = 205, kMonster = 206;

class PlayerModelTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        UseCreatureModels();
        GamePlayerMgr::ResetInstance();
        CommonXML& xml = CommonXML::Instance();
        // Each configured role has its own id, so a wrong choice shows as a wrong number in
        // ModelOf. kMonster is left out of the configuration; it reaches a player only through the
        // monster table row of the alternate content test.
        xml.m_nResID_Role = kRole;
        xml.m_nResID_Role_Female = kFemale;
        xml.m_nResID_RedFlag = kRedFlag;
        xml.m_nResID_BuleFlag = kBlueFlag;
        xml.m_nResID_Avater = kAvatar;
        for (std::uint32_t id : {kRole, kFemale, kRedFlag, kBlueFlag, kAvatar, kMonster})
            DynModel(id, R"([{"type": "render.skinned"}])");
        GamePointMgr::ResetInstance();
        // These statics outlive any single player. The alternate content test reads both, so a
        // value kept from an earlier test would be taken for its own.
        CPlayer::bChangedResIDForComCore = false;
        CPlayer::iRoleResIDForComCore = 0;
        LogicCommon::NotExploreMap = true;
        State(kGame);
    }
    void TearDown() override {
        // The list holds its own references, so players that a test already took out of the
        // manager with CleanUp or RemovePlayer are destroyed here too. State slots are emptied
        // before Destroy, and both happen before the manager is reset.
        for (const auto& p : players) {
            p->CurStateSlot().reset();
            p->Destroy();
        }
        players.clear();
        GamePlayerMgr::ResetInstance();
        GamePointMgr::ResetInstance();
        scenestand::Leave();
        GameCustomSkillMgr::ResetInstance();
        CPlayer::bChangedResIDForComCore = false;
        // Flags and tables set by single tests are put back here and not in the tests, so a test
        // that an ASSERT ends early still leaves nothing to the next one.
        CommonDefine::m_bComCore = false;
        CommonDefine::m_bComCore1 = false;
        LogicCommon::NotExploreMap = true;
        CMonsterTable::ResetStatics();
        CSkillInfoTable::ResetStatics();
        stage::NavigationService::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        CreatureTest::TearDown();
    }
    static void State(std::int32_t state) {
        GameState::GetInstance().SetGameState(static_cast<GameState::eGameState>(state));
    }
    // Goes through the manager, so that calls such as RemovePlayer and SetHide reach the player,
    // and keeps a second reference for TearDown.
    std::shared_ptr<CPlayer> Player(std::uint64_t uid) {
        auto p = GamePlayerMgr::GetInstance().Create(tEntity_Class_Player, uid, 0);
        players.push_back(p);
        return p;
    }
    // The uid is fixed at 1001, which the set-up test reads back. No ordinary player may hold that
    // uid beforehand, because CreateMaster then gives null. The sex is set before the caller runs
    // any set-up, since it decides the model.
    std::shared_ptr<CMainRole> MainRole(std::int32_t sex) {
        auto role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        role->Sex(sex);
        players.push_back(role);
        return role;
    }
    // Gives 0 for a player without an entity. No model id here is 0, so a missing entity fails the
    // comparison instead of being dereferenced.
    static std::uint32_t ModelOf(const CPlayer& p) {
        return p.GetEntity() ? p.GetEntity()->GetEntityBaseInfo()->m_nResID : 0;
    }

    std::vector<std::shared_ptr<CPlayer>> players;
};

TEST_F(PlayerModelTest, EachPlayerTakesItsModelAndAFemaleRoleGivesEveryoneHers) {
    struct Case {
        std::int32_t sex;
        std::uint64_t uid;
        std::uint32_t model;
    };
    // With sex 0 the uid picks among four models; with sex 1 the same four uids, flags and avatar
    // included, all come out as 202.
    const Case cases[] = {
        {0, 7, kRole},     {0, CPlayer::kRedFlagUid, kRedFlag}, {0, CPlayer::kBlueFlagUid, kBlueFlag},
        {0, CPlayer::kAvatarUid, kAvatar}, {1, 7, kFemale},    {1, CPlayer::kRedFlagUid, kFemale},
        {1, CPlayer::kBlueFlagUid, kFemale}, {1, CPlayer::kAvatarUid, kFemale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sex) + " " + std::to_string(c.uid));
        // The sex tested is the main role's, not the player's own, so the main role has to exist
        // before the player is set up.
        MainRole(c.sex);
        auto p = Player(c.uid);
        EXPECT_TRUE(p->InitConfigureAndChangeModel());
        EXPECT_EQ(ModelOf(*p), c.model);
        EXPECT_EQ(p->GetEntity()->GetEntityType(), eBoneEntity);
        // Passing false removes the main role as well. Without this the fifth case would get back
        // the uid 7 player of the first case, whose set-up keeps the model 201 it already has, and
        // the expected 202 would not appear.
        GamePlayerMgr::GetInstance().CleanUp(false);
    }
}

TEST_F(PlayerModelTest, TheSetUpLeavesTheUidOnTheModelFightValuesAHiddenPlateAndStand) {
    // Opened before the set-up, because the missing plate is logged while the set-up runs.
    stage::LogCapture log;
    auto role = MainRole(0);
    ASSERT_TRUE(role->InitConfigureAndChangeModel());
    EXPECT_EQ(ModelOf(*role), static_cast<std::uint32_t>(kRole));
    // The main role gets a component entity, where the other players get a bone entity; this is
    // what lets it hold the tool in its hand further down.
    EXPECT_EQ(role->GetEntity()->GetEntityType(), eComponentEntity);
    const std::string* uid = role->GetEntity()->GetUserString(CreatureUserString::LogicModelID);
    ASSERT_NE(uid, nullptr);
    EXPECT_EQ(*uid, "1001");
    ASSERT_TRUE(role->GetFormularData() && role->GetFormularData()->m_lv2);
    // The test hands in no fight values, so 10000 is what the set-up fills in. It has to be
    // readable from the record and through GetHp alike.
    EXPECT_EQ(role->GetFormularData()->m_lv2->Record(eFightingLV2_HP).final, 10000);
    EXPECT_EQ(role->GetHp(), 10000);
    EXPECT_EQ(role->GetFormularData()->GetCharAttr(eCharAttr_OnlyID), 1001);
    ASSERT_TRUE(role->CurState());
    EXPECT_EQ(role->CurState()->m_StateID(), StateID_Stand);
    // The set-up itself takes the place in the render list; the same check at the end shows that a
    // second set-up does not take another.
    EXPECT_EQ(GamePlayerMgr::GetInstance().RenderList().size(), 1u);
    // No plate can be had without the plate screen.
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "_InitNameModule Error!!!"));

    // The model arrives: the main role's equipment is checked once loaded;
    // in the treasure house the role holds the house's tool.
    constexpr std::int32_t kTool = 207;
    ResInfosResource::m_mapAllResinfo.Set(kTool, Info(kTool, "att_207", eRT_AttachCompenont));
    CommonXML::Instance().m_sTHouseCfg.nMapID = 77;
    // The house is recognised by the current map id being equal to nMapID. Both are 77 before
    // Deliver, since the equipment is checked when the model arrives.
    CommonXML::Instance().m_sTHouseCfg.m_nTreasureResID = kTool;
    GameState::GetInstance().SetCurMapID(77);
    Deliver();
    const auto* parts = dynamic_cast<const BoneEntity*>(role->GetEntity().get());
    ASSERT_NE(parts, nullptr);
    EXPECT_NE(parts->FindComponent(eComponent_Attatch_Hand_r), nullptr);
    GameState::GetInstance().SetCurMapID(-1);
    // A second set-up keeps the model and shows it again.
    const auto model = role->GetEntity();
    // Hidden by hand, so the IsActive check below passes only if the second set-up shows the model
    // itself.
    model->SetActive(false);
    role->InitConfigureAndChangeModel();
    EXPECT_EQ(role->GetEntity(), model);
    EXPECT_TRUE(model->IsActive());
    EXPECT_EQ(GamePlayerMgr::GetInstance().RenderList().size(), 1u);
}

TEST_F(PlayerModelTest, TheAlternateContentModeGivesOnlyTheFirstPlayerARandomMonsterModelAndALight) {
    CommonDefine::m_bComCore = true;
    CommonDefine::m_bComCore1 = true;
    auto monsters = std::make_shared<CMonsterTable>();
    // The table has a single row, so the random draw can only give kMonster and the test stays
    // repeatable.
    auto row = std::make_shared<CMonsterPair>();
    row->m_nID = 1;
    row->m_nResID = kMonster;
    monsters->m_dic.Add(1, row);
    CMonsterTable::m_instance = monsters;

    // Outside exploration maps no model is drawn.
    auto town = Player(7);
    town->InitConfigureAndChangeModel();
    EXPECT_EQ(ModelOf(*town), static_cast<std::uint32_t>(kRole));
    // The flag has to stay false here: a town player must not use up the one draw that the first
    // player on an exploration map is to get.
    EXPECT_FALSE(CPlayer::bChangedResIDForComCore);

    LogicCommon::NotExploreMap = false;
    auto first = Player(8);
    auto second = Player(9);
    first->InitConfigureAndChangeModel();
    second->InitConfigureAndChangeModel();
    EXPECT_EQ(ModelOf(*first), static_cast<std::uint32_t>(kMonster));
    // The drawn id is also kept in the static, while the second player, set up after the draw,
    // falls back to the ordinary role model.
    EXPECT_EQ(CPlayer::iRoleResIDForComCore, kMonster);
    EXPECT_EQ(ModelOf(*second), static_cast<std::uint32_t>(kRole));

    // The scene object, and the light that hangs under it as a child, are looked up only after the
    // model has been delivered.
    Deliver();
    stage::SceneNode* obj = first->GetEntity()->GetObject();
    ASSERT_NE(obj, nullptr);
    stage::SceneNode* light = obj->FindChild("light");
    ASSERT_NE(light, nullptr);
    const auto* source = light->GetComponent<stage::LightSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Range(), 16.0f);
    EXPECT_EQ(source->Intensity(), 3.0f);
    EXPECT_NEAR(light->GetPlacement().LocalPosition().y, 6.0f, 1e-5f);
}

TEST_F(PlayerModelTest, TheThirtySecondPlayerSetUpGetsNoMesh) {
    std::vector<std::shared_ptr<CPlayer>> set;
    // The render list has room for thirty-one. Uids 1 to 31 fill it in order of set-up, and uid 32
    // still gets its entity but no mesh.
    for (std::uint64_t uid = 1; uid <= 32; ++uid) {
        set.push_back(Player(uid));
        set.back()->InitConfigureAndChangeModel();
    }
    auto* first = dynamic_cast<BoneEntity*>(set.front()->GetEntity().get());
    auto* last = dynamic_cast<BoneEntity*>(set.back()->GetEntity().get());
    ASSERT_TRUE(first && last);
    EXPECT_TRUE(first->GetRenderMesh());
    EXPECT_FALSE(last->GetRenderMesh());
    // A freed place goes to the next player set up.
    GamePlayerMgr::GetInstance().RemovePlayer(set.front());
    // The manager carries out removals in its frame pass, so Update runs before the next player is
    // set up.
    GamePlayerMgr::GetInstance().Update(0.0f, 0.1f);
    auto next = Player(40);
    next->InitConfigureAndChangeModel();
    EXPECT_TRUE(dynamic_cast<BoneEntity*>(next->GetEntity().get())->GetRenderMesh());
    // The newcomer is appended at the end of the list; it does not take over the front position of
    // the player that left.
    EXPECT_EQ(GamePlayerMgr::GetInstance().RenderList().back(), next);
}

TEST_F(PlayerModelTest, ThePathTimeCountsStraightAndDiagonalSteps) {
    auto p = Player(7);
    const SearchNode* last = nullptr;
    // An empty path gives 99999, not 0.
    EXPECT_EQ(p->SyncTotalTime(0.5f, last), 99999.0f);
    // Four nodes make three steps: (0,0) to (1,0) and on to (2,0) are straight and count 1 each,
    // and (2,0) to (3,1) is diagonal and counts 1.414. At 0.5 per tile that is 3.414 * 0.5 =
    // 1.707, and the out pointer ends on node (3,1).
    for (auto [x, y] : {std::pair<int, int>{0, 0}, {1, 0}, {2, 0}, {3, 1}})
        p->movePaths.Append(SearchNode(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)));
    EXPECT_FLOAT_EQ(p->SyncTotalTime(0.5f, last), (2.0f + 1.414f) * 0.5f);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetX(), 3);
    // The time is half a unit of length divided by the configured speed, so a speed of 5 would
    // give 0.1 per tile.
    EXPECT_EQ(p->CalcTimePerTile(), 0.5f / CommonXML::Instance().m_fRoleMoveSpeed);
}

// Gives each test a walker whose entity is assigned straight to m_ent, without the player set-up.
// The mesh is added before the entity is made, so the follower has something to stand on.
class PlayerMeshMoveTest : public PlayerModelTest {
protected:
    void SetUp() override {
        PlayerModelTest::SetUp();
        // A flat square from (0,0) to (10,10) in x and z, made of two triangles that share the
        // diagonal between corners 0 and 2.
        const std::vector<stage::Vector3> quad = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
        stage::NavigationService::GetInstance().Add(stage::NavData::Bake(quad, {0, 1, 2, 0, 2, 3}));
        DynModel(210, R"([{"type": "nav.follower"}])");
        walker = Player(7);
        walker->m_ent = Shared(Make(210, {2.0f, 0.0f, 2.0f}));
        // Googletest skips the test body after a fatal failure in SetUp, so the tests can use
        // GetNav without checking it for null.
        ASSERT_TRUE(walker->GetNav());
        ASSERT_TRUE(walker->GetNav()->IsOnNavMesh());
    }
    std::shared_ptr<CPlayer> walker;
};

TEST_F(PlayerMeshMoveTest, ThePointerWalksTheMeshToThePickOrToTheMeshPointNearestIt) {
    // The pick has to come before the move: a pointer move with no pick finds no path, as the end
    // of this test shows.
    ASSERT_TRUE(picktest::PickAt({8.0f, 0.0f, 8.0f}));
    walker->MoveToPos(8.0f, 8.0f, eCM_mouse, 3, nullptr, false);
    stage::PathFollower* agent = walker->GetNav();
    ASSERT_TRUE(agent->HasPath());
    EXPECT_NEAR(agent->Destination().x, 8.0f, 1e-3f);
    EXPECT_EQ(walker->controlMode, eCM_mouse);
    // The direction 3 passed in is not kept; a mouse move leaves the discrete direction at -1.
    EXPECT_EQ(walker->m_discreteDir, -1);
    ASSERT_TRUE(walker->CurState());
    EXPECT_EQ(walker->CurState()->m_StateID(), StateID_Move);

    // Off the mesh: walked to the mesh point nearest the pick.
    ASSERT_TRUE(picktest::PickAt({40.0f, 0.0f, 5.0f}));
    walker->MoveToPos(40.0f, 5.0f, eCM_mouse, 0, nullptr, false);
    ASSERT_TRUE(agent->HasPath());
    // The expected point is asked of the same service, with a radius of 100 that easily spans the
    // gap of 30 from the pick to the edge at x = 10. The check against 9 makes sure both did not
    // merely agree on a point far inside.
    const auto onto = stage::NavigationService::GetInstance().NearestPoint({40.0f, 0.0f, 5.0f}, 100.0f);
    ASSERT_TRUE(onto);
    EXPECT_GT(onto->x, 9.0f);
    EXPECT_NEAR(agent->Destination().x, onto->x, 1e-3f);
    EXPECT_NEAR(agent->Destination().z, onto->z, 1e-3f);

    // Without a pick the mesh gives no path, and a mesh walker does not move.
    agent->ResetPath();
    // The path and the state of the earlier moves are both cleared, since otherwise the two checks
    // below would still see them.
    walker->CurStateSlot().reset();
    picktest::NoPick();
    walker->MoveToPos(8.0f, 8.0f, eCM_mouse, 0, nullptr, false);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(walker->CurState());
}

TEST_F(PlayerMeshMoveTest, AKeyboardMoveInTheRunningDirectionIsNotAskedAgain) {
    walker->MoveToPos(6.0f, 2.0f, eCM_keyboard, 2, nullptr, false);
    EXPECT_EQ(walker->m_discreteDir, 2);
    // A keyboard move on the mesh fills the tile path as well as the follower's path, and it needs
    // no pick.
    ASSERT_FALSE(walker->movePaths.Empty());
    ASSERT_TRUE(walker->GetNav()->HasPath());
    // Dropping the path by hand makes HasPath tell whether the next call asked for a new one.
    // Direction 2 again is ignored although the target has changed to (2,6); direction 4 to that
    // same point is taken.
    walker->GetNav()->ResetPath();
    walker->MoveToPos(2.0f, 6.0f, eCM_keyboard, 2, nullptr, false);
    EXPECT_FALSE(walker->GetNav()->HasPath());
    walker->MoveToPos(2.0f, 6.0f, eCM_keyboard, 4, nullptr, false);
    EXPECT_TRUE(walker->GetNav()->HasPath());
    EXPECT_EQ(walker->m_discreteDir, 4);

    // In an arena map outside its fight nothing moves.
    walker->GetNav()->ResetPath();
    // The player is marked as inside an arena with a status that is not the fight's. The move is
    // then refused before its direction is stored, so 4 stays and 5 is never recorded.
    walker->SetInArenaAndStatus(true, emArnST_Max);
    walker->MoveToPos(6.0f, 6.0f, eCM_keyboard, 5, nullptr, false);
    EXPECT_FALSE(walker->GetNav()->HasPath());
    EXPECT_EQ(walker->m_discreteDir, 4);
}

TEST_F(PlayerModelTest, HidingKeepsTheStateAndShowingPushesItAgain) {
    auto p = Player(7);
    p->InitConfigureAndChangeModel();
    p->SetHide(true, false);
    EXPECT_TRUE(p->IsHide());
    EXPECT_FALSE(p->GetActive());
    EXPECT_EQ(p->m_tempState, StateID_Stand);
    // With the slot empty, a second hide must not overwrite the saved Stand. The state found after
    // showing can then only have come from m_tempState.
    p->CurStateSlot().reset();
    p->SetHide(true, false);
    p->SetHide(false, false);
    EXPECT_FALSE(p->IsHide());
    EXPECT_TRUE(p->GetActive());
    ASSERT_TRUE(p->CurState());
    EXPECT_EQ(p->CurState()->m_StateID(), StateID_Stand);

    // The main role hides only when the native ones are asked to.
    auto role = MainRole(0);
    role->SetHide(true, false);
    EXPECT_FALSE(role->IsHide());
    role->SetHide(true, true);
    EXPECT_TRUE(role->IsHide());

    // The manager's hide of the non-native players leaves the main role shown.
    role->SetHide(false, true);
    GamePlayerMgr::GetInstance().SetHide(true, false);
    // The manager remembers that hiding was asked for, besides passing it on to the players.
    EXPECT_TRUE(GamePlayerMgr::GetInstance().IsShield());
    EXPECT_FALSE(role->IsHide());
    EXPECT_TRUE(p->IsHide());
    GamePlayerMgr::GetInstance().SetHide(false, false);
    EXPECT_FALSE(p->IsHide());

    // Maps of types 1, 3 and 4 keep every player shown.
    for (std::uint32_t type : {1u, 3u, 4u}) {
        // The player enters the loop shown, and even a call with both arguments true has no effect
        // on these map types.
        scenestand::CurrentMapType(type);
        p->SetHide(true, true);
        EXPECT_FALSE(p->IsHide());
    }
    // The same call on a type 2 map does hide the player, which proves that the map type held it
    // back in the loop.
    scenestand::CurrentMapType(2);
    p->SetHide(true, true);
    EXPECT_TRUE(p->IsHide());
}

TEST_F(PlayerModelTest, ASkillWithAGuideTimeGuidesAndAnyOtherAttacks) {
    Register(StateID_Guide);
    auto skills = std::make_shared<CSkillInfoTable>();
    auto guided = std::make_shared<CSkillInfoPair>();
    guided->m_fguideTime = 1.5f;
    skills->m_dic.Add(51, guided);
    skills->m_dic.Add(52, std::make_shared<CSkillInfoPair>());
    CSkillInfoTable::m_instance = skills;
    auto target = Player(8);
    auto p = Player(7);
    p->SetTarget(target);

    struct Case {
        std::int64_t skill;
        StateID state;
    };
    // 9001 is a custom skill drawn with icon 51; 9002 one whose icon names no row.
    customskilltest::Add(9001, 51);
    customskilltest::Add(9002, 0);
    // Skill 51 has a guide time of 1.5 and guides. 52 has a row without a guide time set and 53
    // has no row at all, and both attack. 9001 reaches row 51 through its icon, while the icon 0
    // of 9002 leads to no row, so it attacks.
    for (const Case& c : {Case{51, StateID_Guide}, Case{52, StateID_Attack}, Case{53, StateID_Attack},
                          Case{9001, StateID_Guide}, Case{9002, StateID_Attack}}) {
        SCOPED_TRACE(c.skill);
        // Emptied for each case, so the state checked below comes from this cast and not from the
        // one before.
        p->CurStateSlot().reset();
        p->UseSkill(c.skill, 3, 0, false);
        // The cast record keeps the id that was asked for: 9001 stays 9001, even though the guide
        // time was looked up under 51.
        EXPECT_EQ(p->m_SkillCastInfo.uSkillID, c.skill);
        EXPECT_EQ(p->m_SkillCastInfo.uSkillLevel, 3u);
        EXPECT_EQ(p->m_SkillCastInfo.uTargetID, 8u);
        EXPECT_EQ(p->CurState() ? p->CurState()->m_StateID() : StateID_Null, c.state);
    }
}

TEST_F(PlayerModelTest, FightQuestionsAskTheRunningFight) {
    Register(StateID_BattleIng);
    auto avatar = Player(CPlayer::kAvatarUid);
    auto other = Player(7);
    {
        // Only the avatar's restore releases the heroes' side.
        Fight paused;
        // The pause holds both sides: Pause(true) asks about the heroes' side, Pause(false) about
        // the other, which stays held even after the avatar's restore.
        paused.StartPause();
        GameState::GetInstance().SetRunningFight(&paused);
        other->RestoreBattling(0.0f, 0.0f);
        EXPECT_TRUE(paused.Pause(true));
        avatar->RestoreBattling(0.0f, 0.0f);
        EXPECT_FALSE(paused.Pause(true));
        EXPECT_TRUE(paused.Pause(false));
        // The game state holds a plain pointer to this local fight, so it is cleared before the
        // block ends.
        GameState::GetInstance().SetRunningFight(nullptr);
    }
    // The ordinary player's restore released no side, but it still put the player into the battle
    // state.
    EXPECT_EQ(other->CurState()->m_StateID(), StateID_BattleIng);

    // With no fight running, nobody is a valid target.
    EXPECT_FALSE(other->IsInValidAttackTarget(avatar));
    Fight fight;
    CPhalanx& phalanx = fight.Phalanx();
    phalanx.SetTitle({3.0f, 3.0f});
    auto red = std::make_shared<CPhalanx::CMember>();
    red->m_nOnlyID = CPlayer::kAvatarUid;
    red->m_eFlag = eCamp_Red;
    phalanx.AddMember(red);
    ASSERT_TRUE(phalanx.IsRed(CPlayer::kAvatarUid));
    GameState::GetInstance().SetRunningFight(&fight);
    EXPECT_TRUE(other->IsInValidAttackTarget(avatar));
    // The answer depends on the target's side. The avatar is a red member and may be attacked by
    // the other player, who was never added to the phalanx and so is no target for the avatar.
    EXPECT_FALSE(avatar->IsInValidAttackTarget(other));
}

}  // namespace
}  // namespace crttest
