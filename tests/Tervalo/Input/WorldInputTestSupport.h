#pragma once
// The ground world with the pointer on it: a floor on the terrain layer and
// the game's main camera looking straight down on it, so the pointer's own
// pick finds the ground point or the creature the test aims at; the outbreak
// tip screen on its document, the selection effect recorded; an ask NPC row
// whose talk the ask screen (without its document) shows; the move marker's
// effect template.

#include "tests/Tervalo/Creatures/GroundWorldTestSupport.h"
#include "tests/Tervalo/Creatures/SceneStandSupport.h"
#include "tests/Tervalo/Input/PointerPickSupport.h"

#include "HaldenEngine/Resource/EffectData.h"
#include "HaldenEngine/Effect/EffectObject.h"
#include "Stage/input/InputState.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/render/CameraView.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/UiCamera.h"
#include "Stage/ui/UiCollider.h"
#include "Stage/ui/UiKinds.h"
#include "Stage/ui/Widget.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Input/CFingerMgr.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/NpcAskLogic.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CNpcTableFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "Tervalo/World/BoomBirthTipsLogic.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "tests/Tervalo/World/EffectTableSupport.h"

namespace crttest {

constexpr std::uint32_t kMarkerEffectModel = 309;

// The NPCs' row: an ask NPC.
constexpr std::int32_t kAskNpc = 20;

// A creature of the monster manager of any kind, where the pick finds it;
// it may be dead.
class PickableMonster : public CMonster {
public:
    PickableMonster(std::uint64_t uid, tEntity_Class kind) : CMonster(kind, kind, uid, false) {}
    bool IsDied() override { return dead; }
    bool dead = false;
};

class Camped : public TestCreature {
public:
    using TestCreature::TestCreature;
    std::int32_t GetCampId() override { return camp; }
    std::int32_t camp = 0;
};

class WorldInputTest : public GroundWorldTest {
protected:
    void SetUp() override {
        GroundWorldTest::SetUp();
        GamePointMgr::ResetInstance();
        CFingerMgr::ResetInstance();
        GameData::ResetInstance();
        stage::PointerRouter::ResetInstance();
        GlobleConfig::m_bInitCsvOk = true;
        GlobleConfig::m_bInitResOk = true;
        tablefixture::Install<CNpcTable, CNpcTableFixture>({{{"m_nID", "20"}, {"m_strNPCType", "Ask"}}});
        screens = std::make_shared<logictest::ScreenRows>();
        screens->registry[eUI_NpcAsk] = &ask;
        logictest::Install(screens);
        LogicInstanceCaches::ResetCaches();
        // The NPCs stand within talking distance of the role.
        CommonXML::Instance().m_nDialogRadius = 20;
        // The outbreak tip screen, hidden.
        ASSERT_NE(screendoc::LoadScreen("BoomBirthTips"), nullptr);
        boomTips.InitLogic("BoomBirthTips");
        screens->registry[eUI_BoomBirthTips] = &boomTips;
        boomTips.SetVisible(false);
        SetState(GameState::eGame);
        ShowId::Mouse_Show_Target_Effect = kFriendRing;
        ShowId::Mouse_Show_Target_EffectEnemy = kEnemyRing;
        DynModel(kMarkerEffectModel, "[]");
        GameEffectMgr::ResetInstance();
        effecttest::InstallEffects({{{"m_nID", std::to_string(CFingerMgr::kMoveMarkerEffectID)},
                                     {"m_nResID", std::to_string(kMarkerEffectModel)},
                                     {"m_strLiveType", effecttest::kTimed},
                                     {"m_fLiveTime", "1"}}});
        Role(0.0f, 0.0f);
        floor = Floor(0.0f);
        // The main camera 20 over the origin, looking straight down.
        stage::SceneNode* node = stage::World::GetInstance().CreateNode("GameMainCamera");
        camera = node->AddComponent<stage::CameraView>();
        node->GetPlacement().SetWorldPosition({0.0f, 20.0f, 0.0f});
        node->GetPlacement().SetWorldRotation(stage::Rotation::Euler(90.0f, 0.0f, 0.0f));
        GameData::GetInstance().SetGameMainCamera(camera);
        MousePos({400.0f, 300.0f});
    }
    void TearDown() override {
        GamePointMgr::GetInstance().CleanUp(true);
        GamePointMgr::ResetInstance();
        CFingerMgr::ResetInstance();
        CEffectTable::ResetStatics();
        GameEffectMgr::ResetInstance();
        GameData::ResetInstance();
        stage::PointerRouter::ResetInstance();
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        GameNpcMgr::ResetInstance();
        CNpcTable::ResetStatics();
        for (const auto& n : npcList) n->Destroy();
        npcList.clear();
        for (const auto& c : pickables) c->Destroy();
        pickables.clear();
        scenestand::Leave();
        GroundWorldTest::TearDown();
    }

