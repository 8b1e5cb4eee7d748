#pragma once
// A world for cut-scene tests: the entity layer with catalogued models that
// arrive a few frames after they are asked for, the stage's frame loop, the
// cut-scene kinds, a "TLManager" object, a main camera and a recording
// stand-in for the main role and the rest of the game.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "HaldenEngine/Resource/CutSceneResource.h"
#include "Stage/anim/AnimKinds.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/nav/NavKinds.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/timeline/CameraRigBrain.h"
#include "Stage/timeline/SequencePlayer.h"
#include "Stage/timeline/TimelineKinds.h"
#include "Stage/timeline/TrackCatalog.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/GameState/GameData.h"
#include "TervaloEx/CutScene/CutSceneHost.h"
#include "TervaloEx/CutScene/CutSceneKinds.h"
#include "TervaloEx/CutScene/TLDirector.h"
#include "TervaloEx/CutScene/TLManager.h"
#include "tests/HaldenEngine/Entity/EntityTestSupport.h"

namespace cuttest {

// The main role's entity: an object with an animator and a path agent.
class RoleEntity : public Entity {
public:
    explicit RoleEntity(stage::SceneNode* obj)
        : Entity(77, nullptr, eBoneEntity, std::make_shared<EntityBaseInfo>()) {
        m_Object = obj->Ref();
        m_pAnimator = stage::ComponentRef<stage::StateAnimator>(obj->AddComponent<stage::StateAnimator>());
        NavAgent = stage::ComponentRef<stage::PathFollower>(obj->AddComponent<stage::PathFollower>());
    }
    void SetPos(const stage::Vector3& p) override { GetObject()->GetPlacement().SetWorldPosition(p); }
    void SetDirection(const stage::Vector3&, float, float) override {}
    void SetRot(const stage::Rotation& r) override { GetObject()->GetPlacement().SetWorldRotation(r); }
    void SetScale(const stage::Vector3&) override {}
};

// Records what the cut scenes ask of the game.
class RecordingHost : public CutSceneHost {
public:
    bool role = true;
    Entity* entity = nullptr;
    std::vector<std::string> played;
    std::vector<std::string> calls;

    bool HasMainRole() override { return role; }
    Entity* MainRoleEntity() override { return role ? entity : nullptr; }
    std::vector<std::string>* PlayedCutScenes() override { return role ? &played : nullptr; }
    void SetMainRoleCanMove(bool b) override { calls.push_back(std::string("canMove ") + (b ? "1" : "0")); }
    void SetMainRoleRefViewModel(bool) override { calls.push_back("refView"); }
    void MainRoleMoveToPos(float x, float z) override {
        calls.push_back("moveTo " + std::to_string(int(x)) + "," + std::to_string(int(z)));
    }
    void SetMainRoleRot(const stage::Rotation& r) override {
        ++turns;
        if (entity) entity->SetRot(r);
    }
    void CheckRequire(int type, int target, int count) override {
        calls.push_back("require " + std::to_string(type) + "," + std::to_string(target) + "," + std::to_string(count));
    }
    void FightStartPause(bool hero) override { calls.push_back(hero ? "pause hero" : "pause both"); }
    void FightResetTimeManger(bool hero) override { calls.push_back(hero ? "reset hero" : "reset other"); }
    void OnDoneBattle() override { calls.push_back("doneBattle"); }
    int turns = 0;
};

class CutSceneTest : public enttest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        fx = std::make_unique<stage::WorldFixture>();
        CutSceneMgr::ResetInstance();
        GameData::ResetInstance();
        stage::ComponentFactory& factory = stage::ComponentFactory::GetInstance();
        stage::AnimKinds::Register(factory);
        stage::NavKinds::Register(factory);
        stage::RenderKinds::Register(factory);
        stage::UiKinds::Register(factory);
        stage::TimelineKinds::Register();
        CutSceneKinds::Register(factory, stage::TrackCatalog::GetInstance());
        host = std::make_shared<RecordingHost>();
        CutSceneHost::Set(host);
        manager = fx->MakeNode("TLManager");
        manager->AddComponent<TLManager>();
        stage::SceneNode* roleObj = fx->MakeNode("MainRole");
        role = std::make_unique<RoleEntity>(roleObj);
        host->entity = role.get();
    }
    void TearDown() override {
        CutSceneHost::Set(nullptr);
        CutSceneMgr::ResetInstance();
        GameData::ResetInstance();
        role.reset();
        fx.reset();
        EntityTest::TearDown();
    }

    // A frame of the stage's loop and of the game's managers.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            fx->Step();
            restest::RunRegistryPasses();
        }
    }
    // Registers a pack whose holder names the given paths.
    void LoadPack(const std::string& children, const std::string& holderPaths) {
        LoadPackDocument(R"({"format": "stage.nodes/1", "root": {"name": "cut_package",
            "components": [{"type": "CutSceneHolder", "settings": {"CutScenes": [)" + holderPaths + R"(]}}],
            "children": [)" + children + "]}}");
    }
    void LoadPackDocument(const std::string& doc) {
        auto info = Info(90, "cut_package", eRT_CutScene);
        auto res = std::make_shared<CutSceneResource>(info);
        res->ReadSetResource(stage::BundleFile::FromBytes(restest::MakeZip({{"cut_package", doc}}), "cut_package"));
        ASSERT_TRUE(res->LoadResourceWhenDownloaded());
        CutSceneMgr::GetInstance().OnResourceLoaded(res);
        Step();
    }
    stage::SceneNode* Copy(const std::string& name) {
        const CutSceneMgr::CutLoadInfo* info = CutSceneMgr::GetInstance().GetCutLoadInfo(name);
        return info ? info->Cut.Get() : nullptr;
    }
    static stage::SequencePlayer* Player(stage::SceneNode* copy) {
        return copy ? copy->GetComponent<stage::SequencePlayer>() : nullptr;
    }
    static TLDirector* Director(stage::SceneNode* copy) { return copy ? copy->GetComponent<TLDirector>() : nullptr; }

    std::unique_ptr<stage::WorldFixture> fx;
    std::shared_ptr<RecordingHost> host;
    stage::SceneNode* manager = nullptr;
    std::unique_ptr<RoleEntity> role;
};

}  // namespace cuttest