    static void MousePos(const stage::Vector2& p) {
        stage::InputState::GetInstance().MoveMouse(p);
        stage::InputState::GetInstance().BeginFrame();
    }
    // The screen point of a world point through the main camera.
    stage::Vector2 ScreenOf(const stage::Vector3& p) const {
        const stage::Vector3 s = camera->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    stage::Vector2 ScreenOf(float x, float z) const { return ScreenOf({x, 0.0f, z}); }
    // The pointer over the ground at (x, z): the next release picks there.
    void Aim(float x, float z) { MousePos(ScreenOf(x, z)); }
    // The pointer over the ground at (x, z), picked there as a frame of an
    // exploration map picks.
    void GroundPick(float x, float z) {
        Aim(x, z);
        GamePointMgr::GetInstance().ProcessRayCheck();
    }
    // The pointer over the creature's model, picked there: the model gets a
    // collider on the creature layer and the creature's number, as the
    // creature managers give a model they place.
    void CreaturePick(const std::shared_ptr<CBiology>& c) {
        MakePickable(*c);
        MousePos(ScreenOf(c->GetPos()));
        GamePointMgr::GetInstance().ProcessRayCheck();
    }
    // The creature's model on the creature layer with a collider (a unit
    // box 2 high unless it has one) and the creature's number.
    static void MakePickable(CBiology& c) {
        stage::SceneNode* obj = c.m_ent->GetObject();
        if (obj->GetComponent<stage::BoxCollider>() == nullptr) {
            obj->AddComponent<stage::BoxCollider>()->SetSize({1.0f, 2.0f, 1.0f});
        }
        obj->SetLayer(9);
        c.m_ent->SetUserString(CreatureUserString::LogicModelID, std::to_string(c.GetUid()));
    }
    // The pointer off the screen: nothing is picked.
    static void NoPick() { picktest::NoPick(); }
    // Where the pointer's last pick met the ground.
    static stage::Vector3 PickPoint() { return GamePointMgr::GetInstance().CurPickResult().CurPickPos; }
    // A press and a release on the world, then a frame of the pointer.
    void Tap() {
        GamePointMgr& pointer = GamePointMgr::GetInstance();
        pointer.InjectSceneMouseEvent(0, 0, eLeft, eMS_Down, now, 0.1f);
        pointer.InjectSceneMouseEvent(0, 0, eLeft, eMS_Up, now, 0.1f);
        PointerFrame();
    }
    void PointerFrame() {
        NextFrame(0.1);
        now += 0.1f;
        GamePointMgr::GetInstance().SingletonUpdate(now, 0.1f);
    }
    std::shared_ptr<Camped> Thing(std::uint64_t uid, tEntity_Class kind, float x, float z,
                                  std::uint32_t model = kRoleModel) {
        auto c = std::make_shared<Camped>(uid);
        c->m_classId = kind;
        c->m_ent = Shared(Make(model));
        c->SetPos(x, z, 0.0f);
        manager.Add(c);
        all.push_back(c);
        return c;
    }
    // An NPC on a model at (x, z), as the NPC manager would place it.
    std::shared_ptr<CNpc> Npc(std::uint64_t uid, float x, float z, std::uint32_t model = kRoleModel) {
        auto npc = std::make_shared<CNpc>(uid, false);
        npc->NpcID(kAskNpc);
        npc->m_ent = Shared(Make(model));
        npc->SetPos(x, z, 0.0f);
        EXPECT_TRUE(GameNpcMgr::GetInstance().Register(npc));
        npcList.push_back(npc);
        return npc;
    }
    // A creature of the monster manager of the kind on a model at (x, z).
    std::shared_ptr<PickableMonster> Standing(std::uint64_t uid, tEntity_Class kind, float x, float z,
                                       std::uint32_t model = kRoleModel) {
        auto c = std::make_shared<PickableMonster>(uid, kind);
        c->m_ent = Shared(Make(model));
        c->SetPos(x, z, 0.0f);
        EXPECT_TRUE(GameMonsterMgr::GetInstance().Register(c));
        pickables.push_back(c);
        return c;
    }
    // The NPC selection effect is on.
    static bool SelEffOn(const CNpc& npc) {
        const stage::SceneNode* obj = npc.m_ent ? npc.m_ent->GetObject() : nullptr;
        const UIEffectCtrl* effect = obj ? obj->GetComponent<UIEffectCtrl>() : nullptr;
        return effect && effect->Enabled();
    }
    // The NPC row whose talk the ask screen shows, then none; 0 when it showed none.
    std::int32_t TakeTalk() {
        const std::int32_t id = ask.CurNpc() ? ask.CurNpc()->m_nID : 0;
        ask.CurNpc(nullptr);
        return id;
    }
    bool Walking() const { return role->m_bNeedMove; }
    stage::Vector2 WalkPoint() const { return {role->m_fMovePointX, role->m_fMovePointZ}; }

    stage::SceneNode* floor = nullptr;
    stage::CameraView* camera = nullptr;
    std::shared_ptr<logictest::ScreenRows> screens;
    NpcAskLogic ask;
    BoomBirthTipsLogic boomTips;
    std::vector<std::shared_ptr<CNpc>> npcList;
    std::vector<std::shared_ptr<PickableMonster>> pickables;
    // The shared game state the world input reads.
    static void SetState(GameState::eGameState s) { GameState::GetInstance().SetGameState(s); }
};

}  // namespace crttest
